// Moving dimension variables between the header and dimension style records,
// and the text form of the dimension decimal separator.
#include "DbDimStyleTransferImpl.h"
#include "DbDimVarList.h"
#include "DbHeaderTextForms.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDimStyleTableRecord.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdResBuf.h"
#include "OdTextIterator.h"

void oddbSetDimVarsFromValues(OdDbDatabase* pDb, const OdDimensionInfo& values)
{
#define CX_SET_FROM_VALUES(NAME, field, Field, Type) pDb->set##NAME(values.field());
  CX_DIMENSION_VARIABLES(CX_SET_FROM_VALUES)
#undef CX_SET_FROM_VALUES
}

void oddbMergeDimVarsForChild(const OdDimensionInfo& header, const OdDimensionInfo& parent,
                              const OdDimensionInfo& child, OdDimensionInfo& result)
{
  // operator== of every value type gives the comparison wanted: exact for
  // numbers (a NaN differs from everything), character by character for
  // texts, by id for ids, by value and names for colours.
#define CX_MERGE(NAME, field, Field, Type) \
  result.set##Field(header.field() == parent.field() ? child.field() : header.field());
  CX_DIMENSION_VARIABLES(CX_MERGE)
#undef CX_MERGE
}

void OdDbDatabase::setDimVarsFromStyle(const OdDbDimStyleTableRecord* pRecord)
{
  if (!pRecord) throw OdError(eNullObjectPointer);
  oddbSetDimVarsFromValues(this, OdDbDimStyleRecordAccess::values(pRecord));
}

void OdDbDatabase::setDimVarsFromStyleId(const OdDbObjectId& styleId)
{
  OdDbObjectPtr pObject = styleId.openObjectOrThrow(kOpenForRead, false);
  const OdDbDimStyleTableRecord* pRecord = OdDbDimStyleRecordAccess::recordOf(pObject.get());
  if (!pRecord)
    throw OdError_NotThatKindOfClass(pObject->getRxClass(), OdDbDimStyleTableRecord::classDesc());
  setDimVarsFromStyle(pRecord);
}

OdResult OdDbDatabase::getDimVarsForDimClass(const OdRxClass* pDimClass,
                                             OdDbDimStyleTableRecord* pRecord,
                                             OdDbObjectId& styleId)
{
  if (!pRecord) throw OdError(eNullObjectPointer);
  const OdDbObjectId currentId = getDIMSTYLE();
  const OdDbObjectId childId = OdDbDimStyleRecordAccess::childStyleId(this, pDimClass, currentId);
  if (childId.isNull())
  {
    styleId = currentId;
    OdDbDimStyleRecordAccess::copyHeaderVars(this, pRecord);
    return eOk;
  }
  // Both styles must open: the merge needs the parent's and the child's values.
  OdDbObjectPtr pParentObject = currentId.openObjectOrThrow(kOpenForRead, false);
  OdDbObjectPtr pChildObject = childId.openObjectOrThrow(kOpenForRead, false);
  const OdDbDimStyleTableRecord* pParent = OdDbDimStyleRecordAccess::recordOf(pParentObject.get());
  if (!pParent) throw OdError_NotThatKindOfClass(pParentObject->getRxClass(), OdDbDimStyleTableRecord::classDesc());
  const OdDbDimStyleTableRecord* pChild = OdDbDimStyleRecordAccess::recordOf(pChildObject.get());
  if (!pChild) throw OdError_NotThatKindOfClass(pChildObject->getRxClass(), OdDbDimStyleTableRecord::classDesc());
  styleId = childId;

  const OdDimensionInfo& header = *impl();
  OdDimensionInfo merged(header);
  oddbMergeDimVarsForChild(header, OdDbDimStyleRecordAccess::values(pParent),
                           OdDbDimStyleRecordAccess::values(pChild), merged);
  OdDbDimStyleRecordAccess::setValues(pRecord, merged);
  return eOk;
}

void oddbSysVarConvertDIMDSEP(OdDbDatabase* pDb, OdResBuf* pValue, OdInt32 direction)
{
  if (!pValue) throw OdError(eNullObjectPointer);
  if (direction == 1)
  {
    const OdString text = pValue->getString();
    const int codePage = pDb ? pDb->getDWGCODEPAGE() : 0;
    OdTextIterator iter(text.c_str(), text.getLength(), true, codePage, nullptr, nullptr);
    const int first = iter.nextChar();
    if (first == 0 || iter.nextChar() != 0) throw OdError(eInvalidInput);
    pValue->setRestype(OdResBuf::kRtShort);
    pValue->setInt16(static_cast<OdInt16>(first));
    return;
  }
  const OdInt16 code = pValue->getInt16();
  OdString text;
  if (code != 0) text = OdString(static_cast<OdChar>(code), 1);
  pValue->setRestype(OdResBuf::kRtString);
  pValue->setString(text);
}
