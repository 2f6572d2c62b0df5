// Entities around older file versions: round-trip records written, read back and refused, per-scale
// layers of annotative entities, and conversion by explode.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../../dwgdxf/DwgRoundTripSupport.h"
#include "../../StreamClassesTestSupport.h"
#include "DbAnnotativeDecomposition.h"
#include "DbEntityConvertByExplode.h"
#include "DbEntityRoundTrip.h"
#include "Ge/OdGePoint3dArray.h"
#include "OdDb2dPolyline.h"
#include "OdDb2dVertex.h"
#include "OdDb3dPolyline.h"
#include "OdDb3dPolylineVertex.h"
#include "OdDbAnnotScaleObjectContextData.h"
#include "OdDbAnnotationScale.h"
#include "OdDbArc.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbCircle.h"
#include "OdDbContextDataManager.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbEllipse.h"
#include "OdDbEntityImpl.h"
#include "OdDbLayerTableRecord.h"
#include "OdDbLine.h"
#include "OdDbMaterial.h"
#include "OdDbRay.h"
#include "OdDbRayImpl.h"
#include "OdDbScale.h"
#include "OdDbSpline.h"
#include "OdDbSymbolTable.h"
#include "OdDbVisualStyle.h"
#include "OdDbXline.h"
#include "OdError.h"
#include "OdResBuf.h"
#include "OdStaticRxObject.h"

namespace entity_round_trip_test
{
// A host that counts its warnings and lets the tests switch its settings.
class CountingHost : public dbservices::DrawingHostServices
{
 public:
  int warnings = 0;
  OdResult lastWarning = eOk;
  void warning(OdResult code, const OdDbObjectId&) override
  {
    ++warnings;
    lastWarning = code;
  }
};

OdResBufPtr item(int code)
{
  return OdResBuf::newResBuf(code);
}
OdResBufPtr text(int code, const wchar_t* value)
{
  OdResBufPtr p = item(code);
  p->setString(OdString(value));
  return p;
}
OdResBufPtr int16(OdInt16 value)
{
  OdResBufPtr p = item(1070);
  p->setInt16(value);
  return p;
}
OdResBufPtr int32(OdInt32 value)
{
  OdResBufPtr p = item(1071);
  p->setInt32(value);
  return p;
}
OdResBufPtr handle(const OdDbObjectId& id)
{
  OdResBufPtr p = item(1005);
  p->setHandle(id.getHandle());
  return p;
}
OdResBufPtr handleValue(OdUInt64 value)
{
  OdResBufPtr p = item(1005);
  p->setHandle(OdDbHandle(value));
  return p;
}
// The items linked in order behind a 1001 "ACAD" head.
OdResBufPtr acad(std::vector<OdResBufPtr> items)
{
  OdResBufPtr pHead = text(1001, L"ACAD");
  OdResBuf* pLast = pHead.get();
  for (const OdResBufPtr& p : items) pLast = pLast->setNext(p.get());
  return pHead;
}

// The "ACAD" extended data as "code:value" words; "-" for none.
std::string acadText(const OdDbObject* pObject)
{
  OdResBufPtr p = pObject->xData(OdString(L"ACAD"));
  if (p.isNull()) return "-";
  std::string out;
  for (p = p->next(); !p.isNull(); p = p->next())
  {
    if (!out.empty()) out += ' ';
    out += std::to_string(p->restype()) + ':';
    switch (p->restype())
    {
      case 1070:
        out += std::to_string(p->getInt16());
        break;
      case 1071:
        out += std::to_string(p->getInt32());
        break;
      case 1005:
        out += "h";
        break;
      default:
      {
        const OdString s = p->getString();
        for (int i = 0; i < s.getLength(); ++i) out += char(s[i]);
      }
    }
  }
  return out;
}

class EntityRoundTripTest : public dbservices::DwgModuleFixture
{
 protected:
  void SetUp() override
  {
    DwgModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    m_pDb = m_host.createDatabase(true, 0);
  }
  void TearDown() override
  {
    m_pDb.release();
    DwgModuleFixture::TearDown();
  }

