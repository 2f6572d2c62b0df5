// Tests of the code page table: ids, names, Windows numbers, lead bytes, big fonts.
#include <gtest/gtest.h>

#include "../../runtime/OdCodePageTable.h"
#include "OdCodePage.h"
#include "OdString.h"

TEST(OdCodePage, OutOfRangeIdsSelectTheUndefinedRecord)
{
  OdCodePageTable& table = odCodePageTable();
  for (int id : {46, -1, 1000, -2147483647 - 1})
  {
    OdCodePageRecord* record = table.recordById(id);
    ASSERT_NE(nullptr, record);
    EXPECT_EQ(table.recordById(0), record);
    EXPECT_EQ(0, record->m_id);
    EXPECT_EQ(OdString(L"undefined"), record->m_name);
    for (int b = 0x80; b <= 0xFF; ++b) EXPECT_EQ(b, record->m_highHalf[b - 0x80]);
  }
  // Row 43 is a second "undefined" row calling itself 0.
  EXPECT_EQ(0, table.recordById(43)->m_id);
  EXPECT_NE(table.recordById(0), table.recordById(43));
  EXPECT_EQ(46, odCodePageCount());
}

TEST(OdCodePage, IdFromNameAndNameFromId)
{
  int id = -1;
  EXPECT_EQ(eOk, odCodePageIdFromName(OdString(L"ANSI_1252"), id));
  EXPECT_EQ(30, id);
  EXPECT_EQ(eOk, odCodePageIdFromName(OdString(L"Utf_8"), id));
  EXPECT_EQ(45, id);
  EXPECT_EQ(eCodepageNotFound, odCodePageIdFromName(OdString(L"undefined"), id));
  EXPECT_EQ(0, id);
  id = -1;
  EXPECT_EQ(eCodepageNotFound, odCodePageIdFromName(OdString(L"klingon"), id));
  EXPECT_EQ(0, id);

  OdString name;
  EXPECT_EQ(eCodepageNotFound, odCodePageName(43, name));
  EXPECT_EQ(OdString(L"undefined"), name);
  EXPECT_EQ(eOk, odCodePageName(30, name));
  EXPECT_EQ(OdString(L"ansi_1252"), name);
  // Names are not remapped.
  EXPECT_EQ(eOk, odCodePageName(22, name));
  EXPECT_EQ(OdString(L"dos932"), name);
  EXPECT_EQ(eCodepageNotFound, odCodePageName(46, name));
  EXPECT_EQ(eCodepageNotFound, odCodePageName(-7, name));
}

TEST(OdCodePage, WindowsNumbersAndCharsets)
{
  const int fromWindows[][2] = {{932, 38},   {949, 40},  {1361, 42}, {10002, 24}, {20936, 31},
                                {65001, 45}, {1252, 30}, {437, 11},  {0, 0},      {12345, 0}};
  for (const auto& row : fromWindows) EXPECT_EQ(row[1], odCodePageIdFromWindows(row[0])) << row[0];

  const int windows[][2] = {{24, 950},  {22, 932}, {25, 949}, {26, 1361}, {31, 936},
                            {30, 1252}, {46, 0},   {-1, 0},   {43, 0},    {45, 65001}};
  for (const auto& row : windows) EXPECT_EQ(row[1], odWindowsCodePage(row[0])) << row[0];

  EXPECT_EQ(29, odCodePageFromCharset(204));
  EXPECT_EQ(30, odCodePageFromCharset(0));
  EXPECT_EQ(0, odCodePageFromCharset(255));
  // Compared as a 16-bit value.
  EXPECT_EQ(38, odCodePageFromCharset(0x10000 + 128));

  EXPECT_EQ(177, odCharsetOfRightToLeft(0x05D0));
  EXPECT_EQ(178, odCharsetOfRightToLeft(0x0627));
  EXPECT_EQ(0, odCharsetOfRightToLeft(0x0700));
}

