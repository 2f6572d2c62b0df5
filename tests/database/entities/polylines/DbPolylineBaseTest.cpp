// The vertex sequence of old-style polylines: the container, its sequence end, its DWG and DXF forms, the polyline base audit and the vertex entities.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "../../../dwgdxf/DwgRoundTripSupport.h"
#include "../../../dwgdxf/DxfRoundTripSupport.h"
#include "../../AuditFindingsTestSupport.h"
#include "../../StreamClassesTestSupport.h"
#include "Ge/OdGeExtents3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "OdDb2dVertex.h"
#include "../../../../database/entities/polylines/OdDb2dVertexImpl.h"
#include "OdDb3dPolylineVertex.h"
#include "../../../../database/entities/polylines/OdDb3dPolylineVertexImpl.h"
#include "DbObjectGroups.h"
#include "DbSystemServices.h"
#include "OdDbAsciiDxfFilerImpl.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbDatabase.h"
#include "OdDbDxfLoader.h"
#include "OdDbEntityImpl.h"
#include "OdDbFaceRecord.h"
#include "OdDbFullSubentPath.h"
#include "OdDbLayerTableRecord.h"
#include "OdDbLine.h"
#include "OdDbLinetypeTableRecord.h"
#include "OdDbPolyFaceMeshVertex.h"
#include "OdDbPolygonMeshVertex.h"
#include "OdDbSequenceEnd.h"
#include "OdDbStub.h"
#include "OdDbSymbolTable.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdResBuf.h"
#include "OdFlatMemStream.h"
#include "../../../../database/entities/polylines/OdDbDxfPolyline.h"
#include "../../../../database/entities/polylines/OdDbDxfVertex.h"
#include "../../../../database/entities/polylines/OdDbVertexImpl.h"
#include "../../../../database/entities/polylines/OdPolylineBaseImpl.h"
#include "OdStaticRxObject.h"
#include "RxDefineMembers.h"

namespace polyline_base_test
{
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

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

// A polyline of the tests: it owns vertices of any kind and face records, files its sequence
// in DWG after the common entity data and reads its DXF sequence after its
// own record.
class TestPolylineImpl : public OdPolylineBaseImpl
{
 public:
  bool isAllowedVertexClass(const OdRxClass* pClass) const override
  {
    for (OdRxClass* pAdmitted : {OdDbVertex::classDesc(), OdDbFaceRecord::classDesc()})
      if (pClass && pAdmitted && pClass->isDerivedFrom(pAdmitted)) return true;
    return false;
  }
  // The chain ends as an R13-R15 file gives them.
  void setChainEnds(const OdDbObjectId& first, const OdDbObjectId& last)
  {
    m_firstId = first;
    m_lastId = last;
  }
};

class TestPolyline : public OdDbEntity
{
 public:
  ODRX_DECLARE_MEMBERS(TestPolyline);
  TestPolyline() : OdDbEntity(new TestPolylineImpl) {}
  TestPolylineImpl* seq() const { return static_cast<TestPolylineImpl*>(OdDbEntityImpl::getImpl(this)); }

  OdResult dxfIn(OdDbDxfFiler* pFiler) override
  {
    const OdResult result = OdDbEntity::dxfIn(pFiler);
    if (result != eOk) return result;
    return oddbReadPolylineSequenceDxf(seq(), pFiler);
  }
  void dxfOut(OdDbDxfFiler* pFiler) const override
  {
    OdDbEntity::dxfOut(pFiler);
    seq()->dxfOutEntities(pFiler);
  }

 protected:
  OdResult readDwgFields(OdDbDwgFiler* pFiler) override
  {
    const OdResult result = OdDbEntity::readDwgFields(pFiler);
    if (result != eOk) return result;
    return seq()->readDwgIds(pFiler);
  }
  void writeDwgFields(OdDbDwgFiler* pFiler) const override
  {
    OdDbEntity::writeDwgFields(pFiler);
    seq()->writeDwgIds(pFiler);
  }
};
OdRxObjectPtr TestPolyline::pseudoConstructor()
{
  return OdRxObjectPtr(new TestPolyline, kOdRxObjAttach);
}
ODRX_DEFINE_MEMBERS_EX(TestPolyline, OdDbEntity, L"TestPolylineBase", &TestPolyline::pseudoConstructor, 0, 0, 0,
                       L"TESTPOLY", L"", 0)

class PolylineBaseTest : public dbservices::DwgModuleFixture
{
 protected:
  void SetUp() override
  {
    DwgModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    TestPolyline::registerClass();
    m_pDb = m_host.createDatabase(true, 0);
  }
  void TearDown() override
  {
    m_pLoader.release();
    m_pIn.release();
    m_pDb.release();
    TestPolyline::unregisterClass();
    DwgModuleFixture::TearDown();
  }

