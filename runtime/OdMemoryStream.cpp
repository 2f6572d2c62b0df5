// The paged memory stream: pages, positioning and byte transfers.
#include "OdMemoryStream.h"

#include <algorithm>
#include <cstring>

#include "OdAlloc.h"
#include "OdError.h"
#include "OdMemoryStreamImpl.h"
#include "OdStreamPosImpl.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdMemoryStream, OdStreamBuf)

OdMemoryStreamPtr OdMemoryStream::createNew(OdUInt32 pageDataSize)
{
  OdMemoryStreamPtr pStream(new OdRxObjectImpl<OdMemoryStreamImpl<OdMemoryStream>>,
                            kOdRxObjAttach);
  pStream->setPageDataSize(pageDataSize);
  return pStream;
}

namespace
{
// More than the address space of the machine can hold: reserving it would only
// allocate pages until memory runs out.
const OdUInt64 kMaxReserve = OdUInt64(1) << 47;
}  // namespace

OdMemoryStreamPages::~OdMemoryStreamPages()
{
  freeAll();
}

void OdMemoryStreamPages::freeAll()
{
  Page* pPage = m_pFirst;
  while (pPage)
  {
    Page* pNext = pPage->pNext;
    odrxFree(pPage);
    pPage = pNext;
  }
  m_pFirst = m_pCurrent = m_pLast = nullptr;
  m_numPages = 0;
}

void OdMemoryStreamPages::setPageDataSize(OdUInt32 pageDataSize)
{
  // Page offsets are multiples of the page size: once pages exist a new size
  // would put bytes at the wrong offsets.
  if (pageDataSize == 0 || (m_pFirst && pageDataSize != m_pageDataSize))
    throw OdError(eInvalidInput);
  m_pageDataSize = pageDataSize;
}

void OdMemoryStreamPages::appendPage()
{
  Page* pPage = static_cast<Page*>(odrxAlloc(sizeof(Page) + OdUInt64(m_pageDataSize)));
  if (!pPage) throw OdError(eOutOfMemory);
  pPage->pNext = nullptr;
  pPage->pPrev = m_pLast;
  pPage->start = m_pLast ? m_pLast->start + m_pageDataSize : 0;
  if (m_pLast)
    m_pLast->pNext = pPage;
  else
    m_pFirst = pPage;
  m_pLast = pPage;
  if (!m_pCurrent) m_pCurrent = pPage;
  ++m_numPages;
}

OdUInt64 OdMemoryStreamPages::reserve(OdUInt64 nBytes)
{
  if (nBytes > kMaxReserve) throw OdError(eOutOfMemory);
  while (m_numPages * m_pageDataSize < nBytes) appendPage();
  return m_numPages * m_pageDataSize;
}

void OdMemoryStreamPages::rewind()
{
  m_position = 0;
  m_pCurrent = m_pFirst;
}

// Makes the page that holds `target` current (null past the last page), walking
// from whichever of the first, current and last pages is nearest.
void OdMemoryStreamPages::moveTo(OdUInt64 target)
{
  const OdUInt64 index = target / m_pageDataSize;
  if (index >= m_numPages)
  {
    m_pCurrent = nullptr;
    return;
  }
  const OdUInt64 lastIndex = m_numPages - 1;
  Page* pPage = m_pFirst;
  OdUInt64 at = 0;
  if (lastIndex - index < index - at)
  {
    pPage = m_pLast;
    at = lastIndex;
  }
  if (m_pCurrent)
  {
    const OdUInt64 currentIndex = m_pCurrent->start / m_pageDataSize;
    const OdUInt64 fromCurrent =
        currentIndex > index ? currentIndex - index : index - currentIndex;
    const OdUInt64 fromChosen = at > index ? at - index : index - at;
    if (fromCurrent < fromChosen)
    {
      pPage = m_pCurrent;
      at = currentIndex;
    }
  }
  for (; at < index; ++at) pPage = pPage->pNext;
  for (; at > index; --at) pPage = pPage->pPrev;
  m_pCurrent = pPage;
}

OdUInt64 OdMemoryStreamPages::seek(OdInt64 offset, OdStreamBuf::SeekOrigin origin)
{
  const OdUInt64 target = OdStreamPos::seekTarget(m_position, m_length, offset, origin);
  if (target == 0 && origin == OdStreamBuf::kSeekFromStart)
  {
    rewind();
    return 0;
  }
  if (target == m_position) return target;
  moveTo(target);
  m_position = target;
  return target;
}

void OdMemoryStreamPages::truncate()
{
  if (!m_pCurrent) return;
  Page* pPage = m_pCurrent->pNext;
  while (pPage)
  {
    Page* pNext = pPage->pNext;
    odrxFree(pPage);
    --m_numPages;
    pPage = pNext;
  }
  m_pCurrent->pNext = nullptr;
  m_pLast = m_pCurrent;
  m_length = m_position;
}

OdUInt8 OdMemoryStreamPages::getByte()
{
  if (m_position >= m_length || !m_pCurrent) throw OdError(eEndOfFile);
  const OdUInt32 offset = static_cast<OdUInt32>(m_position % m_pageDataSize);
  const OdUInt8 value = m_pCurrent->data()[offset];
  ++m_position;
  if (offset + 1 == m_pageDataSize) m_pCurrent = m_pCurrent->pNext;
  return value;
}

void OdMemoryStreamPages::getBytes(void* pDest, OdUInt32 nBytes)
{
  if (nBytes == 0) return;
  if (nBytes > m_length - m_position || !m_pCurrent) throw OdError(eEndOfFile);
  OdUInt8* pOut = static_cast<OdUInt8*>(pDest);
  OdUInt32 left = nBytes;
  // Every byte below the length lies in a page, so the walk cannot leave the list.
  while (left > 0)
  {
    const OdUInt32 offset = static_cast<OdUInt32>(m_position % m_pageDataSize);
    const OdUInt32 n = std::min(left, m_pageDataSize - offset);
    std::memcpy(pOut, m_pCurrent->data() + offset, n);
    pOut += n;
    left -= n;
    m_position += n;
    if (offset + n == m_pageDataSize) m_pCurrent = m_pCurrent->pNext;
  }
}

void OdMemoryStreamPages::putBytesPaged(const void* pSource, OdUInt32 nBytes)
{
  if (nBytes == 0) return;
  // Pages first, so that running out of memory leaves the data as it was.
  const OdUInt64 end = m_position + nBytes;
  if (end > m_numPages * OdUInt64(m_pageDataSize))
  {
    Page* pCurrent = m_pCurrent;
    const bool bHadCurrent = pCurrent != nullptr;
    reserve(end);
    // A page appended at the position becomes current through appendPage.
    if (bHadCurrent) m_pCurrent = pCurrent;
  }
  const OdUInt8* pIn = static_cast<const OdUInt8*>(pSource);
  OdUInt32 left = nBytes;
  while (left > 0)
  {
    const OdUInt32 offset = static_cast<OdUInt32>(m_position % m_pageDataSize);
    const OdUInt32 n = std::min(left, m_pageDataSize - offset);
    std::memcpy(m_pCurrent->data() + offset, pIn, n);
    pIn += n;
    left -= n;
    m_position += n;
    if (offset + n == m_pageDataSize) m_pCurrent = m_pCurrent->pNext;
  }
  m_length = std::max(m_length, m_position);
}

OdString OdMemoryStreamPages::fileName(const void* pStream)
{
  OdString name;
  name.format(L"MemoryStream0x%p.TMP", pStream);
  return name;
}
