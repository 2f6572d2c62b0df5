// 3d polylines, polyface meshes and polygon meshes as entities: vertex sequences, curve queries, drawing, explode, sub-entities, spline and surface fitting, DWG and DXF round trips, audit and hostile records.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "../../../dwgdxf/DwgRoundTripSupport.h"
#include "../../../dwgdxf/DxfRoundTripSupport.h"
#include "../../AuditFindingsTestSupport.h"
#include "../../StreamClassesTestSupport.h"
#include "../../proxies/RecordingWorldDraw.h"
#include "Ge/OdGeCompositeCurve3d.h"
#include "Ge/OdGeExtents3d.h"
#include "Ge/OdGeLineSeg3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePlane.h"
#include "OdDb3dPolyline.h"
#include "OdDb3dPolylineVertex.h"
#include "OdDbAsciiDxfFilerImpl.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDxfLoader.h"
#include "OdDbFace.h"
#include "OdDbFaceRecord.h"
#include "OdDbFullSubentPath.h"
#include "OdDbLayerTableRecord.h"
#include "OdDbLine.h"
#include "OdDbPolyFaceMesh.h"
#include "OdDbPolyFaceMeshVertex.h"
#include "OdDbPolygonMesh.h"
#include "OdDbPolygonMeshVertex.h"
#include "OdDbSequenceEnd.h"
#include "OdDbStub.h"
#include "OdDbSymbolTable.h"
#include "OdError.h"
#include "OdFlatMemStream.h"
#include "../../../../database/entities/polylines/DbMeshVertexWalk.h"
#include "../../../../database/entities/polylines/OdDb3dPolylineImpl.h"
#include "../../../../database/entities/polylines/OdDbPolyFaceMeshImpl.h"
#include "RxObjectImpl.h"

namespace poly3d_mesh_test
{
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

std::string entitiesFile(const std::string& records)
{
  return "0\nSECTION\n2\nENTITIES\n" + records + "0\nENDSEC\n0\nEOF\n";
}

// Only the calls of the primitives, with every face list entry of a shell.
class ShellDraw : public recording_draw::RecordingDraw
{
 public:
  std::vector<OdInt32> faceList;
  std::vector<OdGsMarker> faceMarkers;
  std::vector<OdUInt8> faceVisibility;
  bool dragging = false;
  bool isDragging() const override { return dragging; }

  class Geometry : public RecordingDraw::Geometry
  {
   public:
    ShellDraw* owner = nullptr;
    void shell(OdInt32 nv, const OdGePoint3d* p, OdInt32 nf, const OdInt32* fl, const OdGiEdgeData* e,
               const OdGiFaceData* f, const OdGiVertexData* v) override
    {
      owner->faceList.assign(fl, fl + nf);
      long long faces = 0;
      for (OdInt32 i = 0; i < nf; i += 1 + std::abs(fl[i])) ++faces;
      if (f && f->selectionMarkers()) owner->faceMarkers.assign(f->selectionMarkers(), f->selectionMarkers() + faces);
      RecordingDraw::Geometry::shell(nv, p, nf, fl, e, f, v);
    }
    void mesh(OdInt32 r, OdInt32 c, const OdGePoint3d* p, const OdGiEdgeData* e, const OdGiFaceData* f,
              const OdGiVertexData* v) override
    {
      const long long faces = (long long)(r - 1) * (c - 1);
      if (f && f->visibility()) owner->faceVisibility.assign(f->visibility(), f->visibility() + faces);
      if (f && f->selectionMarkers()) owner->faceMarkers.assign(f->selectionMarkers(), f->selectionMarkers() + faces);
      RecordingDraw::Geometry::mesh(r, c, p, e, f, v);
    }
  };
  ShellDraw()
  {
    m_shellGeometry.d = this;
    m_shellGeometry.owner = this;
  }
  OdGiWorldGeometry& geometry() const override { return const_cast<Geometry&>(m_shellGeometry); }
  OdGiGeometry& rawGeometry() const override { return const_cast<Geometry&>(m_shellGeometry); }

