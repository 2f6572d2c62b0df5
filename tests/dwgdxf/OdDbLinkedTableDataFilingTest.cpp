// Linked table data in DWG and DXF form: round trips value by value through every version and
// filer, the groups of the DXF sub-records, the field ids of each filer, and damaged data.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "ObjectFilingTestSupport.h"
#include "OdDbLinkedData.h"
#include "OdDbLinkedTableData.h"
#include "OdDbLinkedTableDataImpl.h"
#include "OdError.h"
#include "OdValue.h"

namespace linked_table_data_filing_test
{
using object_filing_test::ObjectFilingTest;

OdTableCustomDataItem item(const wchar_t* key, const OdValue& value)
{
  OdTableCustomDataItem result;
  result.key = OdString(key);
  result.value = value;
  return result;
}

class LinkedTableDataFilingTest : public ObjectFilingTest
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    objects_test::addLinetypeClasses(*s_classes).add<OdDbLinkedData>().add<OdDbLinkedTableData>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  static OdDbLinkedTableDataImpl* impl(const OdDbLinkedTableData* p)
  {
    return OdDbLinkedTableDataImpl::getImpl(p);
  }

  OdDbLinkedTableDataPtr fresh() { return added<OdDbLinkedTableData>(); }

  // Two rows of two columns with every kind of field set: custom data on
  // every level, a linked cell, value, field and block contents, a content
  // without its format, formats with data, cell geometry.
  OdDbObjectId fullTable()
  {
    OdDbLinkedTableDataPtr p = fresh();
    p->setName(OdString(L"Prices"));
    p->setDescription(OdString(L"Of parts"));
    p->setSize(2, 2);
    OdDbLinkedTableDataImpl* pImpl = impl(p);
    OdTableColumnData& column = pImpl->columns[1];
    column.name = OdString(L"Price");
    column.customData = -4;
    column.customDataItems.append(item(L"unit", OdValue(OdString(L"EUR"))));
    column.format.hasData = 1;
    column.format.contentFormat.textHeight = 2.5;
    column.cellStyleId = 3;
    column.width = 12.5;
    OdTableRowData& row = pImpl->rows[1];
    row.customData = 9;
    row.customDataItems.append(item(L"n", OdValue(OdInt32(5))));
    row.customDataItems.append(item(L"x", OdValue(0.25)));
    row.format.cellPropertyFlags = 0x11;
    row.format.hasData = 1;
    row.cellStyleId = 2;
    row.height = 4.75;

    OdTableCellData& cell = pImpl->rows[0].cells[1];
    cell.state = 0x21;
    cell.toolTip = OdString(L"tip");
    cell.customData = 77;
    cell.customDataItems.append(item(L"k", OdValue(OdString(L"v"))));
    cell.dataLinkFlag = 3;
    cell.dataLinkId = m_drawing.m_dashed;
    cell.linkedRowCount = 2;
    cell.linkedColumnCount = 1;
    cell.linkExtra = 6;
    OdTableCellContentData value;
    value.value = OdValue(OdInt32(42));
    value.format.contentFormat.rotation = 0.5;
    value.format.contentFormat.valueFormat = OdString(L"%lu2");
    value.format.contentFormat.textStyleId = m_drawing.m_continuous;
    OdTableCellContentData field;
    field.contentType = kTableContentField;
    field.objectId = m_drawing.m_byLayer;
    field.contentFormatFlag = 0;
    OdTableCellContentData block;
    block.contentType = kTableContentBlock;
    block.objectId = m_drawing.m_byBlock;
    for (OdInt32 index : {7, 9})
    {
      OdTableBlockAttributeData attribute;
      attribute.text = OdString(index == 7 ? L"seven" : L"nine");
      attribute.attDefId = index == 7 ? m_drawing.m_dashed : m_drawing.m_continuous;
      attribute.index = index;
      block.attributeValues.append(attribute);
    }
    cell.contents.append(value);
    cell.contents.append(field);
    cell.contents.append(block);
    cell.format.hasData = 1;
    cell.format.backgroundColor.setColorIndex(5);
    cell.cellStyleId = 8;
    cell.hasGeometry = 1;
    cell.geometryFlags = 0x40;
    cell.geometryCount = 1;
    cell.geometryValue1 = 1.5;
    cell.geometryValue2 = -2.5;
    cell.geometryObjectId = m_drawing.m_dashed;
    OdTableCellGeometryItem geometry;
    geometry.vector10 = OdGeVector3d(1, 2, 3);
    geometry.vector11 = OdGeVector3d(0, -1, 0);
    geometry.real43 = 4.0;
    geometry.real46 = 6.0;
    geometry.flags = 0x12;
    cell.geometryItems.append(geometry);
    pImpl->rows[1].cells[0].dataLinkFlag = 2;
    return p->objectId();
  }

