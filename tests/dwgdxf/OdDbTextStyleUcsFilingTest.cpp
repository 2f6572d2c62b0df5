// Text style and UCS records in DWG, DXF and R12 DXF form, sound and damaged.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../database/DbClassesTestSupport.h"
#include "../runtime/RuntimeTestSupport.h"
#include "DbSymbolTableXData.h"
#include "DwgRoundTripSupport.h"
#include "DxfRoundTripSupport.h"
#include "RecordFilingTestSupport.h"
#include "OdBagFiler.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbFilerController.h"
#include "OdDbRegAppTable.h"
#include "OdDbRegAppTableRecord.h"
#include "OdDbStub.h"
#include "OdDbTextStyleTable.h"
#include "OdDbTextStyleTableRecord.h"
#include "OdDbTextStyleTableRecordImpl.h"
#include "OdDbUCSTable.h"
#include "OdDbUCSTableRecord.h"
#include "OdDbUCSTableRecordImpl.h"
#include "OdDbXDataSymbolTables.h"
#include "OdResBuf.h"
#include "OdStaticRxObject.h"

namespace text_style_ucs_filing_test
{
using dwg_round_trip::KindStream;

const double kPi = 3.14159265358979323846;

using dxf_round_trip::groupsOf;
using dxf_round_trip::groupValue;
using dxf_round_trip::hasGroup;

// A stream that writes a chosen value in place of each 16-bit value `from`.
class SwapInt16Stream : public KindStream
{
 public:
  OdInt16 from = 0;
  OdInt16 to = 0;
  void writeInt16(OdInt16 value) override { KindStream::writeInt16(value == from ? to : value); }
};

// A stream whose reals all read as NaN.
class NanStream : public KindStream
{
 public:
  double readDouble() override
  {
    KindStream::readDouble();
    return std::nan("");
  }
};

class TextStyleUcsFilingTest : public record_filing_test::RecordFilingSuite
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
        .add<OdDbRegAppTable>()
        .add<OdDbRegAppTableRecord>()
        .add<OdDbTextStyleTable>()
        .add<OdDbTextStyleTableRecord>()
        .add<OdDbUCSTable>()
        .add<OdDbUCSTableRecord>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  void SetUp() override
  {
    odSetXDataSymbolTables(oddbSymbolTableXDataHook());
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
    OdDbDatabaseImpl* pImpl = OdDbDatabaseImpl::getImpl(m_pDb);
    OdDbRegAppTablePtr pApps = OdDbRegAppTable::createObject();
    pImpl->m_regAppTableId = m_pDb->addObject(pApps);
    OdDbRegAppTableRecordPtr pApp = OdDbRegAppTableRecord::createObject();
    pApp->setName(L"ACAD");
    pApps->add(pApp);
    OdDbTextStyleTablePtr pStyles = OdDbTextStyleTable::createObject();
    pImpl->m_textStyleTableId = m_pDb->addObject(pStyles);
    OdDbUCSTablePtr pUcsTable = OdDbUCSTable::createObject();
    pImpl->m_ucsTableId = m_pDb->addObject(pUcsTable);

    OdDbTextStyleTableRecordPtr pShx = OdDbTextStyleTableRecord::createObject();
    pShx->setName(L"Shx");
    m_shx = pStyles->add(pShx);
    pShx->setFileName(L"romans");
    pShx->setBigFontFileName(L"bigfont.shx");
    pShx->setTextSize(2.5);
    pShx->setXScale(0.75);
    pShx->setObliquingAngle(0.25);
    pShx->setPriorSize(3.5);
    pShx->setIsBackwards(true);
    pShx->setIsUpsideDown(true);
    pShx->setIsVertical(true);

    OdDbTextStyleTableRecordPtr pTrueType = OdDbTextStyleTableRecord::createObject();
    pTrueType->setName(L"TrueType");
    m_trueType = pStyles->add(pTrueType);
    pTrueType->setFont(L"Arial", true, false, 0xA1, 0x22);

    OdDbUCSTableRecordPtr pBase = OdDbUCSTableRecord::createObject();
    pBase->setName(L"Base");
    m_baseUcs = pUcsTable->add(pBase);
    OdDbUCSTableRecordPtr pUcs = OdDbUCSTableRecord::createObject();
    pUcs->setName(L"Tilted");
    m_ucs = pUcsTable->add(pUcs);
    pUcs->setOrigin(OdGePoint3d(1.5, -2.25, 3.0));
    pUcs->setXAxis(OdGeVector3d(0.6, 0.8, 0.0));
    pUcs->setYAxis(OdGeVector3d(0.0, 0.0, 2.0));
    pUcs->setUcsBaseOrigin(OdGePoint3d(1, 2, 3), 2);
    pUcs->setUcsBaseOrigin(OdGePoint3d(-4, 5, 0.5), 5);
    OdDbUCSTableRecordImpl* pUcsImpl = OdDbUCSTableRecordImpl::getImpl(pUcs);
    pUcsImpl->m_orthographicType = 1;
    pUcsImpl->m_elevation = 12.5;
    pUcsImpl->m_baseUcsId = m_baseUcs;
    pUcsImpl->m_namedUcsId = m_baseUcs;
  }
  void TearDown() override
  {
    m_pDb.release();
    odSetXDataSymbolTables(nullptr);
  }

