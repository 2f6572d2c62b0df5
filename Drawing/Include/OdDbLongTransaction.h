// OdDbLongTransaction: the record of a reference edit, its work set and its undo records.
#ifndef OD_ODDBLONGTRANSACTION_H
#define OD_ODDBLONGTRANSACTION_H

#include "OdDbLongTransWorkSetIterator.h"
#include "OdDbObject.h"

class OdDbIdMapping;
typedef OdSmartPtr<OdDbIdMapping> OdDbIdMappingPtr;

// The objects of one block (the origin block, possibly inside an external
// reference) are checked out as clones into another block (the destination
// block), edited there and later checked back in or abandoned. The
// transaction keeps the work set (ids with a flag byte each), both blocks, the
// edited block reference with its saved layer and the id mapping of the
// check-out (source id to clone id). The long transaction manager creates it
// and drives it through the operations below.
//
// Getters assert read access; every change passes the write check
// (OdError_WithId eNotOpenForWrite).
class OdDbLongTransaction : public OdDbObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbLongTransaction);

  // Bits of a work set entry's flag byte.
  enum WorkSetFlags : OdUInt8
  {
    kMember = 0x01,
    kRemoved = 0x02,
    kInPlace = 0x04,
    kAddedAfterCheckOut = 0x08,
    kDependencyMark = 0x10,
    kSourceInvisible = 0x20,
    kNewObject = 0x40
  };
  // Kinds of transaction.
  enum Type
  {
    kSameDb = 0,
    kXrefDb = 1,
    kUnrelatedDb = 2
  };

  // Type 0, null ids, an empty work set and no id mapping.
  OdDbLongTransaction();
  ~OdDbLongTransaction() override;

  OdInt32 type() const;
  OdDbObjectId originBlock() const;
  OdDbObjectId destinationBlock() const;
  // The name of the origin block; empty when it does not open.
  // OdError_NotThatKindOfClass when it is no block.
  OdString originBlockName() const;
  // May be null.
  OdDbIdMapping* activeIdMap() const;

  // Adds an object of the destination block (or the origin block) after the
  // check-out; the first failing check decides: eNullObjectId,
  // eNoActiveTransactions (empty work set), eWrongDatabase, eObjectWasErased,
  // eObjectWasPermanentlyErased, eEntityReferencesItself (the edited
  // reference, or a reference of the origin block), eObjectToMoveNotAnEntity,
  // eInvalidOwnerObject. An id already there loses its removed bit, with the
  // objects it owns.
  OdResult addToWorkSet(const OdDbObjectId& id);
  // Marks the entry and the entries of the objects it owns removed;
  // eKeyNotFound without entry.
  OdResult removeFromWorkSet(const OdDbObjectId& id);
  // False without entry; with incErased any entry; else false for a removed
  // entry or an erased object.
  bool workSetHas(const OdDbObjectId& id, bool incErased = false) const;
  // A new iterator, started with the switches.
  OdDbLongTransWorkSetIteratorPtr newWorkSetIterator(bool incRemovedObjs = false,
                                                    bool incSecondaryObjs = false) const;
  // Collects the dependents of the members anew; unreferenced dependents
  // become removed. Always eOk.
  OdResult refreshDependents();
  // The source id of the first pair of the id mapping whose clone is the id;
  // null when none or without mapping.
  OdDbObjectId sourceIdOf(const OdDbObjectId& cloneId) const;

  // Operations of the check-out, check-in and abort.
  // Fills the fields the check-out decides.
  void setCheckOutState(OdInt32 type, const OdDbObjectId& originBlockId, const OdDbObjectId& destinationBlockId,
                        OdDbIdMapping* pIdMap);
  // The flag byte of an entry, and entering or replacing one.
  bool workSetFlags(const OdDbObjectId& id, OdUInt8& flags) const;
  void setWorkSetFlags(const OdDbObjectId& id, OdUInt8 flags);
  // Keeps the current layer of the destination database for the check-in.
  void setSavedCurrentLayer(const OdDbObjectId& layerId);
  // Stores the edited reference, moves it to a new locked "%s-RefEdit%d"
  // layer and hides the source objects of the member clones.
  void prepareEditedReference(const OdDbObjectId& entityId);
  // The undo records of the check-out (2) and the check-in (0, with the id
  // mapping); each also marks the database changed.
  static void recordCheckOutUndo(OdDbLongTransaction* pTransaction);
  static void recordCheckInUndo(OdDbLongTransaction* pTransaction);
  // Makes visible the source objects of member clones that were visible.
  void showOriginals();
  // Erases what check-in (false) or abort (true) leaves behind.
  void eraseWorkSetObjects(bool bAbort);
  // Puts the edited reference back on its saved layer and erases the
  // temporary one.
  void restoreEditedReference();
  // For an external reference edited in place: the saved current layer again.
  void restoreCurrentLayer();

  // Drops the id mapping when the transaction is erased.
  OdResult subErase(bool erasing) override;
  // Only the undo filer carries the transaction after the object part:
  // the number of entries, the entries (soft pointer, flag byte), the
  // blocks, the edited reference, the saved layer and the type.
  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  void applyUndoRecord(OdDbDwgFiler* pFiler, OdRxClass* pClass) override;

 protected:
  explicit OdDbLongTransaction(OdDbObjectImpl* pImpl);
};

typedef OdSmartPtr<OdDbLongTransaction> OdDbLongTransactionPtr;

// The "%s-RefEdit%d" name for a layer of the edited reference: the base name
// and the first number from 0 whose name bExists does not know.
OdString oddbRefEditLayerName(const OdString& baseName, bool (*bExists)(const OdString& name, void* pContext),
                              void* pContext);

#endif  // OD_ODDBLONGTRANSACTION_H