 private:
  Geometry m_shellGeometry;
};

class Poly3dMeshTest : public dbservices::DwgModuleFixture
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
    m_pLoader.release();
    m_pIn.release();
    m_pReadDb.release();
    m_pDb.release();
    DwgModuleFixture::TearDown();
  }
  OdDbDatabaseImpl* dbImpl() const { return OdDbDatabaseImpl::getImpl(m_pDb); }

  OdDbObjectId addLayer(const wchar_t* name)
  {
    OdDbSymbolTablePtr pTable = m_pDb->getLayerTableId().openObjectOrThrow(kOpenForWrite);
    OdDbLayerTableRecordPtr pLayer = OdDbLayerTableRecord::createObject();
    pLayer->setName(OdString(name));
    return pTable->add(pLayer);
  }

  // A resident 3d polyline through the points, open for write.
  OdDb3dPolylinePtr polyline(const std::vector<OdGePoint3d>& points, bool closed = false)
  {
    OdDb3dPolylinePtr p = OdDb3dPolyline::createObject();
    m_pDb->addObject(p);
    for (const OdGePoint3d& point : points)
    {
      OdDb3dPolylineVertexPtr pVertex = OdDb3dPolylineVertex::createObject();
      pVertex->setPosition(point);
      p->appendVertex(pVertex);
    }
    if (closed) p->makeClosed();
    return p;
  }
  struct VertexRow
  {
    int kind;
    OdGePoint3d position;
  };
  static std::vector<VertexRow> rows(const OdDb3dPolyline* p)
  {
    std::vector<VertexRow> result;
    for (OdDbObjectIteratorPtr pIter = p->vertexIterator(); !pIter->done(); pIter->step())
    {
      OdDb3dPolylineVertexPtr pVertex = pIter->entity();
      result.push_back({int(pVertex->vertexType()), pVertex->position()});
    }
    return result;
  }
  static std::string kinds(const OdDb3dPolyline* p)
  {
    std::string s;
    for (const VertexRow& r : rows(p)) s += "SCF"[r.kind];
    return s;
  }

  // A resident polyface mesh of the vertices and faces, open for write.
  OdDbPolyFaceMeshPtr polyface(const std::vector<OdGePoint3d>& points, const std::vector<std::vector<OdInt16>>& faces)
  {
    OdDbPolyFaceMeshPtr p = OdDbPolyFaceMesh::createObject();
    m_pDb->addObject(p);
    for (const OdGePoint3d& point : points)
    {
      OdDbPolyFaceMeshVertexPtr pVertex = OdDbPolyFaceMeshVertex::createObject();
      pVertex->setPosition(point);
      p->appendVertex(pVertex);
    }
    for (const std::vector<OdInt16>& face : faces)
    {
      OdDbFaceRecordPtr pFace = OdDbFaceRecord::createObject();
      for (OdUInt16 i = 0; i < 4; ++i) pFace->setVertexAt(i, i < face.size() ? face[i] : 0);
      p->appendFaceRecord(pFace);
    }
    return p;
  }

  // A resident simple m x n polygon mesh on the grid (column, row), open for write.
  OdDbPolygonMeshPtr grid(int m, int n, int present = -1)
  {
    OdDbPolygonMeshPtr p = OdDbPolygonMesh::createObject();
    m_pDb->addObject(p);
    p->setMVertexCount(OdInt16(m));
    p->setNVertexCount(OdInt16(n));
    const int count = present < 0 ? m * n : present;
    for (int i = 0; i < count; ++i)
    {
      OdDbPolygonMeshVertexPtr pVertex = OdDbPolygonMeshVertex::createObject();
      pVertex->setPosition(OdGePoint3d(i % n, i / n, 0));
      p->appendVertex(pVertex);
    }
    return p;
  }

  std::vector<std::string> drawn(const OdDbEntity* p)
  {
    recording_draw::RecordingDraw draw;
    draw.ctx.pDb = m_pDb;
    EXPECT_TRUE(p->worldDraw(&draw));
    std::vector<std::string> primitives;
    for (const std::string& call : draw.calls)
      if (call.rfind("polyline", 0) == 0 || call.rfind("shell", 0) == 0 || call.rfind("mesh", 0) == 0)
        primitives.push_back(call);
    return primitives;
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
  // The records of the polyline, its vertices and its sequence end, written
  // again each time (their saved marks cleared), without the closing EOF.
  std::string writeDxf(const OdDbObjectId& id, int version)
  {
    OdDbObjectPtr pObject = id.openObject();
    OdPolylineBaseImpl* pImpl = OdPolylineBaseImpl::getImpl(pObject);
    static_cast<OdDbStub*>(id)->clearFlags(OdDbStub::kSaved);
    for (OdDbObjectIteratorPtr pIter = pImpl->newIterator(true, false); !pIter->done(); pIter->step(true, false))
      static_cast<OdDbStub*>(pIter->objectId())->clearFlags(OdDbStub::kSaved);
    if (!pImpl->sequenceEndId().isNull())
      static_cast<OdDbStub*>(pImpl->sequenceEndId())->clearFlags(OdDbStub::kSaved);
    std::string dxf = dxf_round_trip::writeAscii(m_controller, m_pDb, pObject, version);
    const size_t eof = dxf.rfind("\nEOF");
    return dxf.substr(0, dxf.rfind('\n', eof - 1) + 1);
  }
  // Reads a whole DXF file through the loader into a new drawing.
  OdResult readDxfFile(const std::string& bytes, int version = 33)
  {
    m_input = bytes;
    m_pIn = OdFlatMemStream::createNew(&m_input[0], m_input.size());
    m_pReadDb = m_host.createDatabase(false);
    OdSmartPtr<OdDbDxfFiler> pFiler = OdRxObjectImpl<OdDbAsciiDxfFilerImpl>::createObject();
    m_pLoader = OdDbDxfLoader::createObject();
    m_pLoader->setFiler(pFiler);
    m_pLoader->setStream(m_pIn);
    m_pLoader->setDatabase(m_pReadDb, nullptr);
    (void)version;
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
  std::vector<OdDbEntityPtr> modelSpaceEntities()
  {
    std::vector<OdDbEntityPtr> result;
    OdDbBlockTableRecordPtr pModel = m_pReadDb->getModelSpaceId().openObjectOrThrow();
    for (OdDbObjectIteratorPtr pIter = pModel->newEntityIterator(); !pIter->done(); pIter->step())
      result.push_back(pIter->entity());
    return result;
  }
  // Writes the entity (closed) as DXF of the version and reads the file back;
  // the first model space entity.
  OdDbEntityPtr dxfRoundTrip(OdDbObjectId id, int version)
  {
    const std::string records = writeDxf(id, version);
    EXPECT_EQ(eOk, readDxfFile(entitiesFile(records), version)) << records;
    std::vector<OdDbEntityPtr> entities = modelSpaceEntities();
    EXPECT_EQ(1u, entities.size()) << records;
    return entities.empty() ? OdDbEntityPtr() : entities[0];
  }

  OdStaticRxObject<dbservices::DrawingHostServices> m_host;
  OdDbDatabasePtr m_pDb;
  // The drawing a whole DXF file was read into.
  OdDbDatabasePtr m_pReadDb;
  OdDbDxfLoaderPtr m_pLoader;
  OdStreamBufPtr m_pIn;
  std::string m_input;
  OdStaticRxObject<OdDbFilerController> m_controller;
};

const std::vector<OdGePoint3d> kL = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};

// 3d polylines ---------------------------------------------------------------------------------

TEST_F(Poly3dMeshTest, PolyTypeFollowsTheFitBitAndTheSmoothType)
{
  OdDb3dPolylinePtr p = polyline(kL);
  EXPECT_EQ(OdDb::k3dSimplePoly, p->polyType());
  p->setPolyType(OdDb::k3dCubicFitPoly);
  EXPECT_EQ(OdDb::k3dCubicFitPoly, p->polyType());
  p->setPolyType(OdDb::k3dQuadraticFitPoly);
  EXPECT_EQ(OdDb::k3dQuadraticFitPoly, p->polyType());
  EXPECT_EQ(eInvalidInput, codeOf([&] { p->setPolyType(OdDb::Poly3dType(3)); }));
  EXPECT_EQ(OdDb::k3dQuadraticFitPoly, p->polyType());
  p->setPolyType(OdDb::k3dSimplePoly);
  EXPECT_EQ(OdDb::k3dSimplePoly, p->polyType());
  EXPECT_FALSE(p->isClosed());
  p->makeClosed();
  EXPECT_TRUE(p->isClosed());
  p->makeOpen();
  EXPECT_FALSE(p->isClosed());
}