  // The data of fullTable read back; the geometry items travel in DWG only.
  void expectFull(const OdDbLinkedTableData* pBack, bool withGeometryItems) const
  {
    EXPECT_EQ(L"Prices", text(pBack->name()));
    EXPECT_EQ(L"Of parts", text(pBack->description()));
    ASSERT_EQ(2, pBack->numRows());
    ASSERT_EQ(2, pBack->numColumns());
    const OdDbLinkedTableDataImpl* pImpl = impl(pBack);
    ASSERT_EQ(2u, pImpl->columns.length());
    const OdTableColumnData& column = pImpl->columns[1];
    EXPECT_EQ(L"Price", text(column.name));
    EXPECT_EQ(-4, column.customData);
    ASSERT_EQ(1u, column.customDataItems.length());
    EXPECT_EQ(L"unit", text(column.customDataItems[0].key));
    EXPECT_EQ(L"EUR", text(column.customDataItems[0].value.toText()));
    EXPECT_EQ(1, column.format.hasData);
    EXPECT_EQ(2.5, column.format.contentFormat.textHeight);
    EXPECT_EQ(3, column.format.formatKind);
    EXPECT_EQ(3, column.cellStyleId);
    EXPECT_EQ(12.5, column.width);
    EXPECT_EQ(1.0, pImpl->columns[0].width);

    const OdTableRowData& row = pImpl->rows[1];
    EXPECT_EQ(9, row.customData);
    ASSERT_EQ(2u, row.customDataItems.length());
    EXPECT_EQ(5, row.customDataItems[0].value.toInteger());
    EXPECT_EQ(0.25, row.customDataItems[1].value.toReal());
    EXPECT_EQ(0x11u, row.format.cellPropertyFlags);
    EXPECT_EQ(2, row.format.formatKind);
    EXPECT_EQ(2, row.cellStyleId);
    EXPECT_EQ(4.75, row.height);

    const OdTableCellData& cell = pImpl->rows[0].cells[1];
    EXPECT_EQ(0x21, cell.state);
    EXPECT_EQ(L"tip", text(cell.toolTip));
    EXPECT_EQ(77, cell.customData);
    ASSERT_EQ(1u, cell.customDataItems.length());
    EXPECT_EQ(L"v", text(cell.customDataItems[0].value.toText()));
    EXPECT_EQ(3, cell.dataLinkFlag);
    EXPECT_EQ(m_drawing.m_dashed, cell.dataLinkId);
    EXPECT_EQ(2, cell.linkedRowCount);
    EXPECT_EQ(1, cell.linkedColumnCount);
    EXPECT_EQ(6, cell.linkExtra);
    ASSERT_EQ(3u, cell.contents.length());
    const OdTableCellContentData& value = cell.contents[0];
    EXPECT_EQ(kTableContentValue, value.contentType);
    EXPECT_EQ(42, value.value.toInteger());
    EXPECT_EQ(1, value.contentFormatFlag);
    EXPECT_EQ(0.5, value.format.contentFormat.rotation);
    EXPECT_EQ(L"%lu2", text(value.format.contentFormat.valueFormat));
    EXPECT_EQ(m_drawing.m_continuous, value.format.contentFormat.textStyleId);
    const OdTableCellContentData& field = cell.contents[1];
    EXPECT_EQ(kTableContentField, field.contentType);
    EXPECT_EQ(m_drawing.m_byLayer, field.objectId);
    EXPECT_EQ(0, field.contentFormatFlag);
    EXPECT_EQ(OdTableContentFormatData().rotation, field.format.contentFormat.rotation);
    const OdTableCellContentData& block = cell.contents[2];
    EXPECT_EQ(kTableContentBlock, block.contentType);
    EXPECT_EQ(m_drawing.m_byBlock, block.objectId);
    ASSERT_EQ(2u, block.attributeValues.length());
    EXPECT_EQ(L"nine", text(block.attributeValues[1].text));
    EXPECT_EQ(m_drawing.m_continuous, block.attributeValues[1].attDefId);
    EXPECT_EQ(1, block.attributeValues[0].index);
    EXPECT_EQ(2, block.attributeValues[1].index);
    EXPECT_EQ(1, cell.format.hasData);
    EXPECT_EQ(5, cell.format.backgroundColor.colorIndex());
    EXPECT_EQ(8, cell.cellStyleId);
    EXPECT_EQ(1, cell.hasGeometry);
    EXPECT_EQ(0x40, cell.geometryFlags);
    EXPECT_EQ(1.5, cell.geometryValue1);
    EXPECT_EQ(-2.5, cell.geometryValue2);
    EXPECT_EQ(m_drawing.m_dashed, cell.geometryObjectId);
    if (withGeometryItems)
    {
      ASSERT_EQ(1u, cell.geometryItems.length());
      const OdTableCellGeometryItem& geometry = cell.geometryItems[0];
      EXPECT_EQ(OdGeVector3d(1, 2, 3), geometry.vector10);
      EXPECT_EQ(OdGeVector3d(0, -1, 0), geometry.vector11);
      EXPECT_EQ(4.0, geometry.real43);
      EXPECT_EQ(6.0, geometry.real46);
      EXPECT_EQ(0x12, geometry.flags);
    }
    else
    {
      EXPECT_TRUE(cell.geometryItems.isEmpty());
      EXPECT_EQ(1, cell.geometryCount);
    }
    EXPECT_EQ(2, pImpl->rows[1].cells[0].dataLinkFlag);
    EXPECT_EQ(0, pImpl->rows[1].cells[0].hasGeometry);
    ASSERT_EQ(1u, pImpl->fieldIds.length());
    EXPECT_EQ(m_drawing.m_byLayer, pImpl->fieldIds[0]);
  }

