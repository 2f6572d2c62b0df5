// Filters: the abstract base and its DXF subclass.
#include "OdDbFilter.h"

#include "OdDbDxfFiler.h"
#include "OdDbFilterImpl.h"
#include "RxDefineMembers.h"

ODRX_DEFINE_MEMBERS_EX(OdDbFilter, OdDbObject, L"AcDbFilter", nullptr, 0, 0, 0, L"", L"", 0)

OdRxObjectPtr OdDbFilter::pseudoConstructor()
{
  return OdRxObjectPtr();
}

OdDbFilter::OdDbFilter() : OdDbObject(new OdDbFilterImpl) {}

OdDbFilter::OdDbFilter(OdDbObjectImpl* pImpl) : OdDbObject(pImpl) {}

OdDbFilter::~OdDbFilter() = default;

OdResult OdDbFilter::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbObject::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (pFiler->atSubclassMarker(OdString(L"AcDbFilter")))
  {
    while (!pFiler->atEndOfSubclass()) pFiler->nextGroupCode();
  }
  return eOk;
}

void OdDbFilter::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbObject::writeDxfFields(pFiler);
  pFiler->writeSubclassMarker(OdString(L"AcDbFilter"));
}
