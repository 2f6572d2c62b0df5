// OdStaticRxObject<T>: a run-time object with static or embedded lifetime.
#ifndef OD_ODSTATICRXOBJECT_H
#define OD_ODSTATICRXOBJECT_H

#include <utility>

#include "RxObject.h"

// addRef and release do nothing and refCount answers 1, so holding such an
// object through smart pointers never deletes it; its owner's scope does.
template <class T>
class OdStaticRxObject : public T
{
public:
  OdStaticRxObject() = default;

  // Passes the arguments on to the constructor of T.
  template <class Arg, class... Args>
  explicit OdStaticRxObject(Arg&& arg, Args&&... args)
    : T(std::forward<Arg>(arg), std::forward<Args>(args)...)
  {
  }

  void addRef() override {}
  void release() override {}
};

#endif  // OD_ODSTATICRXOBJECT_H