  // A new resident table data, closed.
  OdDbObjectId newId() { return fresh()->objectId(); }
  // The object's DXF text cut after the table data marker and followed by
  // `groups`, then the group 0 of another object.
  std::string withGroups(const std::string& groups)
  {
    return dxfCutAfter(newId(), "AcDbLinkedTableData", groups);
  }

  // The linked data part of a new object, then what `write` puts after it,
  // read back into a new object.
  template <class Write>
  OdResult readCrafted(Write write, OdDbLinkedTableDataPtr& pBack)
  {
    OdBinaryData data;
    {
      OdStaticRxObject<dwg_round_trip::KindStream> out;
      out.pDb = db();
      out.openWrite(&data);
      OdDbLinkedTableDataPtr pSource = fresh();
      pSource->OdDbObject::writeDwgFields(&out);
      out.writeString(OdString(L"n"));
      out.writeString(OdString(L"d"));
      write(out);
      out.truncateToUsed();
    }
    pBack = fresh();
    return errorCode(
        [&]
        {
          OdStaticRxObject<dwg_round_trip::KindStream> in;
          in.pDb = db();
          in.openRead(&data);
          pBack->readDwgFields(&in);
        });
  }

  static ScopedClasses* s_classes;
};
ScopedClasses* LinkedTableDataFilingTest::s_classes = nullptr;
}  // namespace linked_table_data_filing_test

using namespace linked_table_data_filing_test;

TEST_F(LinkedTableDataFilingTest, EveryDwgFormKeepsEveryField)
{
  const OdDbObjectId id = fullTable();
  dwgRoundTrips<OdDbLinkedTableData>(id, [&](OdDbLinkedTableData*, OdDbLinkedTableData* pBack, int,
                                             bool) { expectFull(pBack, true); });
}

TEST_F(LinkedTableDataFilingTest, DxfKeepsEveryFieldButTheGeometryItems)
{
  const OdDbObjectId id = fullTable();
  for (int version : {27, 33})
  {
    SCOPED_TRACE(version);
    OdDbLinkedTableDataPtr pBack = fresh();
    EXPECT_EQ(eOk, readDxf(pBack, dxfOf(id, version), version));
    expectFull(pBack, false);
  }
}

