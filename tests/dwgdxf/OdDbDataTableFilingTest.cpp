// Linked data and data tables in DWG and DXF form: round trips through every version and filer,
// the version-dependent marker, saving to older versions, and damaged data.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeVector3d.h"
#include "ObjectFilingTestSupport.h"
#include "OdDbDataCell.h"
#include "OdDbDataColumn.h"
#include "OdDbDataTable.h"
#include "OdDbDataTableImpl.h"
#include "OdDbLinkedData.h"
#include "OdError.h"

namespace data_table_filing_test
{
using object_filing_test::ObjectFilingTest;

class DataTableFilingTest : public ObjectFilingTest
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    objects_test::addLinetypeClasses(*s_classes)
        .add<OdDbLinkedData>()
        .add<OdDbDataTable>()
        .add<OdDbDataColumn>()
        .add<OdDbDataCell>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  template <class T>
  OdSmartPtr<T> fresh()
  {
    return added<T>();
  }

  // A table named "Parts" of two rows with one column of each kind that
  // files a value (1 to 11), then a column of kind 0 and one of kind 42.
  OdDbObjectId fullTable()
  {
    OdDbDataTablePtr pTable = fresh<OdDbDataTable>();
    pTable->setDataTableName(OdString(L"Parts"));
    for (OdInt32 kind = 1; kind <= 11; ++kind)
      pTable->addColumn(kind, OdString(L"K") + OdString(std::to_wstring(kind).c_str()));
    for (OdUInt32 row = 0; row < 2; ++row)
    {
      OdDbDataCellArray cells;
      for (OdInt32 kind = 1; kind <= 11; ++kind)
      {
        OdDbDataCellPtr pCell = OdDbDataCell::createObject();
        setValue(*pCell, kind, row);
        cells.append(pCell);
      }
      pTable->addRow(cells, true);
    }
    pTable->addColumn(0, OdString(L"Empty"));
    pTable->addColumn(42, OdString(L"Unknown"));
    return pTable->objectId();
  }
  // The value of kind `kind` in row `row` of fullTable.
  void setValue(OdDbDataCell& cell, OdInt32 kind, OdUInt32 row) const
  {
    const double r = double(row);
    const OdDbObjectId id = row == 0 ? m_drawing.m_dashed : m_drawing.m_continuous;
    switch (kind)
    {
      case 1: cell.setInt32Value(OdInt32(-5 - row)); break;
      case 2: cell.setDoubleValue(0.125 + r); break;
      case 3: cell.setStringValue(row == 0 ? OdString(L"bolt") : OdString()); break;
      case 4: cell.setPointValue(OdGePoint3d(1 + r, -2, 3.5)); break;
      case 5: cell.setObjectIdValue(id); break;
      case 6: cell.setHardOwnerIdValue(id); break;
      case 7: cell.setSoftOwnerIdValue(id); break;
      case 8: cell.setHardPointerIdValue(id); break;
      case 9: cell.setSoftPointerIdValue(id); break;
      case 10: cell.setBoolValue(row == 0); break;
      default: cell.setVectorValue(OdGeVector3d(0, 1 + r, -1)); break;
    }
  }
  // The cells of columns 0 to 10 of a table read back hold fullTable's
  // values with their kinds.
  void expectFullValues(const OdDbDataTable* pBack) const
  {
    ASSERT_EQ(13u, pBack->columnCount());
    ASSERT_EQ(2u, pBack->rowCount());
    EXPECT_EQ(L"Parts", text(pBack->dataTableName()));
    for (OdInt32 kind = 1; kind <= 11; ++kind)
    {
      SCOPED_TRACE(kind);
      EXPECT_EQ(kind, pBack->columnKindAtIndex(OdUInt32(kind - 1)));
      for (OdUInt32 row = 0; row < 2; ++row)
      {
        OdDbDataCellPtr pCell = pBack->cellAtPosition(row, OdUInt32(kind - 1));
        EXPECT_EQ(kind, pCell->kind());
        OdDbDataCellPtr pExpected = OdDbDataCell::createObject();
        setValue(*pExpected, kind, row);
        EXPECT_TRUE(sameValue(*pExpected, *pCell, kind));
      }
    }
    EXPECT_EQ(L"K11", text(pBack->columnLabelAtIndex(10)));
    EXPECT_EQ(L"Unknown", text(pBack->columnLabelAtIndex(12)));
    EXPECT_EQ(42, pBack->columnKindAtIndex(12));
  }
  static bool sameValue(const OdDbDataCell& a, const OdDbDataCell& b, OdInt32 kind)
  {
    switch (kind)
    {
      case 1:
      {
        OdInt32 x = 0, y = 1;
        a.int32Value(x);
        b.int32Value(y);
        return x == y;
      }
      case 2:
      {
        double x = 0, y = 1;
        a.doubleValue(x);
        b.doubleValue(y);
        return x == y;
      }
      case 3:
      {
        OdString x, y(L"?");
        a.stringValue(x);
        b.stringValue(y);
        return x == y;
      }
      case 4:
      case 11:
      {
        OdGePoint3d x, y(9, 9, 9);
        a.pointValue(x);
        b.pointValue(y);
        return x == y;
      }
      case 10:
      {
        bool x = false, y = true;
        a.boolValue(x);
        b.boolValue(y);
        return x == y;
      }
      default:
      {
        OdDbObjectId x, y;
        a.objectIdValue(x);
        b.objectIdValue(y);
        return x == y;
      }
    }
  }

