// Linked table data: the new record, merged-range lookups, row and column operations with their
// merged ranges, custom data of elements, and the checks that come before a change.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "LinkedDataTestSupport.h"
#include "ObjectsTestSupport.h"
#include "OdDbDataLink.h"
#include "OdDbField.h"
#include "OdDbFieldList.h"
#include "OdDbLinkedTableData.h"
#include "OdDbLinkedTableDataImpl.h"
#include "OdDbTableStyle.h"
#include "OdDbTextStyleTable.h"
#include "OdDbTextStyleTableRecord.h"
#include "OdValue.h"

namespace linked_table_data_test
{
typedef std::vector<OdTableCellRange> Ranges;

class LinkedTableDataTest : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    objects_test::addLinkedDataClasses(*s_classes).add<OdDbLinkedTableData>();
    objects_test::addTableStyleClasses(*s_classes)
        .add<OdDbField>()
        .add<OdDbDataLink>()
        .add<OdDbFieldList>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  OdDbDatabase* db() const { return m_drawing.m_pDb.get(); }

  // A table of the size with the merged ranges; cell (r, c) has custom data
  // 100 * r + c so that moved cells can be told apart.
  static OdDbLinkedTableDataPtr table(OdInt32 rows, OdInt32 columns,
                                      const Ranges& ranges = Ranges())
  {
    OdDbLinkedTableDataPtr pTable = OdDbLinkedTableData::createObject();
    pTable->setSize(rows, columns);
    for (OdInt32 r = 0; r < rows; ++r)
      for (OdInt32 c = 0; c < columns; ++c) pTable->setCustomData(r, c, 100 * r + c);
    for (const OdTableCellRange& range : ranges) impl(pTable)->appendMergeRange(range);
    return pTable;
  }
  // Cell (r, c) gets the cell style id 100 * r + c, which copies carry.
  static void markStyles(OdDbLinkedTableData* pTable)
  {
    OdArray<OdTableRowData>& rows = impl(pTable)->rows;
    for (OdUInt32 r = 0; r < rows.length(); ++r)
      for (OdUInt32 c = 0; c < rows[r].cells.length(); ++c)
        rows[r].cells[c].cellStyleId = OdInt32(100 * r + c);
  }
  static OdInt32 styleOf(const OdDbLinkedTableData* pTable, OdInt32 row, OdInt32 column)
  {
    return impl(pTable)->rows[OdUInt32(row)].cells[OdUInt32(column)].cellStyleId;
  }
  static OdDbLinkedTableDataImpl* impl(const OdDbLinkedTableData* pTable)
  {
    return OdDbLinkedTableDataImpl::getImpl(pTable);
  }
  static Ranges ranges(const OdDbLinkedTableData* pTable)
  {
    Ranges result;
    for (const OdTableCellRange& range : impl(pTable)->mergedRanges) result.push_back(range);
    return result;
  }
  // Every row holds as many cells as there are column records.
  static void expectRectangular(const OdDbLinkedTableData* pTable)
  {
    const OdDbLinkedTableDataImpl* pImpl = impl(pTable);
    for (const OdTableRowData& row : pImpl->rows)
      EXPECT_EQ(pImpl->columns.length(), row.cells.length());
  }

  static ScopedClasses* s_classes;
  objects_test::ObjectsDrawing m_drawing;
};
ScopedClasses* LinkedTableDataTest::s_classes = nullptr;
}  // namespace linked_table_data_test

// Found by gtest next to the type.
void PrintTo(const OdTableCellRange& r, std::ostream* os)
{
  *os << "(" << r.topRow << "," << r.leftColumn << "," << r.bottomRow << "," << r.rightColumn
      << ")";
}

using namespace linked_table_data_test;

TEST_F(LinkedTableDataTest, NewTableDataHasOneRowOneColumnAndOneCell)
{
  OdDbLinkedTableDataPtr pTable = OdDbLinkedTableData::createObject();
  EXPECT_EQ(1, pTable->numRows());
  EXPECT_EQ(1, pTable->numColumns());
  OdDbLinkedTableDataImpl* pImpl = impl(pTable);
  ASSERT_EQ(1u, pImpl->columns.length());
  EXPECT_EQ(1.0, pImpl->columns[0].width);
  EXPECT_EQ(0.0, pImpl->rows[0].height);
  const OdTableCellData& cell = pImpl->rows[0].cells[0];
  EXPECT_EQ(0, cell.state);
  EXPECT_TRUE(cell.contents.isEmpty());
  EXPECT_EQ(1, cell.format.formatKind);

  // The column count is the first row's cell count, not the column records.
  pImpl->rows.clear();
  EXPECT_EQ(0, pTable->numColumns());
  EXPECT_EQ(1u, pImpl->columns.length());
}

TEST_F(LinkedTableDataTest, MergeLookups)
{
  OdDbLinkedTableDataPtr pTable = table(4, 4);
  OdDbLinkedTableDataImpl* pImpl = impl(pTable);
  pImpl->appendMergeRange(OdTableCellRange(0, 0, 1, 1));
  pImpl->appendMergeRange(OdTableCellRange(2, 2, 5, 3));  // past the last row
  struct Case
  {
    OdInt32 row, column;
    bool inRange;
    OdTableCellRange range;
  } cases[] = {
      {0, 0, true, OdTableCellRange(0, 0, 1, 1)}, {1, 1, true, OdTableCellRange(0, 0, 1, 1)},
      {0, 2, false, OdTableCellRange()},          {3, 3, true, OdTableCellRange()},
      {-1, -1, false, OdTableCellRange()},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.row * 10 + c.column);
    EXPECT_EQ(c.inRange, pImpl->isInMergeRange(c.row, c.column));
    EXPECT_EQ(c.range, pImpl->getMergeRange(c.row, c.column));
  }

  // Removal takes every range of the same top, bottom and left that reaches
  // at least as far right.
  pImpl->mergedRanges.clear();
  for (const OdTableCellRange& r :
       {OdTableCellRange(1, 1, 2, 1), OdTableCellRange(1, 1, 2, 2), OdTableCellRange(1, 1, 2, 3),
        OdTableCellRange(1, 0, 2, 3), OdTableCellRange(1, 1, 3, 3)})
    pImpl->appendMergeRange(r);
  pImpl->removeMergeRange(OdTableCellRange(1, 1, 2, 2));
  EXPECT_EQ((Ranges{OdTableCellRange(1, 1, 2, 1), OdTableCellRange(1, 0, 2, 3),
                    OdTableCellRange(1, 1, 3, 3)}),
            ranges(pTable));
}

TEST_F(LinkedTableDataTest, FieldIdsListEveryFieldContentAndCellCopiesAreIndependent)
{
  OdDbLinkedTableDataPtr pTable = table(2, 2);
  OdDbLinkedTableDataImpl* pImpl = impl(pTable);
  OdTableCellContentData field;
  field.contentType = kTableContentField;
  field.objectId = m_drawing.m_dashed;
  OdTableCellContentData nullField;
  nullField.contentType = kTableContentField;
  OdTableCellContentData value;
  pImpl->rows[0].cells[1].contents.append(value);
  pImpl->rows[0].cells[1].contents.append(field);
  pImpl->rows[1].cells[0].contents.append(nullField);
  pImpl->collectFieldIds();
  ASSERT_EQ(2u, pImpl->fieldIds.length());
  EXPECT_EQ(m_drawing.m_dashed, pImpl->fieldIds[0]);
  EXPECT_TRUE(pImpl->fieldIds[1].isNull());

  OdTableCellData copy = pImpl->rows[0].cells[1];
  copy.contents.removeAt(0);
  copy.contents[0].objectId = m_drawing.m_continuous;
  EXPECT_EQ(2u, pImpl->rows[0].cells[1].contents.length());
  EXPECT_EQ(m_drawing.m_dashed, pImpl->rows[0].cells[1].contents[1].objectId);

  // Without a field (or for a bad index) no content is a formula.
  EXPECT_FALSE(pImpl->isFormulaContent(nullptr, 0));
  EXPECT_FALSE(pImpl->isFormulaContent(&pImpl->rows[0].cells[1], 0));
  EXPECT_FALSE(pImpl->isFormulaContent(&pImpl->rows[0].cells[1], 2));
  EXPECT_FALSE(pImpl->isFormulaContent(&pImpl->rows[1].cells[0], 0));

  // A row shorter than the first is a fault of the data.
  pImpl->rows[1].cells.removeAt(1);
  EXPECT_EQ(eInvalidIndex, errorCode([&] { pImpl->collectFieldIds(); }));
}

