// Hatch boundary edges from entities: curves, polylines with bulges, faces, frames, text boxes, the explode fallback and hostile data.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "../../StreamClassesTestSupport.h"
#include "../../tables/StandInEntitySupport.h"
#include "DbHatchEdgesFromEntity.h"
#include "Ge/OdGeCircArc3d.h"
#include "Ge/OdGeEllipArc3d.h"
#include "Ge/OdGeLineSeg3d.h"
#include "Ge/OdGeNurbCurve3d.h"
#include "OdDb2dPolyline.h"
#include "OdDb2dVertex.h"
#include "OdDb3dPolyline.h"
#include "OdDb3dPolylineVertex.h"
#include "OdDbArc.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbCircle.h"
#include "OdDbDatabase.h"
#include "OdDbEllipse.h"
#include "OdDbFace.h"
#include "OdDbLine.h"
#include "OdDbPoint.h"
#include "OdDbPolyline.h"
#include "OdDbSolid.h"
#include "OdDbSpline.h"
#include "OdError.h"
#include "OdRxDictionary.h"
#include "RxSystemRegistry.h"
#include "OdStaticRxObject.h"

namespace hatch_edges_test
{
const double kPi = 3.14159265358979323846;
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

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

OdGePoint3d startOf(const OdGeCurve3d* pCurve)
{
  OdGePoint3d p;
  EXPECT_TRUE(pCurve->hasStartPoint(p));
  return p;
}

OdGePoint3d endOf(const OdGeCurve3d* pCurve)
{
  OdGePoint3d p;
  EXPECT_TRUE(pCurve->hasEndPoint(p));
  return p;
}

const OdGeLineSeg3d* asLine(const OdSharedPtr<OdGeCurve3d>& pCurve)
{
  EXPECT_EQ(OdGe::kLineSeg3d, pCurve->type());
  return pCurve->type() == OdGe::kLineSeg3d ? static_cast<const OdGeLineSeg3d*>(pCurve.get()) : nullptr;
}

const OdGeCircArc3d* asArc(const OdSharedPtr<OdGeCurve3d>& pCurve)
{
  EXPECT_EQ(OdGe::kCircArc3d, pCurve->type());
  return pCurve->type() == OdGe::kCircArc3d ? static_cast<const OdGeCircArc3d*>(pCurve.get()) : nullptr;
}

// Entities of kinds that have no class of their own yet, known by name only.
TEST_ENTITY(DimensionStandIn, L"AcDbDimension");
TEST_ENTITY(BlockReferenceStandIn, L"AcDbBlockReference");
TEST_ENTITY(FcfStandIn, L"AcDbFcf");

struct V
{
  double x, y, bulge;
};

class HatchEdgesTest : public dbservices::DwgModuleFixture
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
  static OdDbPolylinePtr lwPolyline(const std::vector<V>& vertices, bool closed,
                                    const OdGeVector3d& normal = OdGeVector3d::kZAxis, double elevation = 0.0)
  {
    OdDbPolylinePtr p = OdDbPolyline::createObject();
    for (unsigned int i = 0; i < vertices.size(); ++i)
      p->insertVertexAt(i, OdGePoint2d(vertices[i].x, vertices[i].y), vertices[i].bulge);
    p->setClosed(closed);
    p->setNormal(normal);
    p->setElevation(elevation);
    return p;
  }
  // A 2d polyline in model space, closed again before it is read.
  OdDbObjectId polyline2d(const std::vector<V>& vertices, const std::vector<OdDb::Vertex2dType>& types, bool closed)
  {
    OdDb2dPolylinePtr p = OdDb2dPolyline::createObject();
    OdDbBlockTableRecordPtr pSpace = m_pDb->getModelSpaceId().openObjectOrThrow(kOpenForWrite);
    pSpace->appendEntity(p);
    if (closed) p->makeClosed();
    for (unsigned int i = 0; i < vertices.size(); ++i)
    {
      OdDb2dVertexPtr pVertex = OdDb2dVertex::createObject();
      pVertex->setPosition(OdGePoint3d(vertices[i].x, vertices[i].y, 7.0));
      pVertex->setBulge(vertices[i].bulge);
      if (i < types.size() && types[i] != OdDb::kSimpleVertex) pVertex->setVertexType(types[i]);
      p->appendVertex(pVertex);
    }
    return p->objectId();
  }
  OdStaticRxObject<dbservices::DrawingHostServices> m_host;
  OdDbDatabasePtr m_pDb;
};

