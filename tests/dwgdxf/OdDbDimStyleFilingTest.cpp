// Dimension style records in DWG, DXF and R12 DXF form, sound and damaged.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../database/AuditFindingsTestSupport.h"
#include "../database/DbClassesTestSupport.h"
#include "../runtime/RuntimeTestSupport.h"
#include "DwgRoundTripSupport.h"
#include "DxfRoundTripSupport.h"
#include "RecordFilingTestSupport.h"
#include "OdBagFiler.h"
#include "OdDbAuditInfo.h"
#include "OdDbBlockTable.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDimStyleTable.h"
#include "OdDbDimStyleTableRecord.h"
#include "OdDbDimStyleTableRecordImpl.h"
#include "OdDbFilerController.h"
#include "OdDbLinetypeTable.h"
#include "OdDbLinetypeTableRecord.h"
#include "OdDbStub.h"
#include "OdDbSymbolTableRecordImpl.h"
#include "OdDbTextStyleTable.h"
#include "OdResBuf.h"
#include "OdStaticRxObject.h"

namespace dim_style_filing_test
{
using dwg_round_trip::KindStream;

using audit_findings_test::Findings;

using dxf_round_trip::groupsOf;
using dxf_round_trip::hasGroup;

class DimStyleFilingTest : public record_filing_test::RecordFilingSuite
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addDictionaryClasses(*s_classes)
        .add<OdResBuf>()
        .add<OdBagFiler>()
        .add<OdDbSymbolTable>()
        .add<OdDbSymbolTableIterator>()
        .add<OdDbSymbolTableRecord>()
        .add<OdDbBlockTable>()
        .add<OdDbBlockTableRecord>()
        .add<OdDbTextStyleTable>()
        .add<OdDbLinetypeTable>()
        .add<OdDbLinetypeTableRecord>()
        .add<OdDbDimStyleTable>()
        .add<OdDbDimStyleTableRecord>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  void SetUp() override
  {
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
    OdDbDatabaseImpl* pImpl = OdDbDatabaseImpl::getImpl(m_pDb);
    OdDbBlockTablePtr pBlocks = OdDbBlockTable::createObject();
    pImpl->m_blockTableId = m_pDb->addObject(pBlocks);
    // Text style records are not built yet: a second dimension style table
    // stands in for the text style table.
    OdDbDimStyleTablePtr pStyles = OdDbDimStyleTable::createObject();
    pImpl->m_textStyleTableId = m_pDb->addObject(pStyles);
    OdDbLinetypeTablePtr pLinetypes = OdDbLinetypeTable::createObject();
    pImpl->m_linetypeTableId = m_pDb->addObject(pLinetypes);
    OdDbDimStyleTablePtr pDimStyles = OdDbDimStyleTable::createObject();
    pImpl->m_dimStyleTableId = m_pDb->addObject(pDimStyles);
    m_dot = add(pBlocks, OdDbBlockTableRecord::createObject(), L"_Dot");
    m_tick = add(pBlocks, OdDbBlockTableRecord::createObject(), L"ArchTick");
    m_open = add(pBlocks, OdDbBlockTableRecord::createObject(), L"Open");
    m_firstText = add(pStyles, OdDbDimStyleTableRecord::createObject(), L"Standard");
    m_text = add(pStyles, OdDbDimStyleTableRecord::createObject(), L"Notes");
    m_dashed = add(pLinetypes, OdDbLinetypeTableRecord::createObject(), L"Dashed");
    m_hidden = add(pLinetypes, OdDbLinetypeTableRecord::createObject(), L"Hidden");
    m_default = add(pDimStyles, OdDbDimStyleTableRecord::createObject(), L"Plain");
    m_full = add(pDimStyles, OdDbDimStyleTableRecord::createObject(), L"Full");
    fill(OdDbDimStyleTableRecordPtr(m_full.openObject(kOpenForWrite)));
  }
  template <class Table, class Record>
  static OdDbObjectId add(Table& pTable, Record pRecord, const wchar_t* name)
  {
    pRecord->setName(OdString(name));
    return pTable->add(pRecord);
  }