TEST_F(LinkedTableDataTest, InsertingRowsWidensOrMovesMergedRanges)
{
  struct Case
  {
    const char* name;
    OdInt32 index, count;
    OdTableCellRange before, after;
  } cases[] = {
      {"starting on the row above, reaching in", 3, 2, {2, 0, 4, 1}, {2, 0, 6, 1}},
      {"starting higher up keeps its numbers", 3, 2, {1, 0, 4, 1}, {1, 0, 4, 1}},
      {"below the insertion moves down", 3, 2, {5, 0, 6, 1}, {7, 0, 8, 1}},
      {"starting at the insertion moves down", 3, 1, {3, 1, 4, 2}, {4, 1, 5, 2}},
      {"above the insertion stays", 3, 2, {0, 0, 1, 1}, {0, 0, 1, 1}},
      {"at row 0", 0, 1, {0, 0, 1, 1}, {1, 0, 2, 1}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdDbLinkedTableDataPtr pTable = table(8, 3, {c.before});
    EXPECT_EQ(c.index, pTable->insertRows(c.index, c.count));
    EXPECT_EQ(8 + c.count, pTable->numRows());
    EXPECT_EQ((Ranges{c.after}), ranges(pTable));
    if (c.index > 0)
    {
      EXPECT_EQ(100 * (c.index - 1), pTable->customData(c.index - 1, 0));
    }
    EXPECT_EQ(100 * c.index, pTable->customData(c.index + c.count, 0));
    EXPECT_EQ(0, pTable->customData(c.index, 1));
    EXPECT_EQ(2, impl(pTable)->rows[OdUInt32(c.index)].format.formatKind);
    expectRectangular(pTable);
  }
}

TEST_F(LinkedTableDataTest, InsertingColumnsWidensOrMovesMergedRanges)
{
  struct Case
  {
    const char* name;
    OdInt32 index, count;
    OdTableCellRange before, after;
  } cases[] = {
      {"starting in the column left, reaching in", 3, 2, {0, 2, 1, 4}, {0, 2, 1, 6}},
      {"starting further left keeps its numbers", 3, 2, {0, 1, 1, 4}, {0, 1, 1, 4}},
      {"right of the insertion moves right", 3, 2, {1, 5, 2, 6}, {1, 7, 2, 8}},
      {"starting at the insertion moves right", 3, 1, {0, 3, 0, 4}, {0, 4, 0, 5}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdDbLinkedTableDataPtr pTable = table(3, 8, {c.before});
    EXPECT_EQ(c.index, pTable->insertColumns(c.index, c.count));
    EXPECT_EQ(8 + c.count, pTable->numColumns());
    EXPECT_EQ((Ranges{c.after}), ranges(pTable));
    EXPECT_EQ(c.index, pTable->customData(0, c.index + c.count));
    EXPECT_EQ(0, pTable->customData(1, c.index));
    EXPECT_EQ(3, impl(pTable)->columns[OdUInt32(c.index)].format.formatKind);
    expectRectangular(pTable);
  }
}

TEST_F(LinkedTableDataTest, DeletingRowsAndColumnsShrinksOrDropsMergedRanges)
{
  struct Case
  {
    const char* name;
    OdInt32 index, count;
    OdTableCellRange before;
    bool kept;
    OdTableCellRange after;
  } cases[] = {
      {"reaching into the deleted band is cut above it", 3, 2, {2, 0, 4, 1}, true, {2, 0, 2, 1}},
      {"inside the deleted band is dropped", 3, 2, {3, 0, 3, 1}, false, {}},
      {"below the band moves up", 3, 2, {6, 0, 7, 1}, true, {4, 0, 5, 1}},
      {"above the band stays", 3, 2, {0, 0, 2, 1}, true, {0, 0, 2, 1}},
      {"starting in the band, reaching below", 3, 2, {4, 0, 6, 1}, true, {4, 0, 4, 1}},
      {"count zero changes nothing", 3, 0, {3, 0, 3, 1}, true, {3, 0, 3, 1}},
      {"count cut at the last row", 6, 100, {5, 0, 7, 1}, true, {5, 0, 5, 1}},
  };
  for (bool rows : {true, false})
  {
    for (const Case& c : cases)
    {
      SCOPED_TRACE(std::string(rows ? "rows: " : "columns: ") + c.name);
      auto flip = [rows](const OdTableCellRange& r)
      { return rows ? r : OdTableCellRange(r.leftColumn, r.topRow, r.rightColumn, r.bottomRow); };
      OdDbLinkedTableDataPtr pTable =
          rows ? table(8, 3, {flip(c.before)}) : table(3, 8, {flip(c.before)});
      const OdInt32 removed = c.count > 8 - c.index ? 8 - c.index : c.count;
      if (rows)
      {
        pTable->deleteRows(c.index, c.count);
        EXPECT_EQ(8 - removed, pTable->numRows());
        if (c.index < pTable->numRows())
        {
          EXPECT_EQ(100 * (c.index + removed), pTable->customData(c.index, 0));
        }
      }
      else
      {
        pTable->deleteColumns(c.index, c.count);
        EXPECT_EQ(8 - removed, pTable->numColumns());
        if (c.index < pTable->numColumns())
        {
          EXPECT_EQ(c.index + removed, pTable->customData(0, c.index));
        }
      }
      EXPECT_EQ(c.kept ? Ranges{flip(c.after)} : Ranges(), ranges(pTable));
      expectRectangular(pTable);
    }
  }
}

TEST_F(LinkedTableDataTest, AppendingAndInsertingAtTheEnd)
{
  struct Case
  {
    const char* name;
    std::function<OdInt32(OdDbLinkedTableData*)> call;
    OdInt32 result, rows, columns;
  } cases[] = {
      {"appendRows", [](OdDbLinkedTableData* p) { return p->appendRows(2); }, 3, 5, 2},
      {"insertRows at -1", [](OdDbLinkedTableData* p) { return p->insertRows(-1, 1); }, 3, 4, 2},
      {"insertRows at the count", [](OdDbLinkedTableData* p) { return p->insertRows(3, 1); }, 3, 4,
       2},
      {"insertRows past the count", [](OdDbLinkedTableData* p) { return p->insertRows(9, 1); }, 3,
       4, 2},
      {"appendColumns", [](OdDbLinkedTableData* p) { return p->appendColumns(3); }, 2, 3, 5},
      {"insertColumns at -1", [](OdDbLinkedTableData* p) { return p->insertColumns(-1, 1); }, 2, 3,
       3},
      {"insertColumns at the count", [](OdDbLinkedTableData* p) { return p->insertColumns(2, 1); },
       2, 3, 3},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdDbLinkedTableDataPtr pTable = table(3, 2);
    EXPECT_EQ(c.result, c.call(pTable));
    EXPECT_EQ(c.rows, pTable->numRows());
    EXPECT_EQ(c.columns, pTable->numColumns());
    expectRectangular(pTable);
    EXPECT_EQ(2, impl(pTable)->rows.last().format.formatKind);
    EXPECT_EQ(3, impl(pTable)->columns.last().format.formatKind);
    EXPECT_EQ(1.0, impl(pTable)->columns.last().width);
    EXPECT_EQ(101, pTable->customData(1, 1));
  }
}

TEST_F(LinkedTableDataTest, BadCallsAreRefusedBeforeTheWriteCheck)
{
  OdDbLinkedTableDataPtr pTable = table(5, 1);
  const OdDbObjectId id = db()->addObject(pTable);
  pTable.release();
  OdDbLinkedTableDataPtr pRead = id.openObject(kOpenForRead);
  struct Case
  {
    const char* name;
    std::function<void()> call;
    OdResult expected;
  } cases[] = {
      {"deleteRows of every row from 0", [&] { pRead->deleteRows(0, 5); }, eInvalidInput},
      {"deleteRows at a negative index", [&] { pRead->deleteRows(-1, 1); }, eInvalidInput},
      {"deleteRows past the last row", [&] { pRead->deleteRows(5, 1); }, eInvalidInput},
      {"deleteColumns of the only column", [&] { pRead->deleteColumns(0, 1); }, eInvalidInput},
      {"deleteColumns past the last", [&] { pRead->deleteColumns(1, 1); }, eInvalidInput},
      {"appendRows of 0", [&] { pRead->appendRows(0); }, eInvalidInput},
      {"insertRows of -1", [&] { pRead->insertRows(0, -1); }, eInvalidInput},
      {"appendColumns of 0", [&] { pRead->appendColumns(0); }, eInvalidInput},
      {"insertColumns of 0", [&] { pRead->insertColumns(0, 0); }, eInvalidInput},
      {"setCustomData of the table", [&] { pRead->setCustomData(-1, -1, 1); }, eInvalidInput},
      {"a good deleteRows", [&] { pRead->deleteRows(1, 100); }, eNotOpenForWrite},
      {"setCustomData of a missing cell", [&] { pRead->setCustomData(9, 9, 1); }, eNotOpenForWrite},
      {"setColumnName", [&] { pRead->setColumnName(0, OdString(L"A")); }, eNotOpenForWrite},
      {"setSize", [&] { pRead->setSize(1, 1); }, eNotOpenForWrite},
      {"clear", [&] { pRead->clear(); }, eNotOpenForWrite},
      {"customDataValue of the table", [&] { pRead->customDataValue(-1, -1, OdString(L"k")); },
       eInvalidInput},
      {"customDataValue of a missing row", [&] { pRead->customDataValue(5, -1, OdString(L"k")); },
       eInvalidInput},
      {"customDataValue of a missing cell", [&] { pRead->customDataValue(0, 1, OdString(L"k")); },
       eInvalidInput},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.expected, errorCode(c.call));
  }
  EXPECT_EQ(5, pRead->numRows());
  pRead.release();

  OdDbLinkedTableDataPtr pWrite = id.openObject(kOpenForWrite);
  pWrite->deleteRows(1, 100);
  EXPECT_EQ(1, pWrite->numRows());
  EXPECT_EQ(eInvalidInput, errorCode([&] { pWrite->setCustomData(9, 9, 1); }));
}

TEST_F(LinkedTableDataTest, SetSizeAndClear)
{
  struct Case
  {
    OdInt32 rows, columns;
    bool rangesKept;
  } cases[] = {{4, 4, true}, {6, 5, true}, {3, 4, false}, {4, 3, false}, {0, 0, false}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.rows * 10 + c.columns);
    OdDbLinkedTableDataPtr pTable = table(4, 4, {OdTableCellRange(0, 0, 1, 1)});
    pTable->setSize(c.rows, c.columns);
    EXPECT_EQ(c.rows, pTable->numRows());
    EXPECT_EQ(c.rows == 0 ? 0 : c.columns, pTable->numColumns());
    EXPECT_EQ(OdUInt32(c.columns), impl(pTable)->columns.length());
    EXPECT_EQ(c.rangesKept, !ranges(pTable).empty());
    expectRectangular(pTable);
    for (const OdTableRowData& row : impl(pTable)->rows) EXPECT_EQ(2, row.format.formatKind);
    for (const OdTableColumnData& column : impl(pTable)->columns)
      EXPECT_EQ(3, column.format.formatKind);
    if (c.rows > 3 && c.columns > 3)
    {
      EXPECT_EQ(303, pTable->customData(3, 3));
    }
  }
  EXPECT_EQ(eInvalidInput, errorCode([&] { table(1, 1)->setSize(-1, 1); }));

  OdDbLinkedTableDataPtr pTable = table(3, 3, {OdTableCellRange(0, 0, 1, 1)});
  impl(pTable)->fieldIds.append(m_drawing.m_dashed);
  impl(pTable)->tableFormat.formatKind = 7;
  pTable->clear();
  EXPECT_EQ(0, pTable->numRows());
  EXPECT_EQ(0, pTable->numColumns());
  EXPECT_TRUE(impl(pTable)->columns.isEmpty());
  EXPECT_TRUE(impl(pTable)->fieldIds.isEmpty());
  EXPECT_TRUE(ranges(pTable).empty());
  EXPECT_EQ(7, impl(pTable)->tableFormat.formatKind);
}

