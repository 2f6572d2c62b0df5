// Cell-format records and table styles in DWG and DXF of each version, with damaged data.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "ObjectFilingTestSupport.h"
#include "OdDbCellStyleMap.h"
#include "OdDbCellStyleMapImpl.h"
#include "OdDbTableStyle.h"
#include "OdDbTableStyleImpl.h"
#include "OdDbTextStyleTable.h"
#include "OdDbTextStyleTableRecord.h"
#include "OdDbXrecord.h"
#include "OdError.h"
#include "OdResBuf.h"
#include "OdTableFormatData.h"
#include "TableStyleFilingSupport.h"

namespace table_style_filing_test
{
using object_filing_test::ObjectFilingTest;

OdResult codeOf(const std::function<void()>& call)
{
  try
  {
    call();
  }
  catch (const OdError& error)
  {
    return error.code();
  }
  return eOk;
}

// The DXF text without carriage returns and the blanks that pad codes.
std::string plain(const std::string& dxf)
{
  std::string out;
  for (char c : dxf)
    if (c != '\r' && c != ' ') out += c;
  return out;
}

// Replaces the first occurrence of `from` (which must be there).
std::string replaced(const std::string& text, const std::string& from, const std::string& to)
{
  const size_t at = text.find(from);
  EXPECT_NE(std::string::npos, at) << from;
  if (at == std::string::npos) return text;
  return text.substr(0, at) + to + text.substr(at + from.size());
}

// A record with every filed value away from its default; grid entries of
// edges 4 and 32 set.
OdTableFormatData fullRecord(const OdDbObjectId& textStyle, const OdDbObjectId& linetype)
{
  OdTableFormatData r;
  r.formatKind = 5;
  r.hasData = 1;
  r.cellOverrideFlags = 0x40002;
  r.cellPropertyFlags = 0x18000;
  r.backgroundColor.setColorIndex(5);
  r.backgroundFilled = true;
  r.contentLayout = 4;
  OdTableContentFormatData& c = r.contentFormat;
  c.contentOverrideFlags = 0x1A5;
  c.contentPropertyFlags = 0x100;
  c.valueDataType = 2;
  c.valueUnitType = 1;
  c.valueFormat = L"%lu2%pr3";
  c.rotation = 0.75;
  c.blockScale = 2.5;
  c.alignment = 8;
  c.contentColor.setRGB(10, 20, 30);
  c.textStyleId = textStyle;
  c.textHeight = 0.4;
  r.hasMargins = 1;
  for (int i = 0; i < OdTableFormatData::kNumMargins; ++i) r.margins[i] = 0.1 * (i + 1);
  for (int i : {2, 5})
  {
    OdTableGridFormatData& g = r.gridFormats[i];
    g.isSet = true;
    g.lineWeight = 35 + i;
    g.visibility = 1;
    g.color.setColorIndex(OdInt16(i + 1));
    g.lineStyle = 2;
    g.linetypeId = linetype;
    g.doubleLineSpacing = 0.25;
    g.overrideFlags = 0x3F;
  }
  return r;
}

void expectSameFormat(const OdTableFormatData& a, const OdTableFormatData& b)
{
  EXPECT_EQ(a.formatKind, b.formatKind);
  EXPECT_EQ(a.hasData, b.hasData);
  EXPECT_EQ(a.cellOverrideFlags, b.cellOverrideFlags);
  EXPECT_EQ(a.cellPropertyFlags, b.cellPropertyFlags);
  EXPECT_EQ(a.backgroundColor, b.backgroundColor);
  EXPECT_EQ(a.backgroundFilled, b.backgroundFilled);
  EXPECT_EQ(a.contentLayout, b.contentLayout);
  const OdTableContentFormatData &ca = a.contentFormat, &cb = b.contentFormat;
  EXPECT_EQ(ca.contentOverrideFlags, cb.contentOverrideFlags);
  EXPECT_EQ(ca.contentPropertyFlags, cb.contentPropertyFlags);
  EXPECT_EQ(ca.valueDataType, cb.valueDataType);
  EXPECT_EQ(ca.valueUnitType, cb.valueUnitType);
  EXPECT_EQ(ca.valueFormat, cb.valueFormat);
  EXPECT_DOUBLE_EQ(ca.rotation, cb.rotation);
  EXPECT_DOUBLE_EQ(ca.blockScale, cb.blockScale);
  EXPECT_EQ(ca.alignment, cb.alignment);
  EXPECT_EQ(ca.contentColor, cb.contentColor);
  EXPECT_EQ(ca.textStyleId, cb.textStyleId);
  EXPECT_DOUBLE_EQ(ca.textHeight, cb.textHeight);
  EXPECT_EQ(a.hasMargins, b.hasMargins);
  for (int i = 0; i < OdTableFormatData::kNumMargins; ++i) EXPECT_DOUBLE_EQ(a.margins[i], b.margins[i]);
  for (int i = 0; i < OdTableFormatData::kNumGridFormats; ++i)
  {
    SCOPED_TRACE(i);
    const OdTableGridFormatData &ga = a.gridFormats[i], &gb = b.gridFormats[i];
    EXPECT_EQ(ga.isSet, gb.isSet);
    EXPECT_EQ(ga.lineType, gb.lineType);
    EXPECT_EQ(ga.lineWeight, gb.lineWeight);
    EXPECT_EQ(ga.visibility, gb.visibility);
    EXPECT_EQ(ga.color, gb.color);
    EXPECT_EQ(ga.lineStyle, gb.lineStyle);
    EXPECT_EQ(ga.linetypeId, gb.linetypeId);
    EXPECT_DOUBLE_EQ(ga.doubleLineSpacing, gb.doubleLineSpacing);
    EXPECT_EQ(ga.overrideFlags, gb.overrideFlags);
  }
}

void expectSameCellStyle(const OdTableFormatData& a, const OdTableFormatData& b)
{
  EXPECT_EQ(a.cellStyleName, b.cellStyleName);
  EXPECT_EQ(a.cellStyleId, b.cellStyleId);
  EXPECT_EQ(a.cellStyleClass, b.cellStyleClass);
  expectSameFormat(a, b);
}

// What a DWG reader gives back: margins only when their flag is exactly 1.
OdTableFormatData filedInDwg(const OdTableFormatData& record)
{
  OdTableFormatData result = record;
  if (result.hasMargins != 1)
    for (double& margin : result.margins) margin = 0.06;
  return result;
}

class TableStyleFilingTest : public ObjectFilingTest
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    object_filing_test::addTableStyleFilingClasses(*s_classes);
  }
  static void TearDownTestSuite() { delete s_classes; }

  void SetUp() override
  {
    OdDbTextStyleTablePtr pStyles = OdDbTextStyleTable::createObject();
    m_drawing.impl()->m_textStyleTableId = db()->addObject(pStyles);
    m_standard = addTextStyle(pStyles, L"Standard", false);
    m_notes = addTextStyle(pStyles, L"Notes", false);
    m_shapes = addTextStyle(pStyles, L"Shapes", true);
  }
  static OdDbObjectId addTextStyle(OdDbTextStyleTable* pTable, const wchar_t* name, bool shapes)
  {
    OdDbTextStyleTableRecordPtr pRecord = OdDbTextStyleTableRecord::createObject();
    pRecord->setName(OdString(name));
    pRecord->setIsShapeFile(shapes);
    return pTable->add(pRecord);
  }

  // A bit stream of the copy filer kind (ids as they are).
  template <class Write>
  OdBinaryData stream(Write write)
  {
    OdBinaryData data;
    OdStaticRxObject<dwg_round_trip::KindStream> out;
    out.kind = OdDbFiler::kCopyFiler;
    out.version = 33;
    out.pDb = db();
    out.openWrite(&data);
    write(&out);
    out.truncateToUsed();
    return data;
  }
  template <class Read>
  void readStream(OdBinaryData& data, Read read)
  {
    OdStaticRxObject<dwg_round_trip::KindStream> in;
    in.kind = OdDbFiler::kCopyFiler;
    in.version = 33;
    in.pDb = db();
    in.openRead(&data);
    read(&in);
  }

  // The record's TABLEFORMAT groups, closed by group 0.
  std::string recordDxf(const OdTableFormatData& record)
  {
    m_controller.attachDatabase(33, db());
    OdStreamBufPtr pOut = OdMemoryStream::createNew();
    m_controller.setStream(pOut);
    OdSmartPtr<OdDbDxfFiler> pFiler = OdRxObjectImpl<OdDbAsciiDxfFilerImpl>::createObject();
    pFiler->setController(&m_controller);
    record.dxfOut(pFiler);
    pFiler->writeString(0, OdString(L"EOF"));
    std::string bytes(std::size_t(pOut->tell()), '\0');
    pOut->seek(0, OdStreamBuf::kSeekFromStart);
    pOut->getBytes(&bytes[0], OdUInt32(bytes.size()));
    return bytes;
  }
  // Reads the groups after "TABLEFORMAT_BEGIN" into the record.
  void readRecordDxf(const std::string& bytes, OdTableFormatData& record)
  {
    OdStreamBufPtr pIn;
    OdSmartPtr<OdDbDxfFiler> pFiler =
        dxf_round_trip::openAscii(m_loader, db(), m_input, pIn, bytes, 33);
    ASSERT_EQ(1, pFiler->nextGroupCode());
    ASSERT_EQ(OdString(L"TABLEFORMAT_BEGIN"), pFiler->readString());
    record.dxfIn(pFiler);
  }

  // A resident style with every value away from its default and an added
  // cell style.
  OdDbObjectId fullStyle()
  {
    OdDbTableStylePtr pStyle = OdDbTableStyle::createObject();
    const OdDbObjectId id =
        m_drawing.namedDictionary(L"ACAD_TABLESTYLE")->setAt(OdString(L"Full"), pStyle);
    OdDbTableStyleImpl* p = OdDbTableStyleImpl::getImpl(pStyle);
    pStyle->setDescription(OdString(L"Every value"));
    pStyle->setFlowDirection(1);
    pStyle->setBitFlags(9);
    pStyle->setHorzCellMargin(0.3);
    pStyle->setVertCellMargin(0.2);
    pStyle->suppressTitleRow(true);
    pStyle->suppressHeaderRow(true);
    for (OdInt32 rowType : {1, 2, 4})
    {
      pStyle->setTextStyle(rowType == 2 ? m_notes : m_standard, rowType);
      pStyle->setTextHeight(0.1 * rowType, rowType);
      pStyle->setAlignment(rowType + 3, rowType);
      OdCmColor color;
      color.setColorIndex(OdInt16(rowType + 10));
      pStyle->setColor(color, rowType);
      color.setRGB(OdUInt8(rowType), 2, 3);
      pStyle->setBackgroundColor(color, rowType);
      pStyle->setDataType(rowType + 1, rowType, rowType);
      pStyle->setFormat(OdString(L"%lu") + OdString(std::to_wstring(rowType).c_str()), rowType);
      pStyle->setGridLineWeight(rowType * 10, 1 << rowType, rowType);
      color.setColorIndex(OdInt16(rowType + 20));
      pStyle->setGridColor(color, 32 >> rowType, rowType);
      pStyle->setGridVisibility(1, 2 * rowType, rowType);
    }
    pStyle->setBackgroundColorNone(true, 4);
    pStyle->createCellStyle(OdString(L"Totals"));
    pStyle->setGridLineStyle(2, 63, OdString(L"Totals"));
    pStyle->setMargin(16, 0.7, OdString(L"Totals"));
    p->m_dwgExtraFlag = 3;
    p->m_dwgExtraValue1 = 9;
    p->m_dwgExtraValue2 = 77;
    return id;
  }

  static ScopedClasses* s_classes;
  OdDbObjectId m_standard, m_notes, m_shapes;
};
ScopedClasses* TableStyleFilingTest::s_classes = nullptr;
}  // namespace table_style_filing_test

