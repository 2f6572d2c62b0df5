// Id mappings in undo records, the transparency of undo records and the
// lookup of a class in a database's class list.
#ifndef OD_DBIDMAPPINGUNDO_H
#define OD_DBIDMAPPINGUNDO_H

#include "OdCmTransparency.h"
#include "OdSmartPtr.h"
#include "OdString.h"

class OdDbDatabase;
class OdDbDwgFiler;
class OdDbIdMapping;
class OdRxClass;

// The payload of an id-mapping record: clone context and duplicate-record
// mode (32-bit each), the name of the bound block (empty when none), then per
// pair the key's handle, the value's handle and the key stub's flags masked
// with 0x0F001100 (32-bit), ended by the null handle.
void oddbWriteIdMapping(OdDbIdMapping* pMapping, OdDbDwgFiler* pFiler);
// Records the mapping (the database's undo code 12) in its destination
// database, which must be open for write.
void oddbRecordIdMappingUndo(OdDbIdMapping* pMapping);
// A new mapping from such a payload: source ids are looked up in the source
// database (the target when null), values in the target, without making
// stubs; pairs whose source names no id are passed over. OdError
// eNotInitializedYet when the mapping class is not registered; filer errors
// pass on, leaving the mapping filled as far as it got.
void oddbReadIdMapping(OdSmartPtr<OdDbIdMapping>& pMapping, OdDbDwgFiler* pFiler,
                       OdDbDatabase* pTargetDb, OdDbDatabase* pSourceDb = nullptr);
// A transparency read as its 32-bit word.
OdCmTransparency oddbReadTransparency(OdDbDwgFiler* pFiler);
// The class listed under the name (compared with case) in the database's
// class list; null when none.
OdSmartPtr<OdRxClass> oddbGetDatabaseClass(const OdDbDatabase* pDb, const OdString& name);

#endif  // OD_DBIDMAPPINGUNDO_H
