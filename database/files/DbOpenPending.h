// What reading a drawing asks of subsystems that are not part of the database
// yet (block records and their entity lists, layouts, annotation scales and
// attributes, wipeouts, persistent undo, data
// storage, the audit run): one named stand-in each, replaced in place when
// the subsystem arrives.
#ifndef OD_DBOPENPENDING_H
#define OD_DBOPENPENDING_H

class OdAuditInfo;
class OdDbDatabase;
class OdDbObjectId;

// Persistent undo of a read: the history filer and its ".history" stream;
// nothing until history filers exist.
void oddbStartReadHistory(OdDbDatabase* pDb);
void oddbRegisterReadHistoryObjects(OdDbDatabase* pDb);
// The block table's end of loading (OdDbBlockTableImpl::finishLoading);
// nothing until block records exist.
void oddbFinishBlockTableLoading(OdDbDatabase* pDb, bool fromDwg);
// Block records: entity lists rebuilt from stored chains (older files;
// nothing yet) and dynamic-block true names restored from extended data (with
// the block record conversions).
void oddbRebuildBlockEntityLists(OdDbDatabase* pDb, OdAuditInfo* pAuditInfo);
void oddbRestoreBlockTrueNames(OdDbDatabase* pDb);
// Layouts after a DWG read; nothing yet.
void oddbRepairReadLayouts(OdDbDatabase* pDb);
// Annotation scales synchronised with the scale list; nothing yet.
void oddbSyncReadAnnotationScales(OdDbDatabase* pDb, const OdDbObjectId& scaleListId);
// Annotative attributes recomposed after a read; nothing until attributes
// exist.
void oddbRecomposeReadAnnotativeAttributes(OdDbDatabase* pDb);
// The model space snapshot of a read; nothing until block records exist.
void oddbTakeModelSpaceSnapshot(OdDbDatabase* pDb);
// The data storage records of a read; none are kept yet.
void oddbClearDataStorageRecords(OdDbDatabase* pDb);
// The display frame of the WIPEOUTVARIABLES object, -1 when there is none
// (always, until wipeouts exist).
int oddbWipeoutDisplayFrame(OdDbDatabase* pDb);
// The warning that a code page has no conversion table; nothing until code
// page tables can be asked for.
void oddbWarnMissingCodePage(OdDbDatabase* pDb);

#endif  // OD_DBOPENPENDING_H