using namespace table_style_filing_test;

// The record ----------------------------------------------------------------------------

TEST_F(TableStyleFilingTest, RecordWithoutDataFilesOnlyItsKindAndFlag)
{
  OdTableFormatData empty = fullRecord(m_standard, m_drawing.m_dashed);
  empty.hasData = 0;
  empty.formatKind = 3;
  OdBinaryData data = stream([&](OdDbDwgFiler* f) { empty.dwgOut(f); });
  readStream(data, [&](OdDbDwgFiler* f) {
    EXPECT_EQ(3, f->readInt32());
    EXPECT_EQ(0, f->readInt16());
    // Nothing follows the flag.
    EXPECT_NE(eOk, codeOf([&] { f->readInt32(); }));
  });
  EXPECT_EQ("1\nTABLEFORMAT_BEGIN\n90\n3\n170\n0\n309\nTABLEFORMAT_END\n0\nEOF\n",
            plain(recordDxf(empty)));

  // Reading keeps everything of the reader's record beyond the two values.
  const OdTableFormatData before = fullRecord(m_notes, m_drawing.m_continuous);
  OdTableFormatData fromDwg = before;
  readStream(data, [&](OdDbDwgFiler* f) { EXPECT_TRUE(fromDwg.dwgIn(f)); });
  OdTableFormatData fromDxf = before;
  readRecordDxf(recordDxf(empty), fromDxf);
  for (OdTableFormatData* pRead : {&fromDwg, &fromDxf})
  {
    OdTableFormatData expected = before;
    expected.hasData = 0;
    expected.formatKind = 3;
    expectSameFormat(expected, *pRead);
  }
}

