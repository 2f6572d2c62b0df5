// OdGeStaticImpl: an implementation object in static storage behind a public constant.
#ifndef OD_GE_STATICIMPL_H
#define OD_GE_STATICIMPL_H

#include <cstddef>

// Same virtual operations as T except the destructors: deleting it (as the front
// of a constant does at exit) only runs the destructor; no pool is touched and
// no memory is freed.
template <class T>
class OdGeStaticImpl : public T
{
 public:
  OdGeStaticImpl() {}
  explicit OdGeStaticImpl(const T& source) : T(source) {}
  ~OdGeStaticImpl() override {}

  static void* operator new(std::size_t, void* pPlace) { return pPlace; }
  static void operator delete(void*) {}
  static void operator delete(void*, void*) {}
};

#endif  // OD_GE_STATICIMPL_H
