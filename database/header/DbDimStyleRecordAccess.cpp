// Placeholder for what the dimension style transfer needs of dimension style
// records, which do not exist yet.
#include "DbDimStyleTransferImpl.h"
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

// The database's child style lookup (the current style's name plus the suffix
// of the dimension class) finds a record of the dimension style table; with no
// dimension style records there is none.
OdDbObjectId OdDbDimStyleRecordAccess::childStyleId(OdDbDatabase*, const OdRxClass*,
                                                    const OdDbObjectId&)
{
  return OdDbObjectId();
}

// The database's copy of its dimension variables into a record (with the
// record's write check and undo).
void OdDbDimStyleRecordAccess::copyHeaderVars(OdDbDatabase*, OdDbDimStyleTableRecord*)
{
  throw OdError(eNotImplementedYet);
}
