// Points, 3D faces, traces and 2d solids: properties, drawing by mode and view, planes, transforms and edge markers.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "../../objects/ObjectsTestSupport.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePlane.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbFace.h"
#include "OdDbFaceImpl.h"
#include "OdDbPoint.h"
#include "OdDbPointImpl.h"
#include "OdDbSolid.h"
#include "OdDbTrace.h"
#include "OdDbTraceImpl.h"
#include "OdError.h"
#include "RecordingViewportDraw.h"

namespace
{
using recording_draw::RecordingDraw;
using recording_draw::RecordingViewportDraw;

const double kPi = 3.14159265358979323846;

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

std::string joined(const std::vector<std::string>& calls)
{
  std::string s;
  for (const std::string& call : calls) s += (s.empty() ? "" : "; ") + call;
  return s;
}

// The world draw with its mesh recorded whole: vertices, markers and
// visibilities of every edge.
class MeshDraw : public RecordingDraw
{
 public:
  class MeshGeometry : public RecordingDraw::Geometry
  {
   public:
    void mesh(OdInt32 r, OdInt32 c, const OdGePoint3d* p, const OdGiEdgeData* e, const OdGiFaceData* f,
              const OdGiVertexData* v) override
    {
      const OdInt32 edges = (r - 1) * c + (c - 1) * r;
      std::string s = "mesh " + std::to_string(r) + "x" + std::to_string(c) + " " + recording_draw::pts(r * c, p);
      if (e && e->selectionMarkers())
      {
        s += " markers";
        for (OdInt32 i = 0; i < edges; ++i) s += " " + std::to_string(e->selectionMarkers()[i]);
      }
      if (e && e->visibility())
      {
        s += " visible";
        for (OdInt32 i = 0; i < edges; ++i) s += " " + std::to_string(int(e->visibility()[i]));
      }
      if (f || v) s += " face/vertex data";
      d->add(s);
    }
  };
  MeshDraw() { m_mesh.d = this; }
  OdGiWorldGeometry& geometry() const override { return const_cast<MeshGeometry&>(m_mesh); }
  OdGiGeometry& rawGeometry() const override { return const_cast<MeshGeometry&>(m_mesh); }

 private:
  MeshGeometry m_mesh;
};

class PointFaceTraceTest : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    objects_test::addLinetypeClasses(*s_classes)
        .add<OdDbEntity>()
        .add<OdDbPoint>()
        .add<OdDbFace>()
        .add<OdDbTrace>()
        .add<OdDbSolid>();
  }
  static void TearDownTestSuite()
  {
    delete s_classes;
    s_classes = nullptr;
  }
  static ScopedClasses* s_classes;

  template <class T>
  OdSmartPtr<T> added()
  {
    OdSmartPtr<T> p = T::createObject();
    db()->addObject(p);
    return p;
  }
  OdDbDatabase* db() const { return m_drawing.m_pDb.get(); }
  OdDbDatabaseImpl* dbImpl() const { return m_drawing.impl(); }
  std::string continuous() const { return recording_draw::stub(m_drawing.m_continuous); }

  objects_test::ObjectsDrawing m_drawing;
};
ScopedClasses* PointFaceTraceTest::s_classes = nullptr;

// ---------------------------------------------------------------------------
// Points

