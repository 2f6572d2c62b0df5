// Dynamic array with a reference-counted buffer shared by copies (copy on write).
#ifndef OD_ODARRAY_H
#define OD_ODARRAY_H

#include "OdArrayBuffer.h"
#include "OdAssert.h"
#include "OdMemoryAllocator.h"
#include "OdObjectsAllocator.h"

// Index checks report before they throw in modules built with ODA_DIAGNOSTICS;
// the file and line are the ones hosts have always seen in these reports.
#ifdef ODA_DIAGNOSTICS
#define OD_ARRAY_REPORT(expression, line) odReportAssert(expression, "Kernel/Include/OdArray", line)
#else
#define OD_ARRAY_REPORT(expression, line) ((void)0)
#endif

// An array is one pointer to its first element; the OdArrayBuffer header lies in
// front of it. Copies share the buffer; every writing access first gives the
// writing array a private buffer. An array without elements of its own points at
// the shared empty buffer and allocates nothing.
//
// Lengths and indexes are unsigned 32-bit. A bad index throws OdError_InvalidIndex
// (eInvalidIndex); a buffer that cannot be had throws OdError(eOutOfMemory), and
// the array then keeps its old buffer.
//
// A: OdObjectsAllocator<T> for elements with constructors, destructors or counts,
// OdMemoryAllocator<T> for plain data (bytewise, resized in place).
template <class T, class A = OdObjectsAllocator<T> >
class OdArray
{
public:
  typedef OdUInt32 size_type;
  typedef T value_type;
  typedef T* iterator;
  typedef const T* const_iterator;
  typedef T& reference;
  typedef const T& const_reference;

  // An empty array sharing the static empty buffer.
  OdArray() : m_pData(emptyData()) { buffer()->addref(); }

  // An empty array with its own buffer of physicalLength slots; a grow-by of 0
  // is taken as 8.
  explicit OdArray(size_type physicalLength, int growLength = 8)
    : m_pData(data(OdArrayBuffer::allocate(physicalLength, growLength ? growLength : 8,
                                           sizeof(T))))
  {
  }

  // Shares the source's buffer.
  OdArray(const OdArray& source) : m_pData(source.m_pData) { buffer()->addref(); }

  // Takes the source's buffer; the source is left empty.
  OdArray(OdArray&& source) noexcept : m_pData(source.m_pData)
  {
    source.m_pData = emptyData();
    OdArrayBuffer::g_empty_array_buffer.addref();
  }

  ~OdArray() { releaseBuffer(buffer()); }

  // Shares the source's buffer; the reference is taken before the own one is
  // dropped, so assigning an array to itself is harmless.
  OdArray& operator=(const OdArray& source)
  {
    source.buffer()->addref();
    releaseBuffer(buffer());
    m_pData = source.m_pData;
    return *this;
  }

  OdArray& operator=(OdArray&& source) noexcept
  {
    if (this != &source)
      swap(source);
    return *this;
  }

  void swap(OdArray& other) noexcept
  {
    T* p = m_pData;
    m_pData = other.m_pData;
    other.m_pData = p;
  }

  // ---- Queries (never unshare) ----

  size_type length() const { return buffer()->m_nLength; }
  size_type size() const { return buffer()->m_nLength; }
  size_type logicalLength() const { return buffer()->m_nLength; }
  size_type physicalLength() const { return buffer()->m_nAllocated; }
  int growLength() const { return buffer()->m_nGrowBy; }
  bool isEmpty() const { return length() == 0; }
  bool empty() const { return length() == 0; }

  // The element pointer as it is, also for an empty array (then not null, but
  // nothing may be read through it).
  const T* getPtr() const { return m_pData; }
  const T* asArrayPtr() const { return m_pData; }

  // Null for an empty array.
  const_iterator begin() const { return isEmpty() ? nullptr : m_pData; }
  const_iterator end() const { return isEmpty() ? nullptr : m_pData + length(); }

  const T& operator[](size_type index) const
  {
    assertValid(index);
    return m_pData[index];
  }
  const T& at(size_type index) const { return (*this)[index]; }
  const T& getAt(size_type index) const { return (*this)[index]; }
  const T& first() const { return (*this)[0]; }
  const T& last() const { return (*this)[length() - 1]; }

