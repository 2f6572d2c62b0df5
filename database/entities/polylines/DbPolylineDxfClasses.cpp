// The registration of the DXF polyline and vertex placeholders.
#include "DbPolylineDxfClasses.h"

#include "OdDbDxfPolyline.h"
#include "OdDbDxfVertex.h"
#include "OdError.h"

void oddbRegisterPolylineDxfClasses()
{
  OdDbDxfBase::registerClass();
  try
  {
    OdDbDxfPolyline::registerClass();
    try
    {
      OdDbDxfVertex::registerClass();
    }
    catch (...)
    {
      OdDbDxfPolyline::unregisterClass();
      throw;
    }
  }
  catch (...)
  {
    OdDbDxfBase::unregisterClass();
    throw;
  }
}

void oddbUnregisterPolylineDxfClasses()
{
  if (OdDbDxfVertex::classDesc()) OdDbDxfVertex::unregisterClass();
  if (OdDbDxfPolyline::classDesc()) OdDbDxfPolyline::unregisterClass();
  if (OdDbDxfBase::classDesc()) OdDbDxfBase::unregisterClass();
}
