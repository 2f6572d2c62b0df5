// OdDbObject: the base class of every object of the drawing database.
#ifndef OD_ODDBOBJECT_H
#define OD_ODDBOBJECT_H

#include "Gi/OdGiDrawable.h"
#include "OdDbObjectId.h"
#include "OdSmartPtr.h"
#include "OdString.h"

class OdAuditInfo;
class OdDbObjectImpl;
class OdDbObjectReactor;
class OdDbIdMapping;
class OdDbIdMapPair;
typedef OdDbIdMapPair OdDbIdPair;
class OdDbDwgFiler;
class OdDbDxfFiler;
class OdDbXrecord;
class OdGUID;
class OdResBuf;
typedef OdSmartPtr<OdResBuf> OdResBufPtr;
template <class T> class OdSmartPtr;
typedef OdSmartPtr<OdDbObjectReactor> OdDbObjectReactorPtr;
typedef OdArray<OdDbObjectReactorPtr> OdDbObjectReactorArray;
typedef OdSmartPtr<OdDbXrecord> OdDbXrecordPtr;
class OdDbDictionary;
typedef OdSmartPtr<OdDbDictionary> OdDbDictionaryPtr;
class OdDbField;
typedef OdSmartPtr<OdDbField> OdDbFieldPtr;

// A thin public object paired with its implementation record (OdDbObjectImpl or
// a class derived from it), which holds the reference count, id, database, flag
// word, reactors and the rest. Objects are reached through ids: opening an id
// (OdDbObjectId::openObject) gives a counted pointer, and releasing the last
// pointer held outside the stub closes the object: there is no close call.
//
// A new object is open for write, new, and already counts as opened for modify;
// it becomes database-resident through OdDbDatabase::addObject. Accessors
// assert read access first (OdError eNotOpenForRead); setters pass
// assertWriteEnabled (OdError_WithId eNotOpenForWrite).
class OdDbObject : public OdGiDrawable
{
public:
  ODRX_DECLARE_MEMBERS(OdDbObject);

  ~OdDbObject() override;

  // Reference counting lives in the implementation record. The release of the
  // last reference held outside the stub closes the object (close step,
  // notifications, open state reset); the last release of all destroys it after
  // telling the transient reactors objectDeleted.
  void addRef() override;
  void release() override;
  OdInt32 refCount() const override;
  OdInt32 numRefs() const { return refCount(); }

  // Drawable part. isPersistent: the object has an id.
  bool isPersistent() const override;
  OdDbStub* id() const override;
  // Stores the graphics system's cache node; asserts read only (the graphics
  // system sets it on read-open objects).
  void setGsNode(OdGsCache* pGsNode) override;
  OdGsCache* gsNode() const override;

  // Open-state predicates; never throw.
  bool isReadEnabled() const;
  bool isWriteEnabled() const;
  bool isNotifyEnabled() const;
  bool isNotifying() const;
  bool isUndoing() const;
  // The modified flag or the opened-for-modify flag.
  bool isModified() const;
  bool isModifiedFlag() const;
  bool isXDataModified() const;
  bool isNewObject() const;
  bool isProxyRestorable() const;
  bool isCloneInProgress() const;
  bool isClassVersionFloor() const;

  // OdError eNotOpenForRead when not open.
  void assertReadEnabled() const;
  void assertOpenForRead() const { assertReadEnabled(); }
  // OdError eInvalidOpenState when not open for notify.
  void assertNotifyEnabled() const;
  // The write check: checkWriteAndRecordUndo(this, autoUndo, recordModified).
  void assertWriteEnabled(bool autoUndo = true, bool recordModified = true);
  // Throws OdError_WithId eNotOpenForWrite (with the class name) unless
  // pObject is open for write; an object outside a database stops there. With
  // recordModified, the first change of an open sets the opened-for-modify
  // flag and tells the object's and the database's reactors. Then, while the
  // database records undo, a record is written when one is due (once per
  // object and depth for whole states): with autoUndo the object's whole
  // state, without it only the record head, after which the caller writes its
  // partial record through OdDbDatabase::partialUndoFiler.
  static void checkWriteAndRecordUndo(OdDbObject* pObject, bool autoUndo, bool recordModified);

