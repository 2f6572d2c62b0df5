// Light drawing contexts: the dummy draw templates, the model-transform stack, the joined world and viewport halves, and extents by drawing.
#include <gtest/gtest.h>

#include <cmath>

#include "../../DbClassesTestSupport.h"
#include "../../../../database/entities/base/DbFastExtentsStandIn.h"
#include "../../../../database/entities/base/DbFastGeomExtents.h"
#include "Ge/OdGeContext.h"
#include "Ge/OdGeEllipArc3d.h"
#include "Ge/OdGeExtents3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePoint2d.h"
#include "Ge/OdGeScale3d.h"
#include "Gi/OdGiContext.h"
#include "Gi/OdGiDummyGeometry.h"
#include "Gi/OdGiDummyViewportDraw.h"
#include "Gi/OdGiFastExtCalcViewportDrawImpl.h"
#include "Gi/OdGiTransformed.h"
#include "Gi/OdGiViewport.h"
#include "Gi/OdGiWorldDraw_.h"
#include "OdDbEntity.h"
#include "OdStaticRxObject.h"
#include "RxObjectImpl.h"

namespace
{
// The smallest concrete world draw built from the dummy templates: it only
// has to give traits (borrowed here) and a context.
class DummyWorldDraw : public OdGiTransformed<OdGiDummyCommonDraw<OdGiDummyGeometry<OdGiWorldDraw_> > >
{
 public:
  OdGiSubEntityTraits& subEntityTraits() const override { return m_traitsOwner.subEntityTraits(); }
  OdGiContext* context() const override { return nullptr; }
  void setExtents(const OdGePoint3d*) override {}
  mutable OdStaticRxObject<OdGiFastExtCalcStandIn> m_traitsOwner;
};

// The viewport half on its own, given traits and a context.
class DummyViewportDraw : public OdGiFastExtCalcViewportDrawImpl
{
 public:
  OdGiSubEntityTraits& subEntityTraits() const override { return m_traitsOwner.subEntityTraits(); }
  OdGiGeometry& rawGeometry() const override { return geometry(); }
  OdGiContext* context() const override { return nullptr; }
  mutable OdStaticRxObject<OdGiFastExtCalcStandIn> m_traitsOwner;
};

void expectMatrix(const OdGeMatrix3d& expected, const OdGeMatrix3d& actual)
{
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(expected.entry[r][c], actual.entry[r][c], 1e-12) << r << "," << c;
}

// Counts the reports of the geometry library instead of throwing.
struct CountingGeErrors
{
  static int count;
  static void hook(OdResult) { ++count; }
  CountingGeErrors() : previous(OdGeContext::errorFunc)
  {
    count = 0;
    OdGeContext::errorFunc = &hook;
  }
  ~CountingGeErrors() { OdGeContext::errorFunc = previous; }
  void (*previous)(OdResult);
};
int CountingGeErrors::count = 0;

// An entity whose drawing is a callback; in world drawing or, when asked,
// in viewport drawing.
class DrawingEntity : public OdDbEntity
{
 public:
  void (*m_draw)(OdGiGeometry& geometry) = nullptr;
  bool m_inViewport = false;
  mutable OdGiSubEntityTraits* m_pWorldTraits = nullptr;
  mutable OdGiSubEntityTraits* m_pViewportTraits = nullptr;
  mutable OdGiRegenType m_regenSeen = kOdGiStandardDisplay;

 protected:
  bool worldDrawImpl(OdGiWorldDraw* pWd) const override
  {
    m_pWorldTraits = &pWd->subEntityTraits();
    m_regenSeen = pWd->regenType();
    if (m_inViewport) return false;
    if (m_draw) m_draw(pWd->rawGeometry());
    return true;
  }
  void viewportDrawImpl(OdGiViewportDraw* pVd) const override
  {
    m_pViewportTraits = &pVd->subEntityTraits();
    if (m_draw) m_draw(pVd->rawGeometry());
  }
};

class DrawingContextsTest : public ::testing::Test
{
 protected:
  void SetUp() override { addObjectCoreClasses(m_classes).add<OdDbEntity>(); }
  ScopedClasses m_classes;
};
}  // namespace

