// Data cells, data columns, data tables and linked data: values and kinds, cell arrays, row and column
// operations, their checks and the registration of the classes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeVector3d.h"
#include "LinkedDataTestSupport.h"
#include "ObjectsTestSupport.h"
#include "OdDbDataCell.h"
#include "OdDbDataColumn.h"
#include "OdDbDataTable.h"
#include "OdDbLinkedData.h"
#include "OdDbUndoController.h"
#include "OdDbUndoControllerRecord.h"

namespace data_table_test
{
class DataTableTest : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    objects_test::addLinkedDataClasses(*s_classes)
        .add<OdDbDataTable>()
        .add<OdDbDataColumn>()
        .add<OdDbDataCell>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  OdDbDatabase* db() const { return m_drawing.m_pDb.get(); }

  static OdDbDataCellPtr intCell(OdInt32 value)
  {
    OdDbDataCellPtr pCell = OdDbDataCell::createObject();
    pCell->setInt32Value(value);
    return pCell;
  }
  static OdInt32 intOf(const OdDbDataCellPtr& pCell)
  {
    OdInt32 value = -1;
    pCell->int32Value(value);
    return value;
  }
  // A column of int cells with the values.
  static OdDbDataColumnPtr intColumn(std::initializer_list<OdInt32> values)
  {
    OdDbDataColumnPtr pColumn = OdDbDataColumn::createObject();
    pColumn->setCellKind(OdDbDataCell::kKindInt32);
    for (OdInt32 value : values) pColumn->addCell(intCell(value));
    return pColumn;
  }
  static std::vector<OdInt32> valuesOf(const OdDbDataColumn* pColumn)
  {
    std::vector<OdInt32> values;
    for (OdUInt32 i = 0; i < pColumn->cellCount(); ++i)
    {
      OdDbDataCellPtr pCell = pColumn->cellAtIndex(i);
      values.push_back(pCell.isNull() ? -1 : intOf(pCell));
    }
    return values;
  }
  // A table of `columns` int columns and `rows` rows; cell (r, c) holds
  // 10 * r + c.
  static OdDbDataTablePtr grid(OdUInt32 rows, OdUInt32 columns)
  {
    OdDbDataTablePtr pTable = OdDbDataTable::createObject();
    for (OdUInt32 c = 0; c < columns; ++c) pTable->addColumn(OdDbDataCell::kKindInt32, OdString(L"C"));
    for (OdUInt32 r = 0; r < rows; ++r)
    {
      OdDbDataCellArray row;
      for (OdUInt32 c = 0; c < columns; ++c) row.append(intCell(OdInt32(10 * r + c)));
      pTable->addRow(row, true);
    }
    return pTable;
  }
  // Cell values row by row; -1 for an empty or missing cell.
  static std::vector<OdInt32> gridValues(const OdDbDataTable* pTable)
  {
    std::vector<OdInt32> values;
    for (OdUInt32 c = 0; c < pTable->columnCount(); ++c)
    {
      OdDbDataColumnPtr pColumn = pTable->columnAtIndex(c);
      std::vector<OdInt32> column = valuesOf(pColumn);
      values.insert(values.end(), column.begin(), column.end());
    }
    return values;
  }

  static ScopedClasses* s_classes;
  objects_test::ObjectsDrawing m_drawing;
};
ScopedClasses* DataTableTest::s_classes = nullptr;
}  // namespace data_table_test

using namespace data_table_test;