  // A copy-filer bit stream written by `write`, read into a new resident
  // table; answers the error code of the read.
  template <class Write>
  OdResult readCrafted(Write write, OdDbDataTablePtr& pBack)
  {
    OdBinaryData data;
    {
      OdStaticRxObject<dwg_round_trip::KindStream> out;
      out.pDb = db();
      out.openWrite(&data);
      fresh<OdDbDataTable>()->OdDbObject::writeDwgFields(&out);
      write(out);
      out.truncateToUsed();
    }
    pBack = fresh<OdDbDataTable>();
    return errorCode([&] {
      OdStaticRxObject<dwg_round_trip::KindStream> in;
      in.pDb = db();
      in.openRead(&data);
      pBack->readDwgFields(&in);
    });
  }
  // The object's DXF text with line feeds only.
  std::string dxfOf(const OdDbObjectId& id, int version)
  {
    std::string dxf;
    for (char c : writeDxf(id, version))
      if (c != '\r') dxf += c;
    return dxf;
  }
  // The object's DXF text with the groups of the subclass `marker` replaced
  // by `groups`.
  static std::string withGroups(const std::string& dxf, const std::string& marker, const std::string& groups)
  {
    const std::string head = marker + "\n";
    const size_t at = dxf.find(head);
    EXPECT_NE(std::string::npos, at) << marker;
    if (at == std::string::npos) return dxf;
    return dxf.substr(0, at + head.size()) + groups + "  0\nEOF\n";
  }

  static ScopedClasses* s_classes;
};
ScopedClasses* DataTableFilingTest::s_classes = nullptr;
}  // namespace data_table_filing_test

using namespace data_table_filing_test;

TEST_F(DataTableFilingTest, LinkedDataStringsTravelInEveryDwgForm)
{
  OdDbLinkedDataPtr pLinked = fresh<OdDbLinkedData>();
  pLinked->setName(OdString(L"Schedule"));
  pLinked->setDescription(OdString(L"Doors, level 2"));
  const OdDbObjectId id = pLinked->objectId();
  pLinked.release();
  dwgRoundTrips<OdDbLinkedData>(id, [](OdDbLinkedData*, OdDbLinkedData* pBack, int, bool) {
    EXPECT_EQ(L"Schedule", text(pBack->name()));
    EXPECT_EQ(L"Doors, level 2", text(pBack->description()));
  });

  // The two strings come directly after the object part, name first.
  OdBinaryData data;
  {
    OdStaticRxObject<dwg_round_trip::KindStream> out;
    out.pDb = db();
    out.openWrite(&data);
    fresh<OdDbLinkedData>()->OdDbObject::writeDwgFields(&out);
    out.writeString(OdString(L"first"));
    out.writeString(OdString(L"second"));
    out.truncateToUsed();
  }
  OdDbLinkedDataPtr pBack = fresh<OdDbLinkedData>();
  OdStaticRxObject<dwg_round_trip::KindStream> in;
  in.pDb = db();
  in.openRead(&data);
  EXPECT_EQ(eOk, pBack->readDwgFields(&in));
  EXPECT_EQ(L"first", text(pBack->name()));
  EXPECT_EQ(L"second", text(pBack->description()));
}