TEST(DummyDrawContexts, CommonAnswersAndSilentPrimitives)
{
  OdStaticRxObject<DummyWorldDraw> world;
  OdStaticRxObject<DummyViewportDraw> viewport;
  for (OdGiCommonDraw* pDraw : {static_cast<OdGiCommonDraw*>(&world), static_cast<OdGiCommonDraw*>(&viewport)})
  {
    EXPECT_EQ(kOdGiStandardDisplay, pDraw->regenType());
    EXPECT_FALSE(pDraw->regenAbort());
    EXPECT_FALSE(pDraw->isDragging());
    EXPECT_EQ(0.0, pDraw->deviation(kOdGiMaxDevForCurve, OdGePoint3d(1, 2, 3)));
    EXPECT_EQ(4u, pDraw->numberOfIsolines());
    EXPECT_EQ(nullptr, pDraw->currentGiPath());
  }

  // Whatever is drawn into the viewport half leaves no trace, and its
  // transforms stay the identity.
  OdGiViewportGeometry& geometry = viewport.geometry();
  const OdGePoint3d points[2] = {OdGePoint3d(1, 1, 1), OdGePoint3d(2, 2, 2)};
  geometry.pushModelTransform(OdGeMatrix3d::translation(OdGeVector3d(5, 0, 0)));
  geometry.pushModelTransform(OdGeVector3d(1, 0, 0));
  geometry.polyline(2, points);
  geometry.polygon(2, points);
  geometry.circle(points[0], 1.0, OdGeVector3d::kZAxis);
  geometry.polypoint(-5, nullptr, nullptr, nullptr);
  geometry.rowOfDots(1000000, points[0], OdGeVector3d::kXAxis);
  geometry.polylineEye(2, points);
  geometry.polygonDc(2, points);
  geometry.worldLine(points);
  geometry.pushClipBoundary(nullptr);
  geometry.popClipBoundary();
  geometry.draw(nullptr);
  expectMatrix(OdGeMatrix3d::kIdentity, geometry.getModelToWorldTransform());
  expectMatrix(OdGeMatrix3d::kIdentity, geometry.getWorldToModelTransform());
  geometry.popModelTransform();
  geometry.popModelTransform();
}

TEST(DummyDrawContexts, ViewportDrawAnswersForItsDummyViewport)
{
  OdStaticRxObject<DummyViewportDraw> draw;
  EXPECT_EQ(0u, draw.sequenceNumber());
  for (OdUInt32 id : {0u, 1u, 0xFFFFFFFFu}) EXPECT_FALSE(draw.isValidId(id));
  EXPECT_EQ(nullptr, draw.viewportObjectId());
  const OdGiViewport& vp = draw.viewport();
  EXPECT_EQ(&vp, &draw.viewport()) << "one viewport for the draw's life";
  EXPECT_EQ(OdGeVector3d(0, 0, 1), vp.viewDir());
  EXPECT_EQ(OdGePoint3d(0, 0, 0), vp.getCameraLocation());
  EXPECT_EQ(0xFFFFFFFFu, vp.viewportId());
  EXPECT_EQ(-1, vp.windowId());
  bool front = true, back = true;
  double frontDist = 7.0, backDist = 8.0;
  EXPECT_FALSE(vp.getFrontAndBackClipValues(front, back, frontDist, backDist));
  EXPECT_FALSE(front);
  EXPECT_FALSE(back);
  EXPECT_EQ(7.0, frontDist);
  EXPECT_EQ(8.0, backDist);
  // The viewport is not counted: references come and go without harm.
  OdGiViewportPtr pHeld(&draw.viewport());
  pHeld.release();
}

TEST(ModelTransformStack, PushesMultiplyAndPopsRestore)
{
  const OdGeMatrix3d a = OdGeMatrix3d::translation(OdGeVector3d(1, 2, 3));
  const OdGeMatrix3d b = OdGeMatrix3d::rotation(0.5, OdGeVector3d::kZAxis, OdGePoint3d(1, 0, 0));
  OdStaticRxObject<DummyWorldDraw> draw;
  expectMatrix(OdGeMatrix3d::kIdentity, draw.getModelToWorldTransform());
  expectMatrix(OdGeMatrix3d::kIdentity, draw.getWorldToModelTransform());
  draw.pushModelTransform(a);
  draw.pushModelTransform(b);
  expectMatrix(a * b, draw.getModelToWorldTransform());
  expectMatrix((a * b).inverse(), draw.getWorldToModelTransform());
  draw.popModelTransform();
  expectMatrix(a, draw.getModelToWorldTransform());
  expectMatrix(a.inverse(), draw.getWorldToModelTransform());
  draw.popModelTransform();
  expectMatrix(OdGeMatrix3d::kIdentity, draw.getModelToWorldTransform());
  // An unbalanced pop is ignored.
  draw.popModelTransform();
  expectMatrix(OdGeMatrix3d::kIdentity, draw.getModelToWorldTransform());

  // A normal pushes its plane-to-world matrix: (0,0,1) gives the identity.
  draw.pushModelTransform(OdGeVector3d::kZAxis);
  expectMatrix(OdGeMatrix3d::kIdentity, draw.getModelToWorldTransform());
  draw.pushModelTransform(OdGeVector3d(1, 0, 0));
  expectMatrix(OdGeMatrix3d::planeToWorld(OdGeVector3d(1, 0, 0)), draw.getModelToWorldTransform());
  draw.popModelTransform();
  draw.popModelTransform();
}

