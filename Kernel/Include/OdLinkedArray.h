// OdLinkedArray: a list of plain elements kept in a doubly linked chain of
// fixed-capacity pages.
#ifndef OD_ODLINKEDARRAY_H
#define OD_ODLINKEDARRAY_H

#include <cstddef>
#include <cstring>

#include "OdAlloc.h"
#include "OdError.h"
#include "OdMemoryAllocator.h"

// Each page is one allocation: the links to the next and previous pages, the
// number of elements it holds, then room for pageCapacity() elements. Inserting
// or removing moves elements only within one page (or into its neighbour), so
// long lists of ids change cheaply in the middle.
//
// A position names {page, index in that page}: begin() is {first page, 0}, end()
// is {last page, its element count}, and both are {null, 0} for an array without
// pages. Positions stay valid until the array changes.
//
// Elements are plain data: A is an element policy in the manner of
// OdMemoryAllocator (slots are raw bytes moved with memmove). An index at or
// past a page's element count throws OdError(eInvalidIndex); a page that cannot
// be allocated throws OdError(eOutOfMemory) and leaves the array as it was.
template <class T, class A = OdMemoryAllocator<T> >
class OdLinkedArray
{
public:
  typedef OdUInt32 size_type;
  typedef T value_type;

  class Page
  {
  public:
    Page* next() const { return m_pNext; }
    Page* prev() const { return m_pPrev; }
    // Number of elements the page holds.
    size_type size() const { return m_nItems; }
    bool isEmpty() const { return m_nItems == 0; }

    // The element at `index`; OdError(eInvalidIndex) when index >= size().
    T& at(size_type index)
    {
      checkIndex(index);
      return items()[index];
    }
    const T& at(size_type index) const
    {
      checkIndex(index);
      return items()[index];
    }

    // The first of the page's element slots.
    T* items() { return reinterpret_cast<T*>(reinterpret_cast<char*>(this) + itemsOffset()); }
    const T* items() const
    {
      return reinterpret_cast<const T*>(reinterpret_cast<const char*>(this) + itemsOffset());
    }

  private:
    friend class OdLinkedArray;

    // Elements follow the header, aligned for T.
    static constexpr std::size_t itemsOffset()
    {
      return (sizeof(Page) + alignof(T) - 1) / alignof(T) * alignof(T);
    }
    void checkIndex(size_type index) const
    {
      if (index >= m_nItems)
        throw OdError(eInvalidIndex);
    }

    Page* m_pNext;
    Page* m_pPrev;
    size_type m_nItems;
  };

  // A position in the array. Advancing crosses into following pages; a
  // position whose index is not below its page's count is not on an element.
  class iterator
  {
  public:
    iterator() = default;
    iterator(Page* pPage, size_type index) : m_pPage(pPage), m_nIndex(index) {}

    Page* page() const { return m_pPage; }
    size_type index() const { return m_nIndex; }

    // Adds n to the index, then, while the index is not below the page's count
    // and a next page exists, takes the page's count off and moves on. Empty
    // pages are crossed this way. A position without page stays as it is.
    iterator& advance(size_type n = 1)
    {
      if (!m_pPage)
        return *this;
      m_nIndex += n;
      while (m_nIndex >= m_pPage->size() && m_pPage->next())
      {
        m_nIndex -= m_pPage->size();
        m_pPage = m_pPage->next();
      }
      return *this;
    }
    iterator& operator++() { return advance(1); }

    // True when the position is on an element.
    bool isValid() const { return m_pPage && m_nIndex < m_pPage->size(); }

    // The element under the position: OdError(eInvalidIndex) when there is none.
    T& operator*() const
    {
      if (!m_pPage)
        throw OdError(eInvalidIndex);
      return m_pPage->at(m_nIndex);
    }

    bool operator==(const iterator& other) const
    {
      return m_pPage == other.m_pPage && m_nIndex == other.m_nIndex;
    }
    bool operator!=(const iterator& other) const { return !(*this == other); }

  private:
    Page* m_pPage = nullptr;
    size_type m_nIndex = 0;
  };

  // An empty array whose pages hold up to pageCapacity elements each; a
  // capacity of 0 is taken as 1.
  explicit OdLinkedArray(size_type pageCapacity = 8) : m_nPageCapacity(pageCapacity ? pageCapacity : 1)
  {
  }
  ~OdLinkedArray() { clear(); }

  // Pages belong to exactly one array.
  OdLinkedArray(const OdLinkedArray&) = delete;
  OdLinkedArray& operator=(const OdLinkedArray&) = delete;

