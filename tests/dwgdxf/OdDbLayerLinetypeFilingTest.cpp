// Layer and linetype records in DWG, DXF and R12 DXF form, sound and damaged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../database/AuditFindingsTestSupport.h"
#include "../database/DbClassesTestSupport.h"
#include "../runtime/RuntimeTestSupport.h"
#include "DwgRoundTripSupport.h"
#include "DxfRoundTripSupport.h"
#include "RecordFilingTestSupport.h"
#include "OdDbAsciiDxfFilerImpl.h"
#include "OdDbAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbFilerController.h"
#include "OdDbLayerTable.h"
#include "OdDbLayerTableRecord.h"
#include "OdDbLayerTableRecordImpl.h"
#include "OdDbLinetypeTable.h"
#include "OdDbLinetypeTableRecord.h"
#include "OdDbLinetypeTableRecordImpl.h"
#include "OdDbStub.h"
#include "OdDbSymbolTableImpl.h"
#include "OdFlatMemStream.h"
#include "OdMemoryStream.h"
#include "OdResBuf.h"
#include "OdStaticRxObject.h"
#include "RxObjectImpl.h"

namespace layer_linetype_filing_test
{
using dwg_round_trip::KindStream;

using audit_findings_test::Findings;

// A file-layout bit stream whose n-th 16-bit read answers a given value, as a
// damaged file would.
class TamperedStream : public KindStream
{
 public:
  int replaceCall = -1;
  OdInt16 replacement = 0;
  int calls = 0;
  OdInt16 readInt16() override
  {
    const OdInt16 value = KindStream::readInt16();
    return ++calls == replaceCall ? replacement : value;
  }
};

class LayerLinetypeFilingTest : public record_filing_test::RecordFilingSuite
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addDictionaryClasses(*s_classes)
        .add<OdResBuf>()
        .add<OdDbSymbolTable>()
        .add<OdDbSymbolTableIterator>()
        .add<OdDbSymbolTableRecord>()
        .add<OdDbLinetypeTable>()
        .add<OdDbLinetypeTableRecord>()
        .add<OdDbLayerTable>()
        .add<OdDbLayerTableRecord>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  void SetUp() override
  {
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
    OdDbDatabaseImpl* pImpl = OdDbDatabaseImpl::getImpl(m_pDb);
    OdDbLinetypeTablePtr pLinetypes = OdDbLinetypeTable::createObject();
    pImpl->m_linetypeTableId = m_pDb->addObject(pLinetypes);
    OdDbLayerTablePtr pLayers = OdDbLayerTable::createObject();
    pImpl->m_layerTableId = m_pDb->addObject(pLayers);
    for (const wchar_t* name : {L"ByBlock", L"ByLayer", L"Continuous", L"Dashed"})
    {
      OdDbLinetypeTableRecordPtr pRecord = OdDbLinetypeTableRecord::createObject();
      pRecord->setName(name);
      pLinetypes->add(pRecord);
    }
    m_byLayer = pLinetypes->byLayerId();
    m_continuous = pLinetypes->getRecordId(L"Continuous");
    m_dashed = pLinetypes->getRecordId(L"Dashed");
  }
  // Through the file filer of every version and through every other filer.
  template <class Record, class Check>
  void roundTrips(const OdDbObjectId& id, Check check)
  {
    for (int version : {19, 20, 21, 22, 23, 25, 27, 29, 31, 33})
    {
      SCOPED_TRACE(version);
      OdSmartPtr<Record> pSource = id.openObject();
      OdBinaryData data = writeFile(pSource, version);
      OdSmartPtr<Record> pBack = Record::createObject();
      m_pDb->addObject(pBack);
      readFile(pBack, data, version);
      check(pSource.get(), pBack.get(), version, true);
    }
    for (OdDbFiler::FilerType kind :
         {OdDbFiler::kCopyFiler, OdDbFiler::kUndoFiler, OdDbFiler::kIdXlateFiler,
          OdDbFiler::kPageFiler, OdDbFiler::kDeepCloneFiler, OdDbFiler::kIdFiler,
          OdDbFiler::kPurgeFiler, OdDbFiler::kWblockCloneFiler})
    {
      SCOPED_TRACE(int(kind));
      OdSmartPtr<Record> pSource = id.openObject();
      OdBinaryData data = dwg_round_trip::writeStream(m_pDb, pSource, kind, 33);
      OdSmartPtr<Record> pBack = Record::createObject();
      m_pDb->addObject(pBack);
      dwg_round_trip::readStream(m_pDb, pBack, data, kind, 33);
      check(pSource.get(), pBack.get(), 33, false);
    }
  }