  // Every variable away from its default, within what its setter takes.
  void fill(OdDbDimStyleTableRecord* p)
  {
    p->setDimadec(3);
    p->setDimalt(true);
    p->setDimaltd(4);
    p->setDimaltf(10.0);
    p->setDimaltrnd(0.5);
    p->setDimalttd(5);
    p->setDimalttz(3);
    p->setDimaltu(4);
    p->setDimaltz(2);
    p->setDimapost(OdString(L"[]\"alt"));
    p->setDimasz(0.3);
    p->setDimatfit(3);
    p->setDimaunit(2);
    p->setDimazin(2);
    p->setDimblk(m_tick);
    p->setDimblk1(m_dot);
    p->setDimblk2(m_open);
    p->setDimcen(-0.2);
    OdCmColor red, green, blue, fillColor;
    red.setColorIndex(1);
    green.setColorIndex(3);
    blue.setColorIndex(5);
    fillColor.setColorIndex(30);
    p->setDimclrd(red);
    p->setDimclre(green);
    p->setDimclrt(blue);
    p->setDimdec(6);
    p->setDimdle(0.1);
    p->setDimdli(0.5);
    p->setDimdsep(44);
    p->setDimexe(0.2);
    p->setDimexo(0.1);
    p->setDimfrac(2);
    p->setDimgap(-0.05);
    p->setDimjust(3);
    p->setDimldrblk(m_dot);
    p->setDimlfac(2.0);
    p->setDimlim(true);
    p->setDimlunit(4);
    p->setDimlwd(25);
    p->setDimlwe(-3);
    p->setDimpost(OdString(L"<> mm"));
    p->setDimrnd(0.25);
    p->setDimsah(true);
    p->setDimscale(2.5);
    p->setDimsd1(true);
    p->setDimsd2(true);
    p->setDimse1(true);
    p->setDimse2(true);
    p->setDimsoxd(true);
    p->setDimtad(1);
    p->setDimtdec(2);
    p->setDimtfac(0.75);
    p->setDimtih(false);
    p->setDimtix(true);
    p->setDimtm(0.01);
    p->setDimtmove(1);
    p->setDimtofl(true);
    p->setDimtoh(false);
    p->setDimtol(true);
    p->setDimtolj(2);
    p->setDimtp(0.02);
    p->setDimtsz(0.05);
    p->setDimtvp(0.3);
    p->setDimtxsty(m_text);
    p->setDimtxt(0.25);
    p->setDimtzin(4);
    p->setDimupt(true);
    p->setDimzin(8);
    p->setDimfxl(2.5);
    p->setDimfxlon(true);
    p->setDimjogang(0.5);
    p->setDimtfill(2);
    p->setDimtfillclr(fillColor);
    p->setDimarcsym(1);
    p->setDimltype(m_dashed);
    p->setDimltex1(m_hidden);
    p->setDimltex2(m_dashed);
    p->setDimtxtdirection(true);
    p->setDimmzf(10.0);
    p->setDimmzs(OdString(L"cm"));
    p->setDimaltmzf(12.0);
    p->setDimaltmzs(OdString(L"in"));
  }

