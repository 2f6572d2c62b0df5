// OdDbStub: the record behind an object id, shared by the drawing and DGN
// databases, and the routines that free it.
#ifndef OD_ODDBSTUB_H
#define OD_ODDBSTUB_H

#include "OdDbBaseDatabase.h"
#include "OdDbHandle.h"

// An object id is one pointer to a stub. The stub lives as long as its database.
struct OdDbStub
{
  enum
  {
    // The link field holds a redirection, not a chain of link records.
    kRedirected = 0x800000
  };

  OdUInt32 flags = 0;
  // Chain of 16-byte link records; each keeps the next record's address in its
  // second word.
  void* link = nullptr;
  OdDbHandle handle;
  // The object, with one reference held by the stub; null while not loaded.
  OdRxObject* object = nullptr;
  OdDbStub* owner = nullptr;
  OdDbBaseDatabase* database = nullptr;
};

// The stub's database; null for a null stub.
OdDbBaseDatabase* oddbStubDatabase(const OdDbStub* pStub);

// Frees the stub's chain of link records, unless the link field holds a
// redirection; the link field is cleared.
void oddbFreeStubLinks(OdDbStub* pStub);

// Releases the stub's object, frees its link chain and the record itself
// (odrxFree), and nulls the pointer; a null stub is ignored.
void oddbDeleteStub(OdDbStub** ppStub);

// Allocates a stub record {flags 0, link null, the handle, object null, owner
// null, the database} with odrxAlloc; a failed allocation throws std::bad_alloc.
OdDbStub* oddbNewStub(OdDbBaseDatabase* pDb, const OdDbHandle& handle);

#endif  // OD_ODDBSTUB_H