  OdDbObjectId complexLinetype()
  {
    OdDbLinetypeTableRecordPtr pRecord = OdDbLinetypeTableRecord::createObject();
    pRecord->setName(L"Complex");
    pRecord->setDescription(L"Arrows ->");
    pRecord->setIsScaledToFit(true);
    pRecord->setNumDashes(4);
    pRecord->setDashLengthAt(0, 0.5);
    pRecord->setDashLengthAt(1, -0.25);
    pRecord->setShapeNumberAt(1, 131);
    pRecord->setShapeStyleAt(1, m_dashed);
    pRecord->setShapeOffsetAt(1, OdGeVector2d(0.1, -0.2));
    pRecord->setShapeScaleAt(1, 2.0);
    pRecord->setShapeRotationAt(1, 0.5);
    pRecord->setRotationAbsoluteAt(1, true);
    pRecord->setTextAt(2, L"AB");
    pRecord->setUprightAt(2, true);
    pRecord->setShapeStyleAt(2, m_dashed);
    pRecord->setTextAt(3, L"C");
    pRecord->setPatternLength(3.0);
    return OdDbLinetypeTablePtr(
               OdDbDatabaseImpl::getImpl(m_pDb)->m_linetypeTableId.openObject(kOpenForWrite))
        ->add(pRecord);
  }
  OdDbObjectId addLayer(const OdString& name)
  {
    OdDbLayerTableRecordPtr pRecord = OdDbLayerTableRecord::createObject();
    pRecord->setName(name);
    return OdDbLayerTablePtr(
               OdDbDatabaseImpl::getImpl(m_pDb)->m_layerTableId.openObject(kOpenForWrite))
        ->add(pRecord);
  }

  static ScopedClasses* s_classes;
  OdDbObjectId m_byLayer, m_continuous, m_dashed;
};
ScopedClasses* LayerLinetypeFilingTest::s_classes = nullptr;

bool contains(const std::string& text, const std::string& part)
{
  return text.find(part) != std::string::npos;
}

void expectSameDashes(const OdDbLinetypeTableRecord* pSource, const OdDbLinetypeTableRecord* pBack)
{
  const OdGiLinetypeDashDataArray& a = OdDbLinetypeTableRecordImpl::getImpl(pSource)->m_dashes;
  const OdGiLinetypeDashDataArray& b = OdDbLinetypeTableRecordImpl::getImpl(pBack)->m_dashes;
  ASSERT_EQ(a.length(), b.length());
  for (OdUInt32 i = 0; i < a.length(); ++i)
  {
    SCOPED_TRACE(i);
    EXPECT_EQ(a[i].length, b[i].length);
    EXPECT_EQ(a[i].flags, b[i].flags);
    EXPECT_EQ(std::wstring(text(a[i].text)), text(b[i].text));
    if (!(a[i].flags & 0x06)) continue;
    EXPECT_EQ(a[i].shapeScale, b[i].shapeScale);
    EXPECT_EQ(a[i].shapeRotation, b[i].shapeRotation);
    EXPECT_EQ(a[i].shapeOffset.x, b[i].shapeOffset.x);
    EXPECT_EQ(a[i].shapeOffset.y, b[i].shapeOffset.y);
    EXPECT_EQ(a[i].styleId, b[i].styleId);
    EXPECT_EQ(pSource->shapeNumberAt(int(i)), pBack->shapeNumberAt(int(i)));
  }
}