TEST_F(Poly3dMeshTest, PolylineCurveQueries)
{
  for (bool closed : {false, true})
  {
    SCOPED_TRACE(closed);
    OdDb3dPolylinePtr p = polyline(kL, closed);
    double v = -1;
    EXPECT_EQ(eOk, p->endParam(v));
    EXPECT_EQ(closed ? 3.0 : 2.0, v);
    OdGePoint3d point;
    EXPECT_EQ(eOk, p->pointAtParam(1.5, point));
    EXPECT_EQ(OdGePoint3d(10, 5, 0), point);
    EXPECT_EQ(eOk, p->distAtParam(closed ? 3.0 : 1.5, v));
    EXPECT_NEAR(closed ? 20 + std::sqrt(200.0) : 15.0, v, 1e-9);
    EXPECT_EQ(eOk, p->paramAtPoint(OdGePoint3d(10, 0, 0), v));
    EXPECT_EQ(1.0, v);
    EXPECT_EQ(eOk, p->endPoint(point));
    EXPECT_EQ(closed ? OdGePoint3d(0, 0, 0) : OdGePoint3d(10, 10, 0), point);
    EXPECT_EQ(eInvalidInput, p->pointAtParam(std::numeric_limits<double>::quiet_NaN(), point));
    OdGeVector3d d;
    EXPECT_EQ(eOk, p->secondDerivAtParam(0.5, d));
    EXPECT_TRUE(d.isZeroLength());
    OdGePlane plane;
    OdDb::Planarity planarity;
    EXPECT_EQ(eOk, p->getPlane(plane, planarity));
    EXPECT_EQ(OdDb::kPlanar, planarity);
    EXPECT_TRUE(p->isPlanar());
  }
  OdDb3dPolylinePtr pOne = polyline({{1, 2, 3}});
  double v = -1;
  EXPECT_EQ(eDegenerateGeometry, pOne->endParam(v));
  OdDb3dPolylinePtr pEmpty = polyline({});
  OdGePoint3d point;
  EXPECT_EQ(eDegenerateGeometry, pEmpty->startPoint(point));
  EXPECT_EQ(eDegenerateGeometry, pEmpty->distAtParam(0, v));
}