TEST_F(TableStyleFilingTest, RecordRoundTripsValueByValue)
{
  const OdTableFormatData full = fullRecord(m_standard, m_drawing.m_dashed);
  OdBinaryData data = stream([&](OdDbDwgFiler* f) { full.dwgOut(f); });
  OdTableFormatData fromDwg;
  readStream(data, [&](OdDbDwgFiler* f) { fromDwg.dwgIn(f); });
  expectSameFormat(full, fromDwg);

  const std::string dxf = plain(recordDxf(full));
  OdTableFormatData fromDxf;
  readRecordDxf(dxf, fromDxf);
  expectSameFormat(full, fromDxf);
  // Only the set entries, in entry order.
  const size_t count = dxf.find("\n94\n2\n");
  const size_t edge4 = dxf.find("\n95\n4\n");
  const size_t edge32 = dxf.find("\n95\n32\n");
  EXPECT_NE(std::string::npos, count);
  EXPECT_LT(count, edge4);
  EXPECT_LT(edge4, edge32);
  EXPECT_EQ(std::string::npos, dxf.find("\n95\n1\n"));

  // Margin flag 2: DXF carries the margins, DWG does not.
  OdTableFormatData flagTwo = full;
  flagTwo.hasMargins = 2;
  OdBinaryData data2 = stream([&](OdDbDwgFiler* f) { flagTwo.dwgOut(f); });
  OdTableFormatData fromDwg2;
  readStream(data2, [&](OdDbDwgFiler* f) { fromDwg2.dwgIn(f); });
  EXPECT_EQ(2, fromDwg2.hasMargins);
  EXPECT_DOUBLE_EQ(0.06, fromDwg2.margins[3]);
  EXPECT_EQ(full.gridFormats[5].lineWeight, fromDwg2.gridFormats[5].lineWeight);
  OdTableFormatData fromDxf2;
  readRecordDxf(recordDxf(flagTwo), fromDxf2);
  EXPECT_EQ(2, fromDxf2.hasMargins);
  EXPECT_DOUBLE_EQ(0.4, fromDxf2.margins[3]);

  // A copy keeps the cell style's id, class and name.
  OdTableFormatData style = full;
  style.cellStyleId = 101;
  style.cellStyleClass = 2;
  style.cellStyleName = L"Totals";
  OdTableFormatData copy;
  copy = style;
  expectSameCellStyle(style, copy);
  EXPECT_EQ(2, copy.gridFormatIndex(4));
  EXPECT_EQ(-1, copy.gridFormatIndex(3));
  EXPECT_EQ(nullptr, copy.findGridFormat(0));
}

// Each case writes the record's data up to the grid entries itself.
TEST_F(TableStyleFilingTest, DamagedDwgRecordsAreRepairedOrRefused)
{
  const OdTableFormatData plainRecord;
  auto writeHead = [&](OdDbDwgFiler* f, OdUInt32 backgroundWord, double textHeight) {
    f->writeInt32(1);
    f->writeInt16(1);
    f->writeInt32(0);
    f->writeInt32(0);
    f->writeInt16(0);
    f->writeInt32(OdInt32(backgroundWord));
    f->writeUInt8(0);
    f->writeInt32(1);
    for (int i = 0; i < 4; ++i) f->writeInt32(0);
    f->writeString(OdString());
    f->writeDouble(0.0);
    f->writeDouble(1.0);
    f->writeInt32(1);
    plainRecord.contentFormat.contentColor.dwgOutFullRecord(f);
    f->writeHardPointerId(OdDbObjectId());
    f->writeDouble(textHeight);
    f->writeInt16(0);
  };
  auto writeGrid = [](OdDbDwgFiler* f, OdUInt32 edge, OdInt32 weight) {
    OdTableGridFormatData grid(edge);
    grid.lineWeight = weight;
    grid.dwgOut(f);
  };

  // An index colour of 300 comes back ByLayer; an index 5 fills.
  for (OdUInt32 index : {300u, 5u})
  {
    OdBinaryData data = stream([&](OdDbDwgFiler* f) {
      writeHead(f, 0xC3000000u | index, 0.2);
      f->writeInt32(0);
    });
    OdTableFormatData record;
    readStream(data, [&](OdDbDwgFiler* f) { record.dwgIn(f); });
    EXPECT_EQ(index == 300 ? OdCmEntityColor::kByLayer : OdCmEntityColor::kByACI,
              record.backgroundColor.colorMethod());
    EXPECT_TRUE(record.backgroundFilled);
    EXPECT_DOUBLE_EQ(0.2, record.contentFormat.textHeight);
  }

  // The content format of a cell repairs its colour the same way on its own,
  // as linked table data reads it.
  for (OdUInt32 index : {300u, 5u})
  {
    OdBinaryData data = stream([&](OdDbDwgFiler* f) {
      for (int i = 0; i < 4; ++i) f->writeInt32(0);
      f->writeString(OdString());
      f->writeDouble(0.0);
      f->writeDouble(1.0);
      f->writeInt32(1);
      f->writeInt16(0);
      f->writeInt32(OdInt32(0xC3000000u | index));
      f->writeUInt8(0);
      f->writeHardPointerId(OdDbObjectId());
      f->writeDouble(0.2);
    });
    OdTableContentFormatData content;
    readStream(data, [&](OdDbDwgFiler* f) { content.dwgIn(f); });
    EXPECT_EQ(index == 300 ? OdCmEntityColor::kByLayer : OdCmEntityColor::kByACI,
              content.contentColor.colorMethod());
    EXPECT_DOUBLE_EQ(0.2, content.textHeight);
  }

  // Counts of 0 or less read no entry; the entries keep their values.
  for (OdInt32 count : {0, -1, -2147483647 - 1})
  {
    SCOPED_TRACE(count);
    OdBinaryData data = stream([&](OdDbDwgFiler* f) {
      writeHead(f, 0xC8000000u, 0.2);
      f->writeInt32(count);
      writeGrid(f, 1, 70);
    });
    OdTableFormatData record;
    record.gridFormats[0].lineWeight = 13;
    readStream(data, [&](OdDbDwgFiler* f) { record.dwgIn(f); });
    EXPECT_EQ(13, record.gridFormats[0].lineWeight);
    EXPECT_FALSE(record.gridFormats[0].isSet);
  }

  // An entry of an unknown edge is read and dropped; one of edge 0 reads
  // nothing more; the stream stays in step.
  {
    OdBinaryData data = stream([&](OdDbDwgFiler* f) {
      writeHead(f, 0xC8000000u, 0.2);
      f->writeInt32(3);
      writeGrid(f, 3, 40);
      f->writeInt32(0);
      writeGrid(f, 8, 50);
    });
    OdTableFormatData record;
    readStream(data, [&](OdDbDwgFiler* f) { record.dwgIn(f); });
    for (int i = 0; i < OdTableFormatData::kNumGridFormats; ++i)
      EXPECT_EQ(i == 3, record.gridFormats[i].isSet) << i;
    EXPECT_EQ(50, record.gridFormats[3].lineWeight);
  }

  // Refused: a huge count without entries, cut streams.
  const std::function<void(OdDbDwgFiler*)> refused[] = {
      [&](OdDbDwgFiler* f) {
        writeHead(f, 0xC8000000u, 0.2);
        f->writeInt32(0x7FFFFFFF);
      },
      [&](OdDbDwgFiler* f) {
        writeHead(f, 0xC8000000u, 0.2);
        f->writeInt32(2);
        writeGrid(f, 1, 10);
      },
      [&](OdDbDwgFiler* f) { f->writeInt32(1); },
  };
  for (size_t i = 0; i < sizeof(refused) / sizeof(refused[0]); ++i)
  {
    SCOPED_TRACE(i);
    OdBinaryData data = stream(refused[i]);
    OdTableFormatData record;
    EXPECT_NE(eOk, codeOf([&] { readStream(data, [&](OdDbDwgFiler* f) { record.dwgIn(f); }); }));
  }
  // A non-finite real never reaches the record.
  for (double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL})
  {
    OdBinaryData data = stream([&](OdDbDwgFiler* f) {
      writeHead(f, 0xC8000000u, bad);
      f->writeInt32(0);
    });
    OdTableFormatData record;
    const OdResult code =
        codeOf([&] { readStream(data, [&](OdDbDwgFiler* f) { record.dwgIn(f); }); });
    EXPECT_TRUE(code != eOk || std::isfinite(record.contentFormat.textHeight));
  }
}

