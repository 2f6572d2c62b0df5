// OdList<T>: the library's doubly linked list, the standard list under its own name.
#ifndef OD_ODLIST_H
#define OD_ODLIST_H

#include <list>
#include <memory>

template <class T, class A = std::allocator<T> >
class OdList : public std::list<T, A>
{
public:
  using std::list<T, A>::list;
};

#endif  // OD_ODLIST_H
