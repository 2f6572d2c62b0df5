// Formatted table data: effective formats through the levels and the table style, override flags, locked cells,
// grid lines with their neighbours and ranges, merged ranges and rows and columns inserted with inherited formats.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "LinkedDataTestSupport.h"
#include "ObjectsTestSupport.h"
#include "OdDbField.h"
#include "OdDbFormattedTableData.h"
#include "OdDbFormattedTableDataImpl.h"
#include "OdDbLinkedTableData.h"
#include "OdDbTableStyle.h"
#include "OdDbTextStyleTable.h"
#include "OdDbTextStyleTableRecord.h"

namespace formatted_table_data_test
{
typedef std::vector<OdTableCellRange> Ranges;

class FormattedTableDataTest : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    objects_test::addLinkedDataClasses(*s_classes)
        .add<OdDbLinkedTableData>()
        .add<OdDbFormattedTableData>();
    objects_test::addTableStyleClasses(*s_classes).add<OdDbField>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  OdDbDatabase* db() const { return m_drawing.m_pDb.get(); }

  static OdDbFormattedTableDataPtr table(OdInt32 rows, OdInt32 columns)
  {
    OdDbFormattedTableDataPtr pTable = OdDbFormattedTableData::createObject();
    pTable->setSize(rows, columns);
    return pTable;
  }
  static OdDbFormattedTableDataImpl* impl(const OdDbFormattedTableData* pTable)
  {
    return OdDbFormattedTableDataImpl::getImpl(pTable);
  }
  static Ranges ranges(const OdDbFormattedTableData* pTable)
  {
    Ranges result;
    for (const OdTableCellRange& range : impl(pTable)->mergedRanges) result.push_back(range);
    return result;
  }
  // A table style whose "_DATA" cell style (that of new rows given it) has
  // rotation 0.5, colour 3, height 2, alignment 5, background 4 and margins 0.3.
  OdDbObjectId styleWithData()
  {
    m_drawing.impl()->m_textStyleTableId = db()->addObject(OdDbTextStyleTable::createObject());
    OdDbTableStylePtr pStyle = OdDbTableStyle::createObject();
    const OdDbObjectId id = db()->addObject(pStyle);
    const OdString data(L"_DATA");
    pStyle->setRotation(0.5, data);
    OdCmColor color;
    color.setColorIndex(3);
    pStyle->setColor(color, data);
    pStyle->setTextHeight(2.0, data);
    pStyle->setAlignment(5, data);
    color.setColorIndex(4);
    pStyle->setBackgroundColor(color, data);
    pStyle->setMargin(63, 0.3, data);
    return id;
  }

  static ScopedClasses* s_classes;
  objects_test::ObjectsDrawing m_drawing;
};
ScopedClasses* FormattedTableDataTest::s_classes = nullptr;

OdCmColor aci(OdInt16 index)
{
  OdCmColor color;
  color.setColorIndex(index);
  return color;
}

struct Element
{
  OdInt32 row, column;
};
const Element kLevels[] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
}  // namespace formatted_table_data_test

void PrintTo(const OdTableCellRange& r, std::ostream* os);

using namespace formatted_table_data_test;

