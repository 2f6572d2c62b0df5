// Start and stop of the run-time classes of block, linetype and layer extensions.
#include "DbBlockLinetypeLayerClasses.h"

#include "OdDbDgnLSPE.h"

void oddbRegisterBlockLinetypeLayerClasses()
{
  OdDbDgnLSPE::registerClass();
}

void oddbUnregisterBlockLinetypeLayerClasses()
{
  OdDbDgnLSPE::unregisterClass();
}
