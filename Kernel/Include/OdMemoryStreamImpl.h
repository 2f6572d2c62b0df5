// OdMemoryStreamImpl<T>: the paged memory stream over any stream base class.
#ifndef OD_ODMEMORYSTREAMIMPL_H
#define OD_ODMEMORYSTREAMIMPL_H

#include <cstring>

#include "OdStreamBuf.h"
#include "OdString.h"

// A base without run-time class, for copy filers that keep a paged memory
// stream as a plain member.
class OdMemoryStreamDummyBase
{
};

// The pages, position and length of a paged memory stream. Page k holds the
// bytes from k * pageDataSize on; pages form a doubly linked list in offset
// order. The current page is the page that holds the byte at the position; it is
// null only when the position is the length and lies on the boundary after the
// last page (or no page exists yet). Errors: reading or seeking past the length
// throws OdError(eEndOfFile), a bad seek origin OdError(eInvalidInput), a page
// that cannot be allocated OdError(eOutOfMemory); none of them changes the stream.
class OdMemoryStreamPages
{
 public:
  // A page record: links, the stream offset of its first byte, then the data.
  struct Page
  {
    Page* pNext;
    Page* pPrev;
    OdUInt64 start;

    OdUInt8* data() { return reinterpret_cast<OdUInt8*>(this + 1); }
  };

  OdMemoryStreamPages() = default;
  ~OdMemoryStreamPages();
  OdMemoryStreamPages(const OdMemoryStreamPages&) = delete;
  OdMemoryStreamPages& operator=(const OdMemoryStreamPages&) = delete;

  OdUInt32 pageDataSize() const { return m_pageDataSize; }
  void setPageDataSize(OdUInt32 pageDataSize);
  OdUInt64 reserve(OdUInt64 nBytes);

  OdUInt64 tell() const { return m_position; }
  OdUInt64 length() const { return m_length; }
  bool isEof() const { return m_position >= m_length; }
  void rewind();
  OdUInt64 seek(OdInt64 offset, OdStreamBuf::SeekOrigin origin);
  void truncate();
  OdUInt8 getByte();
  void getBytes(void* pDest, OdUInt32 nBytes);
  // Writes that stay inside the current page, short of its end, are done
  // here; the others (new pages, the page boundary) by the paged forms.
  void putByte(OdUInt8 value)
  {
    if (OdUInt8* pAt = roomInCurrentPage(1))
    {
      *pAt = value;
      advanceWritten(1);
      return;
    }
    putBytesPaged(&value, 1);
  }
  void putBytes(const void* pSource, OdUInt32 nBytes)
  {
    if (OdUInt8* pAt = roomInCurrentPage(nBytes))
    {
      std::memcpy(pAt, pSource, nBytes);
      advanceWritten(nBytes);
      return;
    }
    putBytesPaged(pSource, nBytes);
  }
  // "MemoryStream0x%p.TMP" with the given stream address.
  static OdString fileName(const void* pStream);

 private:
  // Where nBytes (at least 1) can go in the current page with room to spare
  // after them; null otherwise.
  OdUInt8* roomInCurrentPage(OdUInt32 nBytes) const
  {
    if (!m_pCurrent || nBytes == 0 || m_position < m_pCurrent->start) return nullptr;
    const OdUInt64 offset = m_position - m_pCurrent->start;
    if (offset >= m_pageDataSize || nBytes >= m_pageDataSize - offset) return nullptr;
    return m_pCurrent->data() + offset;
  }
  void advanceWritten(OdUInt32 nBytes)
  {
    m_position += nBytes;
    if (m_position > m_length) m_length = m_position;
  }
  void putBytesPaged(const void* pSource, OdUInt32 nBytes);
  void appendPage();
  void freeAll();
  void moveTo(OdUInt64 target);

  OdUInt64 m_numPages = 0;
  Page* m_pFirst = nullptr;
  Page* m_pCurrent = nullptr;
  Page* m_pLast = nullptr;
  OdUInt64 m_position = 0;
  OdUInt64 m_length = 0;
  OdUInt32 m_pageDataSize = 1024;
};

// The paged implementation of OdMemoryStream (T = OdMemoryStream), of a plain
// OdStreamBuf, or of a base without run-time class (OdMemoryStreamDummyBase).
// Constructed empty: no pages, position and length 0, page size 1024.
template <class T>
class OdMemoryStreamImpl : public T
{
 public:
  OdMemoryStreamImpl() = default;
  explicit OdMemoryStreamImpl(OdUInt32 pageDataSize) { m_pages.setPageDataSize(pageDataSize); }

  OdString fileName() { return OdMemoryStreamPages::fileName(this); }
  bool isEof() { return m_pages.isEof(); }
  OdUInt64 tell() { return m_pages.tell(); }
  OdUInt64 length() { return m_pages.length(); }
  void truncate() { m_pages.truncate(); }
  void rewind() { m_pages.rewind(); }
  OdUInt64 seek(OdInt64 offset, OdStreamBuf::SeekOrigin origin)
  {
    return m_pages.seek(offset, origin);
  }
  OdUInt8 getByte() { return m_pages.getByte(); }
  void getBytes(void* pDest, OdUInt32 nBytes) { m_pages.getBytes(pDest, nBytes); }
  void putByte(OdUInt8 value) { m_pages.putByte(value); }
  void putBytes(const void* pSource, OdUInt32 nBytes) { m_pages.putBytes(pSource, nBytes); }

  OdUInt32 pageDataSize() const { return m_pages.pageDataSize(); }
  void setPageDataSize(OdUInt32 pageDataSize) { m_pages.setPageDataSize(pageDataSize); }
  OdUInt64 reserve(OdUInt64 nBytes) { return m_pages.reserve(nBytes); }

 private:
  OdMemoryStreamPages m_pages;
};

#endif  // OD_ODMEMORYSTREAMIMPL_H
