// OdDbObjectImpl: the implementation record behind every database object.
#ifndef OD_ODDBOBJECTIMPL_H
#define OD_ODDBOBJECTIMPL_H

#include <atomic>
#include <cstddef>
#include <memory>

#include "OdArray.h"
#include "OdDbObject.h"
#include "OdDbObjectId.h"
#include "OdDbObjectReactor.h"
#include "OdRxObjectPtr.h"

class OdAuditInfo;
class OdDbContextDataManager;
class OdDbDatabase;
class OdDbDwgFiler;
class OdDbIdMapping;
class OdDbObject;
class OdDbXDataStore;
class OdDbDxfFiler;
class OdGeMatrix3d;
class OdGsCache;
class OdProxyStuff;
class OdResBuf;

// Frees an extended data record (defined with the record's operations).
struct OdDbXDataStoreDeleter
{
  void operator()(OdDbXDataStore* pStore) const;
};

// Holds the object's reference count, id, database, open-state flag word, undo
// stamps, reactors and the rest. Implementation classes of derived objects
// derive from it. Allocated through odrxAlloc.
class OdDbObjectImpl
{
public:
  // Bits of the flag word.
  enum Flags : OdUInt32
  {
    kProxyRestorable = 0x1,
    kCloneInProgress = 0x2,
    // Makes the write check do its undo bookkeeping whatever undo mark the
    // object last recorded (set when the object is added to a database).
    kForceUndoRecord = 0x4,
    kTransactionBookkeeping = 0x8,
    kDwgFlag20 = 0x20,
    kClassVersionFloor = 0x40,
    kModified = 0x80,
    kXDataModified = 0x100,
    kNewObject = 0x200,
    kOpenNotifyBit = 0x400,
    kNotifying = 0x800,
    kOpenReadBit = 0x1000,
    kUndoing = 0x2000,
    kOpenWriteBit = 0x4000,
    kErasedAtOpen = 0x8000,
    kChangedUnderUndoMark = 0x10000,
    // The same bit as the transaction list sees it: the object is on the list
    // of an active transaction (and held open by it).
    kOnTransactionList = 0x10000,
    kOpenedForModify = 0x20000,
    kPresenceChangedByUndo = 0x40000,
    // Bits 7 to 18: everything that lasts only while the object is open.
    kOpenStateMask = 0x7FF80,
    kInitialFlags = 0x25208
  };

  OdDbObjectImpl();
  virtual ~OdDbObjectImpl();
  OdDbObjectImpl(const OdDbObjectImpl&) = delete;
  OdDbObjectImpl& operator=(const OdDbObjectImpl&) = delete;

  static void* operator new(std::size_t nBytes);
  static void operator delete(void* pMemory);

  static OdDbObjectImpl* getImpl(const OdDbObject* pObject) { return pObject->impl(); }

