// OdDbObjectId: how the drawing database names an object, and the open core
// through which every database object is opened.
#ifndef OD_ODDBOBJECTID_H
#define OD_ODDBOBJECTID_H

#include "OdArray.h"
#include "OdDbHandle.h"
#include "OdResult.h"

struct OdDbStub;
class OdDbDatabase;
class OdDbObject;
class OdRxClass;
template <class T> class OdSmartPtr;
typedef OdSmartPtr<OdDbObject> OdDbObjectPtr;

// How an object is open. An object open for notify is also open for write and
// read; kOpenClosed is the state of an object that is not open.
enum OdDbOpenMode
{
  kOpenClosed = -1,
  kOpenForRead = 0,
  kOpenForWrite = 1,
  kOpenForNotify = 2
};

// One pointer to the object's stub record; the null id has none. Ids are values:
// copying one copies the pointer. A redirected id (stub flag kRedirect) stands
// for the stub of its mapped id; the queries follow that one level, the open
// core follows it to the end.
class OdDbObjectId
{
public:
  OdDbObjectId() = default;
  OdDbObjectId(OdDbStub* pStub) : m_pStub(pStub) {}

  // A null id that lives as long as the program.
  static const OdDbObjectId kNull;

  bool isNull() const { return m_pStub == nullptr; }
  void setNull() { m_pStub = nullptr; }

  // The handle of the stub, after redirection. A null id, or a redirected id
  // without target, gives a zero handle that lives as long as the program.
  const OdDbHandle& getHandle() const;
  // The database of the stub, after redirection; null for a null id or a
  // redirected id without target.
  OdDbDatabase* database() const;

  // Replaces a redirected id by its target, or by the null id when it has none.
  void resolveRedirection();

  // False for a null id; true when the stub holds an object or a resolver; an
  // empty stub counts only while its database is partially loaded and the stub
  // is being loaded (kLoading).
  bool isValid() const;
  // True for a null id, for an empty stub (unless it is being loaded while the
  // database is partially loaded), and for erased or permanently erased stubs.
  bool isErased() const;
  // Erased, or an owner up the chain is erased, or the object cannot be opened.
  bool isEffectivelyErased() const;
  // The class of the object; loads a deferred object. OdRxObject's class for a
  // null id or when there is nothing to ask.
  OdRxClass* objectClass() const;
  // The object is still on file and loads on its first open.
  bool isLoadDeferred() const;

  // Makes pObject the stub's object (see OdDbStub::bindObject).
  void bindObject(OdDbObject* pObject) const;
  // See OdDbStub::erasePermanently. Nothing for a null id.
  void erasePermanently() const;

  // Opens the object in the given mode (an OdDbOpenMode). `result` is released
  // and null on every failure. Codes: eNullObjectId (null or target-less
  // redirected id), eObjectWasErased (erased and !openErased),
  // eObjectWasPermanentlyErased (nothing could be obtained), eWasNotifying,
  // eWasOpenForUndo, or the code of a failing open overrule or subOpen.
  // In multi-threading mode 2 of a partially loaded database, an object that
  // was not pre-opened throws OdError eWrongObjectType.
  OdResult openObjectCore(OdDbObjectPtr& result, int mode, bool openErased = false) const;
  // As openObjectCore; a failure gives null.
  OdDbObjectPtr openObject(int mode = kOpenForRead, bool openErased = false) const;
  // As openObjectCore; a failure throws OdError_WithId with the code and this id.
  OdDbObjectPtr openObjectOrThrow(int mode = kOpenForRead, bool openErased = false) const;
  // Opens for write (erased objects refused) and answers the open's code. A
  // proxy-restorable object would be handed to the proxy handling, which does
  // not exist yet.
  OdResult openForWriteAndRestore() const;

  operator OdDbStub*() const { return m_pStub; }

  // Ids compare by stub address. When both are non-null and their stubs'
  // databases differ, each is first replaced by its redirection target.
  bool operator==(const OdDbObjectId& other) const;
  bool operator!=(const OdDbObjectId& other) const { return !(*this == other); }
  bool operator<(const OdDbObjectId& other) const;
  bool operator>(const OdDbObjectId& other) const;
  bool operator<=(const OdDbObjectId& other) const { return !(*this > other); }
  bool operator>=(const OdDbObjectId& other) const { return !(*this < other); }

private:
  OdDbStub* m_pStub = nullptr;
};

typedef OdArray<OdDbObjectId> OdDbObjectIdArray;

#endif  // OD_ODDBOBJECTID_H