  // Accessors; each asserts read first.
  OdDbObjectId objectId() const;
  OdDbDatabase* database() const;
  const OdDbHandle& getDbHandle() const;
  bool isDatabaseResident() const;
  // False for an object that is not resident, else the id's erased state.
  bool isErased() const;
  // The erased state differs from the one the object had when first opened.
  bool isEraseStatusToggled() const;
  OdDbObjectId ownerId() const;
  OdDbObjectId extensionDictionary() const;
  bool hasPersistentReactor(const OdDbObjectId& reactorId) const;
  OdDbObjectIdArray getPersistentReactors() const;
  OdDbObjectReactorArray getTransientReactors() const;
  // The first transient reactor of exactly that class, or null.
  OdDbObjectReactor* findReactorOfClass(const OdRxClass* pClass) const;

  // Adds a transient reactor (a counted reference) once; null is ignored.
  void addReactor(OdDbObjectReactor* pReactor);
  // Removes the first occurrence and releases it; absent reactors are ignored.
  void removeReactor(OdDbObjectReactor* pReactor);
  // Adds or removes the id of a database object told about this object's
  // changes (write check first). Adding an id twice keeps one.
  virtual void addPersistentReactor(const OdDbObjectId& reactorId);
  virtual void removePersistentReactor(const OdDbObjectId& reactorId);

  void markAsClone();
  void setClassVersionFloor(bool bSet);

  // Stores the owner id in the stub without marking the object modified.
  // OdError eObjectNotInDatabase for an object without id.
  virtual void setOwnerId(OdDbObjectId ownerId);

  // From read to write: opens its own id for write (erased allowed) and drops
  // the pointer so obtained. Nothing when already open for write; a failing
  // open leaves the object open for read.
  void upgradeOpen();
  // The close step (an applicable object overrule's close or subClose), then
  // for a write-open object the modification notifications and the write bit
  // cleared. Nothing for a non-resident object or the database itself.
  void downgradeOpen();
  // Work that must not record undo raises the nesting; lowering stops at 0.
  void adjustTransactionNesting(bool bIncrement);
  // Writes the undo record of the object's joining a transaction (its joined
  // and recorded transaction depths as they were), so that undo and abort put
  // both back; nothing while the database records no undo.
  void recordTransactionJoin();

  // The caller's pointer is the only one besides the stub's.
  bool isOnlyReference() const;

  // Clone entries of the insert, wblock and clone machinery: an applicable
  // object overrule, else deepClone / wblockClone.
  OdDbObjectPtr deepCloneObject(OdDbObject* pOwner, OdDbIdMapping& idMap, bool bPrimary = true) const;
  OdDbObjectPtr wblockCloneObject(OdDbObject* pOwner, OdDbIdMapping& idMap, bool bPrimary = true) const;

  // The COM class id: an applicable properties overrule, else subGetClassID.
  OdResult getClassID(OdGUID* pClsid) const;

  // Hooks of open, close and erase; the base answers eOk / does nothing.
  virtual OdResult subOpen(int mode);
  virtual void subClose();
  virtual OdResult subErase(bool erasing);
  // Told by swapIdentityWith before the exchange; the base does nothing.
  virtual void subSwapIdWith(const OdDbObjectId& otherId, bool swapXData, bool swapExtDict);
  // Checks the object and, when the audit info says so, repairs it: in fix
  // mode the write check runs first, and an audit that found nothing leaves
  // the object unmodified; otherwise the object must be open for read.
  // Classes call the base first and add their own checks.
  virtual void audit(OdAuditInfo* pAuditInfo);

  // Erases (true) or unerases (false) the object: an applicable object
  // overrule's erase, else subErase, may refuse with a code, which is
  // returned; then the write check (opened-for-modify notifications) and the
  // id's erased flag. Reactors hear of it when the object is closed. An object
  // erased while nothing records undo leaves the database at once: it is
  // closed (notifications sent), its id stays behind as a permanently erased
  // id, and the caller keeps a new, non-resident object that goes with its
  // last reference. eNoDatabase for an object without id; eOk when the state
  // already is the one asked for.
  OdResult erase(bool erasing = true);

  // Exchanges the identities of this object and the other one (both open for
  // write): each takes the other's id, so every reference to an id now
  // reaches the other object; with the flags, also the extended data and the
  // extension dictionaries. Objects owned through ownership references follow
  // their owner's new id. OdError eNoDatabase when either object is not
  // resident or the other cannot be opened for write; eWrongDatabase for
  // objects of different databases.
  void swapIdentityWith(const OdDbObjectId& otherId, bool swapXData = false, bool swapExtDict = false);

