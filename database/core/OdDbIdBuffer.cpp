// Id buffers: ids in linked pages of 128, their iterator and their filing.
#include "OdDbIdBuffer.h"

#include <new>

#include "DbFiledCounts.h"
#include "OdAlloc.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbIdBufferIterator.h"
#include "OdDbObjectImpl.h"
#include "OdError.h"
#include "OdObjectWithImpl.h"
#include "RxDefineMembers.h"

ODRX_DEFINE_MEMBERS_EX(OdDbIdBuffer, OdDbObject, L"AcDbIdBuffer", &OdDbIdBuffer::pseudoConstructor,
                       20, 0, 0x8000, L"IDBUFFER", L"ObjectDBX Classes", 384)
ODRX_DEFINE_MEMBERS_EX(OdDbIdBufferIterator, OdRxObject, L"OdDbIdBufferIterator", nullptr, 0, 0, 0,
                       L"", L"", 0)

OdRxObjectPtr OdDbIdBufferIterator::pseudoConstructor()
{
  return OdRxObjectPtr();
}

namespace
{
const OdUInt32 kPageCapacity = 128;

struct IdPage
{
  IdPage* next = nullptr;
  IdPage* prev = nullptr;
  OdUInt32 count = 0;
  OdDbObjectId ids[kPageCapacity];
};
}  // namespace

class OdDbIdBufferImpl : public OdDbObjectImpl
{
 public:
  ~OdDbIdBufferImpl() override { freePages(); }

  static OdDbIdBufferImpl* getImpl(const OdDbIdBuffer* pBuffer)
  {
    return static_cast<OdDbIdBufferImpl*>(pBuffer->impl());
  }

  void append(const OdDbObjectId& id)
  {
    if (!m_pLast || m_pLast->count == m_capacity)
    {
      void* pMemory = odrxAlloc(sizeof(IdPage));
      if (!pMemory) throw OdError(eOutOfMemory);
      IdPage* pPage = new (pMemory) IdPage;
      pPage->prev = m_pLast;
      if (m_pLast)
        m_pLast->next = pPage;
      else
        m_pFirst = pPage;
      m_pLast = pPage;
      ++m_pageCount;
    }
    m_pLast->ids[m_pLast->count++] = id;
    ++m_total;
  }

  void freePage(IdPage* pPage)
  {
    pPage->~IdPage();
    odrxFree(pPage);
    --m_pageCount;
  }

  void freePages()
  {
    while (m_pFirst)
    {
      IdPage* pNext = m_pFirst->next;
      freePage(m_pFirst);
      m_pFirst = pNext;
    }
    m_pLast = nullptr;
    m_pageCount = 0;
    m_total = 0;
  }

  // Takes the page out of the list and frees it; answers its successor.
  IdPage* unlinkPage(IdPage* pPage)
  {
    IdPage* pNext = pPage->next;
    if (pPage->prev)
      pPage->prev->next = pNext;
    else
      m_pFirst = pNext;
    if (pNext)
      pNext->prev = pPage->prev;
    else
      m_pLast = pPage->prev;
    freePage(pPage);
    return pNext;
  }

  IdPage* m_pFirst = nullptr;
  IdPage* m_pLast = nullptr;
  OdUInt32 m_pageCount = 0;
  const OdUInt32 m_capacity = kPageCapacity;
  OdUInt32 m_total = 0;
  OdUInt8 m_byteValue = 0;
};

namespace
{
class IdBufferIteratorImpl : public OdRxObjectImpl<OdDbIdBufferIterator>
{
 public:
  explicit IdBufferIteratorImpl(OdDbIdBuffer* pBuffer)
      : m_pBuffer(pBuffer), m_pImpl(OdDbIdBufferImpl::getImpl(pBuffer)), m_pPage(m_pImpl->m_pFirst)
  {
  }

  void start() override
  {
    m_pPage = m_pImpl->m_pFirst;
    m_index = 0;
  }
  bool done() const override { return !m_pPage || m_index >= m_pPage->count; }
  void next() override
  {
    if (m_pPage) ++m_index;
    settle();
  }
  OdDbObjectId currentId() const override
  {
    if (done()) throw OdError_InvalidIndex();
    return m_pPage->ids[m_index];
  }
  bool findId(const OdDbObjectId& id) override
  {
    for (m_pPage = m_pImpl->m_pFirst; m_pPage; m_pPage = m_pPage->next)
    {
      for (m_index = 0; m_index < m_pPage->count; ++m_index)
        if (m_pPage->ids[m_index] == id) return false;
      if (!m_pPage->next) break;
    }
    return done();
  }
  void removeCurrent() override
  {
    m_pBuffer->assertWriteEnabled();
    if (!m_pPage)
    {
      if (m_pImpl->m_total == 0) return;
      throw OdError_InvalidIndex();
    }
    if (m_pPage == m_pImpl->m_pLast && m_index + 1 == m_pPage->count)
    {
      --m_pImpl->m_total;
      if (--m_pPage->count == 0)
      {
        IdPage* pPrev = m_pPage->prev;
        m_pImpl->unlinkPage(m_pPage);
        // The iterator stays at the end: behind the last id of what is left.
        m_pPage = pPrev;
        m_index = pPrev ? pPrev->count : 0;
      }
      return;
    }
    if (m_index >= m_pPage->count) throw OdError_InvalidIndex();
    if (m_pPage->count == 1)
    {
      m_pPage = m_pImpl->unlinkPage(m_pPage);
      m_index = 0;
    }
    else
    {
      for (OdUInt32 i = m_index + 1; i < m_pPage->count; ++i) m_pPage->ids[i - 1] = m_pPage->ids[i];
      m_pPage->ids[--m_pPage->count] = OdDbObjectId();
      settle();
    }
    --m_pImpl->m_total;
  }