TEST_F(LinkedTableDataFilingTest, DxfGroupsOfLinksContentsAndCellGeometry)
{
  const std::string dxf = dxfOf(fullTable());
  struct Case
  {
    const char* name;
    std::string groups;
  } present[] = {
      {"a link flag of 3 is written as 1", group(92, "1") + group(340, "")},
      {"a field content: type, id, no attributes", group(90, "2") + group(340, "")},
      {"attribute positions count from 1", group(301, "seven") + group(92, "1") + group(330, "")},
      {"a cell without geometry",
       group(1, "TABLECELL_BEGIN") + group(90, "0") + group(91, "0") + group(309, "TABLECELL_END")},
      {"a content without its format", group(170, "0") + group(309, "FORMATTEDCELLCONTENT_END")},
      {"a link flag of 2 stays 2 and files the link", group(92, "2") + group(340, "")},
  };
  // Handles vary: compare up to the value of an id group.
  for (const Case& c : present)
  {
    SCOPED_TRACE(c.name);
    std::string probe = c.groups;
    const size_t id = probe.find("340\n\n");
    const size_t id2 = probe.find("330\n\n");
    const size_t cut = std::min(id, id2);
    if (cut != std::string::npos) probe = probe.substr(0, cut + 4);
    EXPECT_NE(std::string::npos, dxf.find(probe)) << probe;
  }
}

