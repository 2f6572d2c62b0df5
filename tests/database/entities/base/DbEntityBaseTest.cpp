// The entity base: common properties, their DWG and DXF forms and damaged values, entity chain
// links, overrule dispatch, traits handed to a drawing, visibility undo and audit.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../../dwgdxf/DwgRoundTripSupport.h"
#include "../../../dwgdxf/DxfRoundTripSupport.h"
#include "../../AuditFindingsTestSupport.h"
#include "../../StreamClassesTestSupport.h"
#include "../../proxies/RecordingWorldDraw.h"
#include "DbEntityAudit.h"
#include "Ge/OdGeMatrix3d.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbEntity.h"
#include "OdDbEntityImpl.h"
#include "OdDbFilerController.h"
#include "OdDbFullSubentPath.h"
#include "OdDbGripOverrule.h"
#include "OdDbLayerTable.h"
#include "OdDbLayerTableRecord.h"
#include "OdDbLinetypeTableRecord.h"
#include "OdDbObjectIterator.h"
#include "OdDbObjectIteratorImpl.h"
#include "OdDbStub.h"
#include "OdDbSymbolTable.h"
#include "OdDbTransformOverrule.h"
#include "OdDbVisibilityOverrule.h"
#include "OdError.h"
#include "OdResBuf.h"
#include "OdRxOverrule.h"
#include "OdStaticRxObject.h"
#include "RxDefineMembers.h"

namespace entity_base_test
{
// An entity class of the tests with nothing of its own: it files only the
// common entity data.
class Sample : public OdDbEntity
{
 public:
  ODRX_DECLARE_MEMBERS(Sample);
};
OdRxObjectPtr Sample::pseudoConstructor()
{
  return OdRxObjectPtr(new Sample, kOdRxObjAttach);
}
ODRX_DEFINE_MEMBERS_EX(Sample, OdDbEntity, L"TestEntityBaseSample", &Sample::pseudoConstructor, 0, 0, 0,
                       L"TESTSAMPLE", L"", 0)

OdResult codeOf(const std::function<void()>& call)
{
  try
  {
    call();
  }
  catch (const OdError& e)
  {
    return e.code();
  }
  return eOk;
}

class EntityBaseTest : public dbservices::DwgModuleFixture
{
 protected:
  void SetUp() override
  {
    DwgModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    Sample::registerClass();
    m_pDb = m_host.createDatabase(true, 0);
    m_dashed = addLinetype(L"DASHED");
    m_walls = addLayer(L"Walls");
  }
  void TearDown() override
  {
    OdRxOverrule::setIsOverruling(false);
    m_pDb.release();
    Sample::unregisterClass();
    DwgModuleFixture::TearDown();
  }

  OdDbObjectId addLayer(const wchar_t* name)
  {
    OdDbSymbolTablePtr pTable = m_pDb->getLayerTableId().openObjectOrThrow(kOpenForWrite);
    OdDbLayerTableRecordPtr pLayer = OdDbLayerTableRecord::createObject();
    pLayer->setName(OdString(name));
    return pTable->add(pLayer);
  }
  OdDbObjectId addLinetype(const wchar_t* name)
  {
    OdDbSymbolTablePtr pTable = m_pDb->getLinetypeTableId().openObjectOrThrow(kOpenForWrite);
    OdDbLinetypeTableRecordPtr pLinetype = OdDbLinetypeTableRecord::createObject();
    pLinetype->setName(OdString(name));
    return pTable->add(pLinetype);
  }
  // A new resident sample, still open for write.
  OdSmartPtr<Sample> added()
  {
    OdSmartPtr<Sample> pEntity = Sample::createObject();
    m_pDb->addObject(pEntity);
    return pEntity;
  }
  static OdDbEntityImpl* implOf(const OdDbEntity* pEntity) { return OdDbEntityImpl::getImpl(pEntity); }

  // A sample with every common property off its default.
  OdSmartPtr<Sample> rich()
  {
    OdSmartPtr<Sample> p = added();
    p->setLayerId(m_walls);
    p->setLinetypeId(m_dashed);
    OdCmColor color;
    color.setRGB(10, 20, 30);
    p->setColor(color);
    p->setTransparency(OdCmTransparency(0x02000040));
    p->setLinetypeScale(2.5);
    p->setLineWeight(OdDb::LineWeight(50));
    p->setShadowFlagB(false);
    implOf(p)->setPlotStyleNameRaw(OdDb::kPlotStyleNameByBlock, OdDbObjectId(), false);
    implOf(p)->setVisualStyleIdAt(1, m_walls);
    p->setVisibility(OdDb::kInvisible);
    return p;
  }

  OdBinaryData writeFile(const OdDbObject* pObject, int version)
  {
    m_controller.attachDatabase(version, m_pDb);
    return dwg_round_trip::writeFile(m_controller, pObject, version);
  }
  void readFile(OdDbObject* pObject, OdBinaryData& data, int version)
  {
    m_controller.attachDatabase(version, m_pDb);
    dwg_round_trip::readFile(m_controller, pObject, data, version);
  }
  // The groups of the entity, which must be closed (a file filer refuses
  // objects open for write).
  std::string writeDxf(const OdDbObjectId& id, int version)
  {
    static_cast<OdDbStub*>(id)->clearFlags(OdDbStub::kSaved);
    OdDbObjectPtr pObject = id.openObject();
    return dxf_round_trip::writeAscii(m_controller, m_pDb, pObject, version);
  }
  OdResult readDxf(OdDbObject* pObject, const std::string& bytes, int version)
  {
    OdStreamBufPtr pIn;
    OdSmartPtr<OdDbDxfFiler> pFiler = dxf_round_trip::openAscii(m_loader, m_pDb, m_input, pIn, bytes, version);
    EXPECT_EQ(0, pFiler->nextGroupCode());
    pFiler->readString();
    return pObject->dxfIn(pFiler);
  }
  // The groups of a sample written at the version with `groups` after its
  // subclass marker.
  static std::string sampleDxf(const std::string& groups)
  {
    return "0\nTESTSAMPLE\n5\n1FFF\n100\nAcDbEntity\n" + groups + "0\nEOF\n";
  }