  // A new line in model space, open for write.
  template <class T = OdDbLine>
  OdSmartPtr<T> added()
  {
    OdSmartPtr<T> p = T::createObject();
    OdDbBlockTableRecordPtr pSpace = m_pDb->getModelSpaceId().openObjectOrThrow(kOpenForWrite);
    pSpace->appendEntity(p);
    return p;
  }
  OdDbObjectId addLayer(const wchar_t* name)
  {
    OdDbSymbolTablePtr pTable = m_pDb->getLayerTableId().openObjectOrThrow(kOpenForWrite);
    OdDbLayerTableRecordPtr pLayer = OdDbLayerTableRecord::createObject();
    pLayer->setName(OdString(name));
    return pTable->add(pLayer);
  }
  OdDbObjectId addScale(double paper, double drawing)
  {
    OdSmartPtr<OdDbScale> pScale = OdDbScale::createObject();
    pScale->setPaperUnits(paper);
    pScale->setDrawingUnits(drawing);
    return m_pDb->addObject(pScale);
  }
  template <class T>
  OdDbObjectId addObject()
  {
    OdSmartPtr<T> p = T::createObject();
    return m_pDb->addObject(p);
  }
  static OdDbEntityImpl* implOf(const OdDbEntity* p) { return OdDbEntityImpl::getImpl(p); }