TEST_F(TableStyleFilingTest, DxfRecordReaderSkipsWhatHasNoPlace)
{
  const OdTableFormatData full = fullRecord(m_standard, m_drawing.m_dashed);
  const std::string dxf = plain(recordDxf(full));
  struct Case
  {
    const char* what;
    std::string text;
    std::function<void(const OdTableFormatData&)> check;
  };
  const Case cases[] = {
      {"edge 3 is consumed and dropped", replaced(dxf, "\n95\n4\n", "\n95\n3\n"),
       [&](const OdTableFormatData& r) {
         EXPECT_FALSE(r.gridFormats[2].isSet);
         EXPECT_EQ(-2, r.gridFormats[2].lineWeight);
         EXPECT_TRUE(r.gridFormats[5].isSet);
         EXPECT_EQ(full.gridFormats[5].lineWeight, r.gridFormats[5].lineWeight);
       }},
      {"no edge before the entry", replaced(dxf, "\n95\n4\n", "\n"),
       [&](const OdTableFormatData& r) {
         EXPECT_FALSE(r.gridFormats[2].isSet);
         EXPECT_TRUE(r.gridFormats[5].isSet);
       }},
      {"no end marker", replaced(dxf, "309\nTABLEFORMAT_END\n", ""),
       [&](const OdTableFormatData& r) { expectSameFormat(full, r); }},
      // The content groups then fall to the outer reader, whose end is the
      // stray end marker of the content format.
      {"content format without its begin marker",
       replaced(dxf, "1\nCONTENTFORMAT_BEGIN\n", "1\nSOMETHING_ELSE\n"),
       [&](const OdTableFormatData& r) {
         EXPECT_DOUBLE_EQ(0.18, r.contentFormat.textHeight);
         EXPECT_EQ(0, r.hasMargins);
         EXPECT_FALSE(r.gridFormats[5].isSet);
       }},
      {"a seventh margin is ignored", replaced(dxf, "309\nCELLMARGIN_END\n", "40\n9.0\n309\nCELLMARGIN_END\n"),
       [&](const OdTableFormatData& r) { EXPECT_DOUBLE_EQ(0.6, r.margins[5]); }},
      {"background None keeps filled", replaced(dxf, "92\n98304\n62\n5\n", "92\n98304\n62\n257\n"),
       [&](const OdTableFormatData& r) {
         EXPECT_EQ(OdCmEntityColor::kNone, r.backgroundColor.colorMethod());
         EXPECT_FALSE(r.backgroundFilled);
       }},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdTableFormatData record;
    readRecordDxf(c.text, record);
    c.check(record);
  }

  OdTableFormatData record;
  readRecordDxf(dxf, record);
  EXPECT_TRUE(record.backgroundFilled);
  EXPECT_EQ(5, record.backgroundColor.colorIndex());

  // A non-finite real never reaches the record.
  for (const char* bad : {"nan", "inf", "1e999", "-1e999"})
  {
    SCOPED_TRACE(bad);
    OdTableFormatData damaged;
    const std::string text = replaced(dxf, "140\n2.5\n", std::string("140\n") + bad + "\n");
    const OdResult code = codeOf([&] { readRecordDxf(text, damaged); });
    EXPECT_TRUE(code != eOk || std::isfinite(damaged.contentFormat.blockScale));
  }
}

// The style -----------------------------------------------------------------------------