  // Takes the state of another object of exactly this class (written into a
  // copy filer and read back); this object's persistent reactors stay, the
  // source's reactors hear copied (source, this). OdError eNullObjectPointer
  // for null, OdError_NotThatKindOfClass for a source that is not an object,
  // eWrongObjectType for another class, eWrongDatabase for objects of two
  // different databases; nothing changes then.
  void copyFrom(const OdRxObject* pSource) override;
  // Hands this object's id, reactors and owned objects over to pOther, which
  // is not in a database yet: afterwards the id opens pOther, this object has
  // no id, and what this object owned names pOther as owner. With the flags,
  // the extended data and the extension dictionary move too. OdError
  // eIllegalReplacement when this object is not resident or pOther is.
  void transferIdentityTo(OdDbObject* pOther, bool bWithXData, bool bWithExtDict);
  // Told by transferIdentityTo before the hand-over; the base does nothing.
  virtual void subHandOverTo(OdDbObject* pOther);

  // The deep-clone step that puts this clone into its owner dictionary under
  // the name its source had in the source owner (or a new anonymous name); a
  // name already taken there is handled by the mapping's duplicate-record
  // cloning. OdError eInvalidOwnerObject when the owner is not a dictionary.
  virtual void appendToOwner(OdDbIdPair& idPair, OdDbObject* pOwnerObject, OdDbIdMapping& ownerIdMap);

  // Makes sure the object has an extension dictionary (a hard-owning
  // dictionary owned by the object): an erased one is unerased, a missing one
  // created. Throws the plain result code eNoDatabase (not an OdError) for an
  // object without id; OdError_WithId eNotOpenForWrite when one must be made
  // and the object is not open for write.
  void createExtensionDictionary();
  // Erases the extension dictionary when it has no entries and answers true;
  // false, with nothing changed, when it has entries. True for an object
  // without id or without extension dictionary.
  bool releaseExtensionDictionary();
  // The xrecord stored under the name in the extension dictionary, open for
  // write, with its merge style set to the given one; missing (or held by an
  // object of another class) it is made anew with the default merge style,
  // and the extension dictionary too when needed. OdError eNotInitializedYet
  // when the xrecord class is not registered.
  OdDbXrecordPtr getOrCreateXrecord(const OdString& name, OdInt32 mergeStyle = 1);

  // Replays a partial undo record that this class (pClass) wrote after a
  // record head. The object base replays its own records (erase state,
  // identity exchange, transaction join, extended data); a record of another
  // class or an unknown code throws OdError(eObjectImproperlyRead).
  virtual void applyUndoRecord(OdDbDwgFiler* pFiler, OdRxClass* pClass);

  // Filing in DWG form. dwgOut writes the whole object: the read check,
  // writeDwgFields, then the extended data part. dwgIn reads it back: the write
  // check with undo, readDwgFields, then the extended data part. What goes out
  // depends on the filer's kind (OdDbFiler::filerType) and version.
  void dwgOut(OdDbDwgFiler* pFiler) const;
  void dwgIn(OdDbDwgFiler* pFiler);
  // The fields of the class. Every class calls its base class's operation
  // first, so the object part (owner, persistent reactors, extension
  // dictionary) precedes the data of every class. The base answers eOk.
  virtual OdResult readDwgFields(OdDbDwgFiler* pFiler);
  virtual void writeDwgFields(OdDbDwgFiler* pFiler) const;

  // Filing in DXF form. dxfOut writes the whole object: group 0 with the DXF
  // name of the class it is saved as, the fields (the R12 form up to file
  // version 16), then the extended data. A second write of the object to the
  // same file only warns. dxfIn reads it back and answers the fields' result.
  virtual void dxfOut(OdDbDxfFiler* pFiler) const;
  virtual OdResult dxfIn(OdDbDxfFiler* pFiler);
  // The fields of the class; every class calls its base class's operation
  // first. The base writes the handle (105 for dimension styles, else 5), the
  // persistent reactors, the extension dictionary and the owner (330), and
  // reads them back until the end of the subclass; groups it does not know go
  // to the implementation's readDxfGroup.
  virtual OdResult readDxfFields(OdDbDxfFiler* pFiler);
  virtual void writeDxfFields(OdDbDxfFiler* pFiler) const;
  // The R12 forms; the base writes nothing and reads eNotApplicable.
  virtual OdResult readDxfFieldsR12(OdDbDxfFiler* pFiler);
  virtual void writeDxfFieldsR12(OdDbDxfFiler* pFiler) const;
  // The class the object is written as; the base answers pClass.
  virtual OdRxClass* saveAsClass(OdRxClass* pClass) const;

