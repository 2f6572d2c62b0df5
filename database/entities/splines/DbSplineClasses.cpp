// The registration of the helix and the spline protocol extension classes with the database module.
#include "DbSplineClasses.h"

#include "OdDbHelix.h"
#include "OdDbSplinePE.h"

void oddbRegisterSplineClasses()
{
  OdDbSplinePE::registerClass();
  OdDbHelix::registerClass();
}

void oddbUnregisterSplineClasses()
{
  if (OdDbHelix::classDesc()) OdDbHelix::unregisterClass();
  if (OdDbSplinePE::classDesc()) OdDbSplinePE::unregisterClass();
}