TEST(ModelTransformStack, ANormalIsPushedThroughTheMatrixForm)
{
  // A derived context that sees every matrix pushed.
  class CountingPushes : public DummyWorldDraw
  {
   public:
    using DummyWorldDraw::pushModelTransform;
    void pushModelTransform(const OdGeMatrix3d& xfm) override
    {
      ++pushes;
      DummyWorldDraw::pushModelTransform(xfm);
    }
    int pushes = 0;
  };
  OdStaticRxObject<CountingPushes> draw;
  draw.pushModelTransform(OdGeVector3d(0, 1, 0));
  EXPECT_EQ(1, draw.pushes);
  expectMatrix(OdGeMatrix3d::planeToWorld(OdGeVector3d(0, 1, 0)), draw.getModelToWorldTransform());
  draw.popModelTransform();
}

TEST(ModelTransformStack, InverseIsComputedOncePerLevel)
{
  // A singular matrix makes each inverse computation report once.
  OdGeMatrix3d flat;
  flat.entry[2][2] = 0.0;
  CountingGeErrors errors;
  OdStaticRxObject<DummyWorldDraw> draw;
  draw.getWorldToModelTransform();
  EXPECT_EQ(0, errors.count) << "nothing pushed, nothing computed";
  draw.pushModelTransform(flat);
  draw.getModelToWorldTransform();
  EXPECT_EQ(0, errors.count) << "the forward matrix needs no inverse";
  draw.getWorldToModelTransform();
  draw.getWorldToModelTransform();
  EXPECT_EQ(1, errors.count);
  // The level below keeps no inverse of the level above; a new push of the
  // same matrix computes afresh.
  draw.popModelTransform();
  draw.pushModelTransform(flat);
  draw.getWorldToModelTransform();
  EXPECT_EQ(2, errors.count);
  draw.popModelTransform();
}

TEST(JoinedDrawContext, BothHalvesShareTraitsContextAndGeometry)
{
  OdStaticRxObject<OdGiFastExtCalcStandIn> calc;
  OdGiWorldDraw& world = calc;
  OdGiViewportDraw& viewport = calc;
  EXPECT_EQ(&world.subEntityTraits(), &viewport.subEntityTraits());
  EXPECT_EQ(&world.rawGeometry(), &viewport.rawGeometry());
  EXPECT_EQ(world.context(), viewport.context());
  ASSERT_NE(nullptr, world.context()) << "a shared dummy context when none is set";
  EXPECT_EQ(nullptr, world.context()->database());
  EXPECT_EQ(world.regenType(), viewport.regenType());
  EXPECT_EQ(kOdGiForExtents, world.regenType());
  EXPECT_EQ(nullptr, viewport.currentGiPath());
  // Traits set through one half are read through the other.
  world.subEntityTraits().setThickness(2.5);
  EXPECT_EQ(2.5, viewport.subEntityTraits().thickness());
}

constexpr double kDegree = 3.14159265358979323846 / 180.0;

