// Symbol name rules: the check of the strict and extended sets by position and
// bar, the repair of hostile names, generated prefixes, collisions and limits.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../../runtime/RuntimeTestSupport.h"
#include "DbSymbolNameRepair.h"
#include "OdDbDatabase.h"

namespace
{
std::wstring repeat(wchar_t ch, size_t count)
{
  return std::wstring(count, ch);
}

class SymbolNameRepair : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    oddbResetSymbolRepairCounters();
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
    m_pOther = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
  }
  void TearDown() override
  {
    m_pDb.release();
    m_pOther.release();
    oddbResetSymbolRepairCounters();
  }

  static std::wstring extended(const std::wstring& name, wchar_t replacement, bool bar = false,
                               OdDbDatabase* pDb = nullptr, bool prefix = false)
  {
    OdString result(L"stale");
    const OdResult status =
        oddbRepairExtendedSymbolName(result, OdString(name.c_str()), pDb, bar, replacement, prefix);
    EXPECT_EQ(eOk, status);
    return text(result);
  }

  OdDbDatabasePtr m_pDb;
  OdDbDatabasePtr m_pOther;
};
}  // namespace

// Checking ------------------------------------------------------------------

// The index of the first refused character in both sets, with and without the
// bar, -1 for a name that keeps the rules.
TEST_F(SymbolNameRepair, TheFirstRefusedCharacterByPositionSetAndBar)
{
  struct Case
  {
    std::wstring name;
    int strict;
    int strictBar;
    int extended;
    int extendedBar;
  };
  const Case kCases[] = {
      {L"Layer-1_$", -1, -1, -1, -1},
      {L"", 0, 0, 0, 0},
      {L"A B", 1, 1, -1, -1},
      {L" A", 0, 0, 0, 0},
      {L"A ", 1, 1, 1, 1},
      {L" ", 0, 0, 0, 0},
      {L"A|B", 1, -1, 1, -1},
      {L"|AB", 0, 0, 0, 0},
      {L"AB|", 2, 2, 2, 2},
      {L"|", 0, 0, 0, 0},
      {L"A*B", 1, 1, 1, 1},
      {L"Ab(1)", 2, 2, -1, -1},
      {L"\u00C4\u00D6\u00DF", -1, -1, -1, -1},  // letters beyond ASCII
      {L"A\u20AC", 1, 1, -1, -1},               // a currency sign: printable, no letter
      {L"\u4E2D\u6587", -1, -1, -1, -1},        // ideographs
      {L"A\u00A0B", 1, 1, -1, -1},              // no-break space, any position in the extended set
      {std::wstring(L"A") + wchar_t(0xD800), 1, 1, 1, 1},   // a lone surrogate from broken UTF-16
      {std::wstring(L"A") + wchar_t(0x1F600), 1, 1, 1, 1},  // beyond the 16-bit range
      {L"A\x7F", 1, 1, 1, 1},
      {L"A\tB", 1, 1, 1, 1},
  };
  for (const Case& c : kCases)
  {
    SCOPED_TRACE(testing::Message() << "case " << (&c - kCases));
    EXPECT_EQ(c.strict,
              oddbFindInvalidSymbolNameChar(c.name.c_str(), false, oddbSymbolNameRangesStrict,
                                            oddbSymbolNameClassesStrict));
    EXPECT_EQ(c.strictBar,
              oddbFindInvalidSymbolNameChar(c.name.c_str(), true, oddbSymbolNameRangesStrict,
                                            oddbSymbolNameClassesStrict));
    EXPECT_EQ(c.extended,
              oddbFindInvalidSymbolNameChar(c.name.c_str(), false, oddbSymbolNameRangesExtended,
                                            oddbSymbolNameClassesExtended));
    EXPECT_EQ(c.extendedBar,
              oddbFindInvalidSymbolNameChar(c.name.c_str(), true, oddbSymbolNameRangesExtended,
                                            oddbSymbolNameClassesExtended));
    const OdString name(c.name.c_str());
    EXPECT_EQ(c.strict < 0 ? eOk : eInvalidInput, oddbValidateSymbolName(name, nullptr, false));
    EXPECT_EQ(c.extendedBar < 0 ? eOk : eInvalidInput,
              oddbValidateExtendedSymbolName(name, nullptr, true));
  }
  EXPECT_EQ(0, oddbFindInvalidSymbolNameChar(nullptr, false, oddbSymbolNameRangesExtended,
                                             oddbSymbolNameClassesExtended));
}

