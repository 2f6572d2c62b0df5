// What the database core asks of classes that are not part of the database
// yet (block, layer, linetype, viewport and dimension style records,
// materials, visual styles, multiline styles, scales, layouts, entities):
// one named stand-in each, so that each gets its real body in one place.
#ifndef OD_DBPENDINGSUBSYSTEMS_H
#define OD_DBPENDINGSUBSYSTEMS_H

#include "OdDbObjectId.h"
#include "OdDbObjectIterator.h"
#include "OdDbSymbolTableRecord.h"

class OdAuditInfo;
class OdDbDatabase;
class OdDbObject;
class OdDbSymbolTable;
class OdRxClass;
class OdString;

// Materials (defined with them): the dictionary's "ByLayer", "ByBlock" and
// "Global" materials. oddbAddDefaultMaterials adds them to the material
// dictionary; oddbEnsureDefaultMaterials finds them, making what is missing,
// and keeps their ids.
void oddbAddDefaultMaterials(OdDbDatabase* pDb);
void oddbEnsureDefaultMaterials(OdDbDatabase* pDb);
// Visual styles: adds the standard styles (24) the dictionary lacks; defined
// with visual styles.
void oddbAddDefaultVisualStyles(OdDbDatabase* pDb);
// Multiline styles (defined with them): "Standard" in the dictionary, made
// the current style when the current one is no style.
void oddbAddStandardMlineStyle(OdDbDatabase* pDb, const OdDbObjectId& dictionaryId);
// Whether the object is a multiline style.
bool oddbIsMlineStyle(const OdDbObject* pObject);
// The name of a multiline style; OdError_NotThatKindOfClass for another
// object.
OdString oddbMlineStyleName(const OdDbObject* pStyle);
// Scales: the default annotation scales (oddbCreateDefaultScaleList).
void oddbAddDefaultScales(OdDbDatabase* pDb);

// Linetype table: the ByLayer and ByBlock records it keeps apart from its
// list; another kind of table is asked by name.
void oddbLinetypeTableReservedIds(const OdDbSymbolTable* pTable, OdDbObjectId& byLayer,
                                  OdDbObjectId& byBlock);
// Block table: the model space (or paper space) block it keeps in its slot;
// an empty slot, or another kind of table, is asked by name.
OdDbObjectId oddbBlockTableSpaceId(const OdDbSymbolTable* pTable, bool modelSpace);
// Viewport table: its first "*Active" record; another table is asked by name.
OdDbObjectId oddbViewportTableActiveId(const OdDbSymbolTable* pTable);
// Layouts: the active viewport of the active layout; null until layouts
// exist.
OdDbObjectId oddbActiveLayoutViewportId(const OdDbDatabase* pDb);
// Block records: whether a record belongs to a layout (model or paper space);
// until block records exist, by the space names.
bool oddbBlockBelongsToLayout(const OdDbObject* pBlock);
// Dimension styles: whether the record is a dimension style record (checked
// by class name until the class exists) and whether it is annotative (false).
bool oddbIsDimStyleRecord(const OdDbObject* pObject);
bool oddbIsAnnotativeDimStyle(const OdDbObject* pRecord);
// The suffix of the child dimension style of a dimension class ("$0" ...);
// empty for other classes. Compared by class name until dimensions exist.
OdString oddbDimStyleChildSuffix(const OdRxClass* pDimClass);
// A new symbol table record of a class registered under the name; OdError
// eNotInitializedYet when no such class is registered.
OdDbSymbolTableRecordPtr oddbNewRecordOfClassName(const wchar_t* className);

// Standard records made by the standard tables check: the text style's
// data and font "txt", a dimension style's variables and DIMTXSTY, the
// "*Active" viewport's defaults, each by MEASUREMENT. Only the viewport's
// defaults exist so far; the other kinds are left as created.
enum OdDbStandardRecordKind
{
  kStdRecordTextStyle,
  kStdRecordDimStyle,
  kStdRecordViewport
};
void oddbInitStandardRecord(OdDbSymbolTableRecord* pRecord, OdDbStandardRecordKind kind,
                            int measurement);
// Linetype records: the description of a new linetype. Nothing until
// linetype records exist.
void oddbSetLinetypeDescription(OdDbSymbolTableRecord* pRecord, const OdString& description);
// VX table audit: each viewport entity of paper space must name its own VX
// record; true when one did not (reported). False until viewports exist.
bool oddbAuditViewportVXRecords(OdDbObject* pVXTable, OdAuditInfo* pAuditInfo);

// Block records: a new iterator over a block's entities (start at the
// beginning, skip erased, sorted order: OdDbBlockTableRecord::
// newEntityIterator). Null for an object that is not a block record; the
// walks that use it then see no entities.
OdDbObjectIteratorPtr oddbNewBlockEntityIterator(const OdDbObject* pBlock, bool atBeginning,
                                                 bool skipErased, bool sorted);
// The same for the block of an id (opened for read, OdError_WithId when it
// does not open).
OdDbObjectIteratorPtr oddbNewBlockEntityIterator(const OdDbObjectId& blockId, bool atBeginning,
                                                 bool skipErased, bool sorted);

// What a new drawing's contents need of later subsystems (each does nothing
// until its subsystem exists): whether the file being read is DXF (false: no
// loader records its kind yet); the dimension block recompute module; the
// layouts of the two spaces, the layout updater reactor and the current space
// block; the "Standard" table and multileader styles; the undo history of
// persistent undo.
bool oddbIsDxfLoad(const OdDbDatabase* pDb);
void oddbLoadRecomputeDimBlockModule(OdDbDatabase* pDb);
void oddbAddLayoutUpdater(OdDbDatabase* pDb);
void oddbCreatePaperLayout(OdDbDatabase* pDb, const OdDbObjectId& blockId, int number);
void oddbCreateModelLayout(OdDbDatabase* pDb, const OdDbObjectId& blockId);
void oddbSetCurrentSpace(OdDbDatabase* pDb, const OdDbObjectId& blockId);
void oddbEnsureStandardTableStyle(OdDbDatabase* pDb);
void oddbEnsureStandardMLeaderStyle(OdDbDatabase* pDb, OdAuditInfo* pAuditInfo);
void oddbStartPersistentUndo(OdDbDatabase* pDb);

#endif  // OD_DBPENDINGSUBSYSTEMS_H
