// The undo replay of the database's header and dimension variable records.
#ifndef OD_DBHEADERVARUNDOREPLAY_H
#define OD_DBHEADERVARUNDOREPLAY_H

#include "OdaCommon.h"

class OdDbDatabase;
class OdDbDwgFiler;

// Replays the record of a header variable setter or of a compound UCS setter
// whose undo code has been read: reads the old value and hands it to the
// setter (the database is undoing, so the general form skips its check).
// False, with nothing read, for a code that is no such record.
bool oddbApplyHeaderVarUndoRecord(OdDbDatabase* pDb, OdDbDwgFiler* pFiler, OdInt16 code);

// The same for the records of the dimension variable setters (codes 333 to
// 410).
bool oddbApplyDimVarUndoRecord(OdDbDatabase* pDb, OdDbDwgFiler* pFiler, OdInt16 code);

#endif  // OD_DBHEADERVARUNDOREPLAY_H