TEST_F(HatchEdgesTest, CurvesGiveTheirOwnGeometryInWorldCoordinates)
{
  oddbHatchEdgeList edges;
  OdDbLinePtr pLine = OdDbLine::createObject();
  pLine->setStartPoint(OdGePoint3d(1, 2, 3));
  pLine->setEndPoint(OdGePoint3d(4, 5, 6));
  ASSERT_TRUE(oddbHatchEdgesFromEntity(edges, pLine.get()));

  // An arc seen from below: its reference vector is the X axis of its own
  // coordinate system, so its start point is where the arc says.
  OdDbArcPtr pArc = OdDbArc::createObject();
  pArc->setCenter(OdGePoint3d(10, 0, 0));
  pArc->setRadius(2.0);
  pArc->setNormal(-OdGeVector3d::kZAxis);
  pArc->setStartAngle(0.25);
  pArc->setEndAngle(1.5);
  ASSERT_TRUE(oddbHatchEdgesFromEntity(edges, pArc.get()));

  OdDbCirclePtr pCircle = OdDbCircle::createObject();
  pCircle->setCenter(OdGePoint3d(0, 0, 5));
  pCircle->setRadius(3.0);
  pCircle->setNormal(OdGeVector3d(1, 0, 0));
  ASSERT_TRUE(oddbHatchEdgesFromEntity(edges, pCircle.get()));

  OdDbEllipsePtr pEllipse = OdDbEllipse::createObject();
  pEllipse->set(OdGePoint3d(1, 1, 0), OdGeVector3d::kZAxis, OdGeVector3d(4, 0, 0), 0.5, 0.5, 2.0);
  ASSERT_TRUE(oddbHatchEdgesFromEntity(edges, pEllipse.get()));

  ASSERT_EQ(4u, edges.length());
  const OdGeLineSeg3d* pSeg = asLine(edges[0]);
  ASSERT_NE(nullptr, pSeg);
  expectNear(OdGePoint3d(1, 2, 3), pSeg->startPoint());
  expectNear(OdGePoint3d(4, 5, 6), pSeg->endPoint());

  const OdGeCircArc3d* pGeArc = asArc(edges[1]);
  ASSERT_NE(nullptr, pGeArc);
  OdGePoint3d arcStart, arcEnd;
  pArc->startPoint(arcStart);
  pArc->endPoint(arcEnd);
  expectNear(arcStart, startOf(pGeArc));
  expectNear(arcEnd, endOf(pGeArc));

  const OdGeCircArc3d* pGeCircle = asArc(edges[2]);
  ASSERT_NE(nullptr, pGeCircle);
  EXPECT_NEAR(2.0 * kPi, pGeCircle->endAng() - pGeCircle->startAng(), 1e-12);
  OdGePoint3d circleStart;
  pCircle->startPoint(circleStart);
  expectNear(circleStart, startOf(pGeCircle));

  ASSERT_EQ(OdGe::kEllipArc3d, edges[3]->type());
  const auto* pGeEllipse = static_cast<const OdGeEllipArc3d*>(edges[3].get());
  EXPECT_NEAR(4.0, pGeEllipse->majorRadius(), 1e-12);
  EXPECT_NEAR(2.0, pGeEllipse->minorRadius(), 1e-12);
  OdGePoint3d ellipseStart, ellipseEnd;
  pEllipse->startPoint(ellipseStart);
  pEllipse->endPoint(ellipseEnd);
  expectNear(ellipseStart, startOf(pGeEllipse));
  expectNear(ellipseEnd, endOf(pGeEllipse));
}