TEST_F(Poly3dMeshTest, PolylineReverseAndGeometryCurves)
{
  OdDb3dPolylinePtr p = polyline({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
  ASSERT_EQ(eOk, p->reverseCurve());
  std::vector<double> xs;
  for (const VertexRow& r : rows(p)) xs.push_back(r.position.x);
  EXPECT_EQ((std::vector<double>{4, 3, 2, 1, 0}), xs);

  OdDb3dPolylinePtr pDup = polyline({{0, 0, 0}, {0, 0, 0}, {5, 0, 0}}, true);
  OdGeCurve3d* pCurve = nullptr;
  ASSERT_EQ(eOk, pDup->toGeCurve(pCurve));
  std::unique_ptr<OdGeCurve3d> holder(pCurve);
  ASSERT_EQ(OdGe::kCompositeCrv3d, pCurve->type());
  OdArray<OdSharedPtr<OdGeCurve3d> > list;
  static_cast<OdGeCompositeCurve3d*>(pCurve)->getCurveList(list);
  ASSERT_EQ(2u, list.size());
  EXPECT_EQ(OdGePoint3d(5, 0, 0), static_cast<OdGeLineSeg3d*>(list[1].get())->startPoint());
  EXPECT_EQ(OdGePoint3d(0, 0, 0), static_cast<OdGeLineSeg3d*>(list[1].get())->endPoint());

  OdGeCompositeCurve3d composite;
  OdArray<OdSharedPtr<OdGeCurve3d> > segments;
  segments.append(OdSharedPtr<OdGeCurve3d>(new OdGeLineSeg3d(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0))));
  segments.append(OdSharedPtr<OdGeCurve3d>(new OdGeLineSeg3d(OdGePoint3d(1, 0, 0), OdGePoint3d(1, 1, 0))));
  composite.setCurveList(segments);
  ASSERT_EQ(eOk, p->setFromGeCurve(composite));
  EXPECT_EQ("SSS", kinds(p));
  EXPECT_EQ(OdGePoint3d(1, 1, 0), rows(p)[2].position);
  EXPECT_EQ(eWrongObjectType, p->setFromGeCurve(OdGeLineSeg3d(OdGePoint3d(), OdGePoint3d(1, 0, 0))));
}

TEST_F(Poly3dMeshTest, PolylineDrawingExplodeAndSubentities)
{
  OdDb3dPolylinePtr pOpen = polyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  EXPECT_EQ((std::vector<std::string>{"polyline 4[(0,0,0)(1,0,0)(1,1,0)(0,1,0)] m1"}), drawn(pOpen));

  for (bool closed : {false, true})
  {
    OdDb3dPolylinePtr p = polyline(kL, closed);
    p->setLayer(OdString(L"0"));
    OdRxObjectPtrArray lines;
    ASSERT_EQ(eOk, p->explode(lines));
    ASSERT_EQ(closed ? 3u : 2u, lines.size());
    OdDbLinePtr pLast = OdDbLinePtr(lines.last());
    EXPECT_EQ(closed ? OdGePoint3d(0, 0, 0) : OdGePoint3d(10, 10, 0), pLast->endPoint());
    EXPECT_EQ(p->layerId(), pLast->layerId());
  }
  OdRxObjectPtrArray none;
  EXPECT_EQ(eDegenerateGeometry, polyline({})->explode(none));
  OdRxObjectPtrArray single;
  ASSERT_EQ(eOk, polyline({{2, 2, 2}})->explode(single));
  EXPECT_EQ(1u, single.size());

  OdDb3dPolylinePtr p = polyline(kL, true);
  OdDbFullSubentPathArray paths;
  for (OdGsMarker marker : {1, 2, 3})
    EXPECT_EQ(eOk, p->getSubentPathsAtGsMarker(OdDb::kEdgeSubentType, marker, OdGePoint3d(), OdGeMatrix3d(), paths));
  EXPECT_EQ(eInvalidInput, p->getSubentPathsAtGsMarker(OdDb::kEdgeSubentType, 4, OdGePoint3d(), OdGeMatrix3d(), paths));
  EXPECT_EQ(eInvalidInput, p->getSubentPathsAtGsMarker(OdDb::kFaceSubentType, 1, OdGePoint3d(), OdGeMatrix3d(), paths));
  ASSERT_EQ(3u, paths.size());
  OdDbLinePtr pEdge = OdDbLinePtr(p->subentPtr(paths[2]));
  EXPECT_EQ(OdGePoint3d(10, 10, 0), pEdge->startPoint());
  EXPECT_EQ(OdGePoint3d(0, 0, 0), pEdge->endPoint());
  OdGsMarkerArray markers;
  EXPECT_EQ(eOk, p->getGsMarkersAtSubentPath(paths[1], markers));
  EXPECT_EQ(2, markers[0]);
  EXPECT_EQ(eInvalidInput,
            polyline(kL)->getSubentPathsAtGsMarker(OdDb::kEdgeSubentType, 3, OdGePoint3d(), OdGeMatrix3d(), paths));
}

TEST_F(Poly3dMeshTest, SplineFitAndStraighten)
{
  OdDb3dPolylinePtr p = polyline({{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}});
  ASSERT_EQ(eOk, p->fitSpline(OdDb::k3dCubicFitPoly, 8));
  EXPECT_EQ("CFFFFFFFFFCCC", kinds(p));
  EXPECT_EQ(OdDb::k3dCubicFitPoly, p->polyType());
  OdGePoint3d point;
  ASSERT_EQ(eOk, p->endPoint(point));
  EXPECT_TRUE(point.isEqualTo(OdGePoint3d(4, 0, 0)));
  ASSERT_EQ(eOk, p->startPoint(point));
  EXPECT_EQ(OdGePoint3d(0, 0, 0), point);
  // The frame is drawn after the curve with SPLFRAME on.
  dbImpl()->m_SPLFRAME = true;
  std::vector<std::string> primitives = drawn(p);
  ASSERT_EQ(2u, primitives.size());
  EXPECT_NE(std::string::npos, primitives[0].find(" m1"));
  EXPECT_NE(std::string::npos, primitives[1].find("polyline 4[")) << primitives[1];
  EXPECT_NE(std::string::npos, primitives[1].find(" m9")) << primitives[1];
  dbImpl()->m_SPLFRAME = false;
  EXPECT_EQ(1u, drawn(p).size());

  // Refitting quadratic drops the old fit vertices first.
  ASSERT_EQ(eOk, p->fitSpline(OdDb::k3dQuadraticFitPoly, 2));
  EXPECT_EQ("C" + std::string(5, 'F') + "CCC", kinds(p));
  p->straighten();
  EXPECT_EQ("SSSS", kinds(p));
  EXPECT_EQ(OdDb::k3dSimplePoly, p->polyType());

  // Segment counts below 1 count as 1; two points cannot be fitted.
  ASSERT_EQ(eOk, p->fitSpline(OdDb::k3dCubicFitPoly, -7));
  EXPECT_EQ("CFFCCC", kinds(p));
  OdDb3dPolylinePtr pTwo = polyline({{0, 0, 0}, {1, 0, 0}});
  EXPECT_EQ(eNotApplicable, pTwo->fitSpline(OdDb::k3dQuadraticFitPoly, 8));
  EXPECT_EQ("SS", kinds(pTwo));
  EXPECT_EQ(eInvalidInput, pTwo->fitSpline(OdDb::Poly3dType(7), 8));
  EXPECT_EQ(eInvalidInput, codeOf([&] { pTwo->changePolyType(OdDb::Poly3dType(5)); }));
}

TEST_F(Poly3dMeshTest, FitAndStraightenOutsideADrawing)
{
  OdDb3dPolylinePtr p = OdDb3dPolyline::createObject();
  for (double x : {0.0, 1.0, 2.0, 3.0})
  {
    OdDb3dPolylineVertexPtr pVertex = OdDb3dPolylineVertex::createObject();
    pVertex->setPosition(OdGePoint3d(x, x * x, 0));
    p->appendVertex(pVertex);
  }
  ASSERT_EQ(eOk, p->fitSpline(OdDb::k3dQuadraticFitPoly, 2));
  EXPECT_EQ("C" + std::string(5, 'F') + "CCC", kinds(p));
  ASSERT_EQ(eOk, p->fitSpline(OdDb::k3dQuadraticFitPoly, 2));
  EXPECT_EQ("C" + std::string(5, 'F') + "CCC", kinds(p));
  p->straighten();
  EXPECT_EQ("SSSS", kinds(p));
}

TEST_F(Poly3dMeshTest, PolylineDwgRoundTrips)
{
  OdDb3dPolylinePtr p = polyline(kL, true);
  p->setPolyType(OdDb::k3dCubicFitPoly);
  const OdDbObjectId id = p->objectId();
  p.release();
  for (int version : {16, 19, 21, 23, 25, 27, 29, 31, 33})
  {
    SCOPED_TRACE(version);
    OdDb3dPolylinePtr pSource = id.openObject();
    OdBinaryData data = writeFile(pSource, version);
    OdDb3dPolylinePtr pBack = OdDb3dPolyline::createObject();
    m_pDb->addObject(pBack);
    readFile(pBack, data, version);
    EXPECT_EQ(OdDb::k3dCubicFitPoly, pBack->polyType());
    EXPECT_TRUE(pBack->isClosed());
    // Files before the counted list keep the ends of a chain the vertices link.
    if (version >= 25) { EXPECT_EQ(3u, rows(pBack).size()); }
    EXPECT_FALSE(pBack->openSequenceEnd(kOpenForRead).isNull());
  }
}

TEST_F(Poly3dMeshTest, PolylineDxfGroupsAndRoundTrips)
{
  OdDb3dPolylinePtr p = polyline(kL, true);
  p->setPolyType(OdDb::k3dCubicFitPoly);
  const OdDbObjectId id = p->objectId();
  p.release();
  const std::string dxf = writeDxf(id, 33);
  const auto groups = dxf_round_trip::groupsOf(dxf.substr(0, dxf.find("VERTEX")));
  EXPECT_EQ("13", dxf_round_trip::groupValue(groups, 70)) << dxf;
  EXPECT_EQ("6", dxf_round_trip::groupValue(groups, 75));
  EXPECT_EQ("1", dxf_round_trip::groupValue(groups, 66));
  for (int code : {40, 41, 71, 72, 73, 74, 210}) EXPECT_FALSE(dxf_round_trip::hasGroup(groups, code)) << code;
  EXPECT_NE(std::string::npos, dxf.find("SEQEND"));

  for (int version : {16, 23, 33})
  {
    SCOPED_TRACE(version);
    OdDbEntityPtr pRead = dxfRoundTrip(id, version);
    ASSERT_FALSE(pRead.isNull());
    ASSERT_TRUE(pRead->getRxClass()->isDerivedFrom(OdDb3dPolyline::classDesc()));
    OdDb3dPolyline* pBack = static_cast<OdDb3dPolyline*>(pRead.get());
    EXPECT_EQ(OdDb::k3dCubicFitPoly, pBack->polyType());
    EXPECT_TRUE(pBack->isClosed());
    ASSERT_EQ(3u, rows(pBack).size());
    EXPECT_EQ(OdGePoint3d(10, 10, 0), rows(pBack)[2].position);
    EXPECT_FALSE(pBack->openSequenceEnd(kOpenForRead).isNull());
  }
}

TEST_F(Poly3dMeshTest, PolylineAudit)
{
  OdDb3dPolylinePtr p = polyline({{3, 4, 5}});
  p->setPolyType(OdDb::k3dCubicFitPoly);
  const OdDbObjectId id = p->objectId();
  p.release();
  for (bool fix : {false, true})
  {
    audit_findings_test::Findings findings(fix);
    OdDbObjectPtr(id.openObject(kOpenForWrite))->audit(&findings);
    ASSERT_EQ(2u, findings.values.size());
    EXPECT_EQ(L"Fit type / Invalid / Set to k3dSimplePoly", findings.values[0]);
    EXPECT_EQ(L"Has only 1 vertices / Not >= 2 / 1 vertices added", findings.values[1]);
  }
  OdDb3dPolylinePtr pFixed = id.openObject();
  EXPECT_EQ(OdDb::k3dSimplePoly, pFixed->polyType());
  ASSERT_EQ(2u, rows(pFixed).size());
  EXPECT_EQ(OdGePoint3d(3, 4, 5), rows(pFixed)[1].position);
}

TEST_F(Poly3dMeshTest, PolylineTransformMovesEveryVertex)
{
  OdDb3dPolylinePtr p = polyline(kL);
  ASSERT_EQ(eOk, p->applyTransform(OdGeMatrix3d::translation(OdGeVector3d(1, 2, 3))));
  EXPECT_EQ(OdGePoint3d(11, 12, 3), rows(p)[2].position);
  OdGeExtents3d extents;
  ASSERT_EQ(eOk, p->geomExtents(extents));
  EXPECT_EQ(OdGePoint3d(1, 2, 3), extents.minPoint());
  EXPECT_EQ(OdGePoint3d(11, 12, 3), extents.maxPoint());
}

// With PLINECACHE on, a loaded polyline keeps positions and flag bytes in a
// cache and its vertices are unloaded until opened; modifying the polyline
// brings them all back.
TEST_F(Poly3dMeshTest, VertexCacheAfterLoad)
{
  m_host.setPLINECACHE(true);
  for (int withDictionaries : {0, 6})
  {
    SCOPED_TRACE(withDictionaries);
    std::vector<OdGePoint3d> points;
    for (int i = 0; i < 10; ++i) points.push_back(OdGePoint3d(i, 0, 0));
    OdDb3dPolylinePtr p = polyline(points);
    OdDbObjectIdArray vertexIds;
    for (OdDbObjectIteratorPtr pIter = p->vertexIterator(); !pIter->done(); pIter->step())
      vertexIds.append(pIter->objectId());
    for (int i = 0; i < withDictionaries; ++i)
      OdDbObjectPtr(vertexIds[unsigned(i)].openObject(kOpenForWrite))->createExtensionDictionary();
    const OdDbObjectId id = p->objectId();
    p.release();
    const auto pagedOut = [&] {
      int n = 0;
      for (const OdDbObjectId& v : vertexIds) n += static_cast<OdDbStub*>(v)->hasFlags(OdDbStub::kPagedOut) ? 1 : 0;
      return n;
    };
    OdDb3dPolylinePtr pRead = id.openObject(kOpenForRead);
    OdDb3dPolylineImpl* pImpl = OdDb3dPolylineImpl::getImpl(pRead);
    ASSERT_EQ(eOk, pImpl->upgradeAfterLoad(pRead, 0, 33));
    if (withDictionaries)
    {
      // 6 of 10 vertices cannot be cached: no cache, every vertex an object.
      EXPECT_TRUE(pImpl->m_pVertexCache.isNull());
      EXPECT_EQ(0, pagedOut());
      continue;
    }
    ASSERT_FALSE(pImpl->m_pVertexCache.isNull());
    EXPECT_EQ(10u, pImpl->m_pVertexCache->vertexPositions.size());
    EXPECT_TRUE(pImpl->m_pVertexCache->vertexFlagBytes.isEmpty());
    EXPECT_EQ(10, pagedOut());
    ASSERT_EQ(1u, drawn(pRead).size());
    EXPECT_EQ(0u, drawn(pRead)[0].find("polyline 10[(0,0,0)(1,0,0)"));
    EXPECT_EQ(10, pagedOut());
    {
      OdDb3dPolylineVertexPtr pVertex = vertexIds[3].openObject();
      EXPECT_EQ(OdGePoint3d(3, 0, 0), pVertex->position());
      EXPECT_EQ(OdDb::k3dSimpleVertex, pVertex->vertexType());
      EXPECT_EQ(id, pVertex->ownerId());
    }
    EXPECT_EQ(9, pagedOut());
    pRead.release();
    OdDb3dPolylinePtr pWrite = id.openObject(kOpenForWrite);
    pWrite->makeClosed();
    EXPECT_TRUE(OdDb3dPolylineImpl::getImpl(pWrite)->m_pVertexCache.isNull());
    EXPECT_EQ(0, pagedOut());
    EXPECT_EQ(10u, rows(pWrite).size());
    EXPECT_EQ(OdGePoint3d(9, 0, 0), rows(pWrite)[9].position);
  }
}

// Polyface meshes ------------------------------------------------------------------------------

const std::vector<OdGePoint3d> kSquare = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};