  // A new resident polyline, open for write.
  OdSmartPtr<TestPolyline> addPolyline()
  {
    OdSmartPtr<TestPolyline> p = TestPolyline::createObject();
    m_pDb->addObject(p);
    return p;
  }
  OdDb3dPolylineVertexPtr vertexAt(double x)
  {
    OdDb3dPolylineVertexPtr p = OdDb3dPolylineVertex::createObject();
    p->setPosition(OdGePoint3d(x, 0, 0));
    return p;
  }
  // A polyline with vertices at x = 1 .. n, each closed; the polyline stays open.
  OdSmartPtr<TestPolyline> polylineWith(int n, OdDbObjectIdArray& ids)
  {
    OdSmartPtr<TestPolyline> p = addPolyline();
    for (int i = 1; i <= n; ++i) ids.append(p->seq()->appendEntity(vertexAt(i)));
    return p;
  }
  // The x of every vertex the iterator yields (erased ones skipped).
  static std::vector<double> xs(TestPolylineImpl* pSeq, bool skipErased = true)
  {
    std::vector<double> result;
    for (OdDbObjectIteratorPtr pIter = pSeq->newIterator(true, skipErased); !pIter->done();
         pIter->step(true, skipErased))
    {
      OdDbEntityPtr pEntity = pIter->entity(kOpenForRead, true);
      OdDbVertex* pVertex = dynamic_cast<OdDbVertex*>(pEntity.get());
      result.push_back(pVertex ? OdDbVertexImpl::getImpl(pVertex)->m_position.x : -1000.0);
    }
    return result;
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

  // Reads a whole DXF file through the loader into the drawing; the error
  // code, eOk when the read succeeded.
  OdResult readDxfFile(const std::string& bytes, OdAuditInfo* pAuditInfo = nullptr)
  {
    m_input = bytes;
    m_pIn = OdFlatMemStream::createNew(&m_input[0], m_input.size());
    m_pDb = m_host.createDatabase(false);
    OdSmartPtr<OdDbDxfFiler> pFiler = OdRxObjectImpl<OdDbAsciiDxfFilerImpl>::createObject();
    m_pLoader = OdDbDxfLoader::createObject();
    m_pLoader->setFiler(pFiler);
    m_pLoader->setStream(m_pIn);
    m_pLoader->setDatabase(m_pDb, nullptr);
    m_pLoader->setAuditInfo(pAuditInfo);
    try
    {
      m_pLoader->loadObjects();
    }
    catch (const OdError& error)
    {
      return error.code();
    }
    return eOk;
  }
  // The model space entities of the drawing read last.
  std::vector<OdDbEntityPtr> modelSpaceEntities()
  {
    std::vector<OdDbEntityPtr> result;
    OdDbBlockTableRecordPtr pModel = m_pDb->getModelSpaceId().openObjectOrThrow();
    for (OdDbObjectIteratorPtr pIter = pModel->newEntityIterator(); !pIter->done(); pIter->step())
      result.push_back(pIter->entity());
    return result;
  }

  OdStaticRxObject<dbservices::DrawingHostServices> m_host;
  OdDbDatabasePtr m_pDb;
  OdDbDxfLoaderPtr m_pLoader;
  OdStreamBufPtr m_pIn;
  std::string m_input;
  OdStaticRxObject<OdDbFilerController> m_controller;
};

// The container --------------------------------------------------------------------------------

TEST_F(PolylineBaseTest, AppendInsertAndIterateKeepTheOrderAndSkipErasedVertices)
{
  OdDbObjectIdArray ids;
  OdSmartPtr<TestPolyline> p = polylineWith(3, ids);
  TestPolylineImpl* pSeq = p->seq();
  EXPECT_EQ(ids[0], pSeq->firstEntityId());
  for (const OdDbObjectId& id : ids) EXPECT_EQ(p->objectId(), id.openObject()->ownerId());

  OdDb3dPolylineVertexPtr pFront = vertexAt(0.5);
  pSeq->insertEntityAfter(nullptr, pFront);
  OdDb3dPolylineVertexPtr pSecond = OdDb3dPolylineVertexPtr(ids[1].openObject(kOpenForWrite));
  pSeq->insertEntityAfter(pSecond, vertexAt(2.5));
  OdDbLinePtr pStranger = OdDbLine::createObject();
  m_pDb->addObject(pStranger);
  pSeq->insertEntityAfter(pStranger, vertexAt(9));  // not in the list: at the end
  EXPECT_EQ((std::vector<double>{0.5, 1, 2, 2.5, 3, 9}), xs(pSeq));

  // An erased vertex (and then the first one) is skipped by the walks.
  ASSERT_EQ(eOk, pSecond->erase());
  EXPECT_EQ((std::vector<double>{0.5, 1, 2.5, 3, 9}), xs(pSeq));
  EXPECT_EQ(6u, xs(pSeq, false).size());
  ASSERT_EQ(eOk, pFront->erase());
  EXPECT_EQ(ids[0], pSeq->firstEntityId());

  // Several at once keep their order.
  OdArray<OdDbEntityPtr> more;
  more.append(OdDbEntityPtr(vertexAt(9.25)));
  more.append(OdDbEntityPtr(vertexAt(9.5)));
  const OdDbObjectId lastId = pSeq->insertSubEntities(pStranger, more);
  EXPECT_EQ(more[1]->objectId(), lastId);
  EXPECT_EQ((std::vector<double>{1, 2.5, 3, 9, 9.25, 9.5}), xs(pSeq));

  // Past a page of 8 ids the order holds.
  for (int i = 10; i < 20; ++i) pSeq->insertEntityAfter(nullptr, vertexAt(-i));
  EXPECT_EQ(-19.0, xs(pSeq).front());
  EXPECT_EQ(16u, xs(pSeq).size());
}

TEST_F(PolylineBaseTest, AdditionsThatTheContainerRefuses)
{
  OdSmartPtr<TestPolyline> p = addPolyline();
  OdSmartPtr<TestPolyline> other = addPolyline();
  OdDbObjectId ownedElsewhere = other->seq()->appendEntity(vertexAt(1));
  OdDbEntityPtr pOwnedElsewhere = OdDbEntityPtr(ownedElsewhere.openObject(kOpenForWrite));
  OdDbEntityPtr pLine = OdDbLine::createObject();
  struct Case
  {
    const char* what;
    std::function<void()> call;
    OdResult expected;
  } cases[] = {
      {"null append", [&] { p->seq()->appendEntity(nullptr); }, eNullObjectPointer},
      {"null insert", [&] { p->seq()->insertEntityAfter(nullptr, nullptr); }, eNullObjectPointer},
      {"class not admitted", [&] { p->seq()->appendEntity(pLine); }, eIllegalEntityType},
      {"owned by another polyline", [&] { p->seq()->appendEntity(pOwnedElsewhere); }, eAlreadyInDatabase},
      {"no id to remove", [&] { p->seq()->removeEntity(ownedElsewhere); }, eInvalidIndex},
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, codeOf(c.call)) << c.what;
  EXPECT_TRUE(p->seq()->firstEntityId().isNull());
  EXPECT_EQ(1u, other->seq()->numElements());
}

TEST_F(PolylineBaseTest, VerticesOfAPolylineOutsideTheDrawingJoinItWithThePolyline)
{
  OdSmartPtr<TestPolyline> p = TestPolyline::createObject();
  OdDb3dPolylineVertexPtr pFirst = vertexAt(1);
  EXPECT_TRUE(p->seq()->appendEntity(pFirst).isNull());
  p->seq()->appendEntity(vertexAt(3));
  p->seq()->insertEntityAfter(pFirst, vertexAt(2));
  EXPECT_FALSE(p->seq()->isDbResident());
  OdDbLinePtr pResident = OdDbLine::createObject();
  m_pDb->addObject(pResident);
  OdDb3dPolylineVertexPtr pResidentVertex = vertexAt(7);
  m_pDb->addObject(pResidentVertex);
  EXPECT_EQ(eOwnerNotInDatabase, codeOf([&] { p->seq()->appendEntity(pResidentVertex); }));
  EXPECT_EQ(eOwnerNotInDatabase, codeOf([&] { p->seq()->insertEntityAfter(nullptr, pResidentVertex); }));

  m_pDb->addObject(p);
  EXPECT_TRUE(p->seq()->isDbResident());
  EXPECT_EQ((std::vector<double>{1, 2, 3}), xs(p->seq()));
  for (OdDbObjectIteratorPtr pIter = p->seq()->newIterator(); !pIter->done(); pIter->step())
    EXPECT_EQ(p->objectId(), pIter->entity()->ownerId());
}

TEST_F(PolylineBaseTest, APendingListIsReleasedWithItsPolyline)
{
  OdDb3dPolylineVertexPtr pVertex = vertexAt(1);
  {
    OdSmartPtr<TestPolyline> p = TestPolyline::createObject();
    p->seq()->appendEntity(pVertex);
    EXPECT_FALSE(pVertex->isOnlyReference());
  }
  EXPECT_TRUE(pVertex->isOnlyReference());
}

// The sequence end -----------------------------------------------------------------------------

TEST_F(PolylineBaseTest, TheSequenceEndIsCreatedWithThePolylinesPropertiesAndResistsErasing)
{
  const OdDbObjectId walls = addLayer(L"Walls");
  OdSmartPtr<TestPolyline> p = addPolyline();
  p->setLayerId(walls);
  p->setColorIndex(3);
  EXPECT_TRUE(p->seq()->openSequenceEnd(kOpenForRead).isNull());
  p->seq()->ensureSequenceEnd();
  const OdDbObjectId seqEndId = p->seq()->sequenceEndId();
  ASSERT_FALSE(seqEndId.isNull());
  p->seq()->ensureSequenceEnd();
  EXPECT_EQ(seqEndId, p->seq()->sequenceEndId());

  OdDbSequenceEndPtr pSeqEnd = p->seq()->openSequenceEnd(kOpenForWrite);
  ASSERT_FALSE(pSeqEnd.isNull());
  EXPECT_EQ(walls, pSeqEnd->layerId());
  EXPECT_EQ(3, pSeqEnd->colorIndex());
  EXPECT_EQ(p->objectId(), pSeqEnd->ownerId());
  EXPECT_EQ(eObjectCantBeErased, pSeqEnd->erase());
  EXPECT_FALSE(pSeqEnd->isErased());
  EXPECT_EQ(eOk, pSeqEnd->erase(false));
  OdGeExtents3d extents;
  EXPECT_EQ(eInvalidExtents, pSeqEnd->geomExtents(extents));
  OdDbEntityPtr pCopy;
  EXPECT_EQ(eNotApplicable, pSeqEnd->transformedCopy(OdGeMatrix3d::kIdentity, pCopy));
  // Not the sequence end of the polyline: the sequence end is no vertex.
  EXPECT_TRUE(p->seq()->firstEntityId().isNull());
}

TEST_F(PolylineBaseTest, PropertiesSetOnThePolylineReachItsVerticesAndSequenceEnd)
{
  const OdDbObjectId walls = addLayer(L"Walls");
  OdDbObjectIdArray ids;
  OdSmartPtr<TestPolyline> p = polylineWith(2, ids);
  p->seq()->ensureSequenceEnd();
  const OdDbObjectId seqEndId = p->seq()->sequenceEndId();
  p->setColorIndex(4);
  p->setLayerId(walls);
  p->setLinetypeScale(2.5, false);
  for (const OdDbObjectId& id : {ids[0], ids[1], seqEndId})
  {
    OdDbEntityPtr pEntity = id.openObject();
    EXPECT_EQ(4, pEntity->colorIndex());
    EXPECT_EQ(walls, pEntity->layerId());
    EXPECT_EQ(1.0, pEntity->linetypeScale());
  }
}

TEST_F(PolylineBaseTest, APolylineLoadedWithoutSequenceEndGetsOneAfterLoad)
{
  OdSmartPtr<TestPolyline> p = addPolyline();
  p->seq()->appendEntity(vertexAt(1));
  EXPECT_TRUE(p->seq()->sequenceEndId().isNull());
  EXPECT_EQ(eOk, p->seq()->upgradeAfterLoad(p, 0, 33, nullptr));
  EXPECT_FALSE(p->seq()->openSequenceEnd(kOpenForRead).isNull());
  // Outside a drawing nothing is created.
  OdSmartPtr<TestPolyline> pOutside = TestPolyline::createObject();
  pOutside->seq()->ensureSequenceEnd();
  EXPECT_TRUE(pOutside->seq()->sequenceEndId().isNull());
}

// DWG forms ------------------------------------------------------------------------------------

TEST_F(PolylineBaseTest, DwgIdsOfEveryFileVersionAndFilerKind)
{
  OdDbObjectIdArray ids;
  OdSmartPtr<TestPolyline> p = polylineWith(4, ids);
  p->seq()->ensureSequenceEnd();
  ASSERT_EQ(eOk, OdDbEntityPtr(ids[1].openObject(kOpenForWrite))->erase());
  const OdDbObjectId seqEndId = p->seq()->sequenceEndId();
  p.release();
  const OdDbObjectId polylineId = ids[0].openObject()->ownerId();

  // Files: a chain up to AC1015, counted ids after it; erased vertices are left out.
  for (int version : {19, 21, 23, 24, 25, 27, 29, 31, 33})
  {
    OdDbObjectPtr pSource = polylineId.openObject();
    m_controller.attachDatabase(version, m_pDb);
    OdBinaryData data = dwg_round_trip::writeFile(m_controller, pSource, version);
    pSource.release();
    OdSmartPtr<TestPolyline> pCopy = TestPolyline::createObject();
    m_pDb->addObject(pCopy);
    dwg_round_trip::readFile(m_controller, pCopy, data, version);
    EXPECT_EQ((std::vector<double>{1, 3, 4}), xs(pCopy->seq())) << version;
    EXPECT_EQ(3u, pCopy->seq()->numElements()) << version;
    EXPECT_EQ(seqEndId, pCopy->seq()->sequenceEndId()) << version;
    EXPECT_FALSE(pCopy->seq()->isChainMode()) << version;
  }
  // In-memory filers: undo and id translation keep the erased vertex too; a
  // copy filer drops the list and the sequence end.
  struct Case
  {
    OdDbFiler::FilerType kind;
    unsigned elements;
    bool seqEnd;
  } cases[] = {{OdDbFiler::kUndoFiler, 4, true},
               {OdDbFiler::kIdXlateFiler, 4, true},
               {OdDbFiler::kBagFiler, 3, true},
               {OdDbFiler::kCopyFiler, 0, false}};
  for (const Case& c : cases)
  {
    OdDbObjectPtr pSource = polylineId.openObject();
    OdBinaryData data = dwg_round_trip::writeStream(m_pDb, pSource, c.kind, 33);
    pSource.release();
    OdSmartPtr<TestPolyline> pCopy = TestPolyline::createObject();
    m_pDb->addObject(pCopy);
    dwg_round_trip::readStream(m_pDb, pCopy, data, c.kind, 33);
    EXPECT_EQ(c.elements, pCopy->seq()->numElements()) << c.kind;
    EXPECT_EQ(c.seqEnd, !pCopy->seq()->sequenceEndId().isNull()) << c.kind;
  }
}

TEST_F(PolylineBaseTest, HostileCountsAreRefusedWithoutSizingTheList)
{
  OdDbObjectIdArray ids;
  OdSmartPtr<TestPolyline> p = polylineWith(2, ids);
  struct Case
  {
    const char* what;
    OdInt32 count;
    int idsWritten;
  } cases[] = {{"negative", -1, 0},
               {"most negative", std::numeric_limits<OdInt32>::min(), 0},
               {"far more than follow", std::numeric_limits<OdInt32>::max(), 2},
               {"one more than follow", 3, 2}};
  for (const Case& c : cases)
  {
    OdBinaryData data;
    {
      OdStaticRxObject<dwg_round_trip::KindStream> out;
      out.kind = OdDbFiler::kIdXlateFiler;
      out.pDb = m_pDb;
      out.openWrite(&data);
      out.writeInt32(c.count);
      for (int i = 0; i < c.idsWritten; ++i) out.writeHardOwnershipId(ids[i]);
      out.truncateToUsed();
    }
    OdSmartPtr<TestPolyline> pTarget = addPolyline();
    pTarget->seq()->appendEntity(vertexAt(7));
    OdStaticRxObject<dwg_round_trip::KindStream> in;
    in.kind = OdDbFiler::kIdXlateFiler;
    in.pDb = m_pDb;
    in.openRead(&data);
    EXPECT_THROW(pTarget->seq()->readDwgIds(&in), OdError) << c.what;
    // The list read so far never replaces the one the polyline had.
    EXPECT_EQ((std::vector<double>{7}), xs(pTarget->seq())) << c.what;
  }
}

TEST_F(PolylineBaseTest, AChainThatRunsInACircleOrBreaksEndsTheWalk)
{
  OdDbObjectIdArray ids;
  OdSmartPtr<TestPolyline> p = polylineWith(3, ids);
  auto linkOf = [&](int i, int prev, int next) {
    OdDbEntityPtr pEntity = OdDbEntityPtr(ids[i].openObject(kOpenForWrite));
    OdDbEntityImpl::getImpl(pEntity)->setEntityLinks(prev < 0 ? OdDbObjectId() : ids[prev],
                                                     next < 0 ? OdDbObjectId() : ids[next]);
  };
  // 0 -> 1 -> 2 -> 0 ...: the walk stops where it comes round.
  OdSmartPtr<TestPolyline> pCircle = addPolyline();
  linkOf(0, 2, 1);
  linkOf(1, 0, 2);
  linkOf(2, 1, 0);
  pCircle->seq()->setChainEnds(ids[0], ids[2]);
  EXPECT_TRUE(pCircle->seq()->isChainMode());
  pCircle->seq()->convertChainIfNeeded(nullptr);
  EXPECT_FALSE(pCircle->seq()->isChainMode());
  EXPECT_EQ(3u, pCircle->seq()->numElements());

  // A broken chain: without audit the list ends at the break; with audit the
  // tail reached back from the stored last entity is recovered and reported.
  linkOf(0, -1, -1);
  linkOf(1, 0, 2);
  linkOf(2, 1, -1);
  OdSmartPtr<TestPolyline> pBroken = addPolyline();
  pBroken->seq()->setChainEnds(ids[0], ids[2]);
  pBroken->seq()->convertChainIfNeeded(nullptr);
  EXPECT_EQ(1u, pBroken->seq()->numElements());

  linkOf(0, -1, -1);
  linkOf(1, 0, 2);
  linkOf(2, 1, -1);
  audit_findings_test::Findings findings(true);
  OdSmartPtr<TestPolyline> pRepaired = addPolyline();
  pRepaired->seq()->setChainEnds(ids[0], ids[2]);
  pRepaired->seq()->convertChainIfNeeded(&findings);
  EXPECT_EQ(3u, pRepaired->seq()->numElements());
  EXPECT_EQ(1, findings.numErrors());
  EXPECT_EQ(1, findings.numFixes());
}

// Audit ----------------------------------------------------------------------------------------

TEST_F(PolylineBaseTest, AuditComparesEachVertexWithThePolylineAndChecksTheSmoothType)
{
  const OdDbObjectId walls = addLayer(L"Walls");
  const OdDbObjectId dashed = addLinetype(L"DASHED");
  struct Case
  {
    const char* what;
    bool fix;
    OdInt16 smoothType;
    bool mismatch;
    int errors;
  } cases[] = {{"all matching", false, 8, false, 0},
               {"one vertex differs, read only", false, 0, true, 3},
               {"one vertex differs, fixed", true, 6, true, 3},
               {"smooth type 7, fixed", true, 7, false, 1},
               {"smooth type 7, read only", false, 7, false, 1}};
  for (const Case& c : cases)
  {
    OdDbObjectIdArray ids;
    OdSmartPtr<TestPolyline> p = polylineWith(3, ids);
    p->seq()->ensureSequenceEnd();
    p->seq()->m_smoothType = c.smoothType;
    if (c.mismatch)
    {
      OdDbEntityPtr pVertex = OdDbEntityPtr(ids[1].openObject(kOpenForWrite));
      pVertex->setLayerId(walls);
      pVertex->setLinetypeId(dashed);
      pVertex->setColorIndex(5);
    }
    // An erased vertex is not compared.
    OdDbEntityPtr pErased = OdDbEntityPtr(ids[2].openObject(kOpenForWrite));
    pErased->setColorIndex(6);
    ASSERT_EQ(eOk, pErased->erase());
    pErased.release();

    audit_findings_test::Findings findings(c.fix);
    p->audit(&findings);
    EXPECT_EQ(c.errors, findings.numErrors()) << c.what;
    EXPECT_EQ(c.fix ? c.errors : 0, findings.numFixes()) << c.what;
    ASSERT_EQ(std::size_t(c.errors), findings.values.size()) << c.what;
    if (c.mismatch)
    {
      EXPECT_EQ(0u, findings.values[0].find(L"Layer ")) << c.what;
      EXPECT_NE(std::wstring::npos, findings.values[0].find(L"Set to default Layer \"0\"")) << c.what;
      EXPECT_EQ(0u, findings.values[1].find(L"LineType ")) << c.what;
      EXPECT_EQ(L"Color 5 doesn't match to owner / Should match to owner / Set to 256", findings.values[2])
          << c.what;
      OdDbEntityPtr pVertex = OdDbEntityPtr(ids[1].openObject());
      EXPECT_EQ(c.fix, pVertex->layerId() == p->layerId()) << c.what;
      EXPECT_EQ(c.fix, pVertex->linetypeId() == p->linetypeId()) << c.what;
      EXPECT_EQ(c.fix, pVertex->colorIndex() == 256) << c.what;
    }
    if (c.smoothType == 7)
    {
      EXPECT_EQ(L"Curves and smooth surface type (7) / Not 0, 5, 6, or 8 / Set to 0", findings.values.back())
          << c.what;
      EXPECT_EQ(c.fix ? 0 : 7, p->seq()->m_smoothType) << c.what;
    }
  }
}

TEST_F(PolylineBaseTest, AuditOfTheSequenceEndAndOfTheList)
{
  OdDbObjectIdArray ids;
  OdSmartPtr<TestPolyline> p = polylineWith(2, ids);
  // No sequence end: reported, and created when fixing.
  {
    audit_findings_test::Findings findings(false);
    p->audit(&findings);
    ASSERT_EQ(1u, findings.values.size());
    EXPECT_EQ(L"Entry object SEQEND / Invalid / Created", findings.values[0]);
    EXPECT_TRUE(p->seq()->sequenceEndId().isNull());
  }
  {
    audit_findings_test::Findings findings(true);
    p->audit(&findings);
    EXPECT_EQ(1, findings.numFixes());
    EXPECT_FALSE(p->seq()->openSequenceEnd(kOpenForRead).isNull());
  }
  // A repeated id and an entity of a refused class, read from a damaged record.
  OdDbLinePtr pLine = OdDbLine::createObject();
  m_pDb->addObject(pLine);
  OdBinaryData data;
  {
    OdStaticRxObject<dwg_round_trip::KindStream> out;
    out.kind = OdDbFiler::kIdXlateFiler;
    out.pDb = m_pDb;
    out.openWrite(&data);
    out.writeInt32(4);
    out.writeHardOwnershipId(ids[0]);
    out.writeHardOwnershipId(ids[1]);
    out.writeHardOwnershipId(ids[0]);
    out.writeHardOwnershipId(pLine->objectId());
    out.writeHardOwnershipId(p->seq()->sequenceEndId());
    out.truncateToUsed();
  }
  OdStaticRxObject<dwg_round_trip::KindStream> in;
  in.kind = OdDbFiler::kIdXlateFiler;
  in.pDb = m_pDb;
  in.openRead(&data);
  ASSERT_EQ(eOk, p->seq()->readDwgIds(&in));
  EXPECT_EQ(4u, p->seq()->numElements());
  // A walk ends at the first id it meets again.
  EXPECT_EQ((std::vector<double>{1, 2}), xs(p->seq()));
  audit_findings_test::Findings findings(true);
  p->audit(&findings);
  ASSERT_EQ(2u, findings.values.size());
  EXPECT_EQ(0u, findings.values[0].find(L"Multiple entries of reference")) << text(findings.values[0].c_str());
  EXPECT_EQ(0u, findings.values[1].find(L"Invalid subentity type AcDbLine")) << text(findings.values[1].c_str());
  EXPECT_EQ(2, findings.numFixes());
  EXPECT_EQ((std::vector<double>{1, 2}), xs(p->seq()));
}

TEST_F(PolylineBaseTest, AChangedVertexMarksItsPolylineModified)
{
  OdDbObjectIdArray ids;
  OdSmartPtr<TestPolyline> p = polylineWith(1, ids);
  const OdDbObjectId polylineId = p->objectId();
  p.release();
  {
    OdDb3dPolylineVertexPtr pVertex = OdDb3dPolylineVertexPtr(ids[0].openObject(kOpenForWrite));
    pVertex->setPosition(OdGePoint3d(5, 5, 5));
  }
  EXPECT_TRUE(static_cast<OdDbStub*>(polylineId)->hasFlags(OdDbStub::kModifiedId));
  // An entity of a class the polyline does not admit is no sub-object of it.
  OdSmartPtr<TestPolyline> pOwner = OdSmartPtr<TestPolyline>(polylineId.openObject(kOpenForWrite));
  OdDbLinePtr pStranger = OdDbLine::createObject();
  oddbNotifySubObjectModified(pOwner, pStranger);
  EXPECT_FALSE(pOwner->isModified());
  oddbNotifySubObjectModified(pOwner, OdDb3dPolylineVertexPtr(ids[0].openObject()));
  EXPECT_TRUE(pOwner->isModified());
}

// DXF sequence reading -------------------------------------------------------------------------

namespace
{
std::string entitiesFile(const std::string& records)
{
  return "0\nSECTION\n2\nENTITIES\n" + records + "0\nENDSEC\n0\nEOF\n";
}
const std::string kPolyline = "0\nTESTPOLY\n5\n80\n100\nAcDbEntity\n8\n0\n";
std::string vertex(int handle, double x)
{
  return "0\nVERTEX\n5\n" + std::to_string(handle) + "\n100\nAcDbEntity\n8\n0\n100\nAcDbVertex\n" +
         "100\nAcDb3dPolylineVertex\n10\n" + std::to_string(x) + "\n20\n0.0\n30\n0.0\n70\n32\n";
}
const std::string kSeqEnd = "0\nSEQEND\n5\n9F\n100\nAcDbEntity\n8\n0\n";
}  // namespace

TEST_F(PolylineBaseTest, DxfSequenceIsReadUpToItsSequenceEnd)
{
  struct Case
  {
    const char* what;
    std::string records;
    OdResult result;
    unsigned vertices;
    bool seqEnd;
  } cases[] = {
      {"two vertices", kPolyline + vertex(0x81, 1) + vertex(0x82, 2) + kSeqEnd, eOk, 2, true},
      {"empty sequence", kPolyline + kSeqEnd, eOk, 0, true},
      {"sequence end missing", kPolyline + vertex(0x81, 1), eBadDxfSequence, 0, false},
      {"stream cut short", kPolyline + vertex(0x81, 1), eBadDxfSequence, 0, false},
      {"a group where a record starts", kPolyline + "8\n0\n" + kSeqEnd, eOk, 0, false},
  };
  for (const Case& c : cases)
  {
    std::string file = entitiesFile(c.records);
    if (std::string(c.what) == "stream cut short") file = "0\nSECTION\n2\nENTITIES\n" + c.records;
    const OdResult result = readDxfFile(file);
    if (std::string(c.what) == "a group where a record starts")
    {
      // The polyline's own groups run to the next group 0: the stray group is its.
      EXPECT_EQ(eOk, result) << c.what;
      continue;
    }
    EXPECT_EQ(c.result, result) << c.what;
    if (result != eOk) continue;
    std::vector<OdDbEntityPtr> entities = modelSpaceEntities();
    ASSERT_EQ(1u, entities.size()) << c.what;
    TestPolyline* p = static_cast<TestPolyline*>(entities[0].get());
    EXPECT_EQ(c.vertices, p->seq()->numElements()) << c.what;
    EXPECT_EQ(c.seqEnd, !p->seq()->openSequenceEnd(kOpenForRead).isNull()) << c.what;
    if (c.vertices == 2)
    {
      EXPECT_EQ((std::vector<double>{1, 2}), xs(p->seq())) << c.what;
    }
  }
}

TEST_F(PolylineBaseTest, PolylinesNestedInASequenceAreDroppedWithoutNestingTheRead)
{
  // One nested polyline: it is dropped, its vertex joins the outer sequence.
  ASSERT_EQ(eOk, readDxfFile(entitiesFile(kPolyline + vertex(0x81, 1) + "0\nTESTPOLY\n5\n83\n8\n0\n" +
                                          vertex(0x84, 2) + kSeqEnd)));
  std::vector<OdDbEntityPtr> entities = modelSpaceEntities();
  ASSERT_EQ(1u, entities.size());
  EXPECT_EQ((std::vector<double>{1, 2}), xs(static_cast<TestPolyline*>(entities[0].get())->seq()));

  // Thousands of them read as quickly, one level deep.
  std::string records = kPolyline;
  for (int i = 0; i < 20000; ++i) records += "0\nTESTPOLY\n8\n0\n";
  ASSERT_EQ(eOk, readDxfFile(entitiesFile(records + kSeqEnd)));
  entities = modelSpaceEntities();
  ASSERT_EQ(1u, entities.size());
  EXPECT_EQ(0u, static_cast<TestPolyline*>(entities[0].get())->seq()->numElements());
}

TEST_F(PolylineBaseTest, DxfOutputWritesTheVerticesAndTheSequenceEndAfterThePolyline)
{
  OdDbObjectIdArray ids;
  OdSmartPtr<TestPolyline> p = polylineWith(3, ids);
  p->seq()->ensureSequenceEnd();
  const OdDbObjectId polylineId = p->objectId();
  p.release();
  ASSERT_EQ(eOk, OdDbEntityPtr(ids[1].openObject(kOpenForWrite))->erase());
  std::string records;
  for (const OdDbObjectId& id : ids) static_cast<OdDbStub*>(id)->clearFlags(OdDbStub::kSaved);
  {
    OdDbObjectPtr pSource = polylineId.openObject();
    records = dxf_round_trip::writeAscii(m_controller, m_pDb, pSource, 23);
  }
  std::vector<std::string> names;
  for (const auto& group : dxf_round_trip::groupsOf(records))
    if (group.first == 0) names.push_back(group.second);
  EXPECT_EQ((std::vector<std::string>{"TESTPOLY", "VERTEX", "VERTEX", "SEQEND", "EOF"}), names);

  // Read back as a file: the vertices that were written, and the sequence end.
  const std::size_t end = records.rfind("  0\r\nEOF");
  ASSERT_NE(std::string::npos, end);
  const std::string body = records.substr(0, end);
  ASSERT_EQ(eOk, readDxfFile("0\nSECTION\n2\nENTITIES\n" + body + "0\nENDSEC\n0\nEOF\n"));
  std::vector<OdDbEntityPtr> entities = modelSpaceEntities();
  ASSERT_EQ(1u, entities.size());
  TestPolyline* pRead = static_cast<TestPolyline*>(entities[0].get());
  EXPECT_EQ((std::vector<double>{1, 3}), xs(pRead->seq()));
  EXPECT_FALSE(pRead->seq()->openSequenceEnd(kOpenForRead).isNull());
}

TEST_F(PolylineBaseTest, DxfEntityOfAnotherKindEndsTheSequence)
{
  const std::string line = "0\nLINE\n5\n90\n100\nAcDbEntity\n8\n0\n100\nAcDbLine\n10\n0\n20\n0\n30\n0\n11\n1\n21\n"
                           "1\n31\n0\n";
  // A line goes to the polyline's block; the sequence stops there and the
  // sequence end that follows is read as a record of its own.
  ASSERT_EQ(eOk, readDxfFile(entitiesFile(kPolyline + vertex(0x81, 1) + line + kSeqEnd)));
  std::vector<OdDbEntityPtr> entities = modelSpaceEntities();
  ASSERT_LE(2u, entities.size());
  bool lineSeen = false;
  for (const OdDbEntityPtr& pEntity : entities)
  {
    if (pEntity->getRxClass()->isDerivedFrom(OdDbLine::classDesc())) lineSeen = true;
    if (pEntity->getRxClass()->isDerivedFrom(TestPolyline::classDesc()))
    {
      TestPolyline* p = static_cast<TestPolyline*>(pEntity.get());
      EXPECT_EQ(1u, p->seq()->numElements());
      EXPECT_TRUE(p->seq()->sequenceEndId().isNull());
    }
  }
  EXPECT_TRUE(lineSeen);

  // A polyline in no block: the line is reported (701) and left out.
  OdSmartPtr<TestPolyline> pLoose = TestPolyline::createObject();
  m_pDb->addObject(pLoose);
  m_input = line + "0\nEOF\n";
  m_pIn = OdFlatMemStream::createNew(&m_input[0], m_input.size());
  OdSmartPtr<OdDbDxfFiler> pFiler = OdRxObjectImpl<OdDbAsciiDxfFilerImpl>::createObject();
  m_pLoader = OdDbDxfLoader::createObject();
  m_pLoader->setFiler(pFiler);
  m_pLoader->setStream(m_pIn);
  m_pLoader->attachDatabase(23, m_pDb);
  audit_findings_test::Findings findings(true);
  m_pLoader->setAuditInfo(&findings);
  EXPECT_EQ(eOk, oddbReadPolylineSequenceDxf(pLoose->seq(), pFiler));
  EXPECT_EQ(0u, pLoose->seq()->numElements());
  ASSERT_EQ(1u, findings.values.size());
  EXPECT_EQ(0u, findings.values[0].find(L"Invalid subentity type AcDbLine")) << text(findings.values[0].c_str());
  EXPECT_EQ(1, findings.numFixes());
  m_pLoader->setAuditInfo(nullptr);
}

// Vertex entities ------------------------------------------------------------------------------

TEST_F(PolylineBaseTest, VertexFlagsTypesAndDefaults)
{
  OdDbPolygonMeshVertexPtr pMesh = OdDbPolygonMeshVertex::createObject();
  EXPECT_EQ(64, OdDb3dPolylineVertexImpl::getImpl(pMesh)->vertexFlags());
  EXPECT_EQ(OdGePoint3d::kOrigin, pMesh->position());
  const struct
  {
    int type;
    int flags;
  } steps[] = {{1, 80}, {2, 72}, {0, 64}};
  for (const auto& step : steps)
  {
    pMesh->setVertexType(OdDb::Vertex3dType(step.type));
    EXPECT_EQ(step.flags, OdDb3dPolylineVertexImpl::getImpl(pMesh)->vertexFlags()) << step.type;
    EXPECT_EQ(step.type, int(pMesh->vertexType()));
  }
  EXPECT_EQ(eInvalidInput, codeOf([&] { pMesh->setVertexType(OdDb::Vertex3dType(3)); }));
  EXPECT_EQ(64, OdDb3dPolylineVertexImpl::getImpl(pMesh)->vertexFlags());
  OdDb3dPolylineVertexImpl::getImpl(pMesh)->setVertexFlags(16 | 8);
  EXPECT_EQ(OdDb::k3dControlVertex, pMesh->vertexType());

  EXPECT_EQ(32, OdDb3dPolylineVertexImpl::getImpl(OdDb3dPolylineVertex::createObject())->vertexFlags());
  EXPECT_EQ(192, OdDb3dPolylineVertexImpl::getImpl(OdDbPolyFaceMeshVertex::createObject())->vertexFlags());

  OdDb2dVertexPtr p2d = OdDb2dVertex::createObject();
  EXPECT_EQ(0.0, p2d->startWidth());
  EXPECT_EQ(OdDb::kSimpleVertex, p2d->vertexType());
  OdDb2dVertexImpl::getImpl(p2d)->m_flags = 0xFF;
  p2d->setVertexType(OdDb::kCurveFitVertex);
  EXPECT_EQ(0xE7, OdDb2dVertexImpl::getImpl(p2d)->m_flags);
  EXPECT_EQ(eInvalidInput, codeOf([&] { p2d->setVertexType(OdDb::Vertex2dType(4)); }));
  p2d->setTangent(0.5);
  EXPECT_TRUE(p2d->isTangentUsed());
  p2d->ignoreTangent();
  EXPECT_FALSE(p2d->isTangentUsed());

  OdDbFaceRecordPtr pFace = OdDbFaceRecord::createObject();
  pFace->setVertexAt(1, 7);
  pFace->makeEdgeInvisibleAt(1);
  EXPECT_EQ(-7, pFace->getVertexAt(1));
  EXPECT_FALSE(pFace->isEdgeVisibleAt(1));
  EXPECT_EQ(eInvalidIndex, codeOf([&] { pFace->getVertexAt(4); }));
}

TEST_F(PolylineBaseTest, VertexExtentsTransformAndErase)
{
  OdDbObjectIdArray ids;
  OdSmartPtr<TestPolyline> p = polylineWith(2, ids);
  OdDb3dPolylineVertexPtr pVertex = OdDb3dPolylineVertexPtr(ids[1].openObject(kOpenForWrite));
  pVertex->setPosition(OdGePoint3d(1, 2, 3));
  OdGeExtents3d extents;
  ASSERT_EQ(eOk, pVertex->geomExtents(extents));
  EXPECT_EQ(OdGePoint3d(1, 2, 3), extents.minPoint());
  EXPECT_EQ(OdGePoint3d(1, 2, 3), extents.maxPoint());
  OdGeMatrix3d scale;
  scale.setToScaling(OdGeScale3d(2, 3, 4), OdGePoint3d::kOrigin);
  EXPECT_EQ(eOk, pVertex->applyTransform(scale));
  EXPECT_EQ(OdGePoint3d(2, 6, 12), pVertex->position());

  // Only an edge path asks the owner, which must be a curve; other types give nothing.
  OdDbFullSubentPath face(OdDbObjectIdArray(), OdDbSubentId(OdDb::kFaceSubentType, 1));
  EXPECT_TRUE(pVertex->subentPtr(face).isNull());
  OdDbFullSubentPath edge(OdDbObjectIdArray(), OdDbSubentId(OdDb::kEdgeSubentType, 1));
  EXPECT_THROW(pVertex->subentPtr(edge), OdError_NotThatKindOfClass);

  OdDbPolygonMeshVertexPtr pMeshVertex = OdDbPolygonMeshVertex::createObject();
  m_pDb->addObject(pMeshVertex);
  EXPECT_EQ(eObjectCantBeErased, pMeshVertex->erase());
  EXPECT_FALSE(pMeshVertex->isErased());
}

// Vertex filing --------------------------------------------------------------------------------

TEST_F(PolylineBaseTest, TwoDVertexRoundTripsInDwgAndDxf)
{
  OdDb2dVertexPtr pSource = OdDb2dVertex::createObject();
  m_pDb->addObject(pSource);
  pSource->setPosition(OdGePoint3d(1.5, -2, 0.25));
  pSource->setStartWidth(0.0);
  pSource->setEndWidth(2.5);
  pSource->setBulge(-0.75);
  pSource->setTangent(1.25);
  pSource->setVertexType(OdDb::kSplineFitVertex);
  pSource->setVertexIdentifier(42);
  const OdDbObjectId sourceId = pSource->objectId();
  pSource.release();

  auto check = [&](OdDb2dVertex* pRead, bool withIdentifier, const std::string& where) {
    EXPECT_EQ(OdGePoint3d(1.5, -2, 0.25), pRead->position()) << where;
    EXPECT_EQ(0.0, pRead->startWidth()) << where;
    EXPECT_EQ(2.5, pRead->endWidth()) << where;
    EXPECT_EQ(-0.75, pRead->bulge()) << where;
    EXPECT_NEAR(1.25, pRead->tangent(), 1e-12) << where;
    EXPECT_TRUE(pRead->isTangentUsed()) << where;
    EXPECT_EQ(OdDb::kSplineFitVertex, pRead->vertexType()) << where;
    EXPECT_EQ(withIdentifier ? 42 : 0, pRead->vertexIdentifier()) << where;
  };
  for (int version : {19, 23, 27, 29, 33})
  {
    OdDbObjectPtr pObject = sourceId.openObject();
    m_controller.attachDatabase(version, m_pDb);
    OdBinaryData data = dwg_round_trip::writeFile(m_controller, pObject, version);
    pObject.release();
    OdDb2dVertexPtr pRead = OdDb2dVertex::createObject();
    m_pDb->addObject(pRead);
    dwg_round_trip::readFile(m_controller, pRead, data, version);
    check(pRead, version > 27, "DWG " + std::to_string(version));
  }
  for (int version : {12, 16, 23, 27, 33})
  {
    const std::string dxf = [&] {
      static_cast<OdDbStub*>(sourceId)->clearFlags(OdDbStub::kSaved);
      OdDbObjectPtr pObject = sourceId.openObject();
      return dxf_round_trip::writeAscii(m_controller, m_pDb, pObject, version);
    }();
    OdDb2dVertexPtr pRead = OdDb2dVertex::createObject();
    m_pDb->addObject(pRead);
    OdStreamBufPtr pIn;
    std::string input;
    OdStaticRxObject<OdDbFilerController> loader;
    OdSmartPtr<OdDbDxfFiler> pFiler = dxf_round_trip::openAscii(loader, m_pDb, input, pIn, dxf, version);
    ASSERT_EQ(0, pFiler->nextGroupCode());
    pFiler->readString();
    ASSERT_EQ(eOk, pRead->dxfIn(pFiler)) << version;
    check(pRead, version > 27, "DXF " + std::to_string(version));
  }
}

TEST_F(PolylineBaseTest, TwoDVertexDxfValuesThatAreNotFiniteReadAsZero)
{
  struct Case
  {
    const char* what;
    std::string groups;
    int version;
  } cases[] = {
      {"R2000 form", "100\nAcDbVertex\n100\nAcDb2dVertex\n10\nnan\n20\ninf\n30\n-inf\n40\nnan\n41\ninf\n42\nnan\n50\ninf\n",
       23},
      {"R12 form", "10\nnan\n20\ninf\n30\n-inf\n40\nnan\n41\ninf\n42\nnan\n50\ninf\n", 16},
  };
  for (const Case& c : cases)
  {
    const std::string bytes = "0\nVERTEX\n5\n1FF\n100\nAcDbEntity\n8\n0\n" + c.groups + "0\nEOF\n";
    OdDb2dVertexPtr pRead = OdDb2dVertex::createObject();
    m_pDb->addObject(pRead);
    OdStreamBufPtr pIn;
    std::string input;
    OdStaticRxObject<OdDbFilerController> loader;
    OdSmartPtr<OdDbDxfFiler> pFiler = dxf_round_trip::openAscii(loader, m_pDb, input, pIn, bytes, c.version);
    ASSERT_EQ(0, pFiler->nextGroupCode());
    pFiler->readString();
    ASSERT_EQ(eOk, pRead->dxfIn(pFiler)) << c.what;
    EXPECT_EQ(OdGePoint3d::kOrigin, pRead->position()) << c.what;
    EXPECT_EQ(0.0, pRead->startWidth()) << c.what;
    EXPECT_EQ(0.0, pRead->endWidth()) << c.what;
    EXPECT_EQ(0.0, pRead->bulge()) << c.what;
    EXPECT_EQ(0.0, pRead->tangent()) << c.what;
  }
  // Widths the record does not give are unset (negative).
  const std::string bytes = "0\nVERTEX\n5\n1FF\n100\nAcDbEntity\n8\n0\n100\nAcDbVertex\n100\nAcDb2dVertex\n10\n1\n20\n"
                            "2\n30\n0\n0\nEOF\n";
  OdDb2dVertexPtr pRead = OdDb2dVertex::createObject();
  m_pDb->addObject(pRead);
  OdStreamBufPtr pIn;
  std::string input;
  OdStaticRxObject<OdDbFilerController> loader;
  OdSmartPtr<OdDbDxfFiler> pFiler = dxf_round_trip::openAscii(loader, m_pDb, input, pIn, bytes, 23);
  ASSERT_EQ(0, pFiler->nextGroupCode());
  pFiler->readString();
  ASSERT_EQ(eOk, pRead->dxfIn(pFiler));
  EXPECT_LT(pRead->startWidth(), 0.0);
  EXPECT_LT(pRead->endWidth(), 0.0);
}

TEST_F(PolylineBaseTest, MeshVertexR12GroupsAndElevation)
{
  struct Case
  {
    const char* what;
    std::string groups;
    double z;
  } cases[] = {{"elevation alone", "10\n1\n20\n2\n38\n5.0\n", 5.0},
               {"z before elevation", "10\n1\n20\n2\n30\n2.0\n38\n5.0\n", 2.0},
               {"elevation before z", "10\n1\n20\n2\n38\n5.0\n30\n2.0\n", 2.0},
               {"zero elevation", "10\n1\n20\n2\n38\n0\n", 0.0}};
  for (const Case& c : cases)
  {
    const std::string bytes = "0\nVERTEX\n8\n0\n" + c.groups + "70\n64\n0\nEOF\n";
    OdDbPolygonMeshVertexPtr pRead = OdDbPolygonMeshVertex::createObject();
    m_pDb->addObject(pRead);
    OdStreamBufPtr pIn;
    std::string input;
    OdStaticRxObject<OdDbFilerController> loader;
    OdSmartPtr<OdDbDxfFiler> pFiler = dxf_round_trip::openAscii(loader, m_pDb, input, pIn, bytes, 16);
    ASSERT_EQ(0, pFiler->nextGroupCode());
    pFiler->readString();
    ASSERT_EQ(eOk, pRead->dxfIn(pFiler)) << c.what;
    EXPECT_EQ(OdGePoint3d(1, 2, c.z), pRead->position()) << c.what;
    EXPECT_EQ(64, OdDb3dPolylineVertexImpl::getImpl(pRead)->vertexFlags()) << c.what;
  }
  // Below version 12 the position is written as a 2d point; flags 0 write no 70.
  OdDbPolygonMeshVertexPtr pVertex = OdDbPolygonMeshVertex::createObject();
  m_pDb->addObject(pVertex);
  pVertex->setPosition(OdGePoint3d(1, 2, 3));
  OdDb3dPolylineVertexImpl::getImpl(pVertex)->setVertexFlags(0);
  const OdDbObjectId id = pVertex->objectId();
  pVertex.release();
  for (int version : {11, 12, 16})
  {
    static_cast<OdDbStub*>(id)->clearFlags(OdDbStub::kSaved);
    OdDbObjectPtr pObject = id.openObject();
    const auto groups = dxf_round_trip::groupsOf(dxf_round_trip::writeAscii(m_controller, m_pDb, pObject, version));
    EXPECT_TRUE(dxf_round_trip::hasGroup(groups, 10)) << version;
    EXPECT_EQ(version >= 12, dxf_round_trip::hasGroup(groups, 30)) << version;
    EXPECT_FALSE(dxf_round_trip::hasGroup(groups, 70)) << version;
  }
}

TEST_F(PolylineBaseTest, VertexAndFaceRecordRoundTripsAndHostileDwgValues)
{
  OdDbFaceRecordPtr pFace = OdDbFaceRecord::createObject();
  m_pDb->addObject(pFace);
  const OdInt16 numbers[4] = {1, -2, 3, 0};
  for (OdUInt16 i = 0; i < 4; ++i) pFace->setVertexAt(i, numbers[i]);
  OdDbPolyFaceMeshVertexPtr pVertex = OdDbPolyFaceMeshVertex::createObject();
  m_pDb->addObject(pVertex);
  pVertex->setPosition(OdGePoint3d(kNaN, kInf, 4));
  const OdDbObjectId faceId = pFace->objectId(), vertexId = pVertex->objectId();
  pFace.release();
  pVertex.release();
  for (int version : {19, 33})
  {
    m_controller.attachDatabase(version, m_pDb);
    OdBinaryData faceData = dwg_round_trip::writeFile(m_controller, faceId.openObject(), version);
    OdDbFaceRecordPtr pFaceRead = OdDbFaceRecord::createObject();
    m_pDb->addObject(pFaceRead);
    dwg_round_trip::readFile(m_controller, pFaceRead, faceData, version);
    for (OdUInt16 i = 0; i < 4; ++i) EXPECT_EQ(numbers[i], pFaceRead->getVertexAt(i)) << version;

    OdBinaryData vertexData = dwg_round_trip::writeFile(m_controller, vertexId.openObject(), version);
    OdDbPolyFaceMeshVertexPtr pVertexRead = OdDbPolyFaceMeshVertex::createObject();
    m_pDb->addObject(pVertexRead);
    dwg_round_trip::readFile(m_controller, pVertexRead, vertexData, version);
    EXPECT_EQ(OdGePoint3d(0, 0, 4), pVertexRead->position()) << version;
    EXPECT_EQ(192, OdDb3dPolylineVertexImpl::getImpl(pVertexRead)->vertexFlags()) << version;
  }
  for (int version : {16, 33})
  {
    static_cast<OdDbStub*>(faceId)->clearFlags(OdDbStub::kSaved);
    const std::string dxf = dxf_round_trip::writeAscii(m_controller, m_pDb, faceId.openObject(), version);
    const auto groups = dxf_round_trip::groupsOf(dxf);
    EXPECT_EQ("128", dxf_round_trip::groupValue(groups, 70)) << version;
    EXPECT_FALSE(dxf_round_trip::hasGroup(groups, 74)) << version;
    OdDbFaceRecordPtr pRead = OdDbFaceRecord::createObject();
    m_pDb->addObject(pRead);
    OdStreamBufPtr pIn;
    std::string input;
    OdStaticRxObject<OdDbFilerController> loader;
    OdSmartPtr<OdDbDxfFiler> pFiler = dxf_round_trip::openAscii(loader, m_pDb, input, pIn, dxf, version);
    ASSERT_EQ(0, pFiler->nextGroupCode());
    pFiler->readString();
    ASSERT_EQ(eOk, pRead->dxfIn(pFiler)) << version;
    for (OdUInt16 i = 0; i < 4; ++i) EXPECT_EQ(numbers[i], pRead->getVertexAt(i)) << version;
  }
}

// DXF placeholders --------------------------------------------------------------------------

namespace
{
// A host that keeps its warnings.
class WarningHost : public dbservices::DrawingHostServices
{
 public:
  using OdDbHostAppServices::warning;
  void warning(const char*, const OdString& message) override { warnings.push_back(text(message)); }
  std::vector<std::wstring> warnings;
};

// A placeholder's own reading of a record's groups.
template <class T>
OdUInt16 flagsRead(OdDbDatabase* pDb, const std::string& groups, int version)
{
  OdSmartPtr<T> p = T::createObject();
  pDb->addObject(p);
  const std::string bytes = "0\nRECORD\n" + groups + "0\nEOF\n";
  OdStreamBufPtr pIn;
  std::string input;
  OdStaticRxObject<OdDbFilerController> loader;
  OdSmartPtr<OdDbDxfFiler> pFiler = dxf_round_trip::openAscii(loader, pDb, input, pIn, bytes, version);
  EXPECT_EQ(0, pFiler->nextGroupCode());
  pFiler->readString();
  EXPECT_EQ(eOk, version <= 16 ? p->readDxfFieldsR12(pFiler) : p->readDxfFields(pFiler));
  return p->flags();
}
}  // namespace

TEST_F(PolylineBaseTest, ThePolylinePlaceholderTakesItsKindFromTheMarkerOrTheFlags)
{
  struct Case
  {
    const char* what;
    std::string groups;
    int version;
    const wchar_t* replacement;
  } cases[] = {
      {"R12 70 = 64", "8\n0\n66\n1\n70\n64\n", 16, L"AcDbPolyFaceMesh"},
      {"R12 70 = 80", "70\n80\n", 16, L"AcDbPolyFaceMesh"},
      {"R12 70 = 16", "70\n16\n", 16, L"AcDbPolygonMesh"},
      {"R12 70 = 24", "70\n24\n", 16, L"AcDbPolygonMesh"},
      {"R12 70 = 8", "70\n8\n", 16, L"AcDb3dPolyline"},
      {"R12 70 = 1", "70\n1\n", 16, L"AcDb2dPolyline"},
      {"R12 no 70", "8\n0\n", 16, L"AcDb2dPolyline"},
      {"marker over flags", "100\nAcDbEntity\n8\n0\n100\nAcDb3dPolyline\n70\n0\n", 23, L"AcDb3dPolyline"},
      {"marker of a polygon mesh", "100\nAcDbEntity\n8\n0\n100\nAcDbPolygonMesh\n70\n64\n", 23, L"AcDbPolygonMesh"},
      {"unknown marker, flags 64", "100\nAcDbEntity\n8\n0\n100\nAcDbUnknown\n70\n64\n", 23, L"AcDbPolyFaceMesh"},
  };
  for (const Case& c : cases)
  {
    const OdUInt16 flags = flagsRead<OdDbDxfPolyline>(m_pDb, c.groups, c.version);
    EXPECT_EQ(std::wstring(c.replacement), OdDbDxfPolyline::replacementClassName(flags)) << c.what;
  }
}

TEST_F(PolylineBaseTest, TheVertexPlaceholderTakesItsKindFromTheMarkerOrTheFlags)
{
  struct Case
  {
    const char* what;
    std::string groups;
    int version;
    const wchar_t* replacement;
  } cases[] = {
      {"R12 192", "10\n0\n20\n0\n70\n192\n", 16, L"AcDbPolyFaceMeshVertex"},
      {"R12 128", "70\n128\n71\n1\n", 16, L"AcDbFaceRecord"},
      {"R12 64", "70\n64\n", 16, L"AcDbPolygonMeshVertex"},
      {"R12 32", "70\n32\n", 16, L"AcDb3dPolylineVertex"},
      {"R12 0", "70\n0\n", 16, L"AcDb2dVertex"},
      {"R12 other bits", "70\n17\n", 16, L"AcDb2dVertex"},
      {"R12 first 70 wins", "70\n32\n70\n64\n", 16, L"AcDb3dPolylineVertex"},
      {"marker over flags", "100\nAcDbEntity\n8\n0\n100\nAcDbVertex\n100\nAcDbPolyFaceMeshVertex\n70\n32\n", 23,
       L"AcDbPolyFaceMeshVertex"},
      {"face record marker", "100\nAcDbEntity\n8\n0\n100\nAcDbFaceRecord\n70\n128\n", 23, L"AcDbFaceRecord"},
      {"unknown marker, flags 64", "100\nAcDbEntity\n8\n0\n100\nAcDbVertex\n100\nAcDbUnknown\n70\n64\n", 23,
       L"AcDbPolygonMeshVertex"},
  };
  for (const Case& c : cases)
  {
    const OdUInt16 flags = flagsRead<OdDbDxfVertex>(m_pDb, c.groups, c.version);
    EXPECT_EQ(std::wstring(c.replacement), OdDbDxfVertex::replacementClassName(flags)) << c.what;
  }
}

TEST_F(PolylineBaseTest, VertexRecordsBecomeTheirRealClassesInsideASequence)
{
  // R12: the kind comes from group 70 of each VERTEX.
  const std::string r12 = "0\nSECTION\n2\nENTITIES\n0\nTESTPOLY\n8\n0\n"
                          "0\nVERTEX\n8\n0\n10\n1\n20\n2\n38\n5\n70\n192\n"
                          "0\nVERTEX\n8\n0\n10\n0\n20\n0\n70\n128\n71\n1\n72\n-1\n73\n1\n"
                          "0\nVERTEX\n8\n0\n10\n3\n20\n0\n70\n64\n"
                          "0\nVERTEX\n8\n0\n10\n4\n20\n0\n70\n32\n"
                          "0\nVERTEX\n8\n0\n10\n5\n20\n0\n40\n0.5\n"
                          "0\nSEQEND\n8\n0\n0\nENDSEC\n0\nEOF\n";
  ASSERT_EQ(eOk, readDxfFile(r12));
  std::vector<OdDbEntityPtr> entities = modelSpaceEntities();
  ASSERT_EQ(1u, entities.size());
  TestPolyline* p = static_cast<TestPolyline*>(entities[0].get());
  const wchar_t* expected[] = {L"AcDbPolyFaceMeshVertex", L"AcDbFaceRecord", L"AcDbPolygonMeshVertex",
                               L"AcDb3dPolylineVertex", L"AcDb2dVertex"};
  std::vector<std::wstring> classes;
  std::vector<OdDbObjectId> ids;
  for (OdDbObjectIteratorPtr pIter = p->seq()->newIterator(); !pIter->done(); pIter->step())
  {
    OdDbEntityPtr pEntity = pIter->entity();
    classes.push_back(text(pEntity->getRxClass()->name()));
    ids.push_back(pIter->objectId());
  }
  ASSERT_EQ(5u, classes.size());
  for (int i = 0; i < 5; ++i) EXPECT_EQ(std::wstring(expected[i]), classes[i]) << i;
  // The id opens the real entity, which read the whole record again.
  OdDbPolyFaceMeshVertexPtr pMeshVertex = ids[0].openObject();
  EXPECT_EQ(OdGePoint3d(1, 2, 5), pMeshVertex->position());
  OdDbFaceRecordPtr pFace = ids[1].openObject();
  EXPECT_EQ(-1, pFace->getVertexAt(1));
  OdDb2dVertexPtr p2d = ids[4].openObject();
  EXPECT_EQ(0.5, p2d->startWidth());
  EXPECT_EQ(p->objectId(), p2d->ownerId());
}

TEST_F(PolylineBaseTest, AVertexRecordWithoutHandleIsReadWholeByItsRealClass)
{
  const std::string file = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n"
                           "0\nSECTION\n2\nENTITIES\n" + kPolyline +
                           "0\nVERTEX\n100\nAcDbEntity\n8\n0\n62\n5\n100\nAcDbVertex\n100\nAcDb3dPolylineVertex\n"
                           "10\n7\n20\n0\n30\n0\n70\n32\n" +
                           kSeqEnd + "0\nENDSEC\n0\nEOF\n";
  ASSERT_EQ(eOk, readDxfFile(file));
  std::vector<OdDbEntityPtr> entities = modelSpaceEntities();
  ASSERT_EQ(1u, entities.size());
  TestPolyline* p = static_cast<TestPolyline*>(entities[0].get());
  ASSERT_EQ(1u, p->seq()->numElements());
  OdDbEntityPtr pVertex = p->seq()->firstEntityId().openObject();
  EXPECT_TRUE(pVertex->getRxClass()->isDerivedFrom(OdDb3dPolylineVertex::classDesc()));
  EXPECT_EQ(5, pVertex->colorIndex());
  EXPECT_EQ((std::vector<double>{7}), xs(p->seq()));
}

TEST_F(PolylineBaseTest, APolylineWhoseClassIsMissingIsSkippedWithItsVertices)
{
  // Skipped only while no class of that kind is registered.
  if (oddbRegisteredClass(L"AcDb3dPolyline")) GTEST_SKIP();
  OdStaticRxObject<WarningHost> host;
  const std::string file = "0\nSECTION\n2\nENTITIES\n"
                           "0\nPOLYLINE\n5\n80\n100\nAcDbEntity\n8\n0\n100\nAcDb3dPolyline\n66\n1\n70\n8\n"
                           "0\nVERTEX\n5\n81\n100\nAcDbEntity\n8\n0\n100\nAcDbVertex\n100\nAcDb3dPolylineVertex\n"
                           "10\n1\n20\n0\n30\n0\n70\n32\n"
                           "0\nSEQEND\n5\n82\n100\nAcDbEntity\n8\n0\n"
                           "0\nLINE\n5\n83\n100\nAcDbEntity\n8\n0\n100\nAcDbLine\n10\n0\n20\n0\n30\n0\n11\n1\n21\n1\n"
                           "31\n0\n0\nENDSEC\n0\nEOF\n";
  m_input = file;
  m_pIn = OdFlatMemStream::createNew(&m_input[0], m_input.size());
  m_pDb = host.createDatabase(false);
  OdSmartPtr<OdDbDxfFiler> pFiler = OdRxObjectImpl<OdDbAsciiDxfFilerImpl>::createObject();
  m_pLoader = OdDbDxfLoader::createObject();
  m_pLoader->setFiler(pFiler);
  m_pLoader->setStream(m_pIn);
  m_pLoader->setDatabase(m_pDb, nullptr);
  ASSERT_EQ(eOk, codeOf([&] { m_pLoader->loadObjects(); }));
  std::vector<OdDbEntityPtr> entities = modelSpaceEntities();
  ASSERT_EQ(1u, entities.size());
  EXPECT_TRUE(entities[0]->getRxClass()->isDerivedFrom(OdDbLine::classDesc()));
  bool warned = false;
  for (const std::wstring& warning : host.warnings)
    if (warning.find(L"AcDb3dPolyline is not registered") != std::wstring::npos) warned = true;
  EXPECT_TRUE(warned);
  m_pLoader.release();
  m_pIn.release();
  m_pDb.release();
}

TEST_F(PolylineBaseTest, ABagRoundTripOfTheSequenceEndKeepsItsOwner)
{
  OdSmartPtr<TestPolyline> p = addPolyline();
  p->seq()->ensureSequenceEnd();
  const OdDbObjectId polylineId = p->objectId();
  OdDbObjectPtr pSource = p->seq()->sequenceEndId().openObject();
  p.release();
  OdResBufPtr pGroups = oddbGetObjectGroups(pSource, OdString());
  bool ownerGroup = false;
  for (OdResBuf* pRb = pGroups.get(); pRb; pRb = pRb->next().get())
    if (pRb->restype() == -2) ownerGroup = true;
  EXPECT_TRUE(ownerGroup);
  OdDbSequenceEndPtr pBack = OdDbSequenceEnd::createObject();
  m_pDb->addObject(pBack);
  ASSERT_EQ(eOk, oddbSetObjectGroups(pBack, pGroups.get()));
  EXPECT_EQ(polylineId, pBack->ownerId());
}

TEST_F(PolylineBaseTest, DwgRecordsCutShortFailToRead)
{
  OdDbObjectIdArray vertexIds;
  OdSmartPtr<TestPolyline> pPolyline = polylineWith(3, vertexIds);
  pPolyline->seq()->ensureSequenceEnd();
  const OdDbObjectId polylineId = pPolyline->objectId();
  pPolyline.release();
  OdDb2dVertexPtr p2d = OdDb2dVertex::createObject();
  m_pDb->addObject(p2d);
  p2d->setVertexIdentifier(9);
  OdDbFaceRecordPtr pFace = OdDbFaceRecord::createObject();
  m_pDb->addObject(pFace);
  const OdDbObjectId ids[] = {polylineId, vertexIds[0], p2d->objectId(), pFace->objectId()};
  p2d.release();
  pFace.release();
  for (const OdDbObjectId& id : ids)
  {
    OdDbObjectPtr pSource = id.openObject();
    SCOPED_TRACE(text(pSource->getRxClass()->name()));
    for (OdDbFiler::FilerType kind : {OdDbFiler::kCopyFiler, OdDbFiler::kIdXlateFiler})
    {
      const OdBinaryData whole = dwg_round_trip::writeStream(m_pDb, pSource, kind, 33);
      for (OdUInt32 keep : {OdUInt32(0), OdUInt32(3), OdUInt32(whole.size() / 2), OdUInt32(whole.size() - 1)})
      {
        OdBinaryData cut = whole;
        cut.resize(keep);
        OdDbObjectPtr pBack(pSource->getRxClass()->create());
        m_pDb->addObject(pBack);
        EXPECT_THROW(dwg_round_trip::readStream(m_pDb, pBack, cut, kind, 33), OdError)
            << keep << " of " << whole.size() << " kind " << kind;
      }
    }
  }
}
}  // namespace polyline_base_test