  OdStaticRxObject<dbservices::DrawingHostServices> m_host;
  OdDbDatabasePtr m_pDb;
  OdDbObjectId m_dashed, m_walls;
  OdStaticRxObject<OdDbFilerController> m_controller;
  OdStaticRxObject<OdDbFilerController> m_loader;
  std::string m_input;
};

// Properties ----------------------------------------------------------------------------------

TEST_F(EntityBaseTest, ANewEntityResolvesTheDrawingDefaultsWithoutSetters)
{
  OdSmartPtr<Sample> p = added();
  EXPECT_EQ(L"0", text(p->layer()));
  EXPECT_EQ(m_pDb->getLayerZeroId(), p->layerId());
  EXPECT_EQ(m_pDb->getLinetypeByLayerId(), p->linetypeId());
  EXPECT_TRUE(p->color().isByLayer());
  EXPECT_EQ(256, p->colorIndex());
  EXPECT_EQ(OdDb::LineWeight(-1), p->lineWeight());
  EXPECT_EQ(1.0, p->linetypeScale());
  OdDbObjectId plotStyleId;
  EXPECT_EQ(OdDb::kPlotStyleNameByLayer, p->getPlotStyleNameId(plotStyleId));
  EXPECT_EQ(OdDb::kVisible, p->visibility());
  EXPECT_TRUE(p->shadowFlagA());
  EXPECT_TRUE(p->shadowFlagB());
}

TEST_F(EntityBaseTest, LineweightsOutsideTheTableReadBackAsByLayer)
{
  struct Case
  {
    int set, got;
  } cases[] = {{0, 0}, {5, 5}, {211, 211}, {-2, -2}, {-3, -3}, {-1, -1}, {7, -1}, {212, -1}, {-4, -1}};
  OdSmartPtr<Sample> p = added();
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.set);
    p->setLineWeight(OdDb::LineWeight(c.set));
    EXPECT_EQ(c.got, int(p->lineWeight()));
  }
  p->setLineWeight(OdDb::LineWeight(-1));
  EXPECT_EQ(29, implOf(p)->m_lineWeightIndex);
}

TEST_F(EntityBaseTest, SetterChecksRefuseBeforeAnyChange)
{
  OdSmartPtr<Sample> p = added();
  const OdDbObjectId hidden = addLayer(L"*Hidden");
  EXPECT_EQ(eHiddenLayerNotAllowed, p->setLayerId(hidden));
  EXPECT_EQ(m_pDb->getLayerZeroId(), p->layerId());
  EXPECT_EQ(eOk, p->setLayerId(hidden, true, true));
  EXPECT_EQ(eHiddenLayerNotAllowed, p->setLayerId(m_walls));
  EXPECT_EQ(hidden, p->layerId());
  EXPECT_EQ(eKeyNotFound, p->setLayer(L"NoSuchLayer"));
  EXPECT_EQ(eOk, p->setLayer(L"Walls", true, true));
  EXPECT_EQ(eInvalidSymbolTableName, codeOf([&] { p->setLinetype(L"NoSuchLinetype"); }));
  EXPECT_EQ(eOk, p->setLinetype(L"DASHED"));
  EXPECT_EQ(m_dashed, p->linetypeId());
  EXPECT_EQ(eInvalidIndex, p->setVisualStyleId(m_walls, 3));
  EXPECT_EQ(eInvalidIndex, codeOf([&] { p->visualStyleId(3); }));

  // Without a database.
  OdSmartPtr<Sample> pLoose = Sample::createObject();
  EXPECT_EQ(eNoDatabase, pLoose->setLayer(L"Walls"));
  EXPECT_EQ(eNoDatabase, codeOf([&] { pLoose->setLinetype(L"DASHED"); }));
  EXPECT_EQ(eNoDatabase, codeOf([&] { pLoose->setPlotStyleName(L"ByLayer"); }));
  EXPECT_EQ(eNoDatabase, codeOf([&] { pLoose->applyDatabaseDefaults(); }));
}

TEST_F(EntityBaseTest, DatabaseDefaultsKeepWhatWasSetExplicitly)
{
  OdSmartPtr<Sample> p = added();
  p->setLinetypeScale(3.0);
  p->setVisibility(OdDb::kInvisible);
  p->applyDatabaseDefaults();
  EXPECT_EQ(3.0, p->linetypeScale());
  EXPECT_EQ(OdDb::kVisible, p->visibility());
  EXPECT_EQ(m_pDb->getCLAYER(), p->layerId());

  // After a file read every property counts as set.
  OdSmartPtr<Sample> pRead = added();
  implOf(pRead)->m_explicitFlags = OdDbEntityImpl::kReadFromFile;
  pRead->setColorIndex(3);
  implOf(pRead)->m_explicitFlags = OdDbEntityImpl::kReadFromFile;
  pRead->applyDatabaseDefaults();
  EXPECT_EQ(3, pRead->colorIndex());

  OdDbDatabasePtr pOther = m_host.createDatabase(true, 0);
  EXPECT_EQ(eWrongDatabase, codeOf([&] { p->applyDatabaseDefaults(pOther); }));
}