TEST_F(PointFaceTraceTest, PointProperties)
{
  OdDbPointPtr p = added<OdDbPoint>();
  EXPECT_EQ(OdGeVector3d::kZAxis, p->normal());
  EXPECT_EQ(0.0, p->thickness());
  p->setPosition(OdGePoint3d(1, 2, 3));
  p->setThickness(-2.5);
  p->setEcsRotation(7.0);
  p->setNormal(OdGeVector3d(0, 3, 4));
  EXPECT_EQ(OdGePoint3d(1, 2, 3), p->position());
  EXPECT_EQ(-2.5, p->thickness()) << "negative thickness kept";
  EXPECT_EQ(7.0, p->ecsRotation()) << "rotation not normalised";
  EXPECT_TRUE(p->normal().isEqualTo(OdGeVector3d(0, 0.6, 0.8)));
  // Short and NaN normals are refused; the old normal stays.
  EXPECT_EQ(eInvalidInput, errorCode([&] { p->setNormal(OdGeVector3d(0, 0, 1e-12)); }));
  EXPECT_EQ(eInvalidInput, errorCode([&] { p->setNormal(OdGeVector3d(std::nan(""), 0, 1)); }));
  EXPECT_TRUE(p->normal().isEqualTo(OdGeVector3d(0, 0.6, 0.8)));

  OdGePlane plane;
  int planarity = -1;
  EXPECT_TRUE(OdDbPointImpl::getImpl(p)->isPlanar());
  EXPECT_EQ(eOk, OdDbPointImpl::getImpl(p)->getPlane(plane, planarity));
  EXPECT_EQ(2, planarity);
  EXPECT_TRUE(plane.normal().isParallelTo(OdGeVector3d(0, 0.6, 0.8)));
  EXPECT_NEAR(0.0, plane.signedDistanceTo(OdGePoint3d(1, 2, 3)), 1e-12);
}

TEST_F(PointFaceTraceTest, PointWorldDrawingByKindAndMode)
{
  struct Case
  {
    OdGiRegenType regen;
    int mode;
    double size;
    bool complete;
    const char* calls;
  } cases[] = {
      {kOdGiStandardDisplay, 0, 0, true, "lineweight 0; polyline 2[(1,2,3)(1,2,3)] n(0,0,1) m-1"},
      {kOdGiHiddenLineDisplay, 1, 0, true, "lineweight 0"},
      {kOdGiShadedDisplay, 3, 0, false, "lineweight 0"},
      {kOdGiStandardDisplay, -1, 0, true, "lineweight 0"},
      {kOdGiForExplode, 0, 0, true, "lineweight 0"},
      {kOdGiForProxySave, 3, 0, true, "lineweight 0; polyline 2[(1,2,3)(1,2,3)] n(0,0,1) m-1"},
      {kOdGiForProxySave, 4, 2, true,
       "lineweight 0; pushMatrix 1 0 0 1 0 1 0 2 0 0 1 3 0 0 0 1; polyline 2[(0,0,0)(0,1,0)] n(0,0,1) m-1; pop"},
      {kOdGiForExtents, 3, 2, true, "lineweight 0; polyline 2[(1,2,3)(1,2,3)] n(0,0,1) m-1"},
      {OdGiRegenType(0), 0, 0, true, "lineweight 0"},
  };
  OdDbPointPtr p = added<OdDbPoint>();
  p->setPosition(OdGePoint3d(1, 2, 3));
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::to_string(c.regen) + " mode " + std::to_string(c.mode));
    dbImpl()->m_PDMODE = OdInt16(c.mode);
    dbImpl()->m_PDSIZE = c.size;
    RecordingDraw draw;
    draw.regen = c.regen;
    EXPECT_EQ(c.complete, p->worldDraw(&draw));
    EXPECT_EQ(c.calls, joined(draw.calls));
  }
}

