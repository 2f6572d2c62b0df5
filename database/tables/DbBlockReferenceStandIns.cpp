// Stand-ins for what block records ask of block references, object context extensions and xrefs.
#include "DbBlockReferenceStandIns.h"

#include "OdDbObject.h"
#include "OdRxClass.h"

bool oddbIsBlockReference(const OdDbObject* pObject)
{
  for (OdRxClass* pClass = pObject ? pObject->getRxClass() : nullptr; pClass; pClass = pClass->parent())
  {
    if (pClass->name() == OdString(L"AcDbBlockReference")) return true;
  }
  return false;
}

void oddbSetBlockReferenceScale(OdDbObject* /*pReference*/, double /*factor*/) {}

void oddbObjectContextAddScale(OdDbObject* /*pObject*/, const OdDbAnnotationScale* /*pScale*/) {}

void oddbObjectContextTakeBack(OdDbObject* /*pObject*/, const OdDbObjectContextData* /*pData*/,
                               const OdDbObjectContextData* /*pDefaultData*/)
{
}

void oddbXrefRemoveHostLayerStates(OdDbDatabase* /*pHost*/, OdDbDatabase* /*pXref*/, bool /*bFirstOption*/,
                                   bool /*bSecondOption*/)
{
}