TEST_F(HatchEdgesTest, SplineGivesItsNurbsCurve)
{
  OdDbSplinePtr pSpline = OdDbSpline::createObject();
  OdGePoint3dArray points;
  points.append(OdGePoint3d(0, 0, 0));
  points.append(OdGePoint3d(1, 2, 0));
  points.append(OdGePoint3d(3, 2, 0));
  points.append(OdGePoint3d(4, 0, 0));
  OdGeDoubleArray knots;
  for (double k : {0.0, 0.0, 0.0, 0.0, 1.0, 1.0, 1.0, 1.0}) knots.append(k);
  pSpline->setNurbsData(3, false, false, false, points, knots, OdGeDoubleArray(), 0.0, 0.0);
  oddbHatchEdgeList edges;
  ASSERT_TRUE(oddbHatchEdgesFromEntity(edges, pSpline.get()));
  ASSERT_EQ(1u, edges.length());
  ASSERT_EQ(OdGe::kNurbCurve3d, edges[0]->type());
  const auto* pNurb = static_cast<const OdGeNurbCurve3d*>(edges[0].get());
  EXPECT_EQ(3, pNurb->degree());
  expectNear(OdGePoint3d(0, 0, 0), startOf(pNurb));
  expectNear(OdGePoint3d(4, 0, 0), endOf(pNurb));
}