TEST_F(PointFaceTraceTest, PointMarkersInViewports)
{
  const std::string frame = "pushMatrix 1 0 0 0 0 1 0 0 0 0 1 0";
  struct Case
  {
    int mode;
    double size;
    double rotation;
    std::string calls;
  } cases[] = {
      {0, 1, 0, frame + "; polyline 2[(0,0,0)(0,0,0)] n(0,0,1) m-1; pop"},
      {1, 1, 0, frame + "; pop"},
      {3, 2, 0,
       frame + "; polyline 2[(-1.41421,-1.41421,0)(1.41421,1.41421,0)] n(0,0,1) m-1"
               "; polyline 2[(-1.41421,1.41421,0)(1.41421,-1.41421,0)] n(0,0,1) m-1; pop"},
      {98, 2, 0,
       frame + "; polyline 5[(-1,-1,0)(-1,1,0)(1,1,0)(1,-1,0)(-1,-1,0)] n(0,0,1) m-1; circle (0,0,0) 1 (0,0,1)"
               "; polyline 2[(-2,0,0)(2,0,0)] n(0,0,1) m-1; polyline 2[(0,-2,0)(0,2,0)] n(0,0,1) m-1; pop"},
      {130, 2, 0,
       frame + "; polyline 5[(-1,-1,0)(-1,1,0)(1,1,0)(1,-1,0)(-1,-1,0)] n(0,0,1) m-1; circle (0,0,0) 1 (0,0,1); pop"},
      // Size 0 is 5 % of the 100 high viewport, halved; -10 is 10 %, halved;
      // a positive size is in drawing units.
      {2, 0, 0,
       frame + "; polyline 2[(-2.5,0,0)(2.5,0,0)] n(0,0,1) m-1; polyline 2[(0,-2.5,0)(0,2.5,0)] n(0,0,1) m-1; pop"},
      {2, -10, 0,
       frame + "; polyline 2[(-5,0,0)(5,0,0)] n(0,0,1) m-1; polyline 2[(0,-5,0)(0,5,0)] n(0,0,1) m-1; pop"},
      {4, 2, 0, frame + "; polyline 2[(0,0,0)(0,1,0)] n(0,0,1) m-1; pop"},
      // The frame turns by the negated rotation: the plus's arms point along -r.
      {2, 1, kPi / 2,
       "pushMatrix 0 1 0 0 -1 0 0 0 0 0 1 0; polyline 2[(-1,0,0)(1,0,0)] n(0,0,1) m-1"
       "; polyline 2[(0,-1,0)(0,1,0)] n(0,0,1) m-1; pop"},
  };
  OdDbPointPtr p = added<OdDbPoint>();
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.mode);
    dbImpl()->m_PDMODE = OdInt16(c.mode);
    dbImpl()->m_PDSIZE = c.size;
    p->setEcsRotation(c.rotation);
    RecordingViewportDraw draw;
    draw.sink.ctx.pDb = db();
    p->viewportDraw(&draw);
    EXPECT_EQ("linetype null; " + c.calls, joined(draw.calls()));
  }
}

TEST_F(PointFaceTraceTest, PointMarkerFrameFollowsPositionAndNormal)
{
  OdDbPointPtr p = added<OdDbPoint>();
  p->setPosition(OdGePoint3d(1, 2, 3));
  p->setNormal(OdGeVector3d(0, 0, -1));
  dbImpl()->m_PDMODE = 4;
  dbImpl()->m_PDSIZE = 2;
  RecordingViewportDraw draw;
  draw.sink.ctx.pDb = db();
  p->viewportDraw(&draw);
  ASSERT_EQ(4u, draw.calls().size());
  // The frame takes the origin to the position and its Z axis to the normal.
  const OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(OdGeVector3d(0, 0, -1));
  OdGeMatrix3d translation;
  translation.setToTranslation((OdGeMatrix3d::worldToPlane(OdGeVector3d(0, 0, -1)) * OdGePoint3d(1, 2, 3)).asVector());
  const OdGeMatrix3d frame = toWorld * translation;
  EXPECT_TRUE((frame * OdGePoint3d::kOrigin).isEqualTo(OdGePoint3d(1, 2, 3)));
  std::string expected = "pushMatrix";
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c)
      expected += " " + recording_draw::num(std::fabs(frame.entry[r][c]) < 1e-12 ? 0.0 : frame.entry[r][c]);
  EXPECT_EQ(expected, draw.calls()[1]);
}