  // True sets the opened-for-modify bit; false clears it and the xdata bit.
  virtual void setModifiedNotified(bool bSet);
  // Owned-entity container of block records and the like; the base has none.
  virtual void* entityContainer();
  // Whether an erase that nothing records for undo may take the object out of
  // the database at once; the base answers true.
  virtual bool canEraseWithoutUndo();
  // The checks of the object part: the extension dictionary, the persistent
  // reactors, then auditXData. Findings are reported against the object of
  // the record's id, counted, and repaired when the audit fixes errors.
  virtual void audit(OdAuditInfo* pAuditInfo);
  // The applications and items of the extended data.
  virtual void auditXData(OdAuditInfo* pAuditInfo);
  // The extended data of one application (all for an empty name) as a result
  // buffer chain; with bKeepRaw layer items stay layer handles.
  virtual OdSmartPtr<OdResBuf> xData(const OdString& regappName, bool bKeepRaw) const;
  // Merges a chain (see OdDbObject::setXData). bAppsAsIds: applications come
  // as object-id groups (5006) instead of names (1001).
  virtual void setXData(const OdResBuf* pRb, bool bKeepRaw, OdUInt32 sizeLimit, bool bAppsAsIds);
  // Conversion of the object's data for a save to an older file version
  // (saveType 0 DWG, anything else DXF; version a file version number). The
  // base converts the extension dictionary with the object.
  virtual OdResult downgradeForSave(OdDbObject* pObject, int saveType, int version);
  // Conversion back after a file of that version was loaded; the base
  // converts the extension dictionary (files after AC1009) and drops an
  // extension dictionary id that leads to no object.
  virtual OdResult upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                                    OdAuditInfo* pAuditInfo = nullptr);
  // Told when an owned object was modified; the base does nothing.
  virtual void ownedObjectModified(OdDbObject* pThis, const OdDbObject* pObject);
  // DXF hooks: called first by dxfOut; receives every group that the object
  // part's readDxfFields does not handle; the class the object is written as.
  // The base does nothing, ignores the group and answers pClass.
  virtual void beforeDxfOut(OdDbDxfFiler* pFiler);
  virtual void readDxfGroup(OdDbDxfFiler* pFiler, int groupCode);
  virtual OdRxClass* saveAsClass(OdRxClass* pClass) const;
  // The data of a proxy object or entity; null for every other object.
  virtual OdProxyStuff* proxyStuff();
  // The context data manager of annotative entities; null for every other
  // object.
  virtual OdDbContextDataManager* contextDataManager();

  bool hasFlag(OdUInt32 bits) const { return (m_flags & bits) != 0; }
  void setFlag(OdUInt32 bits, bool bSet = true)
  {
    if (bSet)
      m_flags |= bits;
    else
      m_flags &= ~bits;
  }

  // Read: read bit; write: write and read; notify: notify, write and read.
  // kOpenClosed clears bits 7 to 18, sets both undo stamps to -1 and the
  // transaction nesting to 0. Other values change nothing.
  void setOpenMode(int mode);
  // kOpenForWrite when the write bit is set (also for notify), else
  // kOpenForRead when the read bit is set, else kOpenForNotify when the notify
  // bit is set, else kOpenClosed.
  int openMode() const;

  // The owner id kept in the stub; null without id.
  OdDbObjectId ownerId() const;
  // OdError eObjectNotInDatabase without id.
  void setOwnerId(const OdDbObjectId& ownerId);

  // See OdDbObject::createExtensionDictionary; the object is pThis.
  void createExtensionDictionary(OdDbObject* pThis);

  // The release core (see OdDbObject::release).
  static void releaseObject(OdDbObject* pObject);

  // Notification passes: transient reactors still attached, then persistent
  // reactor objects opened for notify; the notifying bit is set meanwhile and
  // cleared also when a reactor throws.
  void fireOpenedForModify(OdDbObject* pObject);
  void fireModified(OdDbObject* pObject);
  void fireModifiedByUndo(OdDbObject* pObject);
  void fireErasedByUndo(OdDbObject* pObject);
  void fireUnerasedByUndo(OdDbObject* pObject);
  void fireErased(OdDbObject* pObject, bool erasing);
  void fireModifiedXData(OdDbObject* pObject);
  void fireModificationEnded(OdDbObject* pObject);
  void fireClosed(OdDbObject* pObject, const OdDbObjectId& id);
  // Transient reactors only.
  void fireObjectDeleted(OdDbObject* pObject);

  // The tail of the DWG object part that entities share: persistent reactor
  // ids, the extension dictionary and, from version 30, flag bit 5.
  void writeReactorsAndXDict(OdDbDwgFiler* pFiler) const;
  void readReactorsAndXDict(OdDbDwgFiler* pFiler);
  // The extended data section of the DWG form: per application a 16-bit size,
  // the application as a hard pointer and the item bytes; a size of 0 ends it.
  void dwgOutXData(OdDbDwgFiler* pFiler);
  void dwgInXData(OdDbDwgFiler* pFiler);
  // The extended data in DXF form: per application a 1001 group with its
  // name, then its items. Reading may empty the record first.
  void dxfOutXData(OdDbDxfFiler* pFiler);
  void dxfInXData(OdDbDxfFiler* pFiler, bool bClearFirst);
  // Whether there is extended data to write for the file version.
  bool hasXDataFor(int version) const;
  // Writes the extended data undo record (kind 12) into pUndoFiler; nothing
  // for null.
  void recordXDataUndo(OdDbDwgFiler* pUndoFiler);
  // Moves world-space extended data items (1011 points, 1012 and 1013 vectors,
  // 1041 and 1042 values) with the transformation; the entity's transformXData.
  void transformXData(const OdGeMatrix3d& xform);
  // Rewrites the references of the extended data of a clone through the
  // clone's mapping: application records and handles (group 1005).
  void translateXDataReferences(OdDbIdMapping* pMapping);
  // The hand-over of OdDbObject::transferIdentityTo (pThis gives its id to
  // pOther); with bUpdateOwned the objects pThis owned are given pOther as
  // owner.
  static void handOverTo(OdDbObject* pThis, OdDbObject* pOther, bool bWithXData, bool bWithExtDict,
                         bool bUpdateOwned);

  std::atomic<OdInt32> m_nRefCounter;
  OdUInt64 m_filePos = 0;
  OdUInt64 m_fileSize = 0;
  OdDbObjectId m_id;
  OdDbDatabase* m_pDatabase = nullptr;
  OdInt32 m_undoStampA = 0;
  OdInt32 m_undoStampB = 0;
  std::atomic<OdInt32> m_nTransactionNesting;
  OdUInt32 m_flags = kInitialFlags;
  OdDbObjectId m_extDictId;
  OdDbObjectIdArray m_persistentReactors;
  OdArray<OdDbObjectReactorPtr> m_transientReactors;
  // The extended data record; null when the object has none.
  std::unique_ptr<OdDbXDataStore, OdDbXDataStoreDeleter> m_pXData;
  OdGsCache* m_pGsNode = nullptr;
  // Fields of an object outside a database: an in-memory dictionary whose
  // "ACAD_FIELD" entry maps property names to field containers; null when
  // there are none. Moved into the database when the object is added.
  OdRxObjectPtr m_pNonResidentFields;
  void moveFieldsIntoDatabase(OdDbObject* pObject);
};

#endif  // OD_ODDBOBJECTIMPL_H