TEST_F(FormattedTableDataTest, NewTableShowsTheDefaultsAtEveryLevel)
{
  OdDbFormattedTableDataPtr pNew = OdDbFormattedTableData::createObject();
  EXPECT_EQ(1, pNew->numRows());
  EXPECT_EQ(1, pNew->numColumns());
  EXPECT_EQ(4, impl(pNew)->tableFormat.formatKind);
  EXPECT_TRUE(impl(pNew)->mergedRanges.isEmpty());

  OdDbFormattedTableDataPtr pTable = table(2, 2);
  for (const Element& e : kLevels)
  {
    SCOPED_TRACE(testing::Message() << e.row << "," << e.column);
    EXPECT_EQ(0.0, pTable->rotation(e.row, e.column));
    EXPECT_EQ(1.0, pTable->scale(e.row, e.column));
    EXPECT_FALSE(pTable->isContentFlagSet(e.row, e.column));
    EXPECT_EQ(1, pTable->alignment(e.row, e.column));
    EXPECT_TRUE(pTable->contentColor(e.row, e.column).isByBlock());
    EXPECT_TRUE(pTable->textStyle(e.row, e.column).isNull());
    EXPECT_DOUBLE_EQ(0.18, pTable->textHeight(e.row, e.column));
    EXPECT_EQ(OdCmEntityColor::kNone, pTable->backgroundColor(e.row, e.column).colorMethod());
    EXPECT_EQ(1, pTable->contentLayout(e.row, e.column));
    for (OdUInt32 code = 1; code <= 32; code <<= 1) EXPECT_DOUBLE_EQ(0.06, pTable->margin(e.row, e.column, code));
    for (OdUInt32 edge = 1; edge <= 32; edge <<= 1)
    {
      EXPECT_EQ(1, pTable->gridLineStyle(e.row, e.column, edge));
      EXPECT_EQ(-2, pTable->gridLineWeight(e.row, e.column, edge));
      EXPECT_TRUE(pTable->gridLinetype(e.row, e.column, edge).isNull());
      EXPECT_TRUE(pTable->gridColor(e.row, e.column, edge).isByBlock());
      EXPECT_EQ(0, pTable->gridVisibility(e.row, e.column, edge));
      EXPECT_DOUBLE_EQ(0.045, pTable->gridDoubleLineSpacing(e.row, e.column, edge));
    }
  }
  EXPECT_FALSE(pTable->isFlowUpward());
  EXPECT_EQ(eNotImplementedYet, errorCode([&] { pTable->reservedFormatOperation1(); }));
  EXPECT_EQ(eNotImplementedYet, errorCode([&] { pTable->reservedFormatOperation2(); }));
}

TEST_F(FormattedTableDataTest, MissingElementsLockedCellsAndBadValuesAreRefused)
{
  OdDbFormattedTableDataPtr pTable = table(2, 2);
  pTable->setCellState(1, 1, 16);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case
  {
    const char* name;
    std::function<void()> call;
    OdResult expected;
  } cases[] = {
      {"height 0 of the table", [&] { pTable->setTextHeight(-1, -1, 0.0); }, eInvalidInput},
      {"negative height of a row", [&] { pTable->setTextHeight(0, -1, -2.0); }, eInvalidInput},
      {"NaN height of a cell", [&] { pTable->setTextHeight(0, 0, 0, nan); }, eInvalidInput},
      {"height 0 of a missing cell", [&] { pTable->setTextHeight(7, 7, 0.0); }, eInvalidInput},
      {"null text style", [&] { pTable->setTextStyle(-1, -1, OdDbObjectId()); }, eInvalidInput},
      {"rotation of a missing row", [&] { pTable->rotation(5, -1); }, eInvalidInput},
      {"rotation of a missing cell", [&] { pTable->rotation(5, 5, 0); }, eInvalidInput},
      {"rotation set on a missing column", [&] { pTable->setRotation(-1, 9, 1.0); }, eInvalidInput},
      {"rotation of a locked cell", [&] { pTable->setRotation(1, 1, 1.0); }, eIsWriteProtected},
      {"alignment of a locked cell", [&] { pTable->setAlignment(1, 1, 4); }, eIsWriteProtected},
      {"layout of a locked cell", [&] { pTable->setContentLayout(1, 1, 2); }, eIsWriteProtected},
      {"layout of a row", [&] { pTable->setContentLayout(0, -1, 2); }, eInvalidInput},
      {"background of a locked cell", [&] { pTable->setBackgroundColor(1, 1, aci(1)); }, eIsWriteProtected},
      {"background of a missing cell", [&] { pTable->backgroundColor(4, 4); }, eIsWriteProtected},
      {"background set on a missing row", [&] { pTable->setBackgroundColor(4, -1, aci(1)); }, eIsWriteProtected},
      {"alignment of a missing cell", [&] { pTable->alignment(4, 4); }, eInvalidInput},
      {"margin of a missing cell", [&] { pTable->margin(4, 4, 1); }, eInvalidInput},
      {"margin set on a missing cell", [&] { pTable->setMargin(4, 4, 1, 1.0); }, eInvalidInput},
      {"grid of a missing cell", [&] { pTable->gridColor(4, 4, 1); }, eInvalidInput},
      {"grid edge that is no edge", [&] { pTable->gridLineWeight(0, 0, 3); }, eInvalidInput},
      {"field of a cell without contents", [&] { pTable->setFieldIdWithOption(0, 0, OdDbObjectId(), 0); },
       eInvalidInput},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.expected, errorCode(c.call));
  }
  // Refused setters changed nothing.
  EXPECT_EQ(0u, pTable->overrides(1, 1, -1));
  EXPECT_EQ(0, pTable->numContents(1, 1));
  // Getters that answer an empty result instead.
  EXPECT_TRUE(pTable->textStyle(-1, 9).isNull());
  EXPECT_FALSE(pTable->isContentFlagSet(9, -1));
  EXPECT_EQ(1, pTable->contentLayout(9, 9));
  EXPECT_EQ(0u, pTable->overrides(9, 9, 0));
  EXPECT_EQ(0u, pTable->gridOverrides(9, 9, 1));
}