  // What each form carries: all, from R15 (22), from R21 (26), from R24 (28);
  // R14 and older keep arrows by name and no leader arrow or lineweights.
  static void expectCarried(const OdDbDimStyleTableRecord* a, const OdDbDimStyleTableRecord* b,
                            int version, bool bAdecAlways = false)
  {
    EXPECT_EQ(a->dimalt(), b->dimalt());
    EXPECT_EQ(a->dimaltd(), b->dimaltd());
    EXPECT_EQ(a->dimaltf(), b->dimaltf());
    EXPECT_EQ(a->dimalttd(), b->dimalttd());
    EXPECT_EQ(a->dimalttz(), b->dimalttz());
    EXPECT_EQ(a->dimaltu(), b->dimaltu());
    EXPECT_EQ(a->dimaltz(), b->dimaltz());
    EXPECT_EQ(text(a->dimapost()), text(b->dimapost()));
    EXPECT_EQ(a->dimasz(), b->dimasz());
    EXPECT_EQ(a->dimatfit(), b->dimatfit());
    EXPECT_EQ(a->dimaunit(), b->dimaunit());
    EXPECT_EQ(a->dimblk(), b->dimblk());
    EXPECT_EQ(a->dimblk1(), b->dimblk1());
    EXPECT_EQ(a->dimblk2(), b->dimblk2());
    EXPECT_EQ(a->dimcen(), b->dimcen());
    EXPECT_EQ(a->dimclrd().colorIndex(), b->dimclrd().colorIndex());
    EXPECT_EQ(a->dimclre().colorIndex(), b->dimclre().colorIndex());
    EXPECT_EQ(a->dimclrt().colorIndex(), b->dimclrt().colorIndex());
    EXPECT_EQ(a->dimdec(), b->dimdec());
    EXPECT_EQ(a->dimdle(), b->dimdle());
    EXPECT_EQ(a->dimdli(), b->dimdli());
    EXPECT_EQ(a->dimexe(), b->dimexe());
    EXPECT_EQ(a->dimexo(), b->dimexo());
    EXPECT_EQ(a->dimfrac(), b->dimfrac());
    EXPECT_EQ(a->dimgap(), b->dimgap());
    EXPECT_EQ(a->dimjust(), b->dimjust());
    EXPECT_EQ(a->dimlfac(), b->dimlfac());
    EXPECT_EQ(a->dimlim(), b->dimlim());
    EXPECT_EQ(a->dimlunit(), b->dimlunit());
    EXPECT_EQ(text(a->dimpost()), text(b->dimpost()));
    EXPECT_EQ(a->dimrnd(), b->dimrnd());
    EXPECT_EQ(a->dimsah(), b->dimsah());
    EXPECT_EQ(a->dimscale(), b->dimscale());
    EXPECT_EQ(a->dimsd1(), b->dimsd1());
    EXPECT_EQ(a->dimsd2(), b->dimsd2());
    EXPECT_EQ(a->dimse1(), b->dimse1());
    EXPECT_EQ(a->dimse2(), b->dimse2());
    EXPECT_EQ(a->dimsoxd(), b->dimsoxd());
    EXPECT_EQ(a->dimtad(), b->dimtad());
    EXPECT_EQ(a->dimtdec(), b->dimtdec());
    EXPECT_EQ(a->dimtfac(), b->dimtfac());
    EXPECT_EQ(a->dimtih(), b->dimtih());
    EXPECT_EQ(a->dimtix(), b->dimtix());
    EXPECT_EQ(a->dimtm(), b->dimtm());
    EXPECT_EQ(a->dimtmove(), b->dimtmove());
    EXPECT_EQ(a->dimtofl(), b->dimtofl());
    EXPECT_EQ(a->dimtoh(), b->dimtoh());
    EXPECT_EQ(a->dimtol(), b->dimtol());
    EXPECT_EQ(a->dimtolj(), b->dimtolj());
    EXPECT_EQ(a->dimtp(), b->dimtp());
    EXPECT_EQ(a->dimtsz(), b->dimtsz());
    EXPECT_EQ(a->dimtvp(), b->dimtvp());
    EXPECT_EQ(a->dimtxsty(), b->dimtxsty());
    EXPECT_EQ(a->dimtxt(), b->dimtxt());
    EXPECT_EQ(a->dimtzin(), b->dimtzin());
    EXPECT_EQ(a->dimupt(), b->dimupt());
    EXPECT_EQ(a->dimzin(), b->dimzin());
    const OdDbDimStyleTableRecordPtr pNew = OdDbDimStyleTableRecord::createObject();
    const OdDbDimStyleTableRecord* fresh = pNew.get();
    const OdDbDimStyleTableRecord* r15 = version >= 22 ? a : fresh;
    EXPECT_EQ((bAdecAlways ? a : r15)->dimadec(), b->dimadec());
    EXPECT_EQ(r15->dimaltrnd(), b->dimaltrnd());
    EXPECT_EQ(r15->dimazin(), b->dimazin());
    EXPECT_EQ(r15->dimdsep(), b->dimdsep());
    EXPECT_EQ(r15->dimldrblk(), b->dimldrblk());
    EXPECT_EQ(r15->dimlwd(), b->dimlwd());
    EXPECT_EQ(r15->dimlwe(), b->dimlwe());
    const OdDbDimStyleTableRecord* r21 = version >= 26 ? a : fresh;
    EXPECT_EQ(r21->dimfxl(), b->dimfxl());
    EXPECT_EQ(r21->dimfxlon(), b->dimfxlon());
    EXPECT_EQ(r21->dimjogang(), b->dimjogang());
    EXPECT_EQ(r21->dimtfill(), b->dimtfill());
    EXPECT_EQ(r21->dimtfillclr().colorIndex(), b->dimtfillclr().colorIndex());
    EXPECT_EQ(r21->dimarcsym(), b->dimarcsym());
    EXPECT_EQ(r21->dimltype(), b->dimltype());
    EXPECT_EQ(r21->dimltex1(), b->dimltex1());
    EXPECT_EQ(r21->dimltex2(), b->dimltex2());
    const OdDbDimStyleTableRecord* r24 = version >= 28 ? a : fresh;
    EXPECT_EQ(r24->dimtxtdirection(), b->dimtxtdirection());
    EXPECT_EQ(r24->dimmzf(), b->dimmzf());
    EXPECT_EQ(text(r24->dimmzs()), text(b->dimmzs()));
    EXPECT_EQ(r24->dimaltmzf(), b->dimaltmzf());
    EXPECT_EQ(text(r24->dimaltmzs()), text(b->dimaltmzs()));
  }