TEST_F(LinkedTableDataTest, ColumnNames)
{
  OdDbLinkedTableDataPtr pTable = table(1, 2);
  pTable->setColumnName(1, OdString(L"Price"));
  pTable->setColumnName(2, OdString(L"Ignored"));
  pTable->setColumnName(-1, OdString(L"Ignored"));
  EXPECT_EQ(L"Price", text(pTable->getColumnName(1)));
  EXPECT_TRUE(pTable->getColumnName(0).isEmpty());
  EXPECT_TRUE(pTable->getColumnName(2).isEmpty());
  EXPECT_TRUE(pTable->getColumnName(-1).isEmpty());
  EXPECT_TRUE(pTable->canInsert(-5, true));
  EXPECT_TRUE(pTable->canDelete(99, 99, false));
}

TEST_F(LinkedTableDataTest, CustomDataOfEachElement)
{
  OdDbLinkedTableDataPtr pTable = table(2, 3);
  pTable->setCustomData(-1, 2, 7);
  pTable->setCustomData(1, -1, 8);
  struct Case
  {
    OdInt32 row, column, expected;
  } cases[] = {{-1, 2, 7}, {1, -1, 8}, {1, 2, 102}, {-1, -1, 0},
               {-1, 3, 0}, {2, -1, 0}, {5, 5, 0},   {-2, 0, 0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.row * 10 + c.column);
    EXPECT_EQ(c.expected, pTable->customData(c.row, c.column));
  }
  EXPECT_EQ(7, impl(pTable)->columns[2].customData);
  EXPECT_EQ(8, impl(pTable)->rows[1].customData);
  EXPECT_EQ(eInvalidInput, errorCode([&] { pTable->setCustomData(-1, 3, 1); }));
}

TEST_F(LinkedTableDataTest, KeyedCustomDataValues)
{
  OdDbLinkedTableDataPtr pTable = table(2, 2);
  const OdValue one(OdInt32(1)), two(OdInt32(2)), word(OdString(L"t"));
  pTable->setCustomDataValue(0, 1, OdString(L"a"), &one);
  pTable->setCustomDataValue(0, 1, OdString(L"A"), &word);
  pTable->setCustomDataValue(-1, 1, OdString(L"a"), &two);
  pTable->setCustomDataValue(1, -1, OdString(L"r"), &one);
  pTable->setCustomDataValue(0, 1, OdString(L"new"), nullptr);
  pTable->setCustomDataValue(7, 7, OdString(L"a"), &one);
  pTable->setCustomDataValue(-1, -1, OdString(L"a"), &one);
  EXPECT_EQ(1, pTable->customDataValue(0, 1, OdString(L"a")).toInteger());
  EXPECT_EQ(L"t", std::wstring(pTable->customDataValue(0, 1, OdString(L"A")).toText().c_str()));
  EXPECT_EQ(2, pTable->customDataValue(-1, 1, OdString(L"a")).toInteger());
  EXPECT_EQ(1, pTable->customDataValue(1, -1, OdString(L"r")).toInteger());
  EXPECT_FALSE(pTable->customDataValue(0, 0, OdString(L"a")).isValid());
  EXPECT_EQ(2u, impl(pTable)->rows[0].cells[1].customDataItems.length());

  // With a key twice, only the first is replaced or removed.
  OdTableCustomDataItem twin;
  twin.key = OdString(L"a");
  twin.value = two;
  impl(pTable)->rows[0].cells[1].customDataItems.append(twin);
  pTable->setCustomDataValue(0, 1, OdString(L"a"), &word);
  const OdTableCustomDataItemArray& items = impl(pTable)->rows[0].cells[1].customDataItems;
  ASSERT_EQ(3u, items.length());
  EXPECT_EQ(OdValue::kTypeText, items[0].value.dataType());
  EXPECT_EQ(2, items[2].value.toInteger());
  pTable->setCustomDataValue(0, 1, OdString(L"a"), nullptr);
  ASSERT_EQ(2u, items.length());
  EXPECT_EQ(L"A", std::wstring(items[0].key.c_str()));
  EXPECT_EQ(2, pTable->customDataValue(0, 1, OdString(L"a")).toInteger());
}

TEST_F(LinkedTableDataTest, UndoRestoresRowsAndColumns)
{
  OdDbLinkedTableDataPtr pTable = table(3, 3, {OdTableCellRange(1, 1, 2, 2)});
  const OdDbObjectId id = db()->addObject(pTable);
  pTable.release();
  m_drawing.impl()->m_undoDisabled = 0;
  db()->startUndoRecord();
  {
    OdDbLinkedTableDataPtr pWrite = id.openObject(kOpenForWrite);
    pWrite->deleteRows(1, 1);
    pWrite->appendColumns(2);
    pWrite->setColumnName(0, OdString(L"After"));
  }
  db()->undo();
  OdDbLinkedTableDataPtr pBack = id.openObject(kOpenForRead);
  EXPECT_EQ(3, pBack->numRows());
  EXPECT_EQ(3, pBack->numColumns());
  EXPECT_TRUE(pBack->getColumnName(0).isEmpty());
  EXPECT_EQ(202, pBack->customData(2, 2));
}