TEST_F(TableStyleFilingTest, DwgKeepsWhatEachVersionHolds)
{
  const OdDbObjectId id = fullStyle();
  dwgRoundTrips<OdDbTableStyle>(id, [&](const OdDbTableStyle* pSource, const OdDbTableStyle* pBack,
                                        int version, bool file) {
    const OdDbTableStyleImpl* s = OdDbTableStyleImpl::getImpl(pSource);
    const OdDbTableStyleImpl* b = OdDbTableStyleImpl::getImpl(pBack);
    EXPECT_EQ(s->m_description, b->m_description);
    EXPECT_EQ(1u, pBack->flowDirection());
    EXPECT_EQ(1, b->m_flowDirection);
    if (version < 28)
    {
      EXPECT_EQ(9, b->m_bitFlags);
      EXPECT_DOUBLE_EQ(0.3, b->m_horzCellMargin);
      EXPECT_DOUBLE_EQ(0.2, b->m_vertCellMargin);
      EXPECT_TRUE(b->m_titleSuppressed);
      EXPECT_TRUE(b->m_headerSuppressed);
      ASSERT_EQ(3u, b->m_cellStyles.length());
      for (unsigned i = 0; i < 3; ++i)
      {
        SCOPED_TRACE(i);
        const OdTableFormatData &rs = s->m_cellStyles[i], &rb = b->m_cellStyles[i];
        EXPECT_EQ(rs.contentFormat.textStyleId, rb.contentFormat.textStyleId);
        EXPECT_DOUBLE_EQ(rs.contentFormat.textHeight, rb.contentFormat.textHeight);
        EXPECT_EQ(rs.contentFormat.alignment, rb.contentFormat.alignment);
        EXPECT_EQ(rs.contentFormat.contentColor, rb.contentFormat.contentColor);
        EXPECT_EQ(rs.backgroundColor, rb.backgroundColor);
        EXPECT_EQ(rs.backgroundFilled, rb.backgroundFilled);
        for (int g = 0; g < 6; ++g)
        {
          EXPECT_EQ(rs.gridFormats[g].lineWeight, rb.gridFormats[g].lineWeight);
          EXPECT_EQ(rs.gridFormats[g].visibility, rb.gridFormats[g].visibility);
          EXPECT_EQ(rs.gridFormats[g].color, rb.gridFormats[g].color);
        }
        const bool types = version > 25;
        EXPECT_EQ(types ? rs.contentFormat.valueDataType : 4, rb.contentFormat.valueDataType);
        EXPECT_EQ(types ? rs.contentFormat.valueFormat : OdString(), rb.contentFormat.valueFormat);
      }
      return;
    }
    // The cell-style form: every cell style and the table-level one; the
    // legacy flags only through filers other than files (undo, copies).
    EXPECT_EQ(file ? 0 : 9, b->m_bitFlags);
    EXPECT_EQ(!file, b->m_titleSuppressed);
    EXPECT_EQ(!file, b->m_headerSuppressed);
    EXPECT_DOUBLE_EQ(file ? 0.06 : 0.3, b->m_horzCellMargin);
    EXPECT_DOUBLE_EQ(file ? 0.06 : 0.2, b->m_vertCellMargin);
    EXPECT_EQ(3, b->m_dwgExtraFlag);
    EXPECT_EQ(9, b->m_dwgExtraValue1);
    EXPECT_EQ(77, b->m_dwgExtraValue2);
    // The table-level margins, which the cell margin getters answer, come
    // back through undo and copies also when the style is not marked as having
    // margins (as after the margin setters).
    expectSameCellStyle(file ? filedInDwg(s->m_tableCellStyle) : s->m_tableCellStyle, b->m_tableCellStyle);
    if (!file) { EXPECT_DOUBLE_EQ(0.3, pBack->horzCellMargin()); }
    ASSERT_EQ(4u, b->m_cellStyles.length());
    for (unsigned i = 0; i < 4; ++i)
    {
      SCOPED_TRACE(i);
      expectSameCellStyle(filedInDwg(s->m_cellStyles[i]), b->m_cellStyles[i]);
    }
  });
}

TEST_F(TableStyleFilingTest, DwgCellStylesArePlacedByIdAndCountsAreChecked)
{
  const OdDbObjectId id = fullStyle();
  OdDbTableStylePtr pSource = id.openObject(kOpenForWrite);
  // Ids 1, 2, 3 stand at positions 2, 0, 1: they come back at 1, 2, 0.
  auto& styles = OdDbTableStyleImpl::getImpl(pSource)->m_cellStyles;
  styles[0].cellStyleId = 2;
  styles[1].cellStyleId = 3;
  styles[2].cellStyleId = 1;
  OdBinaryData data = dwg_round_trip::writeStream(db(), pSource, OdDbFiler::kCopyFiler, 33);
  OdDbTableStylePtr pBack = OdDbTableStyle::createObject();
  dwg_round_trip::readStream(db(), pBack, data, OdDbFiler::kCopyFiler, 33);
  const auto& back = OdDbTableStyleImpl::getImpl(pBack)->m_cellStyles;
  ASSERT_EQ(4u, back.length());
  EXPECT_EQ(OdString(L"_TITLE"), back[0].cellStyleName);
  EXPECT_EQ(OdString(L"_HEADER"), back[1].cellStyleName);
  EXPECT_EQ(OdString(L"_DATA"), back[2].cellStyleName);
  EXPECT_EQ(OdString(L"Totals"), back[3].cellStyleName);

  // The cell style count of a damaged stream.
  const OdTableFormatData table = oddbTableStyleCellStyle(OdString(L"Table"), 4, 2);
  for (OdInt32 count : {-1, 0x7FFFFFFF, 2})
  {
    SCOPED_TRACE(count);
    OdBinaryData damaged;
    {
      OdStaticRxObject<dwg_round_trip::KindStream> out;
      out.kind = OdDbFiler::kCopyFiler;
      out.pDb = db();
      out.openWrite(&damaged);
      pSource->OdDbObject::writeDwgFields(&out);
      out.writeInt8(0);
      out.writeString(OdString(L"Damaged"));
      out.writeInt32(8);
      out.writeInt32(101);
      out.writeHardOwnershipId(OdDbObjectId());
      table.dwgOut(&out);
      out.writeInt32(4);
      out.writeInt32(2);
      out.writeString(OdString(L"Table"));
      out.writeInt32(count);
      out.writeInt32(1);  // one key, no style after it
      out.truncateToUsed();
    }
    OdDbTableStylePtr pDamaged = OdDbTableStyle::createObject();
    EXPECT_NE(eOk, codeOf([&] {
                dwg_round_trip::readStream(db(), pDamaged, damaged, OdDbFiler::kCopyFiler, 33);
              }));
    EXPECT_LE(OdDbTableStyleImpl::getImpl(pDamaged)->m_cellStyles.length(), 3u);
  }
}

