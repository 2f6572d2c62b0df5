// OdDbBlockTableRecordImpl: the fields of a block definition, its entity list and its two names.
#ifndef OD_ODDBBLOCKTABLERECORDIMPL_H
#define OD_ODDBBLOCKTABLERECORDIMPL_H

#include "OdArray.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbObjectIteratorImpl.h"
#include "OdDbSymbolTableRecordImpl.h"

class OdDbBlockTable;
class OdDbBlockTableImpl;
class OdDbDwgFiler;
class OdDbSortentsTable;

// The entities a block owns, in insertion order. It stands in for the shared
// entity container of the block reference subsystem and offers only what the
// block record needs: appending, emptying, iterating and the stored forms.
class OdDbBlockEntityList
{
 public:
  OdDbBlockEntityList() : m_ids(16) {}
  void append(const OdDbObjectId& id) { m_ids.append(id); }
  void clear() { m_ids.clear(); }
  OdUInt32 size() const { return OdUInt32(m_ids.size()); }
  OdDbObjectIdArray ids() const;
  void setIds(const OdDbObjectIdArray& ids);
  OdDbObjectIdLinkedArray& list() { return m_ids; }
  // The list in a filer: for a file of version above 23 the owned ids and
  // their count; for older files the first and the last id (the entities
  // chain the rest); for in-memory filers the count and every id.
  void write(OdDbDwgFiler* pFiler) const;
  // The reverse of write. Counts from the data are checked: a negative count
  // is a read error (eDwgObjectImproperlyRead); the list grows as the ids are
  // read, never from the count alone.
  void read(OdDbDwgFiler* pFiler);
  // The place of the id among the entries that are not erased; -1 when the
  // list does not hold it.
  int positionOf(const OdDbObjectId& id) const;
  // Takes the first entry of the id out; false when there is none.
  bool remove(const OdDbObjectId& id);
  // Puts the id before the entry that is at the position when counted over
  // the entries that are not erased; at the end past the last one.
  void insertAt(int position, const OdDbObjectId& id);
  // Takes the last entry off and answers it; the null id for an empty list.
  OdDbObjectId removeLast();
  // The first entry that is not erased after the id (from the start for a
  // null id or one the list does not hold); null when there is none.
  OdDbObjectId entryAfter(const OdDbObjectId& id) const;

 private:
  OdDbObjectIdLinkedArray m_ids;
};

class OdDbBlockTableRecordImpl : public OdDbSymbolTableRecordImpl
{
 public:
  // Record flag bits of a block (its DXF group 70).
  enum RecordFlags : OdUInt8
  {
    kAnonymous = 0x01,
    kHasAttDefs = 0x02,
    kFromXref = 0x04,
    kOverlaid = 0x08
  };
  // Bits of blockFlags.
  enum BlockFlags : OdUInt16
  {
    kXrefLoadFailed = 0x1,
    kXrefUnloaded = 0x2,
    kXrefFileNotFound = 0x4,
    kNumberFullName = 0x8,
    kReferencesChanged = 0x10,
    kBeingDrawn = 0x20,
    kComputingExtents = 0x40,
    kXrefManagerBusy = 0x80,
    kTidyDrawOrder = 0x100
  };

  OdDbBlockTableRecordImpl() = default;
  ~OdDbBlockTableRecordImpl() override = default;

  static OdDbBlockTableRecordImpl* getImpl(const OdDbBlockTableRecord* pRecord)
  {
    return static_cast<OdDbBlockTableRecordImpl*>(pRecord->impl());
  }

  // Naming: the record base keeps the base name, fullName the name the table
  // indexes. See OdDbBlockTableRecord.cpp for the rules.
  OdString getName() const override { return m_fullName; }
  void setName(const OdString& name, OdDbSymbolTableRecord* pRecord) override;
  void setNameDirect(const OdString& name) override { setNameRaw(name); }
  void restoreName(const OdString& name, const OdString& key) override
  {
    m_name = name;
    m_fullName = key;
    nameKeyChanged();
  }
  void setNameRaw(const OdString& name)
  {
    m_fullName = name;
    m_name = name;
    nameKeyChanged();
  }
  void auditName(OdAuditInfo* pAuditInfo) override;
  // A block's dependence is checked by the xref code, not by the table audit.
  void auditXrefDependence(OdAuditInfo*) override {}
  // Through the block name setter of file reading, for the version read.
  void restoreLongName(OdDbObject* pObject, const OdString& longName, int version) override;