TEST_F(DataTableTest, EachSetterStoresItsValueAndKindAndReleasesTheOldValue)
{
  const OdDbObjectId id = m_drawing.m_dashed;
  struct Case
  {
    const char* name;
    std::function<void(OdDbDataCell&)> set;
    OdInt32 kind;
    std::function<void(const OdDbDataCell&)> check;
  };
  const Case cases[] = {
      {"bool", [](OdDbDataCell& c) { c.setBoolValue(true); }, 10,
       [](const OdDbDataCell& c) {
         bool v = false;
         c.boolValue(v);
         EXPECT_TRUE(v);
       }},
      {"int32", [](OdDbDataCell& c) { c.setInt32Value(-7); }, 1,
       [](const OdDbDataCell& c) {
         OdInt32 v = 0;
         c.int32Value(v);
         EXPECT_EQ(-7, v);
       }},
      {"double", [](OdDbDataCell& c) { c.setDoubleValue(2.5); }, 2,
       [](const OdDbDataCell& c) {
         double v = 0;
         c.doubleValue(v);
         EXPECT_EQ(2.5, v);
       }},
      {"string", [](OdDbDataCell& c) { c.setStringValue(OdString(L"abc")); }, 3,
       [](const OdDbDataCell& c) {
         OdString v;
         c.stringValue(v);
         EXPECT_EQ(L"abc", text(v));
       }},
      {"point", [](OdDbDataCell& c) { c.setPointValue(OdGePoint3d(1, 2, 3)); }, 4,
       [](const OdDbDataCell& c) {
         OdGePoint3d v;
         c.pointValue(v);
         EXPECT_EQ(OdGePoint3d(1, 2, 3), v);
       }},
      {"vector", [](OdDbDataCell& c) { c.setVectorValue(OdGeVector3d(4, 5, 6)); }, 11,
       [](const OdDbDataCell& c) {
         OdGeVector3d v;
         c.vectorValue(v);
         EXPECT_EQ(OdGeVector3d(4, 5, 6), v);
       }},
      {"object id", [&](OdDbDataCell& c) { c.setObjectIdValue(id); }, 5, nullptr},
      {"hard owner", [&](OdDbDataCell& c) { c.setHardOwnerIdValue(id); }, 6, nullptr},
      {"soft owner", [&](OdDbDataCell& c) { c.setSoftOwnerIdValue(id); }, 7, nullptr},
      {"hard pointer", [&](OdDbDataCell& c) { c.setHardPointerIdValue(id); }, 8, nullptr},
      {"soft pointer", [&](OdDbDataCell& c) { c.setSoftPointerIdValue(id); }, 9, nullptr},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdDbDataCellPtr pCell = OdDbDataCell::createObject();
    // A string held before is released when another value replaces it.
    pCell->setStringValue(OdString(L"before"));
    c.set(*pCell);
    EXPECT_EQ(c.kind, pCell->kind());
    EXPECT_EQ(c.kind, pCell->type());
    if (c.check)
    {
      c.check(*pCell);
    }
    else
    {
      // Whichever id setter stored the id, every id getter answers it.
      for (auto get : {&OdDbDataCell::objectIdValue, &OdDbDataCell::hardOwnerIdValue,
                       &OdDbDataCell::softOwnerIdValue, &OdDbDataCell::hardPointerIdValue,
                       &OdDbDataCell::softPointerIdValue})
      {
        OdDbObjectId got;
        ((*pCell).*get)(got);
        EXPECT_EQ(id, got);
      }
    }
    if (c.kind != 3)
    {
      OdString s(L"untouched");
      EXPECT_EQ(eInvalidVariantType, errorCode([&] { pCell->stringValue(s); }));
      EXPECT_EQ(L"untouched", text(s));
    }
  }
}

TEST_F(DataTableTest, GettersFollowTheStoredValueNotTheKind)
{
  // A cell never set: kind 0 and every getter refuses, leaving its output.
  OdDbDataCellPtr pCell = OdDbDataCell::createObject();
  EXPECT_EQ(0, pCell->kind());
  OdInt32 i = 99;
  double d = 9.5;
  bool b = true;
  OdGePoint3d p(1, 1, 1);
  OdGeVector3d v(1, 1, 1);
  OdDbObjectId id = m_drawing.m_byLayer;
  EXPECT_EQ(eInvalidVariantType, errorCode([&] { pCell->int32Value(i); }));
  EXPECT_EQ(eInvalidVariantType, errorCode([&] { pCell->doubleValue(d); }));
  EXPECT_EQ(eInvalidVariantType, errorCode([&] { pCell->boolValue(b); }));
  EXPECT_EQ(eInvalidVariantType, errorCode([&] { pCell->pointValue(p); }));
  EXPECT_EQ(eInvalidVariantType, errorCode([&] { pCell->vectorValue(v); }));
  EXPECT_EQ(eInvalidVariantType, errorCode([&] { pCell->objectIdValue(id); }));
  EXPECT_EQ(99, i);
  EXPECT_EQ(9.5, d);
  EXPECT_TRUE(b);
  EXPECT_EQ(OdGePoint3d(1, 1, 1), p);
  EXPECT_EQ(m_drawing.m_byLayer, id);

  // A vector reads back as a point and a point as a vector.
  pCell->setVectorValue(OdGeVector3d(1, 2, 3));
  pCell->pointValue(p);
  EXPECT_EQ(OdGePoint3d(1, 2, 3), p);
  EXPECT_EQ(11, pCell->kind());
  pCell->setPointValue(OdGePoint3d(4, 5, 6));
  pCell->vectorValue(v);
  EXPECT_EQ(OdGeVector3d(4, 5, 6), v);
  EXPECT_EQ(eInvalidVariantType, errorCode([&] { pCell->objectIdValue(id); }));

  // A bool reads as an integer but not as a double.
  pCell->setBoolValue(true);
  pCell->int32Value(i);
  EXPECT_EQ(1, i);
  EXPECT_EQ(eInvalidVariantType, errorCode([&] { pCell->doubleValue(d); }));
  EXPECT_EQ(eInvalidVariantType, errorCode([&] { pCell->pointValue(p); }));

  // An id is no integer, and an integer no id.
  pCell->setSoftOwnerIdValue(m_drawing.m_dashed);
  EXPECT_EQ(eInvalidVariantType, errorCode([&] { pCell->int32Value(i); }));
  pCell->hardPointerIdValue(id);
  EXPECT_EQ(m_drawing.m_dashed, id);
  EXPECT_EQ(7, pCell->kind());
  pCell->setInt32Value(4);
  EXPECT_EQ(eInvalidVariantType, errorCode([&] { pCell->softOwnerIdValue(id); }));

  // Resetting the kind keeps the value.
  pCell->setDoubleValue(0.25);
  pCell->resetKind();
  EXPECT_EQ(0, pCell->kind());
  pCell->doubleValue(d);
  EXPECT_EQ(0.25, d);
  pCell->setDoubleValue(0.5);
  pCell->clearType();
  EXPECT_EQ(0, pCell->type());
}

