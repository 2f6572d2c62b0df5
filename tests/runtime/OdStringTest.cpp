// Wide strings: sharing and copy on write, narrow and static forms, editing, index faults.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "OdAnsiString.h"
#include "OdArray.h"
#include "OdAssert.h"
#include "OdError.h"
#include "OdString.h"
#include "RuntimeTestSupport.h"

namespace
{
std::vector<std::string> g_expressions;
std::vector<int> g_lines;
void recordReport(const char* expression, const char*, int line)
{
  g_expressions.push_back(expression);
  g_lines.push_back(line);
}

OdString::StaticRecord g_constant;
const OdChar g_constantText[] = L"CONSTANT";
struct ConstantInit
{
  ConstantInit() { OdString::constructStatic(g_constant, g_constantText); }
} g_constantInit;
}  // namespace

TEST(OdString, EmptyStringsShareTheEmptyBlock)
{
  EXPECT_EQ(-1, OdString::kEmptyData.nRefCount);
  OdString a;
  OdString b(L"");
  OdString c(static_cast<const OdChar*>(nullptr));
  OdString d(L'x', 0);
  OdString e(a);
  for (const OdString* s : {&a, &b, &c, &d, &e})
  {
    EXPECT_EQ(&OdString::kEmptyData, s->getData());
    EXPECT_TRUE(s->isEmpty());
    EXPECT_EQ(0, s->getLength());
  }
  EXPECT_EQ(&OdString::kEmptyData, OdString::kEmptyString.getData());
  EXPECT_EQ(-1, OdString::kEmptyData.nRefCount);
}

TEST(OdString, CopiesShareUntilOneIsChanged)
{
  OdString a(L"hello");
  OdString b(a);
  EXPECT_EQ(a.getData(), b.getData());
  EXPECT_EQ(2, a.getData()->nRefCount);
  b.setAt(0, L'j');
  EXPECT_EQ(L"hello", text(a));
  EXPECT_EQ(L"jello", text(b));
  EXPECT_EQ(1, a.getData()->nRefCount);

  OdString c;
  c = a;
  EXPECT_EQ(a.getData(), c.getData());
  c += L"!";
  EXPECT_EQ(L"hello", text(a));
  EXPECT_EQ(L"hello!", text(c));
}

TEST(OdString, LockedBuffersAreCopiedNotShared)
{
  OdString a(L"abc");
  OdChar* p = a.lockBuffer();
  EXPECT_EQ(-1, a.getData()->nRefCount);
  OdString copy(a);
  EXPECT_NE(a.getData(), copy.getData());
  OdString assigned;
  assigned = a;
  EXPECT_NE(a.getData(), assigned.getData());
  p[0] = L'x';
  EXPECT_EQ(L"abc", text(copy));
  EXPECT_EQ(L"abc", text(assigned));
  EXPECT_EQ(L"xbc", text(a));
  a.unlockBuffer();
  EXPECT_EQ(1, a.getData()->nRefCount);
}

TEST(OdString, UnlockLeavesSharedAndStaticBlocksAlone)
{
  OdString a(L"abc");
  OdString b(a);
  a.unlockBuffer();  // not locked: the count of two sharers must survive
  EXPECT_EQ(2, a.getData()->nRefCount);
  OdString constant(g_constant.string);
  g_constant.string.unlockBuffer();
  EXPECT_EQ(-2, g_constant.data.nRefCount);
}

TEST(OdString, StaticConstantsReferToTheirTextAndAreCopiedOnAssignment)
{
  const OdString& constant = g_constant.string;
  EXPECT_EQ(&g_constant.data, constant.getData());
  EXPECT_EQ(-2, g_constant.data.nRefCount);
  EXPECT_EQ(g_constantText, constant.c_str());
  EXPECT_EQ(8, constant.getLength());

  OdString ordinary(L"x");
  ordinary = constant;
  EXPECT_NE(constant.getData(), ordinary.getData());
  EXPECT_NE(g_constantText, ordinary.c_str());
  EXPECT_EQ(L"CONSTANT", text(ordinary));
  ordinary.makeLower();
  EXPECT_EQ(L"CONSTANT", text(constant));
  OdString copy(constant);
  EXPECT_NE(constant.getData(), copy.getData());
  EXPECT_EQ(-2, g_constant.data.nRefCount);
}

