// Lightweight polylines: the storage rule of the vertex arrays, segments, curve queries against
// hand-computed values, drawing, transformation, explode and sub-entities.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "../../../runtime/GiNullWorldDraw.h"
#include "../../DbClassesTestSupport.h"
#include "../../proxies/RecordingWorldDraw.h"
#include "Ge/OdGeCircArc2d.h"
#include "Ge/OdGeCircArc3d.h"
#include "Ge/OdGeCompositeCurve3d.h"
#include "Ge/OdGeExtents3d.h"
#include "Ge/OdGeLineSeg2d.h"
#include "Ge/OdGeLineSeg3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePlane.h"
#include "Ge/OdGeScale3d.h"
#include "Gi/OdGiPolyline.h"
#include "OdCopyFilerBase.h"
#include "OdDbArc.h"
#include "OdDbDwgCopyFiler.h"
#include "OdDbFullSubentPath.h"
#include "OdDbLine.h"
#include "OdDbPolyline.h"
#include "OdDbPolylineImpl.h"
#include "OdError.h"
#include "OdMemoryStreamImpl.h"
#include "OdStaticRxObject.h"

namespace lw_polyline_test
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

void expectNear(const OdGeVector3d& expected, const OdGeVector3d& actual, double tol = 1e-9)
{
  EXPECT_NEAR(expected.x, actual.x, tol);
  EXPECT_NEAR(expected.y, actual.y, tol);
  EXPECT_NEAR(expected.z, actual.z, tol);
}

struct Vertex
{
  double x, y, bulge;
};

// Keeps the polyline its world draw hands to the polyline primitive and
// reads it through the interface while the polyline is still there.
class PlineCapture : public GiNullWorldDraw
{
 public:
  struct Segment
  {
    int kind;
    double bulge, startWidth, endWidth;
  };
  void pline(const OdGiPolyline& polyline, OdUInt32 fromIndex, OdUInt32 numSegs) override
  {
    ++calls;
    from = fromIndex;
    count = numSegs;
    closed = polyline.isClosed();
    constantWidth = polyline.getConstantWidth();
    hasWidth = polyline.hasWidth();
    plinegen = polyline.hasPlinegen();
    source = polyline.sourceObject().get();
    for (unsigned int i = 0; i <= polyline.numVerts(); ++i)
    {
      Segment s{polyline.segType(i), 0, 0, 0};
      if (i < polyline.numVerts())
      {
        s.bulge = polyline.getBulgeAt(i);
        polyline.getWidthsAt(i, s.startWidth, s.endWidth);
      }
      segments.push_back(s);
    }
  }
  int calls = 0;
  OdUInt32 from = 99, count = 99;
  bool closed = false, hasWidth = false, plinegen = false;
  double constantWidth = -1;
  const OdRxObject* source = nullptr;
  std::vector<Segment> segments;
};

class LwPolyline : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addObjectCoreClasses(*s_classes)
        .add<OdDbEntity>()
        .add<OdDbCurve>()
        .add<OdDbLine>()
        .add<OdDbArc>()
        .add<OdDbPolyline>();
  }
  static void TearDownTestSuite()
  {
    delete s_classes;
    s_classes = nullptr;
  }
  static ScopedClasses* s_classes;

  static OdDbPolylinePtr polyline(const std::vector<Vertex>& vertices, bool closed = false)
  {
    OdDbPolylinePtr p = OdDbPolyline::createObject();
    for (const Vertex& v : vertices)
      p->insertVertexAt(p->vertexCount(), OdGePoint2d(v.x, v.y), v.bulge);
    p->setClosed(closed);
    return p;
  }
  static OdDbPolylinePtr unitSquare(bool closed)
  {
    return polyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, closed);
  }
  // Two vertices joined by a half circle of radius 1 below the chord.
  static OdDbPolylinePtr halfCircle() { return polyline({{0, 0, 1}, {2, 0, 0}}); }
  static std::vector<double> bulges(const OdDbPolyline* p)
  {
    std::vector<double> out;
    for (unsigned int i = 0; i < p->vertexCount(); ++i) out.push_back(p->bulgeAt(i));
    return out;
  }
};
ScopedClasses* LwPolyline::s_classes = nullptr;