  OdDbDimStyleTableRecordPtr newRecord()
  {
    OdDbDimStyleTableRecordPtr pRecord = OdDbDimStyleTableRecord::createObject();
    m_pDb->addObject(pRecord);
    return pRecord;
  }

  static ScopedClasses* s_classes;
  OdDbObjectId m_dot, m_tick, m_open, m_firstText, m_text, m_dashed, m_hidden, m_default, m_full;
};
ScopedClasses* DimStyleFilingTest::s_classes = nullptr;

TEST_F(DimStyleFilingTest, DwgRoundTripByVersionAndFiler)
{
  OdDbDimStyleTableRecordPtr pSource = m_full.openObject();
  for (int version : {19, 20, 21, 22, 23, 25, 27, 29, 31, 33})
  {
    SCOPED_TRACE(version);
    OdBinaryData data = writeFile(pSource, version);
    OdDbDimStyleTableRecordPtr pBack = newRecord();
    readFile(pBack, data, version);
    EXPECT_EQ(text(pBack->name()), L"Full");
    expectCarried(pSource, pBack, version);
  }
  for (OdDbFiler::FilerType kind :
       {OdDbFiler::kCopyFiler, OdDbFiler::kUndoFiler, OdDbFiler::kIdXlateFiler,
        OdDbFiler::kDeepCloneFiler, OdDbFiler::kWblockCloneFiler})
  {
    SCOPED_TRACE(int(kind));
    OdBinaryData data = dwg_round_trip::writeStream(m_pDb, pSource, kind, 33);
    OdDbDimStyleTableRecordPtr pBack = newRecord();
    dwg_round_trip::readStream(m_pDb, pBack, data, kind, 33);
    expectCarried(pSource, pBack, 33);
    // Copy, undo and bag reads mark the style changed; the others do not.
    EXPECT_EQ(oddbDimStyleWasChanged(pBack), kind <= OdDbFiler::kBagFiler);
  }
}

// The R14 layout packs DIMFIT and DIMUNIT and keeps colours as indices.
TEST_F(DimStyleFilingTest, R14LegacyValues)
{
  const struct
  {
    OdInt16 atfit, tmove, lunit, frac;
  } cases[] = {{3, 1, 4, 2}, {3, 2, 6, 0}, {2, 0, 1, 0}, {0, 0, 5, 2}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.lunit);
    OdDbDimStyleTableRecordPtr pSource = m_default.openObject(kOpenForWrite);
    pSource->setDimatfit(c.atfit);
    pSource->setDimtmove(c.tmove);
    pSource->setDimlunit(c.lunit);
    pSource->setDimfrac(c.frac);
    OdBinaryData data = writeFile(pSource, 21);
    OdDbDimStyleTableRecordPtr pBack = newRecord();
    readFile(pBack, data, 21);
    EXPECT_EQ(pBack->dimatfit(), c.atfit);
    EXPECT_EQ(pBack->dimtmove(), c.tmove);
    EXPECT_EQ(pBack->dimlunit(), c.lunit);
    EXPECT_EQ(pBack->dimfrac(), c.frac);
  }
}

// A stream cut anywhere fails with a filer error, never reads past its end.
TEST_F(DimStyleFilingTest, TruncatedDwgRecordsFailWithoutHarm)
{
  for (int version : {21, 25, 33})
  {
    for (OdDbFiler::FilerType kind : {OdDbFiler::kFileFiler, OdDbFiler::kCopyFiler})
    {
      OdBinaryData data = dwg_round_trip::writeStream(m_pDb, m_full.openObject(), kind, version);
      for (OdUInt32 size :
           {OdUInt32(0), OdUInt32(5), data.size() / 3, data.size() / 2, data.size() - 1})
      {
        SCOPED_TRACE(size);
        OdBinaryData part;
        for (OdUInt32 i = 0; i < size; ++i) part.append(data[i]);
        OdDbDimStyleTableRecordPtr pBack = newRecord();
        try
        {
          dwg_round_trip::readStream(m_pDb, pBack, part, kind, version);
        }
        catch (const OdError&)
        {
        }
      }
    }
  }
}