TEST_F(Poly3dMeshTest, PolyFaceAppendsAndCounts)
{
  OdDbPolyFaceMeshPtr p = polyface(kSquare, {{1, 2, 3, 0}});
  EXPECT_EQ(4, p->numVertices());
  EXPECT_EQ(1, p->numFaces());
  OdDbPolyFaceMeshVertexPtr pLate = OdDbPolyFaceMeshVertex::createObject();
  EXPECT_EQ(ePolyfaceMeshVertexAfterFace, codeOf([&] { p->appendVertex(pLate); }));
  EXPECT_EQ(4, p->numVertices());
  OdGePlane plane;
  OdDb::Planarity planarity = OdDb::kPlanar;
  EXPECT_EQ(eNonCoplanarGeometry, p->getPlane(plane, planarity));
  EXPECT_EQ(OdDb::kNonPlanar, planarity);
  const OdDbObjectId id = p->objectId();
  p.release();
  EXPECT_FALSE(OdDbPolyFaceMeshPtr(id.openObject())->openSequenceEnd(kOpenForRead).isNull());

  // A vertex leaves only a mesh without faces, and the count follows it.
  OdDbObjectId first = OdDbPolyFaceMeshPtr(id.openObject())->vertexIterator()->objectId();
  EXPECT_EQ(eObjectCantBeErased, OdDbObjectPtr(first.openObject(kOpenForWrite))->erase(true));
  EXPECT_EQ(4, OdDbPolyFaceMeshPtr(id.openObject())->numVertices());
  OdDbPolyFaceMeshPtr pBare = polyface(kSquare, {});
  const OdDbObjectId bareId = pBare->objectId();
  first = pBare->vertexIterator()->objectId();
  pBare.release();
  EXPECT_EQ(eOk, OdDbObjectPtr(first.openObject(kOpenForWrite))->erase(true));
  EXPECT_EQ(3, OdDbPolyFaceMeshPtr(bareId.openObject())->numVertices());
}