  // Searches from start on with T's equality and stores the first match's index.
  // False for an empty array; otherwise start must be a valid index.
  bool find(const T& value, size_type& foundAt, size_type start = 0) const
  {
    if (isEmpty())
      return false;
    assertValid(start);
    const size_type len = length();
    for (size_type i = start; i < len; ++i)
    {
      if (m_pData[i] == value)
      {
        foundAt = i;
        return true;
      }
    }
    return false;
  }

  bool contains(const T& value, size_type start = 0) const
  {
    size_type dummy;
    return find(value, dummy, start);
  }

  bool operator==(const OdArray& other) const
  {
    const size_type len = length();
    if (len != other.length())
      return false;
    for (size_type i = 0; i < len; ++i)
    {
      if (!(m_pData[i] == other.m_pData[i]))
        return false;
    }
    return true;
  }
  bool operator!=(const OdArray& other) const { return !(*this == other); }

  // ---- Writing access (each unshares first) ----

  // Null for an empty array.
  iterator begin()
  {
    if (isEmpty())
      return nullptr;
    copy_if_referenced();
    return m_pData;
  }
  iterator end()
  {
    if (isEmpty())
      return nullptr;
    copy_if_referenced();
    return m_pData + length();
  }

  T& operator[](size_type index)
  {
    assertValid(index);
    copy_if_referenced();
    return m_pData[index];
  }
  T& at(size_type index) { return (*this)[index]; }
  T& first() { return (*this)[0]; }
  T& last() { return (*this)[length() - 1]; }

  OdArray& setAt(size_type index, const T& value)
  {
    assertValid(index);
    copy_if_referenced();
    m_pData[index] = value;
    return *this;
  }

  // Inserts value before index; index equal to the length appends. The value may
  // be an element of this array.
  OdArray& insertAt(size_type index, const T& value)
  {
    const size_type len = length();
    if (index == len)
    {
      append(value);
    }
    else if (index < len)
    {
      if (!isOutside(value))
      {
        // The move below would shift the value's own slot; insert a copy.
        const T copy(value);
        return insertAt(index, copy);
      }
      reallocator r(true);
      r.reallocate(this, checkedIncrement(len));
      A::construct(m_pData + len);
      ++buffer()->m_nLength;
      A::move(m_pData + index + 1, m_pData + index, len - index);
      m_pData[index] = value;
    }
    else
    {
      OD_ARRAY_REPORT("Invalid Execution.", 739);
      OdArrayBuffer::throwInvalidIndex();
    }
    return *this;
  }

  // Appends value (which may be an element of this array); answers its index.
  size_type append(const T& value)
  {
    // Appending into a private buffer with room: no reallocation, and the value,
    // even when it is an element of this array, stays where it is. The header is
    // read once; everything else is left to the out-of-line growth path, so that
    // this stays small enough to inline into the caller's loop.
    T* const pData = m_pData;
    OdArrayBuffer* pBuffer = reinterpret_cast<OdArrayBuffer*>(pData) - 1;
    const size_type len = pBuffer->m_nLength;
    if (__builtin_expect(len < pBuffer->m_nAllocated && pBuffer->refCount() <= 1, 1))
    {
      A::construct(pData + len, value);
      pBuffer->m_nLength = len + 1;
    }
    else
    {
      appendGrowing(value);
    }
    return len;
  }
  void push_back(const T& value) { append(value); }

  // Appends every element of other.
  OdArray& append(const OdArray& other)
  {
    const OdArray keep(other);  // other may be this array
    const size_type n = keep.length();
    if (n)
    {
      const size_type len = length();
      if (static_cast<OdUInt64>(len) + n > 0xFFFFFFFFu)
        OdArrayBuffer::throwOutOfMemory();
      reserveForGrowth(len + n);
      A::copyConstructRange(m_pData + len, keep.m_pData, n);
      buffer()->m_nLength = len + n;
    }
    return *this;
  }

  // Growing constructs the new elements by the policy (plain data: untouched
  // bytes); shrinking destroys the tail.
  void resize(size_type n)
  {
    const size_type len = length();
    if (n > len)
    {
      reserveForGrowth(n);
      A::constructn(m_pData + len, n - len);
      buffer()->m_nLength = n;
    }
    else if (n < len)
    {
      shrink(n);
    }
  }