TEST_F(DataTableTest, EveryValueReplacesEveryOtherAndReadsOnlyThroughItsGetters)
{
  const OdDbObjectId dashed = m_drawing.m_dashed;
  // Each getter answers its value as text, or "throws" with its output left
  // as it was.
  struct Getter
  {
    const char* name;
    std::function<std::string(const OdDbDataCell&)> get;
  };
  auto guarded = [](auto read) {
    return [read](const OdDbDataCell& cell) {
      std::string out;
      const OdResult res = errorCode([&] { out = read(cell); });
      return res == eOk ? out : (res == eInvalidVariantType ? std::string("throws") : "error " + std::to_string(res));
    };
  };
  auto idGetter = [&](void (OdDbDataCell::*get)(OdDbObjectId&) const) {
    return guarded([get, dashed](const OdDbDataCell& c) {
      OdDbObjectId v = dashed;
      (c.*get)(v);
      return std::string(v == dashed ? "dashed" : v.isNull() ? "null" : "other");
    });
  };
  auto xyz = [](double x, double y, double z) {
    return std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(z);
  };
  const Getter getters[] = {
      {"bool", guarded([](const OdDbDataCell& c) {
         bool v = false;
         c.boolValue(v);
         return std::string(v ? "true" : "false");
       })},
      {"int32", guarded([](const OdDbDataCell& c) {
         OdInt32 v = 0;
         c.int32Value(v);
         return std::to_string(v);
       })},
      {"double", guarded([](const OdDbDataCell& c) {
         double v = 0;
         c.doubleValue(v);
         return std::to_string(v);
       })},
      {"string", guarded([](const OdDbDataCell& c) {
         OdString v(L"old");
         c.stringValue(v);
         const std::wstring w = text(v);
         return "'" + std::string(w.begin(), w.end()) + "'";
       })},
      {"point", guarded([&](const OdDbDataCell& c) {
         OdGePoint3d v(7, 7, 7);
         c.pointValue(v);
         return xyz(v.x, v.y, v.z);
       })},
      {"vector", guarded([&](const OdDbDataCell& c) {
         OdGeVector3d v(7, 7, 7);
         c.vectorValue(v);
         return xyz(v.x, v.y, v.z);
       })},
      {"object id", idGetter(&OdDbDataCell::objectIdValue)},
      {"hard owner", idGetter(&OdDbDataCell::hardOwnerIdValue)},
      {"soft owner", idGetter(&OdDbDataCell::softOwnerIdValue)},
      {"hard pointer", idGetter(&OdDbDataCell::hardPointerIdValue)},
      {"soft pointer", idGetter(&OdDbDataCell::softPointerIdValue)},
  };
  const std::string t = "throws";
  const std::string ids[] = {t, t, t, t, t, t, "dashed", "dashed", "dashed", "dashed", "dashed"};
  struct Case
  {
    const char* name;
    std::function<void(OdDbDataCell&)> set;
    OdInt32 kind;
    std::vector<std::string> answers;  // in the order of `getters`
  };
  const std::vector<Case> cases = {
      {"bool", [](OdDbDataCell& c) { c.setBoolValue(false); }, 10, {"false", "0", t, t, t, t, t, t, t, t, t}},
      {"int32", [](OdDbDataCell& c) { c.setInt32Value(-2147483647 - 1); }, 1,
       {t, "-2147483648", t, t, t, t, t, t, t, t, t}},
      {"double", [](OdDbDataCell& c) { c.setDoubleValue(-0.5); }, 2, {t, t, "-0.500000", t, t, t, t, t, t, t, t}},
      {"string", [](OdDbDataCell& c) { c.setStringValue(OdString(L"text")); }, 3,
       {t, t, t, "'text'", t, t, t, t, t, t, t}},
      {"empty string", [](OdDbDataCell& c) { c.setStringValue(OdString()); }, 3,
       {t, t, t, "''", t, t, t, t, t, t, t}},
      {"point", [](OdDbDataCell& c) { c.setPointValue(OdGePoint3d(1, -2, 3.5)); }, 4,
       {t, t, t, t, xyz(1, -2, 3.5), xyz(1, -2, 3.5), t, t, t, t, t}},
      {"vector", [](OdDbDataCell& c) { c.setVectorValue(OdGeVector3d(0, 0, -1)); }, 11,
       {t, t, t, t, xyz(0, 0, -1), xyz(0, 0, -1), t, t, t, t, t}},
      {"object id", [&](OdDbDataCell& c) { c.setObjectIdValue(dashed); }, 5, std::vector<std::string>(ids, ids + 11)},
      {"hard owner", [&](OdDbDataCell& c) { c.setHardOwnerIdValue(dashed); }, 6,
       std::vector<std::string>(ids, ids + 11)},
      {"soft owner", [&](OdDbDataCell& c) { c.setSoftOwnerIdValue(dashed); }, 7,
       std::vector<std::string>(ids, ids + 11)},
      {"hard pointer", [&](OdDbDataCell& c) { c.setHardPointerIdValue(dashed); }, 8,
       std::vector<std::string>(ids, ids + 11)},
      {"soft pointer", [&](OdDbDataCell& c) { c.setSoftPointerIdValue(dashed); }, 9,
       std::vector<std::string>(ids, ids + 11)},
      {"null id", [](OdDbDataCell& c) { c.setSoftPointerIdValue(OdDbObjectId()); }, 9,
       {t, t, t, t, t, t, "null", "null", "null", "null", "null"}},
  };
  // Every value set over every other (and over none): the last one wins
  // whole, and what it replaced is released.
  for (const Case& last : cases)
  {
    for (size_t before = 0; before <= cases.size(); ++before)
    {
      SCOPED_TRACE(std::string(last.name) + " over " + (before < cases.size() ? cases[before].name : "nothing"));
      OdDbDataCellPtr pCell = OdDbDataCell::createObject();
      if (before < cases.size()) cases[before].set(*pCell);
      last.set(*pCell);
      EXPECT_EQ(last.kind, pCell->kind());
      for (size_t g = 0; g < sizeof(getters) / sizeof(getters[0]); ++g)
        EXPECT_EQ(last.answers[g], getters[g].get(*pCell)) << getters[g].name;
      // The kind is a label only.
      pCell->resetKind();
      EXPECT_EQ(0, pCell->kind());
      for (size_t g = 0; g < sizeof(getters) / sizeof(getters[0]); ++g)
        EXPECT_EQ(last.answers[g], getters[g].get(*pCell)) << getters[g].name << " after resetKind";
    }
  }
}