TEST_F(FormattedTableDataTest, CellValuesOverrideOnlyWhereTheyDifferFromTheirRow)
{
  OdDbFormattedTableDataPtr pTable = table(2, 2);
  pTable->setRotation(0, -1, 0.25);
  pTable->setTextHeight(0, -1, 3.0);
  pTable->setContentColor(0, -1, aci(2));
  EXPECT_EQ(0.25, pTable->rotation(0, 1));
  EXPECT_EQ(3.0, pTable->textHeight(0, 1));
  EXPECT_EQ(aci(2), pTable->contentColor(0, 1));

  // Without contents the cell gets its first; a second index past it fails
  // after that.
  pTable->setRotation(0, 0, 0, 0.25 + 1e-12);
  EXPECT_EQ(1, pTable->numContents(0, 0));
  EXPECT_EQ(0u, pTable->overrides(0, 0, 0) & 4);
  pTable->setRotation(0, 0, 0, 0.75);
  EXPECT_EQ(4u, pTable->overrides(0, 0, 0) & 4);
  EXPECT_EQ(4u, impl(pTable)->rows[0].cells[0].contents[0].format.contentFormat.contentOverrideFlags & 4);
  EXPECT_EQ(0.75, pTable->rotation(0, 0));
  EXPECT_EQ(0.25, pTable->rotation(0, 0, -1));
  EXPECT_EQ(eInvalidInput, errorCode([&] { pTable->setRotation(0, 1, 1, 0.5); }));
  EXPECT_EQ(1, pTable->numContents(0, 1));

  // The cell's own format against its row.
  pTable->setTextHeight(0, 1, -1, 3.0);
  EXPECT_EQ(0u, pTable->overrides(0, 1, -1) & 128);
  pTable->setTextHeight(0, 1, -1, 4.0);
  EXPECT_EQ(128u, pTable->overrides(0, 1, -1) & 128);
  EXPECT_EQ(4.0, pTable->textHeight(0, 1));

  // Scale and the content flag.
  pTable->setScale(-1, -1, 0.0);
  EXPECT_EQ(1.0, pTable->scale(-1, -1));
  pTable->setScale(1, -1, 2.0);
  EXPECT_EQ(2.0, pTable->scale(1, 1));
  pTable->setScale(1, 1, 0, 2.0);
  EXPECT_EQ(0u, pTable->overrides(1, 1, 0) & 8);
  pTable->setContentFlag(1, -1, true);
  EXPECT_TRUE(pTable->isContentFlagSet(1, 0));
  pTable->setContentFlag(1, 0, 0, false);
  EXPECT_FALSE(pTable->isContentFlagSet(1, 0));
  EXPECT_EQ(0x100u, impl(pTable)->rows[1].cells[0].contents[0].format.contentFormat.contentOverrideFlags & 0x100);
  pTable->setContentFlag(1, 1, 0, true);
  EXPECT_TRUE(pTable->isContentFlagSet(1, 1));
  EXPECT_EQ(0u, impl(pTable)->rows[1].cells[1].contents[0].format.contentFormat.contentOverrideFlags & 0x100);
}

