// Stub records: allocation, link chains and deletion.
#include "OdDbStub.h"

#include <new>

#include "OdAlloc.h"

OdDbBaseDatabase* oddbStubDatabase(const OdDbStub* pStub)
{
  return pStub ? pStub->database : nullptr;
}

void oddbFreeStubLinks(OdDbStub* pStub)
{
  if (!pStub || (pStub->flags & OdDbStub::kRedirected))
    return;
  void* record = pStub->link;
  while (record)
  {
    void* next = static_cast<void**>(record)[1];
    odrxFree(record);
    record = next;
  }
  pStub->link = nullptr;
}

void oddbDeleteStub(OdDbStub** ppStub)
{
  if (!ppStub || !*ppStub)
    return;
  OdDbStub* pStub = *ppStub;
  if (pStub->object)
  {
    OdRxObject* pObject = pStub->object;
    pStub->object = nullptr;
    pObject->release();
  }
  oddbFreeStubLinks(pStub);
  pStub->~OdDbStub();
  odrxFree(pStub);
  *ppStub = nullptr;
}

OdDbStub* oddbNewStub(OdDbBaseDatabase* pDb, const OdDbHandle& handle)
{
  void* memory = odrxAlloc(sizeof(OdDbStub));
  if (!memory)
    throw std::bad_alloc();
  OdDbStub* pStub = new (memory) OdDbStub;
  pStub->handle = handle;
  pStub->database = pDb;
  return pStub;
}