TEST_F(DataTableTest, ColumnIndexesOutsideTheCellsChangeNothing)
{
  OdDbDataColumnPtr pColumn = intColumn({0, 1, 2});
  pColumn->insertCell(3, intCell(30));
  EXPECT_EQ((std::vector<OdInt32>{0, 1, 2}), valuesOf(pColumn));
  pColumn->addCell(intCell(3));
  pColumn->deleteCell(7);
  pColumn->putCellAtIndex(4, intCell(40));
  EXPECT_EQ((std::vector<OdInt32>{0, 1, 2, 3}), valuesOf(pColumn));
  EXPECT_TRUE(pColumn->cellAtIndex(4).isNull());

  pColumn->insertCell(0, intCell(-5));
  pColumn->deleteCell(2);
  pColumn->putCellAtIndex(3, intCell(33));
  EXPECT_EQ((std::vector<OdInt32>{-5, 0, 2, 33}), valuesOf(pColumn));
  // Null cells may stand in a column.
  pColumn->putCellAtIndex(1, OdDbDataCellPtr());
  EXPECT_TRUE(pColumn->cellAtIndex(1).isNull());
  EXPECT_EQ(4u, pColumn->numCells());
  EXPECT_EQ(0, pColumn->reservedQuery());
}

TEST_F(DataTableTest, ColumnLengthsKindAndLabel)
{
  OdDbDataColumnPtr pColumn = intColumn({0, 1, 2});
  pColumn->setCellsPhysicalLength(2);
  EXPECT_EQ(3u, pColumn->cellCount());
  pColumn->setCellsPhysicalLength(5);
  EXPECT_EQ(5u, pColumn->cellCount());
  EXPECT_EQ(5u, pColumn->cellsPhysicalLength());
  EXPECT_EQ(5u, pColumn->cellCapacity());
  EXPECT_TRUE(pColumn->cellAtIndex(3).isNull());
  EXPECT_TRUE(pColumn->cellAtIndex(4).isNull());
  EXPECT_EQ(2, intOf(pColumn->cellAtIndex(2)));

  pColumn->setCellsGrowLength(16);
  pColumn->setCellsGrowLength(0);
  EXPECT_EQ(16, pColumn->cellsGrowLength());
  EXPECT_EQ(16, pColumn->cellGrowLength());
  // After the exact allocation an append grows the array again.
  pColumn->addCell(intCell(5));
  EXPECT_EQ(6u, pColumn->cellCount());
  EXPECT_LE(6u, pColumn->cellsPhysicalLength());

  // Any kind is kept; both names reach the same fields.
  pColumn->setCellKind(1234);
  EXPECT_EQ(1234, pColumn->columnType());
  pColumn->setColumnType(-3);
  EXPECT_EQ(-3, pColumn->cellKind());
  pColumn->setColumnName(OdString(L"Size"));
  EXPECT_EQ(L"Size", text(pColumn->label()));
  pColumn->setLabel(OdString());
  EXPECT_TRUE(pColumn->columnName().isEmpty());
}