TEST_F(Poly3dMeshTest, PolyFaceDrawsOneShellAndLeavesOutFacesOfMissingVertices)
{
  OdDbPolyFaceMeshPtr p = polyface(kSquare, {{1, 2, 3, 4}, {1, -3, 4, 0}, {1, 2, 9, 0}, {-32768, 1, 2, 0}});
  ShellDraw draw;
  draw.ctx.pDb = m_pDb;
  ASSERT_TRUE(p->worldDraw(&draw));
  EXPECT_EQ((std::vector<OdInt32>{4, 0, 1, 2, 3, 3, 0, 2, 3}), draw.faceList);
  EXPECT_EQ((std::vector<OdGsMarker>{5, 9}), draw.faceMarkers);

  OdRxObjectPtrArray faces;
  ASSERT_EQ(eOk, p->explodeGeometry(faces));
  ASSERT_EQ(2u, faces.size());
  OdDbFacePtr pTriangle = OdDbFacePtr(faces[1]);
  OdGePoint3d corner;
  pTriangle->getVertexAt(3, corner);
  EXPECT_EQ(OdGePoint3d(0, 1, 0), corner);
  EXPECT_FALSE(pTriangle->isEdgeVisibleAt(1));

  OdGeExtents3d extents;
  ASSERT_EQ(eOk, p->geomExtents(extents));
  EXPECT_EQ(OdGePoint3d(1, 1, 0), extents.maxPoint());

  // Two vertices only: nothing is drawn.
  EXPECT_TRUE(drawn(polyface({{0, 0, 0}, {1, 0, 0}}, {{1, 2, 0, 0}})).empty());
}

TEST_F(Poly3dMeshTest, PolyFaceExplodeTakesTheMeshLayer)
{
  const OdDbObjectId walls = addLayer(L"Walls");
  OdDbPolyFaceMeshPtr p = polyface(kSquare, {{1, 2, 3, 0}});
  OdDbObjectIteratorPtr pIter = p->vertexIterator();
  for (int i = 0; i < 4; ++i) pIter->step();
  OdDbEntityPtr(pIter->entity(kOpenForWrite))->setLayer(OdString(L"Walls"));
  OdRxObjectPtrArray geometry, exploded;
  ASSERT_EQ(eOk, p->explodeGeometry(geometry));
  ASSERT_EQ(eOk, p->explode(exploded));
  ASSERT_EQ(1u, geometry.size());
  ASSERT_EQ(1u, exploded.size());
  EXPECT_EQ(walls, OdDbEntityPtr(geometry[0])->layerId());
  EXPECT_EQ(p->layerId(), OdDbEntityPtr(exploded[0])->layerId());
}

TEST_F(Poly3dMeshTest, PolyFaceSubentities)
{
  OdDbPolyFaceMeshPtr p = polyface(kSquare, {{1, 2, 3, 4}, {1, 3, 4, 0}});
  struct Case
  {
    int type;
    OdGsMarker marker;
    OdResult result;
  };
  for (const Case& c : {Case{1, 9, eOk}, Case{1, 13, eInvalidInput}, Case{1, 8, eInvalidInput},
                        Case{2, 9, eWrongSubentityType}, Case{2, 30, eOk}, Case{2, 34, eInvalidInput}})
  {
    OdDbFullSubentPathArray paths;
    EXPECT_EQ(c.result, p->getSubentPathsAtGsMarker(c.type, c.marker, OdGePoint3d(), OdGeMatrix3d(), paths))
        << c.type << " " << c.marker;
  }
  OdDbObjectIdArray ids;
  ids.append(p->objectId());
  OdGsMarkerArray markers;
  EXPECT_EQ(eOk, p->getGsMarkersAtSubentPath(OdDbFullSubentPath(ids, OdDbSubentId(OdDb::kEdgeSubentType, 3)), markers));
  EXPECT_EQ(14, markers[0]);
  EXPECT_EQ(eWrongSubentityType,
            p->getGsMarkersAtSubentPath(OdDbFullSubentPath(ids, OdDbSubentId(OdDb::kNullSubentType, 3)), markers));
}

TEST_F(Poly3dMeshTest, PolyFaceAudit)
{
  OdDbPolyFaceMeshPtr p = polyface(kSquare, {{1, 2, 5, 0}});
  const OdDbObjectId id = p->objectId();
  p.release();
  audit_findings_test::Findings readOnly(false);
  OdDbObjectPtr(id.openObject(kOpenForWrite))->audit(&readOnly);
  ASSERT_EQ(2u, readOnly.values.size());
  EXPECT_NE(std::wstring::npos, readOnly.values[0].find(L"Invalid vertex index / Removed"));
  EXPECT_EQ(L"Polyface Mesh has no valid faces / Invalid / Removed", readOnly.values[1]);
  audit_findings_test::Findings fixing(true);
  OdDbObjectPtr(id.openObject(kOpenForWrite))->audit(&fixing);
  EXPECT_EQ(2u, fixing.values.size());
  EXPECT_TRUE(id.isErased());

  // A vertex after a face, and wrong stored counts.
  OdDbPolyFaceMeshPtr pLate = polyface(kSquare, {{1, -2, 3, 0}});
  OdDbPolyFaceMeshVertexPtr pStray = OdDbPolyFaceMeshVertex::createObject();
  OdDbPolyFaceMeshImpl::getImpl(pLate)->appendEntity(pStray);
  const OdDbObjectId lateId = pLate->objectId();
  pLate.release();
  audit_findings_test::Findings findings(true);
  OdDbObjectPtr(lateId.openObject(kOpenForWrite))->audit(&findings);
  ASSERT_EQ(1u, findings.values.size());
  EXPECT_NE(std::wstring::npos, findings.values[0].find(L"Polyface Mesh vertex after face / Removed"));
  EXPECT_TRUE(pStray->objectId().isErased());
}