TEST_F(DrawingContextsTest, ExtentsOfWhatAnEntityDraws)
{
  struct Case
  {
    const char* what;
    void (*draw)(OdGiGeometry& geometry);
    bool inViewport;
    bool valid;
    OdGePoint3d minPoint;
    OdGePoint3d maxPoint;
  };
  const Case cases[] = {
      {"polyline",
       [](OdGiGeometry& g) {
         const OdGePoint3d p[3] = {OdGePoint3d(1, 2, 0), OdGePoint3d(-1, 5, 0), OdGePoint3d(0, 0, 3)};
         g.polyline(3, p);
       },
       false, true, OdGePoint3d(-1, 0, 0), OdGePoint3d(1, 5, 3)},
      {"circle", [](OdGiGeometry& g) { g.circle(OdGePoint3d(1, 1, 0), 2.0, OdGeVector3d::kZAxis); }, false, true,
       OdGePoint3d(-1, -1, 0), OdGePoint3d(3, 3, 0)},
      {"transformed polyline",
       [](OdGiGeometry& g) {
         const OdGePoint3d p[2] = {OdGePoint3d(0, 0, 0), OdGePoint3d(1, 1, 0)};
         g.pushModelTransform(OdGeMatrix3d::translation(OdGeVector3d(10, 0, 0)));
         g.pushModelTransform(OdGeMatrix3d::scaling(2.0, OdGePoint3d::kOrigin));
         g.polyline(2, p);
         g.popModelTransform();
         g.popModelTransform();
       },
       false, true, OdGePoint3d(10, 0, 0), OdGePoint3d(12, 2, 0)},
      {"drawn in the viewport half",
       [](OdGiGeometry& g) {
         const OdGePoint3d p[2] = {OdGePoint3d(4, 4, 4), OdGePoint3d(5, 6, 7)};
         g.polygon(2, p);
       },
       true, true, OdGePoint3d(4, 4, 4), OdGePoint3d(5, 6, 7)},
      // Arcs and ellipses give their exact boxes: the ends and the extremes
      // their sweep passes.
      {"arc from 30 to 100 degrees",
       [](OdGiGeometry& g) {
         g.circularArc(OdGePoint3d(), 2.0, OdGeVector3d::kZAxis, OdGeVector3d(0.8660254037844387, 0.5, 0),
                       70.0 * kDegree);
       },
       false, true, OdGePoint3d(2 * std::cos(100 * kDegree), 1, 0), OdGePoint3d(1.7320508075688772, 2, 0)},
      {"the same arc swept backwards",
       [](OdGiGeometry& g) {
         g.circularArc(OdGePoint3d(), 2.0, OdGeVector3d::kZAxis,
                       OdGeVector3d(std::cos(100 * kDegree), std::sin(100 * kDegree), 0), -70.0 * kDegree);
       },
       false, true, OdGePoint3d(2 * std::cos(100 * kDegree), 1, 0), OdGePoint3d(1.7320508075688772, 2, 0)},
      {"arc through three points",
       [](OdGiGeometry& g) { g.circularArc(OdGePoint3d(1, 0, 0), OdGePoint3d(0, 1, 0), OdGePoint3d(-1, 0, 0)); },
       false, true, OdGePoint3d(-1, 0, 0), OdGePoint3d(1, 1, 0)},
      {"tilted circle",
       [](OdGiGeometry& g) { g.circle(OdGePoint3d(), 1.0, OdGeVector3d(0, 1, 1)); }, false, true,
       OdGePoint3d(-1, -0.7071067811865476, -0.7071067811865476),
       OdGePoint3d(1, 0.7071067811865476, 0.7071067811865476)},
      {"quarter of an ellipse",
       [](OdGiGeometry& g) {
         g.ellipArc(OdGeEllipArc3d(OdGePoint3d(1, 0, 0), OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, 3.0, 1.0,
                                   0.0, 90.0 * kDegree));
       },
       false, true, OdGePoint3d(1, 0, 0), OdGePoint3d(4, 1, 0)},
      {"circle under a non-uniform scale",
       [](OdGiGeometry& g) {
         OdGeMatrix3d stretch;
         stretch.setToScaling(OdGeScale3d(2.0, 1.0, 1.0), OdGePoint3d());
         g.pushModelTransform(stretch);
         g.circle(OdGePoint3d(), 1.0, OdGeVector3d::kZAxis);
         g.popModelTransform();
       },
       false, true, OdGePoint3d(-2, -1, 0), OdGePoint3d(2, 1, 0)},
      {"nothing", nullptr, false, false, OdGePoint3d(), OdGePoint3d()},
      {"unbounded line only",
       [](OdGiGeometry& g) { g.xline(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0)); }, false, false, OdGePoint3d(),
       OdGePoint3d()},
      {"negative count", [](OdGiGeometry& g) { g.polyline(-3, nullptr); }, false, false, OdGePoint3d(),
       OdGePoint3d()},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdSmartPtr<DrawingEntity> pEntity = OdRxObjectImpl<DrawingEntity>::createObject();
    pEntity->m_draw = c.draw;
    pEntity->m_inViewport = c.inViewport;
    OdGeExtents3d extents;
    EXPECT_EQ(c.valid, oddbFastGeomExtents(pEntity, extents));
    EXPECT_EQ(kOdGiForExtents, pEntity->m_regenSeen);
    if (!c.valid)
    {
      EXPECT_FALSE(extents.isValidExtents());
      continue;
    }
    for (int i = 0; i < 3; ++i)
    {
      EXPECT_NEAR(c.minPoint[i], extents.minPoint()[i], 1e-9) << i;
      EXPECT_NEAR(c.maxPoint[i], extents.maxPoint()[i], 1e-9) << i;
    }
    if (c.inViewport)
    {
      EXPECT_EQ(pEntity->m_pWorldTraits, pEntity->m_pViewportTraits);
    }
  }
}