TEST_F(LinkedTableDataTest, FormatRecordsAndGridEntriesOfEachElement)
{
  OdDbLinkedTableDataPtr pTable = table(3, 2);
  OdDbLinkedTableDataImpl* pImpl = impl(pTable);
  OdTableCellData& cell = pImpl->rows[1].cells[1];
  cell.contents.append(OdTableCellContentData());
  cell.contents.append(OdTableCellContentData());
  struct Case
  {
    const char* name;
    OdInt32 row, column, content;
    const OdTableFormatData* expected;
  } cases[] = {
      {"table", -1, -1, -1, &pImpl->tableFormat},
      {"column", -1, 1, 0, &pImpl->columns[1].format},
      {"row", 2, -1, 0, &pImpl->rows[2].format},
      {"cell", 1, 1, -1, &cell.format},
      {"content past the last", 1, 1, 5, &cell.format},
      {"second content", 1, 1, 1, &cell.contents[1].format},
      {"missing column", -1, 2, -1, nullptr},
      {"missing row", 3, -1, -1, nullptr},
      {"missing cell", 0, 2, -1, nullptr},
      {"negative indexes", -2, 0, -1, nullptr},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.expected, pImpl->formatRecord(c.row, c.column, c.content));
    EXPECT_EQ(c.expected && c.content == -1 ? c.expected->gridFormats : nullptr,
              c.content == -1 ? pImpl->gridFormats(c.row, c.column) : nullptr);
  }
  EXPECT_EQ(&cell.format.gridFormats[5], pImpl->gridFormat(1, 1, 32));
  EXPECT_EQ(nullptr, pImpl->gridFormat(1, 1, 3));

  struct Move
  {
    OdInt32 row, column;
    OdUInt32 edge;
    OdInt32 toRow, toColumn;
    OdUInt32 entryEdge;  // 0: no answer
  } moves[] = {
      {0, 0, 1, 0, 0, 0},  {0, 0, 8, 0, 0, 0},   {0, 0, 4, 1, 0, 1}, {1, 0, 1, 0, 0, 4},
      {0, 0, 32, 0, 1, 8}, {0, 1, 8, 0, 0, 32},  {2, 0, 4, 2, 0, 0}, {0, 1, 32, 0, 1, 0},
      {1, 1, 2, 1, 1, 0},  {-1, 0, 4, -1, 0, 0},
  };
  for (const Move& m : moves)
  {
    SCOPED_TRACE(testing::Message() << m.row << "," << m.column << " edge " << m.edge);
    OdInt32 r = m.row, c = m.column;
    OdTableGridFormatData* pEntry = pImpl->neighbourGridFormat(r, c, m.edge);
    EXPECT_EQ(m.toRow, r);
    EXPECT_EQ(m.toColumn, c);
    EXPECT_EQ(m.entryEdge == 0 ? nullptr : pImpl->gridFormat(r, c, m.entryEdge), pEntry);
  }

  pImpl->rows[0].cells[0].state = 16;
  pImpl->rows[0].cells[1].state = 32;
  pImpl->rows[1].cells[0].state = 1 | 2 | 4;
  EXPECT_FALSE(pImpl->isFormatEditable(0, 0));
  EXPECT_FALSE(pImpl->isFormatEditable(0, 1));
  EXPECT_TRUE(pImpl->isFormatEditable(1, 0));
  EXPECT_FALSE(pImpl->isFormatEditable(5, 0));
}

TEST_F(LinkedTableDataTest, CellStyleNamesGoThroughTheTableStyle)
{
  m_drawing.impl()->m_textStyleTableId = db()->addObject(OdDbTextStyleTable::createObject());
  OdDbTableStylePtr pStyle = OdDbTableStyle::createObject();
  const OdDbObjectId styleId = db()->addObject(pStyle);
  pStyle->createCellStyle(OdString(L"Mine"));
  const OdInt32 mine = pStyle->cellStyleId(OdString(L"Mine"));
  const OdInt32 data = pStyle->cellStyleId(OdString(L"_DATA"));
  ASSERT_NE(0, mine);
  ASSERT_NE(0, data);
  pStyle.release();

  OdDbLinkedTableDataPtr pTable = table(2, 2);
  OdDbLinkedTableDataImpl* pImpl = impl(pTable);
  OdString name(L"?");
  pImpl->cellStyleName(name, 0, 0);
  EXPECT_TRUE(name.isEmpty());
  EXPECT_EQ(eNotApplicable, errorCode([&] { pImpl->setCellStyle(0, 0, OdString(L"Mine")); }));

  pImpl->tableStyleId = styleId;
  struct Set
  {
    OdInt32 row, column;
    const wchar_t* name;
    OdInt32 stored;
  } sets[] = {
      {1, -1, L"Mine", mine}, {0, -1, L"Nothing", data}, {-1, 1, L"Mine", mine},
      {-1, 0, L"Nothing", 0}, {0, 1, L"Mine", mine},     {1, 1, L"Nothing", 0},
  };
  for (const Set& s : sets)
  {
    SCOPED_TRACE(testing::Message() << s.row << "," << s.column);
    pImpl->setCellStyle(s.row, s.column, OdString(s.name));
    OdInt32 stored = -1;
    if (s.row == -1)
      stored = pImpl->columns[OdUInt32(s.column)].cellStyleId;
    else if (s.column == -1)
      stored = pImpl->rows[OdUInt32(s.row)].cellStyleId;
    else
      stored = pImpl->rows[OdUInt32(s.row)].cells[OdUInt32(s.column)].cellStyleId;
    EXPECT_EQ(s.stored, stored);
  }
  EXPECT_EQ(eInvalidInput, errorCode([&] { pImpl->setCellStyle(0, 5, OdString(L"Mine")); }));
  EXPECT_EQ(eInvalidInput, errorCode([&] { pImpl->setCellStyle(-1, -1, OdString(L"Mine")); }));

  struct Name
  {
    OdInt32 row, column;
    const wchar_t* expected;
  } names[] = {
      {0, 1, L"Mine"},  {1, 1, L"Mine"},  {0, 0, L"_DATA"},
      {-1, 1, L"Mine"}, {1, -1, L"Mine"}, {5, 5, L""},
  };
  for (const Name& n : names)
  {
    SCOPED_TRACE(testing::Message() << n.row << "," << n.column);
    pImpl->cellStyleName(name, n.row, n.column);
    EXPECT_EQ(n.expected, text(name));
  }
}

TEST_F(LinkedTableDataTest, CellStateAndToolTip)
{
  OdDbLinkedTableDataPtr pTable = table(1, 2);
  impl(pTable)->rows[0].cells[1].state = 4;
  struct Case
  {
    OdInt32 column, set, stored;
    bool editable;
  } cases[] = {{0, 1, 1, false},  {0, 2 | 16, 2 | 16, false},
               {0, 32, 32, true}, {0, 4 | 8, 8, true},
               {1, 0, 4, true},   {1, 1, 5, false}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.column * 100 + c.set);
    pTable->setCellState(0, c.column, c.set);
    EXPECT_EQ(c.stored, pTable->cellState(0, c.column));
    EXPECT_EQ(c.editable, pTable->isContentEditable(0, c.column));
  }
  EXPECT_EQ(0, pTable->cellState(0, 2));
  EXPECT_FALSE(pTable->isContentEditable(-1, 0));
  pTable->setToolTip(0, 1, OdString(L"Hint"));
  EXPECT_EQ(L"Hint", text(pTable->toolTip(0, 1)));
  EXPECT_TRUE(pTable->toolTip(3, 1).isEmpty());
  EXPECT_EQ(eInvalidInput, errorCode([&] { pTable->setCellState(1, 0, 0); }));
  EXPECT_EQ(eInvalidInput, errorCode([&] { pTable->setToolTip(0, -1, OdString()); }));
}