TEST_F(DataTableTest, OneCellInTwoColumnsIsOneValue)
{
  OdDbDataCellPtr pShared = intCell(1);
  OdDbDataColumnPtr pFirst = intColumn({});
  OdDbDataColumnPtr pSecond = intColumn({7});
  pFirst->addCell(pShared);
  pSecond->insertCell(0, pShared);
  pFirst->addCell(pShared);
  pFirst->cellAtIndex(0)->setInt32Value(42);
  EXPECT_EQ((std::vector<OdInt32>{42, 42}), valuesOf(pFirst));
  EXPECT_EQ((std::vector<OdInt32>{42, 7}), valuesOf(pSecond));
  // Removing it from one column leaves it in the other.
  pFirst->deleteCell(0);
  pFirst->deleteCell(0);
  pShared.release();
  EXPECT_EQ(42, intOf(pSecond->cellAtIndex(0)));
}

TEST_F(DataTableTest, NewTableIsEmpty)
{
  OdDbDataTablePtr pTable = OdDbDataTable::createObject();
  EXPECT_EQ(0u, pTable->columnCount());
  EXPECT_EQ(0u, pTable->numColumns());
  EXPECT_EQ(0u, pTable->rowCount());
  EXPECT_EQ(0u, pTable->rowsPhysicalLength());
  EXPECT_EQ(0, pTable->rowsGrowLength());
  EXPECT_TRUE(pTable->dataTableName().isEmpty());
  EXPECT_TRUE(pTable->columnAtIndex(0).isNull());
  EXPECT_EQ(0, pTable->reservedQuery());
  pTable->setTableName(OdString(L"Parts"));
  EXPECT_EQ(L"Parts", text(pTable->dataTableName()));
  pTable->setDataTableName(OdString());
  EXPECT_TRUE(pTable->tableName().isEmpty());
  // With no columns, an empty row is the only one that fits; it adds nothing.
  pTable->addRow(OdDbDataCellArray(), true);
  EXPECT_EQ(0u, pTable->rowCount());
}

TEST_F(DataTableTest, ColumnsGetCellsForTheRowsThere)
{
  OdDbDataTablePtr pTable = grid(3, 1);
  pTable->addColumn(OdDbDataCell::kKindString, OdString(L"Name"));
  ASSERT_EQ(2u, pTable->columnCount());
  OdDbDataColumnPtr pAdded = pTable->columnAtIndex(1);
  EXPECT_EQ(3u, pAdded->cellCount());
  for (OdUInt32 r = 0; r < 3; ++r)
  {
    ASSERT_FALSE(pAdded->cellAtIndex(r).isNull());
    EXPECT_EQ(0, pAdded->cellAtIndex(r)->kind());
  }
  EXPECT_EQ(L"Name", text(pTable->columnLabelAtIndex(1)));
  EXPECT_EQ(3, pTable->columnKindAtIndex(1));

  pTable->insertColumn(0, OdDbDataCell::kKindDouble, OdString(L"First"));
  EXPECT_EQ(L"First", text(pTable->columnLabelAtIndex(0)));
  EXPECT_EQ(3u, pTable->columnAtIndex(0)->cellCount());
  EXPECT_EQ(L"C", text(pTable->columnLabelAtIndex(1)));
  pTable->deleteColumn(0);
  EXPECT_EQ(L"C", text(pTable->columnLabelAtIndex(0)));
  EXPECT_EQ(2u, pTable->columnCount());

  // The end is reached only by addColumn: an empty table takes no insertion.
  OdDbDataTablePtr pEmpty = OdDbDataTable::createObject();
  EXPECT_EQ(eInvalidInput, errorCode([&] { pEmpty->insertColumn(0, 1, OdString()); }));
  EXPECT_EQ(eInvalidInput, errorCode([&] { pTable->insertColumn(2, 1, OdString()); }));
  EXPECT_EQ(eInvalidInput, errorCode([&] { pTable->deleteColumn(2); }));
  EXPECT_EQ(eInvalidInput, errorCode([&] { pTable->columnLabelAtIndex(2); }));
  EXPECT_EQ(eInvalidInput, errorCode([&] { pTable->columnKindAtIndex(2); }));
  EXPECT_EQ(2u, pTable->columnCount());
  EXPECT_EQ(0u, pEmpty->columnCount());
}