  // Growing adds copies of value (which may be an element of this array).
  void resize(size_type n, const T& value)
  {
    const size_type len = length();
    if (n > len)
    {
      reallocator r(isOutside(value));
      r.reallocate(this, n);
      A::constructn(m_pData + len, n - len, value);
      buffer()->m_nLength = n;
    }
    else if (n < len)
    {
      shrink(n);
    }
  }
  void setLogicalLength(size_type n) { resize(n); }

  // Removes the elements start through end inclusive.
  OdArray& removeSubArray(size_type start, size_type end)
  {
    const size_type len = length();
    if (start >= len || end >= len || start > end)
    {
      OD_ARRAY_REPORT("Invalid Execution.", 739);
      OdArrayBuffer::throwInvalidIndex();
    }
    copy_if_referenced();
    const size_type count = end - start + 1;
    A::move(m_pData + start, m_pData + end + 1, len - end - 1);
    A::destroy(m_pData + len - count, count);
    buffer()->m_nLength = len - count;
    return *this;
  }
  OdArray& removeAt(size_type index) { return removeSubArray(index, index); }
  OdArray& removeFirst() { return removeAt(0); }
  OdArray& removeLast() { return removeAt(length() - 1); }

  // Removes the first element equal to value at or after start; answers whether
  // one was found.
  bool remove(const T& value, size_type start = 0)
  {
    size_type i = 0;
    if (!find(value, i, start))
      return false;
    removeAt(i);
    return true;
  }

  // Removes [first, last); answers the position of the element now at first.
  iterator erase(iterator first, iterator last)
  {
    if (first == last)
      return first;
    const size_type i = static_cast<size_type>(first - m_pData);
    removeSubArray(i, static_cast<size_type>(last - m_pData) - 1);
    return m_pData + i;
  }
  iterator erase(iterator where) { return erase(where, where + 1); }

  // Makes the array empty and keeps its buffer.
  void clear()
  {
    if (!isEmpty())
      removeSubArray(0, length() - 1);
  }

  // 0 gives the shared empty buffer; another length reallocates to exactly that
  // many slots, keeping the first min(length, n) elements.
  OdArray& setPhysicalLength(size_type n)
  {
    if (n == 0)
    {
      OdArray emptyArray;
      swap(emptyArray);
    }
    else if (n != physicalLength())
    {
      copy_buffer(n, !referenced(), true);
    }
    return *this;
  }

  // Makes room for n elements in a private buffer (exact size when it must grow).
  void reserve(size_type n)
  {
    if (referenced())
      copy_buffer(n > length() ? n : length(), false, true);
    else if (physicalLength() < n)
      copy_buffer(n, true, true);
  }

  OdArray& setGrowLength(int growLength)
  {
    if (referenced() || buffer() == &OdArrayBuffer::g_empty_array_buffer)
      copy_buffer(physicalLength(), false, true);
    buffer()->m_nGrowBy = growLength;
    return *this;
  }

private:
  static T* data(OdArrayBuffer* pBuffer) { return reinterpret_cast<T*>(pBuffer + 1); }

  // The element pointer of the shared empty buffer, laundered through an empty asm
  // statement: the optimiser cannot then trace element copies (of length 0 at run
  // time) back to the 16-byte header and warn about them.
  static T* emptyData()
  {
    OdArrayBuffer* pBuffer = &OdArrayBuffer::g_empty_array_buffer;
    __asm__("" : "+r"(pBuffer));
    return data(pBuffer);
  }
  OdArrayBuffer* buffer() const { return reinterpret_cast<OdArrayBuffer*>(m_pData) - 1; }

  bool referenced() const { return buffer()->refCount() > 1; }

  void assertValid(size_type index) const
  {
    if (__builtin_expect(index >= length(), 0))
    {
      OD_ARRAY_REPORT("Invalid Execution.", 733);
      OdArrayBuffer::throwInvalidIndex();
    }
  }

  static size_type checkedIncrement(size_type len)
  {
    if (len == 0xFFFFFFFFu)
      OdArrayBuffer::throwOutOfMemory();
    return len + 1;
  }

