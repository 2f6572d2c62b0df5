// Stub records: allocation, link chains and deletion.
#include "OdDbStub.h"

#include <new>

#include "OdAlloc.h"

OdDbBaseDatabase* oddbStubDatabase(const OdDbStub* pStub)
{
  return pStub ? pStub->database : nullptr;
}

namespace
{
// An extension node: {value, next node}.
struct ExtNode
{
  OdUInt64 value;
  ExtNode* next;
};

const OdUInt32 kExtKinds[3] = {OdDbStub::kHasIndexData, OdDbStub::kHasMappedId,
                               OdDbStub::kHasPagerData};

// Reads the stub's extension values into values[] by kind position; answers the
// number of kinds present.
int readExtValues(const OdDbStub* pStub, OdUInt64 values[3])
{
  int present = 0;
  if (pStub->flags & OdDbStub::kSingleExtValue)
  {
    for (int i = 0; i < 3; ++i)
    {
      if (pStub->flags & kExtKinds[i])
      {
        values[i] = reinterpret_cast<OdUInt64>(pStub->link);
        return 1;
      }
    }
    return 0;
  }
  const ExtNode* pNode = static_cast<const ExtNode*>(pStub->link);
  for (int i = 0; i < 3 && pNode; ++i)
  {
    if (pStub->flags & kExtKinds[i])
    {
      values[i] = pNode->value;
      pNode = pNode->next;
      ++present;
    }
  }
  return present;
}

int kindIndex(OdUInt32 kind)
{
  for (int i = 0; i < 3; ++i)
    if (kExtKinds[i] == kind)
      return i;
  return -1;
}

// Rebuilds the extension word from values[] for the kinds in `kinds`.
void writeExtValues(OdDbStub* pStub, OdUInt32 kinds, const OdUInt64 values[3])
{
  int count = 0;
  for (int i = 0; i < 3; ++i)
    if (kinds & kExtKinds[i])
      ++count;
  void* newLink = nullptr;
  if (count == 1)
  {
    for (int i = 0; i < 3; ++i)
      if (kinds & kExtKinds[i])
        newLink = reinterpret_cast<void*>(values[i]);
  }
  else if (count > 1)
  {
    // Allocate every node before the old chain goes, so a failure changes nothing.
    ExtNode* nodes[3] = {nullptr, nullptr, nullptr};
    int made = 0;
    for (; made < count; ++made)
    {
      nodes[made] = static_cast<ExtNode*>(odrxAlloc(sizeof(ExtNode)));
      if (!nodes[made])
      {
        for (int j = 0; j < made; ++j)
          odrxFree(nodes[j]);
        throw std::bad_alloc();
      }
    }
    int n = 0;
    for (int i = 0; i < 3; ++i)
    {
      if (kinds & kExtKinds[i])
      {
        nodes[n]->value = values[i];
        nodes[n]->next = n + 1 < count ? nodes[n + 1] : nullptr;
        ++n;
      }
    }
    newLink = nodes[0];
  }
  oddbFreeStubLinks(pStub);
  pStub->flags &= ~(OdUInt32(OdDbStub::kExtKindMask) | OdDbStub::kSingleExtValue);
  pStub->flags |= kinds;
  if (count == 1)
    pStub->flags |= OdDbStub::kSingleExtValue;
  pStub->link = newLink;
}
}  // namespace

OdUInt64 oddbStubExtValue(const OdDbStub* pStub, OdUInt32 kind)
{
  const int index = kindIndex(kind);
  if (!pStub || index < 0 || !(pStub->flags & kind))
    return 0;
  OdUInt64 values[3] = {0, 0, 0};
  readExtValues(pStub, values);
  return values[index];
}

void oddbSetStubExtValue(OdDbStub* pStub, OdUInt32 kind, OdUInt64 value)
{
  const int index = kindIndex(kind);
  if (!pStub || index < 0)
    return;
  OdUInt64 values[3] = {0, 0, 0};
  readExtValues(pStub, values);
  values[index] = value;
  writeExtValues(pStub, (pStub->flags & OdDbStub::kExtKindMask) | kind, values);
}

void oddbClearStubExtValue(OdDbStub* pStub, OdUInt32 kind)
{
  const int index = kindIndex(kind);
  if (!pStub || index < 0 || !(pStub->flags & kind))
    return;
  OdUInt64 values[3] = {0, 0, 0};
  readExtValues(pStub, values);
  writeExtValues(pStub, pStub->flags & OdDbStub::kExtKindMask & ~kind, values);
}

OdDbStub* oddbRedirectionTarget(const OdDbStub* pStub)
{
  if (!pStub || !(pStub->flags & OdDbStub::kRedirect))
    return const_cast<OdDbStub*>(pStub);
  if (!(pStub->flags & OdDbStub::kHasMappedId))
    return nullptr;
  return reinterpret_cast<OdDbStub*>(oddbStubExtValue(pStub, OdDbStub::kHasMappedId));
}

void oddbFreeStubLinks(OdDbStub* pStub)
{
  if (pStub && (pStub->flags & OdDbStub::kSingleExtValue))
  {
    pStub->link = nullptr;
    return;
  }
  if (!pStub)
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
