// Table templates: their DWG and DXF forms, the copy operations without a table, and the round trip of a table
// style's template through DXF files.
#include <gtest/gtest.h>

#include <string>

#include "ObjectFilingTestSupport.h"
#include "OdDbCellStyleMap.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbFormattedTableData.h"
#include "OdDbLinkedData.h"
#include "OdDbLinkedTableData.h"
#include "OdDbTableContent.h"
#include "OdDbTableStyle.h"
#include "OdDbTableStyleImpl.h"
#include "OdDbTableTemplate.h"
#include "OdDbTextStyleTable.h"
#include "OdDbTextStyleTableRecord.h"
#include "OdDbXrecord.h"
#include "OdError.h"
#include "TableStyleFilingSupport.h"

namespace table_template_filing_test
{
using object_filing_test::ObjectFilingTest;

const wchar_t kTemplateKey[] = L"ACAD_ROUNDTRIP_2008_TABLESTYLE_TEMPLATE";

class TableTemplateFilingTest : public ObjectFilingTest
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    object_filing_test::addTableStyleFilingClasses(*s_classes)
        .add<OdDbLinkedData>()
        .add<OdDbLinkedTableData>()
        .add<OdDbFormattedTableData>()
        .add<OdDbTableContent>()
        .add<OdDbTableTemplate>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  void SetUp() override
  {
    m_drawing.impl()->m_textStyleTableId = db()->addObject(OdDbTextStyleTable::createObject());
  }

  OdDbTableTemplatePtr fresh() { return added<OdDbTableTemplate>(); }

  OdDbObjectId fullTemplate()
  {
    OdDbTableTemplatePtr p = fresh();
    p->setSize(3, 2);
    p->setRowHeight(2, 1.5);
    p->setText(2, 1, OdString(L"total"));
    p->setTextHeight(-1, -1, 0.25);
    p->mergeCells(OdTableCellRange(0, 0, 0, 1));
    p->setTableStyleId(m_drawing.m_dashed);
    return p->objectId();
  }

  void expectFull(const OdDbTableTemplate* pBack) const
  {
    ASSERT_EQ(3, pBack->numRows());
    ASSERT_EQ(2, pBack->numColumns());
    EXPECT_EQ(1.5, pBack->rowHeight(2));
    EXPECT_EQ(L"total", text(pBack->text(2, 1)));
    EXPECT_EQ(0.25, pBack->textHeight(-1, -1));
    EXPECT_EQ(OdTableCellRange(0, 0, 0, 1), pBack->getMergeRange(0, 1));
    EXPECT_EQ(m_drawing.m_dashed, pBack->tableStyleId());
  }

  static ScopedClasses* s_classes;
};
ScopedClasses* TableTemplateFilingTest::s_classes = nullptr;
}  // namespace table_template_filing_test

using namespace table_template_filing_test;

TEST_F(TableTemplateFilingTest, EveryDwgFormKeepsTheContent)
{
  const OdDbObjectId id = fullTemplate();
  dwgRoundTrips<OdDbTableTemplate>(id,
                                   [&](OdDbTableTemplate*, OdDbTableTemplate* pBack, int, bool) { expectFull(pBack); });
}

TEST_F(TableTemplateFilingTest, DxfEndsWithItsMarkerAndReadsBack)
{
  const OdDbObjectId id = fullTemplate();
  for (int version : {27, 33})
  {
    SCOPED_TRACE(version);
    std::string dxf;
    for (const auto& g : dxf_round_trip::groupsOf(writeDxf(id, version)))
      dxf += std::to_string(g.first) + "\n" + g.second + "\n";
    const std::string tail = "100\nAcDbTableContent\n340\n";
    const size_t at = dxf.find(tail);
    ASSERT_NE(std::string::npos, at);
    const size_t marker = dxf.find("100\nAcDbTableTemplate\n", at);
    ASSERT_NE(std::string::npos, marker);
    // Nothing of the object follows its marker: the next group starts another.
    EXPECT_EQ("0\n", dxf.substr(marker + std::string("100\nAcDbTableTemplate\n").size(), 2));
    OdDbTableTemplatePtr pBack = fresh();
    EXPECT_EQ(eOk, readDxf(pBack, dxf, version));
    expectFull(pBack);
  }
}

TEST_F(TableTemplateFilingTest, CopyingWithoutATableIsInvalidInput)
{
  OdDbTableTemplatePtr pTemplate = OdDbTableTemplate::createObject();
  pTemplate->setSize(2, 2);
  EXPECT_EQ(eInvalidInput, pTemplate->copyFromTable(nullptr, 0));
  EXPECT_EQ(eInvalidInput, pTemplate->copyToTable(nullptr, 0));
  EXPECT_EQ(2, pTemplate->numRows());
}

TEST_F(TableTemplateFilingTest, TheStylesTemplateTravelsInDxfAndComesBackToTheStyle)
{
  OdDbTableStylePtr pStyle = OdDbTableStyle::createObject();
  const OdDbObjectId styleId = m_drawing.namedDictionary(L"ACAD_TABLESTYLE")->setAt(OdString(L"T"), pStyle);
  OdDbTableStyleImpl* p = OdDbTableStyleImpl::getImpl(pStyle);
  OdDbTableTemplatePtr pTemplate = OdDbTableTemplate::createObject();
  const OdDbObjectId templateId = db()->addObject(pTemplate);
  pTemplate->setOwnerId(styleId);
  pTemplate.release();
  p->m_templateId = templateId;

  // DWG keeps the template in the style's own data: no record.
  p->downgradeForSave(pStyle, 0, 27);
  {
    OdDbDictionaryPtr pExt = pStyle->extensionDictionary().openObject();
    EXPECT_TRUE(pExt.isNull() || !pExt->has(OdString(kTemplateKey)));
  }

  OdDbDatabaseImpl* pDbImpl = OdDbDatabaseImpl::getImpl(db());
  pDbImpl->clearRecomposeIds();
  p->downgradeForSave(pStyle, 1, 33);
  {
    OdDbDictionaryPtr pExt = pStyle->extensionDictionary().openObject();
    ASSERT_FALSE(pExt.isNull());
    EXPECT_EQ(templateId, pExt->getAt(OdString(kTemplateKey)));
  }
  EXPECT_EQ(1u, pDbImpl->m_recomposeIds.count(templateId));

  // A load of that DXF: the style has no template id until the upgrade.
  p->m_templateId = OdDbObjectId();
  p->upgradeAfterLoad(pStyle, 1, 33);
  EXPECT_EQ(templateId, p->m_templateId);
  OdDbTableTemplatePtr pBack = templateId.openObject();
  EXPECT_EQ(styleId, pBack->ownerId());
  OdDbDictionaryPtr pExt = pStyle->extensionDictionary().openObject();
  EXPECT_TRUE(pExt.isNull() || !pExt->has(OdString(kTemplateKey)));
  pExt.release();
  pBack.release();

  // A template id that names another kind of object.
  p->m_templateId = m_drawing.m_dashed;
  EXPECT_EQ(eNotThatKindOfClass, errorCode([&] { p->downgradeForSave(pStyle, 1, 33); }));
}