TEST_F(FormattedTableDataTest, TableAndColumnValuesAlwaysOverride)
{
  OdDbFormattedTableDataPtr pTable = table(2, 2);
  pTable->setRotation(-1, 1, 0.0);
  EXPECT_EQ(4u, pTable->overrides(-1, 1, -1) & 4);
  pTable->setTextStyle(-1, -1, m_drawing.m_dashed);
  EXPECT_EQ(m_drawing.m_dashed, pTable->textStyle(-1, -1));
  // The table's alignment and background are stored without an override.
  pTable->setAlignment(-1, -1, 5);
  EXPECT_EQ(1, pTable->alignment(-1, -1));
  EXPECT_EQ(5, impl(pTable)->tableFormat.contentFormat.alignment);
  EXPECT_EQ(1, impl(pTable)->tableFormat.hasData);
  pTable->setBackgroundColor(-1, 1, aci(6));
  EXPECT_EQ(OdCmEntityColor::kNone, pTable->backgroundColor(-1, 1).colorMethod());
  EXPECT_TRUE(impl(pTable)->columns[1].format.backgroundFilled);

  // Cells: the override bit is set only for a real change; none never overrides.
  pTable->setBackgroundColor(0, 0, aci(6));
  EXPECT_EQ(aci(6), pTable->backgroundColor(0, 0));
  pTable->setBackgroundColor(0, 0, OdCmColor(OdCmEntityColor::kNone));
  EXPECT_EQ(0u, pTable->overrides(0, 0, -1) & 512);
  pTable->setAlignment(0, -1, 7);
  EXPECT_EQ(7, pTable->alignment(0, 1));
  pTable->setAlignment(0, 1, 7);
  EXPECT_EQ(0u, pTable->overrides(0, 1, -1) & 16);
  pTable->setContentLayout(0, 1, 3);
  EXPECT_EQ(3, pTable->contentLayout(0, 1));
  pTable->setContentLayout(0, 1, 1);
  EXPECT_EQ(0u, pTable->overrides(0, 1, -1) & 0x4000);

  pTable->setFlowUpward(true);
  EXPECT_TRUE(pTable->isFlowUpward());
  EXPECT_EQ(0x10000u, impl(pTable)->tableFormat.cellOverrideFlags & 0x10000);
  pTable->setFlowUpward(false);
  EXPECT_FALSE(pTable->isFlowUpward());
}

