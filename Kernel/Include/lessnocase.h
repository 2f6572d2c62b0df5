// lessnocase<T>: key order that ignores the case of letters.
#ifndef OD_LESSNOCASE_H
#define OD_LESSNOCASE_H

#include <cwchar>

#include "OdString.h"

template <class T>
struct lessnocase;

// Wide strings compared with the C library's case-insensitive comparison
// (wcscasecmp, whose folding follows the process locale); keys differing only
// in case are equal.
template <>
struct lessnocase<OdString>
{
  bool operator()(const OdString& left, const OdString& right) const
  {
    return ::wcscasecmp(left.c_str(), right.c_str()) < 0;
  }
};

#endif  // OD_LESSNOCASE_H