// A stream whose every real reads as NaN, as a damaged file would give.
class NanStream : public KindStream
{
 public:
  double readDouble() override
  {
    KindStream::readDouble();
    return std::nan("");
  }
};

// NaN and infinities in a file are refused (the variable keeps its value);
// other filers carry what they are given.
TEST_F(DimStyleFilingTest, NonFiniteRealsFromFilesAreRefused)
{
  for (int version : {21, 25, 33})
  {
    for (OdDbFiler::FilerType kind : {OdDbFiler::kFileFiler, OdDbFiler::kCopyFiler})
    {
      SCOPED_TRACE(version * 10 + int(kind));
      OdBinaryData data = dwg_round_trip::writeStream(m_pDb, m_full.openObject(), kind, version);
      OdDbDimStyleTableRecordPtr pBack = newRecord();
      OdStaticRxObject<NanStream> in;
      in.kind = kind;
      in.version = version;
      in.pDb = m_pDb;
      in.openRead(&data);
      pBack->dwgIn(&in);
      const bool bFile = kind == OdDbFiler::kFileFiler;
      EXPECT_EQ(bFile, pBack->dimscale() == 1.0);
      EXPECT_EQ(bFile, pBack->dimgap() == 0.09);
      EXPECT_EQ(bFile, pBack->dimtxt() == 0.18);
      if (version >= 26) { EXPECT_EQ(bFile, pBack->dimjogang() == 0.7853981633974483); }
      EXPECT_EQ(!bFile, std::isnan(pBack->dimlfac()));
      // Everything that is no real still comes through.
      EXPECT_EQ(pBack->dimtxsty(), m_text);
      EXPECT_TRUE(pBack->dimtol());
    }
  }
}

TEST_F(DimStyleFilingTest, DxfOfDefaultsLeavesOutDefaultGroups)
{
  const auto groups = groupsOf(writeDxf(m_default, 23));
  for (int code :
       {40,  41,  42,  43,  44,  45,  46,  47,  48,  71,  72,  73,  74,  75,  76,  77,  78,
        79,  140, 141, 142, 143, 144, 145, 146, 147, 148, 170, 171, 172, 173, 174, 175, 176,
        177, 178, 179, 270, 271, 272, 273, 274, 275, 276, 277, 278, 279, 280, 281, 282, 283,
        284, 285, 286, 287, 288, 289, 341, 342, 343, 344, 371, 372, 5,   6,   7,   3,   4})
    EXPECT_FALSE(hasGroup(groups, code)) << code;
  EXPECT_TRUE(hasGroup(groups, 340));
  EXPECT_TRUE(hasGroup(groups, 105));

  // R14 writes every group of its form (the default fit value is 3); 287
  // only for a fit value other than 0.
  const auto r14 = groupsOf(writeDxf(m_default, 21));
  for (int code : {3,   4,   5,   6,   7,   40,  48,  71,  78,  140, 147, 170,
                   175, 176, 178, 270, 271, 274, 340, 275, 280, 286, 287, 288})
    EXPECT_TRUE(hasGroup(r14, code)) << code;
  for (int code : {179, 289, 79, 148, 276, 341, 371}) EXPECT_FALSE(hasGroup(r14, code)) << code;
  OdDbDimStyleTableRecordPtr(m_default.openObject(kOpenForWrite))->setDimatfit(0);
  EXPECT_FALSE(hasGroup(groupsOf(writeDxf(m_default, 21)), 287));
}

TEST_F(DimStyleFilingTest, DxfFillColourFollowsOnlyAFill)
{
  auto afterFill = [](const std::vector<std::pair<int, std::string>>& groups)
  {
    for (std::size_t i = 0; i + 1 < groups.size(); ++i)
      if (groups[i].first == 69) return groups[i + 1].first;
    return -1;
  };
  EXPECT_EQ(afterFill(groupsOf(writeDxf(m_full, 33))), 70);
  EXPECT_EQ(afterFill(groupsOf(writeDxf(m_default, 33))), -1);
  // R18 has no fill groups at all.
  EXPECT_FALSE(hasGroup(groupsOf(writeDxf(m_full, 25)), 69));
}

