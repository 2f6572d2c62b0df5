// Path normalisation and relative folder paths, in both separator styles.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "OdPath.h"
#include "RuntimeTestSupport.h"

namespace
{
std::wstring toBackslash(std::wstring s)
{
  std::replace(s.begin(), s.end(), L'/', L'\\');
  return s;
}

struct NormalizeCase
{
  const wchar_t* input;
  const wchar_t* expected;
  bool ok;
};

const NormalizeCase kNormalizeCases[] = {
    {L"/a/b/../c/./d", L"/a/c/d", true},
    {L"/a/./b", L"/a/b", true},
    {L"/a/b/c/../../d", L"/a/d", true},
    {L"/a/././b", L"/a/b", true},  // overlapping "./" segments all go
    {L"/a/b/./../c", L"/a/c", true},
    {L"a/b/../c", L"a/c", true},
    {L"/a/b", L"/a/b", true},
    {L"", L"", true},
    {L"/../a", L"/../a", false},
    {L"a/../b", L"a/../b", false},
    // The first ".." is folded, the second has no parent left: the rest stays.
    {L"/a/../../b", L"/../b", false},
};

class OdNormalizePathTest : public ::testing::TestWithParam<NormalizeCase>
{
};

TEST_P(OdNormalizePathTest, ForwardSlashes)
{
  const NormalizeCase& c = GetParam();
  OdString path(c.input);
  EXPECT_EQ(c.ok, odNormalizePath(path, false));
  EXPECT_EQ(std::wstring(c.expected), text(path));
}

TEST_P(OdNormalizePathTest, Backslashes)
{
  const NormalizeCase& c = GetParam();
  OdString path(toBackslash(c.input).c_str());
  EXPECT_EQ(c.ok, odNormalizePath(path, true));
  EXPECT_EQ(toBackslash(c.expected), text(path));
}

TEST(OdNormalizePath, OtherSeparatorIsPlainText)
{
  OdString path(L"\\a\\..\\b");
  EXPECT_TRUE(odNormalizePath(path, false));
  EXPECT_EQ(std::wstring(L"\\a\\..\\b"), text(path));
}

INSTANTIATE_TEST_SUITE_P(Cases, OdNormalizePathTest, ::testing::ValuesIn(kNormalizeCases));

struct RelativeCase
{
  const wchar_t* base;
  const wchar_t* target;
  const wchar_t* expected;  // null: the call answers false
};

const RelativeCase kRelativeCases[] = {
    {L"/a/b/c/", L"/a/x/y/", L"../../x/y/"},
    {L"/a/", L"/a/b/", L"./b/"},
    {L"/a/b", L"/c", L"../../c/"},
    {L"/a/b/", L"/a/b/", L"./"},
    {L"/a/b", L"/a/b", L"./"},
    {L"/a/b", L"/a/b/c", L"./c/"},
    {L"/a/b/c", L"/a/b", L"../"},
    {L"/a/b", L"/a/bc/d", L"../bc/d/"},
    {L"/a/B/", L"/a/b/", L"../b/"},  // case-sensitive
    {L"a/b", L"c/d", nullptr},
    {L"/a", L"b", nullptr},
    {L"", L"/a/", nullptr},
    {L"/a/", L"", nullptr},
};

class OdMakeRelativePathTest : public ::testing::TestWithParam<RelativeCase>
{
};

TEST_P(OdMakeRelativePathTest, ForwardSlashes)
{
  const RelativeCase& c = GetParam();
  OdString out(L"untouched");
  EXPECT_EQ(c.expected != nullptr, odMakeRelativePath(c.base, c.target, out, false));
  EXPECT_EQ(std::wstring(c.expected ? c.expected : L"untouched"), text(out));
}

TEST_P(OdMakeRelativePathTest, Backslashes)
{
  const RelativeCase& c = GetParam();
  OdString out(L"untouched");
  EXPECT_EQ(c.expected != nullptr, odMakeRelativePath(toBackslash(c.base).c_str(),
                                                      toBackslash(c.target).c_str(), out, true));
  EXPECT_EQ(c.expected ? toBackslash(c.expected) : std::wstring(L"untouched"), text(out));
}

INSTANTIATE_TEST_SUITE_P(Cases, OdMakeRelativePathTest, ::testing::ValuesIn(kRelativeCases));
}  // namespace