TEST_F(FormattedTableDataTest, ValuesFallBackToTheCellStyleOfTheTableStyle)
{
  OdDbFormattedTableDataPtr pTable = table(2, 2);
  OdDbFormattedTableDataImpl* pImpl = impl(pTable);
  pImpl->tableStyleId = styleWithData();
  pImpl->setCellStyle(1, -1, OdString(L"_DATA"));

  EXPECT_EQ(0.5, pTable->rotation(1, -1));
  EXPECT_EQ(0.5, pTable->rotation(1, 0));
  EXPECT_EQ(aci(3), pTable->contentColor(1, 0));
  EXPECT_EQ(2.0, pTable->textHeight(1, 0));
  EXPECT_EQ(5, pTable->alignment(1, 0));
  EXPECT_EQ(aci(4), pTable->backgroundColor(1, 0));
  EXPECT_DOUBLE_EQ(0.3, pTable->margin(1, 0, 4));
  // The table and columns do not ask the style for content values.
  EXPECT_EQ(0.0, pTable->rotation(-1, -1));
  EXPECT_EQ(1, pTable->alignment(-1, 0));

  // A row set to its style's value does not override; another value does.
  pTable->setRotation(1, -1, 0.5);
  EXPECT_EQ(0u, pTable->overrides(1, -1, -1) & 4);
  pTable->setRotation(1, -1, 0.6);
  EXPECT_EQ(4u, pTable->overrides(1, -1, -1) & 4);
  EXPECT_EQ(0.6, pTable->rotation(1, 1));
  pTable->setAlignment(1, -1, 5);
  EXPECT_EQ(0u, pTable->overrides(1, -1, -1) & 16);

  // The style's flow direction decides whether the table's overrides it.
  pTable->setFlowUpward(false);
  EXPECT_EQ(0u, pImpl->tableFormat.cellOverrideFlags & 0x10000);

  // A table style id of another class.
  pImpl->tableStyleId = m_drawing.m_dashed;
  EXPECT_EQ(eNotThatKindOfClass, errorCode([&] { pTable->textHeight(1, 0); }));
}

TEST_F(FormattedTableDataTest, MarginsOverridesAndClearing)
{
  OdDbFormattedTableDataPtr pTable = table(2, 2);
  pTable->setMargin(-1, -1, 1 | 4, 0.5);
  pTable->setMargin(1, -1, 2, 0.7);
  struct Case
  {
    OdInt32 row, column;
    OdUInt32 code;
    double expected;
  } cases[] = {
      {-1, -1, 1, 0.5}, {-1, -1, 4, 0.5}, {-1, -1, 2, 0.06}, {-1, -1, 3, 0.06}, {0, 0, 1, 0.5},
      {1, 1, 2, 0.7},   {0, 1, 2, 0.06},  {-1, 0, 4, 0.5},   {1, 1, 5, 0.06},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << c.row << "," << c.column << " code " << c.code);
    EXPECT_DOUBLE_EQ(c.expected, pTable->margin(c.row, c.column, c.code));
  }
  EXPECT_EQ(0x800u | 0x2000u, pTable->overrides(-1, -1, -1));
  EXPECT_EQ(1, impl(pTable)->tableFormat.hasMargins);

  // Clearing a cell clears every override word and grid entry, not values.
  pTable->setText(0, 0, OdString(L"a"));
  pTable->createContent(0, 0, -1);
  pTable->setRotation(0, 0, 0, 1.0);
  pTable->setRotation(0, 0, 1, 2.0);
  pTable->setTextHeight(0, 0, -1, 5.0);
  pTable->setGridColor(0, 0, 63, aci(1));
  pTable->addOverrides(0, 0, 0, 0x40);
  pTable->clearOverrides(0, 0);
  const OdTableCellData& cell = impl(pTable)->rows[0].cells[0];
  for (const OdTableFormatData* pFormat : {&cell.format, &cell.contents[0].format, &cell.contents[1].format})
  {
    EXPECT_EQ(0u, pFormat->cellOverrideFlags);
    EXPECT_EQ(0u, pFormat->contentFormat.contentOverrideFlags);
  }
  for (const OdTableGridFormatData& grid : cell.format.gridFormats)
  {
    EXPECT_EQ(0u, grid.overrideFlags);
    EXPECT_FALSE(grid.isSet);
    EXPECT_EQ(aci(1), grid.color);
  }
  EXPECT_EQ(2.0, cell.contents[1].format.contentFormat.rotation);
  EXPECT_EQ(0.0, pTable->rotation(0, 0));
}