  OdStaticRxObject<CountingHost> m_host;
  OdDbDatabasePtr m_pDb;
};

// What a save to each version and form writes for a lineweight and a true
// colour, and when nothing is written.
TEST_F(EntityRoundTripTest, RecordsWrittenByVersionFormAndSetting)
{
  OdCmEntityColor trueColor;
  trueColor.setRGB(10, 20, 30);
  const OdUInt8 aci = OdCmEntityColor::lookUpACI(10, 20, 30);
  const std::string colorRecord = "1000:RTTcAl 1070:" + std::to_string(OdInt16(0x9200 | aci)) +
                                  " 1071:" + std::to_string(OdInt32(trueColor.color())) +
                                  " 1000:$$NoName$$";
  struct Case
  {
    const char* what;
    int saveType, version;
    bool roundTrip, lineWeight, color;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"R14 lineweight", 0, 21, true, true, false, "1000:RTLwPs 1070:133"},
      {"R2000 keeps lineweight", 0, 23, true, true, false, "-"},
      {"R2000 true colour", 0, 23, true, false, true, colorRecord},
      {"R2004 keeps true colour", 0, 25, true, false, true, "-"},
      {"R14 both, reversed", 0, 21, true, true, true, colorRecord + " 1000:RTLwPs 1070:133"},
      {"R12", 0, 16, true, true, true, "-"},
      {"DXF", 1, 21, true, true, true, "-"},
      {"SAVEROUNDTRIP off", 0, 21, false, true, true, "-"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    m_host.setSAVEROUNDTRIP(c.roundTrip);
    OdDbLinePtr p = added();
    if (c.lineWeight) implOf(p)->m_lineWeightIndex = 5;
    if (c.color) implOf(p)->m_color = trueColor;
    p->impl()->downgradeForSave(p, c.saveType, c.version);
    EXPECT_EQ(c.expected, acadText(p));
  }
}

// Records go ahead of the "ACAD" data the entity had; the save does not
// count as a change of the entity.
TEST_F(EntityRoundTripTest, RecordsPrecedeOlderDataAndLeaveTheEntityUnmodified)
{
  OdDbLinePtr p = added();
  p->setXData(acad({text(1000, L"older")}));
  implOf(p)->setShadowFlags(2);
  const OdDbObjectId style = addObject<OdDbVisualStyle>();
  implOf(p)->setVisualStyleIdAt(2, style);
  implOf(p)->setFlag(OdDbObjectImpl::kModified, true);
  p->impl()->downgradeForSave(p, 0, 25);
  EXPECT_EQ("1000:RTEdgeStyle 1005:h 1000:RTShadowFlags 1070:2 1000:older", acadText(p));
  EXPECT_FALSE(implOf(p)->hasFlag(OdDbObjectImpl::kModified));
}

// Saved through the DWG file form of each older version and read back into a
// new entity, the properties that form cannot hold come back from the
// records, which are gone afterwards.
TEST_F(EntityRoundTripTest, DwgOfOlderVersionsKeepsPropertiesThroughTheRecords)
{
  const OdDbObjectId material = addObject<OdDbMaterial>();
  const OdDbObjectId style = addObject<OdDbVisualStyle>();
  for (int version : {21, 23, 25, 27})
  {
    SCOPED_TRACE(version);
    OdDbLinePtr p = added();
    p->setEndPoint(OdGePoint3d(1, 2, 3));
    implOf(p)->m_lineWeightIndex = 7;
    implOf(p)->m_color.setRGB(200, 100, 50);
    implOf(p)->setMaterialIdRaw(material, false);
    implOf(p)->setShadowFlags(3);
    implOf(p)->setVisualStyleIdAt(0, style);
    p->setXData(acad({text(1000, L"kept")}));
    p->impl()->downgradeForSave(p, 0, version);
    // The extended data travel beside the record, as the file's extended
    // data section would carry them: the plain test stream has no form of
    // its own for that section.
    OdResBufPtr pRecords = p->xData(OdString(L"ACAD"));
    p->setXData(text(1001, L"ACAD"));
    OdBinaryData data = dwg_round_trip::writeStream(m_pDb, p, OdDbFiler::kFileFiler, version);
    OdDbLinePtr pBack = added();
    dwg_round_trip::readStream(m_pDb, pBack, data, OdDbFiler::kFileFiler, version);
    pBack->setXData(pRecords);
    // What the file form itself lost.
    if (version <= 21)
    {
      EXPECT_NE(7, implOf(pBack)->m_lineWeightIndex);
    }
    if (version <= 23)
    {
      EXPECT_NE(OdCmEntityColor::kByColor, implOf(pBack)->m_color.colorMethod());
    }
    pBack->impl()->upgradeAfterLoad(pBack, 0, version);
    EXPECT_EQ(7, implOf(pBack)->m_lineWeightIndex);
    EXPECT_EQ(implOf(p)->m_color.color(), implOf(pBack)->m_color.color());
    EXPECT_EQ(material, implOf(pBack)->m_materialId);
    EXPECT_EQ(3, implOf(pBack)->shadowFlags());
    EXPECT_EQ(style, implOf(pBack)->visualStyleIdAt(0));
    EXPECT_EQ("1000:kept", acadText(pBack));
    EXPECT_FALSE(implOf(pBack)->hasFlag(OdDbObjectImpl::kModified));
  }
}

// Reading records of files: the colour an older program changed wins, a
// marker in another letter case is no record, hatch boundaries become
// reactors unless the data also belongs to a hatch.
TEST_F(EntityRoundTripTest, RecordsReadBackAsTheFileHasThem)
{
  OdCmEntityColor trueColor;
  trueColor.setRGB(10, 20, 30);
  const OdInt16 index = OdInt16(0x9200 | OdCmEntityColor::lookUpACI(10, 20, 30));
  const OdDbObjectId boundary = added()->objectId();
  struct Case
  {
    const char* what;
    OdInt16 storedIndex;
    std::vector<OdResBufPtr> items;
    OdUInt32 color;
    int reactors;
    std::string left;
  };
  OdCmEntityColor byIndex;
  byIndex.setColorMethod(OdCmEntityColor::kByACI);
  const std::vector<Case> cases = {
      {"true colour kept",
       OdInt16(index & 0xFF),
       {text(1000, L"RTTcAl"), int16(index), int32(OdInt32(trueColor.color())),
        text(1000, L"$$NoName$$")},
       trueColor.color(),
       0,
       "-"},
      {"colour changed by an older program",
       3,
       {text(1000, L"RTTcAl"), int16(index), int32(OdInt32(trueColor.color())),
        text(1000, L"$$NoName$$")},
       0,
       0,
       "-"},
      {"marker case differs", 3, {text(1000, L"rtlwps"), int16(133)}, 0, 0, "1000:rtlwps 1070:133"},
      {"hatch boundaries",
       3,
       {text(1000, L"ASC_BOUNDS"), int16(0), handle(boundary), handleValue(0x7FFFFF),
        text(1002, L"}"), text(1000, L"after")},
       0,
       1,
       "1000:after"},
      {"hatch boundaries of a hatch",
       3,
       {text(1000, L"HATCH"), text(1000, L"ASC_BOUNDS"), int16(0), handle(boundary),
        text(1002, L"}")},
       0,
       0,
       "1000:HATCH 1000:ASC_BOUNDS 1070:0 1005:h 1002:}"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdDbLinePtr p = added();
    byIndex.setColorIndex(c.storedIndex);
    implOf(p)->m_color = byIndex;
    p->setXData(acad(c.items));
    p->impl()->upgradeAfterLoad(p, 0, 21);
    EXPECT_EQ(c.color ? c.color : byIndex.color(), implOf(p)->m_color.color());
    EXPECT_EQ(unsigned(c.reactors), implOf(p)->m_persistentReactors.size());
    EXPECT_EQ(c.left, acadText(p));
  }
}

// Records that do not parse: the host is warned, the marker goes, the entity
// keeps what it had and the other records are still read.
TEST_F(EntityRoundTripTest, HostileRecordsAreDroppedWithAWarning)
{
  const OdDbObjectId notAMaterial = addLayer(L"NotAMaterial");
  struct Case
  {
    const char* what;
    std::vector<OdResBufPtr> items;
  };
  const std::vector<Case> cases = {
      {"lineweight without value", {text(1000, L"RTLwPs")}},
      {"lineweight of another code", {text(1000, L"RTLwPs"), int32(133)}},
      {"lineweight index off the table", {text(1000, L"RTLwPs"), int16(128 + 32)}},
      {"lineweight index negative", {text(1000, L"RTLwPs"), int16(5)}},
      {"true colour cut", {text(1000, L"RTTcAl"), int16(0x9207)}},
      {"true colour of a bad method", {text(1000, L"RTTcAl"), int16(0x9207), int32(0x7F000000)}},
      {"material of nothing", {text(1000, L"RTMaterial"), handleValue(0x7FFFFFF)}},
      {"material that is a layer", {text(1000, L"RTMaterial"), handle(notAMaterial)}},
      {"material without handle", {text(1000, L"RTMaterial"), int16(1)}},
      {"edge style without value", {text(1000, L"RTEdgeStyle"), text(1000, L"x")}},
      {"visual style of a layer", {text(1000, L"RTFaceStyle"), handle(notAMaterial)}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdDbLinePtr p = added();
    std::vector<OdResBufPtr> items = c.items;
    items.push_back(text(1000, L"RTShadowFlags"));
    items.push_back(int16(2));
    p->setXData(acad(items));
    m_host.warnings = 0;
    EXPECT_NO_THROW(p->impl()->upgradeAfterLoad(p, 0, 21));
    EXPECT_EQ(1, m_host.warnings);
    EXPECT_EQ(eInvalidResBuf, m_host.lastWarning);
    EXPECT_EQ(29, implOf(p)->m_lineWeightIndex);
    EXPECT_EQ(OdCmEntityColor::kByLayer, implOf(p)->m_color.colorMethod());
    EXPECT_TRUE(implOf(p)->m_materialId.isNull());
    EXPECT_TRUE(implOf(p)->visualStyleIdAt(1).isNull());
    EXPECT_TRUE(implOf(p)->visualStyleIdAt(2).isNull());
    EXPECT_EQ(2, implOf(p)->shadowFlags());
    const std::string left = acadText(p);
    EXPECT_EQ(std::string::npos, left.find("RT")) << left;
  }
}

// Per-scale layers: named by the source layer and the scale text, reused
// for the same scale, numbered when another scale has the same text, marked
// and recorded; the recomposition puts the entity back.
TEST_F(EntityRoundTripTest, EntitiesGoToPerScaleLayersAndBack)
{
  EXPECT_EQ(OdString(L"50"), oddbScaleLayerText(1, 50));
  EXPECT_EQ(OdString(L"0.25"), oddbScaleLayerText(4, 1));
  EXPECT_EQ(OdString(L"3.333"), oddbScaleLayerText(3, 10));
  const OdDbObjectId dims = addLayer(L"Dims");
  const OdDbObjectId fifty = addScale(1, 50), otherFifty = addScale(2, 100),
                     hundred = addScale(1, 100);
  auto layerName = [](const OdDbEntity* p)
  {
    const OdString name = p->layer();
    std::string out;
    for (int i = 0; i < name.getLength(); ++i) out += char(name[i]);
    return out;
  };
  OdDbLinePtr pFirst = added(), pSecond = added(), pThird = added(), pFourth = added();
  for (OdDbLine* p : {pFirst.get(), pSecond.get(), pThird.get(), pFourth.get()})
    p->setLayerId(dims);
  oddbPlaceOnScaleLayer(pFirst, fifty);
  EXPECT_EQ("Dims @ 50", layerName(pFirst));
  oddbPlaceOnScaleLayer(pSecond, fifty);
  EXPECT_EQ(pFirst->layerId(), pSecond->layerId());
  // Placing it again on its own scale changes nothing.
  oddbPlaceOnScaleLayer(pSecond, fifty);
  EXPECT_EQ(pFirst->layerId(), pSecond->layerId());
  oddbPlaceOnScaleLayer(pThird, otherFifty);
  EXPECT_EQ("Dims @ 50 (2)", layerName(pThird));
  EXPECT_EQ("Dims @ 50 (1)", layerName(pFirst));
  oddbPlaceOnScaleLayer(pFourth, hundred);
  EXPECT_EQ("Dims @ 100", layerName(pFourth));

  OdDbObjectId scale, source;
  ASSERT_TRUE(oddbScaleLayerInfo(pThird->layerId(), scale, source));
  EXPECT_EQ(otherFifty, scale);
  EXPECT_EQ(dims, source);
  OdDbObjectPtr pLayer = pThird->layerId().openObject();
  OdResBufPtr pMark = pLayer->xData(OdString(L"AcadAnnotativeDecomposition"));
  ASSERT_FALSE(pMark.isNull());
  std::string mark;
  for (OdResBufPtr q = pMark->next(); !q.isNull(); q = q->next())
    mark += std::to_string(q->restype()) + " ";
  EXPECT_EQ("1000 1002 1070 1070 1002 ", mark);

  for (OdDbLine* p : {pFirst.get(), pThird.get(), pFourth.get()})
  {
    implOf(p)->recomposeAnnotative(p);
    EXPECT_EQ(dims, p->layerId());
    // It is marked annotative again.
    EXPECT_FALSE(p->xData(OdString(L"AcadAnnotative")).isNull());
  }
  // A layer without the mark is left alone.
  implOf(pFirst)->recomposeAnnotative(pFirst);
  EXPECT_EQ(dims, pFirst->layerId());
}

// An annotative entity of one scale saved to a version without annotation
// scaling keeps its geometry and moves to the per-scale layer of its scale;
// the same entity without the mark, or already on a per-scale layer, stays.
TEST_F(EntityRoundTripTest, AnnotativeEntityOfOneScaleMovesToItsScaleLayer)
{
  const OdDbObjectId scaleId = addScale(1, 50);
  const OdDbObjectId walls = addLayer(L"Walls");
  m_pDb->registerAppName(OdString(L"AcadAnnotative"));
  auto annotative = [&](bool marked)
  {
    OdDbLinePtr p = added();
    p->setLayerId(walls);
    OdDbAnnotationScalePtr pScale = OdDbAnnotationScale::createObject();
    pScale->data().scaleId = scaleId;
    OdSmartPtr<OdDbAnnotScaleObjectContextData> pData =
        OdDbAnnotScaleObjectContextData::createObject();
    pData->setContext(pScale);
    pData->setIsDefault(true);
    if (!implOf(p)->contextDataManager()) implOf(p)->setContextDataManager(new OdDbContextDataManager);
    OdDbContextDataSubManager* pSub =
        new OdDbContextDataSubManager(OdString(L"ACDB_ANNOTATIONSCALES"));
    implOf(p)->contextDataManager()->addSubManager(pSub);
    pSub->addContextData(pData);
    if (marked)
    {
      OdResBufPtr pMark = text(1001, L"AcadAnnotative");
      OdResBuf* pLast = pMark.get();
      pLast = pLast->setNext(text(1000, L"AnnotativeData").get());
      pLast = pLast->setNext(text(1002, L"{").get());
      pLast = pLast->setNext(int16(1).get());
      pLast = pLast->setNext(int16(1).get());
      pLast->setNext(text(1002, L"}").get());
      p->setXData(pMark);
    }
    return p;
  };
  OdDbLinePtr p = annotative(true);
  ASSERT_TRUE(implOf(p)->isAnnotative(p));
  EXPECT_FALSE(implOf(p)->decomposeAnnotativeForSave(p, 0, 27));
  EXPECT_EQ(OdString(L"Walls @ 50"), p->layer());
  EXPECT_EQ(1u, OdDbDatabaseImpl::getImpl(m_pDb)->m_recomposeIds.count(p->objectId()));
  // Already on its per-scale layer: nothing more happens.
  EXPECT_FALSE(implOf(p)->decomposeAnnotativeForSave(p, 0, 27));
  EXPECT_EQ(OdString(L"Walls @ 50"), p->layer());
  // Version 29 holds annotation scaling; DXF of R14 and older, and entities
  // that are not marked annotative, are left alone.
  for (int i = 0; i < 3; ++i)
  {
    OdDbLinePtr pOther = annotative(i != 2);
    const int saveType = i == 1 ? 1 : 0;
    const int version = i == 0 ? 29 : 21;
    EXPECT_FALSE(implOf(pOther)->decomposeAnnotativeForSave(pOther, saveType, version));
    EXPECT_EQ(OdString(L"Walls"), pOther->layer());
  }
}

// Saving to R12 takes the "AcadAnnotative" data away without making the
// entity look changed; entities outside a database are not touched.
TEST_F(EntityRoundTripTest, R12SaveDropsTheAnnotativeMark)
{
  m_pDb->registerAppName(OdString(L"AcadAnnotative"));
  OdDbLinePtr p = added();
  OdResBufPtr pData = text(1001, L"AcadAnnotative");
  pData->setNext(text(1000, L"AnnotativeData"));
  p->setXData(pData);
  implOf(p)->setFlag(OdDbObjectImpl::kModified, false);
  EXPECT_FALSE(implOf(p)->decomposeAnnotativeForSave(p, 0, 16));
  EXPECT_TRUE(p->xData(OdString(L"AcadAnnotative")).isNull());
  EXPECT_FALSE(implOf(p)->hasFlag(OdDbObjectImpl::kModified));

  OdDbLinePtr pLoose = OdDbLine::createObject();
  EXPECT_FALSE(implOf(pLoose)->decomposeAnnotativeForSave(pLoose, 0, 16));
}

// Conversion by explode of the kinds R12 has no form for.
TEST_F(EntityRoundTripTest, ConversionByExplodeForR12)
{
  m_pDb->setEXTMIN(OdGePoint3d(-10, -10, 0));
  m_pDb->setEXTMAX(OdGePoint3d(10, 10, 0));
  m_pDb->registerAppName(OdString(L"KEEP"));

  // A ray hands its identity, extended data included, to a line across the
  // extents.
  OdDbRayPtr pRay = added<OdDbRay>();
  pRay->setBasePoint(OdGePoint3d(1, 0, 0));
  pRay->setUnitDir(OdGeVector3d(1, 0, 0));
  pRay->setColorIndex(3);
  OdResBufPtr pKeep = text(1001, L"KEEP");
  pKeep->setNext(text(1000, L"x"));
  pRay->setXData(pKeep);
  const OdDbObjectId rayId = pRay->objectId();
  EXPECT_TRUE(oddbConvertByExplode(OdDbEntityPtr(pRay), 16, true).isNull());
  OdDbObjectPtr pNow = rayId.openObject();
  ASSERT_TRUE(pNow->getRxClass()->isDerivedFrom(OdDbLine::classDesc()));
  OdDbLine* pLine = static_cast<OdDbLine*>(pNow.get());
  EXPECT_EQ(OdGePoint3d(1, 0, 0), pLine->startPoint());
  EXPECT_EQ(OdGePoint3d(10, 0, 0), pLine->endPoint());
  EXPECT_EQ(3, pLine->colorIndex());
  EXPECT_FALSE(pLine->xData(OdString(L"KEEP")).isNull());

  // Without hand-over the line comes back and the construction line stays.
  OdDbXlinePtr pXline = added<OdDbXline>();
  pXline->setBasePoint(OdGePoint3d(0, 2, 0));
  pXline->setUnitDir(OdGeVector3d(0, 1, 0));
  OdDbObjectPtr pNew = oddbConvertByExplode(OdDbEntityPtr(pXline), 16, false);
  ASSERT_FALSE(pNew.isNull());
  ASSERT_TRUE(pNew->getRxClass()->isDerivedFrom(OdDbLine::classDesc()));
  EXPECT_TRUE(pNew->objectId().isNull());
  EXPECT_EQ(OdGePoint3d(0, -10, 0), static_cast<OdDbLine*>(pNew.get())->startPoint());
  EXPECT_EQ(OdGePoint3d(0, 10, 0), static_cast<OdDbLine*>(pNew.get())->endPoint());
  EXPECT_FALSE(pXline->objectId().isNull());

  // Circular ellipses become circles and arcs.
  OdDbEllipsePtr pRound = added<OdDbEllipse>();
  pRound->set(OdGePoint3d(1, 1, 0), OdGeVector3d::kZAxis, OdGeVector3d(0, 2, 0), 1.0, 0,
              6.28318530717958647692);
  pNew = oddbConvertByExplode(OdDbEntityPtr(pRound), 16, false);
  ASSERT_TRUE(!pNew.isNull() && pNew->getRxClass()->isDerivedFrom(OdDbCircle::classDesc()));
  EXPECT_EQ(2.0, static_cast<OdDbCircle*>(pNew.get())->radius());
  OdDbEllipsePtr pHalf = added<OdDbEllipse>();
  pHalf->set(OdGePoint3d(0, 0, 0), OdGeVector3d::kZAxis, OdGeVector3d(0, 2, 0), 1.0, 0,
             3.14159265358979323846);
  pNew = oddbConvertByExplode(OdDbEntityPtr(pHalf), 16, false);
  ASSERT_TRUE(!pNew.isNull() && pNew->getRxClass()->isDerivedFrom(OdDbArc::classDesc()));
  EXPECT_NEAR(3.14159265358979323846 / 2, static_cast<OdDbArc*>(pNew.get())->startAngle(), 1e-12);
  EXPECT_NEAR(3.14159265358979323846 * 1.5, static_cast<OdDbArc*>(pNew.get())->endAngle(), 1e-12);

  // An ellipse that is not round becomes a 2d polyline through points of the
  // ellipse, under the ellipse's id.
  OdDbEllipsePtr pFlat = added<OdDbEllipse>();
  pFlat->set(OdGePoint3d(0, 0, 3), OdGeVector3d::kZAxis, OdGeVector3d(0, 2, 0), 0.5, 0, 1.0);
  const OdDbObjectId flatId = pFlat->objectId();
  EXPECT_TRUE(oddbConvertByExplode(OdDbEntityPtr(pFlat), 16, true).isNull());
  EXPECT_TRUE(pFlat->objectId().isNull());
  {
    OdDbObjectPtr pNow = flatId.openObject();
    const OdDb2dPolyline* pPolyline = dynamic_cast<const OdDb2dPolyline*>(pNow.get());
    ASSERT_NE(nullptr, pPolyline);
    EXPECT_FALSE(pPolyline->isClosed());
    EXPECT_EQ(3.0, pPolyline->elevation());
    int count = 0;
    for (OdDbObjectIteratorPtr it = pPolyline->vertexIterator(); !it->done(); it->step(), ++count)
    {
      // The vertices joined the database with the polyline.
      EXPECT_FALSE(it->objectId().isNull());
      OdDbEntityPtr pEntity = it->entity();
      const OdGePoint3d p = pPolyline->vertexPosition(*static_cast<const OdDb2dVertex*>(pEntity.get()));
      EXPECT_NEAR(1.0, p.x * p.x + p.y * p.y / 4.0, 1e-9);
      EXPECT_NEAR(3.0, p.z, 1e-12);
      if (count == 0) { EXPECT_TRUE(p.isEqualTo(OdGePoint3d(0, 2, 3))); }
    }
    EXPECT_GE(count, 2);
  }
  // The polyline lies in the plane of the normal given, whatever its direction.
  {
    OdGePoint3dArray points;
    points.append(OdGePoint3d(5, 1, 2));
    points.append(OdGePoint3d(5, 3, 4));
    points.append(OdGePoint3d(5, -1, 7));
    OdDb2dPolylinePtr pTilted = oddbNewR12Polyline(points, OdGeVector3d(2, 0, 0), true);
    ASSERT_FALSE(pTilted.isNull());
    EXPECT_TRUE(pTilted->isClosed());
    EXPECT_TRUE(pTilted->normal().isEqualTo(OdGeVector3d::kXAxis));
    unsigned int i = 0;
    for (OdDbObjectIteratorPtr it = pTilted->vertexIterator(); !it->done(); it->step(), ++i)
    {
      OdDbEntityPtr pEntity = it->entity();
      ASSERT_LT(i, points.length());
      EXPECT_TRUE(pTilted->vertexPosition(*static_cast<const OdDb2dVertex*>(pEntity.get())).isEqualTo(points[i]));
    }
    EXPECT_EQ(3u, i);
    EXPECT_TRUE(oddbNewR12Polyline(points, OdGeVector3d(), false).isNull());
  }

  // A ray of no direction (as a file may hold it) explodes to nothing and is
  // erased.
  OdDbRayPtr pBroken = added<OdDbRay>();
  OdDbRayImpl::getImpl(pBroken)->m_unitDir = OdGeVector3d();
  oddbConvertByExplode(OdDbEntityPtr(pBroken), 16, true);
  // (Erased, or taken out of the drawing at once when nothing records undo.)
  EXPECT_TRUE(pBroken->isErased() || pBroken->objectId().isNull());

  // R12 needs the database for its settings.
  OdDbRayPtr pLoose = OdDbRay::createObject();
  pLoose->setUnitDir(OdGeVector3d(1, 0, 0));
  try
  {
    oddbConvertByExplode(OdDbEntityPtr(pLoose), 16, false);
    ADD_FAILURE() << "no error";
  }
  catch (const OdError& e)
  {
    EXPECT_EQ(eNoDatabase, e.code());
  }
}
// A spline saved to R12 becomes a polyline through points of it, finer for a
// smaller deviation: a 2d polyline in its plane, a 3d polyline when it is not
// planar.
TEST_F(EntityRoundTripTest, SplinesForR12BecomePolylines)
{
  struct Case
  {
    const char* name;
    std::vector<OdGePoint3d> controlPoints;
    double deviation;
    bool planar;
  };
  const Case cases[] = {
      {"planar, coarse", {{0, 0, 2}, {5, 10, 2}, {10, 0, 2}}, 0.5, true},
      {"planar, fine", {{0, 0, 2}, {5, 10, 2}, {10, 0, 2}}, 0.01, true},
      {"planar, no deviation", {{0, 0, 2}, {5, 10, 2}, {10, 0, 2}}, 0.0, true},
      {"not planar", {{0, 0, 0}, {5, 10, 3}, {10, 0, 0}}, 0.05, false},
  };
  std::vector<size_t> planarCounts;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    m_host.setR12SaveDeviation(c.deviation);
    OdDbSplinePtr pSpline = added<OdDbSpline>();
    OdGePoint3dArray points;
    for (const OdGePoint3d& p : c.controlPoints) points.append(p);
    OdGeDoubleArray knots;
    for (double k : {0.0, 0.0, 0.0, 1.0, 1.0, 1.0}) knots.append(k);
    pSpline->setNurbsData(2, false, false, false, points, knots, OdGeDoubleArray(), 1e-10, 1e-10);
    if (!c.planar)
    {
      // Three points are always planar: a fourth one out of their plane.
      points.append(OdGePoint3d(15, 5, -4));
      knots.insertAt(3, 0.5);
      pSpline->setNurbsData(2, false, false, false, points, knots, OdGeDoubleArray(), 1e-10, 1e-10);
    }
    OdGePoint3d start, end;
    ASSERT_EQ(eOk, pSpline->startPoint(start));
    ASSERT_EQ(eOk, pSpline->endPoint(end));
    const OdDbObjectId id = pSpline->objectId();
    EXPECT_TRUE(oddbConvertByExplode(OdDbEntityPtr(pSpline), 16, true).isNull());
    OdDbObjectPtr pNow = id.openObject();
    std::vector<OdGePoint3d> vertices;
    if (c.planar)
    {
      const OdDb2dPolyline* p2d = dynamic_cast<const OdDb2dPolyline*>(pNow.get());
      ASSERT_NE(nullptr, p2d);
      for (OdDbObjectIteratorPtr it = p2d->vertexIterator(); !it->done(); it->step())
      {
        OdDbEntityPtr pEntity = it->entity();
        vertices.push_back(p2d->vertexPosition(*static_cast<const OdDb2dVertex*>(pEntity.get())));
      }
      for (const OdGePoint3d& v : vertices) EXPECT_NEAR(2.0, v.z, 1e-9);
      planarCounts.push_back(vertices.size());
    }
    else
    {
      const OdDb3dPolyline* p3d = dynamic_cast<const OdDb3dPolyline*>(pNow.get());
      ASSERT_NE(nullptr, p3d);
      for (OdDbObjectIteratorPtr it = p3d->vertexIterator(); !it->done(); it->step())
      {
        EXPECT_FALSE(it->objectId().isNull());
        OdDbEntityPtr pEntity = it->entity();
        vertices.push_back(static_cast<const OdDb3dPolylineVertex*>(pEntity.get())->position());
      }
    }
    ASSERT_GE(vertices.size(), 3u);
    EXPECT_TRUE(vertices.front().isEqualTo(start));
    EXPECT_TRUE(vertices.back().isEqualTo(end));
  }
  ASSERT_EQ(3u, planarCounts.size());
  EXPECT_LT(planarCounts[0], planarCounts[1]);
  m_host.setR12SaveDeviation(0.0);
}
}  // namespace entity_round_trip_test