  template <class Record>
  OdSmartPtr<Record> newRecord()
  {
    OdSmartPtr<Record> pRecord = Record::createObject();
    m_pDb->addObject(pRecord);
    return pRecord;
  }

  static void expectSameStyle(const OdDbTextStyleTableRecord* a, const OdDbTextStyleTableRecord* b)
  {
    EXPECT_EQ(text(a->name()), text(b->name()));
    EXPECT_EQ(a->isShapeFile(), b->isShapeFile());
    EXPECT_EQ(a->isVertical(), b->isVertical());
    EXPECT_EQ(a->isBackwards(), b->isBackwards());
    EXPECT_EQ(a->isUpsideDown(), b->isUpsideDown());
    EXPECT_EQ(a->textSize(), b->textSize());
    EXPECT_EQ(a->xScale(), b->xScale());
    EXPECT_NEAR(a->obliquingAngle(), b->obliquingAngle(), 1e-12);
    EXPECT_EQ(a->priorSize(), b->priorSize());
    EXPECT_EQ(text(a->fileName()), text(b->fileName()));
    EXPECT_EQ(text(a->bigFontFileName()), text(b->bigFontFileName()));
    OdString faceA, faceB;
    bool boldA, boldB, italicA, italicB;
    int charsetA, charsetB, pitchA, pitchB;
    a->font(faceA, boldA, italicA, charsetA, pitchA);
    b->font(faceB, boldB, italicB, charsetB, pitchB);
    EXPECT_EQ(text(faceA), text(faceB));
    EXPECT_EQ(boldA, boldB);
    EXPECT_EQ(italicA, italicB);
    EXPECT_EQ(charsetA, charsetB);
    EXPECT_EQ(pitchA, pitchB);
  }

  // What the form carries: origin and axes always; the rest when bAll.
  static void expectSameUcs(const OdDbUCSTableRecord* a, const OdDbUCSTableRecord* b, bool bAll,
                            bool bNamedUcs)
  {
    EXPECT_EQ(text(a->name()), text(b->name()));
    EXPECT_EQ(a->origin(), b->origin());
    EXPECT_EQ(a->xAxis(), b->xAxis());
    EXPECT_EQ(a->yAxis(), b->yAxis());
    const OdDbUCSTableRecordImpl* pA = OdDbUCSTableRecordImpl::getImpl(a);
    const OdDbUCSTableRecordImpl* pB = OdDbUCSTableRecordImpl::getImpl(b);
    if (!bAll)
    {
      EXPECT_TRUE(pB->m_orthoOrigins.isEmpty());
      return;
    }
    EXPECT_EQ(pA->m_orthographicType, pB->m_orthographicType);
    EXPECT_EQ(pA->m_elevation, pB->m_elevation);
    EXPECT_EQ(pA->m_baseUcsId, pB->m_baseUcsId);
    if (bNamedUcs) { EXPECT_EQ(pA->m_namedUcsId, pB->m_namedUcsId); }
    ASSERT_EQ(pA->m_orthoOrigins.length(), pB->m_orthoOrigins.length());
    for (OdUInt32 i = 0; i < pA->m_orthoOrigins.length(); ++i)
    {
      EXPECT_EQ(pA->m_orthoOrigins[i].viewKind, pB->m_orthoOrigins[i].viewKind);
      EXPECT_EQ(pA->m_orthoOrigins[i].origin, pB->m_orthoOrigins[i].origin);
    }
  }

