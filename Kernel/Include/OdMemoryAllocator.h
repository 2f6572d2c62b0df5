// Element policy of OdArray for plain data: bytewise copies, no construction.
#ifndef OD_ODMEMORYALLOCATOR_H
#define OD_ODMEMORYALLOCATOR_H

#include "OdaCommon.h"

#include <cstring>
#include <new>
#include <type_traits>

// For numbers, ids, points, colours: slots are raw bytes, elements are never
// constructed or destroyed, and buffers may be resized in place.
template <class T>
class OdMemoryAllocator
{
public:
  typedef OdUInt32 size_type;

  // New slots keep whatever bytes they hold.
  static void construct(T*) {}
  static void constructn(T*, size_type) {}
  // A copy of value. For trivially copyable types a typed copy is the same bytes,
  // and unlike memcpy it lets the optimiser keep the array's own fields in
  // registers across appends.
  static void construct(T* pDest, const T& value)
  {
    if constexpr (std::is_trivially_copyable<T>::value)
      ::new (static_cast<void*>(pDest)) T(value);
    else
      std::memcpy(static_cast<void*>(pDest), static_cast<const void*>(&value), sizeof(T));
  }
  // n copies of value.
  static void constructn(T* pDest, size_type n, const T& value)
  {
    while (n--)
      std::memcpy(static_cast<void*>(pDest++), static_cast<const void*>(&value), sizeof(T));
  }
  // Copies n elements into new slots.
  static void copyConstructRange(T* pDest, const T* pSource, size_type n)
  {
    if (n)
      std::memcpy(static_cast<void*>(pDest), static_cast<const void*>(pSource), n * sizeof(T));
  }
  // Moves n elements within one array; the ranges may overlap.
  static void move(T* pDest, const T* pSource, size_type n)
  {
    if (n)
      std::memmove(static_cast<void*>(pDest), static_cast<const void*>(pSource), n * sizeof(T));
  }
  static void destroy(T*, size_type) {}
  static bool useRealloc() { return true; }
};

#endif  // OD_ODMEMORYALLOCATOR_H
