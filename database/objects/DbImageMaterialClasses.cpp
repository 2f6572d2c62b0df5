// Registration of the image definition and material classes at the database module's start and
// stop.
#include "DbImageMaterialClasses.h"

#include "OdDbMaterial.h"
#include "OdDbRasterImageDef.h"
#include "OdDbRasterImageDefReactor.h"
#include "OdDbRasterImageDefTransReactor.h"

void oddbRegisterImageMaterialClasses()
{
  OdDbRasterImageDef::registerClass();
  OdDbRasterImageDefReactor::registerClass();
  OdDbRasterImageDefTransReactor::registerClass();
  OdDbMaterial::registerClass();
}

void oddbUnregisterImageMaterialClasses()
{
  OdDbMaterial::unregisterClass();
  OdDbRasterImageDefTransReactor::unregisterClass();
  OdDbRasterImageDefReactor::unregisterClass();
  OdDbRasterImageDef::unregisterClass();
}