TEST(OdCodePage, LeadBytes)
{
  EXPECT_TRUE(odIsLeadByte(0x81, 22));
  EXPECT_TRUE(odIsLeadByte(0xFC, 38));
  EXPECT_TRUE(odIsLeadByte(0xE0, 38));
  EXPECT_FALSE(odIsLeadByte(0xA1, 38));
  EXPECT_FALSE(odIsLeadByte(0xFD, 38));
  EXPECT_FALSE(odIsLeadByte(0x81, 30));
  EXPECT_TRUE(odIsLeadByte(0xFE, 31));
  EXPECT_FALSE(odIsLeadByte(0x80, 41));
  EXPECT_FALSE(odIsLeadByte(0x81, 42));
  EXPECT_FALSE(odIsLeadByte(0x81, 500));
}

TEST(OdCodePage, EnsureTableWithoutCodePageFile)
{
  EXPECT_FALSE(odEnsureCodePageTable(39));
  EXPECT_FALSE(odEnsureCodePageTable(31));
  EXPECT_FALSE(odEnsureCodePageTable(45));
  EXPECT_TRUE(odEnsureCodePageTable(30));
  EXPECT_TRUE(odEnsureCodePageTable(42));
  EXPECT_TRUE(odEnsureCodePageTable(99));
}

TEST(OdCodePage, BigFontLookups)
{
  EXPECT_EQ(39, odCodePageFromBigFont(OdString(L"C:\\fonts\\GBCBIG")));
  EXPECT_EQ(39, odCodePageFromBigFont(OdString(L"/usr/share/fonts/gbcbig.SHX")));
  EXPECT_EQ(3, odBigFontCode(OdString(L"whgtxt")));
  EXPECT_EQ(1, odBigFontCode(OdString(L"@extfont2")));
  EXPECT_EQ(-1, odBigFontCode(OdString(L"nosuchfont.shx")));
  EXPECT_EQ(0, odCodePageFromBigFont(OdString(L"nosuchfont")));
  // A name with another extension is not given ".shx".
  EXPECT_EQ(-1, odBigFontCode(OdString(L"bigfont.ttf")));
}

TEST(OdCodePage, RegisterBigFonts)
{
  for (int code = 1; code <= 5; ++code)
    EXPECT_EQ(eNotApplicable, odRegisterBigFont(OdString(L"bigfont.shx"), code));
  EXPECT_EQ(eInvalidInput, odRegisterBigFont(OdString(L"newfont0.shx"), 0));
  EXPECT_EQ(eInvalidInput, odRegisterBigFont(OdString(L"newfont6.shx"), 6));
  EXPECT_EQ(eInvalidInput, odRegisterBigFontCodePage(OdString(L"newfont30.shx"), 30));
  EXPECT_EQ(-1, odBigFontCode(OdString(L"newfont30")));

  EXPECT_EQ(eOk, odRegisterBigFontCodePage(OdString(L"d:/x/CpTest22"), 22));
  EXPECT_EQ(1, odBigFontCode(OdString(L"cptest22.shx")));
  EXPECT_EQ(38, odCodePageFromBigFont(OdString(L"CPTEST22")));
  EXPECT_EQ(eNotApplicable, odRegisterBigFont(OdString(L"cptest22"), 2));

  EXPECT_EQ(eOk, odRegisterBigFontCodePage(OdString(L"cptest39.shx"), 39));
  EXPECT_EQ(5, odBigFontCode(OdString(L"cptest39.shx")));
}

TEST(OdCodePage, ReleaseAndInitRebuildTheTable)
{
  odReleaseCodePages();
  odInitCodePages();
  int id = 0;
  EXPECT_EQ(eOk, odCodePageIdFromName(OdString(L"dos866"), id));
  EXPECT_EQ(27, id);
  // Lookups after a release find a rebuilt table rather than null records.
  odReleaseCodePages();
  EXPECT_EQ(1252, odWindowsCodePage(30));
  odInitCodePages();
  EXPECT_EQ(1252, odWindowsCodePage(30));
}
