// What the DXF writer needs of subsystems that do not exist yet: one named
// stand-in each, to be given its real body when the subsystem comes.
#ifndef OD_DXFWRITERSTANDINS_H
#define OD_DXFWRITERSTANDINS_H

class OdDbBlockTableRecord;
class OdDbDatabase;
class OdDbDxfFiler;
class OdDbDxfWriter;

// Writes the block-begin (BLOCK) or block-end (ENDBLK) entity of the record.
// A marker entity the record has is opened and writes itself (OdError
// eNullObjectPointer when it does not open, OdError_NotThatKindOfClass when
// it is no entity). Until the marker entity classes exist, a record without
// one gets the groups of the entity written from its own data.
void oddbDxfWriteBlockMarker(OdDbDxfWriter* pWriter, const OdDbBlockTableRecord* pRecord, bool begin);

// Whether the database holds solid-data or thumbnail-data entries for data
// storage; false until data storage exists.
bool oddbDxfDataStorageHasEntries(OdDbDatabase* pDb);
// The schemas and records of the ACDSDATA section; nothing until data storage
// exists.
void oddbDxfWriteDataStorage(OdDbDxfFiler* pFiler, OdDbDatabase* pDb);

#endif  // OD_DXFWRITERSTANDINS_H