TEST_F(EntityBaseTest, CopiedPropertiesLeaveVisualStylesAndCaches)
{
  OdSmartPtr<Sample> pSource = rich();
  implOf(pSource)->setMaterialMode(OdDbEntityImpl::kMaterialGlobal);
  implOf(pSource)->m_entityFlags |= OdDbEntityImpl::kHasDgnModifiers;
  OdSmartPtr<Sample> p = added();
  p->copyPropertiesFrom(pSource);
  EXPECT_EQ(m_walls, p->layerId());
  EXPECT_EQ(m_dashed, p->linetypeId());
  EXPECT_EQ(pSource->entityColor(), p->entityColor());
  EXPECT_EQ(pSource->transparency(), p->transparency());
  EXPECT_EQ(2.5, p->linetypeScale());
  EXPECT_EQ(OdDb::LineWeight(50), p->lineWeight());
  EXPECT_EQ(OdDb::kInvisible, p->visibility());
  EXPECT_FALSE(p->shadowFlagB());
  EXPECT_EQ(OdDbEntityImpl::kMaterialGlobal, implOf(p)->materialMode());
  EXPECT_EQ(0, implOf(p)->m_entityFlags & OdDbEntityImpl::kHasDgnModifiers);
  EXPECT_TRUE(p->visualStyleId(1).isNull());
}

TEST_F(EntityBaseTest, PlotStyleNamesNeedNamedMode)
{
  OdSmartPtr<Sample> p = added();
  const bool bColorMode = m_pDb->getPSTYLEMODE();
  if (bColorMode)
  {
    EXPECT_EQ(ePlotStyleIsInColorDependentMode, p->setPlotStyleName(L"ByBlock"));
    EXPECT_EQ(ePlotStyleIsInColorDependentMode, p->setPlotStyleNameByType(OdDb::kPlotStyleNameByBlock));
    p->setColorIndex(5);
    EXPECT_EQ(L"Color_5", text(p->plotStyleName()));
    m_pDb->setPSTYLEMODERaw(0);
  }
  EXPECT_EQ(eOk, p->setPlotStyleName(L"byblock"));
  OdDbObjectId id;
  EXPECT_EQ(OdDb::kPlotStyleNameByBlock, p->getPlotStyleNameId(id));
  EXPECT_EQ(L"ByBlock", text(p->plotStyleName()));
  EXPECT_EQ(eOk, p->setPlotStyleName(L"Thin"));
  EXPECT_EQ(OdDb::kPlotStyleNameById, p->getPlotStyleNameId(id));
  EXPECT_FALSE(id.isNull());
  EXPECT_EQ(L"Thin", text(p->plotStyleName()));
}

// DWG -------------------------------------------------------------------------------------------

// Every common property through the file layout of each version: what the
// version holds comes back, the rest keeps its default.
TEST_F(EntityBaseTest, CommonDataRoundTripsThroughEveryFileVersion)
{
  OdSmartPtr<Sample> pSource = rich();
  for (int version : {16, 19, 21, 22, 23, 25, 27, 29, 31, 33})
  {
    SCOPED_TRACE(version);
    OdBinaryData data = writeFile(pSource, version);
    OdSmartPtr<Sample> pBack = added();
    readFile(pBack, data, version);
    EXPECT_EQ(m_walls, pBack->layerId());
    EXPECT_EQ(m_dashed, pBack->linetypeId());
    EXPECT_EQ(2.5, pBack->linetypeScale());
    EXPECT_EQ(OdDb::kInvisible, pBack->visibility());
    EXPECT_EQ(OdDbEntityImpl::kReadFromFile, implOf(pBack)->m_explicitFlags);
    if (version > 23)
    {
      EXPECT_EQ(pSource->entityColor(), pBack->entityColor());
      EXPECT_EQ(pSource->transparency(), pBack->transparency());
    }
    else
    {
      EXPECT_EQ(OdCmEntityColor::kByACI, pBack->entityColor().colorMethod());
      EXPECT_EQ(OdCmTransparency(), pBack->transparency());
    }
    if (version > 21)
    {
      EXPECT_EQ(OdDb::LineWeight(50), pBack->lineWeight());
      OdDbObjectId id;
      EXPECT_EQ(OdDb::kPlotStyleNameByBlock, pBack->getPlotStyleNameId(id));
    }
    EXPECT_EQ(version > 25, !pBack->shadowFlagB());
    EXPECT_EQ(version > 27 ? m_walls : OdDbObjectId(), pBack->visualStyleId(1));
  }
}

TEST_F(EntityBaseTest, CommonDataRoundTripsThroughTheOtherFilers)
{
  OdSmartPtr<Sample> pSource = rich();
  implOf(pSource)->resizeValueArray(3)[0] = 7;
  for (OdDbFiler::FilerType kind : {OdDbFiler::kCopyFiler, OdDbFiler::kUndoFiler, OdDbFiler::kBagFiler,
                                    OdDbFiler::kPageFiler, OdDbFiler::kDeepCloneFiler, OdDbFiler::kIdFiler})
  {
    SCOPED_TRACE(int(kind));
    OdBinaryData data = dwg_round_trip::writeStream(m_pDb, pSource, kind, 33);
    OdSmartPtr<Sample> pBack = added();
    dwg_round_trip::readStream(m_pDb, pBack, data, kind, 33);
    EXPECT_EQ(m_walls, pBack->layerId());
    EXPECT_EQ(pSource->entityColor(), pBack->entityColor());
    EXPECT_EQ(pSource->transparency(), pBack->transparency());
    EXPECT_EQ(OdDb::LineWeight(50), pBack->lineWeight());
    EXPECT_EQ(OdDb::kInvisible, pBack->visibility());
    EXPECT_FALSE(pBack->shadowFlagB());
    EXPECT_EQ(m_walls, pBack->visualStyleId(1));
    EXPECT_EQ(implOf(pSource)->m_explicitFlags, implOf(pBack)->m_explicitFlags);
    OdUInt32 n = 0;
    implOf(pBack)->valueArray(&n);
    EXPECT_EQ(kind == OdDbFiler::kIdFiler ? 0u : 3u, n);
  }
}

