// OdDbStubMutexTable: the per-object recursive mutexes of multi-threading mode 1.
#ifndef OD_ODDBSTUBMUTEXTABLE_H
#define OD_ODDBSTUBMUTEXTABLE_H

#include <vector>

#include "OdMutex.h"
#include "OdaCommon.h"

struct OdDbStub;

// Buckets keyed by stub address: bucket = (low 32 bits of the address >> 4)
// modulo the bucket count. Each bucket has a chain of entries {stub, mutex,
// use count} and one embedded entry that keeps its mutex after use, so the
// common case of one object per bucket creates each mutex once. A bucket's own
// mutex is held only while an entry is found or given back, never while the
// object is opened.
class OdDbStubMutexTable
{
public:
  enum
  {
    kBucketCount = 97
  };

  struct Entry
  {
    OdDbStub* key = nullptr;
    OdMutex* pMutex = nullptr;
    OdInt32 count = 0;
    Entry* next = nullptr;
  };

  struct Bucket
  {
    Entry* head = nullptr;
    Entry embedded;
    bool embeddedInUse = false;
    bool embeddedKeepsMutex = false;
    OdMutex mutex;
  };

  OdDbStubMutexTable() = default;
  OdDbStubMutexTable(const OdDbStubMutexTable&) = delete;
  OdDbStubMutexTable& operator=(const OdDbStubMutexTable&) = delete;
  ~OdDbStubMutexTable();

  // Brings the table to exactly nBuckets buckets: new ones are empty, buckets
  // beyond are destroyed with their mutexes and entries.
  void resize(unsigned nBuckets);
  // Empties every bucket (entries and their mutexes go); the buckets stay.
  void clearEntries();
  unsigned bucketCount() const { return unsigned(m_buckets.size()); }

  // Finds or makes the stub's entry, counts one more user and locks its mutex.
  // OdError_InvalidIndex when the table has no buckets.
  void lock(OdDbStub* pStub);
  // Unlocks the stub's mutex and counts one user less; the last user gives the
  // entry back (the embedded entry keeps its mutex, others are destroyed).
  void unlock(OdDbStub* pStub);

  // The entry of a stub, or null; for inspection.
  const Entry* findEntry(const OdDbStub* pStub) const;

private:
  Bucket& bucketOf(const OdDbStub* pStub) const;
  static Entry* find(Bucket& bucket, const OdDbStub* pStub);
  static void destroyBucket(Bucket* pBucket);

  std::vector<Bucket*> m_buckets;
};

// Holds the stub's per-object mutex for a scope (the give-back of the entry is
// in the destructor).
class OdDbStubMutexGuard
{
public:
  OdDbStubMutexGuard(OdDbStubMutexTable& table, OdDbStub* pStub) : m_table(table), m_pStub(pStub)
  {
    m_table.lock(m_pStub);
  }
  ~OdDbStubMutexGuard() { m_table.unlock(m_pStub); }
  OdDbStubMutexGuard(const OdDbStubMutexGuard&) = delete;
  OdDbStubMutexGuard& operator=(const OdDbStubMutexGuard&) = delete;

private:
  OdDbStubMutexTable& m_table;
  OdDbStub* m_pStub;
};

#endif  // OD_ODDBSTUBMUTEXTABLE_H
