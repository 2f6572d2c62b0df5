// Table content in DWG and DXF form: the table style id after the formatted level, through every version and filer,
// the content filed inside another object's data, and the groups after its DXF marker.
#include <gtest/gtest.h>

#include <string>

#include "ObjectFilingTestSupport.h"
#include "OdDbFormattedTableData.h"
#include "OdDbLinkedData.h"
#include "OdDbLinkedTableData.h"
#include "OdDbTableContent.h"
#include "OdDbTableContentImpl.h"
#include "OdError.h"

namespace table_content_filing_test
{
using object_filing_test::ObjectFilingTest;

class TableContentFilingTest : public ObjectFilingTest
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    objects_test::addLinetypeClasses(*s_classes)
        .add<OdDbLinkedData>()
        .add<OdDbLinkedTableData>()
        .add<OdDbFormattedTableData>()
        .add<OdDbTableContent>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  OdDbTableContentPtr fresh() { return added<OdDbTableContent>(); }

  // Two rows of two columns with a row height, a column width, a text, a
  // merged range and a table style id (any object will do for the id).
  OdDbObjectId fullContent()
  {
    OdDbTableContentPtr p = fresh();
    p->setSize(2, 2);
    p->setRowHeight(1, 3.25);
    p->setColumnWidth(0, 8.5);
    p->setText(0, 1, OdString(L"nut"));
    p->setRotation(0, 1, 0, 0.5);
    p->mergeCells(OdTableCellRange(1, 0, 1, 1));
    p->setTableStyleId(m_drawing.m_dashed);
    return p->objectId();
  }

  void expectFull(const OdDbTableContent* pBack) const
  {
    ASSERT_EQ(2, pBack->numRows());
    ASSERT_EQ(2, pBack->numColumns());
    EXPECT_EQ(3.25, pBack->rowHeight(1));
    EXPECT_EQ(8.5, pBack->columnWidth(0));
    EXPECT_EQ(L"nut", text(pBack->text(0, 1)));
    EXPECT_EQ(0.5, pBack->rotation(0, 1));
    EXPECT_EQ(OdTableCellRange(1, 0, 1, 1), pBack->getMergeRange(1, 1));
    EXPECT_EQ(m_drawing.m_dashed, pBack->tableStyleId());
  }

  static ScopedClasses* s_classes;
};
ScopedClasses* TableContentFilingTest::s_classes = nullptr;
}  // namespace table_content_filing_test

using namespace table_content_filing_test;

TEST_F(TableContentFilingTest, EveryDwgFormKeepsTheContentAndItsTableStyle)
{
  const OdDbObjectId id = fullContent();
  dwgRoundTrips<OdDbTableContent>(id,
                                  [&](OdDbTableContent*, OdDbTableContent* pBack, int, bool) { expectFull(pBack); });
}

TEST_F(TableContentFilingTest, ContentFiledInsideAnotherObjectsData)
{
  const OdDbObjectId id = fullContent();
  OdBinaryData data;
  {
    OdStaticRxObject<dwg_round_trip::KindStream> out;
    out.pDb = db();
    out.openWrite(&data);
    OdDbTableContentPtr pSource = id.openObject();
    OdDbTableContentImpl::getImpl(pSource)->dwgOutContent(&out, true);
    out.truncateToUsed();
  }
  OdDbTableContentPtr pBack = fresh();
  OdStaticRxObject<dwg_round_trip::KindStream> in;
  in.pDb = db();
  in.openRead(&data);
  EXPECT_EQ(eOk, OdDbTableContentImpl::getImpl(pBack)->dwgInContent(&in, true));
  expectFull(pBack);
}

TEST_F(TableContentFilingTest, DxfKeepsTheContentAndItsTableStyle)
{
  const OdDbObjectId id = fullContent();
  for (int version : {27, 33})
  {
    SCOPED_TRACE(version);
    OdDbTableContentPtr pBack = fresh();
    EXPECT_EQ(eOk, readDxf(pBack, dxfOf(id, version), version));
    expectFull(pBack);
  }
}

TEST_F(TableContentFilingTest, DxfGroupsAfterTheMarker)
{
  const OdDbObjectId id = fullContent();
  const std::string dxf = dxfOf(id);
  const std::string marker = group(100, "AcDbTableContent");
  const size_t at = dxf.find(marker);
  ASSERT_NE(std::string::npos, at);
  const std::string head = dxf.substr(0, at);
  struct Case
  {
    const char* name;
    std::string tail;
    bool keepsStyle;
  } cases[] = {
      {"the table style", marker + group(340, "0"), false},
      {"another group first", marker + group(330, "0") + group(340, "0"), true},
      {"no marker", "", true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdDbTableContentPtr pBack = fresh();
    pBack->setTableStyleId(m_drawing.m_continuous);
    EXPECT_EQ(eOk, readDxf(pBack, head + c.tail + "0\nEOF\n", 33));
    EXPECT_EQ(c.keepsStyle ? m_drawing.m_continuous : OdDbObjectId(), pBack->tableStyleId());
  }
}
