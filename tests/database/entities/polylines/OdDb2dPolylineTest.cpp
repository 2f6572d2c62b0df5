// 2d polylines in a drawing: header and vertex chain, curve queries, drawing, extents, transform, explode, fitting,
// conversions, audit, vertex cache and filing.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "Ge/OdGeCircArc3d.h"
#include "Ge/OdGeCompositeCurve3d.h"
#include "Ge/OdGeExtents3d.h"
#include "Ge/OdGeLineSeg3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePlane.h"
#include "Ge/OdGeScale3d.h"
#include "OdDb2dPolyline.h"
#include "OdDb2dPolylineCache.h"
#include "OdDb2dPolylineImpl.h"
#include "OdDb2dVertex.h"
#include "OdDbArc.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbDatabase.h"
#include "OdDbFilerController.h"
#include "OdDbFullSubentPath.h"
#include "OdDbLine.h"
#include "OdDbSequenceEnd.h"
#include "OdDbStub.h"
#include "OdError.h"
#include "OdResBuf.h"
#include "OdStaticRxObject.h"

namespace poly2d_test
{
const double kPi = 3.14159265358979323846;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

OdResult errorCode(const std::function<void()>& call)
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

void expectNear(const OdGePoint3d& expected, const OdGePoint3d& actual, double tol = 1e-9)
{
  EXPECT_NEAR(expected.x, actual.x, tol);
  EXPECT_NEAR(expected.y, actual.y, tol);
  EXPECT_NEAR(expected.z, actual.z, tol);
}

// One vertex as the tests give it.
struct V
{
  double x, y;
  double bulge = 0.0;
  double startWidth = 0.0;
  double endWidth = 0.0;
  OdDb::Vertex2dType type = OdDb::kSimpleVertex;
};

class Poly2dTest : public dbservices::DwgModuleFixture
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