// The R13-R2000 chain links: neighbours by handle need no references, a link
// to the entity itself is dropped, writing consumes the links.
TEST_F(EntityBaseTest, EntityLinksOfTheOlderLayouts)
{
  OdSmartPtr<Sample> pFirst = added();
  OdSmartPtr<Sample> pMiddle = added();
  OdSmartPtr<Sample> pLast = added();
  implOf(pMiddle)->setEntityLinks(pFirst->objectId(), pMiddle->objectId());
  EXPECT_EQ(pFirst->objectId(), implOf(pMiddle)->prevEntityId());
  EXPECT_TRUE(implOf(pMiddle)->nextEntityId().isNull());
  implOf(pMiddle)->setEntityLinks(pMiddle->objectId(), pMiddle->objectId());
  EXPECT_TRUE(implOf(pMiddle)->hasNoEntityLinks());

  implOf(pMiddle)->setEntityLinks(pFirst->objectId(), pLast->objectId());
  const bool bNeighbours = OdUInt64(pFirst->objectId().getHandle()) + 1 == OdUInt64(pMiddle->objectId().getHandle()) &&
                           OdUInt64(pMiddle->objectId().getHandle()) + 1 == OdUInt64(pLast->objectId().getHandle());
  ASSERT_TRUE(bNeighbours);
  OdBinaryData data = writeFile(pMiddle, 23);
  EXPECT_TRUE(implOf(pMiddle)->hasNoEntityLinks());
  OdSmartPtr<Sample> pBack = added();
  // Read back in place of the middle entity: the handles around it name its neighbours.
  readFile(pMiddle, data, 23);
  EXPECT_EQ(pFirst->objectId(), implOf(pMiddle)->prevEntityId());
  EXPECT_EQ(pLast->objectId(), implOf(pMiddle)->nextEntityId());
}

// A chain whose links come back to an entity already passed ends there, in
// both directions, and never yields an entity twice.
TEST_F(EntityBaseTest, AWalkOverLinksStopsAtTheFirstRepeatedEntity)
{
  OdDbObjectIdArray ids;
  for (int i = 0; i < 4; ++i) ids.push_back(added()->objectId());
  auto link = [&](int i, int prev, int next)
  {
    OdDbEntityPtr p = ids[i].openObject(kOpenForWrite);
    implOf(p)->setEntityLinks(prev < 0 ? OdDbObjectId() : ids[prev], next < 0 ? OdDbObjectId() : ids[next]);
  };
  // 0 -> 1 -> 2 -> 3 -> 1 (a circle behind the first entity).
  link(0, -1, 1);
  link(1, 0, 2);
  link(2, 1, 3);
  link(3, 2, 1);
  OdDbObjectIteratorPtr pIter = OdDbAc15ListObjectIteratorImpl::createObject(ids[0], ids[3]);
  std::vector<OdDbObjectId> seen;
  for (pIter->start(); !pIter->done() && seen.size() < 20; pIter->step()) seen.push_back(pIter->objectId());
  EXPECT_EQ(std::vector<OdDbObjectId>({ids[0], ids[1], ids[2], ids[3]}), seen);
}

// Values a file may hold that no entity can: repaired, never used as they are.
TEST_F(EntityBaseTest, DamagedDwgValuesAreRepaired)
{
  struct Case
  {
    const char* what;
    int version;
    std::function<void(OdDbDwgFiler*)> write;
    std::function<void(Sample*)> check;
  };
  const OdDbObjectId layer = m_walls;
  OdSmartPtr<Sample> pPart = added();
  auto head = [&pPart](OdDbDwgFiler* f, int)
  {
    f->writeBool(false);  // entity mode: the whole object part follows
    f->writeBool(false);
    pPart->OdDbObject::writeDwgFields(f);
  };
  auto tail = [layer](OdDbDwgFiler* f, OdUInt8 lineweight)
  {
    f->writeDouble(1.0);
    f->writeHardPointerId(layer);
    f->writeBool(false);  // ByLayer linetype
    f->writeBool(false);
    f->writeBool(false);  // ByLayer material
    f->writeBool(false);
    f->writeUInt8(0xFF);  // shadow flags: only two bits count
    f->writeBool(false);  // plot style ByLayer
    f->writeBool(false);
    f->writeBool(false);  // no visual styles
    f->writeBool(false);
    f->writeBool(false);
    f->writeInt16(0);
    f->writeUInt8(lineweight);
  };
  const Case cases[] = {
      {"colour index 300", 33,
       [&](OdDbDwgFiler* f)
       {
         head(f, 33);
         f->writeInt16(300);
         tail(f, 29);
       },
       [](Sample* p) { EXPECT_EQ(256, p->colorIndex()); }},
      {"colour word with method 0xC6", 33,
       [&](OdDbDwgFiler* f)
       {
         head(f, 33);
         f->writeInt16(OdInt16(0x8000 | 5));
         f->writeInt32(OdInt32(0xC6000001u));
         tail(f, 29);
       },
       [](Sample* p) { EXPECT_EQ(5, p->colorIndex()); }},
      {"transparency method 9", 33,
       [&](OdDbDwgFiler* f)
       {
         head(f, 33);
         f->writeInt16(OdInt16(0x2000 | 256));
         f->writeInt32(OdInt32(0x09000010u));
         tail(f, 29);
       },
       [](Sample* p) { EXPECT_EQ(OdCmTransparency(), p->transparency()); }},
      {"lineweight index 200", 33,
       [&](OdDbDwgFiler* f)
       {
         head(f, 33);
         f->writeInt16(256);
         tail(f, 200);
       },
       [](Sample* p)
       {
         EXPECT_EQ(OdDb::LineWeight(-1), p->lineWeight());
         EXPECT_EQ(29, OdDbEntityImpl::getImpl(p)->m_lineWeightIndex);
         EXPECT_FALSE(p->shadowFlagA());
         EXPECT_FALSE(p->shadowFlagB());
       }},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdBinaryData data;
    OdStaticRxObject<dwg_round_trip::KindStream> out;
    out.kind = OdDbFiler::kFileFiler;
    out.version = c.version;
    out.pDb = m_pDb;
    out.openWrite(&data);
    c.write(&out);
    out.truncateToUsed();
    OdStaticRxObject<dwg_round_trip::KindStream> in;
    in.kind = OdDbFiler::kFileFiler;
    in.version = c.version;
    in.pDb = m_pDb;
    in.openRead(&data);
    OdSmartPtr<Sample> p = added();
    EXPECT_EQ(eOk, p->readDwgFields(&in));
    c.check(p);
    EXPECT_EQ(layer, p->layerId());
  }
}