// The bulge, width and identifier arrays may stop short of the vertices; what
// is missing reads as 0 (widths: the constant width) and is grown with those
// values before a store beyond their end.
TEST_F(LwPolyline, StorageRuleOfTheVertexArrays)
{
  OdDbPolylinePtr p = polyline({{0, 0, 0}, {1, 0, 0}});
  struct InsertCase
  {
    const char* what;
    double startWidth, endWidth;
    bool storesWidths;
    OdGePoint2d widths;
  };
  const InsertCase inserts[] = {
      {"no widths given", -1, -1, false, OdGePoint2d(0, 0)},
      {"a zero pair", 0, 0, false, OdGePoint2d(0, 0)},
      {"an end width", 0, 3, true, OdGePoint2d(0, 3)},
  };
  for (const InsertCase& c : inserts)
  {
    SCOPED_TRACE(c.what);
    OdDbPolylinePtr q = polyline({{0, 0, 0}, {1, 0, 0}});
    q->insertVertexAt(2, OdGePoint2d(2, 0), 0, c.startWidth, c.endWidth);
    EXPECT_EQ(c.storesWidths ? 3u : 0u, OdDbPolylineImpl::getImpl(q)->m_widths.length());
    double s = -5, e = -5;
    q->widthsAt(2, s, e);
    EXPECT_EQ(c.widths, OdGePoint2d(s, e));
  }
  // Inside a stored width array "no widths" stores 0, not the constant width.
  p->setConstantWidth(2);
  p->setWidthsAt(1, 4, 5);
  p->insertVertexAt(1, OdGePoint2d(0.5, 0), 0, -1, -1);
  double s = 0, e = 0;
  p->widthsAt(1, s, e);
  EXPECT_EQ(0.0, s);
  p->widthsAt(0, s, e);
  EXPECT_EQ(2.0, s);
  p->widthsAt(2, s, e);
  EXPECT_EQ(OdGePoint2d(4, 5), OdGePoint2d(s, e));

  // Storing beyond the end grows with constant-width pairs.
  OdDbPolylinePtr six =
      polyline({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}});
  six->setConstantWidth(2);
  six->setWidthsAt(5, 1, 1);
  for (unsigned int i = 0; i < 5; ++i)
  {
    six->widthsAt(i, s, e);
    EXPECT_EQ(OdGePoint2d(2, 2), OdGePoint2d(s, e)) << i;
  }
  // Expanding changes no answer; compacting drops only trailing zeros.
  OdDbPolylinePtr q = polyline({{0, 0, 0.5}, {1, 0, 0}, {2, 0, 0}});
  q->setConstantWidth(1.5);
  q->setVertexIdentifierAt(0, 7);
  q->expandStorage();
  EXPECT_EQ(3u, OdDbPolylineImpl::getImpl(q)->m_bulges.length());
  EXPECT_EQ(3u, OdDbPolylineImpl::getImpl(q)->m_widths.length());
  EXPECT_EQ(1u, OdDbPolylineImpl::getImpl(q)->m_identifiers.length());
  for (unsigned int i = 0; i < 3; ++i)
  {
    q->widthsAt(i, s, e);
    EXPECT_EQ(OdGePoint2d(1.5, 1.5), OdGePoint2d(s, e));
  }
  q->setBulgeAt(2, 0);
  q->compactStorage();
  EXPECT_EQ(1u, OdDbPolylineImpl::getImpl(q)->m_bulges.length());
  EXPECT_EQ(3u, OdDbPolylineImpl::getImpl(q)->m_widths.length());
  EXPECT_TRUE(q->hasBulges());
  EXPECT_TRUE(q->hasWidths());
  EXPECT_TRUE(q->hasVertexIdentifiers());
  EXPECT_FALSE(q->hasOnlyThinLines());
  // A stored zero is no bulge; a NaN width counts as a width.
  q->setBulgeAt(0, 0);
  EXPECT_FALSE(q->hasBulges());
  q->setConstantWidth(0);
  EXPECT_FALSE(q->hasWidths());
  q->setWidthsAt(1, kNaN, 0);
  EXPECT_TRUE(q->hasWidths());

  // Erasing takes the vertex's entry out of every array that reaches it.
  OdDbPolylinePtr r = polyline({{0, 0, 1}, {1, 0, 2}, {2, 0, 0}});
  r->eraseVertexAt(0);
  EXPECT_EQ((std::vector<double>{2, 0}), bulges(r));
  r->resetVertices(true, 1);
  EXPECT_EQ(1u, r->vertexCount());
  EXPECT_EQ(1u, OdDbPolylineImpl::getImpl(r)->m_bulges.length());

  // Errors leave the polyline as it was.
  struct ErrorCase
  {
    const char* what;
    std::function<void()> call;
    OdResult code;
  };
  const ErrorCase errors[] = {
      {"point beyond the end", [&] { r->pointAt(1); }, eInvalidIndex},
      {"bulge beyond the end", [&] { r->setBulgeAt(1, 1); }, eInvalidIndex},
      {"insert beyond the end", [&] { r->insertVertexAt(2, OdGePoint2d()); }, eInvalidIndex},
      {"erasing the only vertex", [&] { r->eraseVertexAt(0); }, eDegenerateGeometry},
      {"negative constant width", [&] { r->setConstantWidth(-1); }, eInvalidInput},
      {"NaN constant width", [&] { r->setConstantWidth(kNaN); }, eInvalidInput},
      {"zero normal", [&] { r->setNormal(OdGeVector3d(0, 0, 0)); }, eInvalidInput},
      {"chord of the last open vertex",
       [&]
       {
         OdGeLineSeg2d line;
         r->lineSegment2dAt(0, line);
       },
       eInvalidIndex},
      {"straight segment as an arc",
       [&]
       {
         OdGeCircArc2d arc;
         unitSquare(false)->arcSegment2dAt(0, arc);
       },
       eInvalidInput},
  };
  for (const ErrorCase& c : errors)
  {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.code, errorCode(c.call));
  }
  EXPECT_EQ(1u, r->vertexCount());
  EXPECT_EQ(0.0, r->constantWidth());
}