TEST_F(LinkedTableDataFilingTest, FieldIdsOfTheFullChainDependOnTheFiler)
{
  const OdDbObjectId id = fullTable();
  struct Case
  {
    OdDbFiler::FilerType kind;
    int version;
    bool withLinkedData;
    OdUInt32 expected;
  } cases[] = {
      {OdDbFiler::kUndoFiler, 33, true, 0},      {OdDbFiler::kCopyFiler, 33, true, 0},
      {OdDbFiler::kFileFiler, 29, true, 0},      {OdDbFiler::kFileFiler, 31, true, 1},
      {OdDbFiler::kDeepCloneFiler, 27, true, 1}, {OdDbFiler::kWblockCloneFiler, 27, true, 1},
      {OdDbFiler::kUndoFiler, 33, false, 1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(int(c.kind) * 100 + c.version);
    OdDbLinkedTableDataPtr pSource = id.openObject();
    OdBinaryData data;
    {
      OdStaticRxObject<dwg_round_trip::KindStream> out;
      out.pDb = db();
      out.kind = c.kind;
      out.version = c.version;
      out.openWrite(&data);
      impl(pSource)->writeDwgData(&out, c.withLinkedData);
      out.truncateToUsed();
    }
    OdDbLinkedTableDataPtr pBack = fresh();
    OdStaticRxObject<dwg_round_trip::KindStream> in;
    in.pDb = db();
    in.kind = c.kind;
    in.version = c.version;
    in.openRead(&data);
    EXPECT_EQ(eOk, impl(pBack)->readDwgData(&in, c.withLinkedData));
    EXPECT_EQ(c.expected, impl(pBack)->fieldIds.length());
    EXPECT_EQ(3u, impl(pBack)->rows[0].cells[1].contents.length());
    EXPECT_EQ(1, impl(pBack)->rows[0].cells[1].fieldContentCount);
    EXPECT_EQ(c.withLinkedData ? L"Prices" : L"", text(pBack->name()));
  }
}

TEST_F(LinkedTableDataFilingTest, WritingARaggedTableIsAnInvalidIndex)
{
  OdDbLinkedTableDataPtr p = fresh();
  p->setSize(2, 2);
  impl(p)->rows[1].cells.removeAt(1);
  EXPECT_EQ(
      eInvalidIndex,
      errorCode([&] { dwg_round_trip::writeStream(db(), p.get(), OdDbFiler::kCopyFiler, 33); }));
}

TEST_F(LinkedTableDataFilingTest, DamagedDwgCountsAreReadErrors)
{
  // Each case writes the table data level of one row and one column up to
  // the damaged count; the data ends there.
  auto column = [](OdDbDwgFiler& out)
  {
    out.writeString(OdString(L"c"));
    out.writeInt32(0);
  };
  struct Case
  {
    const char* name;
    std::function<void(OdDbDwgFiler&)> write;
  } cases[] = {
      {"negative column count", [](OdDbDwgFiler& out) { out.writeInt32(-1); }},
      {"huge column count", [](OdDbDwgFiler& out) { out.writeInt32(0x7FFFFFFF); }},
      {"negative custom item count",
       [&](OdDbDwgFiler& out)
       {
         out.writeInt32(1);
         column(out);
         out.writeInt32(-5);
       }},
      {"huge custom item count",
       [&](OdDbDwgFiler& out)
       {
         out.writeInt32(1);
         column(out);
         out.writeInt32(0x40000000);
       }},
      {"negative row count",
       [](OdDbDwgFiler& out)
       {
         out.writeInt32(0);
         out.writeInt32(-2);
       }},
      {"huge row count",
       [](OdDbDwgFiler& out)
       {
         out.writeInt32(0);
         out.writeInt32(0x7FFFFFFF);
       }},
      {"negative cell count",
       [](OdDbDwgFiler& out)
       {
         out.writeInt32(0);
         out.writeInt32(1);
         out.writeInt32(-1);
       }},
      {"huge cell count",
       [](OdDbDwgFiler& out)
       {
         out.writeInt32(0);
         out.writeInt32(1);
         out.writeInt32(0x7FFFFFFF);
       }},
      {"huge content count",
       [](OdDbDwgFiler& out)
       {
         out.writeInt32(0);
         out.writeInt32(1);
         out.writeInt32(1);
         out.writeInt32(0);
         out.writeString(OdString());
         out.writeInt32(0);
         out.writeInt32(0);
         out.writeInt32(0);
         out.writeInt32(0x7FFFFFFF);
       }},
      {"negative attribute count",
       [](OdDbDwgFiler& out)
       {
         out.writeInt32(0);
         out.writeInt32(1);
         out.writeInt32(1);
         out.writeInt32(0);
         out.writeString(OdString());
         out.writeInt32(0);
         out.writeInt32(0);
         out.writeInt32(0);
         out.writeInt32(1);
         out.writeInt32(7);  // a content of an unknown type: no value, no id
         out.writeInt32(-3);
       }},
      {"negative field id count",
       [](OdDbDwgFiler& out)
       {
         out.writeInt32(0);
         out.writeInt32(0);
         out.writeInt32(-1);
       }},
      {"huge field id count",
       [](OdDbDwgFiler& out)
       {
         out.writeInt32(0);
         out.writeInt32(0);
         out.writeInt32(0x7FFFFFFF);
       }},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdDbLinkedTableDataPtr pBack;
    EXPECT_EQ(eObjectImproperlyRead, readCrafted(c.write, pBack));
  }

  // Rows of different lengths are read as they are.
  OdDbLinkedTableDataPtr pBack;
  EXPECT_EQ(eOk, readCrafted(
                     [](OdDbDwgFiler& out)
                     {
                       out.writeInt32(0);
                       out.writeInt32(2);
                       for (OdInt32 cells : {0, 1})
                       {
                         out.writeInt32(cells);
                         for (OdInt32 i = 0; i < cells; ++i) OdTableCellData().writeDwg(&out);
                         out.writeInt32(5);
                         out.writeInt32(0);
                         OdTableFormatData().dwgOut(&out);
                         out.writeInt32(0);
                         out.writeDouble(1.0);
                       }
                       out.writeInt32(0);
                     },
                     pBack));
  EXPECT_EQ(2, pBack->numRows());
  EXPECT_EQ(0, pBack->numColumns());
  EXPECT_EQ(1u, impl(pBack)->rows[1].cells.length());
  EXPECT_EQ(5, impl(pBack)->rows[1].customData);

  // A row height that is no number never reaches the table.
  for (double height : {std::nan(""), HUGE_VAL})
  {
    const OdResult res = readCrafted(
                                 [height](OdDbDwgFiler& out)
                                 {
                                   out.writeInt32(0);
                                   out.writeInt32(1);
                                   out.writeInt32(0);
                                   out.writeInt32(0);
                                   out.writeInt32(0);
                                   OdTableFormatData().dwgOut(&out);
                                   out.writeInt32(0);
                                   out.writeDouble(height);
                                   out.writeInt32(0);
                                 },
                                 pBack);
    EXPECT_TRUE(res == eInvalidInput || (res == eOk && std::isfinite(impl(pBack)->rows[0].height)));
  }
}

TEST_F(LinkedTableDataFilingTest, TruncatedDwgIsAReadError)
{
  const OdDbObjectId id = fullTable();
  OdDbLinkedTableDataPtr pSource = id.openObject();
  OdBinaryData data = dwg_round_trip::writeStream(db(), pSource, OdDbFiler::kCopyFiler, 33);
  const OdUInt32 size = data.size();
  for (OdUInt32 keep : {8u, size / 4, size / 2, size - 12})
  {
    SCOPED_TRACE(keep);
    OdBinaryData cut(data);
    cut.resize(keep);
    OdDbLinkedTableDataPtr pBack = fresh();
    EXPECT_NE(
        eOk, errorCode(
                 [&] { dwg_round_trip::readStream(db(), pBack, cut, OdDbFiler::kCopyFiler, 33); }));
  }
}

TEST_F(LinkedTableDataFilingTest, DxfCountsBoundTheRecords)
{
  const std::string cellOpen = group(300, "CELL") + group(1, "LINKEDTABLEDATACELL_BEGIN");
  const std::string cellClose = group(309, "LINKEDTABLEDATACELL_END") +
                                group(1, "TABLECELL_BEGIN") + group(309, "TABLECELL_END");
  auto row = [&](const std::string& inside)
  {
    return group(301, "ROW") + group(1, "LINKEDTABLEDATAROW_BEGIN") + inside +
           group(1, "TABLEROW_BEGIN") + group(40, "2.5") + group(309, "TABLEROW_END");
  };
  struct Case
  {
    const char* name;
    std::string groups;
    OdResult expected;
  } cases[] = {
      {"negative column count", group(90, "-1"), eBadDxfSequence},
      {"negative row count", group(91, "-3"), eBadDxfSequence},
      {"negative field count", group(92, "-3"), eBadDxfSequence},
      {"negative cell count", group(91, "1") + row(group(90, "-1")), eBadDxfSequence},
      {"more columns than counted", group(90, "0") + group(300, "COLUMN"), eInvalidIndex},
      {"more rows than counted", group(91, "1") + row("") + row(""), eInvalidIndex},
      {"more cells than counted", group(91, "1") + row(group(90, "0") + cellOpen + cellClose),
       eInvalidIndex},
      {"more field ids than counted", group(92, "0") + group(360, "1F"), eInvalidIndex},
      {"more attribute values than counted",
       group(91, "1") + row(group(90, "1") + cellOpen + group(302, "CONTENT") +
                            group(1, "CELLCONTENT_BEGIN") + group(91, "0") + group(301, "t")),
       eInvalidIndex},
      {"more data map items than counted",
       group(91, "1") + row(group(301, "CUSTOMDATA") + group(1, "DATAMAP_BEGIN") + group(90, "0") +
                            group(300, "k")),
       eInvalidIndex},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdDbLinkedTableDataPtr pBack = fresh();
    EXPECT_EQ(c.expected, errorCode([&] { readDxf(pBack, withGroups(c.groups), 33); }));
  }

  // Huge counts size nothing: the records that are there are read.
  OdDbLinkedTableDataPtr pBack = fresh();
  const std::string groups =
      group(90, "2147483647") + group(91, "2147483647") + group(92, "2000000000") +
      row(group(90, "2147483647") + group(91, "6") + cellOpen + group(90, "4") + cellClose);
  EXPECT_EQ(eOk, readDxf(pBack, withGroups(groups), 33));
  ASSERT_EQ(1, pBack->numRows());
  EXPECT_TRUE(impl(pBack)->columns.isEmpty());
  EXPECT_EQ(6, impl(pBack)->rows[0].customData);
  EXPECT_EQ(2.5, impl(pBack)->rows[0].height);
  ASSERT_EQ(1u, impl(pBack)->rows[0].cells.length());
  EXPECT_EQ(4, impl(pBack)->rows[0].cells[0].state);
}

TEST_F(LinkedTableDataFilingTest, DxfSubRecordsThatNeverEndStopAtTheObject)
{
  struct Case
  {
    const char* name;
    std::string groups;
  } cases[] = {
      {"an open column", group(90, "1") + group(300, "COLUMN") +
                             group(1, "LINKEDTABLEDATACOLUMN_BEGIN") + group(300, "name")},
      {"an open row", group(91, "1") + group(301, "ROW") + group(1, "LINKEDTABLEDATAROW_BEGIN") +
                          group(90, "1") + group(300, "CELL") + group(1, "TABLECELL_BEGIN") +
                          group(90, "3")},
      {"an open content",
       group(91, "1") + group(301, "ROW") + group(1, "LINKEDTABLEDATAROW_BEGIN") + group(90, "1") +
           group(300, "CELL") + group(1, "LINKEDTABLEDATACELL_BEGIN") + group(302, "CONTENT") +
           group(1, "CELLCONTENT_BEGIN") + group(90, "2")},
      {"an open data map", group(91, "1") + group(301, "ROW") +
                               group(1, "LINKEDTABLEDATAROW_BEGIN") + group(301, "CUSTOMDATA") +
                               group(1, "DATAMAP_BEGIN") + group(90, "1")},
      {"an open format", group(91, "1") + group(301, "ROW") + group(1, "LINKEDTABLEDATAROW_BEGIN") +
                             group(1, "FORMATTEDTABLEDATAROW_BEGIN") +
                             group(300, "ROWTABLEFORMAT") + group(1, "TABLEFORMAT_BEGIN") +
                             group(90, "5")},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdStreamBufPtr pIn;
    OdSmartPtr<OdDbDxfFiler> pFiler =
        dxf_round_trip::openAscii(m_loader, db(), m_input, pIn, withGroups(c.groups), 33);
    ASSERT_EQ(0, pFiler->nextGroupCode());
    pFiler->readString();
    OdDbLinkedTableDataPtr pBack = fresh();
    EXPECT_EQ(eOk, pBack->dxfIn(pFiler));
    // The next object's group 0 is still there.
    EXPECT_EQ(0, pFiler->nextGroupCode());
    EXPECT_EQ(L"EOF", text(pFiler->readString()));
  }
}

TEST_F(LinkedTableDataFilingTest, DxfReadersPassOverWhatTheyDoNotKnow)
{
  // A row with no formatted level, a stray 309 inside a content, a cell
  // that carries link fields with flag 0, and a missing subclass marker.
  const std::string groups =
      group(91, "1") + group(301, "ROW") + group(1, "LINKEDTABLEDATAROW_BEGIN") + group(90, "1") +
      group(300, "CELL") + group(1, "LINKEDTABLEDATACELL_BEGIN") + group(92, "0") + group(93, "4") +
      group(94, "5") + group(302, "CONTENT") + group(1, "CELLCONTENT_BEGIN") + group(90, "1") +
      group(309, "SOMETHING_END") + group(91, "1") + group(330, "0") + group(301, "a") +
      group(92, "3") + group(309, "CELLCONTENT_END") + group(1, "FORMATTEDCELLCONTENT_BEGIN") +
      group(170, "0") + group(309, "FORMATTEDCELLCONTENT_END") +
      group(309, "LINKEDTABLEDATACELL_END") + group(1, "TABLECELL_BEGIN") + group(91, "1") +
      group(91, "9") + group(91, "0") + group(309, "TABLECELL_END") +
      group(309, "LINKEDTABLEDATAROW_END") + group(999, "x") + group(1, "TABLEROW_BEGIN") +
      group(40, "3.5") + group(309, "TABLEROW_END");
  OdDbLinkedTableDataPtr pBack = fresh();
  ASSERT_EQ(eOk, readDxf(pBack, withGroups(groups), 33));
  const OdTableRowData& row = impl(pBack)->rows[0];
  EXPECT_EQ(3.5, row.height);
  EXPECT_EQ(OdTableFormatData().formatKind, row.format.formatKind);
  const OdTableCellData& cell = row.cells[0];
  EXPECT_EQ(0, cell.dataLinkFlag);
  EXPECT_EQ(4, cell.linkedRowCount);
  EXPECT_EQ(5, cell.linkedColumnCount);
  EXPECT_EQ(0, cell.hasGeometry);
  EXPECT_EQ(9, cell.geometryFlags);
  ASSERT_EQ(1u, cell.contents.length());
  ASSERT_EQ(1u, cell.contents[0].attributeValues.length());
  EXPECT_EQ(L"a", text(cell.contents[0].attributeValues[0].text));
  EXPECT_EQ(3, cell.contents[0].attributeValues[0].index);
  EXPECT_EQ(0, cell.contents[0].contentFormatFlag);

  // Without the subclass marker the object keeps what it had.
  OdDbLinkedTableDataPtr pKept = fresh();
  std::string dxf = dxfOf(newId());
  dxf = dxf.substr(0, dxf.find("100\nAcDbLinkedTableData")) + "0\nEOF\n";
  EXPECT_EQ(eOk, readDxf(pKept, dxf, 33));
  EXPECT_EQ(1, pKept->numRows());
  EXPECT_EQ(1, pKept->numColumns());
}