TEST_F(LinkedTableDataTest, CreatingMovingAndDeletingContents)
{
  // Each content is told apart by its data format.
  auto formats = [](const OdDbLinkedTableData* p, OdInt32 row)
  {
    std::wstring result;
    for (OdInt32 i = 0; i < p->numContents(row, 0); ++i) result += text(p->dataFormat(row, 0, i));
    return result;
  };
  auto filled = [&](OdInt32 rows)
  {
    OdDbLinkedTableDataPtr p = table(rows, 1);
    for (OdInt32 r = 0; r < rows; ++r)
      for (const wchar_t* name : {L"a", L"b", L"c", L"d"})
        p->setDataFormat(r, 0, p->createContent(r, 0, -1), OdString(name));
    return p;
  };
  struct Case
  {
    const char* name;
    std::function<OdInt32(OdDbLinkedTableData*)> call;
    OdInt32 result;
    std::wstring after;
  } cases[] = {
      {"create at 1", [](OdDbLinkedTableData* p) { return p->createContent(0, 0, 1); }, 1,
       L"aXbcd"},
      {"create at -1 appends", [](OdDbLinkedTableData* p) { return p->createContent(0, 0, -1); }, 4,
       L"abcdX"},
      {"create past the end appends",
       [](OdDbLinkedTableData* p) { return p->createContent(0, 0, 9); }, 4, L"abcdX"},
      {"move down",
       [](OdDbLinkedTableData* p)
       {
         p->moveContent(0, 0, 0, 2);
         return 0;
       },
       0, L"bcad"},
      {"move up",
       [](OdDbLinkedTableData* p)
       {
         p->moveContent(0, 0, 3, 1);
         return 0;
       },
       0, L"adbc"},
      {"delete one",
       [](OdDbLinkedTableData* p)
       {
         p->deleteContent(0, 0, 2);
         return 0;
       },
       0, L"abd"},
      {"delete past the end",
       [](OdDbLinkedTableData* p)
       {
         p->deleteContent(0, 0, 4);
         return 0;
       },
       0, L"abcd"},
      {"delete all",
       [](OdDbLinkedTableData* p)
       {
         p->deleteContents(0, 0);
         return 0;
       },
       0, L""},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdDbLinkedTableDataPtr pTable = filled(1);
    EXPECT_EQ(c.result, c.call(pTable));
    for (OdInt32 i = 0; i < pTable->numContents(0, 0); ++i)
      if (pTable->dataFormat(0, 0, i).isEmpty()) pTable->setDataFormat(0, 0, i, OdString(L"X"));
    EXPECT_EQ(c.after, formats(pTable, 0));
  }

  OdDbLinkedTableDataPtr pTable = filled(3);
  pTable->setCellState(1, 0, 2);
  struct Refusal
  {
    const char* name;
    std::function<void()> call;
    OdResult expected;
  } refusals[] = {
      {"numContents of a missing cell", [&] { pTable->numContents(0, 1); }, eInvalidInput},
      {"createContent in a missing cell", [&] { pTable->createContent(3, 0, 0); }, eInvalidInput},
      {"moveContent to itself", [&] { pTable->moveContent(0, 0, 1, 1); }, eInvalidInput},
      {"moveContent from a negative index", [&] { pTable->moveContent(0, 0, -1, 1); },
       eInvalidInput},
      {"moveContent past the last", [&] { pTable->moveContent(0, 0, 1, 4); }, eInvalidInput},
      {"moveContent from past the last", [&] { pTable->moveContent(0, 0, 4, 1); }, eInvalidInput},
      {"deleteContent of a locked cell", [&] { pTable->deleteContent(1, 0, 0); },
       eIsWriteProtected},
      {"deleteContent of a missing cell", [&] { pTable->deleteContent(0, 3, 0); },
       eIsWriteProtected},
      {"deleteContents of a locked cell", [&] { pTable->deleteContents(1, 0); }, eIsWriteProtected},
      {"deleteContents of a missing cell", [&] { pTable->deleteContents(5, 0); }, eInvalidInput},
  };
  for (const Refusal& r : refusals)
  {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.expected, errorCode(r.call));
  }
  EXPECT_EQ(L"abcd", formats(pTable, 0));
  // A range reaching past the grid empties the editable cells it covers.
  pTable->deleteContentsInRange(OdTableCellRange(-5, -5, 1000000000, 1000000000));
  EXPECT_EQ(L"", formats(pTable, 0));
  EXPECT_EQ(L"abcd", formats(pTable, 1));
  EXPECT_EQ(L"", formats(pTable, 2));
}

TEST_F(LinkedTableDataTest, ContentTypesDataTypesAndFormats)
{
  OdDbLinkedTableDataPtr pTable = table(2, 2);
  OdDbLinkedTableDataImpl* pImpl = impl(pTable);
  EXPECT_EQ(0, pTable->contentType(5, 0));
  EXPECT_EQ(1, pTable->contentType(0, 0));
  EXPECT_EQ(1, pTable->contentType(0, 0, 0));
  EXPECT_EQ(0, pTable->contentType(0, 0, 1));
  OdInt32 dataType = -1, unitType = -1;
  pTable->dataType(0, 0, dataType, unitType);
  EXPECT_EQ(512, dataType);
  EXPECT_EQ(0, unitType);
  EXPECT_EQ(eInvalidInput, errorCode([&] { pTable->dataType(0, 2, dataType, unitType); }));

  // A cell without contents gets one; the override bit follows the types.
  pTable->setDataType(0, 1, 4, 2);
  ASSERT_EQ(1, pTable->numContents(0, 1));
  const OdTableFormatData& format = pImpl->rows[0].cells[1].contents[0].format;
  EXPECT_EQ(1, format.hasData);
  EXPECT_EQ(1u, format.contentFormat.contentOverrideFlags & 1);
  pTable->dataType(0, 1, 0, dataType, unitType);
  EXPECT_EQ(4, dataType);
  EXPECT_EQ(2, unitType);
  pTable->setDataType(0, 1, 0, 0);
  EXPECT_EQ(0u, format.contentFormat.contentOverrideFlags & 1);
  pImpl->rows[0].cells[1].contents[0].contentType = kTableContentBlock;
  EXPECT_EQ(4, pTable->contentType(0, 1));
  EXPECT_EQ(4, pTable->contentType(0, 1, 0));

  // An index past the contents is refused, the content made first stays.
  EXPECT_EQ(eInvalidInput, errorCode([&] { pTable->setDataType(1, 0, 1, 1, 0); }));
  EXPECT_EQ(1, pTable->numContents(1, 0));
  EXPECT_EQ(eInvalidInput, errorCode([&] { pTable->setDataFormat(1, 1, 1, OdString(L"%lu2")); }));
  EXPECT_EQ(1, pTable->numContents(1, 1));
  pTable->setDataFormat(1, 1, OdString(L"%lu2"));
  EXPECT_EQ(L"%lu2", text(pTable->dataFormat(1, 1)));
  EXPECT_TRUE(pTable->dataFormat(1, 1, 3).isEmpty());
  EXPECT_TRUE(pTable->dataFormat(7, 1).isEmpty());

  // Content locks refuse data types; format locks refuse data formats.
  pTable->setCellState(1, 1, 1);
  EXPECT_EQ(eIsWriteProtected, errorCode([&] { pTable->setDataType(1, 1, 1, 0); }));
  pTable->setDataFormat(1, 1, OdString(L"%au0"));
  pTable->setCellState(1, 1, 16);
  pTable->setDataType(1, 1, 1, 0);
  EXPECT_EQ(eIsWriteProtected, errorCode([&] { pTable->setDataFormat(1, 1, OdString(L"x")); }));
  EXPECT_EQ(L"%au0", text(pTable->dataFormat(1, 1)));
  EXPECT_EQ(eInvalidInput, errorCode([&] { pTable->setDataFormat(2, 1, OdString(L"x")); }));
}