TEST_F(PointFaceTraceTest, PointTransforms)
{
  OdGeMatrix3d rotate, mirror, scale;
  rotate.setToRotation(kPi / 2, OdGeVector3d::kZAxis, OdGePoint3d::kOrigin);
  mirror.setToMirroring(OdGePlane(OdGePoint3d::kOrigin, OdGeVector3d::kXAxis));
  scale.setToScaling(2.0, OdGePoint3d::kOrigin);
  struct Case
  {
    const char* name;
    OdGeMatrix3d xform;
    double rotation;
    double expectedRotation;
    OdGePoint3d expectedPosition;
    double expectedThickness;
  } cases[] = {
      {"rotation by 90 degrees", rotate, 0.5, 0.5 + kPi / 2, OdGePoint3d(-2, 1, 3), 1.5},
      {"rotation past a full turn", rotate, 5.5, 5.5 + kPi / 2 - 2 * kPi, OdGePoint3d(-2, 1, 3), 1.5},
      {"mirror negating x", mirror, 0.5, kPi - 0.5, OdGePoint3d(-1, 2, 3), 1.5},
      {"uniform scale", scale, 0.5, 0.5, OdGePoint3d(2, 4, 6), 3.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdDbPointPtr p = added<OdDbPoint>();
    p->setPosition(OdGePoint3d(1, 2, 3));
    p->setThickness(1.5);
    p->setEcsRotation(c.rotation);
    EXPECT_EQ(eOk, OdDbPointImpl::getImpl(p)->transformBy(c.xform));
    EXPECT_NEAR(c.expectedRotation, p->ecsRotation(), 1e-12);
    EXPECT_TRUE(p->position().isEqualTo(c.expectedPosition));
    EXPECT_TRUE(p->normal().isEqualTo(OdGeVector3d::kZAxis));
    EXPECT_NEAR(c.expectedThickness, p->thickness(), 1e-12);
  }
}

// ---------------------------------------------------------------------------
// 3D faces

TEST_F(PointFaceTraceTest, FaceCornersAndEdges)
{
  OdDbFacePtr f = added<OdDbFace>();
  f->setVertexAt(3, OdGePoint3d(1, 2, 3));
  OdGePoint3d corner;
  f->getVertexAt(3, corner);
  EXPECT_EQ(OdGePoint3d(1, 2, 3), corner);
  for (OdUInt16 i = 0; i < 4; ++i) EXPECT_TRUE(f->isEdgeVisibleAt(i));
  f->makeEdgeInvisibleAt(2);
  EXPECT_FALSE(f->isEdgeVisibleAt(2));
  EXPECT_TRUE(f->isEdgeVisibleAt(1));
  f->makeEdgeVisibleAt(2);
  EXPECT_TRUE(f->isEdgeVisibleAt(2));
  const std::function<void()> outOfRange[] = {
      [&] { f->getVertexAt(4, corner); },   [&] { f->setVertexAt(4, corner); },
      [&] { f->isEdgeVisibleAt(4); },       [&] { f->makeEdgeVisibleAt(65535); },
      [&] { f->makeEdgeInvisibleAt(4); },
  };
  for (const auto& call : outOfRange) EXPECT_EQ(eInvalidIndex, errorCode(call));
}

TEST_F(PointFaceTraceTest, FaceDrawsAMeshWithEdgeMarkersAndVisibility)
{
  const std::string vertices = "4[(0,0,0)(1,0,0)(0,1,0)(1,1,0)]";
  struct Case
  {
    OdUInt8 flags;
    bool splframe;
    bool withDatabase;
    std::string calls;
  } cases[] = {
      {0, false, true, "linetype " + continuous() + "; mesh 2x2 " + vertices + " markers 1 2 3 4 visible 1 1 1 1"},
      // Edges 0 and 1 hidden: entries stand for edges 0, 2, 3, 1.
      {3, false, true, "linetype " + continuous() + "; mesh 2x2 " + vertices + " markers 1 2 3 4 visible 0 1 1 0"},
      {4 | 8, false, true, "linetype " + continuous() + "; mesh 2x2 " + vertices + " markers 1 2 3 4 visible 1 0 0 1"},
      // SPLFRAME on shows every edge; the markers stay.
      {15, true, true, "linetype " + continuous() + "; mesh 2x2 " + vertices + " markers 1 2 3 4"},
      // Without a database the flags are honoured.
      {1, true, false, "mesh 2x2 " + vertices + " markers 1 2 3 4 visible 0 1 1 1"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(int(c.flags));
    OdDbFacePtr f = c.withDatabase ? added<OdDbFace>() : OdDbFace::createObject();
    f->setVertexAt(1, OdGePoint3d(1, 0, 0));
    f->setVertexAt(2, OdGePoint3d(1, 1, 0));
    f->setVertexAt(3, OdGePoint3d(0, 1, 0));
    OdDbFaceImpl::getImpl(f)->m_invisibleEdges = c.flags;
    dbImpl()->m_SPLFRAME = c.splframe;
    MeshDraw draw;
    EXPECT_TRUE(f->worldDraw(&draw));
    EXPECT_EQ(c.calls, joined(draw.calls));
  }
}

TEST_F(PointFaceTraceTest, FaceExtentsWithoutDrawing)
{
  OdDbFacePtr f = added<OdDbFace>();
  f->setVertexAt(0, OdGePoint3d(-1, 5, 2));
  f->setVertexAt(1, OdGePoint3d(3, -2, 0));
  f->setVertexAt(2, OdGePoint3d(0, 0, 7));
  f->setVertexAt(3, OdGePoint3d(1, 1, -4));
  MeshDraw draw;
  draw.regen = kOdGiForExtents;
  EXPECT_TRUE(f->worldDraw(&draw));
  EXPECT_EQ("extents (-1,-2,-4)(3,5,7)", joined(draw.calls));
}

TEST_F(PointFaceTraceTest, FacePlanes)
{
  struct Case
  {
    const char* name;
    OdGePoint3d corners[4];
    int planarity;
    OdGeVector3d normal;
  } cases[] = {
      {"flat square", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 1, {0, 0, 1}},
      {"upright", {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}, 1, {0, -1, 0}},
      {"twisted", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 1}}, 0, {0, 0, 1}},
      // Corners 0 and 1 equal: edges 1 and 2 give the plane, corner 3 is not tested.
      {"first edge empty", {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 1, 5}}, 1, {0, -5, 1}},
      {"corners 1 to 3 equal", {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}}, 2, {0, 0, 0}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdDbFacePtr f = added<OdDbFace>();
    for (OdUInt16 i = 0; i < 4; ++i) f->setVertexAt(i, c.corners[i]);
    OdGePlane plane;
    int planarity = -1;
    EXPECT_EQ(eOk, OdDbFaceImpl::getImpl(f)->getPlane(plane, planarity));
    EXPECT_EQ(c.planarity, planarity);
    if (planarity != 2)
    {
      EXPECT_TRUE(plane.normal().isParallelTo(c.normal)) << plane.normal().x << " " << plane.normal().y << " "
                                                          << plane.normal().z;
    }
  }
}

