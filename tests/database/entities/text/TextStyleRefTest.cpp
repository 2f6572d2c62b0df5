// The text style reference of text implementations: resolution of a null id, look-up by name and the
// group 7 reader with its report.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../../../dwgdxf/DxfRoundTripSupport.h"
#include "../../AuditFindingsTestSupport.h"
#include "../../StreamClassesTestSupport.h"
#include "OdDbDatabase.h"
#include "OdDbEntityImpl.h"
#include "OdDbFilerController.h"
#include "OdDbLine.h"
#include "OdDbSymbolTable.h"
#include "OdDbTextStyleTableRecord.h"
#include "OdError.h"
#include "OdStaticRxObject.h"
#include "TextStyleRef.h"

namespace text_style_ref_test
{
typedef TextStyleRef<OdDbEntityImpl> StyleRef;

OdResult errorCode(const std::function<void()>& call)
{
  try
  {
    call();
  }
  catch (const OdError& e)
  {
    return e.code();
  }
  return eOk;
}

class TextStyleRefTest : public dbservices::DwgModuleFixture
{
 protected:
  void SetUp() override
  {
    DwgModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    m_pDb = m_host.createDatabase(true, 0);
    m_romanId = addStyle(L"Roman", false);
    m_shapesId = addStyle(L"Shapes", true);
  }
  void TearDown() override
  {
    m_pDb.release();
    DwgModuleFixture::TearDown();
  }
  OdDbObjectId addStyle(const wchar_t* name, bool shapeFile)
  {
    OdDbTextStyleTableRecordPtr pStyle = OdDbTextStyleTableRecord::createObject();
    pStyle->setName(name);
    pStyle->setIsShapeFile(shapeFile);
    OdDbSymbolTablePtr pTable = m_pDb->getTextStyleTableId().openObjectOrThrow(kOpenForWrite);
    return pTable->add(pStyle);
  }

  OdStaticRxObject<dbservices::DrawingHostServices> m_host;
  OdDbDatabasePtr m_pDb;
  OdDbObjectId m_romanId, m_shapesId;
};

TEST_F(TextStyleRefTest, NullIdResolvesToTheFirstStyleAndIsKept)
{
  StyleRef ref;
  EXPECT_TRUE(ref.textStyleId().isNull());
  EXPECT_TRUE(ref.textStyleName().isEmpty());
  ref.m_pDatabase = m_pDb.get();
  EXPECT_EQ(m_pDb->firstTextStyleId(), ref.textStyleId());
  EXPECT_EQ(m_pDb->firstTextStyleId(), ref.m_textStyleId);
  EXPECT_EQ(std::wstring(L"Standard"), std::wstring(ref.textStyleName().c_str()));

  // Setting an id gives a reference without drawing the id's drawing.
  StyleRef loose;
  loose.setTextStyleId(m_romanId);
  EXPECT_EQ(m_pDb.get(), loose.m_pDatabase);
  EXPECT_EQ(std::wstring(L"Roman"), std::wstring(loose.textStyleName().c_str()));
}

TEST_F(TextStyleRefTest, LookUpInTheTable)
{
  StyleRef ref;
  EXPECT_EQ(eNoDatabase, errorCode([&] { ref.setTextStyleFromTable(L"Roman"); }));
  ref.m_pDatabase = m_pDb.get();
  struct Case
  {
    const wchar_t* name;
    OdDbObjectId expected;
  };
  for (const Case& c : {Case{L"roman", m_romanId}, Case{L"Shapes", OdDbObjectId()}, Case{L"Missing", OdDbObjectId()}})
  {
    ref.m_textStyleId = m_romanId;
    ref.setTextStyleFromTable(c.name);
    EXPECT_EQ(c.expected, ref.m_textStyleId) << std::wstring(c.name);
  }
}

TEST_F(TextStyleRefTest, GroupSevenReaderReportsUnknownNames)
{
  OdStaticRxObject<OdDbFilerController> loader;
  audit_findings_test::Findings findings;
  loader.setAuditInfo(&findings);
  std::string input;
  OdStreamBufPtr pIn;
  OdSmartPtr<OdDbDxfFiler> pFiler = dxf_round_trip::openAscii(loader, m_pDb, input, pIn, "0\nEOF\n", 33);
  OdDbLinePtr pLine = OdDbLine::createObject();

  // Without a drawing of its own the reference takes the filer's.
  StyleRef ref;
  EXPECT_TRUE(ref.setTextStyleByName(pFiler, L"Roman", pLine));
  EXPECT_EQ(m_romanId, ref.m_textStyleId);
  EXPECT_EQ(m_pDb.get(), ref.m_pDatabase);
  // An unknown name keeps the stored style and names it as the one used.
  EXPECT_FALSE(ref.setTextStyleByName(pFiler, L"Gone", pLine));
  EXPECT_EQ(m_romanId, ref.m_textStyleId);
  StyleRef unset;
  EXPECT_FALSE(unset.setTextStyleByName(pFiler, L"Gone2", pLine));
  EXPECT_TRUE(unset.m_textStyleId.isNull());
  ASSERT_EQ(2u, findings.values.size());
  EXPECT_EQ(std::wstring(L"TextStyle (Gone) / Invalid / Roman"), findings.values[0]);
  EXPECT_EQ(std::wstring(L"TextStyle (Gone2) / Invalid / Standard"), findings.values[1]);
  EXPECT_EQ(2, findings.numErrors());
  EXPECT_EQ(2, findings.numFixes());

  // Neither the reference nor the filer has a drawing.
  OdStaticRxObject<OdDbFilerController> bare;
  OdSmartPtr<OdDbDxfFiler> pBare = dxf_round_trip::openAscii(bare, nullptr, input, pIn, "0\nEOF\n", 33);
  StyleRef none;
  EXPECT_EQ(eNoDatabase, errorCode([&] { none.setTextStyleByName(pBare, L"Roman", pLine); }));
}
}  // namespace text_style_ref_test