  // The extended data of one registered application as a chain starting with
  // its 1001 group, or of all applications for an empty name; null for none.
  // Layer items come back as layer names. Read check first.
  virtual OdResBufPtr xData(const OdString& regappName = OdString()) const;
  // Merges a chain of application groups (1001) each followed by its items:
  // a named application's items replace its old ones, an application group
  // without items removes the application, others stay. At most 16383 bytes of
  // items per application (a warning and the application dropped otherwise).
  // OdError_InvalidResBuf when the chain does not start with a 1001 group.
  virtual void setXData(const OdResBuf* pRb);
  // Appends the chain behind the object's "ACAD" extended data, heading it
  // with group 1001 "ACAD" when there were none (write check through setXData).
  void appendAcadXData(OdResBuf* pChain);

  // Sends the notifications of a modification, in a fixed order, to the
  // transient and persistent reactors, the database reactors and the owner.
  virtual void sendModifiedNotifications();
  // Told when an owned object was modified; forwards to the implementation.
  virtual void ownedObjectModified(const OdDbObject* pObject);

  // Notifications received as a persistent reactor of another object; the base
  // does nothing.
  virtual void copied(const OdDbObject* pObject, const OdDbObject* pNewObject);
  virtual void erased(const OdDbObject* pObject, bool erasing = true);
  virtual void reservedNotificationA(const OdDbObject* pObject);
  virtual void openedForModify(const OdDbObject* pObject);
  virtual void modificationEnded(const OdDbObject* pObject);
  virtual void reservedNotificationB(const OdDbObject* pObject);
  virtual void modifiedByUndo(const OdDbObject* pObject);
  virtual void modifiedXData(const OdDbObject* pObject);
  virtual void erasedByUndo(const OdDbObject* pObject);
  virtual void unerasedByUndo(const OdDbObject* pObject);
  virtual void closed(const OdDbObjectId& objectId);
  virtual void modified(const OdDbObject* pObject);

  // The base answers eNotImplementedYet.
  virtual OdResult subGetClassID(OdGUID* pClsid) const;
  // Copies for the clone machinery, recorded in the mapping. deepClone makes
  // a copy in the mapping's destination database (OdError eNoDatabase
  // without one) with a deep-clone filer, which clones what the object owns;
  // wblockClone does so with a wblock-clone filer, which also clones what it
  // hard-references. Null for an object that the mapping says is already
  // cloned. The copy is added to the database without owner and flagged for
  // id translation; its references still name the sources.
  virtual OdDbObjectPtr deepClone(OdDbIdMapping& idMap, OdDbObject* pOwner, bool bPrimary = true) const;
  virtual OdDbObjectPtr wblockClone(OdDbIdMapping& idMap, OdDbObject* pOwner, bool bPrimary = true) const;

  // Fields attached to properties of the object, by property name. A
  // resident object keeps them in the dictionary "ACAD_FIELD" of its
  // extension dictionary; another object keeps them in memory until it is
  // added to a database. A field attached to a field becomes its child.
  // setField: write check; OdError eNoDatabase without database, eInvalidInput
  // without field, eNotInitializedYet when the classes it needs are not
  // registered; answers the field's id (null for a non-resident field).
  virtual OdDbObjectId setField(const OdString& propName, OdDbField* pField);
  OdDbObjectId getFieldId(const OdString& propName) const;
  // Opened in the mode when resident; null when there is none.
  OdDbFieldPtr getField(const OdString& propName, int openMode = kOpenForRead) const;
  // eInvalidInput for a null id; otherwise the field is detached (not
  // erased) and eOk.
  virtual OdResult removeField(const OdDbObjectId& fieldId);
  // The id of the removed field, or null.
  virtual OdDbObjectId removeFieldByName(const OdString& propName);
  // The "ACAD_FIELD" dictionary; null when there is none.
  OdDbObjectId getFieldDictionaryId() const;
  OdDbDictionaryPtr getFieldDictionary(int openMode = kOpenForRead) const;

  // The implementation record; for the implementation classes of the library.
  OdDbObjectImpl* impl() const { return m_pImpl; }

protected:
  OdDbObject();
  // Derived classes pass their own implementation record; the object owns it.
  explicit OdDbObject(OdDbObjectImpl* pImpl);

  // Drawing: no attributes, complete after worldDraw, nothing per viewport.
  OdUInt32 setAttributesImpl(OdGiDrawableTraits* pTraits) const override;
  bool worldDrawImpl(OdGiWorldDraw* pWd) const override;
  void viewportDrawImpl(OdGiViewportDraw* pVd) const override;

  OdDbObjectImpl* m_pImpl;

private:
  friend class OdDbObjectImpl;
};

typedef OdSmartPtr<OdDbObject> OdDbObjectPtr;

#endif  // OD_ODDBOBJECT_H