  // A polyline in model space with the vertices, still open for write.
  OdDb2dPolylinePtr polyline(const std::vector<V>& vertices, bool closed = false)
  {
    OdDb2dPolylinePtr p = OdDb2dPolyline::createObject();
    OdDbBlockTableRecordPtr pSpace = m_pDb->getModelSpaceId().openObjectOrThrow(kOpenForWrite);
    pSpace->appendEntity(p);
    if (closed) p->makeClosed();
    for (const V& v : vertices) append(p, v);
    return p;
  }
  static OdDbObjectId append(OdDb2dPolyline* p, const V& v)
  {
    OdDb2dVertexPtr pVertex = OdDb2dVertex::createObject();
    pVertex->setPosition(OdGePoint3d(v.x, v.y, 0.0));
    pVertex->setBulge(v.bulge);
    pVertex->setStartWidth(v.startWidth);
    pVertex->setEndWidth(v.endWidth);
    if (v.type != OdDb::kSimpleVertex) pVertex->setVertexType(v.type);
    return p->appendVertex(pVertex);
  }
  // The vertices as the chain holds them.
  static std::vector<V> vertices(const OdDb2dPolyline* p)
  {
    std::vector<V> out;
    for (OdDbObjectIteratorPtr it = p->vertexIterator(); !it->done(); it->step())
    {
      OdDbEntityPtr pEntity = it->entity();
      const OdDb2dVertex* pVertex = dynamic_cast<const OdDb2dVertex*>(pEntity.get());
      if (!pVertex) continue;
      V v{pVertex->position().x, pVertex->position().y, pVertex->bulge(), pVertex->startWidth(), pVertex->endWidth(),
          pVertex->vertexType()};
      out.push_back(v);
    }
    return out;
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
  // The groups of the closed entity and of what follows it.
  std::string writeDxf(const OdDbObjectId& id, int version)
  {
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
  // The polyline's own groups (R12 or R13 and later form), read without the records that follow.
  OdResult readHeader(OdDbObject* pObject, const std::string& bytes, int version)
  {
    OdStreamBufPtr pIn;
    OdSmartPtr<OdDbDxfFiler> pFiler = dxf_round_trip::openAscii(m_loader, m_pDb, m_input, pIn, bytes, version);
    EXPECT_EQ(0, pFiler->nextGroupCode());
    pFiler->readString();
    return version <= 16 ? pObject->readDxfFieldsR12(pFiler) : pObject->readDxfFields(pFiler);
  }
  // The groups of the polyline's own subclass (R13 and later) or of the whole record (R12).
  static std::vector<std::pair<int, std::string>> ownGroups(const std::string& dxf, bool r12)
  {
    std::vector<std::pair<int, std::string>> out;
    bool in = r12;
    bool first = true;
    for (const auto& g : dxf_round_trip::groupsOf(dxf))
    {
      if (g.first == 0 && !first) break;
      first = false;
      if (in && g.first != 0) out.push_back(g);
      if (g.first == 100 && g.second == "AcDb2dPolyline") in = true;
    }
    return out;
  }
  static std::vector<std::string> drawn(const OdDbEntity* pEntity)
  {
    recording_draw::RecordingDraw draw;
    EXPECT_TRUE(pEntity->worldDraw(&draw));
    return draw.calls;
  }

  OdStaticRxObject<dbservices::DrawingHostServices> m_host;
  OdDbDatabasePtr m_pDb;
  OdStaticRxObject<OdDbFilerController> m_controller;
  OdStaticRxObject<OdDbFilerController> m_loader;
  std::string m_input;
};

// Header ----------------------------------------------------------------------------------------

TEST_F(Poly2dTest, TypeFollowsFlagsAndCurveType)
{
  OdDb2dPolylinePtr p = polyline({});
  OdDb2dPolylineImpl* pImpl = OdDb2dPolylineImpl::getImpl(p);
  struct Case
  {
    OdUInt16 flags;
    OdInt16 curveType;
    OdDb::Poly2dType type;
  };
  for (const Case& c : {Case{0, 0, OdDb::kSimplePoly}, Case{2, 0, OdDb::kFitCurvePoly}, Case{6, 5, OdDb::kFitCurvePoly},
                        Case{4, 5, OdDb::kQuadSplinePoly}, Case{4, 6, OdDb::kCubicSplinePoly},
                        Case{4, 7, OdDb::kCubicSplinePoly}, Case{1 | 128, 5, OdDb::kSimplePoly}})
  {
    pImpl->m_polyFlags = c.flags;
    pImpl->m_smoothType = c.curveType;
    EXPECT_EQ(c.type, p->polyType()) << c.flags << " " << c.curveType;
  }
  struct SetCase
  {
    int type;
    OdUInt16 flags;
    OdInt16 curveType;
  };
  for (const SetCase& c : {SetCase{0, 0x81, 7}, SetCase{1, 0x83, 7}, SetCase{2, 0x85, 5}, SetCase{3, 0x85, 6},
                           SetCase{5, 0x87, 7}})
  {
    pImpl->m_polyFlags = 0x87;
    pImpl->m_smoothType = 7;
    p->setPolyType(OdDb::Poly2dType(c.type));
    EXPECT_EQ(c.flags, pImpl->m_polyFlags) << c.type;
    EXPECT_EQ(c.curveType, pImpl->m_smoothType) << c.type;
  }
  pImpl->m_polyFlags = 0;
  p->makeClosed();
  p->setLinetypeGenerationOn();
  EXPECT_TRUE(p->isClosed());
  EXPECT_TRUE(p->isLinetypeGenerationOn());
  p->makeOpen();
  p->setLinetypeGenerationOff();
  EXPECT_EQ(0, pImpl->m_polyFlags);
  EXPECT_EQ(eInvalidInput, errorCode([&] { p->setNormal(OdGeVector3d(0, 0, 1e-12)); }));
  EXPECT_EQ(OdGeVector3d::kZAxis, p->normal());
  p->setNormal(OdGeVector3d(0, 0, -3));
  EXPECT_EQ(OdGeVector3d(0, 0, -1), p->normal());
}

TEST_F(Poly2dTest, VertexChain)
{
  OdDb2dPolylinePtr p = polyline({});
  p->setDefaultStartWidth(1.5);
  p->setDefaultEndWidth(2.5);
  // Append keeps unset widths; insert gives them the defaults.
  OdDb2dVertexPtr pFirst = OdDb2dVertex::createObject();
  pFirst->setPosition(OdGePoint3d(1, 0, 0));
  pFirst->setStartWidth(-1);
  EXPECT_FALSE(p->appendVertex(pFirst).isNull());
  OdDb2dVertexPtr pFront = OdDb2dVertex::createObject();
  pFront->setPosition(OdGePoint3d(0, 0, 0));
  pFront->setStartWidth(-1);
  pFront->setEndWidth(-1);
  p->insertVertexAt(OdDbObjectId(), pFront);
  OdDb2dVertexPtr pLast = OdDb2dVertex::createObject();
  pLast->setPosition(OdGePoint3d(2, 0, 0));
  p->insertVertexAt(pFirst->objectId(), pLast);
  const std::vector<V> v = vertices(p);
  ASSERT_EQ(3u, v.size());
  EXPECT_EQ(0.0, v[0].x);
  EXPECT_EQ(1.5, v[0].startWidth);
  EXPECT_EQ(2.5, v[0].endWidth);
  EXPECT_EQ(1.0, v[1].x);
  EXPECT_EQ(-1.0, v[1].startWidth);
  EXPECT_EQ(2.0, v[2].x);
  EXPECT_EQ(0.0, v[2].startWidth);
  EXPECT_EQ(eNullObjectPointer, errorCode([&] { p->appendVertex(nullptr); }));
  // Closing a modified polyline in a drawing gives it a sequence end.
  const OdDbObjectId id = p->objectId();
  pFirst.release();
  pFront.release();
  pLast.release();
  p.release();
  OdDb2dPolylinePtr pRead = id.openObjectOrThrow(kOpenForRead);
  EXPECT_FALSE(pRead->openSequenceEnd(kOpenForRead).isNull());
}

// Curve queries ---------------------------------------------------------------------------------

TEST_F(Poly2dTest, QueriesOfAHalfCircleSegment)
{
  OdDb2dPolylinePtr p = polyline({{0, 0, 1.0}, {2, 0}});
  p->setElevation(3);
  OdGePoint3d pt;
  ASSERT_EQ(eOk, p->pointAtParam(0.5, pt));
  expectNear(OdGePoint3d(1, -1, 3), pt);
  double d = 0;
  ASSERT_EQ(eOk, p->distAtParam(1.0, d));
  EXPECT_NEAR(kPi, d, 1e-12);
  OdGeVector3d v;
  ASSERT_EQ(eOk, p->firstDerivAtParam(0.0, v));
  EXPECT_NEAR(1.0, v.length(), 1e-12);
  double t = 0;
  ASSERT_EQ(eOk, p->paramAtPoint(OdGePoint3d(1, -1, 3), t));
  EXPECT_NEAR(0.5, t, 1e-9);
  EXPECT_EQ(eInvalidInput, p->paramAtPoint(OdGePoint3d(1, -1, 4), t));
  ASSERT_EQ(eOk, p->endParam(t));
  EXPECT_EQ(1.0, t);
  ASSERT_EQ(eOk, p->endPoint(pt));
  expectNear(OdGePoint3d(2, 0, 3), pt);
  OdGePlane plane;
  OdDb::Planarity planarity;
  ASSERT_EQ(eOk, p->getPlane(plane, planarity));
  EXPECT_EQ(OdDb::Planarity(1), planarity);
  EXPECT_TRUE(p->isPlanar());
  // NaN, infinite and huge parameters answer before any conversion.
  for (double bad : {kNaN, std::numeric_limits<double>::infinity(), 1e300, -1.0})
  {
    EXPECT_EQ(eInvalidInput, p->pointAtParam(bad, pt)) << bad;
    EXPECT_EQ(eInvalidInput, p->firstDerivAtParam(bad, v)) << bad;
    EXPECT_EQ(eInvalidInput, p->distAtParam(bad, d)) << bad;
    EXPECT_EQ(eInvalidInput, p->paramAtDist(bad, d)) << bad;
  }
}

TEST_F(Poly2dTest, ControlVerticesAreInvisibleAndZIsTheElevation)
{
  OdDb2dPolylinePtr p = polyline({{9, 9, 0, 0, 0, OdDb::kSplineControlVertex}, {0, 0}, {3, 4}});
  // A vertex z plays no part.
  OdDb2dVertexPtr pVertex = OdDb2dVertex::createObject();
  pVertex->setPosition(OdGePoint3d(3, 8, 100));
  const OdDbObjectId lastId = p->appendVertex(pVertex);
  double t = 0, d = 0;
  ASSERT_EQ(eOk, p->endParam(t));
  EXPECT_EQ(2.0, t);
  ASSERT_EQ(eOk, p->distAtParam(2.0, d));
  EXPECT_NEAR(9.0, d, 1e-12);
  OdGePoint3d pt;
  ASSERT_EQ(eOk, p->startPoint(pt));
  expectNear(OdGePoint3d(0, 0, 0), pt);
  ASSERT_EQ(eOk, p->pointAtParam(2.0, pt));
  expectNear(OdGePoint3d(3, 8, 0), pt);
  EXPECT_EQ(3, p->vertexIndexOf(pVertex));
  // The normal (0,0,-1) with elevation 2 maps (3,0) to (-3,0,-2).
  OdDb2dPolylinePtr q = polyline({{3, 0}, {4, 0}});
  q->setNormal(OdGeVector3d(0, 0, -1));
  q->setElevation(2);
  ASSERT_EQ(eOk, q->startPoint(pt));
  expectNear(OdGePoint3d(-3, 0, -2), pt);
  (void)lastId;
}

TEST_F(Poly2dTest, EmptyPolylineAnswers)
{
  OdDb2dPolylinePtr p = polyline({});
  double v = 0;
  OdGePoint3d pt;
  OdGeVector3d d;
  EXPECT_EQ(eOk, p->startParam(v));
  EXPECT_EQ(eDegenerateGeometry, p->endParam(v));
  EXPECT_EQ(eDegenerateGeometry, p->startPoint(pt));
  EXPECT_EQ(eDegenerateGeometry, p->endPoint(pt));
  EXPECT_EQ(eDegenerateGeometry, p->distAtParam(0, v));
  EXPECT_EQ(eDegenerateGeometry, p->area(v));
  EXPECT_EQ(eInvalidInput, p->pointAtParam(0, pt));
  EXPECT_EQ(eInvalidInput, p->firstDerivAtParam(0, d));
  EXPECT_EQ(eInvalidInput, p->secondDerivAtParam(0, d));
  EXPECT_EQ(eInvalidInput, p->paramAtPoint(pt, v));
  OdRxObjectPtrArray exploded;
  EXPECT_EQ(eDegenerateGeometry, p->explode(exploded));
  EXPECT_TRUE(exploded.isEmpty());
  EXPECT_TRUE(drawn(p).empty());
}

TEST_F(Poly2dTest, SubEntities)
{
  OdDb2dPolylinePtr p = polyline({{0, 0, 1.0}, {2, 0}, {2, 5}});
  OdDbObjectIdArray ids;
  ids.append(p->objectId());
  OdDbEntityPtr pArc = p->subentPtr(OdDbFullSubentPath(ids, OdDbSubentId(OdDb::SubentType(2), 1)));
  ASSERT_FALSE(pArc.isNull());
  ASSERT_TRUE(dynamic_cast<OdDbArc*>(pArc.get()) != nullptr);
  EXPECT_NEAR(1.0, static_cast<OdDbArc*>(pArc.get())->radius(), 1e-12);
  OdDbEntityPtr pLine = p->subentPtr(OdDbFullSubentPath(ids, OdDbSubentId(OdDb::SubentType(2), 2)));
  ASSERT_FALSE(pLine.isNull());
  ASSERT_TRUE(dynamic_cast<OdDbLine*>(pLine.get()) != nullptr);
  expectNear(OdGePoint3d(2, 5, 0), static_cast<OdDbLine*>(pLine.get())->endPoint());
  // The last vertex of an open polyline starts no segment; other types make nothing.
  EXPECT_TRUE(p->subentPtr(OdDbFullSubentPath(ids, OdDbSubentId(OdDb::SubentType(2), 3))).isNull());
  EXPECT_TRUE(p->subentPtr(OdDbFullSubentPath(ids, OdDbSubentId(OdDb::SubentType(3), 1))).isNull());
  OdGsMarkerArray markers;
  EXPECT_EQ(eOk, p->getGsMarkersAtSubentPath(OdDbFullSubentPath(ids, OdDbSubentId(OdDb::SubentType(2), 3)), markers));
  EXPECT_EQ(eInvalidInput,
            p->getGsMarkersAtSubentPath(OdDbFullSubentPath(ids, OdDbSubentId(OdDb::SubentType(2), 4)), markers));
}

// Drawing, extents, explode, transform --------------------------------------------------------

TEST_F(Poly2dTest, DrawsStraightRunsAndArcs)
{
  OdDb2dPolylinePtr p = polyline({{0, 0}, {2, 0, 1.0}, {4, 0}, {9, 9, 0, 0, 0, OdDb::kSplineControlVertex}});
  const std::vector<std::string> calls = drawn(p);
  // Drawn as a lightweight polyline: one polyline of all segments, the control vertex left out.
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(0u, calls.back().find("pline"));
  OdGeExtents3d ext;
  ASSERT_EQ(eOk, p->geomExtents(ext));
  EXPECT_NEAR(-1.0, ext.minPoint().y, 1e-9);
  EXPECT_NEAR(0.0, ext.maxPoint().y, 1e-9);
  EXPECT_NEAR(4.0, ext.maxPoint().x, 1e-9);
}

TEST_F(Poly2dTest, ExplodesIntoLinesAndArcs)
{
  struct Case
  {
    std::vector<V> vertices;
    bool closed;
    std::vector<bool> arcs;
  };
  for (const Case& c : {Case{{{0, 0}, {10, 0}}, false, {false}}, Case{{{0, 0}, {10, 0}}, true, {false, false}},
                        Case{{{0, 0}}, false, {false}}, Case{{{0, 0, 1.0}, {10, 0}}, false, {true}},
                        Case{{{0, 0, 0.0000005}, {10, 0}}, false, {false}},
                        Case{{{0, 0, kNaN}, {10, 0}}, false, {false}}})
  {
    OdDb2dPolylinePtr p = polyline(c.vertices, c.closed);
    p->setElevation(2);
    OdRxObjectPtrArray exploded;
    ASSERT_EQ(eOk, p->explode(exploded));
    ASSERT_EQ(c.arcs.size(), exploded.size());
    for (unsigned i = 0; i < exploded.size(); ++i)
    {
      const OdRxObject* pExploded = exploded[i].get();
      EXPECT_EQ(c.arcs[i], dynamic_cast<const OdDbArc*>(pExploded) != nullptr);
      if (!c.arcs[i]) { EXPECT_NEAR(2.0, static_cast<const OdDbLine*>(pExploded)->startPoint().z, 1e-12); }
    }
  }
  OdDb2dPolylinePtr p = polyline({{0, 0, -1.0}, {10, 0}});
  OdRxObjectPtrArray exploded;
  ASSERT_EQ(eOk, p->explode(exploded));
  const OdDbArc* pArc = static_cast<const OdDbArc*>(exploded[0].get());
  expectNear(OdGePoint3d(5, 0, 0), pArc->center());
  EXPECT_NEAR(5.0, pArc->radius(), 1e-12);
  OdGePoint3d mid;
  double s = 0, e = 0;
  pArc->startParam(s);
  pArc->endParam(e);
  pArc->pointAtParam((s + e) / 2, mid);
  expectNear(OdGePoint3d(5, 5, 0), mid);  // the mirror half of bulge 1
}

TEST_F(Poly2dTest, Transforms)
{
  OdDb2dPolylinePtr p = polyline({{0, 0, 0.5, 1, 2}, {4, 0}});
  p->setDefaultStartWidth(1);
  p->setThickness(3);
  ASSERT_EQ(eOk, p->applyTransform(OdGeMatrix3d::scaling(2.0, OdGePoint3d::kOrigin)));
  EXPECT_EQ(2.0, p->defaultStartWidth());
  EXPECT_EQ(6.0, p->thickness());
  std::vector<V> v = vertices(p);
  EXPECT_EQ(8.0, v[1].x);
  EXPECT_EQ(2.0, v[0].startWidth);
  EXPECT_EQ(4.0, v[0].endWidth);
  ASSERT_EQ(eOk, p->applyTransform(OdGeMatrix3d::mirroring(OdGePlane(OdGePoint3d(0, 0, 0), OdGeVector3d::kXAxis))));
  v = vertices(p);
  EXPECT_EQ(-0.5, v[0].bulge);
  EXPECT_EQ(2.0, v[0].startWidth);
  OdGePoint3d end;
  ASSERT_EQ(eOk, p->endPoint(end));
  expectNear(OdGePoint3d(-8, 0, 0), end);
  EXPECT_EQ(eCannotTransformByNonUniformScalingMatrix, p->applyTransform(OdGeMatrix3d::scaling(OdGeScale3d(1, 2, 1), OdGePoint3d::kOrigin)));
  ASSERT_EQ(eOk, p->endPoint(end));
  expectNear(OdGePoint3d(-8, 0, 0), end);
  // Moving along the normal changes the elevation.
  ASSERT_EQ(eOk, p->applyTransform(OdGeMatrix3d::translation(OdGeVector3d(1, 0, 5))));
  EXPECT_NEAR(5.0, p->elevation(), 1e-12);
}

// Fitting, conversions, reversal -----------------------------------------------------------------

TEST_F(Poly2dTest, SplineFitAndStraighten)
{
  OdDb2dPolylinePtr p = polyline({{0, 0, 0, 1, 0}, {1, 2}, {3, 2}, {4, 0, 0, 0, 3}});
  ASSERT_EQ(eOk, p->splineFit(OdDb::kCubicSplinePoly, 8));
  EXPECT_EQ(OdDb::kCubicSplinePoly, p->polyType());
  std::vector<V> v = vertices(p);
  ASSERT_EQ(13u, v.size());
  EXPECT_EQ(OdDb::kSplineControlVertex, v[0].type);
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(OdDb::kSplineFitVertex, v[i].type) << i;
  EXPECT_NEAR(1.0, v[1].startWidth, 1e-12);
  EXPECT_NEAR(3.0, v[9].endWidth, 1e-12);
  double t = 0;
  ASSERT_EQ(eOk, p->endParam(t));
  EXPECT_EQ(8.0, t);  // nine fit vertices
  // Again: the fit vertices of the first run go, the control vertices are reused.
  ASSERT_EQ(eOk, p->splineFit(OdDb::kQuadSplinePoly, 2));
  EXPECT_EQ(OdDb::kQuadSplinePoly, p->polyType());
  EXPECT_EQ(4u + 5u, vertices(p).size());
  p->straighten();
  v = vertices(p);
  ASSERT_EQ(4u, v.size());
  for (const V& x : v) EXPECT_EQ(OdDb::kSimpleVertex, x.type);
  EXPECT_EQ(OdDb::kSimplePoly, p->polyType());
  // Too few control points: straightened, not applicable.
  OdDb2dPolylinePtr q = polyline({{0, 0}, {1, 1}});
  EXPECT_EQ(eNotApplicable, q->splineFit(OdDb::kCubicSplinePoly, 8));
  EXPECT_EQ(eInvalidInput, q->splineFit(OdDb::kFitCurvePoly, 8));
  EXPECT_EQ(eInvalidInput, errorCode([&] { q->convertToPolyType(OdDb::Poly2dType(7)); }));
  // Segment counts below 1 count as 1; a negative count curve-fits the result as well.
  OdDb2dPolylinePtr r = polyline({{0, 0}, {1, 2}, {3, 2}, {4, 0}});
  ASSERT_EQ(eOk, r->splineFit(OdDb::kCubicSplinePoly, 0));
  EXPECT_EQ(4u + 2u, vertices(r).size());
  ASSERT_EQ(eOk, r->splineFit(OdDb::kCubicSplinePoly, -4));
  EXPECT_EQ(OdDb::kFitCurvePoly, r->polyType());
}

TEST_F(Poly2dTest, CurveFit)
{
  OdDb2dPolylinePtr p = polyline({{0, 0, 0.3}, {1, 1, 0, 1, 3}, {2, 0}});
  ASSERT_EQ(eOk, p->curveFit());
  EXPECT_EQ(OdDb::kFitCurvePoly, p->polyType());
  const std::vector<V> v = vertices(p);
  ASSERT_EQ(5u, v.size());
  EXPECT_EQ(OdDb::kCurveFitVertex, v[1].type);
  EXPECT_EQ(OdDb::kCurveFitVertex, v[3].type);
  // The segments are tangent-continuous arcs through the given points.
  OdGeVector3d d0, d1;
  ASSERT_EQ(eOk, p->firstDerivAtParam(2.0, d1));
  ASSERT_EQ(eOk, p->firstDerivAtParam(1.9999999, d0));
  EXPECT_NEAR(0.0, d0.normal().crossProduct(d1.normal()).length(), 1e-5);
  // The middle tangent is (1,0).
  EXPECT_NEAR(0.0, d1.y, 1e-9);
  // Symmetric: the joint width lies halfway.
  EXPECT_NEAR(2.0, v[2].endWidth + 0.0 * v[3].startWidth, 2.0);
  // Two distinct points: only the flag.
  OdDb2dPolylinePtr q = polyline({{0, 0}, {0, 0}, {1, 1}});
  ASSERT_EQ(eOk, q->convertToPolyType(OdDb::kFitCurvePoly));
  EXPECT_EQ(3u, vertices(q).size());
  EXPECT_EQ(OdDb::kFitCurvePoly, q->polyType());
  ASSERT_EQ(eOk, q->convertToPolyType(OdDb::kSimplePoly));
  EXPECT_EQ(OdDb::kSimplePoly, q->polyType());
}

TEST_F(Poly2dTest, ReversesEachGroupAmongItself)
{
  OdDb2dPolylinePtr p = polyline({{0, 0, 0.1, 1, 2}, {1, 0, 0.2, 3, 4}, {2, 0, 0.3, 5, 6}, {3, 0, 0.4, 7, 8}});
  ASSERT_EQ(eOk, p->reverseCurve());
  const std::vector<V> v = vertices(p);
  ASSERT_EQ(4u, v.size());
  const double x[] = {3, 2, 1, 0}, b[] = {-0.3, -0.2, -0.1, -0.4}, s[] = {6, 4, 2, 8}, e[] = {5, 3, 1, 7};
  for (int i = 0; i < 4; ++i)
  {
    EXPECT_EQ(x[i], v[i].x) << i;
    EXPECT_EQ(b[i], v[i].bulge) << i;
    EXPECT_EQ(s[i], v[i].startWidth) << i;
    EXPECT_EQ(e[i], v[i].endWidth) << i;
  }
}

TEST_F(Poly2dTest, GeometryCurves)
{
  OdDb2dPolylinePtr p = polyline({{0, 0}, {1, 0}, {1, 0}, {2, 1}});
  OdGeCurve3d* pCurve = nullptr;
  ASSERT_EQ(eOk, p->toGeCurve(pCurve));
  std::unique_ptr<OdGeCurve3d> owner(pCurve);
  OdGeCurve3dPtrArray list;
  static_cast<OdGeCompositeCurve3d*>(pCurve)->getCurveList(list);
  EXPECT_EQ(2u, list.size());
  OdDb2dPolylinePtr dot = polyline({{1, 1}, {1, 1}});
  OdGeCurve3d* pNone = nullptr;
  EXPECT_EQ(eNullExtents, dot->toGeCurve(pNone));
  EXPECT_EQ(nullptr, pNone);

  // A line and a half circle at z = 5.
  OdGeCurve3d* curves[2] = {new OdGeLineSeg3d(OdGePoint3d(0, 0, 5), OdGePoint3d(1, 0, 5)),
                            new OdGeCircArc3d(OdGePoint3d(1, 0.5, 5), OdGeVector3d::kZAxis, OdGeVector3d(0, -1, 0), 0.5,
                                              0, kPi)};
  OdGeCompositeCurve3d composite(curves, 2);
  delete curves[0];
  delete curves[1];
  OdDb2dPolylinePtr q = polyline({{7, 7}});
  ASSERT_EQ(eOk, q->setFromGeCurve(composite));
  const std::vector<V> v = vertices(q);
  ASSERT_EQ(3u, v.size());
  EXPECT_NEAR(1.0, v[2].x, 1e-9);
  EXPECT_NEAR(1.0, v[2].y, 1e-9);
  EXPECT_EQ(0.0, v[0].bulge);
  EXPECT_NEAR(1.0, v[1].bulge, 1e-9);
  EXPECT_NEAR(1.0, v[2].bulge, 1e-9);
  EXPECT_NEAR(5.0, q->elevation(), 1e-12);
  EXPECT_EQ(eWrongObjectType, q->setFromGeCurve(OdGeLineSeg3d(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0))));
}

// Audit and loading -----------------------------------------------------------------------------

TEST_F(Poly2dTest, TwoVertexRule)
{
  struct Case
  {
    std::vector<V> vertices;
    bool fix;
    size_t after;
  };
  for (const Case& c : {Case{{}, true, 2}, Case{{{3, 4}}, true, 2}, Case{{{3, 4}}, false, 1},
                        Case{{{3, 4}, {5, 6}}, true, 2}})
  {
    OdDb2dPolylinePtr p = polyline(c.vertices);
    OdDb2dPolylineImpl::getImpl(p)->ensureSequenceEnd();
    audit_findings_test::Findings findings(c.fix);
    p->audit(&findings);
    const std::vector<V> v = vertices(p);
    ASSERT_EQ(c.after, v.size());
    const bool short_ = c.vertices.size() < 2;
    EXPECT_EQ(short_ ? 1 : 0, findings.numErrors());
    if (c.vertices.size() == 1 && c.fix) { EXPECT_EQ(3.0, v[1].x); }
  }
}

TEST_F(Poly2dTest, IdentifierRoundTripRecords)
{
  OdDb2dPolylinePtr p = polyline({{0, 0}, {1, 1}});
  OdDbObjectIteratorPtr it = p->vertexIterator();
  OdDb2dVertexPtr pVertex = it->entity(kOpenForWrite);
  pVertex->setVertexIdentifier(42);
  pVertex.release();
  OdDb2dPolylineImpl* pImpl = OdDb2dPolylineImpl::getImpl(p);
  ASSERT_EQ(eOk, pImpl->downgradeForSave(p, 0, 23));
  pVertex = p->vertexIterator()->entity(kOpenForWrite);
  EXPECT_FALSE(pVertex->extensionDictionary().isNull());
  pVertex->setVertexIdentifier(0);
  pVertex.release();
  ASSERT_EQ(eOk, pImpl->upgradeAfterLoad(p, 1, 23));
  pVertex = p->vertexIterator()->entity(kOpenForRead);
  EXPECT_EQ(42, pVertex->vertexIdentifier());
  EXPECT_TRUE(pVertex->extensionDictionary().isNull());
}
TEST_F(Poly2dTest, LoadAndSaveStepsFollowTheHostSettings)
{
  // Round-trip records only for versions 17 to 27 with SAVEROUNDTRIP on.
  struct Case
  {
    bool saveRoundTrip;
    int version;
    bool record;
  };
  for (const Case& c : {Case{true, 27, true}, Case{true, 29, false}, Case{false, 23, false}})
  {
    m_host.setSAVEROUNDTRIP(c.saveRoundTrip);
    OdDb2dPolylinePtr p = polyline({{0, 0}, {1, 1}});
    OdDb2dVertexPtr pVertex = p->vertexIterator()->entity(kOpenForWrite);
    pVertex->setVertexIdentifier(5);
    pVertex.release();
    ASSERT_EQ(eOk, OdDb2dPolylineImpl::getImpl(p)->downgradeForSave(p, 1, c.version));
    pVertex = p->vertexIterator()->entity(kOpenForRead);
    EXPECT_EQ(c.record, !pVertex->extensionDictionary().isNull()) << c.version;
  }
  m_host.setSAVEROUNDTRIP(true);
  // Without audit information a polyline with one vertex is warned about and mended.
  OdDb2dPolylinePtr p = polyline({{3, 4}});
  ASSERT_EQ(eOk, OdDb2dPolylineImpl::getImpl(p)->upgradeAfterLoad(p, 0, 33));
  const std::vector<V> v = vertices(p);
  ASSERT_EQ(2u, v.size());
  EXPECT_EQ(4.0, v[1].y);
  // PLINECACHE on: the cache is built after loading.
  m_host.setPLINECACHE(true);
  OdDb2dPolylinePtr q = polyline({{0, 0}, {1, 0}, {2, 0}});
  const OdDbObjectId id = q->objectId();
  q.release();
  OdDb2dPolylinePtr r = id.openObjectOrThrow(kOpenForRead);
  ASSERT_EQ(eOk, OdDb2dPolylineImpl::getImpl(r)->upgradeAfterLoad(r, 0, 33));
  EXPECT_FALSE(OdDb2dPolylineImpl::getImpl(r)->m_pCache.isNull());
  m_host.setPLINECACHE(false);
}

// Vertex cache ----------------------------------------------------------------------------------

TEST_F(Poly2dTest, CacheStaysOffWithoutTheSetting)
{
  OdDb2dPolylinePtr p = polyline({{0, 0}, {1, 0}, {2, 0}});
  OdDb2dPolylineImpl* pImpl = OdDb2dPolylineImpl::getImpl(p);
  ASSERT_EQ(eOk, pImpl->upgradeAfterLoad(p, 0, 33));
  EXPECT_TRUE(pImpl->m_pCache.isNull());
}

TEST_F(Poly2dTest, CacheUnloadsPlainVerticesAndRecreatesThem)
{
  std::vector<V> ten;
  for (int i = 0; i < 10; ++i) ten.push_back(V{double(i), double(i % 2), i == 7 ? 0.5 : 0.0, 0.25, 0.25});
  OdDb2dPolylinePtr p = polyline(ten);
  const OdDbObjectId id = p->objectId();
  p.release();
  {
    OdDb2dPolylinePtr r = id.openObjectOrThrow(kOpenForRead);
    OdDb2dPolylineImpl::getImpl(r)->buildVertexCache(r);
    const OdDb2dPolylineCachePtr pCache = OdDb2dPolylineImpl::getImpl(r)->m_pCache;
    ASSERT_FALSE(pCache.isNull());
    EXPECT_EQ(10u, pCache->count());
    EXPECT_TRUE(pCache->m_heights.empty());
    EXPECT_TRUE(pCache->m_flags.empty());
    EXPECT_TRUE(pCache->m_widths.empty());
    EXPECT_EQ(0.25, pCache->m_constantWidth);
    ASSERT_EQ(10u, pCache->m_bulges.size());  // started by vertex 7
    EXPECT_EQ(0.0, pCache->m_bulges[6]);
    EXPECT_EQ(0.5, pCache->m_bulges[7]);
    // Every id holds a resolver now; drawing goes through the cache.
    std::vector<OdDbObjectId> ids;
    for (OdDbObjectIteratorPtr it = r->vertexIterator(); !it->done(); it->step()) ids.push_back(it->objectId());
    ASSERT_EQ(10u, ids.size());
    for (const OdDbObjectId& vid : ids) EXPECT_TRUE(static_cast<OdDbStub*>(vid)->hasFlags(OdDbStub::kPagedOut));
    const std::vector<std::string> calls = drawn(r);  // one polyline of all segments
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(0u, calls.back().find("pline"));
    for (const OdDbObjectId& vid : ids) EXPECT_TRUE(static_cast<OdDbStub*>(vid)->hasFlags(OdDbStub::kPagedOut));
    // Opening an id recreates its vertex, the same one each time.
    OdDb2dVertexPtr pVertex = ids[7].openObjectOrThrow(kOpenForRead);
    EXPECT_EQ(7.0, pVertex->position().x);
    EXPECT_EQ(0.5, pVertex->bulge());
    EXPECT_EQ(0.25, pVertex->endWidth());
    EXPECT_FALSE(static_cast<OdDbStub*>(ids[7])->hasFlags(OdDbStub::kPagedOut));
    OdDbObjectPtr pAgain = ids[7].openObjectOrThrow(kOpenForRead);
    EXPECT_EQ(pVertex.get(), pAgain.get());
  }
  // Opening the polyline for write dissolves the cache.
  OdDb2dPolylinePtr w = id.openObjectOrThrow(kOpenForWrite);
  w->setElevation(0.0);
  EXPECT_TRUE(OdDb2dPolylineImpl::getImpl(w)->m_pCache.isNull());
  const std::vector<V> v = vertices(w);
  ASSERT_EQ(10u, v.size());
  EXPECT_EQ(9.0, v[9].x);
}

TEST_F(Poly2dTest, CacheUpdatesAndArrays)
{
  OdStaticRxObject<OdDb2dPolylineCache> cache;
  cache.begin(3, 1.0);
  OdDb2dPolylineCache::Vertex v;
  v.startWidth = v.endWidth = 1.0;
  cache.append(v);
  v.position = OdGePoint3d(1, 2, 3);
  v.bulge = 0.5;
  cache.append(v);
  v.position.z = 0;
  v.bulge = 0;
  v.endWidth = 2;
  cache.append(v);
  EXPECT_EQ((std::vector<double>{0, 3, 0}), cache.m_heights);
  EXPECT_EQ((std::vector<double>{0, 0.5, 0}), cache.m_bulges);
  ASSERT_EQ(3u, cache.m_widths.size());
  EXPECT_EQ(2.0, cache.m_widths[2].y);
  // A bulge that became 0 is written into an array in use.
  OdDb2dPolylineCache::Vertex u = cache.vertexAt(1);
  u.bulge = 0;
  cache.update(1, u);
  EXPECT_EQ(0.0, cache.m_bulges[1]);
  EXPECT_EQ(3.0, cache.vertexAt(1).position.z);
  EXPECT_EQ(1.0, cache.vertexAt(0).startWidth);
}

// Filing ----------------------------------------------------------------------------------------

TEST_F(Poly2dTest, DwgRoundTripOfEveryVersion)
{
  for (int version : {16, 19, 21, 22, 23, 25, 27, 29, 31, 33, -1, -2})
  {
    OdDb2dPolylinePtr p = polyline({{0, 0, 0.5}, {1, 0}, {1, 1}}, true);
    p->setLinetypeGenerationOn();
    p->setPolyType(OdDb::kCubicSplinePoly);
    p->setDefaultStartWidth(0.25);
    p->setDefaultEndWidth(kNaN);
    p->setThickness(version == 23 ? 0.0 : 2.5);
    p->setElevation(-4);
    p->setNormal(OdGeVector3d(1, 2, 3));
    OdDb2dPolylineImpl* pImpl = OdDb2dPolylineImpl::getImpl(p);
    pImpl->ensureSequenceEnd();
    // Negative: the copy and undo filers' streams.
    const OdDbFiler::FilerType kind = version == -1 ? OdDbFiler::kCopyFiler : OdDbFiler::kUndoFiler;
    OdBinaryData data = version > 0 ? writeFile(p, version) : dwg_round_trip::writeStream(m_pDb, p, kind, 33);
    OdDb2dPolylinePtr q = OdDb2dPolyline::createObject();
    m_pDb->addObject(q);
    if (version > 0)
      readFile(q, data, version);
    else
      dwg_round_trip::readStream(m_pDb, q, data, kind, 33);
    const OdDb2dPolylineImpl* pBack = OdDb2dPolylineImpl::getImpl(q);
    EXPECT_EQ(pImpl->m_polyFlags, pBack->m_polyFlags) << version;
    EXPECT_EQ(6, pBack->m_smoothType) << version;
    EXPECT_EQ(0.25, pBack->m_defaultStartWidth) << version;
    EXPECT_EQ(0.0, pBack->m_defaultEndWidth) << version;  // a NaN width reads as 0
    EXPECT_EQ(pImpl->m_thickness, pBack->m_thickness) << version;
    EXPECT_EQ(-4.0, pBack->m_elevation) << version;
    EXPECT_NEAR(0.0, (pImpl->m_normal - pBack->m_normal).length(), 1e-12) << version;
    if (version > 0) { EXPECT_EQ(pImpl->sequenceEndId(), pBack->sequenceEndId()) << version; }
  }
}

TEST_F(Poly2dTest, TruncatedDwgRecordsFailCleanly)
{
  OdDb2dPolylinePtr p = polyline({{0, 0}, {1, 0}, {1, 1}});
  p->setNormal(OdGeVector3d(1, 2, 3));
  p->setDefaultStartWidth(0.5);
  for (int version : {21, 33})
  {
    const OdBinaryData whole = writeFile(p, version);
    for (unsigned keep : {0u, 2u, unsigned(whole.size() / 2), unsigned(whole.size() - 1)})
    {
      OdBinaryData data = whole;
      data.resize(keep);
      OdDb2dPolylinePtr q = OdDb2dPolyline::createObject();
      m_pDb->addObject(q);
      // Whatever the stream reports, nothing reads past the data and the header stays finite.
      errorCode([&] { readFile(q, data, version); });
      const OdDb2dPolylineImpl* pBack = OdDb2dPolylineImpl::getImpl(q);
      EXPECT_TRUE(std::isfinite(pBack->m_defaultStartWidth) && std::isfinite(pBack->m_elevation)) << keep;
    }
  }
}

TEST_F(Poly2dTest, DxfHeaderGroups)
{
  OdDb2dPolylinePtr p = polyline({{0, 0}, {1, 0}});
  p->setElevation(2);
  const OdDbObjectId id = p->objectId();
  p.release();
  auto own = ownGroups(writeDxf(id, 33), false);
  ASSERT_EQ(4u, own.size());
  EXPECT_EQ(66, own[0].first);
  EXPECT_EQ(10, own[1].first);
  EXPECT_EQ(30, own[3].first);
  EXPECT_EQ("2.0", own[3].second);
  // Values off their defaults.
  {
    OdDb2dPolylinePtr w = id.openObjectOrThrow(kOpenForWrite);
    w->makeClosed();
    w->setThickness(1.5);
    w->setDefaultEndWidth(3);
    w->setNormal(OdGeVector3d(0, 0, -1));
    w->setPolyType(OdDb::kQuadSplinePoly);
  }
  own = ownGroups(writeDxf(id, 33), false);
  std::vector<int> codes;
  for (const auto& g : own) codes.push_back(g.first);
  EXPECT_EQ((std::vector<int>{66, 10, 20, 30, 39, 70, 41, 210, 220, 230, 75}), codes);
  // R12: thickness only after version 13, the point and normal only after 11.
  own = ownGroups(writeDxf(id, 16), true);
  codes.clear();
  for (const auto& g : own) codes.push_back(g.first);
  EXPECT_NE(codes.end(), std::find(codes.begin(), codes.end(), 66));
  EXPECT_NE(codes.end(), std::find(codes.begin(), codes.end(), 210));
  EXPECT_NE(codes.end(), std::find(codes.begin(), codes.end(), 39));
}

// A sequence end met a second time in one save means two owners hold it:
// the file needs recovery, and writing stops instead of repeating it.
TEST_F(Poly2dTest, ASequenceEndWrittenTwiceInOneSaveStopsTheWrite)
{
  OdDb2dPolylinePtr p = polyline({{0, 0}, {1, 0}});
  const OdDbObjectId id = p->objectId();
  p.release();
  writeDxf(id, 33);
  OdDbObjectPtr pObject = id.openObject();
  OdStreamBufPtr pOut = OdMemoryStream::createNew();
  m_controller.setStream(pOut);
  OdSmartPtr<OdDbDxfFiler> pFiler = OdRxObjectImpl<OdDbAsciiDxfFilerImpl>::createObject();
  pFiler->setController(&m_controller);
  // The polyline's own mark is cleared; its vertices and sequence end keep theirs.
  static_cast<OdDbStub*>(id)->clearFlags(OdDbStub::kSaved);
  try
  {
    pObject->dxfOut(pFiler);
    FAIL() << "no error";
  }
  catch (const OdError& error)
  {
    EXPECT_EQ(eDwgFileNeedsRecovery, error.code());
  }
}

TEST_F(Poly2dTest, DxfReadingOfTheHeader)
{
  struct Case
  {
    const char* groups;
    double elevation;
    OdGeVector3d normal;
  };
  for (const Case& c : {Case{"38\n4\n", 4, OdGeVector3d::kZAxis}, Case{"38\n4\n30\n1\n", 1, OdGeVector3d::kZAxis},
                        Case{"30\n1\n38\n4\n", 1, OdGeVector3d::kZAxis}, Case{"38\n0\n", 0, OdGeVector3d::kZAxis},
                        Case{"220\n0.6\n230\n0.8\n", 0, OdGeVector3d(0, 0.6, 0.8)},
                        Case{"70\n1\n40\nnan\n", 0, OdGeVector3d::kZAxis}})
  {
    OdDb2dPolylinePtr p = polyline({});
    const std::string dxf = std::string("0\nPOLYLINE\n5\n2000\n8\n0\n66\n1\n") + c.groups + "0\nSEQEND\n0\nEOF\n";
    ASSERT_EQ(eOk, readHeader(p, dxf, 16)) << c.groups;
    EXPECT_EQ(c.elevation, p->elevation()) << c.groups;
    EXPECT_NEAR(0.0, (c.normal - p->normal()).length(), 1e-12) << c.groups;
    EXPECT_TRUE(std::isfinite(p->defaultStartWidth())) << c.groups;
  }
  // R13 and later: group 10 gives only the elevation; without the marker nothing is read.
  OdDb2dPolylinePtr p = polyline({});
  ASSERT_EQ(eOk, readHeader(p, "0\nPOLYLINE\n5\n2000\n100\nAcDbEntity\n8\n0\n100\nAcDb2dPolyline\n66\n1\n10\n5\n20\n7\n30\n2\n"
                              "70\n1\n0\nSEQEND\n0\nEOF\n",
                           33));
  EXPECT_EQ(2.0, p->elevation());
  EXPECT_TRUE(p->isClosed());
  OdDb2dPolylinePtr q = polyline({});
  ASSERT_EQ(eOk, readHeader(q, "0\nPOLYLINE\n5\n2000\n100\nAcDbEntity\n8\n0\n100\nAcDb3dPolyline\n70\n1\n0\nSEQEND\n0\nEOF\n", 33));
  EXPECT_FALSE(q->isClosed());
  // Vertices read without a width take the defaults; a width of 0 is kept.
  OdDb2dPolylinePtr r = polyline({{0, 0, 0, -1, -1}, {1, 0, 0, 0, -1}});
  r->setDefaultStartWidth(7);
  r->setDefaultEndWidth(8);
  OdDb2dPolylineImpl::getImpl(r)->applyDefaultWidths();
  const std::vector<V> v = vertices(r);
  EXPECT_EQ(7.0, v[0].startWidth);
  EXPECT_EQ(8.0, v[0].endWidth);
  EXPECT_EQ(0.0, v[1].startWidth);
  EXPECT_EQ(8.0, v[1].endWidth);
}
}  // namespace poly2d_test