TEST_F(Poly3dMeshTest, PolyFaceFilesItsCounts)
{
  OdDbPolyFaceMeshPtr p = polyface(kSquare, {{1, 2, 3, 4}});
  const OdDbObjectId id = p->objectId();
  p.release();
  for (int version : {16, 19, 23, 27, 33})
  {
    SCOPED_TRACE(version);
    OdDbPolyFaceMeshPtr pSource = id.openObject();
    OdBinaryData data = writeFile(pSource, version);
    OdDbPolyFaceMeshPtr pBack = OdDbPolyFaceMesh::createObject();
    m_pDb->addObject(pBack);
    readFile(pBack, data, version);
    EXPECT_EQ(4, pBack->numVertices());
    EXPECT_EQ(1, pBack->numFaces());
  }
  const std::string dxf = writeDxf(id, 33);
  const auto groups = dxf_round_trip::groupsOf(dxf.substr(0, dxf.find("VERTEX")));
  EXPECT_EQ("64", dxf_round_trip::groupValue(groups, 70));
  EXPECT_EQ("4", dxf_round_trip::groupValue(groups, 71));
  EXPECT_EQ("1", dxf_round_trip::groupValue(groups, 72));
  for (int code : {40, 41, 73, 74, 75, 210}) EXPECT_FALSE(dxf_round_trip::hasGroup(groups, code)) << code;
  // The counts in the file disagree with the records: the records win.
  {
    OdDbPolyFaceMeshPtr pWrong = OdDbPolyFaceMeshPtr(id.openObject(kOpenForWrite));
    OdDbPolyFaceMeshImpl::getImpl(pWrong)->m_numVertices = 9;
    OdDbPolyFaceMeshImpl::getImpl(pWrong)->m_numFaces = 7;
  }
  for (int version : {16, 33})
  {
    SCOPED_TRACE(version);
    OdDbEntityPtr pRead = dxfRoundTrip(id, version);
    ASSERT_FALSE(pRead.isNull());
    ASSERT_TRUE(pRead->getRxClass()->isDerivedFrom(OdDbPolyFaceMesh::classDesc()));
    OdDbPolyFaceMesh* pBack = static_cast<OdDbPolyFaceMesh*>(pRead.get());
    EXPECT_EQ(4, pBack->numVertices());
    EXPECT_EQ(1, pBack->numFaces());
  }
}

// Polygon meshes -------------------------------------------------------------------------------

TEST_F(Poly3dMeshTest, PolygonMeshDrawingAndExplode)
{
  OdDbPolygonMeshPtr p = grid(3, 4);
  {
    ShellDraw draw;
    draw.ctx.pDb = m_pDb;
    ASSERT_TRUE(p->worldDraw(&draw));
    EXPECT_EQ((std::vector<OdGsMarker>{5, 9, 13, 17, 21, 25}), draw.faceMarkers);
  }
  EXPECT_EQ(0u, drawn(p)[0].find("mesh 3x4 "));
  OdRxObjectPtrArray faces;
  ASSERT_EQ(eOk, p->explode(faces));
  EXPECT_EQ(6u, faces.size());
  p->closeInN();
  EXPECT_EQ(0u, drawn(p)[0].find("mesh 3x5 "));
  p->openInN();

  // One vertex missing: the last row is filled and its face left out.
  OdDbPolygonMeshPtr pShort = grid(3, 4, 11);
  ShellDraw draw;
  draw.ctx.pDb = m_pDb;
  ASSERT_TRUE(pShort->worldDraw(&draw));
  EXPECT_EQ((std::vector<OdUInt8>{1, 1, 1, 1, 1, 0}), draw.faceVisibility);
  OdRxObjectPtrArray some;
  ASSERT_EQ(eOk, pShort->explode(some));
  EXPECT_EQ(5u, some.size());

  // Counts far beyond the vertices present draw what is there.
  OdDbPolygonMeshPtr pHuge = grid(2, 3);
  pHuge->setMVertexCount(32767);
  EXPECT_EQ(0u, drawn(pHuge)[0].find("mesh 2x3 "));
  pHuge->setNVertexCount(32767);
  EXPECT_TRUE(drawn(pHuge).empty());
  OdRxObjectPtrArray nothing;
  EXPECT_EQ(eDegenerateGeometry, pHuge->explode(nothing));
  pHuge->setNVertexCount(-5);
  EXPECT_TRUE(drawn(pHuge).empty());
}

TEST_F(Poly3dMeshTest, PolygonMeshSubentitiesAndFit)
{
  OdDbPolygonMeshPtr p = grid(4, 4);
  OdDbFullSubentPathArray paths;
  EXPECT_EQ(eOk, p->getSubentPathsAtGsMarker(1, 4 * 9 + 1, OdGePoint3d(), OdGeMatrix3d(), paths));
  EXPECT_EQ(eInvalidInput, p->getSubentPathsAtGsMarker(1, 4 * 10 + 1, OdGePoint3d(), OdGeMatrix3d(), paths));
  EXPECT_EQ(eWrongSubentityType, p->getSubentPathsAtGsMarker(2, 4 * 9 + 1, OdGePoint3d(), OdGeMatrix3d(), paths));
  EXPECT_EQ(eInvalidInput, p->getSubentPathsAtGsMarker(1, 4, OdGePoint3d(), OdGeMatrix3d(), paths));

  p->surfaceFit(OdDb::kQuadSurfaceMesh, 6, 6);
  EXPECT_EQ(OdDb::kQuadSurfaceMesh, p->meshType());
  EXPECT_EQ(7, p->mDensity());
  EXPECT_EQ(7, p->nDensity());
  int fit = 0, control = 0;
  for (OdDbObjectIteratorPtr pIter = p->vertexIterator(); !pIter->done(); pIter->step())
  {
    OdDbPolygonMeshVertexPtr pVertex = pIter->entity();
    (pVertex->vertexType() == OdDb::k3dFitVertex ? fit : control) += 1;
  }
  EXPECT_EQ(49, fit);
  EXPECT_EQ(16, control);
  EXPECT_EQ(0u, drawn(p)[0].find("mesh 7x7 "));
  dbImpl()->m_SPLFRAME = true;
  EXPECT_EQ(0u, drawn(p)[0].find("mesh 4x4 "));
  // A refit shows the new surface, as a fresh fit of the same net does.
  dbImpl()->m_SPLFRAME = false;
  p->surfaceFit(OdDb::kCubicSurfaceMesh, 3, 4);
  OdDbPolygonMeshPtr pFresh = grid(4, 4);
  pFresh->surfaceFit(OdDb::kCubicSurfaceMesh, 3, 4);
  EXPECT_EQ(0u, drawn(p)[0].find("mesh 4x5 "));
  EXPECT_EQ(drawn(pFresh), drawn(p));
  EXPECT_EQ(eInvalidInput, codeOf([&] { p->surfaceFit(OdDb::PolyMeshType(7), 6, 6); }));
  EXPECT_EQ(eNotImplementedYet, codeOf([&] { p->convertToMeshType(OdDb::kCubicSurfaceMesh); }));
}

