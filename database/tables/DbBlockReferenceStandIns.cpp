// Stand-ins for the block reference and object context steps of the annotative extensions.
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
