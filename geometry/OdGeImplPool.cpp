// Geometry implementation pools: node lists, the pool registry and its switchable lock.
#include "OdGeImplPool.h"

#include <cstdlib>

#include "Ge/OdGeContext.h"
#include "Ge/OdGePooledMemory.h"
#include "OdAlloc.h"
#include "OdError.h"

namespace
{
constexpr int kMaxPools = 128;

OdGeImplPool* g_registry[kMaxPools] = {};
int g_poolCount = 0;

// The registry mutex is created when locking is switched on and destroyed when it
// is switched off, so a pool first used by exit-time code registers unlocked.
pthread_mutex_t g_registryMutex;
bool g_registryMutexCreated = false;

void freeList(OdGeImplPoolNode*& pHead)
{
  while (pHead)
  {
    OdGeImplPoolNode* pNext = pHead->m_pNext;
    odrxFree(pHead);
    pHead = pNext;
  }
}

void lockPool(OdGeImplPool& pool)
{
  if (!pool.m_bDestroyed) pthread_mutex_lock(&pool.m_mutex);
}

void unlockPool(OdGeImplPool& pool)
{
  if (!pool.m_bDestroyed) pthread_mutex_unlock(&pool.m_mutex);
}

OdGeImplPoolNode* nodeOf(void* pObject)
{
  return reinterpret_cast<OdGeImplPoolNode*>(static_cast<char*>(pObject) -
                                             OdGeImplPool::kHeaderSize);
}
}  // namespace

bool odgePoolLockingOn = false;

void odgePoolLock()
{
  if (odgePoolLockingOn) pthread_mutex_lock(&g_registryMutex);
}

void odgePoolUnlock()
{
  if (odgePoolLockingOn) pthread_mutex_unlock(&g_registryMutex);
}

namespace
{
// Exit action: switches the registry lock off, then destroys its mutex, so pools
// first used by later exit-time code register without locking.
void stopPoolRegistryLocking()
{
  odgePoolLockingOn = false;
  if (g_registryMutexCreated)
  {
    pthread_mutex_destroy(&g_registryMutex);
    g_registryMutexCreated = false;
  }
}
}  // namespace

void odgeInitPoolRegistry()
{
  if (g_registryMutexCreated) return;
  pthread_mutex_init(&g_registryMutex, nullptr);
  g_registryMutexCreated = true;
  odgePoolLockingOn = true;
  std::atexit(&stopPoolRegistryLocking);
}

void* OdGeImplPool::allocate(std::size_t size)
{
  if (size > m_objectSize) throw OdError(eInvalidInput);
  lockPool(*this);
  OdGeImplPoolNode* pNode = m_pFree;
  if (pNode)
  {
    m_pFree = pNode->m_pNext;
    if (m_pFree) m_pFree->m_pPrev = nullptr;
    --m_nFree;
  }
  else
  {
    pNode = static_cast<OdGeImplPoolNode*>(odrxAlloc(kHeaderSize + m_objectSize));
    if (!pNode)
    {
      unlockPool(*this);
      throw OdError(eOutOfMemory);
    }
  }
  pNode->m_pPrev = nullptr;
  pNode->m_pNext = m_pInUse;
  if (m_pInUse) m_pInUse->m_pPrev = pNode;
  m_pInUse = pNode;
  ++m_nInUse;
  unlockPool(*this);
  return reinterpret_cast<char*>(pNode) + kHeaderSize;
}

void OdGeImplPool::release(void* pObject)
{
  if (!pObject) return;
  OdGeImplPoolNode* pNode = nodeOf(pObject);
  lockPool(*this);
  if (pNode->m_pPrev)
    pNode->m_pPrev->m_pNext = pNode->m_pNext;
  else
    m_pInUse = pNode->m_pNext;
  if (pNode->m_pNext) pNode->m_pNext->m_pPrev = pNode->m_pPrev;
  pNode->m_pPrev = nullptr;
  pNode->m_pNext = m_pFree;
  if (m_pFree) m_pFree->m_pPrev = pNode;
  m_pFree = pNode;
  --m_nInUse;
  ++m_nFree;
  unlockPool(*this);
}

void odgePoolCreate(OdGeImplPool* pPool, std::size_t objectSize, void (*exitAction)())
{
  pPool->m_pInUse = nullptr;
  pPool->m_pFree = nullptr;
  pPool->m_nInUse = 0;
  pPool->m_nFree = 0;
  pPool->m_objectSize = objectSize;
  pPool->m_bDestroyed = false;
  pthread_mutex_init(&pPool->m_mutex, nullptr);
  // The registry is a fixed table; the program uses far fewer pools. A pool past
  // the end still works, it is only not reached by odgeFreePooledMemory.
  if (g_poolCount < kMaxPools) g_registry[g_poolCount++] = pPool;
  std::atexit(exitAction);
}

void odgePoolDestroy(OdGeImplPool* pPool)
{
  if (!pPool || pPool->m_bDestroyed) return;
  freeList(pPool->m_pFree);
  pPool->m_nFree = 0;
  pthread_mutex_destroy(&pPool->m_mutex);
  pPool->m_bDestroyed = true;
}

int odgePoolCount()
{
  return g_poolCount;
}

OdGeImplPool* odgePoolAt(int index)
{
  return (index >= 0 && index < g_poolCount) ? g_registry[index] : nullptr;
}

void odgeFreePooledMemory()
{
  for (int i = 0; i < g_poolCount; ++i)
  {
    freeList(g_registry[i]->m_pFree);
    g_registry[i]->m_nFree = 0;
  }
}
