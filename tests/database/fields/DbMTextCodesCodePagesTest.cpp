// Tests of MText contents moving between a drawing's narrow text and wide text through the code pages of font codes.
#include <gtest/gtest.h>

#include <string>

#include "../StreamClassesTestSupport.h"
#include "DbMTextCodesCodePages.h"
#include "OdDbDatabase.h"
#include "OdDbObjectId.h"
#include "OdStaticRxObject.h"

namespace
{
typedef dbservices::DrawingHostServices Services;

class DbMTextCodesCodePagesTest : public dbservices::DwgModuleFixture
{
 protected:
  void SetUp() override
  {
    dbservices::DwgModuleFixture::SetUp();
    m_pDb = m_host.createDatabase(true, 0);
    // ANSI 1252 is the drawing's code page; character set 204 is ANSI 1251.
    m_pDb->setDWGCODEPAGERaw(30);
  }
  void TearDown() override
  {
    m_pDb = OdDbDatabasePtr();
    dbservices::DwgModuleFixture::TearDown();
  }

  OdStaticRxObject<Services> m_host;
  OdDbDatabasePtr m_pDb;
};

std::string bytes(const OdAnsiString& text) { return std::string(text.c_str(), size_t(text.getLength())); }

TEST_F(DbMTextCodesCodePagesTest, TextAfterAFontCodeIsInItsCharacterSet)
{
  // 0xCF is a Cyrillic capital Pe in ANSI 1251 and I with diaeresis in ANSI 1252.
  const OdString narrow("{\\fArial|c204;\xCF}\xCF", 30);
  OdString wide;
  oddbMTextFromAnsi(wide, narrow, m_pDb.get(), m_pDb->getTEXTSTYLE());
  EXPECT_EQ(OdString(L"{\\fArial|c204;\x041F}\x00CF"), wide);

  OdAnsiString back;
  oddbMTextToAnsi(back, wide, m_pDb.get(), m_pDb->getTEXTSTYLE());
  EXPECT_EQ(std::string("{\\fArial|c204;\xCF}\xCF"), bytes(back));
}

TEST_F(DbMTextCodesCodePagesTest, CodesStayInTheDrawingsCodePage)
{
  // Two font codes, the first closed by its brace, the second running to the end.
  const OdString narrow("a\xCF{\\fX|c204;\xCF}b\\fY|c0;\xCF", 30);
  OdString wide;
  oddbMTextFromAnsi(wide, narrow, m_pDb.get(), OdDbObjectId::kNull);
  EXPECT_EQ(OdString(L"a\x00CF{\\fX|c204;\x041F}b\\fY|c0;\x00CF"), wide);
  OdAnsiString back;
  oddbMTextToAnsi(back, wide, m_pDb.get(), OdDbObjectId::kNull);
  EXPECT_EQ(std::string("a\xCF{\\fX|c204;\xCF}b\\fY|c0;\xCF"), bytes(back));
}

TEST_F(DbMTextCodesCodePagesTest, EscapesAndEmptyContents)
{
  OdString wide;
  oddbMTextFromAnsi(wide, OdString("x\\U+0041\xCF", 30), m_pDb.get(), OdDbObjectId::kNull);
  // The string classes read the escape when they widen the text.
  EXPECT_EQ(OdString(L"xA\x00CF"), wide);
  oddbMTextFromAnsi(wide, OdString(), m_pDb.get(), OdDbObjectId::kNull);
  EXPECT_TRUE(wide.isEmpty());
  OdAnsiString narrow("old");
  oddbMTextToAnsi(narrow, OdString(), m_pDb.get(), OdDbObjectId::kNull);
  EXPECT_EQ(0, narrow.getLength());
  // A character the drawing's code page cannot hold is written as an escape;
  // every code, tab and paragraph break comes through as written.
  oddbMTextToAnsi(narrow, OdString(L"{\\H2x;\x4E2D}\t\\P\\S1/2;"), m_pDb.get(), OdDbObjectId::kNull);
  EXPECT_EQ(std::string("{\\H2x;\\U+4E2D}\t\\P\\S1/2;"), bytes(narrow));
}
}  // namespace
