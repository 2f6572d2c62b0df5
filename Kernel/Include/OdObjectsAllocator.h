// Element policy of OdArray for elements with constructors, destructors or counts.
#ifndef OD_ODOBJECTSALLOCATOR_H
#define OD_ODOBJECTSALLOCATOR_H

#include "OdaCommon.h"

#include <new>

// Constructs, copies, assigns and destroys elements one by one; a buffer is never
// resized in place, because elements may not survive being moved bytewise.
template <class T>
class OdObjectsAllocator
{
public:
  typedef OdUInt32 size_type;

  static void construct(T* p) { ::new (static_cast<void*>(p)) T(); }
  static void construct(T* p, const T& value) { ::new (static_cast<void*>(p)) T(value); }

  // Default-constructs n elements; on an exception the ones built are destroyed.
  static void constructn(T* p, size_type n)
  {
    size_type i = 0;
    try
    {
      for (; i < n; ++i)
        ::new (static_cast<void*>(p + i)) T();
    }
    catch (...)
    {
      destroy(p, i);
      throw;
    }
  }

  // Copy-constructs n copies of value.
  static void constructn(T* p, size_type n, const T& value)
  {
    size_type i = 0;
    try
    {
      for (; i < n; ++i)
        ::new (static_cast<void*>(p + i)) T(value);
    }
    catch (...)
    {
      destroy(p, i);
      throw;
    }
  }

  // Copy-constructs n elements into new slots, first to last.
  static void copyConstructRange(T* pDest, const T* pSource, size_type n)
  {
    size_type i = 0;
    try
    {
      for (; i < n; ++i)
        ::new (static_cast<void*>(pDest + i)) T(pSource[i]);
    }
    catch (...)
    {
      destroy(pDest, i);
      throw;
    }
  }

  // Assigns n elements within one array; goes from the last element down when the
  // destination lies above the source inside the source range.
  static void move(T* pDest, const T* pSource, size_type n)
  {
    if (pDest > pSource && pDest < pSource + n)
    {
      while (n--)
        pDest[n] = pSource[n];
    }
    else
    {
      for (size_type i = 0; i < n; ++i)
        pDest[i] = pSource[i];
    }
  }

  // Destroys n elements, last to first.
  static void destroy(T* p, size_type n)
  {
    while (n--)
      p[n].~T();
  }

  static bool useRealloc() { return false; }
};

#endif  // OD_ODOBJECTSALLOCATOR_H