// The ASCII characters the extended set never allows, between letters.
TEST_F(SymbolNameRepair, ForbiddenAsciiCharactersOfTheExtendedSet)
{
  for (wchar_t ch = 1; ch < 0x80; ++ch)
  {
    const std::wstring name = std::wstring(L"A") + ch + L"B";
    const bool forbidden =
        ch < 0x20 || ch == 0x7F || std::wstring(L"\"*,/:;<=>?\\`|").find(ch) != std::wstring::npos;
    EXPECT_EQ(forbidden ? 1 : -1,
              oddbFindInvalidSymbolNameChar(name.c_str(), false, oddbSymbolNameRangesExtended,
                                            oddbSymbolNameClassesExtended))
        << int(ch);
  }
}

// Only the first 4096 characters are examined; the last position is still the
// true end of the name.
TEST_F(SymbolNameRepair, LongNamesAreExaminedUpTo4096Characters)
{
  const std::wstring body = repeat(L'A', 4095);
  const auto find = [](const std::wstring& name)
  {
    return oddbFindInvalidSymbolNameChar(name.c_str(), false, oddbSymbolNameRangesExtended,
                                         oddbSymbolNameClassesExtended);
  };
  EXPECT_EQ(4095, find(body + L"*"));
  EXPECT_EQ(4095, find(body + L" "));
  EXPECT_EQ(-1, find(body + L" A"));
  EXPECT_EQ(-1, find(body + L"A*"));
  EXPECT_EQ(-1, find(repeat(L'A', 100000) + L"*"));
}

// Repairing -----------------------------------------------------------------

// The extended repair: each refused character replaced, blanks trimmed at the
// ends; an empty result when the name keeps the rules.
TEST_F(SymbolNameRepair, ExtendedRepairWithoutPrefix)
{
  struct Case
  {
    const wchar_t* name;
    wchar_t replacement;
    bool bar;
    const wchar_t* repaired;
  };
  const Case kCases[] = {
      {L"A:B*C", L'_', false, L"A_B_C"}, {L"Valid name", L'_', false, L""},
      {L" A", L'_', false, L"_A"},       {L"A ", L'_', false, L"A_"},
      {L"A|B", L'_', false, L"A_B"},     {L"A|B", L'_', true, L""},
      {L"|", L'_', true, L"_"},          {L"A:B", L' ', false, L"A B"},
      {L"*A*", L' ', false, L"A"},       {L"\"*,/", L'_', false, L"____"},
      {L"\t\n", L'_', false, L"_"},      {L"x\x01y\x02", L'-', false, L"x-y-"},
  };
  for (const Case& c : kCases)
  {
    SCOPED_TRACE(text(OdString(c.name)));
    EXPECT_EQ(std::wstring(c.repaired), extended(c.name, c.replacement, c.bar));
  }
  OdString result(L"stale");
  EXPECT_EQ(eInvalidInput,
            oddbRepairExtendedSymbolName(result, OdString(), nullptr, false, L'_', false));
  EXPECT_TRUE(result.isEmpty());
}

// A replacement that the rules refuse where it goes would be found again for
// ever; "_" goes there instead, and a name trimmed to nothing becomes "_".
// Every repaired name keeps the rules.
TEST_F(SymbolNameRepair, RefusedReplacementsEndInUnderscores)
{
  struct Case
  {
    const wchar_t* name;
    wchar_t replacement;
    bool bar;
    bool strict;
    const wchar_t* repaired;
  };
  const Case kCases[] = {
      {L"***", L' ', false, false, L"_"},  // spaces trimmed to nothing
      {L" ", L' ', false, false, L"_"},
      {L"A:B", L'*', false, false, L"A_B"},   // the replacement is itself forbidden
      {L"A:B", L' ', false, true, L"A_B"},    // no space inside strict names
      {L"*A*", L' ', false, true, L"A"},      // but at the ends it is trimmed away
      {L"*AB*", L'|', true, false, L"_AB_"},  // no bar at the ends
      {L"A*B", L'|', true, false, L"A|B"},    // a bar inside is fine
      {L"", L' ', false, false, L"_"},
  };
  for (const Case& c : kCases)
  {
    SCOPED_TRACE(text(OdString(c.name)));
    const unsigned* ranges = c.strict ? oddbSymbolNameRangesStrict : oddbSymbolNameRangesExtended;
    const unsigned* classes =
        c.strict ? oddbSymbolNameClassesStrict : oddbSymbolNameClassesExtended;
    const OdString repaired = oddbRepairSymbolNameChars(OdString(c.name), nullptr, c.replacement,
                                                        false, c.bar, ranges, classes);
    EXPECT_EQ(std::wstring(c.repaired), text(repaired));
    EXPECT_EQ(-1, oddbFindInvalidSymbolNameChar(repaired.c_str(), c.bar, ranges, classes));
  }
}

