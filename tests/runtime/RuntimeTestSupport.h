// Small helpers shared by the run-time tests.
#ifndef CX_TESTS_RUNTIMETESTSUPPORT_H
#define CX_TESTS_RUNTIMETESTSUPPORT_H

#include <string>

#include "OdError.h"
#include "OdString.h"

// The characters of a string as a standard wide string, for readable assertions.
inline std::wstring text(const OdString& s)
{
  return std::wstring(s.c_str(), static_cast<std::size_t>(s.getLength()));
}

// The code of the OdError that calling f throws; eOk when it throws none.
template <class F>
OdResult errorCode(F&& f)
{
  try
  {
    f();
  }
  catch (const OdError& error)
  {
    return error.code();
  }
  return eOk;
}

#endif  // CX_TESTS_RUNTIMETESTSUPPORT_H