TEST_F(TableStyleFilingTest, DxfKeepsTheLegacyForm)
{
  const OdDbObjectId id = fullStyle();
  for (int version : {21, 23, 25, 27, 33})
  {
    SCOPED_TRACE(version);
    const std::string dxf = writeDxf(id, version);
    OdDbTableStylePtr pBack = OdDbTableStyle::createObject();
    EXPECT_EQ(eOk, readDxf(pBack, dxf, version));
    OdDbTableStylePtr pSource = id.openObject();
    EXPECT_EQ(pSource->description(), pBack->description());
    EXPECT_EQ(1u, pBack->flowDirection());
    EXPECT_EQ(9, pBack->bitFlags());
    EXPECT_TRUE(pBack->isTitleSuppressed());
    EXPECT_TRUE(pBack->isHeaderSuppressed());
    EXPECT_DOUBLE_EQ(0.3, OdDbTableStyleImpl::getImpl(pBack)->m_horzCellMargin);
    EXPECT_EQ(3, pBack->numCellStyles());
    for (OdInt32 rowType : {1, 2, 4})
    {
      SCOPED_TRACE(rowType);
      EXPECT_EQ(pSource->textStyle(rowType), pBack->textStyle(rowType));
      EXPECT_DOUBLE_EQ(pSource->textHeight(rowType), pBack->textHeight(rowType));
      EXPECT_EQ(pSource->alignment(rowType), pBack->alignment(rowType));
      EXPECT_EQ(pSource->color(rowType), pBack->color(rowType));
      // True colours need the groups of version 24 on.
      if (version >= 24) { EXPECT_EQ(pSource->backgroundColor(rowType), pBack->backgroundColor(rowType)); }
      EXPECT_EQ(pSource->isBackgroundColorNone(rowType), pBack->isBackgroundColorNone(rowType));
      for (OdInt32 edge = 1; edge <= 32; edge <<= 1)
      {
        EXPECT_EQ(pSource->gridLineWeight(edge, rowType), pBack->gridLineWeight(edge, rowType));
        EXPECT_EQ(pSource->gridColor(edge, rowType), pBack->gridColor(edge, rowType));
        EXPECT_EQ(pSource->gridVisibility(edge, rowType), pBack->gridVisibility(edge, rowType));
      }
      OdInt32 type = 0, unit = 0;
      pBack->dataType(type, unit, rowType);
      EXPECT_EQ(version > 25 ? rowType + 1 : 4, type);
      EXPECT_EQ(version > 25 ? pSource->format(rowType) : OdString(), pBack->format(rowType));
    }
  }
}

TEST_F(TableStyleFilingTest, DxfReaderHandlesDamagedAndPartialGroups)
{
  const OdDbObjectId id = fullStyle();
  const std::string dxf = plain(writeDxf(id, 33));

  // Without the subclass marker the style keeps its constructor values.
  {
    OdDbTableStylePtr pBack = OdDbTableStyle::createObject();
    EXPECT_EQ(eOk, readDxf(pBack, replaced(dxf, "100\nAcDbTableStyle\n", "100\nAcDbOther\n"), 33));
    EXPECT_TRUE(pBack->description().isEmpty());
    EXPECT_EQ(2, pBack->alignment(1));
  }
  // Groups before the first group 7 go to the data style; a shape-file text
  // style name resolves to nothing; visibility flags invert.
  {
    const std::string text = replaced(
        replaced(dxf, "281\n1\n", "281\n1\n170\n9\n284\n0\n"), "7\nStandard\n", "7\nShapes\n");
    OdDbTableStylePtr pBack = OdDbTableStyle::createObject();
    EXPECT_EQ(eOk, readDxf(pBack, text, 33));
    EXPECT_EQ(4, pBack->alignment(1));  // the data row's own group comes later
    EXPECT_TRUE(pBack->textStyle(1).isNull());
    EXPECT_EQ(m_notes, pBack->textStyle(2));
    EXPECT_EQ(1, pBack->gridVisibility(2, 1));
    EXPECT_EQ(0, pBack->gridVisibility(1, 1));
  }
  {
    const std::string text = replaced(dxf, "281\n1\n", "281\n1\n170\n9\n");
    OdDbTableStylePtr pBack = OdDbTableStyle::createObject();
    ASSERT_EQ(eOk, readDxf(pBack, replaced(text, "170\n4\n", "171\n4\n"), 33));
    EXPECT_EQ(9, pBack->alignment(1));
  }
  // Refused: a fourth group 7, a flow direction of 2; non-finite reals never
  // reach the style.
  struct Case
  {
    const char* what;
    std::string text;
    OdResult code;
  };
  const Case cases[] = {
      {"fourth text style", replaced(dxf, "281\n1\n", "281\n1\n7\nA\n7\nB\n7\nC\n7\nD\n"),
       OdResult(eInvalidIndex)},
      {"flow direction 2", replaced(dxf, "70\n1\n", "70\n2\n"), eInvalidInput},
      {"infinite margin", replaced(dxf, "40\n0.3\n", "40\n1e999\n"), eOk},
      {"nan height", replaced(dxf, "140\n0.1\n", "140\nnan\n"), eOk},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdDbTableStylePtr pBack = OdDbTableStyle::createObject();
    const OdResult code = codeOf([&] { readDxf(pBack, c.text, 33); });
    if (c.code == eOk)
    {
      // Refused, or read as something finite.
      if (code == eOk) { EXPECT_TRUE(std::isfinite(OdDbTableStyleImpl::getImpl(pBack)->m_horzCellMargin)); }
      EXPECT_TRUE(std::isfinite(pBack->textHeight(1)));
    }
    else
      EXPECT_EQ(c.code, code);
  }
}

// Round trips to older versions ---------------------------------------------------------