TEST_F(DataTableFilingTest, LinkedDataDxfGroups)
{
  OdDbLinkedDataPtr pNew = fresh<OdDbLinkedData>();
  const OdDbObjectId newId = pNew->objectId();
  pNew.release();
  const std::string dxf = dxfOf(newId, 33);
  const auto groups = dxf_round_trip::groupsOf(dxf);
  // Empty strings are written all the same.
  ASSERT_TRUE(dxf_round_trip::hasGroup(groups, 1));
  ASSERT_TRUE(dxf_round_trip::hasGroup(groups, 300));
  EXPECT_EQ("", dxf_round_trip::groupValue(groups, 1));
  EXPECT_NE(std::string::npos, dxf.find("AcDbLinkedData"));

  struct Case
  {
    const char* name;
    std::string groups;
    const wchar_t* expectedName;
    const wchar_t* expectedDescription;
  } cases[] = {
      {"in order", group(1, "N") + group(300, "D"), L"N", L"D"},
      {"repeated keep the last", group(1, "N1") + group(300, "D1") + group(1, "N2") + group(300, "D2"), L"N2",
       L"D2"},
      {"unknown groups passed over", group(70, "5") + group(1, "N") + group(40, "1.5") + group(300, "D"), L"N",
       L"D"},
      {"nothing", "", L"old", L"old too"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdDbLinkedDataPtr pBack = fresh<OdDbLinkedData>();
    pBack->setName(OdString(L"old"));
    pBack->setDescription(OdString(L"old too"));
    EXPECT_EQ(eOk, readDxf(pBack, withGroups(dxf, "AcDbLinkedData", c.groups), 33));
    EXPECT_EQ(c.expectedName, text(pBack->name()));
    EXPECT_EQ(c.expectedDescription, text(pBack->description()));
  }

  // Without the marker the read succeeds and changes nothing.
  OdDbLinkedDataPtr pBare = fresh<OdDbLinkedData>();
  pBare->setName(OdString(L"kept"));
  std::string bare = dxf.substr(0, dxf.find("AcDbLinkedData"));
  bare = bare.substr(0, bare.rfind("100")) + "  0\nEOF\n";
  EXPECT_EQ(eOk, readDxf(pBare, bare, 33));
  EXPECT_EQ(L"kept", text(pBare->name()));
}

TEST_F(DataTableFilingTest, DataTableDwgKeepsEveryKindInEveryForm)
{
  const OdDbObjectId id = fullTable();
  dwgRoundTrips<OdDbDataTable>(id, [&](OdDbDataTable*, OdDbDataTable* pBack, int, bool) {
    expectFullValues(pBack);
    // Columns that file no value come back with empty cells for every row.
    for (OdUInt32 column : {11u, 12u})
    {
      OdDbDataColumnPtr pColumn = pBack->columnAtIndex(column);
      ASSERT_EQ(2u, pColumn->cellCount());
      EXPECT_EQ(0, pColumn->cellAtIndex(1)->kind());
    }
    EXPECT_EQ(L"Empty", text(pBack->columnLabelAtIndex(11)));
  });
}

TEST_F(DataTableFilingTest, DataTableDxfKeepsEveryKind)
{
  const OdDbObjectId id = fullTable();
  for (int version : {24, 27, 33})
  {
    SCOPED_TRACE(version);
    const std::string dxf = dxfOf(id, version);
    EXPECT_NE(std::string::npos, dxf.find("\nAcDbDataTable\n"));
    OdDbDataTablePtr pBack = fresh<OdDbDataTable>();
    EXPECT_EQ(eOk, readDxf(pBack, dxf, version));
    expectFullValues(pBack);
    // Columns that file no value come back without cells.
    EXPECT_EQ(0u, pBack->columnAtIndex(11)->cellCount());
    EXPECT_EQ(0u, pBack->columnAtIndex(12)->cellCount());
  }
}

TEST_F(DataTableFilingTest, NewTableDxfAndTheMarkerOfEachVersion)
{
  OdDbDataTablePtr pNew = fresh<OdDbDataTable>();
  const OdDbObjectId id = pNew->objectId();
  pNew.release();
  const std::string dxf = dxfOf(id, 33);
  const size_t at = dxf.find("AcDbDataTable\n");
  ASSERT_NE(std::string::npos, at);
  const auto groups = dxf_round_trip::groupsOf(dxf.substr(at + 14));
  const std::vector<std::pair<int, std::string>> expected = {{70, "2"}, {90, "0"}, {91, "0"}, {1, ""}, {0, "EOF"}};
  EXPECT_EQ(expected, groups);
  OdDbDataTablePtr pBack = fresh<OdDbDataTable>();
  pBack->addColumn(1, OdString(L"gone"));
  EXPECT_EQ(eOk, readDxf(pBack, dxf, 33));
  EXPECT_EQ(0u, pBack->columnCount());

  // Up to version 23 the marker is in capitals; a reader of one family
  // meeting the other's marker reads nothing more and reports no error.
  const OdDbObjectId fullId = fullTable();
  const std::string old = dxfOf(fullId, 23);
  EXPECT_NE(std::string::npos, old.find("\nACDBDATATABLE\n"));
  EXPECT_EQ(std::string::npos, old.find("AcDbDataTable"));
  OdDbDataTablePtr pOld = fresh<OdDbDataTable>();
  EXPECT_EQ(eOk, readDxf(pOld, old, 23));
  expectFullValues(pOld);

  const std::string current = dxfOf(fullId, 24);
  struct Case
  {
    const std::string* dxf;
    int readAs;
  } mismatches[] = {{&current, 23}, {&old, 24}};
  for (const Case& c : mismatches)
  {
    SCOPED_TRACE(c.readAs);
    OdDbDataTablePtr pOther = fresh<OdDbDataTable>();
    pOther->addColumn(3, OdString(L"kept"));
    EXPECT_EQ(eOk, readDxf(pOther, *c.dxf, c.readAs));
    EXPECT_EQ(1u, pOther->columnCount());
  }
}

TEST_F(DataTableFilingTest, DxfCellsTakeTheirKindFromTheGroupAndCountsFromWhatIsThere)
{
  OdDbDataTablePtr pNew = fresh<OdDbDataTable>();
  const OdDbObjectId id = pNew->objectId();
  pNew.release();
  const std::string dxf = dxfOf(id, 33);
  // Groups 90 and 91 claim other counts than follow; a value group before
  // the first 92 goes to the first column; the second column's cells have
  // other kinds than the column's.
  const std::string groups = group(70, "7") + group(90, "2000000000") + group(91, "-5") + group(1, "T") +
                             group(93, "9") + group(92, "1") + group(2, "A") + group(93, "4") + group(93, "5") +
                             group(92, "1") + group(2, "B") + group(40, "2.5") + group(71, "1") +
                             group(10, "1") + group(20, "2") + group(30, "3") + group(999, "x") +
                             group(330, "0");
  OdDbDataTablePtr pBack = fresh<OdDbDataTable>();
  EXPECT_EQ(eOk, readDxf(pBack, withGroups(dxf, "AcDbDataTable", groups), 33));
  ASSERT_EQ(2u, pBack->columnCount());
  EXPECT_EQ(L"T", text(pBack->dataTableName()));
  EXPECT_EQ(3u, pBack->rowCount());
  EXPECT_EQ(L"A", text(pBack->columnLabelAtIndex(0)));
  OdInt32 first = 0;
  pBack->cellAtPosition(0, 0)->int32Value(first);
  EXPECT_EQ(9, first);
  OdDbDataColumnPtr pSecond = pBack->columnAtIndex(1);
  ASSERT_EQ(4u, pSecond->cellCount());
  const OdInt32 kinds[] = {2, 10, 4, 9};
  for (OdUInt32 i = 0; i < 4; ++i) EXPECT_EQ(kinds[i], pSecond->cellAtIndex(i)->kind());
  OdGePoint3d point;
  pSecond->cellAtIndex(2)->pointValue(point);
  EXPECT_EQ(OdGePoint3d(1, 2, 3), point);
  EXPECT_EQ(7, OdDbDataTableImpl::getImpl(pBack)->m_headerValue);
}

TEST_F(DataTableFilingTest, WritersFileCellsByTheirColumnsKind)
{
  OdDbDataTablePtr pTable = fresh<OdDbDataTable>();
  pTable->addColumn(OdDbDataCell::kKindDouble, OdString(L"D"));
  OdDbDataCellArray row;
  row.append(OdDbDataCell::createObject());
  row[0]->setInt32Value(3);
  pTable->addRow(row, true);
  const OdDbObjectId id = pTable->objectId();
  pTable.release();
  EXPECT_EQ(eInvalidVariantType, errorCode([&] { dxfOf(id, 33); }));
  EXPECT_EQ(eInvalidVariantType, errorCode([&] {
              dwg_round_trip::writeStream(db(), OdDbObjectPtr(id.openObject()), OdDbFiler::kCopyFiler, 33);
            }));

  // Cells never given a value (those of a column added to a table with rows)
  // and missing ones (left by growing the rows) are filed as the zero value
  // of their column's kind; null columns as columns of kind 0.
  OdDbDataTablePtr pGrown = OdDbDataTablePtr(id.openObject(kOpenForWrite));
  pGrown->columnAtIndex(0)->cellAtIndex(0)->setDoubleValue(1.5);
  pGrown->addColumn(OdDbDataCell::kKindString, OdString(L"S"));
  pGrown->addColumn(OdDbDataCell::kKindHardOwnerId, OdString(L"H"));
  pGrown->setRowsPhysicalLength(2);
  pGrown->setColumnsPhysicalLength(4);
  pGrown.release();
  auto check = [](const OdDbDataTable* pBack) {
    ASSERT_EQ(4u, pBack->columnCount());
    EXPECT_EQ(0, pBack->columnKindAtIndex(3));
    double d = -1;
    pBack->cellAtPosition(0, 0)->doubleValue(d);
    EXPECT_EQ(1.5, d);
    pBack->cellAtPosition(1, 0)->doubleValue(d);
    EXPECT_EQ(0.0, d);
    OdString s(L"?");
    pBack->cellAtPosition(1, 1)->stringValue(s);
    EXPECT_TRUE(s.isEmpty());
    EXPECT_EQ(OdDbDataCell::kKindHardOwnerId, pBack->cellAtPosition(0, 2)->kind());
    OdDbObjectId owned;
    pBack->cellAtPosition(0, 2)->hardOwnerIdValue(owned);
    EXPECT_TRUE(owned.isNull());
  };
  OdDbDataTablePtr pBack = fresh<OdDbDataTable>();
  EXPECT_EQ(eOk, readDxf(pBack, dxfOf(id, 33), 33));
  check(pBack);
  dwgRoundTrips<OdDbDataTable>(id, [&](OdDbDataTable*, OdDbDataTable* pDwg, int, bool) { check(pDwg); });
}

TEST_F(DataTableFilingTest, WritersReadEachCellThroughTheGetterOfItsColumnsKind)
{
  const OdDbObjectId dashed = m_drawing.m_dashed;
  // A cell whose stored value the getter of the column's kind accepts is
  // filed under that kind and reads back with it; any other stops the
  // writers.
  struct Case
  {
    const char* name;
    OdInt32 columnKind;
    std::function<void(OdDbDataCell&)> set;
    std::function<void(const OdDbDataCell&)> check;  // null: the writers throw
  };
  const Case cases[] = {
      {"vector in a point column", 4, [](OdDbDataCell& c) { c.setVectorValue(OdGeVector3d(1, 2, 3)); },
       [](const OdDbDataCell& c) {
         OdGePoint3d v;
         c.pointValue(v);
         EXPECT_EQ(OdGePoint3d(1, 2, 3), v);
       }},
      {"point in a vector column", 11, [](OdDbDataCell& c) { c.setPointValue(OdGePoint3d(-4, 0.5, 6)); },
       [](const OdDbDataCell& c) {
         OdGeVector3d v;
         c.vectorValue(v);
         EXPECT_EQ(OdGeVector3d(-4, 0.5, 6), v);
       }},
      {"bool in an integer column", 1, [](OdDbDataCell& c) { c.setBoolValue(true); },
       [](const OdDbDataCell& c) {
         OdInt32 v = 0;
         c.int32Value(v);
         EXPECT_EQ(1, v);
       }},
      {"soft owner in a hard pointer column", 8, [&](OdDbDataCell& c) { c.setSoftOwnerIdValue(dashed); },
       [&](const OdDbDataCell& c) {
         OdDbObjectId v;
         c.hardPointerIdValue(v);
         EXPECT_EQ(dashed, v);
       }},
      {"hard owner in an object id column", 5, [&](OdDbDataCell& c) { c.setHardOwnerIdValue(dashed); },
       [&](const OdDbDataCell& c) {
         OdDbObjectId v;
         c.objectIdValue(v);
         EXPECT_EQ(dashed, v);
       }},
      {"integer in a bool column", 10, [](OdDbDataCell& c) { c.setInt32Value(1); }, nullptr},
      {"id in a string column", 3, [&](OdDbDataCell& c) { c.setObjectIdValue(dashed); }, nullptr},
      {"point in a hard owner column", 6, [](OdDbDataCell& c) { c.setPointValue(OdGePoint3d()); }, nullptr},
      {"double in a point column", 4, [](OdDbDataCell& c) { c.setDoubleValue(1.0); }, nullptr},
      {"string in a double column", 2, [](OdDbDataCell& c) { c.setStringValue(OdString(L"2")); }, nullptr},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdDbDataTablePtr pTable = fresh<OdDbDataTable>();
    pTable->addColumn(c.columnKind, OdString(L"C"));
    OdDbDataCellArray row;
    row.append(OdDbDataCell::createObject());
    c.set(*row[0]);
    pTable->addRow(row, true);
    const OdDbObjectId id = pTable->objectId();
    pTable.release();
    if (!c.check)
    {
      EXPECT_EQ(eInvalidVariantType, errorCode([&] { dxfOf(id, 33); }));
      EXPECT_EQ(eInvalidVariantType, errorCode([&] {
                  dwg_round_trip::writeStream(db(), OdDbObjectPtr(id.openObject()), OdDbFiler::kCopyFiler, 33);
                }));
      continue;
    }
    auto expectBack = [&](const OdDbDataTable* pBack) {
      ASSERT_EQ(1u, pBack->columnCount());
      ASSERT_EQ(1u, pBack->rowCount());
      OdDbDataCellPtr pCell = pBack->cellAtPosition(0, 0);
      EXPECT_EQ(c.columnKind, pCell->kind());
      c.check(*pCell);
    };
    OdDbDataTablePtr pBack = fresh<OdDbDataTable>();
    EXPECT_EQ(eOk, readDxf(pBack, dxfOf(id, 33), 33));
    expectBack(pBack);
    dwgRoundTrips<OdDbDataTable>(id, [&](OdDbDataTable*, OdDbDataTable* pDwg, int, bool) { expectBack(pDwg); });
  }
}

TEST_F(DataTableFilingTest, SavingToOlderVersionsErasesTheTable)
{
  struct Case
  {
    int version;
    int saveType;
    bool erased;
  } cases[] = {{16, 0, true}, {16, 1, true}, {21, 1, true}, {21, 0, false}, {22, 1, false}, {33, 0, false}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.version * 10 + c.saveType);
    OdDbDataTablePtr pTable = fresh<OdDbDataTable>();
    const OdDbObjectId id = pTable->objectId();
    OdDbDataTableImpl::getImpl(pTable)->downgradeForSave(pTable, c.saveType, c.version);
    EXPECT_EQ(c.erased, id.isErased());
  }
}

