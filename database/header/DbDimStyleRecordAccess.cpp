// Placeholder for what the dimension style transfer needs of dimension style
// records, which do not exist yet.
#include "DbDimStyleTransferImpl.h"
#include "OdDbDatabase.h"
#include "OdError.h"

// No object is a dimension style record yet.
const OdDbDimStyleTableRecord* OdDbDimStyleRecordAccess::recordOf(const OdDbObject*)
{
  return nullptr;
}

// Reads the record's 78 dimension variables through its getters.
OdDimensionInfo OdDbDimStyleRecordAccess::values(const OdDbDimStyleTableRecord*)
{
  throw OdError(eNotImplementedYet);
}

// Stores the 78 values through the record's setters.
void OdDbDimStyleRecordAccess::setValues(OdDbDimStyleTableRecord*, const OdDimensionInfo&)
{
  throw OdError(eNotImplementedYet);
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