TEST_F(LayerLinetypeFilingTest, LinetypeDwgRoundTripByVersionAndFiler)
{
  const OdDbObjectId id = complexLinetype();
  roundTrips<OdDbLinetypeTableRecord>(
      id,
      [](const OdDbLinetypeTableRecord* pSource, const OdDbLinetypeTableRecord* pBack, int, bool)
      {
        EXPECT_EQ(std::wstring(L"Complex"), text(pBack->name()));
        EXPECT_EQ(std::wstring(L"Arrows ->"), text(pBack->description()));
        EXPECT_TRUE(pBack->isScaledToFit());
        EXPECT_EQ(3.0, pBack->patternLength());
        expectSameDashes(pSource, pBack);
      });
}

TEST_F(LayerLinetypeFilingTest, DwgTextsThatDoNotFitAreDropped)
{
  OdDbLinetypeTableRecordPtr pRecord = OdDbLinetypeTableRecord::createObject();
  pRecord->setName(L"Long");
  pRecord->setNumDashes(3);
  m_pDb->addObject(pRecord);
  for (int version : {25, 27})
  {
    SCOPED_TRACE(version);
    // Narrow: 200 + 1 bytes fit, 100 more do not. Wide: 200 characters take
    // 402 bytes, 100 more do not fit in 512.
    pRecord->setTextAt(0, OdString(L'x', 200));
    pRecord->setTextAt(1, OdString(L'y', 100));
    pRecord->setTextAt(2, L"z");
    OdBinaryData data = writeFile(pRecord, version);
    OdDbLinetypeTableRecordPtr pBack = OdDbLinetypeTableRecord::createObject();
    m_pDb->addObject(pBack);
    readFile(pBack, data, version);
    ASSERT_EQ(3, pBack->numDashes());
    EXPECT_EQ(200, pBack->textAt(0).getLength());
    EXPECT_TRUE(pBack->textAt(1).isEmpty());
    EXPECT_EQ(std::wstring(L"z"), text(pBack->textAt(2)));
  }
  // Without text dashes a later version writes no text area.
  OdDbLinetypeTableRecordPtr pPlain = OdDbLinetypeTableRecord::createObject();
  pPlain->setNumDashes(2);
  m_pDb->addObject(pPlain);
  OdBinaryData plain = writeFile(pPlain, 27);
  pPlain->setTextAt(0, L"t");
  EXPECT_GT(writeFile(pPlain, 27).size(), plain.size() + 500);
}

TEST_F(LayerLinetypeFilingTest, DamagedDwgTextPositionsGiveEmptyTexts)
{
  const OdDbObjectId id = complexLinetype();
  for (int version : {25, 33})
  {
    for (OdInt16 position : {OdInt16(300), OdInt16(-1), OdInt16(255)})
    {
      SCOPED_TRACE(position);
      OdDbLinetypeTableRecordPtr pSource = id.openObject();
      OdBinaryData data;
      {
        OdStaticRxObject<KindStream> out;
        out.kind = OdDbFiler::kFileFiler;
        out.version = version;
        out.pDb = m_pDb;
        out.openWrite(&data);
        pSource->dwgOut(&out);
        out.truncateToUsed();
      }
      OdDbLinetypeTableRecordPtr pBack = OdDbLinetypeTableRecord::createObject();
      m_pDb->addObject(pBack);
      OdStaticRxObject<TamperedStream> in;
      in.kind = OdDbFiler::kFileFiler;
      in.version = version;
      in.pDb = m_pDb;
      // The name, the record base's flags and the description take three
      // 16-bit reads, each dash two: the third dash's text position is the
      // eighth.
      in.replaceCall = 8;
      in.replacement = position;
      in.openRead(&data);
      pBack->dwgIn(&in);
      ASSERT_EQ(4, pBack->numDashes());
      EXPECT_TRUE(pBack->textAt(2).isEmpty());
      EXPECT_EQ(std::wstring(L"C"), text(pBack->textAt(3)));
    }
  }
}

