// Narrow strings: code page tag through copies and edits, storage reuse, index faults.
#include <gtest/gtest.h>

#include <string>

#include "OdAnsiString.h"
#include "OdError.h"
#include "OdString.h"

namespace
{
const OdAnsiStringData* headerOf(const OdAnsiString& s)
{
  return reinterpret_cast<const OdAnsiStringData*>(s.c_str()) - 1;
}

bool isShared(const OdAnsiString& s)
{
  return s.c_str() == OdAnsiString::kEmptyData.text;
}
}  // namespace

TEST(OdAnsiString, EmptyStringsShareTheEmptyStorage)
{
  EXPECT_EQ(-1, OdAnsiString::kEmptyData.header.nRefCount);
  const OdAnsiString forms[] = {OdAnsiString(), OdAnsiString(""), OdAnsiString(nullptr),
                                OdAnsiString("", 30), OdAnsiString("abc", 0, 30),
                                OdAnsiString('x', 0)};
  for (const OdAnsiString& s : forms)
  {
    EXPECT_TRUE(isShared(s));
    EXPECT_TRUE(s.isEmpty());
    EXPECT_EQ(0, s.getCodePage());
  }
}

TEST(OdAnsiString, CodePageTravelsWithCopiesAndExtracts)
{
  OdAnsiString s("abc", 30);
  EXPECT_EQ(30, s.getCodePage());
  const OdAnsiString b = s.mid(1, 1);
  EXPECT_STREQ("b", b.c_str());
  EXPECT_EQ(30, b.getCodePage());
  EXPECT_EQ(30, s.left(2).getCodePage());
  EXPECT_EQ(30, s.right(1).getCodePage());

  OdAnsiString copy(s);
  EXPECT_EQ(s.c_str(), copy.c_str());
  copy += "d";  // new storage for the shared copy: no code page
  EXPECT_STREQ("abcd", copy.c_str());
  EXPECT_EQ(0, copy.getCodePage());
  EXPECT_STREQ("abc", s.c_str());

  OdAnsiString byte(s);
  byte += 'd';  // a single byte carries the code page into new storage
  EXPECT_EQ(30, byte.getCodePage());

  OdAnsiString edited(s);
  edited.makeUpper();  // copy before write keeps the code page
  EXPECT_EQ(30, edited.getCodePage());
  EXPECT_STREQ("ABC", edited.c_str());
  EXPECT_STREQ("abc", s.c_str());
}

TEST(OdAnsiString, SetCodePage)
{
  OdAnsiString empty;
  empty.setCodePage(30);
  EXPECT_FALSE(isShared(empty));
  EXPECT_TRUE(empty.isEmpty());
  EXPECT_EQ(30, empty.getCodePage());
  EXPECT_EQ(0, OdAnsiString::kEmptyData.header.codePage);

  OdAnsiString s("abc");
  OdAnsiString sharer(s);
  s.setCodePage(12);  // written into the shared storage
  EXPECT_EQ(12, sharer.getCodePage());

  OdAnsiString buffer("abc", 30);
  buffer.getBufferSetLength(5);
  EXPECT_EQ(0, buffer.getCodePage());
  EXPECT_EQ(5, buffer.getLength());
}

TEST(OdAnsiString, AssignmentReusesPrivateStorage)
{
  OdAnsiString s("0123456789");
  const char* storage = s.c_str();
  s = "";
  EXPECT_EQ(storage, s.c_str());
  EXPECT_EQ(0, s.getLength());
  EXPECT_EQ(10, headerOf(s)->nCapacity);
  s = "abc";
  EXPECT_EQ(storage, s.c_str());
  s = s.c_str() + 1;  // from its own text
  EXPECT_STREQ("bc", s.c_str());
  s = 'z';
  EXPECT_STREQ("z", s.c_str());

  OdAnsiString other("xyz", 30);
  s = other;
  EXPECT_EQ(other.c_str(), s.c_str());
  s.empty();
  EXPECT_TRUE(isShared(s));
}

TEST(OdAnsiString, LockedStorageIsCopiedWithoutItsCodePage)
{
  OdAnsiString s("abc", 30);
  char* p = s.lockBuffer();
  OdAnsiString copy(s);
  EXPECT_NE(s.c_str(), copy.c_str());
  EXPECT_EQ(0, copy.getCodePage());
  p[0] = 'x';
  EXPECT_STREQ("abc", copy.c_str());
  s.unlockBuffer();
  EXPECT_EQ(1, headerOf(s)->nRefCount);
  OdAnsiString sharer(s);
  s.unlockBuffer();  // not locked: leaves the count of two alone
  EXPECT_EQ(2, headerOf(s)->nRefCount);
}

TEST(OdAnsiString, IndexesOutsideTheText)
{
  OdAnsiString s("ab");
  EXPECT_EQ('b', s.getAt(1));
  EXPECT_EQ(0, s.getAt(2));
  EXPECT_EQ(0, s[-1]);
  EXPECT_THROW(s.setAt(2, 'x'), OdError_InvalidIndex);
  EXPECT_THROW(s.setAt(-1, 'x'), OdError_InvalidIndex);
  EXPECT_THROW(OdAnsiString().setAt(0, 'x'), OdError_InvalidIndex);
  OdAnsiString shared(s);
  s.setAt(0, 'x');
  EXPECT_STREQ("xb", s.c_str());
  EXPECT_STREQ("ab", shared.c_str());
}