// Cut records and graphics counts that no data backs end in an error, not in
// an allocation of what they claim.
TEST_F(EntityBaseTest, CutDwgRecordsAndHugeGraphicsCountsFail)
{
  OdSmartPtr<Sample> pSource = rich();
  implOf(pSource)->resizeValueArray(16);
  for (OdDbFiler::FilerType kind : {OdDbFiler::kFileFiler, OdDbFiler::kCopyFiler})
  {
    OdBinaryData whole = dwg_round_trip::writeStream(m_pDb, pSource, kind, 33);
    for (OdUInt32 length = 0; length + 1 < whole.size(); length += 3)
    {
      SCOPED_TRACE(length);
      OdBinaryData cut;
      cut.resize(length);
      if (length) std::memcpy(cut.begin(), whole.asArrayPtr(), length);
      OdSmartPtr<Sample> pBack = added();
      EXPECT_NE(eOk, codeOf([&] { dwg_round_trip::readStream(m_pDb, pBack, cut, kind, 33); }));
    }
  }
  for (OdInt32 count : {-1, 0x7FFFFFFF})
  {
    SCOPED_TRACE(count);
    class CountPatch : public dwg_round_trip::KindStream
    {
     public:
      OdInt32 value = 0;
      bool bPatch = false;
      void writeBytes(const void* p, OdUInt32 n) override { dwg_round_trip::KindStream::writeBytes(p, n); }
      void writeInt32(OdInt32 v) override { dwg_round_trip::KindStream::writeInt32(v == 16 && bPatch ? value : v); }
    };
    OdBinaryData data;
    OdStaticRxObject<CountPatch> out;
    out.kind = OdDbFiler::kCopyFiler;
    out.pDb = m_pDb;
    out.value = count;
    out.bPatch = true;
    out.openWrite(&data);
    pSource->writeDwgFields(&out);
    out.truncateToUsed();
    OdSmartPtr<Sample> pBack = added();
    EXPECT_NE(eOk, codeOf([&] { dwg_round_trip::readStream(m_pDb, pBack, data, OdDbFiler::kCopyFiler, 33); }));
  }
}

// DXF -------------------------------------------------------------------------------------------

TEST_F(EntityBaseTest, CommonDataRoundTripsThroughDxf)
{
  const OdDbObjectId sourceId = rich()->objectId();
  // Up to R12 only the classes of the fixed DWG types are written.
  EXPECT_EQ("0\nEOF\n", [&] {
    std::string out;
    for (char c : writeDxf(sourceId, 16))
      if (c != ' ' && c != '\r') out += c;
    return out;
  }());
  OdDbEntityPtr pSource = sourceId.openObject();
  for (int version : {23, 33})
  {
    SCOPED_TRACE(version);
    const std::string dxf = writeDxf(sourceId, version);
    const auto groups = dxf_round_trip::groupsOf(dxf);
    EXPECT_EQ("Walls", dxf_round_trip::groupValue(groups, 8));
    EXPECT_EQ("DASHED", dxf_round_trip::groupValue(groups, 6));
    EXPECT_EQ("1", dxf_round_trip::groupValue(groups, 380));
    EXPECT_EQ(version > 23, dxf_round_trip::hasGroup(groups, 440));
    EXPECT_EQ(version > 25, dxf_round_trip::hasGroup(groups, 284));
    OdSmartPtr<Sample> pBack = added();
    EXPECT_EQ(eOk, readDxf(pBack, dxf, version));
    EXPECT_EQ(m_walls, pBack->layerId());
    EXPECT_EQ(m_dashed, pBack->linetypeId());
    EXPECT_EQ(2.5, pBack->linetypeScale());
    EXPECT_EQ(OdDb::kInvisible, pBack->visibility());
    EXPECT_EQ(OdDb::LineWeight(50), pBack->lineWeight());
    OdDbObjectId id;
    EXPECT_EQ(OdDb::kPlotStyleNameByBlock, pBack->getPlotStyleNameId(id));
    EXPECT_EQ(OdDbEntityImpl::kReadFromFile, implOf(pBack)->m_explicitFlags);
    if (version > 23)
    {
      EXPECT_EQ(pSource->entityColor(), pBack->entityColor());
      EXPECT_EQ(pSource->transparency(), pBack->transparency());
      EXPECT_FALSE(pBack->shadowFlagB());
    }
  }
  // The R12 groups read back.
  OdSmartPtr<Sample> pR12 = added();
  EXPECT_EQ(eOk, readDxf(pR12, "0\nTESTSAMPLE\n5\n1FFF\n8\nWalls\n6\nDASHED\n62\n5\n60\n1\n0\nEOF\n", 16));
  EXPECT_EQ(m_walls, pR12->layerId());
  EXPECT_EQ(m_dashed, pR12->linetypeId());
  EXPECT_EQ(5, pR12->colorIndex());
  EXPECT_EQ(OdDb::kInvisible, pR12->visibility());
}