TEST_F(LinkedTableDataTest, SettingValuesTextAndFieldsKeepsOrChangesTheContentType)
{
  OdDbFieldPtr pField = OdDbField::createObject();
  const OdDbObjectId fieldId = db()->addObject(pField);
  pField.release();
  struct Case
  {
    const char* name;
    OdInt32 type;
    bool withId;
    std::function<void(OdDbLinkedTableData*)> call;
    OdInt32 typeAfter;
    bool idKept;
  } cases[] = {
      {"value on a block", kTableContentBlock, true,
       [](OdDbLinkedTableData* p) { p->setValue(0, 0, OdValue(OdInt32(3))); }, kTableContentValue,
       true},
      {"value on a field", kTableContentField, true,
       [](OdDbLinkedTableData* p) { p->setValue(0, 0, 0, OdValue(OdInt32(3)), 0); },
       kTableContentField, true},
      {"value on a field without id", kTableContentField, false,
       [](OdDbLinkedTableData* p) { p->setValue(0, 0, OdValue(OdInt32(3))); }, kTableContentValue,
       false},
      {"text on a field", kTableContentField, true,
       [](OdDbLinkedTableData* p) { p->setText(0, 0, OdString(L"3")); }, kTableContentValue, false},
      {"field id on a value", kTableContentValue, false,
       [&](OdDbLinkedTableData* p) { p->setFieldId(0, 0, fieldId); }, kTableContentField, true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdDbLinkedTableDataPtr pTable = table(1, 1);
    OdTableCellContentData content;
    content.contentType = c.type;
    content.value = OdValue(OdInt32(3));
    if (c.withId) content.objectId = fieldId;
    impl(pTable)->rows[0].cells[0].contents.append(content);
    c.call(pTable);
    const OdTableCellContentData& after = impl(pTable)->rows[0].cells[0].contents[0];
    EXPECT_EQ(c.typeAfter, after.contentType);
    EXPECT_EQ(c.idKept ? fieldId : OdDbObjectId(), after.objectId);
    EXPECT_EQ(L"3", text(pTable->text(0, 0)));
    EXPECT_EQ(c.typeAfter == kTableContentBlock ? OdDbObjectId() : after.objectId,
              pTable->fieldId(0, 0));
  }

  OdDbLinkedTableDataPtr pTable = table(2, 2);
  pTable->setText(0, 0, OdString(L"first"));
  pTable->setText(0, 0, 5, OdString(L"second"));
  ASSERT_EQ(2, pTable->numContents(0, 0));
  EXPECT_EQ(L"second", text(pTable->text(0, 0, 1)));
  OdInt32 dataType = 0, unitType = -1;
  pTable->dataType(0, 0, 1, dataType, unitType);
  EXPECT_EQ(OdValue::kTypeText, dataType);
  pTable->setValue(0, 1, 7, OdValue(2.5));
  EXPECT_EQ(2.5, pTable->value(0, 1).toReal());
  EXPECT_FALSE(pTable->value(1, 1).isValid());
  EXPECT_FALSE(pTable->value(0, 1, 1, 0).isValid());
  pTable->setText(1, 1, OdString(L"1,5"));
  EXPECT_EQ(L"1.5", text(pTable->value(1, 1, 0, 2).toText()));
  EXPECT_EQ(L"1,5", text(pTable->value(1, 1, 0, 0).toText()));
  pTable->setCellState(1, 0, 1);
  struct Refusal
  {
    const char* name;
    std::function<void()> call;
    OdResult expected;
  } refusals[] = {
      {"setValue past the contents", [&] { pTable->setValue(0, 0, 2, OdValue()); }, eInvalidInput},
      {"setValue in a locked cell", [&] { pTable->setValue(1, 0, OdValue()); }, eIsWriteProtected},
      {"setText in a missing cell", [&] { pTable->setText(2, 0, OdString()); }, eInvalidInput},
      {"setFieldId without contents", [&] { pTable->setFieldId(1, 1, 1, fieldId); }, eInvalidInput},
      {"formula past the contents", [&] { pTable->formula(0, 0, 2); }, eInvalidInput},
      {"getField of a linetype",
       [&]
       {
         impl(pTable)->rows[0].cells[0].contents[0].objectId = m_drawing.m_dashed;
         pTable->getField(0, 0, 0, kOpenForRead);
       },
       eNotThatKindOfClass},
  };
  for (const Refusal& r : refusals)
  {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.expected, errorCode(r.call));
  }
  pTable->setFieldId(0, 0, 1, fieldId);
  EXPECT_EQ(fieldId, pTable->getField(0, 0, 1, kOpenForRead)->objectId());
  EXPECT_TRUE(pTable->getField(0, 1, 0, kOpenForRead).isNull());
  EXPECT_TRUE(pTable->formula(0, 0, 1).isEmpty());
  EXPECT_FALSE(pTable->isFormula(0, 0, 1));
}

TEST_F(LinkedTableDataTest, EvaluatingAFieldThatMeetsItselfIsRefused)
{
  OdDbFieldPtr pField = OdDbField::createObject();
  const OdDbObjectId fieldId = db()->addObject(pField);
  pField.release();
  OdDbLinkedTableDataPtr pTable = table(1, 1);
  pTable->setValue(0, 0, OdValue(OdString(L"2,5")));
  pTable->setFieldId(0, 0, 0, fieldId);
  OdDbLinkedTableDataImpl* pImpl = impl(pTable);
  OdTableCellData& cell = pImpl->rows[0].cells[0];

  // Without a value of its own the field shows the stored value.
  EXPECT_EQ(L"2.5", text(pTable->value(0, 0, 0, 2).toText()));
  EXPECT_TRUE(pImpl->fieldEvaluationStack.isEmpty());
  EXPECT_EQ(0, cell.evaluationState);

  // The field is already under evaluation: a cycle.
  pImpl->fieldEvaluationStack.append(fieldId);
  EXPECT_EQ(eInvalidInput, errorCode([&] { pTable->value(0, 0, 0, 2); }));
  EXPECT_EQ(3, cell.evaluationState);
  pImpl->fieldEvaluationStack.clear();
  // The next evaluation resets the mark and is refused once more, then all is well.
  EXPECT_EQ(eInvalidInput, errorCode([&] { pTable->value(0, 0, 0, 2); }));
  EXPECT_EQ(0, cell.evaluationState);
  EXPECT_EQ(L"2.5", text(pTable->value(0, 0, 0, 2).toText()));
  // Without evaluation the marks are not looked at.
  cell.evaluationState = 3;
  EXPECT_EQ(L"2,5", text(pTable->value(0, 0, 0, 0).toText()));
  EXPECT_EQ(L"2,5", text(pTable->value(0, 0).toText()));
}

TEST_F(LinkedTableDataTest, BlockContentsAndTheirAttributeValues)
{
  OdDbLinkedTableDataPtr pTable = table(1, 2);
  pTable->createContent(0, 0, -1);
  OdTableCellContentData& content = impl(pTable)->rows[0].cells[0].contents[0];
  content.format.contentFormat.contentOverrideFlags = 0x7;
  OdTableBlockAttributeData stale;
  stale.attDefId = m_drawing.m_byLayer;
  content.attributeValues.append(stale);
  pTable->setBlockTableRecordId(0, 0, m_drawing.m_byBlock);
  EXPECT_EQ(kTableContentBlock, content.contentType);
  EXPECT_EQ(0x8u, content.format.contentFormat.contentOverrideFlags);
  EXPECT_TRUE(content.attributeValues.isEmpty());
  EXPECT_EQ(m_drawing.m_byBlock, pTable->blockTableRecordId(0, 0));
  EXPECT_TRUE(pTable->fieldId(0, 0).isNull());

  pTable->setBlockAttributeValue(0, 0, m_drawing.m_dashed, OdString(L"one"));
  pTable->setBlockAttributeValue(0, 0, 0, m_drawing.m_continuous, OdString(L"two"));
  pTable->setBlockAttributeValue(0, 0, m_drawing.m_dashed, OdString(L"uno"));
  ASSERT_EQ(2u, content.attributeValues.length());
  EXPECT_EQ(1, content.attributeValues[0].index);
  EXPECT_EQ(2, content.attributeValues[1].index);
  EXPECT_EQ(L"uno", text(pTable->blockAttributeValue(0, 0, m_drawing.m_dashed)));
  EXPECT_EQ(L"two", text(pTable->blockAttributeValue(0, 0, 0, m_drawing.m_continuous)));
  EXPECT_TRUE(pTable->blockAttributeValue(0, 0, m_drawing.m_byLayer).isEmpty());

  pTable->createContent(0, 1, -1);
  struct Refusal
  {
    const char* name;
    std::function<void()> call;
    OdResult expected;
  } refusals[] = {
      {"a null definition",
       [&] { pTable->setBlockAttributeValue(0, 0, OdDbObjectId(), OdString()); }, eInvalidInput},
      {"a value content",
       [&] { pTable->setBlockAttributeValue(0, 1, m_drawing.m_dashed, OdString()); },
       eNotApplicable},
      {"past the contents",
       [&] { pTable->setBlockAttributeValue(0, 0, 1, m_drawing.m_dashed, OdString()); },
       eNotApplicable},
      {"a missing cell",
       [&] { pTable->setBlockAttributeValue(1, 0, m_drawing.m_dashed, OdString()); },
       eInvalidInput},
      {"a block past the contents",
       [&] { pTable->setBlockTableRecordId(0, 1, 1, m_drawing.m_byBlock); }, eInvalidInput},
  };
  for (const Refusal& r : refusals)
  {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.expected, errorCode(r.call));
  }
  EXPECT_TRUE(pTable->blockTableRecordId(0, 1).isNull());
  EXPECT_TRUE(pTable->blockAttributeValue(0, 1, m_drawing.m_dashed).isEmpty());
}