TEST_F(TableStyleFilingTest, DataTypesOfOlderDwgTravelInTheRoundTripRecord)
{
  const OdDbObjectId id = fullStyle();
  OdDbTableStylePtr pSource = id.openObject(kOpenForWrite);
  OdDbTableStyleImpl::getImpl(pSource)->downgradeForSave(pSource, 0, 25);
  OdDbDictionaryPtr pExt = pSource->extensionDictionary().openObject();
  ASSERT_FALSE(pExt.isNull());
  OdDbXrecordPtr pRecord = pExt->getAt(OdString(L"ACAD_XREC_ROUNDTRIP")).openObject();
  ASSERT_FALSE(pRecord.isNull());
  std::wstring chain;
  for (OdResBufPtr p = pRecord->resBufChain(); !p.isNull(); p = p->next())
  {
    chain += std::to_wstring(p->restype()) + L"=";
    const int code = p->restype();
    chain += (code >= 90 && code <= 95) ? std::to_wstring(p->getInt32())
                                        : std::wstring(p->getString().c_str());
    chain += L";";
  }
  EXPECT_EQ(L"102=ACAD_ROUNDTRIP_PRE2007_TABLESTYLE;90=2;91=1;1=%lu1;92=3;93=2;2=%lu2;"
            L"94=5;95=4;3=%lu4;",
            chain);
  pRecord.release();
  pExt.release();

  // An R18 file lacks the types; the load takes them from the record, which
  // then goes, and the empty extension dictionary with it.
  OdBinaryData data = writeFile(pSource, 25);
  OdDbTableStylePtr pBack = OdDbTableStyle::createObject();
  db()->addObject(pBack);
  readFile(pBack, data, 25);
  OdInt32 type = 0, unit = 0;
  pBack->dataType(type, unit, 4);
  EXPECT_EQ(4, type);
  OdDbTableStyleImpl::getImpl(pBack)->upgradeAfterLoad(pBack, 0, 25);
  for (OdInt32 rowType : {1, 2, 4})
  {
    pBack->dataType(type, unit, rowType);
    EXPECT_EQ(rowType + 1, type);
    EXPECT_EQ(rowType, unit);
    EXPECT_EQ(pSource->format(rowType), pBack->format(rowType));
  }
  // The record is consumed; the cell style map stays, the style being
  // listed for recomposing nowhere.
  for (const OdDbTableStyle* pStyle : {pBack.get(), pSource.get()})
  {
    OdDbDictionaryPtr pExt = pStyle->extensionDictionary().openObject();
    ASSERT_FALSE(pExt.isNull());
    EXPECT_FALSE(pExt->has(OdString(L"ACAD_XREC_ROUNDTRIP")));
    EXPECT_TRUE(pExt->has(OdString(L"ACAD_ROUNDTRIP_2008_TABLESTYLE_CELLSTYLEMAP")));
  }

  // The legacy margins become the margins of the cell styles.
  const OdDbTableStyleImpl* b = OdDbTableStyleImpl::getImpl(pBack);
  for (unsigned i = 0; i < 3; ++i)
  {
    SCOPED_TRACE(i);
    const OdTableFormatData& style = b->m_cellStyles[i];
    EXPECT_EQ(1, style.hasMargins);
    EXPECT_DOUBLE_EQ(0.2, style.margins[0]);
    EXPECT_DOUBLE_EQ(0.3, style.margins[3]);
    EXPECT_DOUBLE_EQ(0.06, style.margins[5]);
  }
  EXPECT_EQ(OdDbTableStyleImpl::kMergeAll, b->m_cellStyles[1].cellPropertyFlags);
  EXPECT_DOUBLE_EQ(0.3, pBack->horzCellMargin());
  EXPECT_DOUBLE_EQ(0.2, pBack->vertCellMargin());
}

TEST_F(TableStyleFilingTest, FilesThatCannotHoldTheStyleDropIt)
{
  struct Case
  {
    int saveType, version;
    bool roundTrip, dropped;
  };
  const Case cases[] = {{0, 21, false, true}, {0, 21, true, false}, {1, 21, true, true},
                        {0, 16, true, true},  {1, 24, true, false}, {0, 29, false, false}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::to_string(c.saveType) + " " + std::to_string(c.version));
    m_drawing.m_host.setSAVEROUNDTRIP(c.roundTrip);
    OdDbTableStylePtr pStyle = OdDbTableStyle::createObject();
    OdDbDictionaryPtr pDict = m_drawing.namedDictionary(L"ACAD_TABLESTYLE");
    const OdDbObjectId id = pDict->setAt(OdString(L"Dropped"), pStyle);
    OdDbTableStyleImpl::getImpl(pStyle)->downgradeForSave(pStyle, c.saveType, c.version);
    EXPECT_EQ(!c.dropped, pDict->hasId(id));
    pDict->remove(OdString(L"Dropped"));
  }
  m_drawing.m_host.setSAVEROUNDTRIP(true);
}

// Cell style maps -----------------------------------------------------------------------

TEST_F(TableStyleFilingTest, CellStyleMapsKeepTheirStylesInDwgAndDxf)
{
  OdDbCellStyleMapPtr pMap = OdDbCellStyleMap::createObject();
  const OdDbObjectId id = db()->addObject(pMap);
  auto& styles = OdDbCellStyleMapImpl::getImpl(pMap)->m_cellStyles;
  const wchar_t* names[] = {L"_DATA", L"_TITLE", L"_HEADER", L"Totals"};
  const OdInt32 ids[] = {3, 1, 2, 101};
  for (int i = 0; i < 4; ++i)
  {
    OdTableFormatData style =
        i == 3 ? fullRecord(m_notes, m_drawing.m_dashed) : oddbTableStyleCellStyle(OdString(names[i]), ids[i], 1);
    style.cellStyleName = names[i];
    style.cellStyleId = ids[i];
    style.cellStyleClass = i == 3 ? 2 : 1;
    styles.append(style);
  }
  pMap.release();

  dwgRoundTrips<OdDbCellStyleMap>(id, [&](const OdDbCellStyleMap* pSource,
                                          const OdDbCellStyleMap* pBack, int, bool) {
    const auto& s = OdDbCellStyleMapImpl::getImpl(pSource)->m_cellStyles;
    const auto& b = OdDbCellStyleMapImpl::getImpl(pBack)->m_cellStyles;
    ASSERT_EQ(s.length(), b.length());
    for (unsigned i = 0; i < s.length(); ++i)
    {
      SCOPED_TRACE(i);
      expectSameCellStyle(filedInDwg(s[i]), b[i]);
    }
  });

  // DXF writes positions 1, 2, 0, then the rest, and reads them in file order.
  const std::string dxf = plain(writeDxf(id, 33));
  const size_t title = dxf.find("300\n_TITLE\n");
  const size_t header = dxf.find("300\n_HEADER\n");
  const size_t data = dxf.find("300\n_DATA\n");
  const size_t totals = dxf.find("300\nTotals\n");
  EXPECT_LT(title, header);
  EXPECT_LT(header, data);
  EXPECT_LT(data, totals);
  EXPECT_NE(std::string::npos, totals);
  OdDbCellStyleMapPtr pBack = OdDbCellStyleMap::createObject();
  EXPECT_EQ(eOk, readDxf(pBack, dxf, 33));
  const auto& back = OdDbCellStyleMapImpl::getImpl(pBack)->m_cellStyles;
  ASSERT_EQ(4u, back.length());
  const int order[] = {1, 2, 0, 3};
  OdDbCellStyleMapPtr pSource = id.openObject();
  const auto& source = OdDbCellStyleMapImpl::getImpl(pSource)->m_cellStyles;
  for (int i = 0; i < 4; ++i)
  {
    SCOPED_TRACE(i);
    expectSameCellStyle(source[order[i]], back[i]);
  }

  // Without its subclass marker the map keeps what it holds.
  EXPECT_EQ(eOk, readDxf(pBack, replaced(dxf, "100\nAcDbCellStyleMap\n", "100\nAcDbOther\n"), 33));
  EXPECT_EQ(4u, OdDbCellStyleMapImpl::getImpl(pBack)->m_cellStyles.length());
  // A format before the first cell style is refused and leaves the map empty.
  const std::string early =
      replaced(dxf, "300\nCELLSTYLE\n1\nTABLEFORMAT_BEGIN\n", "1\nTABLEFORMAT_BEGIN\n");
  EXPECT_EQ(OdResult(eInvalidIndex), codeOf([&] { readDxf(pBack, early, 33); }));
  EXPECT_EQ(0u, OdDbCellStyleMapImpl::getImpl(pBack)->m_cellStyles.length());
}

