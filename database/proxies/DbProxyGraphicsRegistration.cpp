// Start and stop of the proxy entity class and the stored-graphics extension.
#include "DbProxyGraphicsRegistration.h"

#include "OdDbEntityWithGrDataPE.h"
#include "OdDbEntityWithGrDataPEImpl.h"
#include "OdDbProxyEntity.h"
#include "OdRxClass.h"

void oddbRegisterProxyGraphicsClasses()
{
  OdDbEntityWithGrDataPE::registerClass();
  OdDbProxyEntity::registerClass();
  // The entity classes that replay stored graphics; the others of that kind
  // (reactive text, subdivision meshes) are not built yet.
  OdDbProxyEntity::classDesc()->addProtocolExtension(OdDbEntityWithGrDataPE::classDesc(),
                                                     OdDbEntityWithGrDataPE::createObject());
}

void oddbUnregisterProxyGraphicsClasses()
{
  if (OdDbProxyEntity::classDesc())
    OdDbProxyEntity::classDesc()->removeProtocolExtension(OdDbEntityWithGrDataPE::classDesc());
  OdDbProxyEntity::unregisterClass();
  OdDbEntityWithGrDataPE::unregisterClass();
}