TEST_F(EntityBaseTest, DxfLinetypeNamesAndOmittedDefaults)
{
  OdDbObjectId id;
  auto linetypeGroup = [&](const OdDbObjectId& linetypeId, int version)
  {
    {
      OdDbEntityPtr p = id.openObject(kOpenForWrite);
      p->setLinetypeId(linetypeId);
    }
    return dxf_round_trip::groupValue(dxf_round_trip::groupsOf(writeDxf(id, version)), 6);
  };
  id = added()->objectId();
  EXPECT_EQ("CONTINUOUS", linetypeGroup(m_pDb->getLinetypeContinuousId(), 21));
  EXPECT_EQ("Continuous", linetypeGroup(m_pDb->getLinetypeContinuousId(), 23));
  EXPECT_EQ("BYBLOCK", linetypeGroup(m_pDb->getLinetypeByBlockId(), 21));
  EXPECT_EQ("ByBlock", linetypeGroup(m_pDb->getLinetypeByBlockId(), 33));
  EXPECT_EQ("-", linetypeGroup(m_pDb->getLinetypeByLayerId(), 33));
  const auto groups = dxf_round_trip::groupsOf(writeDxf(id, 33));
  for (int code : {48, 62, 370, 380, 390, 440, 60, 284})
  {
    SCOPED_TRACE(code);
    EXPECT_FALSE(dxf_round_trip::hasGroup(groups, code));
  }
}

// Values a DXF file may hold that no entity can: repaired.
TEST_F(EntityBaseTest, DamagedDxfValuesAreRepaired)
{
  struct Case
  {
    const char* groups;
    std::function<void(Sample*)> check;
  } cases[] = {
      {"62\n-5\n", [](Sample* p) { EXPECT_EQ(256, p->colorIndex()); }},
      {"62\n9999\n", [](Sample* p) { EXPECT_EQ(256, p->colorIndex()); }},
      {"370\n7\n", [](Sample* p) { EXPECT_EQ(OdDb::LineWeight(-1), p->lineWeight()); }},
      {"370\n-30000\n", [](Sample* p) { EXPECT_EQ(OdDb::LineWeight(-1), p->lineWeight()); }},
      {"380\n9\n",
       [](Sample* p)
       {
         OdDbObjectId id;
         EXPECT_EQ(OdDb::kPlotStyleNameByLayer, p->getPlotStyleNameId(id));
       }},
      {"380\n-1\n",
       [](Sample* p)
       {
         OdDbObjectId id;
         EXPECT_EQ(OdDb::kPlotStyleNameByLayer, p->getPlotStyleNameId(id));
       }},
      {"440\n-1\n", [](Sample* p) { EXPECT_EQ(OdCmTransparency(), p->transparency()); }},
      {"284\n255\n", [](Sample* p) { EXPECT_EQ(3, OdDbEntityImpl::getImpl(p)->shadowFlags()); }},
      {"6\nNoSuchLinetype\n",
       [this](Sample* p) { EXPECT_EQ(m_pDb->getLinetypeByLayerId(), p->linetypeId()); }},
      {"8\n  Walls  \n", [this](Sample* p) { EXPECT_EQ(m_walls, p->layerId()); }},
      {"8\nNewLayer\n", [](Sample* p) { EXPECT_EQ(L"NewLayer", text(p->layer())); }},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.groups);
    OdSmartPtr<Sample> p = added();
    EXPECT_EQ(eOk, readDxf(p, sampleDxf(c.groups), 33));
    c.check(p);
  }
}

TEST_F(EntityBaseTest, DxfWithoutTheEntityMarkerLeavesTheDataAlone)
{
  OdSmartPtr<Sample> p = added();
  p->setColorIndex(3);
  EXPECT_EQ(eOk, readDxf(p, "0\nTESTSAMPLE\n5\n1FFF\n62\n5\n0\nEOF\n", 33));
  EXPECT_EQ(3, p->colorIndex());
}

// Overrules ----------------------------------------------------------------------------------

// A transform overrule that logs and passes on (or answers itself).
class LoggingTransform : public OdStaticRxObject<OdDbTransformOverrule>
{
 public:
  LoggingTransform(std::vector<std::string>& log, const char* name) : m_log(log), m_name(name) {}
  bool isApplicable(const OdRxObject*) const override { return bApplicable; }
  OdResult applyTransform(OdDbEntity* pSubject, const OdGeMatrix3d& xform) override
  {
    m_log.push_back(m_name);
    return bPassOn ? OdDbTransformOverrule::applyTransform(pSubject, xform) : eInvalidInput;
  }
  bool bApplicable = true;
  bool bPassOn = true;

 private:
  std::vector<std::string>& m_log;
  const char* m_name;
};