  Page* firstPage() const { return m_pFirst; }
  Page* lastPage() const { return m_pLast; }
  size_type numPages() const { return m_nPages; }
  size_type pageCapacity() const { return m_nPageCapacity; }
  // Number of elements over all pages.
  size_type size() const { return m_nCount; }
  bool isEmpty() const { return m_nCount == 0; }

  iterator begin() const { return iterator(m_pFirst, 0); }
  iterator end() const { return iterator(m_pLast, m_pLast ? m_pLast->m_nItems : 0); }

  // Adds value at the end, in a new page when there is none or the last one is
  // full. Answers the position of the new element.
  iterator append(const T& value)
  {
    if (!m_pLast || m_pLast->m_nItems >= m_nPageCapacity)
      linkPage(newPage(), nullptr);
    Page* pPage = m_pLast;
    A::construct(pPage->items() + pPage->m_nItems, value);
    ++pPage->m_nItems;
    ++m_nCount;
    return iterator(pPage, pPage->m_nItems - 1);
  }

  // Inserts value before the position and answers the new element's position.
  // At the end or past it, appends. In a page with room the later elements move
  // up by one. In a full page the elements before the position and then the
  // new one go to the end of the previous page, or to a new page linked in
  // before the full page when the previous one cannot take them all; the full
  // page keeps its later elements.
  iterator insert(iterator before, const T& value)
  {
    before.advance(0);
    Page* pPage = before.page();
    const size_type index = before.index();
    if (!pPage || (pPage == m_pLast && index >= pPage->m_nItems))
      return append(value);

    if (pPage->m_nItems < m_nPageCapacity)
    {
      T* pItems = pPage->items();
      A::move(pItems + index + 1, pItems + index, pPage->m_nItems - index);
      A::construct(pItems + index, value);
      ++pPage->m_nItems;
      ++m_nCount;
      return iterator(pPage, index);
    }

    Page* pTarget = pPage->m_pPrev;
    if (!pTarget || pTarget->m_nItems + index >= m_nPageCapacity)
      pTarget = linkPage(newPage(), pPage);
    T* pDest = pTarget->items() + pTarget->m_nItems;
    T* pItems = pPage->items();
    A::move(pDest, pItems, index);
    A::construct(pDest + index, value);
    pTarget->m_nItems += index + 1;
    A::move(pItems, pItems + index, pPage->m_nItems - index);
    pPage->m_nItems -= index;
    ++m_nCount;
    return iterator(pTarget, pTarget->m_nItems - 1);
  }

  // Removes the element at the position; a page left empty is unlinked and
  // freed. OdError(eInvalidIndex) when the position is not on an element.
  void remove(iterator at)
  {
    Page* pPage = at.page();
    if (!pPage)
      throw OdError(eInvalidIndex);
    const size_type index = at.index();
    pPage->checkIndex(index);
    T* pItems = pPage->items();
    A::destroy(pItems + index, 1);
    A::move(pItems + index, pItems + index + 1, pPage->m_nItems - index - 1);
    --pPage->m_nItems;
    --m_nCount;
    if (pPage->m_nItems == 0)
      freePage(pPage);
  }

  // Grows or shrinks the array to n elements. Growing fills the last page to
  // its capacity and then adds full pages and a last partial one; new elements
  // are zero bytes until the caller writes them. Shrinking frees whole
  // pages from the end and then trims the last page.
  void resize(size_type n)
  {
    if (n > m_nCount)
      grow(n - m_nCount);
    else
      shrink(n);
  }

  // Position of the first element equal to value (T's operator==); end() when
  // there is none.
  iterator find(const T& value) const
  {
    for (Page* pPage = m_pFirst; pPage; pPage = pPage->m_pNext)
    {
      const T* pItems = pPage->items();
      for (size_type i = 0; i < pPage->m_nItems; ++i)
        if (pItems[i] == value)
          return iterator(pPage, i);
    }
    return end();
  }

  // Frees every page.
  void clear()
  {
    while (m_pLast)
      freePage(m_pLast);
  }

protected:
  // Links a new page holding copies of the n values at the end and answers
  // it. An empty page (n == 0) is allowed: code that lays a list out page by
  // page keeps the pages as they come. OdError(eInvalidIndex) when n exceeds
  // the page capacity.
  Page* appendPage(const T* pValues, size_type n)
  {
    if (n > m_nPageCapacity)
      throw OdError(eInvalidIndex);
    Page* pPage = newPage();
    A::copyConstructRange(pPage->items(), pValues, n);
    pPage->m_nItems = n;
    linkPage(pPage, nullptr);
    m_nCount += n;
    return pPage;
  }

private:
  Page* newPage() const
  {
    // A page size that does not fit in 64 bits cannot be allocated either;
    // letting it wrap would hand out a block smaller than the page.
    const OdUInt64 nRoom = ~OdUInt64(0) - Page::itemsOffset();
    if (OdUInt64(m_nPageCapacity) > nRoom / sizeof(T))
      throw OdError(eOutOfMemory);
    const OdUInt64 nBytes = Page::itemsOffset() + OdUInt64(m_nPageCapacity) * sizeof(T);
    void* pMemory = odrxAlloc(nBytes);
    if (!pMemory)
      throw OdError(eOutOfMemory);
    Page* pPage = static_cast<Page*>(pMemory);
    pPage->m_pNext = nullptr;
    pPage->m_pPrev = nullptr;
    pPage->m_nItems = 0;
    return pPage;
  }