// Segments of lightweight polylines: count, kind and end points per case.
TEST_F(HatchEdgesTest, LightweightPolylineSegments)
{
  struct Case
  {
    const char* name;
    std::vector<V> vertices;
    bool closed;
    std::vector<OdGe::EntityId> kinds;
  };
  const Case cases[] = {
      {"one vertex: one zero-length line", {{2, 3, 1.0}}, false, {OdGe::kLineSeg3d}},
      {"two vertices closed: there and back", {{0, 0, 0}, {5, 0, 0}}, true, {OdGe::kLineSeg3d, OdGe::kLineSeg3d}},
      {"open: n - 1 edges", {{0, 0, 0}, {5, 0, 0}, {5, 5, 0}}, false, {OdGe::kLineSeg3d, OdGe::kLineSeg3d}},
      {"bulge 1e-11 is a line", {{0, 0, 1e-11}, {5, 0, 0}}, false, {OdGe::kLineSeg3d}},
      {"coincident ends with bulge 1 are a line", {{1, 1, 1.0}, {1, 1, 0}}, false, {OdGe::kLineSeg3d}},
      {"bulge gives an arc", {{0, 0, 0.5}, {5, 0, 0}}, false, {OdGe::kCircArc3d}},
      {"NaN bulge is a line", {{0, 0, kNaN}, {5, 0, 0}}, false, {OdGe::kLineSeg3d}},
      {"infinite bulge is a line", {{0, 0, kInf}, {5, 0, 0}}, false, {OdGe::kLineSeg3d}},
      {"infinite vertex is a line", {{0, 0, 1.0}, {kInf, 0, 0}}, false, {OdGe::kLineSeg3d}},
      {"huge coordinates", {{-1e300, 0, 1.0}, {1e300, 0, 0}}, false, {OdGe::kCircArc3d}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdDbPolylinePtr p = lwPolyline(c.vertices, c.closed);
    oddbHatchEdgeList edges;
    ASSERT_TRUE(oddbHatchEdgesFromEntity(edges, p.get()));
    ASSERT_EQ(c.kinds.size(), edges.length());
    for (unsigned int i = 0; i < edges.length(); ++i) EXPECT_EQ(c.kinds[i], edges[i]->type());
  }
}

TEST_F(HatchEdgesTest, ClosedLightweightPolylineWithHalfCircle)
{
  OdDbPolylinePtr p = lwPolyline({{0, 0, 0}, {10, 0, 1.0}, {10, 10, 0}}, true);
  oddbHatchEdgeList edges;
  ASSERT_TRUE(oddbHatchEdgesFromEntity(edges, p.get()));
  ASSERT_EQ(3u, edges.length());
  const OdGeLineSeg3d* pFirst = asLine(edges[0]);
  const OdGeCircArc3d* pArc = asArc(edges[1]);
  const OdGeLineSeg3d* pLast = asLine(edges[2]);
  ASSERT_TRUE(pFirst && pArc && pLast);
  expectNear(OdGePoint3d(0, 0, 0), pFirst->startPoint());
  expectNear(OdGePoint3d(10, 0, 0), pFirst->endPoint());
  expectNear(OdGePoint3d(10, 5, 0), pArc->center());
  EXPECT_NEAR(5.0, pArc->radius(), 1e-12);
  expectNear(OdGePoint3d(10, 0, 0), startOf(pArc));
  expectNear(OdGePoint3d(10, 10, 0), endOf(pArc));
  OdGePoint3d middle = pArc->evalPoint((pArc->startAng() + pArc->endAng()) / 2.0);
  expectNear(OdGePoint3d(15, 5, 0), middle);
  expectNear(OdGePoint3d(10, 10, 0), pLast->startPoint());
  expectNear(OdGePoint3d(0, 0, 0), pLast->endPoint());
}

TEST_F(HatchEdgesTest, ClockwiseBulgeAndTiltedPlane)
{
  // A negative bulge turns the arc's normal over; the plane and elevation
  // carry every point into world coordinates.
  const OdGeVector3d normal = OdGeVector3d(0, 1, 1).normal();
  OdDbPolylinePtr p = lwPolyline({{0, 0, -1.0}, {4, 0, 0}}, false, normal, 3.0);
  oddbHatchEdgeList edges;
  ASSERT_TRUE(oddbHatchEdgesFromEntity(edges, p.get()));
  ASSERT_EQ(1u, edges.length());
  const OdGeCircArc3d* pArc = asArc(edges[0]);
  ASSERT_NE(nullptr, pArc);
  EXPECT_TRUE(pArc->normal().isEqualTo(-normal));
  expectNear(p->point3dAt(0), startOf(pArc));
  expectNear(p->point3dAt(1), endOf(pArc));
  // The clockwise half circle from (0,0) to (4,0) passes (2,2) of the plane.
  OdGePoint3d middle = pArc->evalPoint((pArc->startAng() + pArc->endAng()) / 2.0);
  OdGePoint3d expected(2, 2, 0);
  expected.transformBy(OdGeMatrix3d::planeToWorld(normal) * OdGeMatrix3d::translation(OdGeVector3d(0, 0, 3)));
  expectNear(expected, middle);
}

TEST_F(HatchEdgesTest, PolylinesWithoutVerticesAreDegenerate)
{
  OdDbPolylinePtr pEmpty = lwPolyline({}, true);
  oddbHatchEdgeList edges;
  EXPECT_EQ(eDegenerateGeometry, errorCode([&] { oddbHatchEdgesFromEntity(edges, pEmpty.get()); }));

  // Only spline control vertices: nothing usable either.
  const OdDbObjectId id = polyline2d({{0, 0, 0}, {5, 0, 0}}, {OdDb::kSplineControlVertex, OdDb::kSplineControlVertex},
                                     false);
  OdDbEntityPtr p2d = id.openObjectOrThrow(kOpenForRead);
  EXPECT_EQ(eDegenerateGeometry, errorCode([&] { oddbHatchEdgesFromEntity(edges, p2d.get()); }));
  EXPECT_TRUE(edges.isEmpty());
}

TEST_F(HatchEdgesTest, TwoDimensionalPolylineSegments)
{
  struct Case
  {
    const char* name;
    std::vector<V> vertices;
    std::vector<OdDb::Vertex2dType> types;
    bool closed;
    std::vector<OdGe::EntityId> kinds;
  };
  const Case cases[] = {
      {"closed runs back to the first", {{0, 0, 0}, {10, 0, 1.0}, {10, 10, 0}}, {}, true,
       {OdGe::kLineSeg3d, OdGe::kCircArc3d, OdGe::kLineSeg3d}},
      {"open", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, {}, false, {OdGe::kLineSeg3d, OdGe::kLineSeg3d}},
      {"one vertex gives nothing", {{3, 3, 0}}, {}, false, {}},
      {"equal positions give no edge", {{0, 0, 0}, {0, 0, 0}, {4, 0, 0}}, {}, false, {OdGe::kLineSeg3d}},
      {"control vertices are skipped",
       {{0, 0, 0}, {50, 50, 0}, {10, 0, 0}, {10, 10, 0}},
       {OdDb::kSplineFitVertex, OdDb::kSplineControlVertex, OdDb::kSplineFitVertex, OdDb::kSplineFitVertex},
       false,
       {OdGe::kLineSeg3d, OdGe::kLineSeg3d}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const OdDbObjectId id = polyline2d(c.vertices, c.types, c.closed);
    OdDbEntityPtr p = id.openObjectOrThrow(kOpenForRead);
    oddbHatchEdgeList edges;
    ASSERT_TRUE(oddbHatchEdgesFromEntity(edges, p.get()));
    ASSERT_EQ(c.kinds.size(), edges.length());
    for (unsigned int i = 0; i < edges.length(); ++i)
    {
      EXPECT_EQ(c.kinds[i], edges[i]->type());
      // The vertex's own z (7) plays no part: the plane is at elevation 0.
      EXPECT_NEAR(0.0, startOf(edges[i].get()).z, 1e-12);
    }
  }
  // The skipped control vertex leaves the fitted chain (0,0)-(10,0)-(10,10).
  const OdDbObjectId id = polyline2d({{0, 0, 0}, {50, 50, 0}, {10, 0, 0}},
                                     {OdDb::kSplineFitVertex, OdDb::kSplineControlVertex, OdDb::kSplineFitVertex},
                                     false);
  OdDbEntityPtr p = id.openObjectOrThrow(kOpenForRead);
  oddbHatchEdgeList edges;
  ASSERT_TRUE(oddbHatchEdgesFromEntity(edges, p.get()));
  ASSERT_EQ(1u, edges.length());
  expectNear(OdGePoint3d(10, 0, 0), endOf(edges[0].get()));
}

TEST_F(HatchEdgesTest, FaceGivesItsFourSides)
{
  OdDbFacePtr pFace = OdDbFace::createObject();
  pFace->setVertexAt(0, OdGePoint3d(0, 0, 0));
  pFace->setVertexAt(1, OdGePoint3d(4, 0, 1));
  pFace->setVertexAt(2, OdGePoint3d(4, 4, 2));
  pFace->setVertexAt(3, OdGePoint3d(4, 4, 2));
  oddbHatchEdgeList edges;
  ASSERT_TRUE(oddbHatchEdgesFromEntity(edges, pFace.get()));
  ASSERT_EQ(4u, edges.length());
  expectNear(OdGePoint3d(4, 0, 1), endOf(edges[0].get()));
  // A triangle: the third side has zero length.
  EXPECT_TRUE(startOf(edges[2].get()).isEqualTo(endOf(edges[2].get())));
  expectNear(OdGePoint3d(0, 0, 0), endOf(edges[3].get()));
}

TEST_F(HatchEdgesTest, OtherKindsGoThroughTheirExplode)
{
  // A 3d polyline has no converter: its explode gives lines.
  OdDb3dPolylinePtr p3d = OdDb3dPolyline::createObject();
  OdDbBlockTableRecordPtr pSpace = m_pDb->getModelSpaceId().openObjectOrThrow(kOpenForWrite);
  pSpace->appendEntity(p3d);
  for (const OdGePoint3d& point : {OdGePoint3d(0, 0, 0), OdGePoint3d(3, 0, 1), OdGePoint3d(3, 3, 2)})
  {
    OdDb3dPolylineVertexPtr pVertex = OdDb3dPolylineVertex::createObject();
    pVertex->setPosition(point);
    p3d->appendVertex(pVertex);
  }
  oddbHatchEdgeList edges;
  ASSERT_TRUE(oddbHatchEdgesFromEntity(edges, p3d.get()));
  ASSERT_EQ(2u, edges.length());
  expectNear(OdGePoint3d(3, 3, 2), endOf(edges[1].get()));

  // A solid: whatever its explode gives is converted; the answer tells
  // whether there was anything.
  OdDbSolidPtr pSolid = OdDbSolid::createObject();
  pSolid->setPointAt(0, OdGePoint3d(0, 0, 0));
  pSolid->setPointAt(1, OdGePoint3d(1, 0, 0));
  pSolid->setPointAt(2, OdGePoint3d(0, 1, 0));
  pSolid->setPointAt(3, OdGePoint3d(1, 1, 0));
  OdRxObjectPtrArray pieces;
  pSolid->explode(pieces);
  oddbHatchEdgeList solidEdges;
  EXPECT_EQ(!pieces.isEmpty(), oddbHatchEdgesFromEntity(solidEdges, pSolid.get()));
  EXPECT_EQ(pieces.isEmpty(), solidEdges.isEmpty());
}

TEST_F(HatchEdgesTest, HostileDataGivesEdgesOrAnErrorNeverACrash)
{
  // A polyline plane that is not finite, and a bulge far beyond a full turn.
  OdDbPolylinePtr pNaNPlane = lwPolyline({{0, 0, 1.0}, {4, 0, 0}}, true);
  pNaNPlane->setElevation(kNaN);
  OdDbPolylinePtr pHugeBulge = lwPolyline({{0, 0, 1e300}, {4, 0, -1e300}}, true);
  for (const OdDbPolyline* p : {pNaNPlane.get(), pHugeBulge.get()})
  {
    oddbHatchEdgeList edges;
    EXPECT_EQ(eOk, errorCode([&] { EXPECT_TRUE(oddbHatchEdgesFromEntity(edges, p)); }));
    EXPECT_EQ(2u, edges.length());
  }

  // A spline without data: a NURBS edge without control points, which can
  // still be asked for its ends.
  OdDbSplinePtr pEmptySpline = OdDbSpline::createObject();
  oddbHatchEdgeList splineEdges;
  EXPECT_TRUE(oddbHatchEdgesFromEntity(splineEdges, pEmptySpline.get()));
  ASSERT_EQ(1u, splineEdges.length());
  EXPECT_EQ(OdGe::kNurbCurve3d, splineEdges[0]->type());
  OdGePoint3d splineStart;
  splineEdges[0]->hasStartPoint(splineStart);

  // A point: no converter, and its explode gives nothing.
  OdDbPointPtr pPoint = OdDbPoint::createObject();
  oddbHatchEdgeList pointEdges;
  EXPECT_FALSE(oddbHatchEdgesFromEntity(pointEdges, pPoint.get()));
  EXPECT_TRUE(pointEdges.isEmpty());
}

TEST_F(HatchEdgesTest, KindsKnownByNameTakeTheirPathThroughTheDispatch)
{
  struct Case
  {
    const wchar_t* className;
    OdRxClass* (*classDesc)();
    void (*registerClass)();
    void (*unregisterClass)();
    bool handled;
  };
  // A dimension and a block reference are handled even with nothing to give;
  // a feature control frame without bounding points falls through to an
  // explode that gives nothing.
  const Case cases[] = {
      {L"AcDbDimension", &DimensionStandIn::classDesc, &DimensionStandIn::registerClass,
       &DimensionStandIn::unregisterClass, true},
      {L"AcDbBlockReference", &BlockReferenceStandIn::classDesc, &BlockReferenceStandIn::registerClass,
       &BlockReferenceStandIn::unregisterClass, true},
      {L"AcDbFcf", &FcfStandIn::classDesc, &FcfStandIn::registerClass, &FcfStandIn::unregisterClass, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(static_cast<int>(&c - cases));
    if (odrxGetClassDictionary()->has(OdString(c.className))) continue;  // the real class answers for itself
    c.registerClass();
    {
      OdRxObjectPtr pObject = c.classDesc()->create();
      const OdDbEntity* pEntity = dynamic_cast<const OdDbEntity*>(pObject.get());
      ASSERT_NE(nullptr, pEntity);
      oddbHatchEdgeList edges;
      EXPECT_EQ(c.handled, oddbHatchEdgesFromEntity(edges, pEntity));
      EXPECT_TRUE(edges.isEmpty());
    }
    c.unregisterClass();
  }
}

// Frames built from what a text, an MText frame or a point chain reports.
TEST(HatchEdgeFrames, TextBoxIsWidenedByAThirdOfTheHeight)
{
  const OdGePoint3d flatBox[4] = {OdGePoint3d(0, 3, 0), OdGePoint3d(10, 3, 0), OdGePoint3d(0, 0, 0),
                                  OdGePoint3d(10, 0, 0)};
  oddbHatchEdgeList edges;
  oddbHatchTextBoxEdges(edges, OdGeVector3d::kZAxis, 0.0, OdGePoint3d(0, 0, 0), 3.0, flatBox);
  ASSERT_EQ(4u, edges.length());
  const OdGePoint3d expected[4] = {OdGePoint3d(-1, -1, 0), OdGePoint3d(-1, 4, 0), OdGePoint3d(11, 4, 0),
                                   OdGePoint3d(11, -1, 0)};
  for (int i = 0; i < 4; ++i)
  {
    expectNear(expected[i], startOf(edges[i].get()));
    expectNear(expected[(i + 1) % 4], endOf(edges[i].get()));
  }

  // Rotated by 90 degrees about its position (5, 5): the box turns with it.
  const OdGeMatrix3d turn = OdGeMatrix3d::rotation(kPi / 2.0, OdGeVector3d::kZAxis, OdGePoint3d(5, 5, 0));
  OdGePoint3d turned[4];
  for (int i = 0; i < 4; ++i) turned[i] = (flatBox[i] + OdGeVector3d(5, 5, 0)).transformBy(turn);
  oddbHatchEdgeList rotated;
  oddbHatchTextBoxEdges(rotated, OdGeVector3d::kZAxis, kPi / 2.0, OdGePoint3d(5, 5, 0), 3.0, turned);
  ASSERT_EQ(4u, rotated.length());
  for (int i = 0; i < 4; ++i)
  {
    OdGePoint3d want = (expected[i] + OdGeVector3d(5, 5, 0)).transformBy(turn);
    expectNear(want, startOf(rotated[i].get()));
  }
}

TEST(HatchEdgeFrames, CornerFramesAndPointChains)
{
  const OdGePoint3d corners[4] = {OdGePoint3d(0, 2, 0), OdGePoint3d(4, 2, 0), OdGePoint3d(0, 0, 0),
                                  OdGePoint3d(4, 0, 0)};
  oddbHatchEdgeList edges;
  oddbHatchFrameCornerEdges(edges, corners);
  ASSERT_EQ(4u, edges.length());
  const int order[5] = {0, 1, 3, 2, 0};
  for (int i = 0; i < 4; ++i)
  {
    expectNear(corners[order[i]], startOf(edges[i].get()));
    expectNear(corners[order[i + 1]], endOf(edges[i].get()));
  }

  OdGePoint3dArray points;
  points.append(OdGePoint3d(0, 0, 0));
  points.append(OdGePoint3d(1, 0, 0));
  points.append(OdGePoint3d(1, 1, 0));
  oddbHatchEdgeList open, closed, none;
  oddbHatchPointChainEdges(open, points, false);
  oddbHatchPointChainEdges(closed, points, true);
  oddbHatchPointChainEdges(none, OdGePoint3dArray(), true);
  EXPECT_EQ(2u, open.length());
  ASSERT_EQ(3u, closed.length());
  expectNear(OdGePoint3d(0, 0, 0), endOf(closed[2].get()));
  EXPECT_TRUE(none.isEmpty());
}

TEST(HatchEdgeFrames, NullEntityIsNotHandled)
{
  oddbHatchEdgeList edges;
  EXPECT_FALSE(oddbHatchEdgesFromEntity(edges, nullptr));
  EXPECT_TRUE(edges.isEmpty());
}
}  // namespace hatch_edges_test