  bool isOutside(const T& value) const
  {
    return &value < m_pData || &value >= m_pData + length();
  }

  // Appends when the buffer is shared or full.
  __attribute__((noinline)) void appendGrowing(const T& value)
  {
    resize(checkedIncrement(length()), value);
  }

  static void releaseBuffer(OdArrayBuffer* pBuffer)
  {
    // A count of 1 is this array's own reference: no other array holds the
    // buffer, so none can copy or drop it meanwhile, and the decrement (a locked
    // instruction) can be skipped. (The shared empty buffer may briefly count 1
    // while static initialisers run before its own.)
    if (pBuffer->refCount() == 1 && pBuffer != &OdArrayBuffer::g_empty_array_buffer)
    {
      A::destroy(data(pBuffer), pBuffer->m_nLength);
      OdArrayBuffer::release(pBuffer);
      return;
    }
    const int before = pBuffer->decref();
    if (before == 0)
      odReportAssert("m_nRefCounter", "Kernel/Include/OdArray", 625);
    if (before == 1 && pBuffer != &OdArrayBuffer::g_empty_array_buffer)
    {
      A::destroy(data(pBuffer), pBuffer->m_nLength);
      OdArrayBuffer::release(pBuffer);
    }
  }

  // Moves the elements to a buffer for len elements: exactly len slots, or as
  // many as the growth rule gives. In place only when allowed, the policy
  // permits it and there are elements; otherwise a new buffer receives copies of
  // the first min(length, len) elements and the old one loses a reference.
  void copy_buffer(size_type len, bool useRealloc = false, bool exactSize = false)
  {
    OdArrayBuffer* pOld = buffer();
    const int growBy = pOld->m_nGrowBy;
    const size_type n =
        exactSize ? len : OdArrayBuffer::grownLength(len, growBy, pOld->m_nLength);
    if (useRealloc && A::useRealloc() && pOld->m_nLength != 0)
    {
      m_pData = data(OdArrayBuffer::reallocate(pOld, n, len, sizeof(T)));
    }
    else
    {
      OdArrayBuffer* pNew = OdArrayBuffer::allocate(n, growBy, sizeof(T));
      const size_type count = pOld->m_nLength < len ? pOld->m_nLength : len;
      try
      {
        A::copyConstructRange(data(pNew), m_pData, count);
      }
      catch (...)
      {
        OdArrayBuffer::release(pNew);
        throw;
      }
      pNew->m_nLength = count;
      m_pData = data(pNew);
      releaseBuffer(pOld);
    }
  }

  void copy_if_referenced()
  {
    if (referenced())
      copy_buffer(physicalLength());
  }

  // Room for n > length elements in a private buffer, resized in place when it can.
  void reserveForGrowth(size_type n)
  {
    if (referenced())
      copy_buffer(n);
    else if (physicalLength() < n)
      copy_buffer(n, true);
  }

  void shrink(size_type n)
  {
    if (referenced())
      copy_buffer(n);
    else
      A::destroy(m_pData + n, length() - n);
    buffer()->m_nLength = n;
  }

  // Growth for operations that take a value by reference: when the value lies in
  // this array and the buffer must move, the old buffer is kept alive until the
  // operation has copied the value.
  class reallocator
  {
  public:
    explicit reallocator(bool useRealloc) : m_bUseRealloc(useRealloc), m_pKeep(nullptr) {}
    ~reallocator()
    {
      if (m_pKeep)
        releaseBuffer(m_pKeep);
    }
    reallocator(const reallocator&) = delete;
    reallocator& operator=(const reallocator&) = delete;

    void reallocate(OdArray* pArray, size_type n)
    {
      if (pArray->referenced())
      {
        // The other sharers keep the old buffer, and so the value, alive.
        pArray->copy_buffer(n);
      }
      else if (n > pArray->physicalLength())
      {
        if (!m_bUseRealloc)
        {
          m_pKeep = pArray->buffer();
          m_pKeep->addref();
        }
        pArray->copy_buffer(n, m_bUseRealloc);
      }
    }

  private:
    bool m_bUseRealloc;
    OdArrayBuffer* m_pKeep;
  };

  T* m_pData;
};

#endif  // OD_ODARRAY_H
