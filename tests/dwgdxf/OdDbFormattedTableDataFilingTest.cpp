// Formatted table data in DWG and DXF form: the table format and merged ranges through every version and filer,
// the DXF groups of the level, and damaged counts and ranges.
#include <gtest/gtest.h>

#include <string>

#include "ObjectFilingTestSupport.h"
#include "OdDbFormattedTableData.h"
#include "OdDbFormattedTableDataImpl.h"
#include "OdDbLinkedData.h"
#include "OdDbLinkedTableData.h"
#include "OdError.h"
#include "OdTableFormatData.h"

namespace formatted_table_data_filing_test
{
using object_filing_test::ObjectFilingTest;

class FormattedTableDataFilingTest : public ObjectFilingTest
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    objects_test::addLinetypeClasses(*s_classes)
        .add<OdDbLinkedData>()
        .add<OdDbLinkedTableData>()
        .add<OdDbFormattedTableData>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  static OdDbFormattedTableDataImpl* impl(const OdDbFormattedTableData* p)
  {
    return OdDbFormattedTableDataImpl::getImpl(p);
  }

  OdDbFormattedTableDataPtr fresh() { return added<OdDbFormattedTableData>(); }

  // Three rows of two columns: a named table with a cell value, a table
  // format with data and three merged ranges, one reaching past the table.
  OdDbObjectId fullTable()
  {
    OdDbFormattedTableDataPtr p = fresh();
    p->setName(OdString(L"Parts"));
    p->setSize(3, 2);
    p->setText(1, 1, OdString(L"bolt"));
    p->setTextHeight(-1, -1, 2.5);
    p->setMargin(-1, -1, 4, 0.125);
    OdCmColor color;
    color.setColorIndex(3);
    p->setGridColor(-1, -1, 1, color);
    p->setFlowUpward(true);
    p->mergeCells(OdTableCellRange(0, 0, 0, 1));
    p->mergeCells(OdTableCellRange(1, 0, 2, 0));
    p->mergeCells(OdTableCellRange(2, 1, 7, 9));
    return p->objectId();
  }

  void expectFull(const OdDbFormattedTableData* pBack) const
  {
    EXPECT_EQ(L"Parts", text(pBack->name()));
    ASSERT_EQ(3, pBack->numRows());
    ASSERT_EQ(2, pBack->numColumns());
    EXPECT_EQ(L"bolt", text(pBack->text(1, 1)));
    const OdTableFormatData& format = impl(pBack)->tableFormat;
    EXPECT_EQ(4, format.formatKind);
    EXPECT_EQ(1, format.hasData);
    EXPECT_EQ(2.5, pBack->textHeight(-1, -1));
    EXPECT_EQ(0.125, pBack->margin(-1, -1, 4));
    EXPECT_EQ(3, pBack->gridColor(-1, -1, 1).colorIndex());
    EXPECT_TRUE(pBack->isFlowUpward());
    const OdArray<OdTableCellRange>& ranges = impl(pBack)->mergedRanges;
    ASSERT_EQ(3u, ranges.length());
    EXPECT_TRUE(ranges[0] == OdTableCellRange(0, 0, 0, 1));
    EXPECT_TRUE(ranges[1] == OdTableCellRange(1, 0, 2, 0));
    EXPECT_TRUE(ranges[2] == OdTableCellRange(2, 1, 7, 9));
  }

  // A new object's DXF text cut after the formatted level's marker and
  // followed by `groups`, then the group 0 of another object.
  std::string withGroups(const std::string& groups)
  {
    const OdDbObjectId id = fresh()->objectId();
    return dxfCutAfter(id, "AcDbFormattedTableData", groups);
  }

  // The lower levels of a new object, a table format without data and then
  // what `write` puts after it, read back into a new object.
  template <class Write>
  OdResult readCrafted(Write write, OdDbFormattedTableDataPtr& pBack)
  {
    OdBinaryData data;
    {
      OdStaticRxObject<dwg_round_trip::KindStream> out;
      out.pDb = db();
      out.openWrite(&data);
      OdDbFormattedTableDataPtr pSource = fresh();
      pSource->OdDbLinkedTableData::writeDwgFields(&out);
      OdTableFormatData().dwgOut(&out);
      write(out);
      out.truncateToUsed();
    }
    pBack = fresh();
    return errorCode([&] {
      OdStaticRxObject<dwg_round_trip::KindStream> in;
      in.pDb = db();
      in.openRead(&data);
      pBack->readDwgFields(&in);
    });
  }

  static ScopedClasses* s_classes;
};
ScopedClasses* FormattedTableDataFilingTest::s_classes = nullptr;
}  // namespace formatted_table_data_filing_test

using namespace formatted_table_data_filing_test;

TEST_F(FormattedTableDataFilingTest, EveryDwgFormKeepsTheFormatAndTheMergedRanges)
{
  const OdDbObjectId id = fullTable();
  dwgRoundTrips<OdDbFormattedTableData>(
      id, [&](OdDbFormattedTableData*, OdDbFormattedTableData* pBack, int, bool) { expectFull(pBack); });
}

