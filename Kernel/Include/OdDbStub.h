// OdDbStub: the record behind an object id, shared by the drawing and DGN
// databases, and the routines that free it.
#ifndef OD_ODDBSTUB_H
#define OD_ODDBSTUB_H

#include "OdDbBaseDatabase.h"
#include "OdDbHandle.h"
#include "OdResult.h"

class OdDbObject;
template <class T> class OdSmartPtr;

// An object id is one pointer to a stub. The stub lives as long as its database.
// Flags are changed by plain read-modify-write: only under the object's mutex or
// by single-threaded code.
struct OdDbStub
{
  enum Flags : OdUInt32
  {
    // A modification that began with the opened-for-modify notification has ended.
    kModifiedId = 0x00000001,
    kErased = 0x00000002,
    // Temporary mark of whoever walks a set of ids (block indexes, audits).
    kMarked = 0x00000004,
    // The object is being loaded now; its slot is empty meanwhile.
    kLoading = 0x00000008,
    // Already handled by the current save.
    kSaved = 0x00000020,
    // The id stands for the stub of its mapped id (kHasMappedId).
    kRedirect = 0x00000100,
    // May be opened without the per-object mutex in multi-threading mode 1.
    kNoObjectMutex = 0x00000200,
    // The stub holds an extra reference to its read-open, shared object.
    kHeldOpenForRead = 0x00000400,
    // The object needs no (further) conversion after loading.
    kConverted = 0x00000800,
    kIdMapFlag3 = 0x00001000,
    // While a save to an old version is prepared: records depending on this
    // xref block have names longer than such versions hold. Not filed.
    kLongXrefNames = 0x00004000,
    // Kinds of value the extension word (link) holds, in chain order.
    kHasIndexData = 0x00010000,
    kHasMappedId = 0x00020000,
    kHasPagerData = 0x00040000,
    // The database's own stub: it holds the database itself, never an object
    // of it, so no object operation may take or end its identity.
    kDatabaseOwnStub = 0x00080000,
    kExtKindMask = kHasIndexData | kHasMappedId | kHasPagerData,
    kInChangeList = 0x00200000,
    kIndexTracked = 0x00400000,
    // The only extension value is the link field itself, not a node chain.
    kSingleExtValue = 0x00800000,
    kRedirected = kSingleExtValue,
    kIdMapRegistered = 0x01000000,
    kIdMapHasPair = 0x02000000,
    kIdMapFlag2 = 0x04000000,
    kIdMapCloned = 0x08000000,
    // The object is gone from memory and file.
    kErasedPermanently = 0x10000000,
    // The slot holds a resolver that loads the object on first open.
    kLoadResolver = 0x20000000,
    // The object's record in the file is current.
    kFileRecordCurrent = 0x40000000,
    // Paged out: the slot holds a resolver that reads the object back.
    kPagedOut = 0x80000000u,
    kResolverMask = kLoadResolver | kPagedOut
  };

  OdUInt32 flags = 0;
  // Extension word: up to three values, one per kind flag above. A single value
  // may be the word itself (kSingleExtValue); otherwise a chain of 16-byte nodes
  // {64-bit value, next node} in kind order.
  void* link = nullptr;
  OdDbHandle handle;
  // The object (or a resolver, see kResolverMask), with one reference held by
  // the stub; null while nothing is loaded.
  OdRxObject* object = nullptr;
  OdDbStub* owner = nullptr;
  OdDbBaseDatabase* database = nullptr;

  bool hasFlags(OdUInt32 bits) const { return (flags & bits) != 0; }
  void setFlags(OdUInt32 bits) { flags |= bits; }
  void clearFlags(OdUInt32 bits) { flags &= ~bits; }

  // The rest are defined by the drawing database, whose objects they handle.

  // Makes pObject (not null) the slot's object, clears kErased and
  // kErasedPermanently, and makes this stub the object's id and the stub's
  // database the object's database.
  void bindObject(OdDbObject* pObject);
  // Lets go of a loaded object that others still hold: the object forgets its
  // id, extension dictionary and database, and the stub drops its reference.
  void detachObject();
  // Counts the object's file record as dead bytes of the database's file, marks
  // the stub permanently erased and detaches the object.
  void erasePermanently();
  // The open step of an id (see OdDbObjectId::openObjectCore); pPrevMode, when
  // given, receives the object's open mode before this open.
  OdResult open(OdSmartPtr<OdDbObject>& result, int mode, bool openErased, int* pPrevMode);
  // The optional item of one kind bit (kHasIndexData, kHasMappedId,
  // kHasPagerData) as a pointer; null when the bit is clear. With detach the
  // item is also taken off the stub.
  void* getItem(OdUInt32 bit, bool detach = false);
  // Stores or replaces the item of the bit.
  void setItem(OdUInt32 bit, void* item);
};

// The stub's database; null for a null stub.
OdDbBaseDatabase* oddbStubDatabase(const OdDbStub* pStub);

// The extension value of one kind (kHasIndexData, kHasMappedId or kHasPagerData);
// 0 when the stub has none of that kind.
OdUInt64 oddbStubExtValue(const OdDbStub* pStub, OdUInt32 kind);

// Stores (or replaces) the extension value of one kind and sets its kind flag.
// A single value stays in the word; more values go into a node chain in kind
// order. Out of memory throws std::bad_alloc and changes nothing.
void oddbSetStubExtValue(OdDbStub* pStub, OdUInt32 kind, OdUInt64 value);

// Removes the extension value of one kind, if any, and clears its kind flag.
void oddbClearStubExtValue(OdDbStub* pStub, OdUInt32 kind);

// The stub a redirected stub stands for: its mapped id, or null when it has
// none. Stubs without kRedirect answer themselves; a null stub answers null.
OdDbStub* oddbRedirectionTarget(const OdDbStub* pStub);

// Frees the stub's chain of link records, unless the link field holds a
// single value; the link field is cleared.
void oddbFreeStubLinks(OdDbStub* pStub);

// Releases the stub's object, frees its link chain and the record itself
// (odrxFree), and nulls the pointer; a null stub is ignored.
void oddbDeleteStub(OdDbStub** ppStub);

// Allocates a stub record {flags 0, link null, the handle, object null, owner
// null, the database} with odrxAlloc; a failed allocation throws std::bad_alloc.
OdDbStub* oddbNewStub(OdDbBaseDatabase* pDb, const OdDbHandle& handle);

#endif  // OD_ODDBSTUB_H