TEST_F(FormattedTableDataTest, GridLinesResolveThroughNeighboursAndRows)
{
  OdDbFormattedTableDataPtr pTable = table(2, 3);
  // A neighbour's entry changes with a cell only when it already overrides.
  pTable->setGridColor(0, 1, 8, aci(9));
  pTable->setGridColor(0, 0, 32, aci(1));
  pTable->setGridColor(1, 0, 32, aci(2));
  EXPECT_EQ(aci(1), pTable->gridColor(0, 1, 8));
  EXPECT_EQ(aci(1), impl(pTable)->gridFormat(0, 1, 8)->color);
  EXPECT_EQ(0u, pTable->gridOverrides(1, 1, 8) & 8);
  EXPECT_EQ(aci(2), pTable->gridColor(1, 1, 8));  // seen across the edge
  EXPECT_TRUE(impl(pTable)->gridFormat(1, 1, 8)->color.isByBlock());
  pTable->setGridColor(0, 1, 16, aci(5));
  EXPECT_TRUE(impl(pTable)->gridFormat(0, 2, 16)->color.isByBlock());

  // A row's value reaches its cells that override nothing on either side.
  pTable->setGridLineWeight(0, -1, 4, 50);
  pTable->setGridLineWeight(0, 2, 4, 30);
  EXPECT_EQ(50, pTable->gridLineWeight(0, 0, 4));
  EXPECT_EQ(30, pTable->gridLineWeight(0, 2, 4));
  pTable->setGridLineWeight(1, 1, 1, 70);
  EXPECT_EQ(70, pTable->gridLineWeight(0, 1, 4));
  // A column reads the table's entry.
  pTable->setGridVisibility(-1, -1, 1, 1);
  EXPECT_EQ(1, pTable->gridVisibility(-1, 2, 1));
  EXPECT_EQ(1, impl(pTable)->tableFormat.hasData);

  // The aggregate record.
  OdTableGridLineSettings settings;
  settings.lineWeight = 99;
  pTable->getGridLineSettings(0, 0, 4, settings);
  EXPECT_EQ(99, settings.lineWeight);
  settings.propertyMask = 8;
  pTable->getGridLineSettings(0, 1, 8, settings);
  EXPECT_EQ(aci(1), settings.color);
  EXPECT_EQ(99, settings.lineWeight);
  pTable->addGridOverrides(1, 2, 5, 8);
  EXPECT_EQ(8u, pTable->gridOverrides(1, 2, 1));
  EXPECT_EQ(8u, pTable->gridOverrides(1, 2, 4));
  EXPECT_EQ(0u, pTable->gridOverrides(1, 2, 8));
  EXPECT_TRUE(impl(pTable)->gridFormat(1, 2, 1)->color.isByBlock());
}