 private:
  // Past the end of a page that has a successor, the position moves on.
  void settle()
  {
    while (m_pPage && m_pPage->next && m_index >= m_pPage->count)
    {
      m_index -= m_pPage->count;
      m_pPage = m_pPage->next;
    }
  }

  OdSmartPtr<OdDbIdBuffer> m_pBuffer;
  OdDbIdBufferImpl* m_pImpl;
  IdPage* m_pPage;
  OdUInt32 m_index = 0;
};
}  // namespace

OdRxObjectPtr OdDbIdBuffer::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbIdBuffer, OdDbIdBufferImpl>, kOdRxObjAttach);
}

OdDbIdBuffer::OdDbIdBuffer() : OdDbObject(new OdDbIdBufferImpl) {}

OdDbIdBuffer::OdDbIdBuffer(OdDbObjectImpl* pImpl) : OdDbObject(pImpl) {}

OdDbIdBuffer::~OdDbIdBuffer() = default;

void OdDbIdBuffer::appendId(const OdDbObjectId& id)
{
  assertWriteEnabled();
  OdDbIdBufferImpl::getImpl(this)->append(id);
}

void OdDbIdBuffer::clear()
{
  assertWriteEnabled();
  OdDbIdBufferImpl* pImpl = OdDbIdBufferImpl::getImpl(this);
  pImpl->freePages();
  pImpl->m_byteValue = 0;
}

OdUInt32 OdDbIdBuffer::idCount() const
{
  assertReadEnabled();
  return OdDbIdBufferImpl::getImpl(this)->m_total;
}

OdDbIdBufferIteratorPtr OdDbIdBuffer::newIterator()
{
  assertReadEnabled();
  return OdDbIdBufferIteratorPtr(new IdBufferIteratorImpl(this), kOdRxObjAttach);
}

OdResult OdDbIdBuffer::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbObject::readDwgFields(pFiler);
  if (res != eOk) return res;
  OdDbIdBufferImpl* pImpl = OdDbIdBufferImpl::getImpl(this);
  pImpl->m_byteValue = pFiler->readUInt8();
  const OdUInt32 count = oddbReadDwgCount(pFiler);
  pImpl->freePages();
  // Pages come one by one as ids are read, so a count beyond the data never
  // costs more than the ids that are there.
  const bool bFile = pFiler->filerType() == OdDbFiler::kFileFiler;
  for (OdUInt32 n = 0; n < count; ++n)
  {
    const OdDbObjectId id = bFile ? pFiler->readHardPointerId() : pFiler->readSoftPointerId();
    if (bFile && id.isNull()) continue;
    pImpl->append(id);
  }
  return eOk;
}

void OdDbIdBuffer::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbObject::writeDwgFields(pFiler);
  const OdDbIdBufferImpl* pImpl = OdDbIdBufferImpl::getImpl(this);
  pFiler->writeUInt8(pImpl->m_byteValue);
  const bool bFile = pFiler->filerType() == OdDbFiler::kFileFiler;
  OdUInt32 count = pImpl->m_total;
  if (bFile)
  {
    count = 0;
    for (const IdPage* pPage = pImpl->m_pFirst; pPage; pPage = pPage->next)
      for (OdUInt32 i = 0; i < pPage->count; ++i)
        if (!pPage->ids[i].isErased()) ++count;
  }
  pFiler->writeInt32(OdInt32(count));
  for (const IdPage* pPage = pImpl->m_pFirst; pPage; pPage = pPage->next)
  {
    for (OdUInt32 i = 0; i < pPage->count; ++i)
    {
      if (bFile && pPage->ids[i].isErased()) continue;
      pFiler->writeSoftPointerId(pPage->ids[i]);
    }
  }
}

OdResult OdDbIdBuffer::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbObject::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (!pFiler->atSubclassMarker(OdString(L"AcDbIdBuffer"))) return eOk;
  OdDbIdBufferImpl* pImpl = OdDbIdBufferImpl::getImpl(this);
  while (!pFiler->atEndOfSubclass())
  {
    if (pFiler->nextGroupCode() == 330) pImpl->append(pFiler->readObjectId());
  }
  return eOk;
}

void OdDbIdBuffer::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbObject::writeDxfFields(pFiler);
  pFiler->writeSubclassMarker(OdString(L"AcDbIdBuffer"));
  const OdDbIdBufferImpl* pImpl = OdDbIdBufferImpl::getImpl(this);
  for (const IdPage* pPage = pImpl->m_pFirst; pPage; pPage = pPage->next)
    for (OdUInt32 i = 0; i < pPage->count; ++i) pFiler->writeObjectId(330, pPage->ids[i]);
}