TEST_F(EntityBaseTest, TransformOverrulesStackAndDefaultToTheEntity)
{
  std::vector<std::string> log;
  LoggingTransform first(log, "first"), second(log, "second");
  ASSERT_EQ(eOk, OdRxOverrule::addOverrule(Sample::classDesc(), &second));
  ASSERT_EQ(eOk, OdRxOverrule::addOverrule(Sample::classDesc(), &first));
  OdSmartPtr<Sample> p = added();
  const OdGeMatrix3d rotation = OdGeMatrix3d::rotation(0.5, OdGeVector3d::kZAxis, OdGePoint3d::kOrigin);

  struct Case
  {
    bool overruling, firstApplies, firstPasses;
    std::vector<std::string> log;
    OdResult result;
  } cases[] = {
      {false, true, true, {}, eNotApplicable},
      {true, true, true, {"first", "second"}, eNotApplicable},
      {true, false, true, {"second"}, eNotApplicable},
      {true, true, false, {"first"}, eInvalidInput},
  };
  for (const Case& c : cases)
  {
    log.clear();
    OdRxOverrule::setIsOverruling(c.overruling);
    first.bApplicable = c.firstApplies;
    first.bPassOn = c.firstPasses;
    EXPECT_EQ(c.result, p->applyTransform(rotation));
    EXPECT_EQ(c.log, log);
  }
  OdRxOverrule::setIsOverruling(false);
  EXPECT_EQ(eOk, OdRxOverrule::removeOverrule(Sample::classDesc(), &first));
  EXPECT_EQ(eOk, OdRxOverrule::removeOverrule(Sample::classDesc(), &second));
}

// A visibility overrule that hides every entity it applies to: the traits
// step asks it too.
class HidingVisibility : public OdStaticRxObject<OdDbVisibilityOverrule>
{
 public:
  bool isApplicable(const OdRxObject*) const override { return true; }
  OdDb::Visibility isVisible(const OdDbEntity*) override { return OdDb::kInvisible; }
};

TEST_F(EntityBaseTest, VisibilityOverruleReachesTheTraitsStep)
{
  HidingVisibility hiding;
  ASSERT_EQ(eOk, OdRxOverrule::addOverrule(OdDbEntity::classDesc(), &hiding));
  OdSmartPtr<Sample> p = added();
  OdStaticRxObject<OdGiDrawableTraits> plain;
  EXPECT_EQ(1u, p->setAttributes(&plain));
  OdRxOverrule::setIsOverruling(true);
  EXPECT_EQ(OdDb::kInvisible, p->visibility());
  EXPECT_EQ(0x11u, p->setAttributes(&plain));
  OdRxOverrule::setIsOverruling(false);
  EXPECT_EQ(eOk, OdRxOverrule::removeOverrule(OdDbEntity::classDesc(), &hiding));
}

TEST_F(EntityBaseTest, OverruleClassesRegisterOnce)
{
  EXPECT_NE(nullptr, OdDbTransformOverrule::classDesc());
  EXPECT_EQ(eExtendedError, codeOf([] { OdDbTransformOverrule::registerClass(); }));
  OdDbTransformOverrule::unregisterClass();
  EXPECT_EQ(eNotInitializedYet, codeOf([] { OdDbTransformOverrule::unregisterClass(); }));
  OdDbTransformOverrule::registerClass();
}

TEST_F(EntityBaseTest, DefaultAnswersOfTheEntityOperations)
{
  OdSmartPtr<Sample> p = added();
  EXPECT_EQ(eNotApplicable, p->applyTransform(OdGeMatrix3d::rotation(1.0, OdGeVector3d::kXAxis, OdGePoint3d::kOrigin)));
  EXPECT_EQ(eCannotTransformByNonUniformScalingMatrix, p->applyTransform(OdGeMatrix3d::scaling(OdGeScale3d(1, 2, 1), OdGePoint3d::kOrigin)));
  OdDbEntityPtr pCopy;
  EXPECT_EQ(eNotApplicable, p->transformedCopy(OdGeMatrix3d(), pCopy));
  EXPECT_TRUE(pCopy.isNull());
  OdRxObjectPtrArray pieces;
  EXPECT_EQ(eNotApplicable, p->explode(pieces));
  OdGePoint3dArray points;
  EXPECT_EQ(eNotImplementedYet, p->gripPoints(points));
  EXPECT_EQ(eNotImplementedYet, p->intersectWith(p, OdDb::kOnBothOperands, points));
  OdIntArray none, one;
  one.push_back(0);
  EXPECT_EQ(eInvalidInput, p->moveStretchPoints(none, OdGeVector3d::kXAxis));
  EXPECT_EQ(eNotImplementedYet, p->moveStretchPoints(one, OdGeVector3d::kXAxis));
  EXPECT_EQ(eInvalidInput, p->moveGripPoints(none, OdGeVector3d::kXAxis));
  EXPECT_EQ(eNotApplicable, p->moveGripPoints(one, OdGeVector3d::kXAxis));
  OdGeMatrix3d xform = OdGeMatrix3d::translation(OdGeVector3d(1, 2, 3));
  EXPECT_EQ(eNotApplicable, p->contentsTransform(xform));
  EXPECT_EQ(OdGeMatrix3d(), xform);
  EXPECT_TRUE(p->subentPtr(OdDbFullSubentPath()).isNull());
  EXPECT_EQ(eObjectToMoveNotAnEntity, oddbNotifyGsModelOfEntity(m_walls));
  EXPECT_EQ(eObjectToMoveNotAnEntity, oddbNotifyGsModelOfEntity(OdDbObjectId()));
  const OdDbObjectId id = p->objectId();
  p.release();
  EXPECT_EQ(eOk, oddbNotifyGsModelOfEntity(id));
}

// Traits and visibility ----------------------------------------------------------------------

class ShadowTraits : public recording_draw::RecordingDraw::Traits
{
 public:
  void setShadowFlags(ShadowFlags flags) override { d->add("shadows " + std::to_string(int(flags))); }
  void setVisualStyle(OdDbStub* id) override { d->add("visualstyle " + recording_draw::stub(id)); }
};