TEST_F(LayerLinetypeFilingTest, LinetypeDxfForms)
{
  const OdDbObjectId id = complexLinetype();
  const std::string dxf = writeDxf(id, 33);
  EXPECT_TRUE(contains(dxf, "  3\r\nArrows ->\r\n 72\r\n    83\r\n 73\r\n     4\r\n 40\r\n3.0"))
      << dxf;
  // A plain dash has only its length and flags; a text dash has 75 with 0 and 9.
  EXPECT_TRUE(contains(dxf, " 49\r\n0.5\r\n 74\r\n     0\r\n 49\r\n")) << dxf;
  EXPECT_TRUE(contains(dxf, " 74\r\n    10\r\n 75\r\n     0\r\n340\r\n")) << dxf;
  EXPECT_TRUE(contains(dxf, "  9\r\nAB\r\n")) << dxf;
  OdDbLinetypeTableRecordPtr pBack = OdDbLinetypeTableRecord::createObject();
  m_pDb->addObject(pBack);
  readDxf(pBack, dxf, 33);
  expectSameDashes(OdDbLinetypeTableRecordPtr(id.openObject()), pBack);
  EXPECT_EQ(3.0, pBack->patternLength());

  const std::string r12 = writeDxf(id, 16);
  EXPECT_FALSE(contains(r12, " 74\r\n")) << r12;
  OdDbLinetypeTableRecordPtr pR12 = OdDbLinetypeTableRecord::createObject();
  m_pDb->addObject(pR12);
  readDxf(pR12, r12, 16);
  ASSERT_EQ(4, pR12->numDashes());
  EXPECT_EQ(-0.25, pR12->dashLengthAt(1));
  EXPECT_EQ(0, OdDbLinetypeTableRecordImpl::getImpl(pR12)->m_dashes[2].flags);
  EXPECT_EQ(3.0, pR12->patternLength());  // the length written, not the sum of the dashes

  // An R12 record takes the pattern length it gives, to the last digit; the
  // sum of its dashes only when it gives none or a zero one.
  struct LengthCase
  {
    const char* what;
    const char* groups;
    double length;
  };
  const LengthCase lengths[] = {
      {"length before the dashes", " 73\n2\n 40\n0.4001000000000001\n 49\n0.4\n 49\n-0.0001\n", 0.4001000000000001},
      {"length after the dashes", " 73\n2\n 49\n0.4\n 49\n-0.0001\n 40\n0.8\n", 0.8},
      {"no length", " 73\n2\n 49\n0.4\n 49\n-0.1\n", 0.5},
      {"zero length", " 73\n2\n 40\n0.0\n 49\n0.4\n 49\n-0.1\n", 0.5},
  };
  for (const LengthCase& c : lengths)
  {
    SCOPED_TRACE(c.what);
    OdDbLinetypeTableRecordPtr pRecord = OdDbLinetypeTableRecord::createObject();
    m_pDb->addObject(pRecord);
    readDxf(pRecord, std::string("  0\nLTYPE\n  2\nLENGTHS\n 70\n0\n") + c.groups + "  0\nEOF\n", 16);
    ASSERT_EQ(2, pRecord->numDashes());
    EXPECT_EQ(c.length, pRecord->patternLength());
  }

  // More than 12 dashes: 12 are written, the length is that of all.
  OdDbLinetypeTableRecordPtr pMany = OdDbLinetypeTableRecordPtr(id.openObject(kOpenForWrite));
  pMany->setNumDashes(15);
  for (int i = 0; i < 15; ++i) pMany->setDashLengthAt(i, 1.0);
  pMany->setPatternLength(0.0);
  pMany.release();
  const std::string many = writeDxf(id, 33);
  EXPECT_TRUE(contains(many, " 73\r\n    12\r\n 40\r\n15.0")) << many;
}