TEST(OdString, NarrowTextStaysNarrowUntilWideIsNeeded)
{
  const char* narrow = "abc";
  OdString s(narrow, 30);
  EXPECT_EQ(nullptr, s.getData()->unicodeBuffer);
  EXPECT_FALSE(s.isEmpty());
  const char* before = s.toAnsiCStr();
  EXPECT_STREQ("abc", before);
  EXPECT_EQ(3, s.getLength());  // builds the wide form
  EXPECT_NE(nullptr, s.getData()->unicodeBuffer);
  EXPECT_EQ(before, s.toAnsiCStr());  // the narrow form is kept as it was
  EXPECT_EQ(3, s.ansiLength());
  EXPECT_EQ(0, s.compareAnsi("abc"));

  OdString assigned;
  assigned = "xyz";
  EXPECT_EQ(nullptr, assigned.getData()->unicodeBuffer);
  EXPECT_EQ(L"xyz", text(assigned));

  OdString fromEmptyNarrow("", 30);
  EXPECT_TRUE(fromEmptyNarrow.isEmpty());
  EXPECT_EQ(0, fromEmptyNarrow.getLength());
}

TEST(OdString, NarrowFormIsBuiltOnDemandAndDroppedOnChange)
{
  OdString s(L"caf\x00E9");
  EXPECT_EQ(nullptr, s.getData()->ansiString);
  EXPECT_STREQ("caf\xE9", s.toAnsiCStr());
  EXPECT_NE(nullptr, s.getData()->ansiString);
  s.makeUpper();
  EXPECT_EQ(nullptr, s.getData()->ansiString);
  EXPECT_EQ(L"CAF\x00C9", text(s));

  OdAnsiString a(OdString(L"\x00E9"));
  EXPECT_STREQ("\xE9", a.c_str());
}

TEST(OdString, AnsiConstructionSharesANarrowFormOfAMatchingPage)
{
  OdString s("abc", 30);
  OdAnsiString samePage(s, 30);
  OdAnsiString anyPage(s, 0);
  const char* narrow = s.toAnsiCStr();
  EXPECT_EQ(narrow, samePage.c_str());
  EXPECT_EQ(narrow, anyPage.c_str());
  EXPECT_EQ(30, anyPage.getCodePage());
}

TEST(OdString, GetAtReportsAndAnswersZeroOutsideTheText)
{
  g_expressions.clear();
  g_lines.clear();
  const OdAssertFuncPtr previous = odrxSetAssertFunction(&recordReport);
  OdString s(L"ab");
  EXPECT_EQ(L'b', s.getAt(1));
  EXPECT_EQ(0, s.getAt(-1));
  EXPECT_EQ(0, s[2]);
  EXPECT_EQ(0, OdString().getAt(0));
  odrxSetAssertFunction(previous);
  ASSERT_EQ(3u, g_expressions.size());
  EXPECT_EQ("charIndex >= 0", g_expressions[0]);
  EXPECT_EQ(162, g_lines[0]);
  EXPECT_EQ("charIndex < getData()->nDataLength", g_expressions[1]);
  EXPECT_EQ(163, g_lines[1]);
}

TEST(OdString, SetAtThrowsForAnIndexOutsideTheText)
{
  OdString s(L"ab");
  OdString shared(s);
  EXPECT_THROW(s.setAt(2, L'x'), OdError_InvalidIndex);
  EXPECT_THROW(s.setAt(-1, L'x'), OdError_InvalidIndex);
  EXPECT_THROW(OdString().setAt(0, L'x'), OdError_InvalidIndex);
  EXPECT_EQ(s.getData(), shared.getData());  // a refused write does not unshare
  try
  {
    s.setAt(5, L'x');
  }
  catch (const OdError& e)
  {
    EXPECT_EQ(eInvalidIndex, e.code());
  }
}