// Hostile names end quickly: a long name of forbidden characters is repaired
// in its examined part, which then keeps the rules.
TEST_F(SymbolNameRepair, LongHostileNamesAreRepairedInTheirExaminedPart)
{
  const std::wstring name = repeat(L'*', 100000);
  for (wchar_t replacement : {L'_', L' '})
  {
    const std::wstring repaired = extended(name, replacement);
    EXPECT_EQ(-1,
              oddbFindInvalidSymbolNameChar(repaired.c_str(), false, oddbSymbolNameRangesExtended,
                                            oddbSymbolNameClassesExtended))
        << int(replacement);
    EXPECT_FALSE(repaired.empty());
  }
  EXPECT_EQ(repeat(L'_', 4096) + repeat(L'*', 100000 - 4096), extended(name, L'_'));
}

// The prefix counts the prefixed repairs of each database from 1; names that
// meet after the repair stay apart behind it, and only repairs count.
TEST_F(SymbolNameRepair, PrefixedRepairsCountPerDatabase)
{
  EXPECT_EQ(L"A_B_C", extended(L"A:B*C", L'_'));
  EXPECT_EQ(L"A_B_C", extended(L"A*B:C", L'_'));

  EXPECT_EQ(L"$ZU_SYMUTILREPAIR_GENERATED(1)_A_B_C", extended(L"A:B*C", L'_', false, m_pDb, true));
  EXPECT_EQ(L"", extended(L"Fine", L'_', false, m_pDb, true));
  EXPECT_EQ(L"$ZU_SYMUTILREPAIR_GENERATED(2)_A_B_C", extended(L"A*B:C", L'_', false, m_pDb, true));
  EXPECT_EQ(L"$ZU_SYMUTILREPAIR_GENERATED(1)_X", extended(L"X?", L' ', false, m_pOther, true));
  // Without a database or without the prefix nothing counts.
  EXPECT_EQ(L"A_B_C", extended(L"A:B*C", L'_', false, m_pDb, false));
  EXPECT_EQ(L"A_B_C", extended(L"A:B*C", L'_', false, nullptr, true));

  std::set<std::wstring> names;
  for (const wchar_t* name : {L"a:b", L"a*b", L"a?b", L"a/b", L"a\\b"})
    names.insert(extended(name, L'_', false, m_pDb, true));
  EXPECT_EQ(5u, names.size());
  EXPECT_EQ(1u, names.count(L"$ZU_SYMUTILREPAIR_GENERATED(7)_a_b"));

  oddbResetSymbolRepairCounters();
  EXPECT_EQ(L"$ZU_SYMUTILREPAIR_GENERATED(1)_A_B_C", extended(L"A:B*C", L'_', false, m_pDb, true));
}

// Names of the older kind: refused names are upper-cased and repaired with the
// strict set, and everything is cut to 31 characters.
TEST_F(SymbolNameRepair, OlderNamesRepairedStrictlyAndCut)
{
  struct Case
  {
    std::wstring name;
    bool prefix;
    OdResult status;
    std::wstring repaired;
  };
  const Case kCases[] = {
      {L"Short", false, eOk, L""},
      {L"two words", false, eOk, L""},  // kept by the extended set: left alone
      {L"a:b", false, eOk, L"A_B"},
      {L"t\u00FCr*1", false, eOk, L"T\u00DCR_1"},
      {L"a:b", true, eOk, L"$ZU_SYMUTILREPAIR_GENERATED_1__"},  // parentheses replaced, then cut
      {repeat(L'x', 40), false, eStringTooLong, repeat(L'x', 31)},
      {L"*" + repeat(L'x', 39), false, eStringTooLong, L"_" + repeat(L'X', 30)},
      {repeat(L'x', 31), false, eOk, L""},
      {repeat(L'x', 32), false, eStringTooLong, repeat(L'x', 31)},
      {L"", false, eInvalidInput, L""},
  };
  for (const Case& c : kCases)
  {
    SCOPED_TRACE(testing::Message() << c.name.size() << " chars");
    OdString result(L"stale");
    EXPECT_EQ(c.status,
              oddbRepairSymbolName(result, OdString(c.name.c_str()), m_pDb, false, L'_', c.prefix));
    EXPECT_EQ(c.repaired, text(result));
  }
}

TEST_F(SymbolNameRepair, NameLimitsByKind)
{
  int first = 0;
  int second = 0;
  EXPECT_EQ(7, oddbSymbolNameLimits(&first, &second, 7, true));
  EXPECT_EQ(255, first);
  EXPECT_EQ(2041, second);
  EXPECT_EQ(1, oddbSymbolNameLimits(&first, &second, 7, false));
  EXPECT_EQ(31, first);
  EXPECT_EQ(249, second);
}