TEST_F(LayerLinetypeFilingTest, HostileLinetypeDxf)
{
  const std::string head =
      "  0\nLTYPE\n  5\n60\n100\nAcDbSymbolTableRecord\n100\nAcDbLinetypeTableRecord\n  2\nBad\n"
      " 70\n0\n  3\nd\n 72\n65\n";
  struct Case
  {
    const char* what;
    std::string body;
    int dashes;
    bool bThrows;
    std::size_t reports;
  };
  const Case cases[] = {
      {"negative count", " 73\n-5\n 40\n1.0\n 49\n1.0\n 74\n0\n", 0, false, 1},
      {"huge count", " 73\n30000\n 40\n1.0\n 49\n1.0\n 49\n-1.0\n", 0, false, 1},
      {"more dashes than announced", " 73\n1\n 40\n1.0\n 49\n1.0\n 49\n-1.0\n", 1, true, 0},
      {"truncated", " 73\n2\n 40\n1.0\n 49\n1.0\n", 2, false, 0},
      {"largest count", " 73\n255\n 40\n1.0\n", 255, false, 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    for (int version : {33, 16})
    {
      OdDbLinetypeTableRecordPtr pRecord = OdDbLinetypeTableRecord::createObject();
      m_pDb->addObject(pRecord);
      Findings findings;
      const std::string body = head + c.body + "  0\nEOF\n";
      if (c.bThrows)
      {
        EXPECT_THROW(readDxf(pRecord, body, version, &findings), OdError_InvalidIndex);
        continue;
      }
      readDxf(pRecord, body, version, &findings);
      EXPECT_EQ(c.dashes, pRecord->numDashes());
      EXPECT_EQ(c.reports, findings.values.size());
    }
  }
}

TEST_F(LayerLinetypeFilingTest, LinetypeTableKeepsItsSpecialRecords)
{
  const OdDbObjectId tableId = OdDbDatabaseImpl::getImpl(m_pDb)->m_linetypeTableId;
  OdDbLinetypeTablePtr pTable = tableId.openObject();
  for (int version : {21, 33})
  {
    SCOPED_TRACE(version);
    OdBinaryData data = writeFile(pTable, version);
    OdDbLinetypeTablePtr pBack = OdDbLinetypeTable::createObject();
    m_pDb->addObject(pBack);
    readFile(pBack, data, version);
    EXPECT_EQ(pTable->byBlockId(), pBack->byBlockId());
    EXPECT_EQ(m_byLayer, pBack->byLayerId());
    EXPECT_EQ(m_continuous, pBack->getRecordId(L"continuous"));
    EXPECT_EQ(m_dashed, pBack->getRecordId(L"DASHED"));
  }
  pTable.release();
  for (const OdDbObjectId& id : {tableId, OdDbLinetypeTablePtr(tableId.openObject())->byBlockId(),
                                 m_byLayer, m_continuous, m_dashed})
    static_cast<OdDbStub*>(id)->clearFlags(OdDbStub::kSaved);
  const std::string r12 = writeDxf(tableId, 16);
  EXPECT_FALSE(contains(r12, "ByBlock")) << r12;
  EXPECT_FALSE(contains(r12, "ByLayer")) << r12;
  EXPECT_TRUE(contains(r12, "Continuous")) << r12;
  EXPECT_TRUE(contains(r12, "  0\r\nENDTAB\r\n")) << r12;
  for (const OdDbObjectId& id : {tableId, OdDbLinetypeTablePtr(tableId.openObject())->byBlockId(),
                                 m_byLayer, m_continuous, m_dashed})
    static_cast<OdDbStub*>(id)->clearFlags(OdDbStub::kSaved);
  const std::string later = writeDxf(tableId, 27);
  const std::size_t byBlock = later.find("  2\r\nByBlock\r\n");
  const std::size_t byLayer = later.find("  2\r\nByLayer\r\n");
  const std::size_t continuous = later.find("  2\r\nContinuous\r\n");
  ASSERT_NE(std::string::npos, byBlock) << later;
  EXPECT_LT(byBlock, byLayer);
  EXPECT_LT(byLayer, continuous);
}

TEST_F(LayerLinetypeFilingTest, TruncatedDwgRecordsFailWithoutHarm)
{
  const OdDbObjectId linetypeId = complexLinetype();
  const OdDbObjectId layerId = addLayer(L"Walls");
  for (const OdDbObjectId& id : {linetypeId, layerId})
  {
    for (OdDbFiler::FilerType kind : {OdDbFiler::kFileFiler, OdDbFiler::kCopyFiler})
    {
      OdBinaryData data = dwg_round_trip::writeStream(m_pDb, id.openObject(), kind, 25);
      for (OdUInt32 size : {OdUInt32(0), OdUInt32(3), data.size() / 2, data.size() - 1})
      {
        SCOPED_TRACE(size);
        OdBinaryData part;
        for (OdUInt32 i = 0; i < size; ++i) part.append(data[i]);
        OdDbObjectPtr pBack = id.openObject()->getRxClass()->create();
        m_pDb->addObject(pBack);
        try
        {
          dwg_round_trip::readStream(m_pDb, pBack, part, kind, 25);
        }
        catch (const OdError&)
        {
        }
      }
    }
  }
}

TEST_F(LayerLinetypeFilingTest, DependentRecordsInTableDwgFollowVisRetain)
{
  const OdDbObjectId dependent = addLayer(L"X|Walls");
  OdDbSymbolTableRecordImpl::getImpl(OdDbLayerTableRecordPtr(dependent.openObject(kOpenForWrite)))
      ->setFlags(0x10);
  const OdDbObjectId after = addLayer(L"After");
  const OdDbObjectId tableId = OdDbDatabaseImpl::getImpl(m_pDb)->m_layerTableId;
  for (bool visRetain : {false, true})
  {
    SCOPED_TRACE(visRetain);
    OdDbDatabaseImpl::getImpl(m_pDb)->m_VISRETAIN = visRetain;
    OdBinaryData data = writeFile(OdDbLayerTablePtr(tableId.openObject()), 33);
    OdDbLayerTablePtr pBack = OdDbLayerTable::createObject();
    m_pDb->addObject(pBack);
    readFile(pBack, data, 33);
    const OdDbSymbolTableImpl* pImpl = OdDbSymbolTableImpl::getImpl(pBack);
    ASSERT_EQ(2u, pImpl->items().length());
    EXPECT_EQ(visRetain ? dependent : OdDbObjectId(), pImpl->items()[0].getVal());
    EXPECT_EQ(after, pImpl->items()[1].getVal());
  }
}

// Layers -----------------------------------------------------------------------------

TEST_F(LayerLinetypeFilingTest, LayerDwgRoundTripByVersionAndFiler)
{
  const OdDbObjectId id = addLayer(L"Walls");
  {
    OdDbLayerTableRecordPtr pLayer = id.openObject(kOpenForWrite);
    pLayer->setFrozen(true);
    pLayer->setOff(true);
    pLayer->setLocked(true);
    pLayer->setFrozenInNewViewports(true);
    pLayer->setPlottable(false);
    pLayer->setLineWeight(OdDb::LineWeight(50));
    OdCmColor color;
    color.setRGB(1, 2, 3);
    pLayer->setColor(color);
    pLayer->setLinetypeObjectId(m_dashed);
    pLayer->setMaterialId(m_continuous);
    pLayer->setPlotStyleNameId(m_byLayer);
    OdDbLayerTableRecordImpl::getImpl(pLayer)->m_extraId = m_dashed;
  }
  roundTrips<OdDbLayerTableRecord>(
      id,
      [this](const OdDbLayerTableRecord*, const OdDbLayerTableRecord* pBack, int version,
             bool bFile)
      {
        EXPECT_EQ(std::wstring(L"Walls"), text(pBack->name()));
        EXPECT_TRUE(pBack->isFrozen());
        EXPECT_TRUE(pBack->isOff());
        EXPECT_TRUE(pBack->isLocked());
        EXPECT_TRUE(pBack->isFrozenInNewViewports());
        EXPECT_EQ(m_dashed, pBack->linetypeObjectId());
        const OdDbLayerTableRecordImpl* pImpl = OdDbLayerTableRecordImpl::getImpl(pBack);
        if (version >= 22 || !bFile)
        {
          EXPECT_FALSE(pImpl->m_plottable);
          EXPECT_EQ(OdDb::LineWeight(50), pBack->lineWeight());
          EXPECT_EQ(m_byLayer, pImpl->m_plotStyleNameId);
        }
        if (version > 23)
          EXPECT_EQ(OdCmEntityColor::kByColor, pBack->color().colorMethod());
        else
          EXPECT_EQ(OdCmEntityColor::lookUpACI(1, 2, 3), pBack->colorIndex());
        if (version >= 26) { EXPECT_EQ(m_continuous, pImpl->m_materialId); }
        if (version >= 30) { EXPECT_EQ(m_dashed, pImpl->m_extraId); }
      });
}

TEST_F(LayerLinetypeFilingTest, DefpointsStaysUnplottedInFilesOnly)
{
  const OdDbObjectId id = addLayer(L"Defpoints");
  OdBinaryData data = writeFile(OdDbLayerTableRecordPtr(id.openObject()), 33);
  OdDbLayerTableRecordPtr pBack = OdDbLayerTableRecord::createObject();
  m_pDb->addObject(pBack);
  readFile(pBack, data, 33);
  EXPECT_FALSE(OdDbLayerTableRecordImpl::getImpl(pBack)->m_plottable);
  OdBinaryData copy = dwg_round_trip::writeStream(m_pDb, OdDbLayerTableRecordPtr(id.openObject()),
                                                  OdDbFiler::kCopyFiler, 33);
  OdDbLayerTableRecordPtr pCopy = OdDbLayerTableRecord::createObject();
  m_pDb->addObject(pCopy);
  dwg_round_trip::readStream(m_pDb, pCopy, copy, OdDbFiler::kCopyFiler, 33);
  EXPECT_TRUE(OdDbLayerTableRecordImpl::getImpl(pCopy)->m_plottable);
  EXPECT_TRUE(contains(writeDxf(id, 33), "290\r\n     0\r\n"));
}

TEST_F(LayerLinetypeFilingTest, LayerDwgWithoutLinetypeGetsByLayer)
{
  const OdDbObjectId id = addLayer(L"Walls");
  {
    OdDbLayerTableRecordPtr pLayer = id.openObject(kOpenForWrite);
    // The field stays null when the database has no "Continuous" either.
    OdDbDatabaseImpl::getImpl(m_pDb)->m_linetypeContinuousId = OdDbObjectId();
    OdDbLinetypeTablePtr pTable =
        OdDbDatabaseImpl::getImpl(m_pDb)->m_linetypeTableId.openObject(kOpenForWrite);
    OdDbSymbolTableImpl::getImpl(pTable)->removeRecordId(pTable, m_continuous);
  }
  OdBinaryData data = writeFile(OdDbLayerTableRecordPtr(id.openObject()), 27);
  OdDbLayerTableRecordPtr pBack = OdDbLayerTableRecord::createObject();
  m_pDb->addObject(pBack);
  Findings findings;
  readFile(pBack, data, 27, &findings);
  EXPECT_EQ(m_byLayer, OdDbLayerTableRecordImpl::getImpl(pBack)->m_linetypeId);
  EXPECT_EQ((std::vector<std::wstring>{
                L"LineType Id (0) / Invalid / Set to default LineType \"ByLayer\""}),
            findings.values);
  EXPECT_EQ(1, findings.numFixes());
}

TEST_F(LayerLinetypeFilingTest, LayerDxfForms)
{
  const OdDbObjectId id = addLayer(L"Walls");
  {
    OdDbLayerTableRecordPtr pLayer = id.openObject(kOpenForWrite);
    pLayer->setOff(true);
    pLayer->setColorIndex(5);
    pLayer->setLinetypeObjectId(m_dashed);
    pLayer->setLineWeight(OdDb::LineWeight(50));
  }
  struct Case
  {
    int version;
    const char* lastGroup;
  };
  for (const Case& c : {Case{21, "  6\r\nDashed\r\n  0\r\nEOF"}, Case{25, "390\r\n0\r\n  0\r\nEOF"},
                        Case{29, "347\r\n0\r\n  0\r\nEOF"}, Case{31, "348\r\n0\r\n  0\r\nEOF"}})
  {
    SCOPED_TRACE(c.version);
    const std::string dxf = writeDxf(id, c.version);
    EXPECT_TRUE(contains(dxf, " 62\r\n    -5\r\n  6\r\nDashed\r\n")) << dxf;
    EXPECT_TRUE(contains(dxf, c.lastGroup)) << dxf;
    OdDbLayerTableRecordPtr pBack = OdDbLayerTableRecord::createObject();
    m_pDb->addObject(pBack);
    readDxf(pBack, dxf, c.version);
    EXPECT_EQ(5, pBack->colorIndex());
    EXPECT_TRUE(pBack->isOff());
    EXPECT_EQ(m_dashed, pBack->linetypeObjectId());
    if (c.version >= 22) { EXPECT_EQ(OdDb::LineWeight(50), pBack->lineWeight()); }
  }
  const std::string r12 = writeDxf(id, 16);
  EXPECT_TRUE(contains(
      r12, "  2\r\nWalls\r\n 70\r\n     0\r\n 62\r\n    -5\r\n  6\r\nDashed\r\n  0\r\nEOF"))
      << r12;
  OdDbLayerTableRecordPtr pR12 = OdDbLayerTableRecord::createObject();
  m_pDb->addObject(pR12);
  readDxf(pR12, r12, 16);
  EXPECT_EQ(m_dashed, pR12->linetypeObjectId());
  EXPECT_TRUE(pR12->isOff());

  // A true colour with a name, version 24 and later.
  {
    OdDbLayerTableRecordPtr pLayer = id.openObject(kOpenForWrite);
    OdCmColor color;
    color.setRGB(0, 0, 255);
    color.setNames(L"Sky");
    pLayer->setColor(color);
  }
  const std::string trueColor = writeDxf(id, 27);
  EXPECT_TRUE(contains(trueColor, "420\r\n      255\r\n430\r\nUNNAMED$Sky\r\n")) << trueColor;
  OdDbLayerTableRecordPtr pTrue = OdDbLayerTableRecord::createObject();
  m_pDb->addObject(pTrue);
  readDxf(pTrue, trueColor, 27);
  EXPECT_EQ(OdCmEntityColor::kByColor, pTrue->color().colorMethod());
  EXPECT_EQ(std::wstring(L"Sky"), text(pTrue->color().colorName()));
}

TEST_F(LayerLinetypeFilingTest, HostileLayerDxf)
{
  struct Case
  {
    const char* groups;
    OdInt16 colorIndex;
    bool bOff;
    std::vector<std::wstring> reports;
  };
  const Case cases[] = {
      {" 62\n0\n", 7, false, {L"Color index 0 / Not 1..255 / Set to 7"}},
      {" 62\n256\n", 7, false, {L"Color index 256 / Not 1..255 / Set to 7"}},
      {" 62\n-300\n", 7, true, {L"Color index 300 / Not 1..255 / Set to 7"}},
      {" 62\n-32768\n", 7, true, {L"Color index -32768 / Not 1..255 / Set to 7"}},
      {"  6\nNoSuchLinetype\n 62\n3\n", 3, false, {}},
      {" 62\n3\n370\n-32000\n", 3, false, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.groups);
    for (int version : {33, 16})
    {
      const std::string body =
          std::string(
              "  0\nLAYER\n  5\n70\n100\nAcDbSymbolTableRecord\n100\nAcDbLayerTableRecord\n"
              "  2\nL\n 70\n0\n") +
          c.groups + "  0\nEOF\n";
      OdDbLayerTableRecordPtr pLayer = OdDbLayerTableRecord::createObject();
      m_pDb->addObject(pLayer);
      Findings findings;
      readDxf(pLayer, body, version, &findings);
      EXPECT_EQ(c.colorIndex, pLayer->colorIndex());
      EXPECT_EQ(c.bOff, pLayer->isOff());
      EXPECT_EQ(c.reports, findings.values);
    }
  }
}

TEST_F(LayerLinetypeFilingTest, FileDataNeverRenamesLayerZero)
{
  const OdDbObjectId zero = addLayer(L"0");
  const std::string body =
      "  0\nLAYER\n  5\n70\n100\nAcDbSymbolTableRecord\n100\nAcDbLayerTableRecord\n"
      "  2\nRenamed\n 70\n0\n 62\n1\n  0\nEOF\n";
  OdDbLayerTableRecordPtr pZero = zero.openObject(kOpenForWrite);
  readDxf(pZero, body, 33);
  EXPECT_EQ(std::wstring(L"0"), text(pZero->name()));
  EXPECT_EQ(1, pZero->colorIndex());
}
}  // namespace layer_linetype_filing_test