  // The base name followed by the record's position in the table (index -1:
  // looked up); the base name alone for the two spaces or a record outside.
  void composeAnonymousName(const OdString& baseName, OdString& fullName,
                            OdDbBlockTableImpl* pTable, int index) const;
  // Sets the full name of an anonymous block from its position.
  void renumberAnonymousName(OdDbBlockTableImpl* pTable, int index);
  // Splits a stored name into base and full name; clears or sets the
  // numbering bit. OdError eEmptyRecordName for an empty name outside recovery.
  void setNameFromFile(const OdString& name, int version);

  // The scaling and explodability that files of version 25 and older keep in
  // the xrecord "Edit" of the extension dictionary's "AcDbBlockTableRecordData".
  // Loading takes them out (a missing item leaves its field) and removes
  // "Edit"; saving writes nothing for the defaults.
  void loadBlockData(OdDbBlockTableRecord* pRecord);
  void saveBlockData(OdDbBlockTableRecord* pRecord);
  // The insertion units of the "DesignCenter Data" section of the "ACAD"
  // extended data; 0 when it is missing or malformed.
  OdInt16 loadInsertUnitsXData(const OdDbBlockTableRecord* pRecord) const;
  void saveInsertUnitsXData(OdDbBlockTableRecord* pRecord) const;

  // Brings the older forms of a loaded file up to date: R12 space names and
  // '*' names, the R14 extension dictionary entries, the R18 block data.
  OdResult upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                            OdAuditInfo* pAuditInfo = nullptr) override;
  // Writes the older forms before a save to an older version.
  OdResult downgradeForSave(OdDbObject* pObject, int saveType, int version) override;
  // Gives an anonymous dynamic block back the true name its extended data
  // keep, when that name is valid and free in the table.
  void restoreDynamicBlockTrueName(OdDbBlockTableRecord* pRecord, OdDbBlockTable* pTable);
  // Brings the draw order table (null: looked up) in line with a changed
  // entity list: its exceptions are recorded and its full order is dropped.
  void tidySortentsTable(OdDbBlockTableRecord* pRecord, OdDbSortentsTable* pTable);
  // The record's own checks: the anonymous flag against the indexed name.
  void audit(OdAuditInfo* pAuditInfo) override;
  // The record base's step; then a cloned xref or overlay block is listed
  // among the secondary references of the mapping's xref block (which must
  // be a block record: OdError_NotThatKindOfClass).
  void addCloneToTable(OdDbIdPair& idPair, OdDbSymbolTable* pTable, OdDbIdMapping& idMap,
                       OdDbSymbolTableRecord* pClone) override;

  // Undo entry kinds of the block record.
  enum UndoKind : OdInt16
  {
    kUndoFullName = 0,
    kUndoAppend = 1,
    kUndoRedoAppend = 2,
    kUndoMove = 3,
    kUndoRedoMove = 4,
    kUndoEntityList = 5,
    kUndoAddReference = 6,
    kUndoRedoAddReference = 7,
    kUndoRemoveReference = 8,
    kUndoRedoRemoveReference = 9
  };
  // The undo filer that takes a partial entry after the write check, or null.
  static OdDbDwgFiler* partialUndo(OdDbBlockTableRecord* pRecord, OdInt16 kind);

  OdDbBlockTableRecordImpl* blockImpl() { return this; }
  // The entity after the id; from the block begin entity (or a null id) the
  // first entity, of the attached drawing's model space for a resolved xref.
  OdDbObjectId entityAfter(const OdDbObjectId& id) const;
  // Appends the entity to the list (id in the record's database, the record
  // as owner) and marks the draw order to be tidied; answers the id.
  OdDbObjectId appendToEntityList(OdDbBlockTableRecord* pRecord, OdDbEntity* pEntity);

  // The extents of the block's entities relative to its base point; layer
  // filter bit 1 leaves out entities on frozen layers, bit 2 those on layers
  // that are off. eInvalidExtents for an empty block or one met again
  // through its own references.
  static OdResult geomExtents(const OdDbBlockTableRecord* pBlock, OdGeExtents3d& extents,
                              int layerFilter);

  bool isAnonymous() const { return (m_flags & kAnonymous) != 0; }
  bool isXref() const { return (m_flags & (kFromXref | kOverlaid)) != 0; }
  void setRecordFlag(OdUInt8 bit, bool on)
  {
    m_flags = OdUInt8(on ? (m_flags | bit) : (m_flags & ~bit));
  }
  void setBlockFlag(OdUInt16 bit, bool on)
  {
    m_blockFlags = OdUInt16(on ? (m_blockFlags | bit) : (m_blockFlags & ~bit));
  }

  OdDbBlockEntityList m_entities;
  OdUInt16 m_blockFlags = kNumberFullName;
  OdDbObjectId m_layoutId;
  OdGePoint3d m_origin;
  OdString m_comments;
  OdString m_fullName;
  OdArray<OdUInt8> m_previewIcon;
  OdDbObjectIdArray m_referenceIds;
  OdDbObjectId m_blockBeginId;
  OdDbObjectId m_blockEndId;
  OdString m_pathName;
  OdDbObjectIdArray m_secondaryReferenceIds;
  OdInt32 m_xrefCounter = 0;
  OdInt16 m_blockInsertUnits = 0;
  OdUInt8 m_blockScaling = 0;
  bool m_explodable = true;
};

