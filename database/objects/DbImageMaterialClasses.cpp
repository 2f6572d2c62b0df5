// Registration of the image definition and material classes at the database module's start and stop.
#include "DbImageMaterialClasses.h"

#include "OdDbRasterImageDef.h"
#include "OdDbRasterImageDefReactor.h"
#include "OdDbRasterImageDefTransReactor.h"

void oddbRegisterImageMaterialClasses()
{
  OdDbRasterImageDef::registerClass();
  OdDbRasterImageDefReactor::registerClass();
  OdDbRasterImageDefTransReactor::registerClass();
}

void oddbUnregisterImageMaterialClasses()
{
  OdDbRasterImageDefTransReactor::unregisterClass();
  OdDbRasterImageDefReactor::unregisterClass();
  OdDbRasterImageDef::unregisterClass();
}
