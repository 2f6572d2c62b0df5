// OdDbBlockTableRecord: one block definition (a space, a named or anonymous block, an xref).
#ifndef OD_ODDBBLOCKTABLERECORD_H
#define OD_ODDBBLOCKTABLERECORD_H

#include "OdArray.h"
#include "OdDbSymbolTableRecord.h"
#include "Ge/OdGePoint3d.h"

class OdDbEntity;
class OdGeExtents3d;
class OdGeMatrix3d;
class OdDbObjectIterator;
class OdDbSortentsTable;
typedef OdSmartPtr<OdDbObjectIterator> OdDbObjectIteratorPtr;

// A block definition owned by the block table; it owns its entities. Every
// getter needs the record open for read (OdError eNotOpenForRead), every
// setter open for write (OdError_WithId eNotOpenForWrite). The table keeps an
// anonymous block under its numbered full name (*U12), which name() answers.
class OdDbBlockTableRecord : public OdDbSymbolTableRecord
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbBlockTableRecord);

  OdDbBlockTableRecord();
  ~OdDbBlockTableRecord() override;

  // Record flags 0x1, 0x2, 0x4 and 0x8.
  bool isAnonymous() const;
  bool hasAttributeDefinitions() const;
  bool isFromExternalReference() const;
  bool isFromOverlayReference() const;

  OdDbObjectId layoutId() const;
  void setLayoutId(const OdDbObjectId& id);
  bool isLayout() const;
  // The base point in world coordinates.
  OdGePoint3d origin() const;
  void setOrigin(const OdGePoint3d& origin);
  OdString comments() const;
  void setComments(const OdString& comments);
  OdString pathName() const;
  // Changing the path clears the "xref file not found" state.
  void setPathName(const OdString& path);
  bool isUnloaded() const;
  void setIsUnloaded(bool unloaded);
  OdInt16 blockInsertUnits() const;
  void setBlockInsertUnits(OdInt16 units);
  // 0 any scaling, 1 uniform scaling.
  OdUInt8 blockScaling() const;
  void setBlockScaling(OdUInt8 scaling);
  bool explodable() const;
  void setExplodable(bool explodable);
  bool hasPreviewIcon() const;
  void getPreviewIcon(OdArray<OdUInt8>& icon) const;
  void setPreviewIcon(const OdArray<OdUInt8>& icon);
  void getSecondaryReferenceIds(OdArray<OdDbObjectId>& ids) const;
  // Without the open check.
  bool hasReferences() const;

  // Names may begin with '*': "*Model_Space", "*Paper_Space" and the kind
  // prefix of an anonymous block ("*U"), which the table numbers. OdError
  // eInvalidBlockName for another '*' name outside undo.
  void setName(const OdString& name) override;
  // Moves the entities, all or none, to the end of this block's list in the
  // order given, recording one undo entry. Every id is checked first:
  // eBlockTableRecordNotDatabaseResident, eObjectToMoveNotAnEntity (also for
  // an id that does not open for write), eNotOpenForWrite, eNoDatabase,
  // eWrongDatabase, eIllegalEntityType (viewports, block begin and end),
  // eNotInBlock (the owner is no block, or its list does not hold the
  // entity) and eInvalidInput (an id given twice); nothing changes then.
  virtual OdResult takeOwnershipOf(const OdArray<OdDbObjectId>& entitiesToMove);

  // Makes the entity resident with this record as owner; answers its id.
  // OdError eNullObjectPointer for a null entity, eNoDatabase outside a
  // database, eInvalidOwnerObject for an entity another live object owns.
  OdDbObjectId appendEntity(OdDbEntity* pEntity);
  // The entity ids in list order from the first (or last) one, erased ones
  // skipped with skipErased. The sorted flag asks for draw order: a block
  // with a draw order table answers an OdDbSortedEntitiesIterator, one
  // without it the list order.
  OdDbObjectIteratorPtr newEntityIterator(bool atBeginning = true, bool skipErased = true,
                                          bool sorted = false) const;
  // Empties the entity list without opening or erasing any entity.
  void clearEntityList();
  // Records the whole entity list for undo before a change of many entities.
  void saveEntityListForUndo();
  // Stores the full name (the name the table indexes) with an undo entry;
  // the table's index is not touched.
  void setFullNameWithUndo(const OdString& fullName);
  // Replays the block's own undo entries (appends, moves, the saved list,
  // the reference list and the full name); others go to the object part.
  void applyUndoRecord(OdDbDwgFiler* pFiler, OdRxClass* pClass) override;
  // The draw order table under "ACAD_SORTENTS" in the extension dictionary,
  // opened for write, with this block as its block id. Null when there is
  // none (or the entry is of another class) and createIfNotFound is false;
  // otherwise the dictionary and the table are made when missing.
  OdSmartPtr<OdDbSortentsTable> getSortentsTable(bool createIfNotFound = false);

  // Appends a block reference id (no duplicate check); false for a null id.
  bool addReferenceId(const OdDbObjectId& id);
  // The first entry of the id becomes null, keeping the positions of the
  // others; false when the id is null or not listed.
  bool removeReferenceId(const OdDbObjectId& id);
  // The live references; without directOnly also those of every block that
  // contains a reference, breadth-first, each block once. With validate the
  // record must be in a database (OdError eNoDatabase) and open for write.
  void getReferenceIds(OdArray<OdDbObjectId>& ids, bool directOnly = true, bool validate = false);
  // The erased, non-null entries of the reference list.
  void getErasedReferenceIds(OdArray<OdDbObjectId>& ids) const;
  // Gives every reference of the list the current annotation scale as a
  // context and the scale factors (f, f, f), f the scale's factor with
  // applyScaleFactor, else 1. Entries that do not open for write as block
  // references are passed over; nothing for a block outside a database.
  void addCurrentScaleToReferences(bool applyScaleFactor);
  void addSecondaryReferenceId(const OdDbObjectId& id);
  void removeSecondaryReferenceId(const OdDbObjectId& id);
  void clearSecondaryReferenceIds();
  // 0 no xref, 1 resolved, 2 unloaded, 3 unreferenced, 4 file not found,
  // 5 unresolved.
  int xrefStatus();
  // The box of the entities relative to the base point. eInvalidExtents for
  // an empty block, a block met again through its own references, or one
  // nested deeper than the block nesting limit.
  OdResult getGeomExtents(OdGeExtents3d& extents) const;
  // The box of the entities transformed by the matrix, relative to the base
  // point; the answer is that of the last entity (eInvalidExtents when the
  // block is empty).
  OdResult transformedGeomExtents(OdGeExtents3d& extents, const OdGeMatrix3d& xform) const;

  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;

  // The wblock step: an overlaid xref reached by a clone that carries a
  // block id is mapped onto the destination's one shared empty "*U" block;
  // an xref block whose name the destination's table already holds is mapped
  // onto that record; otherwise the record is cloned, and a cloned resolved
  // xref arrives detached. Null when mapped without a clone or already cloned.
  OdDbObjectPtr wblockClone(OdDbIdMapping& idMap, OdDbObject* pOwner,
                            bool bPrimary = true) const override;

  void copyFrom(const OdRxObject* pSource) override;
  void subHandOverTo(OdDbObject* pOther) override;
  // Tidies the draw order table when the entity list may have changed.
  void subClose() override;

 protected:
  explicit OdDbBlockTableRecord(OdDbObjectImpl* pImpl);

  // Drawing: the drawable flags with 2 added; the entities drawn in draw
  // order through the geometry. A block met again while it is being drawn
  // (it inserts itself, directly or through others) draws nothing; nesting
  // deeper than OdInputLimits::kMaxBlockNesting, or more nested blocks per
  // top-level drawing than OdInputLimits::kMaxNestedBlockVisits, are left
  // out and reported once.
  OdUInt32 setAttributesImpl(OdGiDrawableTraits* pTraits) const override;
  bool worldDrawImpl(OdGiWorldDraw* pWd) const override;
};

typedef OdSmartPtr<OdDbBlockTableRecord> OdDbBlockTableRecordPtr;

#endif  // OD_ODDBBLOCKTABLERECORD_H
