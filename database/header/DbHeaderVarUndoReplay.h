// The undo replay of the database's header and dimension variable records.
#ifndef OD_DBHEADERVARUNDOREPLAY_H
#define OD_DBHEADERVARUNDOREPLAY_H

#include "OdaCommon.h"

class OdCmColor;
class OdDbDatabase;
class OdDbDwgFiler;

// Replays the record of a header variable setter or of a compound UCS setter
// whose undo code has been read: reads the old value and hands it to the
// setter (the database is undoing, so the general form skips its check).
// Also the records of USERS1 to USERS5 and BINDTYPE (stored back directly)
// and of changes of variables kept outside the database (told to the editor
// reactors). False, with nothing read, for a code that is no such record.
bool oddbApplyHeaderVarUndoRecord(OdDbDatabase* pDb, OdDbDwgFiler* pFiler, OdInt16 code);

// The same for the records of the dimension variable setters (codes 333 to
// 410).
bool oddbApplyDimVarUndoRecord(OdDbDatabase* pDb, OdDbDwgFiler* pFiler, OdInt16 code);

// The same for the records of the database's own state: source file version
// (1), current layout (2 to 4), long transaction (11), xref id mapping (12,
// 13), dependent names (15), object history (16) and CANNOSCALE (139). Each
// writes its inverse record through the operation it calls.
bool oddbApplyDatabaseStateUndoRecord(OdDbDatabase* pDb, OdDbDwgFiler* pFiler, OdInt16 code);

// A colour read back from an undo record: a default colour (by layer, no
// names) given the filed colour with OdCmColor::dwgIn.
OdCmColor oddbReadColor(OdDbDwgFiler* pFiler);

#endif  // OD_DBHEADERVARUNDOREPLAY_H
