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
  // towlower of one character. ASCII is folded here, without asking the
  // locale: every locale folds A-Z to a-z and leaves the rest of ASCII alone,
  // except for 'I', which some (Turkish) fold to a dotless i; 'I' and
  // everything beyond ASCII go to towlower.
  static wint_t fold(wchar_t c)
  {
    if (OdUInt32(c) < 0x80 && c != L'I')
      return (c >= L'A' && c <= L'Z') ? wint_t(c - L'A' + L'a') : wint_t(c);
    return ::towlower(wint_t(c));
  }

  bool operator()(const OdString& left, const OdString& right) const
  {
    const wchar_t* a = left.c_str();
    const wchar_t* b = right.c_str();
    for (;; ++a, ++b)
    {
      if (*a != *b)
      {
        const wint_t la = fold(*a);
        const wint_t lb = fold(*b);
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