TEST_F(EntityBaseTest, TraitsGetTheCommonPropertiesInOrder)
{
  OdSmartPtr<Sample> p = rich();
  p->setVisibility(OdDb::kVisible);
  implOf(p)->setVisualStyleIdAt(0, m_walls);
  recording_draw::RecordingDraw draw;
  ShadowTraits traits;
  traits.d = &draw;
  EXPECT_EQ(1u, p->setAttributes(&traits));
  const std::string walls = recording_draw::stub(m_walls);
  const std::vector<std::string> expected = {
      "layer " + walls,
      "trueColor " + std::to_string(p->entityColor().color()),
      "linetype " + recording_draw::stub(m_dashed),
      "ltscale 2.5",
      "material " + recording_draw::stub(implOf(p)->materialId()),
      "mapper none",
      "shadows 2",
      "lineweight 50",
      "thickness 0",
      "transparency " + std::to_string(0x02000040),
      "plotstyle 1 null",
      "visualstyle " + walls};
  EXPECT_EQ(expected, draw.calls);

  // Invisible, or hidden: flag 0x10; traits that are no sub-entity traits get nothing.
  p->setExtraInvisible(true);
  OdStaticRxObject<OdGiDrawableTraits> plain;
  EXPECT_EQ(0x11u, p->setAttributes(&plain));
  EXPECT_EQ(OdDb::kInvisible, p->visibility());
}

TEST_F(EntityBaseTest, VisibilityUndoRestoresThePreviousState)
{
  OdDbObjectId id;
  {
    OdSmartPtr<Sample> p = added();
    id = p->objectId();
  }
  m_pDb->startUndoRecord();
  {
    OdDbEntityPtr p = id.openObject(kOpenForWrite);
    p->setVisibility(OdDb::kInvisible);
    p->setExtraInvisible(true);
  }
  m_pDb->undo();
  OdDbEntityPtr p = id.openObject();
  EXPECT_EQ(OdDb::kVisible, p->visibility());
  EXPECT_FALSE(p->extraInvisible());
}

TEST_F(EntityBaseTest, TransformedExtendedData)
{
  OdSmartPtr<Sample> p = added();
  OdResBufPtr pApp = OdResBuf::newResBuf(1001);
  pApp->setString(L"ACAD");
  OdResBufPtr pPoint = OdResBuf::newResBuf(1011);
  pPoint->setPoint3d(OdGePoint3d(1, 0, 0));
  pApp->setNext(pPoint);
  p->setXData(pApp);
  p->transformXData(OdGeMatrix3d::translation(OdGeVector3d(0, 5, 0)));
  OdResBufPtr pBack = p->xData(L"ACAD");
  ASSERT_FALSE(pBack.isNull());
  ASSERT_FALSE(pBack->next().isNull());
  EXPECT_EQ(OdGePoint3d(1, 5, 0), pBack->next()->getPoint3d());
}

// Audit ----------------------------------------------------------------------------------------

TEST_F(EntityBaseTest, AuditRepairsBadReferencesInFixMode)
{
  for (bool bFix : {false, true})
  {
    SCOPED_TRACE(bFix);
    OdSmartPtr<Sample> p = added();
    implOf(p)->m_linetypeScale = -2.0;
    implOf(p)->m_layerId = m_dashed;  // not a layer
    implOf(p)->m_plotStyleType = OdDb::kPlotStyleNameById;
    implOf(p)->m_plotStyleNameId = m_walls;  // not in the plot style names
    audit_findings_test::Findings findings(bFix);
    implOf(p)->audit(&findings);
    EXPECT_EQ(3, findings.numErrors());
    EXPECT_EQ(bFix ? 3 : 0, findings.numFixes());
    EXPECT_EQ(bFix ? 1.0 : -2.0, p->linetypeScale());
    EXPECT_EQ(bFix ? m_pDb->getLayerZeroId() : m_dashed, implOf(p)->m_layerId);
    OdDbObjectId id;
    EXPECT_EQ(bFix ? OdDb::kPlotStyleNameByLayer : OdDb::kPlotStyleNameById, p->getPlotStyleNameId(id));
    bool bScaleReported = false;
    for (const std::wstring& line : findings.values)
      bScaleReported = bScaleReported || line == L"LinetypeScale - -2 / Not >0 / Set to 1";
    EXPECT_TRUE(bScaleReported);
  }
}

TEST_F(EntityBaseTest, NormalsAreNormalisedWithoutOverflow)
{
  struct Case
  {
    OdGeVector3d normal, result;
    const wchar_t* action;
  } cases[] = {
      {OdGeVector3d(0, 0, 1), OdGeVector3d(0, 0, 1), nullptr},
      {OdGeVector3d(0, 0, 5), OdGeVector3d(0, 0, 1), L"Normalized"},
      {OdGeVector3d(0, 0, 0), OdGeVector3d(0, 0, 1), L"Set to (0 0 1)"},
      {OdGeVector3d(1e300, 0, 1e300), OdGeVector3d(std::sqrt(0.5), 0, std::sqrt(0.5)), L"Normalized"},
  };
  OdSmartPtr<Sample> p = added();
  for (const Case& c : cases)
  {
    audit_findings_test::Findings findings(true);
    OdGeVector3d result;
    oddbValidateNormal(result, c.normal, &findings, p->objectId());
    EXPECT_NEAR(c.result.x, result.x, 1e-12);
    EXPECT_NEAR(c.result.z, result.z, 1e-12);
    EXPECT_EQ(c.action ? 1u : 0u, findings.values.size());
    if (c.action && !findings.values.empty())
    {
      EXPECT_NE(std::wstring::npos, findings.values[0].find(c.action));
    }
  }
}
}  // namespace entity_base_test