TEST_F(FormattedTableDataFilingTest, DxfKeepsTheFormatAndTheMergedRanges)
{
  const OdDbObjectId id = fullTable();
  for (int version : {27, 33})
  {
    SCOPED_TRACE(version);
    OdDbFormattedTableDataPtr pBack = fresh();
    EXPECT_EQ(eOk, readDxf(pBack, dxfOf(id, version), version));
    expectFull(pBack);
  }
  const std::string dxf = dxfOf(id);
  EXPECT_NE(std::string::npos, dxf.find(group(100, "AcDbFormattedTableData") + group(300, "TABLEFORMAT") +
                                        group(1, "TABLEFORMAT_BEGIN")));
  EXPECT_NE(std::string::npos, dxf.find(group(90, "3") + group(91, "0") + group(92, "0") + group(93, "0") +
                                        group(94, "1") + group(91, "1")));
}

TEST_F(FormattedTableDataFilingTest, DxfGroupsOfTheLevel)
{
  const std::string format = group(1, "TABLEFORMAT_BEGIN") + group(90, "4") + group(170, "1") +
                             group(91, "128") + group(309, "TABLEFORMAT_END");
  struct Case
  {
    const char* name;
    std::string groups;
    OdResult expected;
    size_t ranges;
    bool formatRead;
  } cases[] = {
      {"format under its exact word", group(300, "TABLEFORMAT") + format, eOk, 0, true},
      {"format under a word in lower case", group(300, "tableformat") + format, eOk, 0, false},
      {"ranges up to the count", group(90, "1") + group(91, "0") + group(92, "0") + group(93, "1") + group(94, "1"),
       eOk, 1, false},
      {"a range past the count", group(90, "1") + group(91, "0") + group(92, "0") + group(93, "1") +
                                     group(94, "1") + group(91, "0"),
       eInvalidIndex, 0, false},
      {"a range before any count", group(91, "0"), eInvalidIndex, 0, false},
      {"negative count", group(90, "-1"), eBadDxfSequence, 0, false},
      {"huge count, one range", group(90, "2147483647") + group(91, "1") + group(92, "1") + group(93, "2") +
                                    group(94, "2"),
       eOk, 1, false},
      {"ranges with negative or inverted ends are left out",
       group(90, "3") + group(91, "-1") + group(92, "0") + group(93, "0") + group(94, "0") + group(91, "2") +
           group(92, "0") + group(93, "1") + group(94, "0") + group(91, "0") + group(92, "0") + group(93, "0") +
           group(94, "0"),
       eOk, 1, false},
      {"unknown groups are passed over", group(71, "5") + group(300, "OTHER") + group(90, "0"), eOk, 0, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdDbFormattedTableDataPtr pBack = fresh();
    EXPECT_EQ(c.expected, errorCode([&] { readDxf(pBack, withGroups(c.groups), 33); }));
    if (c.expected != eOk) continue;
    EXPECT_EQ(c.ranges, impl(pBack)->mergedRanges.length());
    EXPECT_EQ(c.formatRead ? 128u : 0u, impl(pBack)->tableFormat.cellOverrideFlags);
  }
}

TEST_F(FormattedTableDataFilingTest, DamagedDwgRangesAreReadErrorsOrLeftOut)
{
  auto range = [](OdDbDwgFiler& out, OdInt32 top, OdInt32 left, OdInt32 bottom, OdInt32 right) {
    out.writeInt32(top);
    out.writeInt32(left);
    out.writeInt32(bottom);
    out.writeInt32(right);
  };
  struct Case
  {
    const char* name;
    std::function<void(OdDbDwgFiler&)> write;
    bool fails;
    size_t ranges;
  } cases[] = {
      {"negative count", [](OdDbDwgFiler& out) { out.writeInt32(-1); }, true, 0},
      {"huge count", [&](OdDbDwgFiler& out) {
         out.writeInt32(0x7FFFFFFF);
         range(out, 0, 0, 0, 0);
       }, true, 0},
      {"count past the data", [&](OdDbDwgFiler& out) {
         out.writeInt32(2);
         range(out, 0, 0, 0, 0);
       }, true, 0},
      {"negative and inverted ranges", [&](OdDbDwgFiler& out) {
         out.writeInt32(4);
         range(out, -1, 0, 0, 0);
         range(out, 0, -5, 0, 0);
         range(out, 0, 3, 0, 1);
         range(out, 0, 0, 40, 40);
       }, false, 1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdDbFormattedTableDataPtr pBack;
    const OdResult res = readCrafted(c.write, pBack);
    if (c.fails)
    {
      EXPECT_NE(eOk, res);
      continue;
    }
    EXPECT_EQ(eOk, res);
    EXPECT_EQ(c.ranges, impl(pBack)->mergedRanges.length());
  }
}

TEST_F(FormattedTableDataFilingTest, TruncatedDwgIsAReadError)
{
  const OdDbObjectId id = fullTable();
  OdDbFormattedTableDataPtr pSource = id.openObject();
  OdBinaryData data = dwg_round_trip::writeStream(db(), pSource, OdDbFiler::kCopyFiler, 33);
  const OdUInt32 size = data.size();
  for (OdUInt32 keep : {size / 2, size - 20, size - 4})
  {
    SCOPED_TRACE(keep);
    OdBinaryData cut(data);
    cut.resize(keep);
    OdDbFormattedTableDataPtr pBack = fresh();
    EXPECT_NE(eOk, errorCode([&] { dwg_round_trip::readStream(db(), pBack, cut, OdDbFiler::kCopyFiler, 33); }));
  }
}