  static ScopedClasses* s_classes;
  OdDbObjectId m_shx, m_trueType, m_baseUcs, m_ucs;
};
ScopedClasses* TextStyleUcsFilingTest::s_classes = nullptr;

const int kDwgVersions[] = {19, 20, 21, 22, 23, 25, 27, 29, 31, 33};
const OdDbFiler::FilerType kStreamKinds[] = {OdDbFiler::kCopyFiler, OdDbFiler::kUndoFiler,
                                             OdDbFiler::kIdXlateFiler, OdDbFiler::kDeepCloneFiler,
                                             OdDbFiler::kWblockCloneFiler};

// Files carry the TrueType description in extended data, other filers in
// the fields; both bring every value back.
TEST_F(TextStyleUcsFilingTest, TextStyleDwgRoundTrip)
{
  for (const OdDbObjectId& id : {m_shx, m_trueType})
  {
    OdDbTextStyleTableRecordPtr pSource = id.openObject();
    for (int version : kDwgVersions)
    {
      SCOPED_TRACE(version);
      // The file form keeps the description out of the fields; the load
      // conversion takes it from the extended data, which an object of a
      // file carries after its fields.
      OdBinaryData data =
          dwg_round_trip::writeStream(m_pDb, pSource, OdDbFiler::kFileFiler, version);
      OdDbTextStyleTableRecordPtr pBack = newRecord<OdDbTextStyleTableRecord>();
      dwg_round_trip::readStream(m_pDb, pBack, data, OdDbFiler::kFileFiler, version);
      OdString face;
      bool bold, italic;
      int charset, pitch;
      pBack->font(face, bold, italic, charset, pitch);
      EXPECT_TRUE(face.isEmpty());
      if (!pSource->xData().isNull()) pBack->setXData(pSource->xData());
      OdDbTextStyleTableRecordImpl::getImpl(pBack)->upgradeAfterLoad(pBack, 0, version);
      expectSameStyle(pSource, pBack);
      if (id != m_shx) continue;
      data = writeFile(pSource, version);
      pBack = newRecord<OdDbTextStyleTableRecord>();
      readFile(pBack, data, version);
      expectSameStyle(pSource, pBack);
    }
    for (OdDbFiler::FilerType kind : kStreamKinds)
    {
      SCOPED_TRACE(int(kind));
      OdBinaryData data = dwg_round_trip::writeStream(m_pDb, pSource, kind, 33);
      OdDbTextStyleTableRecordPtr pBack = newRecord<OdDbTextStyleTableRecord>();
      dwg_round_trip::readStream(m_pDb, pBack, data, kind, 33);
      expectSameStyle(pSource, pBack);
    }
  }
}

// Version 21 and older files carry only origin and axes; what the record
// had before the read stays.
TEST_F(TextStyleUcsFilingTest, UcsDwgRoundTrip)
{
  OdDbUCSTableRecordPtr pSource = m_ucs.openObject();
  for (int version : kDwgVersions)
  {
    SCOPED_TRACE(version);
    OdBinaryData data = writeFile(pSource, version);
    OdDbUCSTableRecordPtr pBack = newRecord<OdDbUCSTableRecord>();
    OdDbUCSTableRecordImpl* pBackImpl = OdDbUCSTableRecordImpl::getImpl(pBack);
    pBackImpl->m_elevation = -1.0;
    pBackImpl->m_orthographicType = 4;
    pBack->setUcsBaseOrigin(OdGePoint3d(9, 9, 9), 3);
    readFile(pBack, data, version);
    expectSameUcs(pSource, pBack, version > 21, true);
    if (version <= 21)
    {
      EXPECT_EQ(-1.0, pBackImpl->m_elevation);
      EXPECT_EQ(4, pBackImpl->m_orthographicType);
    }
  }
  for (OdDbFiler::FilerType kind : kStreamKinds)
  {
    SCOPED_TRACE(int(kind));
    OdBinaryData data = dwg_round_trip::writeStream(m_pDb, pSource, kind, 33);
    OdDbUCSTableRecordPtr pBack = newRecord<OdDbUCSTableRecord>();
    dwg_round_trip::readStream(m_pDb, pBack, data, kind, 33);
    expectSameUcs(pSource, pBack, true, true);
  }
}