TEST_F(Poly3dMeshTest, PolygonMeshFiling)
{
  OdDbPolygonMeshPtr p = grid(2, 3);
  p->closeInN();
  p->setMDensity(5);
  const OdDbObjectId id = p->objectId();
  p.release();
  for (int version : {16, 19, 23, 27, 33})
  {
    SCOPED_TRACE(version);
    OdDbPolygonMeshPtr pSource = id.openObject();
    OdBinaryData data = writeFile(pSource, version);
    OdDbPolygonMeshPtr pBack = OdDbPolygonMesh::createObject();
    m_pDb->addObject(pBack);
    readFile(pBack, data, version);
    EXPECT_EQ(2, pBack->mVertexCount());
    EXPECT_EQ(3, pBack->nVertexCount());
    EXPECT_EQ(5, pBack->mDensity());
    EXPECT_TRUE(pBack->isClosedInN());
  }
  const std::string dxf = writeDxf(id, 33);
  const auto groups = dxf_round_trip::groupsOf(dxf.substr(0, dxf.find("VERTEX")));
  EXPECT_EQ("48", dxf_round_trip::groupValue(groups, 70));
  EXPECT_EQ("2", dxf_round_trip::groupValue(groups, 71));
  EXPECT_EQ("3", dxf_round_trip::groupValue(groups, 72));
  EXPECT_EQ("5", dxf_round_trip::groupValue(groups, 73));
  EXPECT_FALSE(dxf_round_trip::hasGroup(groups, 74));
  for (int version : {16, 33})
  {
    SCOPED_TRACE(version);
    OdDbEntityPtr pRead = dxfRoundTrip(id, version);
    ASSERT_FALSE(pRead.isNull());
    ASSERT_TRUE(pRead->getRxClass()->isDerivedFrom(OdDbPolygonMesh::classDesc()));
    OdDbPolygonMesh* pBack = static_cast<OdDbPolygonMesh*>(pRead.get());
    EXPECT_EQ(3, pBack->nVertexCount());
    EXPECT_TRUE(pBack->isClosedInN());
    int vertices = 0;
    for (OdDbObjectIteratorPtr pIter = pBack->vertexIterator(); !pIter->done(); pIter->step()) ++vertices;
    EXPECT_EQ(6, vertices);
  }
}
// Hostile data -------------------------------------------------------------------------------

// An iterator of the tests that never ends: it stands on the ids in turn.
class EndlessIterator : public OdDbObjectIterator
{
 public:
  std::vector<OdDbObjectId> ids;
  size_t at = 0;
  void start(bool, bool) override { at = 0; }
  bool done() const override { return false; }
  OdDbObjectId objectId() const override { return ids[at % ids.size()]; }
  OdDbEntityPtr entity(OdDbOpenMode, bool) override { return OdDbEntityPtr(); }
  void step(bool, bool) override { ++at; }
  bool seek(OdDbObjectId) override { return false; }
  bool seek(const OdDbEntity*) override { return false; }
};

// A damaged sequence that lists an id again, or runs on without end, stops
// the walks of the polylines and meshes.
TEST_F(Poly3dMeshTest, VertexWalksStopAtARepeatedIdAndAfterAsManyStepsAsObjects)
{
  const OdDbObjectId a = polyline(kL)->objectId();
  const OdDbObjectId b = polyline(kL)->objectId();
  struct Case
  {
    std::vector<OdDbObjectId> ids;
    long long steps;
  };
  for (const Case& c : {Case{{a}, 1}, Case{{a, b}, 2}, Case{{OdDbObjectId()}, m_pDb->objectIdCount() + 1}})
  {
    OdSmartPtr<EndlessIterator> pIter = OdRxObjectImpl<EndlessIterator>::createObject();
    pIter->ids = c.ids;
    long long steps = 0;
    for (OdMeshVertexWalk walk(OdDbObjectIteratorPtr(pIter.get()), m_pDb); !walk.done(); walk.step()) ++steps;
    EXPECT_EQ(c.steps, steps);
  }
}

// A record cut short fails its read with an error; counts read from a file
// never size more than the vertices present.
TEST_F(Poly3dMeshTest, DwgRecordsCutShortAndHostileCounts)
{
  OdDb3dPolylinePtr pPolyline = polyline(kL, true);
  OdDbPolyFaceMeshPtr pFace = polyface(kSquare, {{1, 2, 3, 4}});
  OdDbPolygonMeshPtr pMesh = grid(2, 3);
  const OdDbObjectId ids[] = {pPolyline->objectId(), pFace->objectId(), pMesh->objectId()};
  pPolyline.release();
  pFace.release();
  pMesh.release();
  for (const OdDbObjectId& id : ids)
  {
    OdDbObjectPtr pSource = id.openObject();
    const OdBinaryData whole = dwg_round_trip::writeStream(m_pDb, pSource, OdDbFiler::kCopyFiler, 33);
    for (OdUInt32 keep : {OdUInt32(0), OdUInt32(whole.size() / 2), OdUInt32(whole.size() - 1)})
    {
      OdBinaryData cut = whole;
      cut.resize(keep);
      OdDbObjectPtr pBack(pSource->getRxClass()->create());
      m_pDb->addObject(pBack);
      bool failed = false;
      try
      {
        dwg_round_trip::readStream(m_pDb, pBack, cut, OdDbFiler::kCopyFiler, 33);
      }
      catch (const OdError&)
      {
        failed = true;
      }
      EXPECT_TRUE(failed) << keep << " of " << whole.size();
    }
  }
  // The largest stored counts: drawing reserves no more than they allow and
  // draws the faces the records name.
  OdDbPolyFaceMeshPtr pWide = polyface(kSquare, {{1, 2, 3, 0}});
  OdDbPolyFaceMeshImpl::getImpl(pWide)->m_numVertices = 0xFFFF;
  OdDbPolyFaceMeshImpl::getImpl(pWide)->m_numFaces = 0xFFFF;
  ShellDraw draw;
  ASSERT_TRUE(pWide->worldDraw(&draw));
  EXPECT_EQ((std::vector<OdInt32>{3, 0, 1, 2}), draw.faceList);
  // Appends stop counting at the largest count instead of wrapping to 0.
  OdDbPolyFaceMeshPtr pFull = polyface(kSquare, {});
  OdDbPolyFaceMeshImpl::getImpl(pFull)->m_numVertices = 0xFFFF;
  pFull->appendVertex(OdDbPolyFaceMeshVertex::createObject());
  EXPECT_EQ(0xFFFF, pFull->numVertices());
  OdDbPolyFaceMeshImpl::getImpl(pFull)->m_numFaces = 0xFFFF;
  pFull->appendFaceRecord(OdDbFaceRecord::createObject());
  EXPECT_EQ(0xFFFF, pFull->numFaces());
}
}  // namespace poly3d_mesh_test