TEST_F(DataTableTest, RowOperationsRefuseBadRowsAndSizesBeforeAnyChange)
{
  OdDbDataTablePtr pTable = grid(3, 3);
  const std::vector<OdInt32> before = gridValues(pTable);
  OdDbDataCellArray two, three;
  two.append(intCell(-1));
  two.append(intCell(-1));
  three = two;
  three.append(intCell(-1));
  struct Case
  {
    const char* name;
    std::function<void()> call;
  } cases[] = {
      {"addRow short", [&] { pTable->addRow(two, true); }},
      {"insertRow at rowCount", [&] { pTable->insertRow(3, three); }},
      {"insertRow short", [&] { pTable->insertRow(0, two); }},
      {"replaceRow past end", [&] { pTable->replaceRow(3, three); }},
      {"replaceRow short", [&] { pTable->replaceRow(0, two); }},
      {"deleteRow past end", [&] { pTable->deleteRow(3); }},
      {"rowCells past end", [&] {
         OdDbDataCellArray out;
         pTable->rowCells(3, out);
       }},
      {"cellAtPosition row", [&] { pTable->cellAtPosition(3, 0); }},
      {"cellAtPosition column", [&] { pTable->cellAtPosition(0, 3); }},
      {"putCellAtPosition", [&] { pTable->putCellAtPosition(0, 3, intCell(1)); }},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(eInvalidInput, errorCode(c.call));
    EXPECT_EQ(before, gridValues(pTable));
  }
  OdDbDataTablePtr pEmpty = OdDbDataTable::createObject();
  OdDbDataCellArray none;
  EXPECT_EQ(eInvalidInput, errorCode([&] { pEmpty->rowCells(0, none); }));
  EXPECT_EQ(eInvalidInput, errorCode([&] { pEmpty->deleteRow(0); }));
  EXPECT_EQ(eInvalidInput, errorCode([&] { pEmpty->replaceRow(0, none); }));
}

TEST_F(DataTableTest, RowOperationsWorkAcrossEveryColumn)
{
  OdDbDataTablePtr pTable = grid(2, 3);
  // rowCells appends to what the array holds.
  OdDbDataCellArray cells;
  for (int i = 0; i < 4; ++i) cells.append(OdDbDataCellPtr());
  pTable->rowCells(1, cells);
  ASSERT_EQ(7u, cells.length());
  EXPECT_TRUE(cells[3].isNull());
  EXPECT_EQ(10, intOf(cells[4]));
  EXPECT_EQ(12, intOf(cells[6]));

  OdDbDataCellArray row;
  for (OdInt32 v : {100, 101, 102}) row.append(intCell(v));
  pTable->insertRow(0, row);
  EXPECT_EQ((std::vector<OdInt32>{100, 0, 10, 101, 1, 11, 102, 2, 12}), gridValues(pTable));
  // The table holds the caller's cells themselves.
  row[1]->setInt32Value(-101);
  EXPECT_EQ(-101, intOf(pTable->cellAtPosition(0, 1)));

  OdDbDataCellArray other;
  for (OdInt32 v : {200, 201, 202}) other.append(intCell(v));
  pTable->replaceRow(2, other);
  pTable->deleteRow(1);
  EXPECT_EQ((std::vector<OdInt32>{100, 200, -101, 201, 102, 202}), gridValues(pTable));
  pTable->putCellAtPosition(1, 2, intCell(7));
  EXPECT_EQ(7, intOf(pTable->cellAtPosition(1, 2)));
  EXPECT_EQ(2u, pTable->rowCount());
}

TEST_F(DataTableTest, LengthsOfRowsAndColumns)
{
  OdDbDataTablePtr pTable = grid(2, 2);
  pTable->setRowsPhysicalLength(4);
  EXPECT_EQ(4u, pTable->rowCount());
  EXPECT_EQ(4u, pTable->rowsPhysicalLength());
  EXPECT_TRUE(pTable->cellAtPosition(3, 1).isNull());
  pTable->setRowsGrowLength(32);
  pTable->setRowsGrowLength(0);
  EXPECT_EQ(32, pTable->rowsGrowLength());
  EXPECT_EQ(32, pTable->columnAtIndex(1)->cellsGrowLength());

  pTable->setColumnsGrowLength(12);
  pTable->setColumnsGrowLength(0);
  EXPECT_EQ(12, pTable->columnsGrowLength());
  EXPECT_EQ(12, pTable->columnGrowLength());
  pTable->setColumnsPhysicalLength(1);
  EXPECT_EQ(1u, pTable->columnCount());
  EXPECT_EQ(1u, pTable->columnsPhysicalLength());
  EXPECT_EQ(1u, pTable->columnCapacity());
  pTable->setColumnsPhysicalLength(0);
  EXPECT_EQ(0u, pTable->columnCount());
  EXPECT_EQ(0u, pTable->rowCount());
}

