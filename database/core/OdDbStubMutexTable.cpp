// Per-object mutexes of multi-threading mode 1.
#include "OdDbStubMutexTable.h"

#include <cstdint>

#include "OdError.h"

OdDbStubMutexTable::~OdDbStubMutexTable()
{
  resize(0);
}

void OdDbStubMutexTable::destroyBucket(Bucket* pBucket)
{
  Entry* pEntry = pBucket->head;
  while (pEntry)
  {
    Entry* pNext = pEntry->next;
    if (pEntry != &pBucket->embedded)
    {
      delete pEntry->pMutex;
      delete pEntry;
    }
    pEntry = pNext;
  }
  delete pBucket->embedded.pMutex;
  delete pBucket;
}

void OdDbStubMutexTable::resize(unsigned nBuckets)
{
  while (m_buckets.size() > nBuckets)
  {
    destroyBucket(m_buckets.back());
    m_buckets.pop_back();
  }
  m_buckets.reserve(nBuckets);
  while (m_buckets.size() < nBuckets)
    m_buckets.push_back(new Bucket);
}

void OdDbStubMutexTable::clearEntries()
{
  for (Bucket*& pBucket : m_buckets)
  {
    destroyBucket(pBucket);
    pBucket = new Bucket;
  }
}

OdDbStubMutexTable::Bucket& OdDbStubMutexTable::bucketOf(const OdDbStub* pStub) const
{
  if (m_buckets.empty())
    throw OdError_InvalidIndex();
  const OdUInt32 low = OdUInt32(reinterpret_cast<std::uintptr_t>(pStub));
  const std::size_t index = (low >> 4) % m_buckets.size();
  return *m_buckets[index];
}

OdDbStubMutexTable::Entry* OdDbStubMutexTable::find(Bucket& bucket, const OdDbStub* pStub)
{
  for (Entry* pEntry = bucket.head; pEntry; pEntry = pEntry->next)
    if (pEntry->key == pStub)
      return pEntry;
  return nullptr;
}

void OdDbStubMutexTable::lock(OdDbStub* pStub)
{
  Bucket& bucket = bucketOf(pStub);
  OdMutex* pMutex = nullptr;
  {
    OdMutexAutoLock bucketLock(bucket.mutex);
    Entry* pEntry = find(bucket, pStub);
    if (!pEntry)
    {
      if (!bucket.embeddedInUse)
      {
        pEntry = &bucket.embedded;
        bucket.embeddedInUse = true;
        if (!bucket.embeddedKeepsMutex)
        {
          pEntry->pMutex = nullptr;
          pEntry->count = 0;
        }
      }
      else
      {
        pEntry = new Entry;
      }
      pEntry->key = pStub;
      pEntry->count = 0;
      pEntry->next = bucket.head;
      bucket.head = pEntry;
    }
    if (!pEntry->pMutex)
      pEntry->pMutex = new OdMutex;
    ++pEntry->count;
    pMutex = pEntry->pMutex;
  }
  pMutex->lock();
}

void OdDbStubMutexTable::unlock(OdDbStub* pStub)
{
  Bucket& bucket = bucketOf(pStub);
  OdMutexAutoLock bucketLock(bucket.mutex);
  Entry* pEntry = find(bucket, pStub);
  if (!pEntry)
    return;
  pEntry->pMutex->unlock();
  if (--pEntry->count > 0)
    return;
  Entry** ppLink = &bucket.head;
  while (*ppLink != pEntry)
    ppLink = &(*ppLink)->next;
  *ppLink = pEntry->next;
  pEntry->next = nullptr;
  pEntry->key = nullptr;
  if (pEntry == &bucket.embedded)
  {
    bucket.embeddedInUse = false;
    bucket.embeddedKeepsMutex = true;
  }
  else
  {
    delete pEntry->pMutex;
    delete pEntry;
  }
}

const OdDbStubMutexTable::Entry* OdDbStubMutexTable::findEntry(const OdDbStub* pStub) const
{
  if (m_buckets.empty())
    return nullptr;
  Bucket& bucket = bucketOf(pStub);
  OdMutexAutoLock bucketLock(bucket.mutex);
  return find(bucket, pStub);
}
