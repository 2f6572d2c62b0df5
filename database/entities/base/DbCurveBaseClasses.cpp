// The registration of the curve base's classes with the database module.
#include "DbCurveBaseClasses.h"

#include "OdDbCurvePE.h"

void oddbRegisterCurveBaseClasses()
{
  OdDbCurvePE::registerClass();
}

void oddbUnregisterCurveBaseClasses()
{
  if (OdDbCurvePE::classDesc()) OdDbCurvePE::unregisterClass();
}