// Growing the column array leaves null columns; the operations treat them as
// columns without cells instead of failing on them.
TEST_F(DataTableTest, NullColumnsLeftByGrowingAreNoColumnsOfCells)
{
  OdDbDataTablePtr pTable = grid(2, 1);
  pTable->setColumnsPhysicalLength(3);
  ASSERT_EQ(3u, pTable->columnCount());
  EXPECT_TRUE(pTable->columnAtIndex(2).isNull());
  EXPECT_EQ(0, pTable->columnKindAtIndex(2));
  EXPECT_TRUE(pTable->columnLabelAtIndex(2).isEmpty());
  EXPECT_EQ(eInvalidInput, errorCode([&] { pTable->cellAtPosition(0, 1); }));
  OdDbDataCellArray cells;
  pTable->rowCells(1, cells);
  ASSERT_EQ(3u, cells.length());
  EXPECT_TRUE(cells[2].isNull());
  OdDbDataCellArray row;
  for (OdInt32 v : {5, 6, 7}) row.append(intCell(v));
  pTable->addRow(row, true);
  pTable->insertRow(0, row);
  pTable->replaceRow(1, row);
  pTable->deleteRow(0);
  pTable->setRowsPhysicalLength(6);
  pTable->setRowsGrowLength(4);
  pTable->addColumn(1, OdString(L"Last"));
  EXPECT_EQ(6u, pTable->columnAtIndex(3)->cellCount());
  EXPECT_EQ(6u, pTable->rowCount());
}

TEST_F(DataTableTest, OpenStateIsCheckedFirst)
{
  OdDbDataTablePtr pTable = grid(1, 1);
  OdDbLinkedDataPtr pLinked = OdDbLinkedData::createObject();
  pLinked->setName(OdString(L"Link"));
  pLinked->setDescription(OdString(L"Described"));
  const OdDbObjectId tableId = db()->addObject(pTable);
  const OdDbObjectId linkedId = db()->addObject(pLinked);
  pTable.release();
  pLinked.release();

  OdDbDataTablePtr pRead = tableId.openObject(kOpenForRead);
  OdDbLinkedDataPtr pLinkedRead = linkedId.openObject(kOpenForRead);
  EXPECT_EQ(L"Link", text(pLinkedRead->name()));
  EXPECT_EQ(L"Described", text(pLinkedRead->description()));
  EXPECT_EQ(1u, pRead->rowCount());
  OdDbDataCellArray row;
  row.append(intCell(1));
  // Writes are refused as not open for write even where the arguments are bad too.
  struct Case
  {
    const char* name;
    std::function<void()> call;
  } writes[] = {
      {"setName", [&] { pLinkedRead->setName(OdString(L"x")); }},
      {"setDescription", [&] { pLinkedRead->setDescription(OdString(L"x")); }},
      {"setDataTableName", [&] { pRead->setDataTableName(OdString(L"x")); }},
      {"setTableName", [&] { pRead->setTableName(OdString(L"x")); }},
      {"addColumn", [&] { pRead->addColumn(1, OdString()); }},
      {"insertColumn", [&] { pRead->insertColumn(5, 1, OdString()); }},
      {"deleteColumn", [&] { pRead->deleteColumn(5); }},
      {"addRow", [&] { pRead->addRow(row, true); }},
      {"insertRow", [&] { pRead->insertRow(5, row); }},
      {"deleteRow", [&] { pRead->deleteRow(5); }},
      {"putCellAtPosition", [&] { pRead->putCellAtPosition(5, 5, OdDbDataCellPtr()); }},
      {"setColumnsPhysicalLength", [&] { pRead->setColumnsPhysicalLength(0); }},
      {"setRowsPhysicalLength", [&] { pRead->setRowsPhysicalLength(9); }},
  };
  for (const Case& c : writes)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(eNotOpenForWrite, errorCode(c.call));
  }
  EXPECT_EQ(1u, pRead->rowCount());
  EXPECT_EQ(1u, pRead->columnCount());
  EXPECT_EQ(L"Link", text(pLinkedRead->name()));
}