TEST_F(LwPolyline, SegmentKinds)
{
  typedef OdDbPolyline P;
  struct Case
  {
    const char* what;
    std::vector<Vertex> vertices;
    bool closed;
    std::vector<P::SegmentKind> kinds;
  };
  const Case cases[] = {
      {"open triangle",
       {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
       false,
       {P::kLine, P::kLine, P::kPoint, P::kEmpty}},
      {"closed triangle",
       {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
       true,
       {P::kLine, P::kLine, P::kLine, P::kEmpty}},
      {"closed, last on first",
       {{0, 0, 0}, {1, 0, 0.5}, {0, 0, 0}},
       true,
       {P::kLine, P::kArc, P::kCoincident}},
      {"one closed vertex", {{3, 3, 0}}, true, {P::kPoint, P::kEmpty}},
      {"tiny bulge", {{0, 0, 1e-11}, {1, 0, 0}}, false, {P::kLine, P::kPoint}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdDbPolylinePtr p = polyline(c.vertices, c.closed);
    for (unsigned int i = 0; i < c.kinds.size(); ++i) EXPECT_EQ(c.kinds[i], p->segmentKind(i)) << i;
  }
  // The closing chord of a closed polyline.
  OdGeLineSeg2d line;
  polyline({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, true)->lineSegment2dAt(2, line);
  EXPECT_EQ(OdGePoint2d(0, 1), line.startPoint());
  EXPECT_EQ(OdGePoint2d(0, 0), line.endPoint());

  // Points on a segment answer their polyline parameter.
  struct OnCase
  {
    const char* what;
    unsigned int index;
    OdGePoint2d point;
    bool on;
    double param;
  };
  OdDbPolylinePtr p = polyline({{0, 0, 1}, {2, 0, 0}, {2, 2, 0}}, true);
  const OnCase onCases[] = {
      {"middle of the arc", 0, {1, -1}, true, 0.5},
      {"on the chord, off the arc", 0, {1, 0}, false, 0},
      {"a quarter of the line", 1, {2, 0.5}, true, 1.25},
      {"closing chord", 2, {1, 1}, true, 2.5},
      {"beyond the segments", 4, {0, 0}, false, 99},
  };
  for (const OnCase& c : onCases)
  {
    SCOPED_TRACE(c.what);
    double param = 99;
    EXPECT_EQ(c.on, p->isPointOnSegment(c.index, c.point, param));
    EXPECT_NEAR(c.param, param, 1e-9);
  }
}

// Without the old-style 2d polyline the conversions refuse what they must
// refuse by themselves.
TEST_F(LwPolyline, ConversionsRefuseOtherEntities)
{
  OdDbPolylinePtr p = unitSquare(false);
  OdDbLinePtr pLine = OdDbLine::createObject();
  EXPECT_EQ(eIllegalEntityType, p->convertFrom(pLine, false));
  EXPECT_EQ(eIllegalEntityType, p->convertFrom(nullptr, true));
  EXPECT_EQ(eIllegalReplacement, p->convertTo(nullptr, true));
  EXPECT_EQ(4u, p->vertexCount());
}

// Parameters are segment index plus fraction; values against hand-computed
// ones.
TEST_F(LwPolyline, CurveQueries)
{
  struct Case
  {
    const char* what;
    OdDbPolylinePtr p;
    double endParam;
    double param;
    OdGePoint3d point;
    double dist;
    double area;
  };
  const Case cases[] = {
      {"open square at its end", unitSquare(false), 3, 3, {0, 1, 0}, 3, 1},
      {"open square mid segment", unitSquare(false), 3, 1.5, {1, 0.5, 0}, 1.5, 1},
      {"closed square at its end", unitSquare(true), 4, 4, {0, 0, 0}, 4, 1},
      {"closed square on the closing chord", unitSquare(true), 4, 3.25, {0, 0.75, 0}, 3.25, 1},
      {"half circle at its middle", halfCircle(), 1, 0.5, {1, -1, 0}, kPi / 2, kPi / 2},
      {"half circle at its end", halfCircle(), 1, 1, {2, 0, 0}, kPi, kPi / 2},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    double value = -1;
    EXPECT_EQ(eOk, c.p->endParam(value));
    EXPECT_EQ(c.endParam, value);
    OdGePoint3d point;
    ASSERT_EQ(eOk, c.p->pointAtParam(c.param, point));
    expectNear(c.point, point);
    ASSERT_EQ(eOk, c.p->distAtParam(c.param, value));
    EXPECT_NEAR(c.dist, value, 1e-9);
    ASSERT_EQ(eOk, c.p->paramAtDist(c.dist, value));
    EXPECT_NEAR(c.param, value, 1e-9);
    ASSERT_EQ(eOk, c.p->area(value));
    EXPECT_NEAR(c.area, value, 1e-9);
    if (c.param < c.endParam)
    {
      ASSERT_EQ(eOk, c.p->paramAtPoint(c.point, value));
      EXPECT_NEAR(c.param, value, 1e-9);
    }
  }
  // The half circle: derivatives at its start and the closest parameter.
  OdDbPolylinePtr pArc = halfCircle();
  OdGeVector3d d;
  ASSERT_EQ(eOk, pArc->firstDerivAtParam(0, d));
  expectNear(OdGeVector3d(0, -1, 0), d);
  ASSERT_EQ(eOk, pArc->secondDerivAtParam(0, d));
  expectNear(OdGeVector3d(1, 0, 0), d);
  ASSERT_EQ(eOk, pArc->firstDerivAtParam(1, d));
  expectNear(OdGeVector3d(0, 1, 0), d);
  OdDbPolylinePtr pSquare = unitSquare(false);
  ASSERT_EQ(eOk, pSquare->firstDerivAtParam(3, d));
  expectNear(OdGeVector3d(-1, 0, 0), d);
  ASSERT_EQ(eOk, pSquare->secondDerivAtParam(0.5, d));
  expectNear(OdGeVector3d(0, 0, 0), d);
  double param = -1;
  EXPECT_EQ(eOk, pSquare->paramAtPoint(OdGePoint3d(1, 0.25, 0), param));
  EXPECT_NEAR(1.25, param, 1e-12);
  EXPECT_EQ(eInvalidInput, pSquare->paramAtPoint(OdGePoint3d(0.5, 0.5, 0), param));
  // Start and end points, the plane, the coordinate system.
  OdGePoint3d point;
  EXPECT_EQ(eOk, pSquare->endPoint(point));
  EXPECT_EQ(OdGePoint3d(0, 1, 0), point);
  OdGePlane plane;
  OdDb::Planarity planarity = OdDb::kNonPlanar;
  EXPECT_EQ(eOk, pSquare->getPlane(plane, planarity));
  EXPECT_EQ(OdDb::kPlanar, planarity);
  EXPECT_TRUE(pSquare->isPlanar());
  EXPECT_EQ(eDegenerateGeometry, OdDbPolyline::createObject()->getPlane(plane, planarity));
}

// A parameter or distance that is no number, or lies outside, is refused
// before it becomes an index; walks along closed polylines stop after a lap.
TEST_F(LwPolyline, CurveQueriesRefuseWhatLiesOutside)
{
  OdDbPolylinePtr pOpen = unitSquare(false);
  OdDbPolylinePtr pClosed = unitSquare(true);
  struct Case
  {
    const char* what;
    double param;
  };
  const Case params[] = {{"NaN", kNaN},      {"infinity", kInf},
                         {"huge", 1e300},    {"beyond 2^32", 4294967296.0 + 1},
                         {"negative", -0.5}, {"just beyond the end", 4.001}};
  for (const OdDbPolyline* p : {pOpen.get(), pClosed.get()})
  {
    for (const Case& c : params)
    {
      SCOPED_TRACE(c.what);
      OdGePoint3d point(7, 7, 7);
      OdGeVector3d d;
      double value = 7;
      EXPECT_EQ(eInvalidInput, p->pointAtParam(c.param, point));
      EXPECT_EQ(OdGePoint3d(7, 7, 7), point);
      EXPECT_EQ(eInvalidInput, p->distAtParam(c.param, value));
      EXPECT_EQ(eInvalidInput, p->firstDerivAtParam(c.param, d));
      EXPECT_EQ(eInvalidInput, p->secondDerivAtParam(c.param, d));
      EXPECT_EQ(eInvalidInput, p->paramAtDist(c.param, value));
    }
  }
  // Fewer than two vertices have no parameter range.
  OdDbPolylinePtr pOne = polyline({{1, 1, 0}});
  double value = 0;
  OdGePoint3d point;
  EXPECT_EQ(eDegenerateGeometry, pOne->endParam(value));
  EXPECT_EQ(1.0, value);
  EXPECT_EQ(eDegenerateGeometry, pOne->pointAtParam(0, point));
  EXPECT_EQ(eDegenerateGeometry, OdDbPolyline::createObject()->startPoint(point));
  // One lap of a closed polyline at most; a lap of no length refuses.
  EXPECT_EQ(eInvalidInput, pClosed->paramAtDist(4.5, value));
  EXPECT_EQ(4.0, value);
  EXPECT_EQ(eInvalidInput, pOpen->paramAtDist(3.5, value));
  EXPECT_EQ(3.0, value);
  OdDbPolylinePtr pCollapsed = polyline({{2, 2, 0}, {2, 2, 0}, {2, 2, 0}}, true);
  EXPECT_EQ(eInvalidInput, pCollapsed->paramAtDist(0, value));
  // Zero-length segments add nothing; a bulge on one is no arc.
  OdDbPolylinePtr pRepeat = polyline({{0, 0, 1}, {0, 0, 0}, {1, 0, 0}});
  EXPECT_EQ(eOk, pRepeat->distAtParam(2, value));
  EXPECT_EQ(1.0, value);
  EXPECT_EQ(eOk, pRepeat->paramAtDist(0.5, value));
  EXPECT_EQ(1.5, value);
  OdGeVector3d d;
  EXPECT_EQ(eNotApplicable, pRepeat->firstDerivAtParam(0.5, d));
}

TEST_F(LwPolyline, ReversalKeepsEverySegment)
{
  // Bulges stored for the first vertex only still follow its segment.
  OdDbPolylinePtr pOpen = halfCircle();
  ASSERT_EQ(1u, OdDbPolylineImpl::getImpl(pOpen)->m_bulges.length());
  ASSERT_EQ(eOk, pOpen->reverseCurve());
  EXPECT_EQ((std::vector<double>{-1, 0}), bulges(pOpen));
  OdGePoint3d point;
  ASSERT_EQ(eOk, pOpen->pointAtParam(0.5, point));
  expectNear(OdGePoint3d(1, -1, 0), point);
  EXPECT_EQ(OdGePoint2d(2, 0), pOpen->pointAt(0));

  OdDbPolylinePtr pClosed = polyline({{0, 0, 0.1}, {1, 0, 0.2}, {0, 1, 0.3}}, true);
  ASSERT_EQ(eOk, pClosed->reverseCurve());
  EXPECT_EQ((std::vector<double>{-0.2, -0.1, -0.3}), bulges(pClosed));
  EXPECT_EQ(OdGePoint2d(0, 1), pClosed->pointAt(0));

  // Widths swap ends and follow their segments; identifiers their vertices.
  OdDbPolylinePtr pWide = polyline({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  pWide->setWidthsAt(0, 1, 2);
  pWide->setVertexIdentifierAt(0, 9);
  ASSERT_EQ(eOk, pWide->reverseCurve());
  double s = 0, e = 0;
  pWide->widthsAt(1, s, e);
  EXPECT_EQ(OdGePoint2d(2, 1), OdGePoint2d(s, e));
  pWide->widthsAt(0, s, e);
  EXPECT_EQ(OdGePoint2d(0, 0), OdGePoint2d(s, e));
  EXPECT_EQ(9, pWide->vertexIdentifierAt(2));
  EXPECT_EQ(0, pWide->vertexIdentifierAt(0));
  // Twice gives the polyline back.
  ASSERT_EQ(eOk, pWide->reverseCurve());
  pWide->widthsAt(0, s, e);
  EXPECT_EQ(OdGePoint2d(1, 2), OdGePoint2d(s, e));
}

TEST_F(LwPolyline, GeometryCurves)
{
  // Normal (0, 0, -1): the arc of the composite lies where the segment's arc is.
  OdDbPolylinePtr p = polyline({{0, 0, 0}, {2, 0, 1}, {4, 0, 0}});
  p->setNormal(OdGeVector3d(0, 0, -1));
  p->setElevation(3);
  OdGeCurve3d* pGe = nullptr;
  ASSERT_EQ(eOk, p->toGeCurve(pGe));
  std::unique_ptr<OdGeCurve3d> holder(pGe);
  ASSERT_EQ(OdGe::kCompositeCrv3d, pGe->type());
  OdGeCurve3dPtrArray curves;
  static_cast<OdGeCompositeCurve3d*>(pGe)->getCurveList(curves);
  ASSERT_EQ(2u, curves.length());
  EXPECT_EQ(OdGe::kLineSeg3d, curves[0]->type());
  ASSERT_EQ(OdGe::kCircArc3d, curves[1]->type());
  OdGeCircArc3d segmentArc;
  p->arcSegmentAt(1, segmentArc);
  const OdGeCircArc3d* pArc = static_cast<const OdGeCircArc3d*>(curves[1].get());
  expectNear(segmentArc.center(), pArc->center());
  expectNear(p->point3dAt(1), pArc->startPoint());
  expectNear(p->point3dAt(2), pArc->endPoint());
  expectNear(OdGePoint3d(-2, 0, -3), p->point3dAt(1));
  EXPECT_EQ(eDegenerateGeometry, polyline({{1, 1, 0}, {1, 1, 0}})->toGeCurve(pGe));

  // Two segments in the plane z = 5.
  OdGeLineSeg3d a(OdGePoint3d(0, 0, 5), OdGePoint3d(1, 0, 5));
  OdGeLineSeg3d b(OdGePoint3d(1, 0, 5), OdGePoint3d(1, 2, 5));
  OdGeCurve3d* pair[] = {&a, &b};
  OdGeCompositeCurve3d composite(pair, 2);
  OdDbPolylinePtr q = OdDbPolyline::createObject();
  ASSERT_EQ(eOk, q->setFromGeCurve(composite));
  ASSERT_EQ(3u, q->vertexCount());
  expectNear(OdGeVector3d(0, 0, 1), q->normal());
  EXPECT_NEAR(5.0, q->elevation(), 1e-12);
  EXPECT_EQ(OdGePoint2d(1, 2), q->pointAt(2));
  EXPECT_EQ(eWrongObjectType, q->setFromGeCurve(a));
  EXPECT_EQ(0u, q->vertexCount());
  // A round trip through the geometry curve keeps the bulged segment.
  OdDbPolylinePtr back = OdDbPolyline::createObject();
  ASSERT_EQ(eOk, back->setFromGeCurve(*pGe));
  ASSERT_EQ(3u, back->vertexCount());
  for (unsigned int i = 0; i < 3; ++i) expectNear(p->point3dAt(i), back->point3dAt(i));
  OdGePoint3d mid, backMid;
  p->pointAtParam(1.5, mid);
  back->pointAtParam(1.5, backMid);
  expectNear(mid, backMid);
}

// The whole polyline goes to the polyline primitive, widths and bulges
// read through the interface; the fill follows FILLMODE (on without a
// drawing).
TEST_F(LwPolyline, DrawsThroughThePolylinePrimitive)
{
  OdDbPolylinePtr p = polyline({{0, 0, 0.5}, {1, 0, 0}, {1, 1, 0}}, true);
  p->setConstantWidth(0.25);
  p->setWidthsAt(1, 0.5, 1);
  p->setLinetypeGeneration(true);

  recording_draw::RecordingDraw recording;
  EXPECT_TRUE(p->worldDraw(&recording));
  EXPECT_NE(recording.calls.end(),
            std::find(recording.calls.begin(), recording.calls.end(), "pline"));
  EXPECT_NE(recording.calls.end(), std::find(recording.calls.begin(), recording.calls.end(),
                                             "fill " + std::to_string(kOdGiFillAlways)));

  PlineCapture capture;
  capture.m_pTraits = &recording.subEntityTraits();
  EXPECT_TRUE(p->worldDraw(&capture));
  EXPECT_EQ(1, capture.calls);
  EXPECT_EQ(0u, capture.from);
  EXPECT_EQ(0u, capture.count);
  EXPECT_TRUE(capture.closed);
  EXPECT_TRUE(capture.hasWidth);
  EXPECT_TRUE(capture.plinegen);
  EXPECT_EQ(0.25, capture.constantWidth);
  EXPECT_EQ(p.get(), capture.source);
  ASSERT_EQ(4u, capture.segments.size());
  EXPECT_EQ(OdGiPolyline::kArc, capture.segments[0].kind);
  EXPECT_EQ(0.5, capture.segments[0].bulge);
  EXPECT_EQ(0.25, capture.segments[0].startWidth);
  EXPECT_EQ(0.5, capture.segments[1].startWidth);
  EXPECT_EQ(1.0, capture.segments[1].endWidth);
  EXPECT_EQ(0.25, capture.segments[2].endWidth);
  EXPECT_EQ(OdGiPolyline::kEmpty, capture.segments[3].kind);
}

TEST_F(LwPolyline, ExtentsReachTheBulges)
{
  // The half circle bulges one unit below its vertices.
  OdGeExtents3d ext;
  ASSERT_EQ(eOk, halfCircle()->geomExtents(ext));
  expectNear(OdGePoint3d(0, -1, 0), ext.minPoint(), 1e-6);
  expectNear(OdGePoint3d(2, 0, 0), ext.maxPoint(), 1e-6);
  // A tilted plane with an elevation.
  OdDbPolylinePtr p = unitSquare(true);
  p->setNormal(OdGeVector3d(0, 0, -1));
  p->setElevation(2);
  ASSERT_EQ(eOk, p->geomExtents(ext));
  expectNear(OdGePoint3d(-1, 0, -2), ext.minPoint());
  expectNear(OdGePoint3d(0, 1, -2), ext.maxPoint());
}

TEST_F(LwPolyline, Transformation)
{
  // Only uniform scaling with rotation and mirroring.
  OdDbPolylinePtr p = halfCircle();
  const OdGeMatrix3d stretch = OdGeMatrix3d::scaling(OdGeScale3d(2, 1, 1), OdGePoint3d());
  EXPECT_EQ(eCannotTransformByNonUniformScalingMatrix, p->applyTransform(stretch));
  EXPECT_EQ(OdGePoint2d(2, 0), p->pointAt(1));
  OdDbEntityPtr pCopy;
  EXPECT_EQ(eExplodeBeforeTransform, p->transformedCopy(stretch, pCopy));
  EXPECT_TRUE(pCopy.isNull());

  struct Case
  {
    const char* what;
    OdGeMatrix3d xform;
    double bulge;
    OdGePoint3d mid;
  };
  const Case cases[] = {
      {"mirror about the y axis",
       OdGeMatrix3d::scaling(OdGeScale3d(-1, 1, 1), OdGePoint3d()),
       -1,
       {-1, -1, 0}},
      {"rotation",
       OdGeMatrix3d::rotation(kPi / 2, OdGeVector3d::kZAxis, OdGePoint3d()),
       1,
       {1, 1, 0}},
      {"turn over", OdGeMatrix3d::rotation(kPi, OdGeVector3d::kXAxis, OdGePoint3d()), 1, {1, 1, 0}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdDbPolylinePtr q = halfCircle();
    ASSERT_EQ(eOk, q->applyTransform(c.xform));
    EXPECT_EQ(c.bulge, q->bulgeAt(0));
    OdGePoint3d mid;
    ASSERT_EQ(eOk, q->pointAtParam(0.5, mid));
    expectNear(c.mid, mid);
  }
  // Scaling scales the widths and, through the planar part, the thickness.
  OdDbPolylinePtr w = unitSquare(false);
  w->setConstantWidth(0.5);
  w->setWidthsAt(1, 1, 2);
  w->setThickness(3);
  w->setElevation(1);
  ASSERT_EQ(eOk, w->applyTransform(OdGeMatrix3d::scaling(2, OdGePoint3d())));
  double s = 0, e = 0;
  w->widthsAt(1, s, e);
  EXPECT_EQ(OdGePoint2d(2, 4), OdGePoint2d(s, e));
  w->widthsAt(0, s, e);
  EXPECT_EQ(1.0, s);
  EXPECT_EQ(1.0, w->constantWidth());
  EXPECT_EQ(6.0, w->thickness());
  EXPECT_EQ(2.0, w->elevation());
  EXPECT_EQ(OdGePoint2d(2, 2), w->pointAt(2));
}

TEST_F(LwPolyline, ExplodesIntoLinesAndArcs)
{
  struct Case
  {
    const char* what;
    OdDbPolylinePtr p;
    std::vector<std::string> kinds;
  };
  const Case cases[] = {
      {"closed triangle",
       polyline({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, true),
       {"line", "line", "line"}},
      {"open, three vertices", polyline({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}), {"line", "line"}},
      {"one vertex", polyline({{4, 5, 0}}), {"line"}},
      {"a bulge too small for an arc", polyline({{0, 0, 1e-7}, {1, 0, 0}}), {"line"}},
      {"half circle", halfCircle(), {"arc"}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    c.p->setThickness(0.5);
    OdRxObjectPtrArray exploded;
    ASSERT_EQ(eOk, c.p->explode(exploded));
    ASSERT_EQ(c.kinds.size(), exploded.size());
    for (unsigned int i = 0; i < exploded.size(); ++i)
    {
      OdDbEntityPtr pExploded = OdDbEntityPtr(exploded[i]);
      const bool isLine = pExploded->getRxClass() == OdDbLine::classDesc();
      EXPECT_EQ(c.kinds[i], isLine ? "line" : "arc");
    }
  }
  OdRxObjectPtrArray exploded;
  ASSERT_EQ(eOk, polyline({{4, 5, 0}})->explode(exploded));
  OdDbLinePtr pDot = OdDbLinePtr(exploded[0]);
  EXPECT_EQ(OdGePoint3d(4, 5, 0), pDot->startPoint());
  EXPECT_EQ(OdGePoint3d(4, 5, 0), pDot->endPoint());
  // The arc of the half circle, in a plane raised by the elevation.
  OdDbPolylinePtr p = halfCircle();
  p->setElevation(2);
  exploded.clear();
  ASSERT_EQ(eOk, p->explode(exploded));
  OdDbArcPtr pArc = OdDbArcPtr(exploded[0]);
  expectNear(OdGePoint3d(1, 0, 2), pArc->center());
  EXPECT_NEAR(1.0, pArc->radius(), 1e-12);
  OdGePoint3d point;
  pArc->startPoint(point);
  expectNear(OdGePoint3d(0, 0, 2), point);
  pArc->endPoint(point);
  expectNear(OdGePoint3d(2, 0, 2), point);
  EXPECT_NEAR(kPi, pArc->startAngle(), 1e-12);
  // Nothing to explode.
  exploded.clear();
  EXPECT_EQ(eDegenerateGeometry, OdDbPolyline::createObject()->explode(exploded));
}

TEST_F(LwPolyline, SubEntitiesByMarker)
{
  OdDbPolylinePtr p = polyline({{0, 0, 0}, {1, 0, 1}, {2, 0, 0}});
  const OdGeMatrix3d identity;
  OdDbFullSubentPathArray paths;
  struct Case
  {
    int type;
    OdGsMarker marker;
    OdResult res;
  };
  const Case cases[] = {{OdDb::kEdgeSubentType, 4, eInvalidInput},
                        {OdDb::kEdgeSubentType, 0, eInvalidInput},
                        {OdDb::kFaceSubentType, 1, eInvalidInput},
                        {OdDb::kVertexSubentType, 3, eOk},
                        {OdDb::kEdgeSubentType, 1, eOk}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.marker);
    paths.clear();
    EXPECT_EQ(c.res, p->getSubentPathsAtGsMarker(c.type, c.marker, OdGePoint3d(), identity, paths));
    EXPECT_EQ(c.res == eOk ? 1u : 0u, paths.size());
    if (c.res != eOk) continue;
    EXPECT_EQ(c.type, int(paths[0].subentId().type()));
    EXPECT_EQ(c.marker, paths[0].subentId().index());
    OdGsMarkerArray markers;
    EXPECT_EQ(eOk, p->getGsMarkersAtSubentPath(paths[0], markers));
    ASSERT_EQ(1u, markers.size());
    EXPECT_EQ(c.marker, markers[0]);
  }
  // Edge 1 is the straight first segment, edge 2 the arc.
  OdDbFullSubentPath edge(OdDbObjectIdArray(), OdDbSubentId(OdDb::kEdgeSubentType, 1));
  OdDbEntityPtr pFirst = p->subentPtr(edge);
  ASSERT_FALSE(pFirst.isNull());
  EXPECT_EQ(OdDbLine::classDesc(), pFirst->getRxClass());
  EXPECT_EQ(OdGePoint3d(1, 0, 0), OdDbLinePtr(pFirst)->endPoint());
  edge.subentId().setIndex(2);
  OdDbEntityPtr pSecond = p->subentPtr(edge);
  ASSERT_FALSE(pSecond.isNull());
  ASSERT_EQ(OdDbArc::classDesc(), pSecond->getRxClass());
  expectNear(OdGePoint3d(1.5, 0, 0), OdDbArcPtr(pSecond)->center());
  edge.subentId().setIndex(0);
  EXPECT_EQ(eInvalidIndex, errorCode([&] { p->subentPtr(edge); }));
  edge.subentId().setType(OdDb::kVertexSubentType);
  edge.subentId().setIndex(1);
  EXPECT_TRUE(p->subentPtr(edge).isNull());
}

// A copy filer hands values on as they were written: what no polyline may
// hold is neutralised by the polyline's own reader, and counts the data
// cannot hold fail before they size anything.
TEST_F(LwPolyline, HostileValuesOfACopyFiler)
{
  typedef OdStaticRxObject<OdDbDwgCopyFiler<
      OdCopyFilerBase<OdDbDwgFiler, OdMemoryStreamImpl<OdMemoryStreamDummyBase> > > >
      CopyFiler;
  CopyFiler filer;
  // Constant width, elevation, thickness and bulges follow.
  filer.writeInt16(0x0004 | 0x0008 | 0x0002 | 0x0010);
  filer.writeDouble(kNaN);
  filer.writeDouble(-kInf);
  filer.writeDouble(kNaN);
  filer.writeInt32(4);
  filer.writeInt32(4);
  for (const OdGePoint2d& point :
       {OdGePoint2d(kNaN, 1), OdGePoint2d(2, kInf), OdGePoint2d(3, 3), OdGePoint2d(4, 4)})
    filer.writePoint2d(point);
  for (double bulge : {kNaN, kInf, 1e16, -0.5}) filer.writeDouble(bulge);
  filer.seek(0, OdDbDwgFiler::kSeekFromStart);
  OdDbPolylinePtr p = OdDbPolyline::createObject();
  OdDbPolylineImpl::getImpl(p)->readDwgPolylineFields(&filer, true);
  ASSERT_EQ(4u, p->vertexCount());
  EXPECT_EQ(OdGePoint2d(0, 1), p->pointAt(0));
  EXPECT_EQ(OdGePoint2d(2, 0), p->pointAt(1));
  EXPECT_EQ((std::vector<double>{0, 0, 0, -0.5}), bulges(p));
  EXPECT_EQ(0.0, p->constantWidth());
  EXPECT_EQ(0.0, p->elevation());
  EXPECT_EQ(0.0, p->thickness());

  struct CountCase
  {
    const char* what;
    OdInt16 flags;
    std::vector<OdInt32> counts;
  };
  const CountCase counts[] = {
      {"negative vertex count", 0, {-3}},
      {"vertex count beyond the data", 0, {0x7FFFFFFF}},
      {"width count beyond the data", 0x0020, {1, 0x40000000}},
      {"negative bulge count", 0x0010, {1, -1}},
  };
  for (const CountCase& c : counts)
  {
    SCOPED_TRACE(c.what);
    CopyFiler hostile;
    hostile.writeInt16(c.flags);
    for (OdInt32 count : c.counts) hostile.writeInt32(count);
    hostile.writePoint2d(OdGePoint2d(1, 1));
    hostile.seek(0, OdDbDwgFiler::kSeekFromStart);
    OdDbPolylinePtr q = polyline({{5, 5, 0}});
    EXPECT_EQ(
        eObjectImproperlyRead,
        errorCode([&] { OdDbPolylineImpl::getImpl(q)->readDwgPolylineFields(&hostile, true); }));
    ASSERT_EQ(1u, q->vertexCount());
    EXPECT_EQ(OdGePoint2d(5, 5), q->pointAt(0));
  }
}

}  // namespace lw_polyline_test