TEST(OdString, Searching)
{
  const OdString s(L"abcabc");
  EXPECT_EQ(1, s.find(L'b'));
  EXPECT_EQ(4, s.find(L'b', 2));
  EXPECT_EQ(1, s.find(L'b', -7));
  EXPECT_EQ(-1, s.find(L'b', 6));
  EXPECT_EQ(3, s.find(L"abc", 1));
  EXPECT_EQ(6, s.find(L"", 6));
  EXPECT_EQ(-1, s.find(L"a", 7));
  EXPECT_EQ(4, s.reverseFind(L'b'));
  EXPECT_EQ(1, s.reverseFind(L'b', 3));
  EXPECT_EQ(-1, s.reverseFind(L'b', -1));
  EXPECT_EQ(4, s.reverseFind(L'b', 100));  // clamped to the last character
  EXPECT_EQ(-1, OdString().reverseFind(L'b', 5));
  EXPECT_EQ(2, s.findOneOf(L"xc"));
  EXPECT_EQ(-1, s.findOneOf(nullptr));
}

TEST(OdString, Extracting)
{
  const OdString s(L"hello");
  struct Case
  {
    OdString result;
    const wchar_t* expected;
  } cases[] = {
      {s.mid(10, 2), L""},      {s.mid(-3, 2), L"he"},       {s.mid(1, 99), L"ello"},
      {s.mid(2), L"llo"},       {s.mid(5), L""},              {s.left(-1), L""},
      {s.left(2), L"he"},       {s.right(3), L"llo"},         {s.right(99), L"hello"},
      {s.spanIncluding(L"leh"), L"hell"},                     {s.spanExcluding(L"o"), L"hell"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.expected, text(c.result));
  EXPECT_EQ(s.getData(), s.left(99).getData());
  EXPECT_EQ(s.getData(), s.mid(0, 5).getData());
}

TEST(OdString, InsertingAndDeleting)
{
  OdString s(L"ab");
  EXPECT_EQ(3, s.insert(-5, L'x'));
  EXPECT_EQ(L"xab", text(s));
  OdString t(L"ab");
  EXPECT_EQ(3, t.insert(99, L'x'));
  EXPECT_EQ(L"abx", text(t));
  EXPECT_EQ(5, t.insert(1, L"--"));
  EXPECT_EQ(L"a--bx", text(t));
  EXPECT_EQ(5, t.insert(0, static_cast<const OdChar*>(nullptr)));
  // Inserting the string's own text.
  OdString self(L"xy");
  self.insert(1, self.c_str());
  EXPECT_EQ(L"xxyy", text(self));

  OdString d(L"abcdef");
  EXPECT_EQ(3, d.deleteChars(3, 10));
  EXPECT_EQ(L"abc", text(d));
  EXPECT_EQ(3, d.deleteChars(5, 1));
  EXPECT_EQ(2, d.deleteChars(-1));
  EXPECT_EQ(L"bc", text(d));

  OdString r(L"a.b.c");
  EXPECT_EQ(2, r.remove(L'.'));
  EXPECT_EQ(L"abc", text(r));
}

TEST(OdString, Replacing)
{
  OdString s(L"aaaa");
  EXPECT_EQ(2, s.replace(L"aa", L"b"));
  EXPECT_EQ(L"bb", text(s));
  EXPECT_EQ(0, s.replace(L"", L"x"));
  EXPECT_EQ(0, s.replace(nullptr, L"x"));
  EXPECT_EQ(0, s.replace(L"zz", L"x"));

  OdString grow(L"a-a");
  OdString shared(grow);
  EXPECT_EQ(2, grow.replace(L"a", L"xyz"));
  EXPECT_EQ(L"xyz-xyz", text(grow));
  EXPECT_EQ(L"a-a", text(shared));
  EXPECT_EQ(2, grow.replace(L"xyz", nullptr));
  EXPECT_EQ(L"-", text(grow));

  OdString chars(L"a.b.c");
  EXPECT_EQ(2, chars.replace(L'.', L'/'));
  EXPECT_EQ(L"a/b/c", text(chars));
  EXPECT_EQ(0, chars.replace(L'x', L'x'));
  OdString empty;
  EXPECT_EQ(0, empty.replace(L'a', L'b'));

  // Occurrences behind a 0 unit inside the text are replaced too.
  const OdChar withZero[] = {L'a', 0, L'a'};
  OdString z(withZero, 3);
  EXPECT_EQ(2, z.replace(L"a", L"bb"));
  EXPECT_EQ(5, z.getLength());
  EXPECT_EQ(std::wstring(L"bb\0bb", 5), text(z));

  // Old and new text taken from the string itself.
  OdString own(L"abab");
  EXPECT_EQ(2, own.replace(own.c_str() + 2, own.c_str() + 3));
  EXPECT_EQ(L"bb", text(own));
}

TEST(OdString, Trimming)
{
  OdString s(L"ab \t\n");
  s.trimRight();
  EXPECT_EQ(L"ab", text(s));
  OdString t(L"  \tab ");
  t.trimLeft();
  EXPECT_EQ(L"ab ", text(t));
  OdString u(L"xyxab");
  u.trimLeft(L"xy");
  EXPECT_EQ(L"ab", text(u));
  OdString v(L"abzz");
  v.trimRight(L'z');
  EXPECT_EQ(L"ab", text(v));
  v.trimLeft(L'a').trimRight(L"b");
  EXPECT_EQ(L"", text(v));
  OdString shared(L"x ");
  OdString keep(shared);
  shared.trimRight(static_cast<const OdChar*>(nullptr));
  EXPECT_EQ(keep.getData(), shared.getData());  // an empty set skips the copy
  OdString().trimLeft().trimRight();
}

TEST(OdString, CaseAndReversal)
{
  OdString s(L"Straße \x03C3");
  s.makeUpper();
  EXPECT_EQ(L"STRAßE \x03A3", text(s));
  s.makeLower();
  EXPECT_EQ(L"straße \x03C3", text(s));
  s.makeReverse();
  EXPECT_EQ(L"\x03C3 eßarts", text(s));
}

TEST(OdString, Concatenation)
{
  const OdString a(L"ab");
  const OdString b(L"cd");
  EXPECT_EQ(L"abcd", text(a + b));
  EXPECT_EQ(L"abx", text(a + L"x"));
  EXPECT_EQ(L"xab", text(L"x" + a));
  EXPECT_EQ(L"ab!", text(a + L'!'));
  EXPECT_EQ(L"!ab", text(L'!' + a));
  EXPECT_EQ(L"ab", text(a + static_cast<const OdChar*>(nullptr)));
  EXPECT_EQ(&OdString::kEmptyData, (OdString() + OdString()).getData());

  OdString s(L"x");
  s += static_cast<OdChar>(0);
  EXPECT_EQ(1, s.getLength());
  s += L'y';
  s += b;
  s += "z";
  s += static_cast<const OdChar*>(nullptr);
  EXPECT_EQ(L"xycdz", text(s));
  s += s;
  EXPECT_EQ(L"xycdzxycdz", text(s));
}

TEST(OdString, AppendUsesSpareCapacityInPlace)
{
  OdString s(L"ab");
  s.getBuffer(10);
  s.releaseBuffer();
  const OdChar* buffer = s.c_str();
  EXPECT_EQ(10, s.getData()->nCapacity);
  s += L"cdef";
  EXPECT_EQ(buffer, s.c_str());
  EXPECT_EQ(L"abcdef", text(s));
  // Without spare room an append reallocates to the exact size.
  OdString t(L"ab");
  t += L"c";
  EXPECT_EQ(3, t.getData()->nCapacity);
  t.freeExtra();
  s.freeExtra();
  EXPECT_EQ(6, s.getData()->nCapacity);
}

// Appends past the capacity: a private block grows to exactly the new length and
// drops its narrow form; a shared block is left to its other owners; a piece of
// the string's own text appended to itself survives the growth.
TEST(OdString, AppendBeyondCapacity)
{
  OdString s(L"abc");
  s.toAnsiCStr();
  ASSERT_NE(nullptr, s.getData()->ansiString);
  s += L"de";
  EXPECT_EQ(L"abcde", text(s));
  EXPECT_EQ(5, s.getData()->nCapacity);
  EXPECT_EQ(nullptr, s.getData()->ansiString);
  EXPECT_STREQ("abcde", s.toAnsiCStr());

  for (int i = 0; i < 200; ++i)
    s += static_cast<OdChar>(L'a' + i % 26);
  EXPECT_EQ(205, s.getLength());
  EXPECT_EQ(205, s.getData()->nCapacity);
  EXPECT_EQ(L'r', s[204]);

  OdString shared(s);
  shared += L'!';
  EXPECT_EQ(205, s.getLength());
  EXPECT_EQ(206, shared.getLength());
  EXPECT_EQ(1, s.getData()->nRefCount);

  OdString t(L"abcdef");
  t.append(t.c_str() + 1, 3);
  EXPECT_EQ(L"abcdefbcd", text(t));
  EXPECT_EQ(9, t.getData()->nCapacity);
}

TEST(OdString, BufferAccess)
{
  OdString s(L"abc");
  OdString shared(s);
  OdChar* p = s.getBuffer(8);
  EXPECT_NE(shared.getData(), s.getData());
  wcscpy(p, L"wxyz");
  s.releaseBuffer();
  EXPECT_EQ(L"wxyz", text(s));
  EXPECT_EQ(L"abc", text(shared));

  p = s.getBufferSetLength(2);
  EXPECT_EQ(L"wx", text(s));
  // A claimed length beyond the buffer is cut to the capacity.
  s.releaseBuffer(1000);
  EXPECT_EQ(s.getData()->nCapacity, s.getLength());

  OdString empty;
  empty.getBufferSetLength(0);
  empty.releaseBuffer();
  EXPECT_EQ(&OdString::kEmptyData, empty.getData());

  OdString fromNarrow("narrow", 0);
  OdChar* q = fromNarrow.getBuffer(0);
  EXPECT_EQ(std::wstring(L"narrow"), std::wstring(q));
  EXPECT_EQ(nullptr, fromNarrow.getData()->ansiString);
}

TEST(OdString, AssignmentForms)
{
  OdString s(L"abc");
  s = L'x';
  EXPECT_EQ(L"x", text(s));
  s = static_cast<const OdChar*>(nullptr);
  EXPECT_EQ(&OdString::kEmptyData, s.getData());
  s = OdAnsiString("narrow");
  EXPECT_EQ(L"narrow", text(s));
  s = s.c_str() + 2;  // from its own text
  EXPECT_EQ(L"rrow", text(s));
  s.empty();
  EXPECT_TRUE(s.isEmpty());
  EXPECT_EQ(&OdString::kEmptyData, s.getData());

  // Emptying a locked string keeps the buffer its holder writes through.
  OdString locked(L"abc");
  OdChar* p = locked.lockBuffer();
  locked = L"";
  EXPECT_EQ(p, locked.c_str());
  EXPECT_EQ(0, locked.getLength());
  locked.unlockBuffer();
}

TEST(OdString, Comparison)
{
  const OdString a(L"abc");
  EXPECT_EQ(0, a.compare(L"abc"));
  EXPECT_LT(a.compare(L"abd"), 0);
  EXPECT_GT(a.compare(nullptr), 0);
  EXPECT_TRUE(a == OdString(L"abc"));
  EXPECT_TRUE(a != L"ABC");
  EXPECT_EQ(0, a.compareNoCase(L"ABC"));
  EXPECT_EQ(0, a.iCompare(OdString(L"AbC")));
  EXPECT_TRUE(OdString(L"a") < OdString(L"b"));
  EXPECT_TRUE(OdString("abc", 30) == a);  // the narrow side compares as wide text
}

TEST(OdString, CopiesMayBeTakenAndDroppedOnSeveralThreads)
{
  const OdString shared(L"shared text");
  OdArray<OdString> array;
  array.append(shared);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
  {
    threads.emplace_back([&] {
      for (int i = 0; i < 20000; ++i)
      {
        OdString copy(shared);
        OdArray<OdString> arrayCopy(array);
        if (copy.getLength() != 11 || arrayCopy.length() != 1)
          ADD_FAILURE();
      }
    });
  }
  for (std::thread& t : threads)
    t.join();
  EXPECT_EQ(2, shared.getData()->nRefCount);  // itself and the array element
  EXPECT_EQ(1, (reinterpret_cast<const OdArrayBuffer*>(array.getPtr()) - 1)->m_nRefCounter);
}