// Cells and columns are created through their registered classes only.
TEST(DataTableClassesTest, RegistrationAndCreation)
{
  ASSERT_EQ(nullptr, OdDbDataCell::classDesc());
  EXPECT_EQ(eNotInitializedYet, errorCode([] { OdDbDataCell::createObject(); }));
  EXPECT_EQ(eNotInitializedYet, errorCode([] { OdDbDataColumn::unregisterClass(); }));
  {
    ScopedClasses classes;
    classes.add<OdDbDataColumn>().add<OdDbDataCell>();
    EXPECT_EQ(eExtendedError, errorCode([] { OdDbDataCell::registerClass(); }));
    ASSERT_NE(nullptr, OdDbDataCell::classDesc());
    EXPECT_EQ(L"OdDbDataCell", text(OdDbDataCell::classDesc()->name()));
    EXPECT_EQ(L"OdDbDataColumn", text(OdDbDataColumn::classDesc()->name()));
    OdDbDataCellPtr pCell = OdDbDataCell::createObject();
    EXPECT_EQ(OdDbDataCell::classDesc(), pCell->getRxClass());
    EXPECT_EQ(1, pCell->refCount());
    OdRxObjectPtr pSame(pCell->queryInterface(OdDbDataCell::classDesc()), kOdRxObjAttach);
    EXPECT_EQ(pCell.get(), pSame.get());
    EXPECT_EQ(2, pCell->refCount());
  }
  EXPECT_EQ(nullptr, OdDbDataColumn::classDesc());
}

TEST_F(DataTableTest, RegisteredNamesAndNumbers)
{
  struct Case
  {
    OdRxClass* pClass;
    OdRxClass* pParent;
    const wchar_t* name;
    const wchar_t* dxfName;
    const wchar_t* appName;
    OdInt32 dwgVersion, maintVersion;
    OdUInt32 proxyFlags, customFlags;
  } cases[] = {
      {OdDbLinkedData::classDesc(), OdDbObject::classDesc(), L"AcDbLinkedData", L"", L"", 27, 25, 0x480,
       0x180},
      {OdDbDataTable::classDesc(), OdDbObject::classDesc(), L"AcDbDataTable", L"DATATABLE",
       L"ObjectDBX Classes", 23, 20, 0, 384},
      {OdDbDataColumn::classDesc(), OdRxObject::classDesc(), L"OdDbDataColumn", L"", L"", 0, 0, 0, 0},
      {OdDbDataCell::classDesc(), OdRxObject::classDesc(), L"OdDbDataCell", L"", L"", 0, 0, 0, 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(text(OdString(c.name)));
    ASSERT_NE(nullptr, c.pClass);
    EXPECT_EQ(c.name, text(c.pClass->name()));
    EXPECT_EQ(c.dxfName, text(c.pClass->dxfName()));
    EXPECT_EQ(c.appName, text(c.pClass->appName()));
    OdInt32 maint = -1;
    EXPECT_EQ(c.dwgVersion, c.pClass->getClassVersion(&maint));
    EXPECT_EQ(c.maintVersion, maint);
    EXPECT_EQ(c.proxyFlags, c.pClass->proxyFlags());
    EXPECT_EQ(c.customFlags, c.pClass->customFlags());
    EXPECT_EQ(c.pParent, c.pClass->parent());
    OdRxObjectPtr pObject = c.pClass->create();
    EXPECT_EQ(c.pClass, pObject->getRxClass());
  }
}

// Undo brings back the columns, cells and strings from before the changes.
TEST_F(DataTableTest, UndoRestoresTheTableAndTheLinkedData)
{
  OdDbDataTablePtr pTable = grid(2, 2);
  pTable->setDataTableName(OdString(L"Before"));
  OdDbLinkedDataPtr pLinked = OdDbLinkedData::createObject();
  pLinked->setName(OdString(L"Name"));
  const OdDbObjectId tableId = db()->addObject(pTable);
  const OdDbObjectId linkedId = db()->addObject(pLinked);
  pTable.release();
  pLinked.release();

  m_drawing.impl()->m_undoDisabled = 0;
  db()->startUndoRecord();
  {
    OdDbDataTablePtr pWrite = tableId.openObject(kOpenForWrite);
    pWrite->addColumn(OdDbDataCell::kKindString, OdString(L"New"));
    pWrite->deleteRow(0);
    pWrite->setDataTableName(OdString(L"After"));
    OdDbLinkedDataPtr pLinkedWrite = linkedId.openObject(kOpenForWrite);
    pLinkedWrite->setName(OdString(L"Renamed"));
    pLinkedWrite->setDescription(OdString(L"Described"));
  }
  db()->undo();
  OdDbDataTablePtr pBack = tableId.openObject(kOpenForRead);
  EXPECT_EQ(L"Before", text(pBack->dataTableName()));
  EXPECT_EQ((std::vector<OdInt32>{0, 10, 1, 11}), gridValues(pBack));
  OdDbLinkedDataPtr pLinkedBack = linkedId.openObject(kOpenForRead);
  EXPECT_EQ(L"Name", text(pLinkedBack->name()));
  EXPECT_TRUE(pLinkedBack->description().isEmpty());
}