TEST_F(DimStyleFilingTest, DxfRoundTripByVersion)
{
  OdDbDimStyleTableRecordPtr pSource = m_full.openObject();
  for (int version : {21, 23, 25, 27, 33})
  {
    SCOPED_TRACE(version);
    const std::string dxf = writeDxf(m_full, version);
    OdDbDimStyleTableRecordPtr pBack = newRecord();
    readDxf(pBack, dxf, version);
    EXPECT_EQ(text(pBack->name()), L"Full");
    EXPECT_TRUE(oddbDimStyleWasChanged(pBack));
    // DXF has no groups for the R24 variables; R14 DXF keeps Dimadec.
    expectCarried(pSource, pBack, version >= 26 ? 27 : version, true);
  }
}

TEST_F(DimStyleFilingTest, R12DxfCarriesTheR12Variables)
{
  const std::string dxf = writeDxf(m_full, 16);
  const auto groups = groupsOf(dxf);
  EXPECT_TRUE(hasGroup(groups, 5));
  EXPECT_FALSE(hasGroup(groups, 340));
  EXPECT_FALSE(hasGroup(groups, 270));
  OdDbDimStyleTableRecordPtr pBack = newRecord();
  readDxf(pBack, dxf, 16);
  OdDbDimStyleTableRecordPtr pSource = m_full.openObject();
  EXPECT_EQ(pBack->dimscale(), pSource->dimscale());
  EXPECT_EQ(pBack->dimgap(), pSource->dimgap());
  EXPECT_EQ(pBack->dimtol(), pSource->dimtol());
  EXPECT_EQ(pBack->dimzin(), pSource->dimzin());
  EXPECT_EQ(pBack->dimsoxd(), pSource->dimsoxd());
  EXPECT_EQ(pBack->dimclrt().colorIndex(), 5);
  EXPECT_EQ(text(pBack->dimpost()), L"<> mm");
  // Arrow names wait for the loader's resolver: nothing is looked up here.
  EXPECT_TRUE(pBack->dimblk().isNull());
  EXPECT_FALSE(oddbDimStyleWasChanged(pBack));
}

TEST_F(DimStyleFilingTest, LegacyGroupsAndLaterOverrides)
{
  const std::string head =
      "  0\nDIMSTYLE\n105\n70\n100\nAcDbSymbolTableRecord\n100\nAcDbDimStyleTableRecord\n  "
      "2\nOld\n 70\n0\n";
  const struct
  {
    const char* what;
    std::string body;
    OdInt16 lunit, frac, atfit, tmove;
  } cases[] = {
      {"units 6", "270\n6\n", 4, 2, 3, 0},
      {"units then lunit", "270\n6\n277\n3\n", 3, 2, 3, 0},
      {"fit 5", "287\n5\n", 2, 0, 3, 2},
      {"units out of range", "270\n-7\n", 2, 2, 3, 0},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdDbDimStyleTableRecordPtr pRecord = newRecord();
    readDxf(pRecord, head + c.body + "  0\nEOF\n", 33);
    EXPECT_EQ(pRecord->dimlunit(), c.lunit);
    EXPECT_EQ(pRecord->dimfrac(), c.frac);
    EXPECT_EQ(pRecord->dimatfit(), c.atfit);
    EXPECT_EQ(pRecord->dimtmove(), c.tmove);
  }
}

