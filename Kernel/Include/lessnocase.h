// lessnocase<T>: key order that ignores the case of letters.
#ifndef OD_LESSNOCASE_H
#define OD_LESSNOCASE_H

#include <cwchar>
#include <cwctype>

#include "OdString.h"

template <class T>
struct lessnocase;

// Wide strings in the order of the C library's case-insensitive comparison
// (wcscasecmp: characters folded with towlower, whose folding follows the
// process locale); keys differing only in case are equal. Characters that are
// already the same are not folded: the result is wcscasecmp's, without a
// locale lookup for every character of two names written alike.
template <>
struct lessnocase<OdString>
{
  bool operator()(const OdString& left, const OdString& right) const
  {
    const wchar_t* a = left.c_str();
    const wchar_t* b = right.c_str();
    for (;; ++a, ++b)
    {
      if (*a != *b)
      {
        const wint_t la = ::towlower(wint_t(*a));
        const wint_t lb = ::towlower(wint_t(*b));
        if (la != lb) return int(la - lb) < 0;
      }
      else if (*a == 0)
      {
        return false;
      }
    }
  }
};

#endif  // OD_LESSNOCASE_H