TEST_F(LinkedTableDataTest, DataLinksOfCellRanges)
{
  const OdDbObjectId linkId = db()->addObject(OdDbDataLink::createObject());
  OdDbLinkedTableDataPtr pTable = table(4, 5);
  OdDbLinkedTableDataImpl* pImpl = impl(pTable);

  // A link set on a cell whose counts are 0 covers nothing yet.
  pTable->setDataLink(1, 1, linkId);
  EXPECT_TRUE(pTable->isLinked(1, 1));
  EXPECT_EQ(OdTableCellRange(), pTable->linkedRange(1, 1));
  EXPECT_TRUE(pTable->dataLinkId(1, 1).isNull());
  EXPECT_TRUE(pTable->getDataLink(1, 1, kOpenForRead).isNull());

  // An anchor at (1, 1) over 2 rows and 3 columns.
  OdTableCellData& anchor = pImpl->rows[1].cells[1];
  anchor.linkedRowCount = 2;
  anchor.linkedColumnCount = 3;
  anchor.linkExtra = 9;
  for (OdInt32 r = 1; r <= 2; ++r)
    for (OdInt32 c = 1; c <= 3; ++c) pImpl->rows[OdUInt32(r)].cells[OdUInt32(c)].state |= 4 | 1;
  for (OdInt32 r = 0; r < 4; ++r)
  {
    for (OdInt32 c = 0; c < 5; ++c)
    {
      SCOPED_TRACE(r * 10 + c);
      const bool inside = r >= 1 && r <= 2 && c >= 1 && c <= 3;
      EXPECT_EQ(inside, pTable->isLinked(r, c));
      EXPECT_EQ(inside ? OdTableCellRange(1, 1, 2, 3) : OdTableCellRange(),
                pTable->linkedRange(r, c));
      EXPECT_EQ(inside ? linkId : OdDbObjectId(), pTable->dataLinkId(r, c));
    }
  }
  EXPECT_EQ(linkId, pTable->getDataLink(2, 3, kOpenForRead)->objectId());

  // A second anchor of the same link; repeats are kept.
  pTable->setDataLink(3, 4, linkId);
  OdDbObjectIdArray ids;
  ids.append(m_drawing.m_dashed);
  EXPECT_EQ(3, pTable->getDataLinkIds(OdTableCellRange(0, 0, 3, 4), ids));
  EXPECT_EQ(linkId, ids[2]);
  EXPECT_EQ(0, pTable->getDataLinkIds(OdTableCellRange(0, 0, 4, 4), ids));
  EXPECT_EQ(3u, ids.length());

  pTable->removeDataLink(2, 3);
  for (OdInt32 r = 1; r <= 2; ++r)
  {
    for (OdInt32 c = 1; c <= 3; ++c)
    {
      const OdTableCellData& cell = pImpl->rows[OdUInt32(r)].cells[OdUInt32(c)];
      EXPECT_EQ(0, cell.state);
      EXPECT_EQ(0, cell.dataLinkFlag);
      EXPECT_TRUE(cell.dataLinkId.isNull());
    }
  }
  EXPECT_EQ(9, anchor.linkExtra);
  EXPECT_EQ(0, anchor.linkedRowCount);
  EXPECT_TRUE(pTable->isLinked(3, 4));

  struct Refusal
  {
    const char* name;
    std::function<void()> call;
    OdResult expected;
  } refusals[] = {
      {"removeDataLink of an unlinked cell", [&] { pTable->removeDataLink(0, 0); }, eInvalidInput},
      {"setDataLink with a null id", [&] { pTable->setDataLink(0, 0, OdDbObjectId()); },
       eInvalidInput},
      {"setDataLink with a linetype", [&] { pTable->setDataLink(0, 0, m_drawing.m_dashed); },
       eNotThatKindOfClass},
      {"setDataLink on a missing cell", [&] { pTable->setDataLink(4, 0, linkId); }, eInvalidInput},
      {"setDataLinkForRange with a link",
       [&] { pTable->setDataLinkForRange(OdTableCellRange(), linkId); }, eNotImplementedYet},
      {"setDataLinkForRange with a linetype",
       [&] { pTable->setDataLinkForRange(OdTableCellRange(), m_drawing.m_dashed); },
       eNotThatKindOfClass},
      {"reservedLinkOperation1", [&] { pTable->reservedLinkOperation1(); }, eNotImplementedYet},
      {"reservedLinkOperation2", [&] { pTable->reservedLinkOperation2(); }, eNotImplementedYet},
  };
  for (const Refusal& r : refusals)
  {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.expected, errorCode(r.call));
  }

  // A range counted past the grid, as a file may hold it: the walk ends at
  // the first missing cell.
  OdTableCellData& far = pImpl->rows[3].cells[4];
  far.linkedRowCount = 0x7FFFFFFF;
  far.linkedColumnCount = 0x7FFFFFFF;
  EXPECT_EQ(linkId, pTable->dataLinkId(3, 4));
  EXPECT_EQ(eInvalidIndex, errorCode([&] { pTable->removeDataLink(3, 4); }));

  pTable->setDataLink(0, 0, linkId);
  pTable->removeAllDataLinks();
  for (const OdTableRowData& row : pImpl->rows)
    for (const OdTableCellData& cell : row.cells) EXPECT_EQ(0, cell.state & 4);
  pTable->clear();
  pTable->removeAllDataLinks();
}