TEST_F(PointFaceTraceTest, FaceAndTraceEdgeMarkers)
{
  struct Case
  {
    int type;
    OdGsMarker marker;
    OdResult face;
    OdResult trace;
  } cases[] = {
      {2, 1, eOk, eOk},           {3, 4, eOk, eInvalidInput},          {2, 0, eInvalidInput, eInvalidInput},
      {2, 5, eInvalidInput, eInvalidInput}, {1, 2, eInvalidInput, eInvalidInput},
      {2, -1, eInvalidInput, eInvalidInput},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.marker));
    EXPECT_EQ(c.face, OdDbFaceImpl::checkSubentMarker(c.type, c.marker));
    EXPECT_EQ(c.trace, OdDbTraceImpl::checkSubentMarker(c.type, c.marker));
  }
}

TEST_F(PointFaceTraceTest, FaceTransformAcceptsAnyMatrix)
{
  OdDbFacePtr f = added<OdDbFace>();
  f->setVertexAt(1, OdGePoint3d(1, 0, 0));
  f->setVertexAt(2, OdGePoint3d(1, 1, 0));
  OdGeMatrix3d squash;
  squash.setToScaling(OdGeScale3d(-2, 0, 1), OdGePoint3d::kOrigin);
  EXPECT_EQ(eOk, OdDbFaceImpl::getImpl(f)->transformBy(squash));
  OdGePoint3d corner;
  f->getVertexAt(2, corner);
  EXPECT_EQ(OdGePoint3d(-2, 0, 0), corner);
}

// ---------------------------------------------------------------------------
// Traces and solids