TEST_F(DataTableFilingTest, DamagedDwgCountsAreReadErrors)
{
  struct Case
  {
    const char* name;
    OdInt32 columns, rows, kind;
    bool ok;
  } cases[] = {
      {"negative column count", -1, 0, 1, false},
      {"negative row count", 1, -1, 1, false},
      {"row count beyond the data", 1, 0x7FFFFFFF, 1, false},
      {"column count beyond the data", 0x7FFFFFFF, 0, 1, false},
      {"rows of a kind without values beyond any table", 1, 0x7FFFFFFF, 0, false},
      {"a few rows of a kind without values", 1, 1000, 0, true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdDbDataTablePtr pBack;
    const OdResult res = readCrafted(
        [&](OdDbDwgFiler& out) {
          out.writeInt16(2);
          out.writeInt32(c.columns);
          out.writeInt32(c.rows);
          out.writeString(OdString(L"T"));
          out.writeInt32(c.kind);
          out.writeString(OdString(L"L"));
          out.writeInt32(77);
        },
        pBack);
    if (c.ok)
    {
      EXPECT_EQ(eOk, res);
      EXPECT_EQ(OdUInt32(c.rows), pBack->rowCount());
    }
    else
    {
      EXPECT_EQ(eObjectImproperlyRead, res);
    }
  }
}

TEST_F(DataTableFilingTest, TruncatedDwgIsAReadError)
{
  OdDbDataTablePtr pTable = fresh<OdDbDataTable>();
  pTable->setDataTableName(OdString(L"Cut"));
  for (OdInt32 kind : {1, 2, 3, 4, 10, 11, 0}) pTable->addColumn(kind, OdString(L"L"));
  OdDbDataCellArray cells;
  for (OdInt32 kind : {1, 2, 3, 4, 10, 11, 0})
  {
    OdDbDataCellPtr pCell = OdDbDataCell::createObject();
    if (kind != 0) setValue(*pCell, kind, 0);
    cells.append(pCell);
  }
  pTable->addRow(cells, true);
  pTable->addRow(cells, true);
  OdBinaryData data = dwg_round_trip::writeStream(db(), pTable, OdDbFiler::kCopyFiler, 33);
  // The last byte may hold only padding bits.
  for (OdUInt32 size = 0; size + 1 < data.size(); ++size)
  {
    SCOPED_TRACE(size);
    OdBinaryData cut(data);
    cut.resize(size);
    OdDbDataTablePtr pBack = fresh<OdDbDataTable>();
    EXPECT_NE(eOk, errorCode([&] { dwg_round_trip::readStream(db(), pBack, cut, OdDbFiler::kCopyFiler, 33); }));
  }

  OdDbLinkedDataPtr pLinkedData = fresh<OdDbLinkedData>();
  pLinkedData->setName(OdString(L"A name long enough"));
  OdBinaryData linked = dwg_round_trip::writeStream(db(), pLinkedData, OdDbFiler::kCopyFiler, 33);
  linked.resize(linked.size() / 2);
  OdDbLinkedDataPtr pBackLinked = fresh<OdDbLinkedData>();
  EXPECT_NE(eOk, errorCode([&] {
              dwg_round_trip::readStream(db(), pBackLinked, linked, OdDbFiler::kCopyFiler, 33);
            }));
}

TEST_F(DataTableFilingTest, TruncatedDxfNeverCrashes)
{
  const OdDbObjectId id = fullTable();
  const std::string dxf = dxfOf(id, 33);
  const size_t start = dxf.find("AcDbDataTable");
  ASSERT_NE(std::string::npos, start);
  for (size_t size = start; size < dxf.size(); size += 7)
  {
    SCOPED_TRACE(size);
    OdDbDataTablePtr pBack = fresh<OdDbDataTable>();
    errorCode([&] { readDxf(pBack, dxf.substr(0, size), 33); });
    EXPECT_LE(pBack->columnCount(), 13u);
  }
}

// An old file's table without its marker: the reader gives back the group it
// looked at, so that the next object's group 0 is not lost.
TEST_F(DataTableFilingTest, OldDxfWithoutTheMarkerLeavesTheNextGroup)
{
  OdDbDataTablePtr pNew = fresh<OdDbDataTable>();
  const OdDbObjectId id = pNew->objectId();
  pNew.release();
  const std::string dxf = dxfOf(id, 23);
  const size_t at = dxf.find("\nACDBDATATABLE\n");
  ASSERT_NE(std::string::npos, at);
  std::string bare = dxf.substr(0, dxf.rfind("100", at)) + "  0\nNEXT\n  5\nFF\n  0\nEOF\n";
  OdDbDataTablePtr pBack = fresh<OdDbDataTable>();
  pBack->setDataTableName(OdString(L"kept"));
  OdStreamBufPtr pIn;
  OdSmartPtr<OdDbDxfFiler> pFiler = dxf_round_trip::openAscii(m_loader, db(), m_input, pIn, bare, 23);
  ASSERT_EQ(0, pFiler->nextGroupCode());
  pFiler->readString();
  EXPECT_EQ(eOk, pBack->dxfIn(pFiler));
  EXPECT_EQ(L"kept", text(pBack->dataTableName()));
  ASSERT_EQ(0, pFiler->nextGroupCode());
  EXPECT_EQ(L"NEXT", text(pFiler->readString()));
}