// The same by block id for callers that hold only ids: adds the reference
// once (no write open, no undo), or removes it; an erased block drops it.
bool oddbAddReferenceIdToBlock(const OdDbObjectId& blockId, const OdDbObjectId& referenceId);
void oddbRemoveReferenceIdFromBlock(const OdDbObjectId& blockId, const OdDbObjectId& referenceId);

// Splits a stored block name: fullName takes the name; name is cut to the
// base of a space name or of a numbered anonymous name (*U12 -> *U). False
// when a '*' name above version 16 is not numbered (it is numbered when the
// block is added).
// Moves the entities (open for write) from their blocks (open for write, one
// per entity) to the end of the target's list, recording one undo entry, and
// tidies the draw order of the blocks involved. The arrays run in parallel.
void oddbMoveEntitiesToBlock(OdDbBlockTableRecordImpl* pTargetImpl, OdDbBlockTableRecord* pTarget,
                             const OdArray<OdSmartPtr<OdDbEntity> >& entities,
                             const OdArray<OdSmartPtr<OdDbBlockTableRecord> >& sources,
                             const OdArray<OdInt32>& positions, bool hasAttributeDefinitions);
// The extents of the block's entities transformed by the matrix (layer filter
// as geomExtents); the answer of the last entity that passed the filter.
OdResult oddbBlockTransformedExtents(const OdDbBlockTableRecord* pBlock, OdGeExtents3d& extents,
                                     int layerFilter, const OdGeMatrix3d& xform);
// Tidies the draw order of each distinct source block once, then the target's.
void oddbTidyDrawOrderOfBlocks(OdArray<OdSmartPtr<OdDbBlockTableRecord> > sources,
                               OdDbBlockTableRecord* pTarget);

bool oddbNormalizeBlockName(OdString& name, OdString& fullName, int version);

// The drawing attached to an xref block; null while none is attached.
OdDbDatabase* attachedXrefDatabase(const OdDbBlockTableRecordImpl* pImpl);

// The sorted walk of a block that has a draw order table (tidied first when
// its entity list changed); null when the block has none.
OdDbObjectIteratorPtr oddbNewSortedEntityIterator(const OdDbBlockTableRecord* pBlock, bool atBeginning,
                                                  bool skipErased);

#endif  // OD_ODDBBLOCKTABLERECORDIMPL_H