TEST_F(TableStyleFilingTest, DamagedOrShortCellStyleMapsAreRefused)
{
  OdDbCellStyleMapPtr pEmpty = OdDbCellStyleMap::createObject();
  const OdDbObjectId id = db()->addObject(pEmpty);
  pEmpty.release();
  // An empty map: DWG holds a count of 0; DXF cannot address position 1.
  dwgRoundTrips<OdDbCellStyleMap>(id, [&](const OdDbCellStyleMap*, const OdDbCellStyleMap* pBack,
                                          int, bool) {
    EXPECT_EQ(0u, OdDbCellStyleMapImpl::getImpl(pBack)->m_cellStyles.length());
  });
  EXPECT_EQ(OdResult(eInvalidIndex), codeOf([&] { writeDxf(id, 33); }));

  OdDbCellStyleMapPtr pSource = id.openObject();
  for (OdInt32 count : {-1, -2147483647 - 1, 0x7FFFFFFF, 2})
  {
    SCOPED_TRACE(count);
    OdBinaryData damaged;
    {
      OdStaticRxObject<dwg_round_trip::KindStream> out;
      out.kind = OdDbFiler::kCopyFiler;
      out.pDb = db();
      out.openWrite(&damaged);
      pSource->OdDbObject::writeDwgFields(&out);
      out.writeInt32(count);
      OdTableFormatData().dwgOut(&out);  // one style without its id, class and name
      out.truncateToUsed();
    }
    OdDbCellStyleMapPtr pBack = OdDbCellStyleMap::createObject();
    OdDbCellStyleMapImpl::getImpl(pBack)->m_cellStyles.append(OdTableFormatData());
    EXPECT_NE(eOk, codeOf([&] {
                dwg_round_trip::readStream(db(), pBack, damaged, OdDbFiler::kCopyFiler, 33);
              }));
    EXPECT_EQ(0u, OdDbCellStyleMapImpl::getImpl(pBack)->m_cellStyles.length());
  }
}

TEST_F(TableStyleFilingTest, AddedCellStylesReturnThroughTheCellStyleMapOfListedStyles)
{
  for (bool listed : {true, false})
  {
    SCOPED_TRACE(listed);
    const OdDbObjectId id = fullStyle();
    OdDbTableStylePtr pStyle = id.openObject(kOpenForWrite);
    OdDbTableStyleImpl* p = OdDbTableStyleImpl::getImpl(pStyle);
    OdDbDatabaseImpl* pDbImpl = OdDbDatabaseImpl::getImpl(db());
    pDbImpl->clearRecomposeIds();
    p->downgradeForSave(pStyle, 0, 27);
    if (!listed) pDbImpl->clearRecomposeIds();
    pDbImpl->writeRecomposeData();
    {
      OdDbDictionaryPtr pExt = pStyle->extensionDictionary().openObject();
      ASSERT_FALSE(pExt.isNull());
      EXPECT_TRUE(pExt->has(OdString(L"ACAD_ROUNDTRIP_2008_TABLESTYLE_CELLSTYLEMAP")));
    }
    // What a file of version 27 gives: the three built-in styles, with the
    // legacy values read just now.
    p->m_cellStyles.resize(3);
    p->m_cellStyles[0].contentFormat.textHeight = 0.9;
    p->m_cellStyles[0].cellStyleName = L"";
    p->upgradeAfterLoad(pStyle, 0, 27);

    OdArray<OdString> names;
    pStyle->getCellStyles(names);
    ASSERT_EQ(listed ? 4u : 3u, names.length());
    EXPECT_EQ(OdString(listed ? L"_DATA" : L""), names[0]);
    // The legacy height read from the file wins over the map's.
    EXPECT_DOUBLE_EQ(0.9, p->m_cellStyles[0].contentFormat.textHeight);
    if (listed)
    {
      EXPECT_EQ(OdString(L"Totals"), names[3]);
      EXPECT_EQ(2, pStyle->gridLineStyle(8, OdString(L"Totals")));
      EXPECT_DOUBLE_EQ(0.7, pStyle->margin(16, OdString(L"Totals")));
      EXPECT_DOUBLE_EQ(0.06, pStyle->margin(32, OdString(L"Table")));
      EXPECT_TRUE(pStyle->extensionDictionary().isNull() || pStyle->extensionDictionary().isErased());
    }
    else
    {
      // The map stays; the legacy values make the cell styles.
      OdDbDictionaryPtr pExt = pStyle->extensionDictionary().openObject();
      ASSERT_FALSE(pExt.isNull());
      EXPECT_TRUE(pExt->has(OdString(L"ACAD_ROUNDTRIP_2008_TABLESTYLE_CELLSTYLEMAP")));
      EXPECT_EQ(1, p->m_cellStyles[0].hasMargins);
    }
    m_drawing.namedDictionary(L"ACAD_TABLESTYLE")->remove(OdString(L"Full"));
  }
}
