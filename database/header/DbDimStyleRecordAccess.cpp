// What the dimension style transfer needs of dimension style records: the
// record of an object, its values through its getters, and its setters.
#include "DbDimStyleTransferImpl.h"
#include "DbDimVarList.h"
#include "OdDbDatabase.h"
#include "OdDbDimStyleTableRecord.h"
#include "OdDbSymbolTableImpl.h"
#include "OdError.h"

const OdDbDimStyleTableRecord* OdDbDimStyleRecordAccess::recordOf(const OdDbObject* pObject)
{
  if (!pObject || !OdDbDimStyleTableRecord::classDesc() ||
      !oddbIsKindOf(pObject, OdDbDimStyleTableRecord::classDesc()))
    return nullptr;
  return static_cast<const OdDbDimStyleTableRecord*>(pObject);
}

// Reads the record's 78 dimension variables through its getters.
OdDimensionInfo OdDbDimStyleRecordAccess::values(const OdDbDimStyleTableRecord* pRecord)
{
  if (!pRecord) throw OdError(eNullObjectPointer);
  OdDimensionInfo values;
#define CX_GET_VALUE(NAME, field, Field, Type) values.set##Field(pRecord->field());
  CX_DIMENSION_VARIABLES(CX_GET_VALUE)
#undef CX_GET_VALUE
  return values;
}

// Stores the 78 values through the record's setters; the first that refuses
// its value stops the copy.
void OdDbDimStyleRecordAccess::setValues(OdDbDimStyleTableRecord* pRecord,
                                         const OdDimensionInfo& values)
{
  if (!pRecord) throw OdError(eNullObjectPointer);
#define CX_SET_VALUE(NAME, field, Field, Type) pRecord->set##Field(values.field());
  CX_DIMENSION_VARIABLES(CX_SET_VALUE)
#undef CX_SET_VALUE
}

// The database's child style lookup: the style's name plus the suffix of the
// dimension class, in the style's own table.
OdDbObjectId OdDbDimStyleRecordAccess::childStyleId(OdDbDatabase* pDb, const OdRxClass* pDimClass,
                                                    const OdDbObjectId& parentId)
{
  return pDb->findDimStyleChild(pDimClass, parentId);
}

// The database's copy of its dimension variables into a record (with the
// record's write check and undo).
void OdDbDimStyleRecordAccess::copyHeaderVars(OdDbDatabase* pDb, OdDbDimStyleTableRecord* pRecord)
{
  pDb->getDimVars(pRecord);
}