TEST(OdAnsiString, SearchingAndExtracting)
{
  const OdAnsiString s("abcabc");
  EXPECT_EQ(4, s.find('b', 2));
  EXPECT_EQ(-1, s.find('b', 6));
  EXPECT_EQ(3, s.find("abc", 1));
  EXPECT_EQ(-1, s.find("a", 7));
  EXPECT_EQ(4, s.reverseFind('b'));
  EXPECT_EQ(2, s.findOneOf("xc"));
  EXPECT_STREQ("", s.mid(10, 2).c_str());
  EXPECT_STREQ("ab", s.mid(-3, 2).c_str());
  EXPECT_STREQ("cabc", s.mid(2).c_str());
  EXPECT_EQ(s.c_str(), s.left(99).c_str());
  EXPECT_STREQ("abca", s.spanIncluding("abc").left(4).c_str());
  EXPECT_STREQ("ab", s.spanExcluding("c").c_str());
}

TEST(OdAnsiString, Editing)
{
  OdAnsiString d("abcdef");
  EXPECT_EQ(3, d.deleteChars(3, 10));
  EXPECT_STREQ("abc", d.c_str());

  OdAnsiString i("ab", 30);
  EXPECT_EQ(3, i.insert(-5, 'x'));
  EXPECT_EQ(5, i.insert(99, "yz"));
  EXPECT_STREQ("xabyz", i.c_str());
  EXPECT_EQ(30, i.getCodePage());
  EXPECT_EQ(7, i.insert(1, i.c_str() + 3));  // its own text
  EXPECT_STREQ("xyzabyz", i.c_str());

  OdAnsiString r("aaaa", 30);
  EXPECT_EQ(2, r.replace("aa", "xyz"));
  EXPECT_STREQ("xyzxyz", r.c_str());
  EXPECT_EQ(30, r.getCodePage());
  EXPECT_EQ(0, r.replace("", "q"));
  EXPECT_EQ(2, r.replace('z', 'Z'));
  EXPECT_EQ(2, r.remove('x'));
  EXPECT_STREQ("yZyZ", r.c_str());

  OdAnsiString tab("ab\t");
  tab.trimRight();
  EXPECT_STREQ("ab\t", tab.c_str());  // only ' ' is a blank
  OdAnsiString blanks("  ab  ");
  blanks.trimLeft().trimRight();
  EXPECT_STREQ("ab", blanks.c_str());
  OdAnsiString set("xyxabyx");
  set.trimLeft("xy").trimRight('x');
  EXPECT_STREQ("aby", set.c_str());

  OdAnsiString c("aB\xE9z");
  c.makeUpper();
  EXPECT_STREQ("AB\xE9Z", c.c_str());
  c.makeLower();
  EXPECT_STREQ("ab\xE9z", c.c_str());
  c.makeReverse();
  EXPECT_STREQ("z\xE9""ba", c.c_str());
}

TEST(OdAnsiString, ConcatenationAndBuffers)
{
  const OdAnsiString a("ab", 30);
  EXPECT_STREQ("abcd", (a + OdAnsiString("cd")).c_str());
  EXPECT_EQ(0, (a + "c").getCodePage());
  EXPECT_STREQ("xab", ("x" + a).c_str());
  EXPECT_STREQ("ab!", (a + '!').c_str());
  EXPECT_STREQ("!ab", ('!' + a).c_str());
  EXPECT_TRUE(isShared(OdAnsiString() + ""));

  OdAnsiString s("ab");
  s.getBuffer(10);
  const char* storage = s.c_str();
  s += "cd";
  s += s;
  EXPECT_STREQ("abcdabcd", s.c_str());
  EXPECT_EQ(storage, s.c_str());
  s.freeExtra();
  EXPECT_EQ(8, headerOf(s)->nCapacity);
  char* p = s.getBufferSetLength(3);
  EXPECT_STREQ("abc", p);
  s.releaseBuffer(1000);  // cut to the capacity
  EXPECT_EQ(headerOf(s)->nCapacity, s.getLength());
}

TEST(OdAnsiString, FromWideText)
{
  OdString wide(L"caf\x00E9");
  OdAnsiString a(wide);
  EXPECT_STREQ("caf\xE9", a.c_str());
  EXPECT_EQ(0, a.getCodePage());
  OdAnsiString tagged(wide, 30);
  EXPECT_EQ(30, tagged.getCodePage());
  OdAnsiString assigned;
  assigned = OdString("kept", 30);
  EXPECT_EQ(30, assigned.getCodePage());  // the narrow form is shared as it is
  OdAnsiString empty(OdString(), 30);
  EXPECT_TRUE(empty.isEmpty());
  EXPECT_EQ(30, empty.getCodePage());
}