TEST_F(PointFaceTraceTest, TraceAndSolidCornersAndNormal)
{
  OdDbTracePtr t = added<OdDbTrace>();
  OdDbSolidPtr s = added<OdDbSolid>();
  t->setPointAt(3, OdGePoint3d(1, 2, 3));
  s->setPointAt(2, OdGePoint3d(4, 5, 6));
  EXPECT_EQ(OdGePoint3d(1, 2, 3), t->pointAt(3));
  EXPECT_EQ(OdGePoint3d(4, 5, 6), s->pointAt(2));
  const std::function<void()> outOfRange[] = {
      [&] { t->pointAt(4); }, [&] { t->pointAt(-1); }, [&] { s->setPointAt(-1, OdGePoint3d()); },
      [&] { OdDbTraceImpl::getImpl(t)->ocsCorner(4); }};
  for (const auto& call : outOfRange) EXPECT_EQ(eInvalidIndex, errorCode(call));
  s->setNormal(OdGeVector3d(0, 0, -5));
  EXPECT_EQ(OdGeVector3d(0, 0, -1), s->normal());
  EXPECT_EQ(eInvalidInput, errorCode([&] { t->setNormal(OdGeVector3d()); }));
  s->setThickness(-3);
  EXPECT_EQ(-3.0, s->thickness());
  OdGePlane plane;
  int planarity = -1;
  EXPECT_EQ(eOk, OdDbTraceImpl::getImpl(s)->getPlane(plane, planarity));
  EXPECT_EQ(1, planarity);
  EXPECT_TRUE(plane.normal().isParallelTo(OdGeVector3d::kZAxis));
  EXPECT_TRUE(OdDbTraceImpl::getImpl(s)->entityCoordinateSystem().isEqualTo(
      OdGeMatrix3d::planeToWorld(OdGeVector3d(0, 0, -1))));
}

TEST_F(PointFaceTraceTest, FlatTraceShells)
{
  struct Case
  {
    const char* name;
    OdGePoint3d corners[4];
    const char* shell;
  } cases[] = {
      {"stored square", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}},
       "shell 4[(0,0,0)(1,0,0)(1,1,0)(0,1,0)] faces 4 0 1 2 3 markers 1 2 3 4"},
      {"triangle (corner 3 = corner 0)", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}},
       "shell 3[(0,0,0)(1,0,0)(0,1,0)] faces 3 1 0 2 markers 1 2 3 visible 1 1 0"},
      {"corner 3 = corner 2", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1, 0}},
       "shell 4[(0,0,0)(1,0,0)(0,1,0)(0,1,0)] faces 4 0 1 2 3 markers 1 2 3 4"},
      {"bow tie crossing on P0-P3", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}},
       "shell 5[(0,0,0)(1,0,0)(0,1,0)(1,1,0)(0.5,0.5,0)] faces 3 0 1 4 3 4 2 3 markers 1 2 3 2 4 3"},
      {"bow tie crossing on P0-P1", {{0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0, 1, 0}},
       "shell 5[(0,0,0)(1,1,0)(0,1,0)(1,0,0)(0.5,0.5,0)] faces 3 0 4 3 3 4 1 2 markers 1 2 3 1 4 2"},
  };
  dbImpl()->m_FILLMODE = false;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdDbSolidPtr s = added<OdDbSolid>();
    for (int i = 0; i < 4; ++i) s->setPointAt(i, c.corners[i]);
    RecordingDraw world;
    EXPECT_FALSE(s->worldDraw(&world)) << "the viewport drawing draws";
    RecordingViewportDraw draw;
    s->viewportDraw(&draw);
    EXPECT_EQ("linetype " + continuous() + "; fill 2; " + c.shell, joined(draw.calls()));
  }
}