TEST_F(DimStyleFilingTest, HostileDxf)
{
  const std::string head =
      "  0\nDIMSTYLE\n105\n71\n100\nAcDbSymbolTableRecord\n100\nAcDbDimStyleTableRecord\n  "
      "2\nBad\n 70\n0\n";
  const struct
  {
    const char* what;
    std::string body;
    OdInt16 clrd;
    std::size_t reports;
  } cases[] = {
      {"index past by layer", "176\n300\n", 256, 1},
      {"negative index", "176\n-5\n", 0, 0},
      {"fill colour cut short", "176\n3\n 69\n2\n", 3, 0},
      {"fill colour without value", "176\n4\n 69\n2\n 70\n", 4, 0},
      {"value cut short", "176\n2\n 40\n", 2, 0},
      {"reals that are no numbers", "176\n6\n 40\nnan\n140\ninf\n", 6, 0},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    for (int version : {33, 16})
    {
      OdDbDimStyleTableRecordPtr pRecord = newRecord();
      Findings findings;
      try
      {
        readDxf(pRecord, head + c.body + "  0\nEOF\n", version, &findings);
      }
      catch (const OdError&)
      {
        continue;
      }
      EXPECT_EQ(pRecord->dimclrd().colorIndex(), c.clrd);
      EXPECT_EQ(findings.values.size(), c.reports);
      EXPECT_TRUE(std::isfinite(pRecord->dimscale()));
      EXPECT_TRUE(std::isfinite(pRecord->dimtxt()));
    }
  }
}
// The bag filer carries arrow names, the units value and by-block colours
// that files of the same version leave out, and reads them back.
TEST_F(DimStyleFilingTest, BagFilerCarriesWhatFilesLeaveOut)
{
  {
    OdDbDimStyleTableRecordPtr pRecord = m_default.openObject(kOpenForWrite);
    pRecord->setDimblk(m_tick);
    pRecord->setDimblk1(m_dot);
  }
  for (int version : {23, 33})
  {
    SCOPED_TRACE(version);
    OdBagFilerPtr pOut = OdBagFiler::createObject();
    pOut->attachChain(m_pDb, version, nullptr);
    OdDbDimStyleTableRecordPtr(m_default.openObject())->writeDxfFields(pOut);
    std::vector<std::pair<int, OdString>> groups;
    for (OdResBufPtr p = pOut->chain(); !p.isNull(); p = p->next())
      groups.emplace_back(p->restype(),
                          (p->restype() >= 5 && p->restype() <= 7) ? p->getString() : OdString());
    auto has = [&groups](int code)
    {
      for (const auto& group : groups)
        if (group.first == code) return true;
      return false;
    };
    for (int code : {5, 6, 7, 270, 176, 177, 178, 340, 342, 343}) EXPECT_TRUE(has(code)) << code;
    for (const auto& group : groups)
    {
      if (group.first == 5) { EXPECT_EQ(text(group.second), L"ArchTick"); }
      if (group.first == 6) { EXPECT_EQ(text(group.second), L"Dot"); }
      if (group.first == 7) { EXPECT_EQ(text(group.second), L""); }
    }

    OdBagFilerPtr pIn = OdBagFiler::createObject();
    pIn->attachChain(m_pDb, version, pOut->chain().get());
    OdDbDimStyleTableRecordPtr pBack = newRecord();
    pBack->readDxfFields(pIn);
    EXPECT_EQ(pBack->dimblk(), m_tick);
    EXPECT_EQ(pBack->dimblk1(), m_dot);
    EXPECT_TRUE(pBack->dimblk2().isNull());
    EXPECT_TRUE(pBack->dimclrd().isByBlock());
    EXPECT_EQ(pBack->dimlunit(), 2);
    EXPECT_TRUE(oddbDimStyleWasChanged(pBack));
  }
}

// A file record still marked dependent after the base's read (VISRETAIN on)
// is reported and erased; with VISRETAIN off the base erases it.
TEST_F(DimStyleFilingTest, DependentRecordsAreNotReadFromFiles)
{
  {
    OdDbDimStyleTableRecordPtr pRecord = m_full.openObject(kOpenForWrite);
    pRecord->setName(OdString(L"X|Full"));
    OdDbSymbolTableRecordImpl::getImpl(pRecord)->setFlags(0x10);
  }
  for (bool visRetain : {true, false})
  {
    SCOPED_TRACE(visRetain);
    OdDbDatabaseImpl::getImpl(m_pDb)->m_VISRETAIN = visRetain;
    OdBinaryData data = writeFile(m_full.openObject(), 33);
    OdDbDimStyleTableRecordPtr pBack = newRecord();
    const OdDbObjectId id = pBack->objectId();
    Findings findings;
    readFile(pBack, data, 33, &findings);
    // Erased without undo, the record has left the database.
    EXPECT_TRUE(id.isErased() || id.openObject().isNull());
    EXPECT_EQ(pBack->dimscale(), 1.0);
    if (visRetain)
    {
      ASSERT_EQ(findings.values.size(), 1u);
      EXPECT_EQ(findings.values[0], L"Duplicate record name \"X|Full\" / Invalid / Removed");
    }
  }
}
}  // namespace dim_style_filing_test