// Cut anywhere, both records fail with a filer error and never read past
// the data's end.
TEST_F(TextStyleUcsFilingTest, TruncatedDwgRecordsFailWithoutHarm)
{
  for (const OdDbObjectId& id : {m_shx, m_trueType, m_ucs})
  {
    for (int version : {21, 25, 33})
    {
      for (OdDbFiler::FilerType kind : {OdDbFiler::kFileFiler, OdDbFiler::kCopyFiler})
      {
        OdBinaryData data = dwg_round_trip::writeStream(m_pDb, id.openObject(), kind, version);
        for (OdUInt32 size :
             {OdUInt32(0), OdUInt32(5), data.size() / 3, data.size() / 2, data.size() - 1})
        {
          SCOPED_TRACE(size);
          OdBinaryData part;
          for (OdUInt32 i = 0; i < size; ++i) part.append(data[i]);
          OdDbObjectPtr pBack = id == m_ucs ? OdDbObjectPtr(newRecord<OdDbUCSTableRecord>())
                                            : OdDbObjectPtr(newRecord<OdDbTextStyleTableRecord>());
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
}

// A damaged count of orthographic origins: negative is a read error, huge
// runs out of data without a large allocation.
TEST_F(TextStyleUcsFilingTest, DamagedUcsOriginCount)
{
  {
    // Two entries; 2 is written nowhere else in the record.
    OdDbUCSTableRecordPtr pUcs = m_ucs.openObject(kOpenForWrite);
    OdDbUCSTableRecordImpl::getImpl(pUcs)->m_orthographicType = 1;
  }
  for (OdInt16 count : {OdInt16(-1), OdInt16(-32768), OdInt16(3), OdInt16(32767)})
  {
    SCOPED_TRACE(count);
    OdBinaryData data;
    OdStaticRxObject<SwapInt16Stream> out;
    out.kind = OdDbFiler::kCopyFiler;
    out.version = 33;
    out.pDb = m_pDb;
    out.from = 2;
    out.to = count;
    out.openWrite(&data);
    OdDbObjectPtr(m_ucs.openObject())->dwgOut(&out);
    out.truncateToUsed();
    OdDbUCSTableRecordPtr pBack = newRecord<OdDbUCSTableRecord>();
    EXPECT_THROW(dwg_round_trip::readStream(m_pDb, pBack, data, OdDbFiler::kCopyFiler, 33),
                 OdError);
    EXPECT_LE(OdDbUCSTableRecordImpl::getImpl(pBack)->m_orthoOrigins.length(), 3u);
  }
}

// NaN reals: the width factor and the slant take their rules; no value is
// left infinite or NaN where a rule applies.
TEST_F(TextStyleUcsFilingTest, NanRealsInTextStyleDwg)
{
  for (OdDbFiler::FilerType kind : {OdDbFiler::kFileFiler, OdDbFiler::kCopyFiler})
  {
    OdBinaryData data = dwg_round_trip::writeStream(m_pDb, m_shx.openObject(), kind, 33);
    OdDbTextStyleTableRecordPtr pBack = newRecord<OdDbTextStyleTableRecord>();
    OdStaticRxObject<NanStream> in;
    in.kind = kind;
    in.version = 33;
    in.pDb = m_pDb;
    in.openRead(&data);
    pBack->dwgIn(&in);
    EXPECT_EQ(1.0, pBack->xScale());
    EXPECT_EQ(0.0, pBack->obliquingAngle());
    EXPECT_EQ(L"romans", text(pBack->fileName()));
  }
}

// The groups of each DXF form, and the values back.
TEST_F(TextStyleUcsFilingTest, TextStyleDxfGroupsAndRoundTrip)
{
  const auto groups = groupsOf(writeDxf(m_shx, 33));
  EXPECT_EQ("Shx", groupValue(groups, 2));
  EXPECT_EQ("6", groupValue(groups, 71));
  EXPECT_EQ("4", groupValue(groups, 70));
  EXPECT_EQ("romans", groupValue(groups, 3));
  EXPECT_EQ("bigfont.shx", groupValue(groups, 4));
  for (int version : {16, 21, 23, 27, 33})
  {
    for (const OdDbObjectId& id : {m_shx, m_trueType})
    {
      SCOPED_TRACE(version);
      const std::string dxf = writeDxf(id, version);
      OdDbTextStyleTableRecordPtr pBack = newRecord<OdDbTextStyleTableRecord>();
      readDxf(pBack, dxf, version);
      OdDbTextStyleTableRecordPtr pSource = id.openObject();
      expectSameStyle(pSource, pBack);
    }
  }
}

// Group 70 of 0x45 gives a vertical shape-file style keeping 0x40 in the
// record's flags; DXF writes 0x05 back (with an empty name).
TEST_F(TextStyleUcsFilingTest, ShapeFileStyleFlagsAndEmptyName)
{
  const std::string dxf =
      "  0\nSTYLE\n  5\n71\n100\nAcDbSymbolTableRecord\n100\nAcDbTextStyleTableRecord\n  "
      "2\nShapes\n 70\n69\n  3\nltypeshp.shx\n  0\nEOF\n";
  OdDbTextStyleTableRecordPtr pBack = newRecord<OdDbTextStyleTableRecord>();
  readDxf(pBack, dxf, 33);
  EXPECT_TRUE(pBack->isShapeFile());
  EXPECT_TRUE(pBack->isVertical());
  EXPECT_EQ(0x45, OdDbTextStyleTableRecordImpl::getImpl(pBack)->getFlags());
  const OdDbObjectId id = pBack->objectId();
  pBack.release();
  const auto groups = groupsOf(writeDxf(id, 33));
  EXPECT_EQ("5", groupValue(groups, 70));
  EXPECT_EQ("", groupValue(groups, 2));
}

TEST_F(TextStyleUcsFilingTest, HostileTextStyleDxf)
{
  const std::string head =
      "  0\nSTYLE\n  5\n71\n100\nAcDbSymbolTableRecord\n100\nAcDbTextStyleTableRecord\n  "
      "2\nBad\n 70\n0\n";
  const struct
  {
    const char* what;
    std::string body;
  } cases[] = {
      {"reals that are no numbers", " 40\nnan\n 41\nnan\n 50\ninf\n 42\n-inf\n"},
      {"value cut short", " 41\n"},
      {"huge generation flags", " 71\n99999\n"},
      {"huge flags", " 70\n-1\n"},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    for (int version : {33, 16})
    {
      OdDbTextStyleTableRecordPtr pRecord = newRecord<OdDbTextStyleTableRecord>();
      try
      {
        readDxf(pRecord, head + c.body + "  0\nEOF\n", version);
      }
      catch (const OdError&)
      {
        continue;
      }
      EXPECT_TRUE(std::isfinite(pRecord->xScale()));
      EXPECT_TRUE(pRecord->xScale() > 0.0);
      EXPECT_TRUE(pRecord->obliquingAngle() >= 0.0 && pRecord->obliquingAngle() < 2 * kPi);
    }
  }
}

// Versions 20 and 21 leave out a zero orthographic type and elevation; 346
// follows only an orthographic UCS.
TEST_F(TextStyleUcsFilingTest, UcsDxfGroupsByVersion)
{
  OdDbUCSTableRecordPtr pPlain = newRecord<OdDbUCSTableRecord>();
  pPlain->setName(L"Plain");
  const OdDbObjectId plain = pPlain->objectId();
  pPlain.release();
  const struct
  {
    int version;
    bool b79, b146;
  } cases[] = {{21, false, false}, {23, true, true}, {33, true, true}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.version);
    const auto groups = groupsOf(writeDxf(plain, c.version));
    EXPECT_EQ(c.b79, hasGroup(groups, 79));
    EXPECT_EQ(c.b146, hasGroup(groups, 146));
    if (c.b79) { EXPECT_EQ("0", groupValue(groups, 79)); }
    EXPECT_FALSE(hasGroup(groups, 346));
    EXPECT_TRUE(hasGroup(groupsOf(writeDxf(m_ucs, c.version)), 346));
  }
}

TEST_F(TextStyleUcsFilingTest, UcsDxfRoundTrip)
{
  OdDbUCSTableRecordPtr pSource = m_ucs.openObject();
  for (int version : {16, 21, 23, 27, 33})
  {
    SCOPED_TRACE(version);
    const std::string dxf = writeDxf(m_ucs, version);
    OdDbUCSTableRecordPtr pBack = newRecord<OdDbUCSTableRecord>();
    readDxf(pBack, dxf, version);
    expectSameUcs(pSource, pBack, version > 16, false);
  }
}

// Origins by groups 71 and 13; a 13 without a 71 before it is an invalid
// index; without the subclass marker nothing of the record's own is read.
TEST_F(TextStyleUcsFilingTest, UcsDxfOriginsAndDamage)
{
  const std::string head =
      "  0\nUCS\n  5\n72\n100\nAcDbSymbolTableRecord\n100\nAcDbUCSTableRecord\n  2\nU\n 70\n0\n";
  OdDbUCSTableRecordPtr pRecord = newRecord<OdDbUCSTableRecord>();
  readDxf(pRecord, head + " 71\n3\n 13\n1\n 23\n2\n 33\n3\n  0\nEOF\n", 33);
  const OdDbUCSTableRecordImpl* pImpl = OdDbUCSTableRecordImpl::getImpl(pRecord);
  ASSERT_EQ(1u, pImpl->m_orthoOrigins.length());
  EXPECT_EQ(3, pImpl->m_orthoOrigins[0].viewKind);
  EXPECT_EQ(OdGePoint3d(1, 2, 3), pImpl->m_orthoOrigins[0].origin);

  OdDbUCSTableRecordPtr pBad = newRecord<OdDbUCSTableRecord>();
  try
  {
    readDxf(pBad, head + " 10\n7\n 20\n8\n 30\n9\n 13\n1\n 23\n2\n 33\n3\n  0\nEOF\n", 33);
    ADD_FAILURE() << "a 13 group without an entry was accepted";
  }
  catch (const OdError& error)
  {
    EXPECT_EQ(eInvalidIndex, error.code());
  }
  EXPECT_EQ(OdGePoint3d(7, 8, 9), pBad->origin());

  OdDbUCSTableRecordPtr pKept = newRecord<OdDbUCSTableRecord>();
  pKept->setOrigin(OdGePoint3d(4, 4, 4));
  pKept->setUcsBaseOrigin(OdGePoint3d(1, 1, 1), 1);
  readDxf(pKept,
          "  0\nUCS\n  5\n73\n100\nAcDbSymbolTableRecord\n 10\n1\n 20\n1\n 30\n1\n  0\nEOF\n", 33);
  EXPECT_EQ(OdGePoint3d(4, 4, 4), pKept->origin());
  EXPECT_EQ(1u, OdDbUCSTableRecordImpl::getImpl(pKept)->m_orthoOrigins.length());

  for (const char* body : {" 10\nnan\n 20\ninf\n", " 11\n", " 71\n-40000\n"})
  {
    SCOPED_TRACE(body);
    for (int version : {33, 16})
    {
      OdDbUCSTableRecordPtr pHostile = newRecord<OdDbUCSTableRecord>();
      try
      {
        readDxf(pHostile, head + body + "  0\nEOF\n", version);
      }
      catch (const OdError&)
      {
      }
    }
  }
}

// The bag filer gives whole points to the R12 reader.
TEST_F(TextStyleUcsFilingTest, UcsR12ThroughTheBagFiler)
{
  OdBagFilerPtr pOut = OdBagFiler::createObject();
  pOut->attachChain(m_pDb, 16, nullptr);
  OdDbUCSTableRecordPtr(m_ucs.openObject())->writeDxfFieldsR12(pOut);
  OdBagFilerPtr pIn = OdBagFiler::createObject();
  pIn->attachChain(m_pDb, 16, pOut->chain().get());
  OdDbUCSTableRecordPtr pBack = newRecord<OdDbUCSTableRecord>();
  pBack->readDxfFieldsR12(pIn);
  expectSameUcs(OdDbUCSTableRecordPtr(m_ucs.openObject()), pBack, false, false);
}
}  // namespace text_style_ucs_filing_test
