// Table content: its table style, cell style names, row heights and column widths.
#include <gtest/gtest.h>

#include "LinkedDataTestSupport.h"
#include "ObjectsTestSupport.h"
#include "OdDbFormattedTableData.h"
#include "OdDbLinkedTableData.h"
#include "OdDbTableContent.h"

namespace table_content_test
{
class TableContentTest : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    objects_test::addLinkedDataClasses(*s_classes)
        .add<OdDbLinkedTableData>()
        .add<OdDbFormattedTableData>()
        .add<OdDbTableContent>();
    objects_test::addTableStyleClasses(*s_classes);
  }
  static void TearDownTestSuite() { delete s_classes; }

  OdDbDatabase* db() const { return m_drawing.m_pDb.get(); }

  static ScopedClasses* s_classes;
  objects_test::ObjectsDrawing m_drawing;
};
ScopedClasses* TableContentTest::s_classes = nullptr;
}  // namespace table_content_test

using namespace table_content_test;

TEST_F(TableContentTest, RowHeightsAndColumnWidths)
{
  OdDbTableContentPtr pContent = OdDbTableContent::createObject();
  EXPECT_TRUE(pContent->tableStyleId().isNull());
  pContent->setSize(2, 3);
  pContent->setRowHeight(1, 2.5);
  pContent->setColumnWidth(2, -4.0);
  pContent->setColumnWidth(0, 0.0);
  EXPECT_EQ(2.5, pContent->rowHeight(1));
  EXPECT_EQ(-4.0, pContent->columnWidth(2));
  EXPECT_EQ(0.0, pContent->columnWidth(0));
  for (OdInt32 bad : {-1, 2})
  {
    SCOPED_TRACE(bad);
    EXPECT_EQ(0.0, pContent->rowHeight(bad));
    EXPECT_EQ(eInvalidIndex, errorCode([&] { pContent->setRowHeight(bad, 1.0); }));
  }
  for (OdInt32 bad : {-1, 3})
  {
    SCOPED_TRACE(bad);
    EXPECT_EQ(0.0, pContent->columnWidth(bad));
    EXPECT_EQ(eInvalidIndex, errorCode([&] { pContent->setColumnWidth(bad, 1.0); }));
  }
  EXPECT_EQ(2.5, pContent->rowHeight(1));
}

TEST_F(TableContentTest, CellStylesNeedATableStyle)
{
  m_drawing.impl()->m_textStyleTableId = db()->addObject(OdDbTextStyleTable::createObject());
  OdDbTableStylePtr pStyle = OdDbTableStyle::createObject();
  const OdDbObjectId styleId = db()->addObject(pStyle);
  pStyle->createCellStyle(OdString(L"Mine"));
  pStyle.release();

  OdDbTableContentPtr pContent = OdDbTableContent::createObject();
  pContent->setSize(2, 2);
  EXPECT_TRUE(pContent->cellStyle(0, 0).isEmpty());
  EXPECT_EQ(eNotApplicable, errorCode([&] { pContent->setCellStyle(0, 0, OdString(L"Mine")); }));

  pContent->setTableStyleId(styleId);
  pContent->setCellStyle(1, -1, OdString(L"Mine"));
  pContent->setCellStyle(0, -1, OdString(L"Unknown"));
  EXPECT_EQ(L"Mine", text(pContent->cellStyle(1, 0)));
  EXPECT_EQ(L"_DATA", text(pContent->cellStyle(0, 1)));
  EXPECT_EQ(eInvalidInput, errorCode([&] { pContent->setCellStyle(5, 5, OdString(L"Mine")); }));

  pContent->setTableStyleId(OdDbObjectId());
  EXPECT_TRUE(pContent->cellStyle(1, 0).isEmpty());
  EXPECT_EQ(eNotApplicable, errorCode([&] { pContent->setCellStyle(1, -1, OdString(L"Mine")); }));
}