TEST_F(PointFaceTraceTest, TraceFillByModeAndView)
{
  struct Case
  {
    const char* name;
    bool fillMode;
    OdGeVector3d viewDir;
    const char* calls;
  } cases[] = {
      {"fill mode off", false, {0, 0, -1}, "fill 2; shell"},
      {"plan view", true, {0, 0, -1}, "fill 1; drawFlags 16; shell; drawFlags 0"},
      {"side view", true, {1, 0, 0}, "fill 2; shell"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdDbTracePtr t = added<OdDbTrace>();
    t->setPointAt(1, OdGePoint3d(1, 0, 0));
    t->setPointAt(2, OdGePoint3d(0, 1, 0));
    t->setPointAt(3, OdGePoint3d(1, 1, 0));
    dbImpl()->m_FILLMODE = c.fillMode;
    RecordingViewportDraw draw;
    draw.view.dir = c.viewDir;
    t->viewportDraw(&draw);
    std::string summary;
    for (size_t i = 1; i < draw.calls().size(); ++i)
      summary += (summary.empty() ? "" : "; ") + draw.calls()[i].substr(0, draw.calls()[i].find(" 4["));
    EXPECT_EQ(c.calls, summary);
  }
}

TEST_F(PointFaceTraceTest, ThickTracePrisms)
{
  struct Case
  {
    const char* name;
    OdGePoint3d corners[4];
    int faceListSize;
    int capEntries;
    const char* markers;
  } cases[] = {
      {"triangle", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}}, 18, 4,
       "markers 1 2 3 4 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 visible 1 0 1 0 1 1 1 0 1 1 0 0 0 0"},
      {"quadrilateral", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}, 30, 5,
       "markers 1 2 3 4 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 visible 1 1 1 1 0 1 1 1 0 1 "
       "1 1 0 1 0 1 0 0 0 0 0 0 0 0"},
      {"crossing on P0-P3", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 46, 8,
       "markers 1 2 3 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 2 -1 -1 -1 4 -1 -1 -1 3 -1 -1 -1 -1 -1 -1 -1 -1 "
       "-1 visible 1 1 1 0 0 0 0 0 0 1 0 1 0 0 0 0 0 0 1 1 1 0 1 1 1 0 1 0 1 0 1 1 1 0 0 0"},
      {"crossing on P0-P1", {{0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0, 1, 0}}, 46, 8,
       "markers 2 3 1 2 4 3 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 3 -1 -1 -1 -1 -1 -1 -1 -1 "
       "-1 visible 1 1 1 1 1 1 0 0 0 1 0 1 0 0 0 0 0 0 1 1 1 1 1 1 0 1 0 0 0 0 0 0 0 0 0 1"},
  };
  dbImpl()->m_FILLMODE = true;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdDbTracePtr t = added<OdDbTrace>();
    for (int i = 0; i < 4; ++i) t->setPointAt(i, c.corners[i]);
    t->setThickness(2);
    RecordingViewportDraw draw;
    t->viewportDraw(&draw);
    // Filled in a plan view: the caps, then the whole prism unfilled.
    const std::vector<std::string>& calls = draw.calls();
    ASSERT_EQ(7u, calls.size()) << joined(calls);
    EXPECT_EQ("fill 1", calls[1]);
    EXPECT_EQ("drawFlags 16", calls[2]);
    EXPECT_EQ("fill 2", calls[4]);
    EXPECT_EQ("drawFlags 0", calls[6]);
    const auto faceCount = [](const std::string& shell) {
      const size_t from = shell.find(" faces ") + 7, to = shell.find(" markers");
      std::string list = shell.substr(from, to - from);
      return int(std::count(list.begin(), list.end(), ' ')) + 1;
    };
    EXPECT_EQ(c.capEntries, faceCount(calls[3]));
    EXPECT_EQ(c.faceListSize, faceCount(calls[5]));
    EXPECT_NE(std::string::npos, calls[5].find(c.markers)) << calls[5];
    // Top corners lie a thickness above the bottom ones.
    EXPECT_NE(std::string::npos, calls[5].find("(1,0,2)")) << calls[5];
  }
}

TEST_F(PointFaceTraceTest, TraceExtentsAndTransform)
{
  OdDbTracePtr t = added<OdDbTrace>();
  t->setPointAt(1, OdGePoint3d(2, 0, 0));
  t->setPointAt(2, OdGePoint3d(0, 3, 0));
  t->setPointAt(3, OdGePoint3d(2, 3, 0));
  t->setThickness(-4);
  RecordingDraw world;
  world.regen = kOdGiForExtents;
  EXPECT_TRUE(t->worldDraw(&world));
  EXPECT_EQ("extents (0,0,-4)(2,3,0)", joined(world.calls));

  OdGeMatrix3d xform;
  xform.setToScaling(OdGeScale3d(1, 1, -0.5), OdGePoint3d::kOrigin);
  EXPECT_EQ(eOk, OdDbTraceImpl::getImpl(t)->transformBy(xform));
  EXPECT_EQ(OdGeVector3d(0, 0, -1), t->normal());
  EXPECT_NEAR(-2.0, t->thickness(), 1e-12);
  EXPECT_EQ(OdGePoint3d(2, 3, 0), t->pointAt(3));
}
}  // namespace
