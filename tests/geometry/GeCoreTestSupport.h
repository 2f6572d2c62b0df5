// Test helpers of the geometry core: a recording error hook and tolerance checks.
#ifndef CX_TESTS_GEOMETRY_GECORETESTSUPPORT_H
#define CX_TESTS_GEOMETRY_GECORETESTSUPPORT_H

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Ge/OdGeContext.h"
#include "Ge/OdGeMatrix2d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePoint2d.h"
#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeVector3d.h"
#include "OdError.h"
#include "OdString.h"

// Installs an error hook that records the codes and returns, as a host hook
// may; the default hook comes back when the recorder goes out of scope.
class GeErrorRecorder
{
public:
  GeErrorRecorder() : m_previous(OdGeContext::errorFunc)
  {
    codes().clear();
    OdGeContext::errorFunc = &record;
  }
  ~GeErrorRecorder() { OdGeContext::errorFunc = m_previous; }
  GeErrorRecorder(const GeErrorRecorder&) = delete;
  GeErrorRecorder& operator=(const GeErrorRecorder&) = delete;

  static std::vector<int>& codes()
  {
    static std::vector<int> s_codes;
    return s_codes;
  }

private:
  static void record(OdResult code) { codes().push_back(static_cast<int>(code)); }
  void (*m_previous)(OdResult);
};

inline void expectNear(const OdGePoint3d& actual, const OdGePoint3d& expected, double tol = 1e-12)
{
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

inline void expectNear(const OdGeVector3d& actual, const OdGeVector3d& expected, double tol = 1e-12)
{
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

inline void expectNear(const OdGePoint2d& actual, const OdGePoint2d& expected, double tol = 1e-12)
{
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
}

inline void expectNear(const OdGeMatrix3d& actual, const OdGeMatrix3d& expected, double tol = 1e-12)
{
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      EXPECT_NEAR(actual.entry[i][j], expected.entry[i][j], tol) << "entry " << i << "," << j;
}

inline void expectNear(const OdGeMatrix2d& actual, const OdGeMatrix2d& expected, double tol = 1e-12)
{
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      EXPECT_NEAR(actual.entry[i][j], expected.entry[i][j], tol) << "entry " << i << "," << j;
}

// Error helpers; a test file takes them with using-declarations.
namespace getest
{
// The error code and description thrown by `call` (code -1 when nothing throws).
inline std::pair<int, OdString> errorOf(const std::function<void()>& call)
{
  try
  {
    call();
  }
  catch (const OdError& error)
  {
    return std::make_pair(int(error.code()), error.description());
  }
  return std::make_pair(-1, OdString());
}

// The same with the description as narrow text, for substring checks.
inline std::pair<int, std::string> errorOfNarrow(const std::function<void()>& call)
{
  const std::pair<int, OdString> error = errorOf(call);
  std::string text;
  for (const OdChar* c = error.second.c_str(); *c; ++c) text += static_cast<char>(*c);
  return std::make_pair(error.first, text);
}

// The description of the not-implemented error of an operation on a kind.
inline OdString notImplemented(const char* method, const char* kind)
{
  std::wstring text(L"Not implemented yet method ");
  for (const char* c = method; *c; ++c) text += wchar_t(*c);
  text += L" for Ge type ";
  for (const char* c = kind; *c; ++c) text += wchar_t(*c);
  return OdString(text.c_str());
}
}  // namespace getest

#endif  // CX_TESTS_GEOMETRY_GECORETESTSUPPORT_H