  // Links pPage in before pBefore, or at the end for null; answers pPage.
  Page* linkPage(Page* pPage, Page* pBefore)
  {
    Page* pAfter = pBefore ? pBefore->m_pPrev : m_pLast;
    pPage->m_pPrev = pAfter;
    pPage->m_pNext = pBefore;
    (pAfter ? pAfter->m_pNext : m_pFirst) = pPage;
    (pBefore ? pBefore->m_pPrev : m_pLast) = pPage;
    ++m_nPages;
    return pPage;
  }

  // Unlinks and frees a page; its elements leave the total count.
  void freePage(Page* pPage)
  {
    (pPage->m_pPrev ? pPage->m_pPrev->m_pNext : m_pFirst) = pPage->m_pNext;
    (pPage->m_pNext ? pPage->m_pNext->m_pPrev : m_pLast) = pPage->m_pPrev;
    --m_nPages;
    m_nCount -= pPage->m_nItems;
    A::destroy(pPage->items(), pPage->m_nItems);
    odrxFree(pPage);
  }

  void grow(size_type nMore)
  {
    // Every page is allocated before anything is linked, so running out of
    // memory leaves the array as it was.
    const size_type roomInLast = m_pLast ? m_nPageCapacity - m_pLast->m_nItems : 0;
    size_type nNew = nMore > roomInLast ? nMore - roomInLast : 0;
    Page* pChain = nullptr;
    Page* pChainEnd = nullptr;
    size_type nChainPages = 0;
    try
    {
      for (size_type left = nNew; left; left -= (left < m_nPageCapacity ? left : m_nPageCapacity))
      {
        Page* pPage = newPage();
        pPage->m_pPrev = pChainEnd;
        (pChainEnd ? pChainEnd->m_pNext : pChain) = pPage;
        pChainEnd = pPage;
        ++nChainPages;
      }
    }
    catch (...)
    {
      while (pChain)
      {
        Page* pNext = pChain->m_pNext;
        odrxFree(pChain);
        pChain = pNext;
      }
      throw;
    }

    if (m_pLast && roomInLast)
    {
      const size_type nFill = nMore < roomInLast ? nMore : roomInLast;
      blankSlots(m_pLast->items() + m_pLast->m_nItems, nFill);
      m_pLast->m_nItems += nFill;
      m_nCount += nFill;
    }
    for (Page* pPage = pChain; pPage; pPage = pPage->m_pNext)
    {
      const size_type nFill = nNew < m_nPageCapacity ? nNew : m_nPageCapacity;
      blankSlots(pPage->items(), nFill);
      pPage->m_nItems = nFill;
      nNew -= nFill;
      m_nCount += nFill;
    }
    if (pChain)
    {
      pChain->m_pPrev = m_pLast;
      (m_pLast ? m_pLast->m_pNext : m_pFirst) = pChain;
      m_pLast = pChainEnd;
      m_nPages += nChainPages;
    }
  }

  // New slots read as zero bytes (null ids and pointers) until written.
  static void blankSlots(T* pSlots, size_type n)
  {
    std::memset(static_cast<void*>(pSlots), 0, std::size_t(n) * sizeof(T));
    A::constructn(pSlots, n);
  }

  void shrink(size_type n)
  {
    while (m_pLast && m_nCount - m_pLast->m_nItems >= n)
      freePage(m_pLast);
    if (m_pLast && m_nCount > n)
    {
      const size_type nCut = m_nCount - n;
      m_pLast->m_nItems -= nCut;
      A::destroy(m_pLast->items() + m_pLast->m_nItems, nCut);
      m_nCount = n;
    }
  }

  Page* m_pFirst = nullptr;
  Page* m_pLast = nullptr;
  size_type m_nPages = 0;
  size_type m_nPageCapacity;
  size_type m_nCount = 0;
};

#endif  // OD_ODLINKEDARRAY_H