TEST_F(FormattedTableDataTest, GridSettingsOverARange)
{
  OdTableGridLineSettings settings;
  settings.propertyMask = 2;
  settings.lineWeight = 35;
  struct Case
  {
    const char* name;
    OdTableCellRange range;
    OdUInt32 edges;
    std::vector<std::vector<OdUInt32>> expected;  // override bit 2 per edge, by cell
  } cases[] = {
      {"inside horizontal", OdTableCellRange(0, 0, 1, 1), 2, {{4, 4, 0}, {0, 0, 0}}},
      {"top of every cell", OdTableCellRange(0, 0, 1, 1), 1, {{1, 1, 0}, {1, 1, 0}}},
      {"inside vertical and bottom", OdTableCellRange(0, 0, 0, 2), 16 | 4, {{36, 36, 4}, {0, 0, 0}}},
      {"one cell with inside edges", OdTableCellRange(1, 2, 1, 2), 18, {{0, 0, 0}, {0, 0, 18}}},
      {"upside down", OdTableCellRange(1, 0, 0, 1), 1, {{0, 0, 0}, {0, 0, 0}}},
      {"reaching far past the table", OdTableCellRange(1, 2, 0x7FFFFFFF, 0x7FFFFFFF), 1, {{0, 0, 0}, {0, 0, 1}}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdDbFormattedTableDataPtr pTable = table(2, 3);
    pTable->setGridLineSettingsForRange(c.range, c.edges, settings);
    for (OdInt32 r = 0; r < 2; ++r)
      for (OdInt32 col = 0; col < 3; ++col)
      {
        OdUInt32 set = 0;
        for (OdUInt32 edge = 1; edge <= 32; edge <<= 1)
          if (pTable->gridOverrides(r, col, edge) & 2) set |= edge;
        EXPECT_EQ(c.expected[r][col], set) << r << "," << col;
      }
  }
}

TEST_F(FormattedTableDataTest, MergedRanges)
{
  OdDbFormattedTableDataPtr pTable = table(4, 4);
  pTable->mergeCells(OdTableCellRange(2, 0, 9, 1));  // past the last row
  pTable->mergeCells(OdTableCellRange(2, 0, 3, 1));
  EXPECT_TRUE(pTable->isMergedCell(3, 1));
  EXPECT_EQ(OdTableCellRange(), pTable->getMergeRange(3, 1));
  pTable->unmergeCells(OdTableCellRange(2, 0, 9, 1));
  EXPECT_EQ(OdTableCellRange(2, 0, 3, 1), pTable->getMergeRange(3, 1));

  pTable->mergeCells(OdTableCellRange(0, 0, 0, 5));
  pTable->mergeCells(OdTableCellRange(0, 0, 0, 5));
  pTable->mergeCells(OdTableCellRange(0, 0, 0, 1));
  pTable->unmergeCells(OdTableCellRange(0, 0, 0, 2));
  EXPECT_EQ((Ranges{OdTableCellRange(2, 0, 3, 1), OdTableCellRange(0, 0, 0, 1)}), ranges(pTable));
}

TEST_F(FormattedTableDataTest, InsertedRowsAndColumnsTakeTheFormatsOfTheSource)
{
  OdDbFormattedTableDataPtr pTable = table(3, 3);
  OdDbFormattedTableDataImpl* pImpl = impl(pTable);
  pTable->setText(2, 0, OdString(L"x"));
  pTable->setRotation(2, 0, 0, 0.5);
  pTable->setTextHeight(2, 1, -1, 4.0);
  pTable->setRotation(2, -1, 0.25);
  pImpl->rows[2].height = 7.0;
  pImpl->rows[2].cells[1].cellStyleId = 6;
  pTable->mergeCells(OdTableCellRange(2, 1, 2, 2));  // only the source row
  pTable->mergeCells(OdTableCellRange(1, 0, 2, 0));  // two rows: not repeated

  EXPECT_EQ(eInvalidInput, errorCode([&] { pTable->insertRowsInheritingFormat(2, 3, 0); }));
  EXPECT_EQ(3, pTable->numRows());
  // Source 2 is the first new row itself: nothing is taken.
  OdDbFormattedTableDataPtr pSelf = table(3, 1);
  impl(pSelf)->rows[2].height = 7.0;
  EXPECT_EQ(2, pSelf->insertRowsInheritingFormat(2, 2, 1));
  EXPECT_EQ(0.0, impl(pSelf)->rows[2].height);
  // The old row 2 is at 4 after the insertion; the two new rows take its formats.
  EXPECT_EQ(2, pTable->insertRowsInheritingFormat(2, 4, 2));
  ASSERT_EQ(5, pTable->numRows());
  for (OdInt32 r : {2, 3})
  {
    SCOPED_TRACE(r);
    EXPECT_EQ(7.0, pImpl->rows[OdUInt32(r)].height);
    EXPECT_EQ(0.25, pTable->rotation(r, -1));
    EXPECT_EQ(1, pTable->numContents(r, 0));
    EXPECT_EQ(0.5, pTable->rotation(r, 0));
    EXPECT_TRUE(pTable->text(r, 0).isEmpty());
    EXPECT_EQ(4.0, pTable->textHeight(r, 1));
    EXPECT_EQ(6, pImpl->rows[OdUInt32(r)].cells[1].cellStyleId);
    EXPECT_EQ(OdTableCellRange(r, 1, r, 2), pTable->getMergeRange(r, 1));
  }
  // The merge over two rows widened with the insertion and was not repeated.
  EXPECT_EQ((Ranges{OdTableCellRange(1, 0, 4, 0), OdTableCellRange(4, 1, 4, 2), OdTableCellRange(2, 1, 2, 2),
                    OdTableCellRange(3, 1, 3, 2)}),
            ranges(pTable));

  // Columns, the same way.
  OdDbFormattedTableDataPtr pColumns = table(2, 2);
  impl(pColumns)->columns[1].width = 3.5;
  pColumns->setContentColor(0, 1, -1, aci(4));
  pColumns->mergeCells(OdTableCellRange(0, 1, 1, 1));
  EXPECT_EQ(eInvalidInput, errorCode([&] { pColumns->insertColumnsInheritingFormat(0, 1, -1); }));
  EXPECT_EQ(2, pColumns->insertColumnsInheritingFormat(5, 1, 1));
  EXPECT_EQ(3.5, impl(pColumns)->columns[2].width);
  EXPECT_EQ(aci(4), pColumns->contentColor(0, 2));
  EXPECT_EQ(OdTableCellRange(0, 2, 1, 2), pColumns->getMergeRange(1, 2));
}

TEST_F(FormattedTableDataTest, ACellStyleFormatMergesIntoALevel)
{
  OdDbFormattedTableDataPtr pTable = table(2, 2);
  OdDbFormattedTableDataImpl* pImpl = impl(pTable);
  pTable->setRotation(0, -1, 0.5);     // overridden, equal to the style: the override goes
  pTable->setTextHeight(0, -1, 3.0);   // overridden, different: kept
  OdTableFormatData style;
  style.cellStyleClass = 2;
  style.contentFormat.rotation = 0.5;
  style.contentFormat.textHeight = 1.0;
  style.contentFormat.alignment = 7;   // not overridden, different: taken
  style.contentFormat.blockScale = 1.0;
  style.margins[3] = 0.4;
  style.gridFormats[1].lineWeight = 25;
  pImpl->mergeStyleFormat(0, -1, style);
  const OdTableFormatData& row = pImpl->rows[0].format;
  EXPECT_EQ(2, row.cellStyleClass);
  EXPECT_EQ(1, row.hasData);
  EXPECT_EQ(0u, pTable->overrides(0, -1, -1) & 4);
  EXPECT_EQ(3.0, pTable->textHeight(0, -1));
  EXPECT_EQ(7, pTable->alignment(0, -1));
  EXPECT_EQ(16u, row.contentFormat.contentOverrideFlags & 16);
  EXPECT_EQ(0u, pTable->overrides(0, -1, -1) & 8);
  EXPECT_EQ(0.4, row.margins[3]);
  EXPECT_EQ(25, row.gridFormats[1].lineWeight);
  pImpl->mergeStyleFormat(7, 7, style);  // no such cell: nothing happens
}

TEST_F(FormattedTableDataTest, FieldIdsMakeFieldContents)
{
  OdDbFormattedTableDataPtr pTable = table(1, 2);
  pTable->setText(0, 0, OdString(L"a"));
  pTable->createContent(0, 0, -1);
  pTable->setContentFieldIdWithOption(0, 0, 1, OdDbObjectId(), 1);
  EXPECT_EQ(OdInt32(kTableContentField), pTable->contentType(0, 0, 1));
  pTable->setFieldIdWithOption(0, 0, m_drawing.m_dashed, 0);
  EXPECT_EQ(OdInt32(kTableContentField), pTable->contentType(0, 0, 0));
  EXPECT_EQ(m_drawing.m_dashed, pTable->fieldId(0, 0, 0));
  // Option 1 opens the field: another kind of object is refused.
  EXPECT_EQ(eNotThatKindOfClass,
            errorCode([&] { pTable->setContentFieldIdWithOption(0, 0, 1, m_drawing.m_dashed, 1); }));
  EXPECT_EQ(eInvalidInput, errorCode([&] { pTable->setContentFieldIdWithOption(0, 0, 2, OdDbObjectId(), 0); }));
}