TEST_F(LinkedTableDataTest, CopyingRangesResizesOnlyWhenAllowed)
{
  struct Case
  {
    const char* name;
    OdInt32 rows, columns, flags;
    OdTableCellRange source, target;
    OdInt32 rowsAfter, columnsAfter;
    bool copied, rangesKept;
  } cases[] = {
      {"does not fit", 3, 3, 0, {0, 0, 1, 1}, {5, 5, -1, -1}, 3, 3, false, true},
      {"grows to fit", 3, 3, 0x1, {0, 0, 1, 1}, {5, 5, -1, -1}, 7, 7, true, true},
      {"shrinks one way and grows the other",
       10,
       3,
       0x1,
       {0, 0, 2, 2},
       {2, 3, -1, -1},
       5,
       6,
       true,
       false},
      {"fits", 4, 4, 0, {1, 1, 2, 2}, {2, 2, -1, -1}, 4, 4, true, true},
      {"an empty target is left alone", 0, 0, 0, {0, 0, 0, 0}, {0, 0, -1, -1}, 0, 0, false, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdDbLinkedTableDataPtr pSource = table(4, 4);
    markStyles(pSource);
    impl(pSource)->tableFormat.formatKind = 9;
    OdDbLinkedTableDataPtr pTarget = OdDbLinkedTableData::createObject();
    pTarget->setSize(c.rows, c.columns);
    if (c.rows > 0) impl(pTarget)->appendMergeRange(OdTableCellRange(0, 0, 0, 1));
    pTarget->copyRange(pSource, c.flags, c.source, c.target);
    EXPECT_EQ(c.rowsAfter, pTarget->numRows());
    EXPECT_EQ(c.columnsAfter, pTarget->numColumns());
    EXPECT_EQ(c.copied ? 9 : 1, impl(pTarget)->tableFormat.formatKind);
    if (c.copied)
    {
      EXPECT_EQ(100 * c.source.topRow + c.source.leftColumn,
                styleOf(pTarget, c.target.topRow, c.target.leftColumn));
    }
    EXPECT_EQ(c.rangesKept, !ranges(pTarget).empty());
    expectRectangular(pTarget);
  }
}

TEST_F(LinkedTableDataTest, CopyFlagsChooseWhatTravels)
{
  OdDbFieldPtr pField = OdDbField::createObject();
  const OdDbObjectId fieldId = db()->addObject(pField);
  pField.release();
  const OdDbObjectId linkId = db()->addObject(OdDbDataLink::createObject());

  OdDbLinkedTableDataPtr pSource = table(3, 3);
  db()->addObject(pSource);
  OdDbLinkedTableDataImpl* pFrom = impl(pSource);
  OdTableCellData& cell = pFrom->rows[1].cells[1];
  pSource->setText(1, 1, OdString(L"v"));
  pSource->createContent(1, 1, -1);
  pSource->setFieldId(1, 1, 1, fieldId);
  pSource->createContent(1, 1, -1);
  pSource->createContent(1, 1, -1);
  pSource->setBlockTableRecordId(1, 1, 3, m_drawing.m_byBlock);
  pSource->setDataFormat(1, 1, 3, OdString(L"blockformat"));
  pSource->setDataLink(1, 1, linkId);
  cell.linkedRowCount = 1;
  cell.linkedColumnCount = 1;
  cell.state |= 32;
  cell.cellStyleId = 6;
  cell.format.formatKind = 8;
  pFrom->rows[1].height = 2.5;
  pFrom->rows[1].cellStyleId = 4;
  pFrom->columns[1].width = 7.5;
  pFrom->appendMergeRange(OdTableCellRange(1, 1, 2, 2));
  pFrom->appendMergeRange(OdTableCellRange(0, 0, 1, 0));

  struct Case
  {
    const char* name;
    OdInt32 flags;
    const wchar_t* types;  // content types of the copied cell, one digit each
  } cases[] = {
      {"defaults", 0, L"1214"},
      {"no contents", 0x2, L""},
      {"no values", 0x4, L"24"},
      {"no fields without id", 0x8, L"1214"},
      {"no fields at all", 0x8 | 0x10, L"114"},
      {"no blocks", 0x20, L"121"},
      {"everything else skipped", 0x40 | 0x200 | 0x400 | 0x1000 | 0x2000 | 0x10000, L"1214"},
      {"row heights and column widths", 0x0B020000, L"1214"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdDbLinkedTableDataPtr pTarget = table(3, 3);
    db()->addObject(pTarget);
    pTarget->copyRange(pSource, c.flags, OdTableCellRange(1, 1, 2, 2),
                       OdTableCellRange(0, 0, -1, -1));
    const OdTableCellData& copy = impl(pTarget)->rows[0].cells[0];
    std::wstring types;
    for (const OdTableCellContentData& content : copy.contents)
      types += wchar_t(L'0' + content.contentType);
    EXPECT_EQ(c.types, types);
    for (const OdTableCellContentData& content : copy.contents)
    {
      // Copied fields are new objects.
      if (content.contentType == kTableContentField)
      {
        EXPECT_NE(fieldId, content.objectId);
        EXPECT_FALSE(content.objectId.isNull());
      }
    }
    if (std::wstring(c.types) == L"1214")
    {
      EXPECT_EQ(L"blockformat", text(pTarget->dataFormat(0, 0, 3)));
    }
    const bool links = !(c.flags & 0x40);
    EXPECT_EQ(links ? linkId : OdDbObjectId(), copy.dataLinkId);
    EXPECT_EQ(!(c.flags & 0x1000) ? cell.state : (links ? 4 : 0), copy.state);
    EXPECT_EQ(!(c.flags & 0x400) ? 6 : 0, copy.cellStyleId);
    EXPECT_EQ(!(c.flags & 0x200) ? 8 : 1, copy.format.formatKind);
    EXPECT_EQ(4, impl(pTarget)->rows[0].cellStyleId);
    EXPECT_EQ(c.flags & 0x1000000 ? 2.5 : 0.0, impl(pTarget)->rows[0].height);
    EXPECT_EQ(c.flags & 0x2000000 ? 7.5 : 1.0, impl(pTarget)->columns[0].width);
    // Only the range whose top-left cell lies in the source range travels.
    EXPECT_EQ(c.flags & 0x10000 ? Ranges() : Ranges{OdTableCellRange(0, 0, 1, 1)}, ranges(pTarget));
  }

  // A field content without its field is copied only when skipped.
  pSource->createContent(2, 2, -1);
  pSource->setFieldId(2, 2, 0, OdDbObjectId());
  OdDbLinkedTableDataPtr pTarget = table(1, 1);
  EXPECT_NE(eOk, errorCode(
                     [&] {
                       pTarget->copyRange(pSource, 0, OdTableCellRange(2, 2, 2, 2),
                                          OdTableCellRange(0, 0, 0, 0));
                     }));
  pTarget->copyRange(pSource, 0x8, OdTableCellRange(2, 2, 2, 2), OdTableCellRange(0, 0, 0, 0));
  EXPECT_EQ(0, pTarget->numContents(0, 0));
}

TEST_F(LinkedTableDataTest, CopyingTheWholeTableData)
{
  m_drawing.impl()->m_textStyleTableId = db()->addObject(OdDbTextStyleTable::createObject());
  const OdDbObjectId styleId = db()->addObject(OdDbTableStyle::createObject());
  OdDbLinkedTableDataPtr pSource = table(4, 3);
  markStyles(pSource);
  impl(pSource)->tableFormat.formatKind = 9;
  impl(pSource)->tableStyleId = styleId;

  OdDbLinkedTableDataPtr pSmall = table(2, 2);
  pSmall->copyTableData(pSource, 0);
  EXPECT_EQ(2, pSmall->numRows());
  EXPECT_EQ(0, styleOf(pSmall, 1, 1));
  EXPECT_EQ(9, impl(pSmall)->tableFormat.formatKind);
  EXPECT_EQ(styleId, impl(pSmall)->tableStyleId);

  OdDbLinkedTableDataPtr pGrown = table(2, 2);
  pGrown->copyTableData(pSource, 0x1);
  EXPECT_EQ(4, pGrown->numRows());
  EXPECT_EQ(3, pGrown->numColumns());
  EXPECT_EQ(302, styleOf(pGrown, 3, 2));

  // A table copied onto itself stays as it was.
  pSource->copyTableData(pSource, 0);
  EXPECT_EQ(4, pSource->numRows());
  EXPECT_EQ(201, styleOf(pSource, 2, 1));
}

TEST_F(LinkedTableDataTest, SavingToOlderVersionsMovesDictionaryFieldsToTheFieldList)
{
  OdDbDictionaryPtr pFields = m_drawing.namedDictionary(L"FIELDS");
  OdDbFieldPtr pOwned = OdDbField::createObject();
  const OdDbObjectId ownedId = pFields->setAt(OdString(L"F"), pOwned);
  pOwned.release();
  pFields.release();
  OdDbFieldPtr pLoose = OdDbField::createObject();
  const OdDbObjectId looseId = db()->addObject(pLoose);
  pLoose.release();

  OdDbLinkedTableDataPtr pTable = table(2, 2);
  db()->addObject(pTable);
  pTable->createContent(0, 1, -1);
  pTable->setFieldId(0, 1, 0, ownedId);
  pTable->createContent(1, 1, -1);
  pTable->setFieldId(1, 1, 0, OdDbObjectId());
  pTable->createContent(1, 0, -1);
  pTable->setFieldId(1, 0, 0, looseId);
  EXPECT_FALSE(m_drawing.nod()->has(OdString(L"ACAD_FIELDLIST")));

  OdDbLinkedTableDataImpl* pImpl = impl(pTable);
  for (int pass = 1; pass <= 2; ++pass)
  {
    SCOPED_TRACE(pass);
    pImpl->downgradeForSave(pTable, 0, 27);
    OdDbFieldListPtr pList =
        m_drawing.nod()->getAt(OdString(L"ACAD_FIELDLIST")).openObjectOrThrow(kOpenForRead);
    const OdDbObjectIdArray listed = pList->fieldIds();
    ASSERT_EQ(OdUInt32(pass), listed.length());
    const OdDbObjectId copyId = pImpl->rows[0].cells[1].contents[0].objectId;
    EXPECT_EQ(listed[OdUInt32(pass - 1)], copyId);
    EXPECT_NE(ownedId, copyId);
    EXPECT_TRUE(OdDbFieldPtr(copyId.openObjectOrThrow(kOpenForRead))->ownerId().isNull());
    EXPECT_EQ(looseId, pImpl->rows[1].cells[0].contents[0].objectId);
    for (const OdTableRowData& row : pImpl->rows)
      for (const OdTableCellData& cell : row.cells) EXPECT_EQ(1, cell.format.hasData);
    // The second pass copies the copy: it has no owner, so nothing changes.
    if (pass == 1) pImpl->rows[0].cells[1].contents[0].objectId = ownedId;
  }
}

TEST_F(LinkedTableDataTest, FormulasBecomeFieldsWithAnExpressionChild)
{
  OdDbLinkedTableDataPtr pTable = table(2, 2);
  db()->addObject(pTable);
  pTable->createContent(0, 0, -1);
  pTable->setFormula(0, 0, 0, OdString(L"=A1+B2"));
  EXPECT_EQ(kTableContentField, pTable->contentType(0, 0, 0));
  const OdDbObjectId parentId = pTable->fieldId(0, 0, 0);
  ASSERT_FALSE(parentId.isNull());
  OdDbFieldPtr pParent = pTable->getField(0, 0, 0, kOpenForRead);
  EXPECT_TRUE(pParent->ownerId().isNull());
  EXPECT_EQ(1u, pParent->childIds().length());
  pParent.release();

  // Text without the equals sign is plain text.
  pTable->setFormula(0, 0, 0, OdString(L"A1"));
  EXPECT_EQ(kTableContentValue, pTable->contentType(0, 0, 0));
  EXPECT_TRUE(pTable->fieldId(0, 0, 0).isNull());
  EXPECT_EQ(L"A1", text(pTable->text(0, 0, 0)));
  EXPECT_FALSE(parentId.isErased());

  pTable->createContent(1, 1, -1);
  pTable->setCellState(1, 1, 2);
  EXPECT_EQ(eInvalidInput, errorCode([&] { pTable->setFormula(0, 1, 0, OdString(L"=1")); }));
  EXPECT_EQ(eInvalidInput, errorCode([&] { pTable->setFormula(0, 0, 1, OdString(L"=1")); }));
  EXPECT_EQ(eIsWriteProtected, errorCode([&] { pTable->setFormula(1, 1, 0, OdString(L"=1")); }));
}
