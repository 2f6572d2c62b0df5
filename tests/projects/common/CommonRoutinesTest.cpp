// Tests of the driver's string, path, file, escape, number and geometry routines.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

#include "CommonRoutines.h"
#include "TestFiles.h"

namespace
{
struct Pt2
{
  double x, y;
};
struct Pt3
{
  double x, y, z;
};

// A fresh file under TMPDIR, removed by the destructor.
class TempFile
{
public:
  explicit TempFile(const std::string& content = std::string())
  {
    const char* dir = std::getenv("TMPDIR");
    std::string pattern = std::string(dir && *dir ? dir : "/tmp") + "/cxcommonXXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd >= 0)
    {
      if (!content.empty())
        (void)!::write(fd, content.data(), content.size());
      ::close(fd);
      m_path = name.data();
    }
  }
  ~TempFile()
  {
    if (!m_path.empty())
      std::remove(m_path.c_str());
  }
  const std::string& path() const { return m_path; }

private:
  std::string m_path;
};

std::string readAll(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

TEST(CommonCharacters, ClassesAndCase)
{
  EXPECT_TRUE(isUpperChar('A'));
  EXPECT_FALSE(isUpperChar('a'));
  EXPECT_FALSE(isUpperChar(static_cast<char>(0xC1)));
  EXPECT_TRUE(isUpperCode(90));
  EXPECT_FALSE(isUpperCode(91));
  EXPECT_TRUE(isLowerChar('z'));
  EXPECT_TRUE(isLetterCode('q'));
  EXPECT_FALSE(isLetterCode('@'));

  EXPECT_TRUE(equalsNoCase("ABC", "abc"));
  EXPECT_FALSE(equalsNoCase("abc", "abcd"));
  EXPECT_TRUE(equalsNoCase("", ""));
  // Bytes above 127 must not reach tolower as negative values.
  EXPECT_TRUE(equalsNoCase("\xE9x", "\xE9X"));

  std::string s = "MiXed1";
  toUpperString(s);
  EXPECT_EQ(s, "MIXED1");
  toLowerString(s);
  EXPECT_EQ(s, "mixed1");
  char buf[] = "AbC";
  toUpperCStr(buf);
  EXPECT_STREQ(buf, "ABC");
  toLowerCStr(nullptr);
  EXPECT_EQ(toLowerCopy(std::wstring(L"ABc")), L"abc");
}

TEST(CommonStrings, TrimCutReplace)
{
  std::string s = " \t a b \n";
  trim(s);
  EXPECT_EQ(s, "a b");
  std::string blank = " \t ";
  trim(blank);
  EXPECT_EQ(blank, "");

  OdString w(L"  Walls  ");
  const OdString copy = trimmed(w);
  EXPECT_TRUE(w == OdString(L"Walls"));
  EXPECT_TRUE(copy == OdString(L"Walls"));

  EXPECT_EQ(rightChars("abcdef", 2), "ef");
  EXPECT_EQ(leftChars("abcdef", 2), "ab");
  EXPECT_EQ(rightChars("abc", 3), "abc");
  EXPECT_EQ(leftChars("abc", 10), "abc");
  EXPECT_EQ(leftChars("abc", -1), "");
  EXPECT_EQ(replaceChar("a\\b\\c", '\\', '/'), "a/b/c");

  struct Case
  {
    const char* text;
    const char* needle;
    const char* with;
    const char* expected;
  };
  const Case cases[] = {
      {"a&b&c", "&", "&amp;", "a&amp;b&amp;c"},  // replacement holds the needle
      {"aaa", "a", "aa", "aaaaaa"},
      {"abc", "", "x", "abc"},                   // empty needle changes nothing
      {"xyz", "q", "r", "xyz"},
      {"abab", "ab", "", ""},
  };
  for (const Case& c : cases)
  {
    std::string t = c.text;
    EXPECT_EQ(replaceAll(t, c.needle, c.with), c.expected) << c.text;
    std::string u = c.text;
    replaceSubstring(u, c.needle, c.with);
    EXPECT_EQ(u, c.expected) << c.text;
  }
  EXPECT_EQ(replaceAllWide(L"a.b.c", L".", L".."), L"a..b..c");
  EXPECT_EQ(removeWhitespace(" a\tb\nc "), "abc");
  char spaced[] = " a b  c ";
  EXPECT_EQ(removeSpaces(spaced), 3);
  EXPECT_STREQ(spaced, "abc");
}

TEST(CommonStrings, SplitQuoted)
{
  struct Case
  {
    const char* text;
    const char* delim;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"a \"b c\" d", " ", {"a", "\"b c\"", "d"}},
      {"a  b", " ", {"a", "b"}},                    // empty pieces dropped
      {"\"x y z\"", " ", {"\"x y z\""}},
      {"a::b", "::", {"a", "b"}},
      {"", " ", {}},
      {"ab", "", {"ab"}},                           // no endless loop
      {"\" a", " ", {"\" a"}},                      // an open quote takes the rest
  };
  for (const Case& c : cases)
  {
    std::vector<std::string> out;
    EXPECT_EQ(splitQuoted(out, c.text, c.delim), static_cast<int>(c.expected.size())) << c.text;
    EXPECT_EQ(out, c.expected) << c.text;
  }
}

TEST(CommonStrings, SplitAtAny)
{
  std::vector<std::string> out;
  EXPECT_EQ(splitAtAny(out, "a,b;;c", ",;"), 4);
  EXPECT_EQ(out, (std::vector<std::string>{"a", "b", "", "c"}));
  out.clear();
  EXPECT_EQ(splitAtAny(out, "", ","), 1);
  EXPECT_EQ(out, (std::vector<std::string>{""}));
}

TEST(CommonStrings, SplitToArrayReversesPieces)
{
  struct Case
  {
    const wchar_t* list;
    bool upper;
    std::vector<std::wstring> expected;
  };
  const Case cases[] = {
      {L"a;b;;c", false, {L"c", L"", L"b", L"a"}},
      {L"x;y;", true, {L"", L"Y", L"X"}},
      {L";a", false, {L"a"}},  // an empty first piece is not appended
      {L"one", true, {L"ONE"}},
      {L"", false, {}},
  };
  for (const Case& c : cases)
  {
    OdArray<OdString> out;
    splitToArray(OdString(c.list), out, c.upper);
    ASSERT_EQ(out.size(), c.expected.size()) << c.list;
    for (std::size_t i = 0; i < out.size(); ++i)
      EXPECT_EQ(std::wstring(out[i].c_str()), c.expected[i]) << c.list << " #" << i;
  }
}

TEST(CommonPaths, SplitPathBothSeparators)
{
  std::string dir, name = "keep", ext = "keep";
  EXPECT_TRUE(splitPath("dir/sub/file.tar.gz", dir, name, ext));
  EXPECT_EQ(dir, "dir/sub/");
  EXPECT_EQ(name, "file.tar");
  EXPECT_EQ(ext, "gz");
  EXPECT_TRUE(splitPath("c:\\a/b\\x.png", dir, name, ext));
  EXPECT_EQ(dir, "c:\\a/b\\");
  EXPECT_EQ(name, "x");
  name = ext = "keep";
  EXPECT_FALSE(splitPath("README", dir, name, ext));
  EXPECT_EQ(dir, "");
  EXPECT_EQ(name, "keep");
  EXPECT_EQ(ext, "keep");
  // A dot in a folder name does not make an extension.
  EXPECT_FALSE(splitPath("v1.2/README", dir, name, ext));
  EXPECT_EQ(dir, "v1.2/");

  OdString wdir, wname, wext;
  EXPECT_TRUE(splitPath(OdString(L"a\\b/c.d"), wdir, wname, wext));
  EXPECT_TRUE(wdir == OdString(L"a\\b/"));
  EXPECT_TRUE(wname == OdString(L"c"));
  EXPECT_TRUE(wext == OdString(L"d"));
}

TEST(CommonPaths, ExtensionsAndTitles)
{
  EXPECT_EQ(getExtension("x.v2/file"), ".v2/file");
  EXPECT_EQ(getExtension("Photo.PNG"), ".png");
  EXPECT_EQ(getExtension("noext"), "");

  struct Case
  {
    const wchar_t* path;
    const wchar_t* title;
  };
  const Case titles[] = {
      {L"/p/q/name.dwg", L"name"},
      {L"c:\\p\\name.dwg", L"name"},
      {L"name.longext", L""},
      {L"/name.dwg", L"/name"},
      {L"noext", L""},
      {L"d\\U+00E9/x\\U+00E9.dwg", L"x\\U+00E9"},
  };
  for (const Case& c : titles)
    EXPECT_EQ(std::wstring(fileTitle(OdString(c.path)).c_str()), c.title) << c.path;

  const Case exts[] = {
      {L"a.dwg", L"dwg"}, {L"a.dwg\"", L"dwg"}, {L"a.longer", L""},
      {L"abcd", L"abcd"}, {L"abcde", L""},      {L"\"a.b\"", L"b"},
  };
  for (const Case& c : exts)
    EXPECT_EQ(std::wstring(extensionOf(OdString(c.path)).c_str()), c.title) << c.path;
}

TEST(CommonPaths, Separators)
{
  EXPECT_EQ(lastPathSeparator(OdString(L"a/b\\c")), 3);
  EXPECT_EQ(lastPathSeparator(OdString(L"a\\b/c")), 3);
  EXPECT_EQ(lastPathSeparator(OdString(L"abc")), -1);
  EXPECT_EQ(lastPathSeparator(OdString(L"dir/na\\U+00E9me")), 3);
  EXPECT_EQ(lastPathSeparator(std::string("d\\x\\U+0041")), 1);

  OdString sep;
  EXPECT_TRUE(pathSeparatorOf(OdString(L"a\\b/c"), sep));
  EXPECT_TRUE(sep == OdString(L"/"));
  EXPECT_TRUE(pathSeparatorOf(OdString(L"a/b\\c"), sep));
  EXPECT_TRUE(sep == OdString(L"\\"));
  EXPECT_FALSE(pathSeparatorOf(OdString(L"abc"), sep));
  EXPECT_TRUE(sep == OdString(L"/"));

  char c = 0;
  EXPECT_TRUE(firstSeparatorChar("ab\\c/d", c));
  EXPECT_EQ(c, '\\');
  EXPECT_FALSE(firstSeparatorChar(nullptr, c));
  const char* text = "a/b\\c";
  EXPECT_EQ(lastSeparatorPtr(text), text + 3);
  EXPECT_EQ(lastSeparatorPtr("abc"), nullptr);
}

TEST(CommonFiles, ExistenceCopyMoveSize)
{
  TempFile source("hello");
  ASSERT_FALSE(source.path().empty());
  EXPECT_TRUE(fileExists(source.path()));
  EXPECT_TRUE(isRegularFile(source.path()));
  EXPECT_FALSE(isRegularFile("/"));
  EXPECT_FALSE(fileExists(source.path() + ".missing"));
  EXPECT_EQ(fileSize(source.path()), 5);
  EXPECT_EQ(fileSize(source.path() + ".missing"), -1);
  EXPECT_EQ(fileSizeOfDescriptor(-1), -1);

  TempFile target;
  EXPECT_TRUE(copyFile(source.path(), target.path()));
  EXPECT_EQ(readAll(target.path()), "hello");

  // A missing source copies nothing and leaves the target alone.
  EXPECT_FALSE(copyFile(source.path() + ".missing", target.path()));
  EXPECT_EQ(readAll(target.path()), "hello");

  // Copying or moving a file onto itself keeps it.
  EXPECT_TRUE(copyFile(target.path(), target.path()));
  EXPECT_TRUE(moveFile(target.path(), target.path()));
  EXPECT_EQ(readAll(target.path()), "hello");

  const std::string moved = target.path() + ".moved";
  EXPECT_TRUE(moveFile(target.path(), moved));
  EXPECT_FALSE(fileExists(target.path()));
  EXPECT_EQ(readAll(moved), "hello");
  g_verbose = true;
  CoutCapture capture;
  EXPECT_TRUE(moveOdFile(OdString(moved.c_str()), OdString(target.path().c_str())));
  g_verbose = false;
  EXPECT_FALSE(fileExists(moved));
  EXPECT_EQ(capture.text(), "Delete From file: " + moved + "\n");
  const int fd = ::open(target.path().c_str(), O_RDONLY);
  EXPECT_EQ(fileSizeOfDescriptor(fd), 5);
  ::close(fd);
}

TEST(CommonText, Utf8RoundTrip)
{
  const OdString text(L"a\x00E9\x4E2D");
  EXPECT_EQ(toUtf8(text), "a\xC3\xA9\xE4\xB8\xAD");
  EXPECT_TRUE(fromUtf8("a\xC3\xA9\xE4\xB8\xAD") == text);
  EXPECT_TRUE(fromUtf8(std::string("ab\0cd", 5)) == OdString(L"ab"));
  EXPECT_TRUE(fromUtf8("").isEmpty());
  EXPECT_EQ(toUtf8(OdString()), "");
  EXPECT_EQ(narrowFromWide(L"abc"), "abc");
  EXPECT_EQ(narrowFromWide(nullptr), "");
}

TEST(CommonText, EscapeNonAscii)
{
  const OdString text(L"caf\x00E9!");
  EXPECT_EQ(escapeNonAscii(text, L"&#x", L";"), "caf&#x00E9;!");
  EXPECT_EQ(escapeNonAscii(text, L"\\u", L""), "caf\\u00E9!");
  // A character beyond U+FFFF is written as its surrogate pair.
  const wchar_t astral[] = {L'x', static_cast<wchar_t>(0x1F600), 0};
  EXPECT_EQ(escapeNonAscii(OdString(astral), L"\\u", L""), "x\\uD83D\\uDE00");
  EXPECT_EQ(escapeUtf8Bytes(OdString(L"\x00E9"), "%"), "%c3%a9");
  EXPECT_EQ(urlEncode("a b/~"), "a%20b%2F~");
}

TEST(CommonText, XmlEscape)
{
  struct Case
  {
    const wchar_t* text;
    const char* expected;
  };
  const Case cases[] = {
      {L"a<b>&\"c'", "a&lt;b&gt;&amp;&quot;c&apos;"},
      {L"line\nbreak\ttab\r", "line&#xA;break&#x9;tab&#xD;"},
      {L"bell\x0007", "bell"},
      {L"\x00E9", "&#x00E9;"},
      {L"\xD83D\xDE00", "&#x1F600;"},  // a surrogate pair is one character
      {L"\xD83Dx", "&#xFFFD;x"},        // a lone surrogate is not
      {L"&amp;", "&amp;amp;"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(xmlEscape(OdString(c.text)), c.expected) << c.expected;
}

TEST(CommonText, JsStringEscape)
{
  struct Case
  {
    const wchar_t* text;
    const char* expected;
  };
  const Case cases[] = {
      {L"a\\b", "a\\\\b"},
      {L"say \"hi\" 'x'", "say \\\"hi\\\" \\'x\\'"},
      {L"l1\nl2\r\t", "l1\\nl2\\r\\t"},
      {L"</script>", "<\\/script>"},
      {L"a/b", "a/b"},
      {L"\x0001", "\\u0001"},
      {L"\x2028\x00E9", "\\u2028\\u00E9"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(jsStringEscape(OdString(c.text)), c.expected) << c.expected;
}

TEST(CommonText, DecodeUnicodeEscapes)
{
  struct Case
  {
    const wchar_t* text;
    const wchar_t* expected;
  };
  const Case cases[] = {
      {L"x\\u0041y", L"xAy"},
      {L"\\u0041bc", L"Abc"},
      {L"\\u005Cu0041", L"A"},  // a decoded backslash starts a new escape
      {L"a\\u0000b", L"ab"},
      {L"end\\u41", L"endA"},   // a short escape at the end takes what there is
      {L"end\\u", L"end"},
      {L"no escapes", L"no escapes"},
      {L"\\U+0041", L"\\U+0041"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(std::wstring(decodeUnicodeEscapes(OdString(c.text)).c_str()), c.expected)
        << c.expected;
  EXPECT_TRUE(decodeUnicodeEscapes("L\\u0041Y") == OdString(L"LAY"));
  EXPECT_TRUE(decodeUnicodeEscapes(std::string("\\u00e9")) == OdString(L"\x00E9"));
}

TEST(CommonText, Environment)
{
  ::setenv("CX_COMMON_TEST_VAR", "value", 1);
  ::unsetenv("CX_COMMON_TEST_UNSET");
  std::string value = "old";
  EXPECT_TRUE(getEnv("CX_COMMON_TEST_VAR", value));
  EXPECT_EQ(value, "value");
  value = "old";
  EXPECT_FALSE(getEnv("CX_COMMON_TEST_UNSET", value));
  EXPECT_EQ(value, "old");
  EXPECT_EQ(getEnvOrEmpty("CX_COMMON_TEST_UNSET"), "");
}

TEST(CommonNumbers, TestsAndFormatting)
{
  EXPECT_TRUE(isNumber("-1.5"));
  EXPECT_FALSE(isNumber(""));
  EXPECT_FALSE(isNumber("1e5"));
  EXPECT_TRUE(isDigits("0123"));
  EXPECT_FALSE(isDigits("-1"));
  EXPECT_EQ(digitsToInt("042"), 42);
  EXPECT_EQ(digitsToInt("4x"), 0);
  EXPECT_EQ(digitsToInt("99999999999999999999"), INT_MAX);
  EXPECT_EQ(intToString(7, 3, '0'), "007");
  EXPECT_EQ(intToString(7, 0, '0'), "7");
  EXPECT_EQ(intToString(-7, 4, ' '), "  -7");
  EXPECT_EQ(intToString(12345, 2, '0'), "12345");
  EXPECT_EQ(toHex4(0xAB), "00ab");
  EXPECT_EQ(toHex4(0x12345), "12345");
  EXPECT_EQ(toHexString({0x00, 0x7F, 0xFF}), "007FFF");
}

TEST(CommonNumbers, Lists)
{
  const std::vector<std::string> list = {"Model", "Layout1"};
  EXPECT_TRUE(containsInt({1, 2}, 2));
  EXPECT_FALSE(containsString(list, "model"));
  std::vector<std::string>::const_iterator it;
  EXPECT_TRUE(findString(list, "Layout1", it));
  EXPECT_EQ(it - list.begin(), 1);
  EXPECT_EQ(indexOfNoCase(list, "LAYOUT1"), 1);
  EXPECT_EQ(indexOfNoCase(list, "none"), -1);
}

TEST(CommonRandom, AlphabetAndWildcards)
{
  for (int i = 0; i < 200; ++i)
  {
    const char c = randomLowerAlnum();
    EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'));
    const char l = randomLetter();
    EXPECT_TRUE(l >= 'a' && l <= 'z');
  }
  EXPECT_EQ(randomString(8, true).size(), 8u);
  EXPECT_EQ(timeStamp().size(), 17u);

  struct Case
  {
    const char* pattern;
    const char* text;
    bool match;
  };
  const Case cases[] = {
      {"*", "", true},        {"a*", "abc", true},    {"*c", "abc", true},
      {"a?c", "abc", true},   {"a?c", "ac", false},   {"a*b*c", "axxbyyc", true},
      {"a*b", "abab", true},  {"A*", "abc", false},   {"abc", "abcd", false},
      {"", "", true},         {"**", "x", true},      {"*x", "abc", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(wildcardMatch(c.pattern, c.text), c.match) << c.pattern << " " << c.text;
}

TEST(CommonGeometry, PolarPointUsesItsFactor)
{
  double x = 0, y = 0;
  polarPoint(x, y, 1.0, 2.0, 10.0, 90.0);
  EXPECT_DOUBLE_EQ(y, std::sin(90.0 * 0.017453) * 10.0 + 2.0);
  EXPECT_NE(y, 12.0);
  EXPECT_DOUBLE_EQ(x, std::cos(90.0 * 0.017453) * 10.0 + 1.0);
}

TEST(CommonGeometry, PointInPolygon)
{
  const std::vector<Pt2> square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  EXPECT_TRUE(pointInPolygon(square, 0.5, 0.5));
  EXPECT_FALSE(pointInPolygon(square, 1.5, 0.5));
  EXPECT_FALSE(pointInPolygon(std::vector<Pt2>(), 0, 0));
  // A concave polygon: the notch is outside although inside the box.
  const std::vector<Pt2> u = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
  EXPECT_FALSE(pointInPolygon(u, 1.5, 2.0));
  EXPECT_TRUE(pointInPolygon(u, 0.5, 2.0));
  OdArray<Pt3> solid;
  solid.append(Pt3{0, 0, 5});
  solid.append(Pt3{2, 0, 5});
  solid.append(Pt3{0, 2, 5});
  EXPECT_TRUE(isPointInPolygon(solid, 0.5, 0.5));
  EXPECT_FALSE(isPointInPolygon(solid, 1.5, 1.5));
}

TEST(CommonGeometry, SegmentsIntersect)
{
  double x = -1, y = -1;
  EXPECT_TRUE(segmentsIntersect(x, y, 0, 0, 2, 2, 0, 2, 2, 0));
  EXPECT_DOUBLE_EQ(x, 1.0);
  EXPECT_DOUBLE_EQ(y, 1.0);
  EXPECT_FALSE(segmentsIntersect(x, y, 0, 0, 1, 0, 0, 1, 1, 1));  // parallel
  EXPECT_FALSE(segmentsIntersect(x, y, 0, 0, 1, 1, 5, 5, 6, 7));  // boxes apart
  EXPECT_TRUE(segmentsIntersect(x, y, 0, 0, 4, 0, 2, 0, 2, 3));  // touching end
  EXPECT_DOUBLE_EQ(x, 2.0);
  EXPECT_DOUBLE_EQ(y, 0.0);
}

TEST(CommonDrawingFiles, VersionProbe)
{
  std::string text;
  EXPECT_EQ(dwgVersionOfFile("plan.txt", text), -2);
  EXPECT_EQ(dwgVersionOfFile("/nonexistent/dir/plan.dwg", text), -10);

  TempFile dwg("AC1015 and more");
  const std::string dwgPath = dwg.path() + ".dwg";
  ASSERT_TRUE(copyFile(dwg.path(), dwgPath));
  EXPECT_EQ(dwgVersionOfFile(dwgPath, text), 2000);
  EXPECT_EQ(text, "AC1015");
  std::remove(dwgPath.c_str());

  TempFile dxf("0\nSECTION\n9\n$acadver\n1\nac1027\n");
  const std::string dxfPath = dxf.path() + ".DXF";
  ASSERT_TRUE(copyFile(dxf.path(), dxfPath));
  EXPECT_EQ(dwgVersionOfFile(dxfPath, text), 2013);
  EXPECT_EQ(text, "AC1027");

  TempFile odd("0\nSECTION\n9\n$ACADVER\n1\nAC9999\n");
  const std::string oddPath = odd.path() + ".dxf";
  ASSERT_TRUE(copyFile(odd.path(), oddPath));
  CoutCapture capture;
  EXPECT_EQ(dwgVersionOfFile(oddPath, text), -999);
  EXPECT_EQ(capture.text(), "Unsupported AutoCAD Version: AC9999\n");
  std::remove(dxfPath.c_str());
  std::remove(oddPath.c_str());
}

TEST(CommonDrawingFiles, LayerListFile)
{
  const std::vector<std::string> names = {"walls", "doors", "text", "dim1"};
  std::vector<bool> layers = {false, true, true, false};
  TempFile list("ignored\n[ON]\nwal*\n  dim?  \n[part off]\ndim1\n");
  EXPECT_EQ(applyLayerListFile(list.path(), names, layers), 0);
  EXPECT_EQ(layers, (std::vector<bool>{true, false, false, false}));

  std::vector<bool> unchanged = {true, false, true, false};
  EXPECT_EQ(applyLayerListFile(list.path() + ".missing", names, unchanged), 0);
  EXPECT_EQ(unchanged, (std::vector<bool>{true, false, true, false}));
}
