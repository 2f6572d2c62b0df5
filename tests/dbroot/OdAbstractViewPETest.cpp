// Tests of the view extension: its defaults, copying a view between objects,
// fitting to extents, and the extension of graphics views.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "DbServicesTestSupport.h"
#include "Ge/OdGeBoundBlock3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Gi/OdGiContext.h"
#include "Gi/OdGiDrawable.h"
#include "Gs/OdGsClientViewInfo.h"
#include "Gs/OdGsViewImpl.h"
#include "OdAbstractViewPE.h"
#include "OdAbstractViewPeForGsView.h"
#include "OdDbStub.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdRxClass.h"
#include "RxObjectImpl.h"

namespace
{
using dbservices::errorCode;

// ---- A view-like object that answers only the abstract operations ----

struct ViewState
{
  OdGePoint3d target;
  OdGeVector3d direction{0, 0, 1};
  OdGeVector3d up{0, 1, 0};
  double width = 1, height = 1, lens = 50;
  bool perspective = false, usesOffset = false;
  OdGePoint2d offset;
  bool frontOn = false, backOn = false, frontAtEye = false;
  double front = 0, back = 0;
  int renderMode = 0;
  OdDbStub* background = nullptr;
  OdDbStub* visualStyle = nullptr;
  bool hasExtents = false;
  OdGePoint3d extMin, extMax;
  int setViewCalls = 0;
};

class TestViewObject;

class TestViewPE : public OdAbstractViewPE
{
  static ViewState& s(const OdRxObject* p);

 public:
  OdGePoint3d target(const OdRxObject* p) const override { return s(p).target; }
  OdGeVector3d direction(const OdRxObject* p) const override { return s(p).direction; }
  OdGeVector3d upVector(const OdRxObject* p) const override { return s(p).up; }
  double fieldWidth(const OdRxObject* p) const override { return s(p).width; }
  double fieldHeight(const OdRxObject* p) const override { return s(p).height; }
  bool isPerspective(const OdRxObject* p) const override { return s(p).perspective; }
  OdGePoint2d viewOffset(const OdRxObject* p) const override
  {
    return s(p).usesOffset ? s(p).offset : OdAbstractViewPE::viewOffset(p);
  }
  bool usesViewOffset(const OdRxObject* p) const override { return s(p).usesOffset; }
  double viewTwist(const OdRxObject*) const override { return 0; }
  void setView(OdRxObject* p, const OdGePoint3d& t, const OdGeVector3d& d, const OdGeVector3d& u,
               double w, double h, bool persp, const OdGePoint2d& o) const override
  {
    ViewState& v = s(p);
    v.target = t;
    v.direction = d;
    v.up = u;
    v.width = w;
    v.height = h;
    v.perspective = persp;
    v.offset = o;
    ++v.setViewCalls;
  }
  void setLensLength(OdRxObject* p, double l) const override { s(p).lens = l; }
  double lensLength(const OdRxObject* p) const override { return s(p).lens; }
  bool isFrontClipOn(const OdRxObject* p) const override { return s(p).frontOn; }
  void setFrontClipOn(OdRxObject* p, bool b) const override { s(p).frontOn = b; }
  bool isBackClipOn(const OdRxObject* p) const override { return s(p).backOn; }
  void setBackClipOn(OdRxObject* p, bool b) const override { s(p).backOn = b; }
  bool isFrontClipAtEye(const OdRxObject* p) const override { return s(p).frontAtEye; }
  void setFrontClipAtEye(OdRxObject* p, bool b) const override { s(p).frontAtEye = b; }
  double frontClipDistance(const OdRxObject* p) const override { return s(p).front; }
  void setFrontClipDistance(OdRxObject* p, double d) const override { s(p).front = d; }
  double backClipDistance(const OdRxObject* p) const override { return s(p).back; }
  void setBackClipDistance(OdRxObject* p, double d) const override { s(p).back = d; }
  void setRenderMode(OdRxObject* p, int m) const override { s(p).renderMode = m; }
  int renderMode(const OdRxObject* p) const override { return s(p).renderMode; }
  void setBackground(OdRxObject* p, OdDbStub* id) const override { s(p).background = id; }
  OdDbStub* background(const OdRxObject* p) const override { return s(p).background; }
  void setVisualStyle(OdRxObject* p, OdDbStub* id) const override { s(p).visualStyle = id; }
  OdDbStub* visualStyle(const OdRxObject* p) const override { return s(p).visualStyle; }
  bool viewExtents(const OdRxObject* p, OdGeBoundBlock3d& e) const override
  {
    if (s(p).hasExtents) e.set(s(p).extMin, s(p).extMax);
    return s(p).hasExtents;
  }
  // Ids pass unchanged between test objects.
  OdDbStub* idInViewDatabase(const OdRxObject*, OdDbStub* id) const override { return id; }
};

OdStaticRxObject<TestViewPE> g_testViewPE;

// Answers the test extension when asked for the view extension.
class TestViewObject : public OdRxObject
{
 public:
  ViewState state;
  OdRxObject* queryInterface(const OdRxClass* pClass) const override
  {
    if (pClass && pClass == OdAbstractViewPE::classDesc())
    {
      g_testViewPE.addRef();
      return &g_testViewPE;
    }
    return OdRxObject::queryInterface(pClass);
  }
};

ViewState& TestViewPE::s(const OdRxObject* p)
{
  return const_cast<TestViewObject*>(static_cast<const TestViewObject*>(p))->state;
}

class ViewPEFixture : public dbservices::RuntimeFixture
{
 protected:
  void SetUp() override
  {
    RuntimeFixture::SetUp();
    OdAbstractViewPE::registerClass();
  }
  void TearDown() override
  {
    OdAbstractViewPE::unregisterClass();
    RuntimeFixture::TearDown();
  }
  static const OdAbstractViewPE& pe() { return g_testViewPE; }
};

using OdAbstractViewPETest = ViewPEFixture;

TEST_F(OdAbstractViewPETest, DefaultAnswersOfAnObjectWithOnlyTheAbstractOperations)
{
  OdStaticRxObject<TestViewObject> view;
  EXPECT_EQ(OdGePoint2d(0, 0), pe().lowerLeftCorner(&view));
  EXPECT_EQ(OdGePoint2d(1, 1), pe().upperRightCorner(&view));
  EXPECT_FALSE(pe().hasViewport(&view));
  EXPECT_EQ(OdGePoint2d(0, 0), pe().OdAbstractViewPE::viewOffset(&view));
  EXPECT_TRUE(pe().isDefaultLightingOn(&view));
  EXPECT_EQ(1, pe().defaultLightingType(&view));
  EXPECT_FALSE(pe().hasUcs(&view));
  EXPECT_EQ(0, pe().orthoUcsType(&view));
  EXPECT_FALSE(pe().setOrthoUcs(&view, 1));
  EXPECT_EQ(nullptr, pe().namedUcs(&view));
  OdGePoint3d origin(5, 5, 5);
  OdGeVector3d x, y;
  pe().ucs(&view, origin, x, y);
  EXPECT_EQ(OdGePoint3d(0, 0, 0), origin);
  EXPECT_EQ(OdGeVector3d(1, 0, 0), x);
  EXPECT_EQ(OdGeVector3d(0, 1, 0), y);
  EXPECT_EQ(0.0, pe().elevation(&view));
  OdArray<OdDbStub*> layers;
  layers.append(nullptr);
  pe().frozenLayers(&view, layers);
  EXPECT_EQ(1u, layers.size());
  EXPECT_FALSE(pe().contextFlag(&view));
  EXPECT_TRUE(pe().auxiliaryObject(&view).isNull());
  EXPECT_EQ(0, pe().auxiliaryQuery(&view));
  OdGeBoundBlock3d extents;
  EXPECT_TRUE(pe().adjustedExtents(&view, extents, true, true));
  EXPECT_FALSE(pe().adjustedExtents(&view, extents, false, true));  // no extents of its own
}

TEST_F(OdAbstractViewPETest, EyeSystemHasTheDirectionAsZAndTheTargetAsOrigin)
{
  OdStaticRxObject<TestViewObject> view;
  view.state.target = OdGePoint3d(1, 2, 3);
  view.state.direction = OdGeVector3d(0, 0, 7);
  view.state.up = OdGeVector3d(0, 2, 0);
  const OdGeMatrix3d eyeToWorld = pe().eyeToWorld(&view);
  EXPECT_TRUE((eyeToWorld * OdGePoint3d(0, 0, 0)).isEqualTo(OdGePoint3d(1, 2, 3)));
  EXPECT_TRUE((eyeToWorld * OdGePoint3d(1, 0, 0)).isEqualTo(OdGePoint3d(2, 2, 3)));
  EXPECT_TRUE((pe().worldToEye(&view) * OdGePoint3d(1, 2, 4)).isEqualTo(OdGePoint3d(0, 0, 1)));
}

TEST_F(OdAbstractViewPETest, SetViewFromMovesTheTargetDifferenceIntoTheOffset)
{
  OdStaticRxObject<TestViewObject> source, destination;
  source.state.target = OdGePoint3d(5, 3, 0);
  source.state.width = 20;
  source.state.height = 10;
  source.state.lens = 35;
  source.state.renderMode = 4;
  source.state.frontOn = true;
  source.state.front = 2;
  source.state.back = 2;  // equal to the front distance
  destination.state.target = OdGePoint3d(1, 1, 0);
  destination.state.usesOffset = true;
  destination.state.back = 9;

  pe().setViewFrom(&destination, &source);
  const ViewState& d = destination.state;
  EXPECT_EQ(OdGePoint3d(5, 3, 0), d.target);
  EXPECT_NEAR(4.0, d.offset.x, 1e-12);
  EXPECT_NEAR(2.0, d.offset.y, 1e-12);
  EXPECT_EQ(20.0, d.width);
  EXPECT_EQ(10.0, d.height);
  EXPECT_EQ(35.0, d.lens);
  EXPECT_EQ(4, d.renderMode);
  EXPECT_TRUE(d.frontOn);
  EXPECT_EQ(2.0, d.front);
  EXPECT_EQ(0.0, d.back);

  // Different up vectors: the source's own offset goes over unchanged.
  destination.state.up = OdGeVector3d(1, 0, 0);
  destination.state.offset = OdGePoint2d(7, 7);
  pe().setViewFrom(&destination, &source);
  EXPECT_EQ(OdGePoint2d(0, 0), destination.state.offset);

  // Distances apart are kept.
  source.state.back = 3;
  pe().setViewFrom(&destination, &source);
  EXPECT_EQ(3.0, destination.state.back);
}

TEST_F(OdAbstractViewPETest, SetViewFromKeepsAnOffsetAtATargetOnTheAxes)
{
  // A source target with a zero coordinate must still carry the offset.
  OdStaticRxObject<TestViewObject> source, destination;
  source.state.target = OdGePoint3d(0, 0, 0);
  destination.state.target = OdGePoint3d(-3, -1, 0);
  destination.state.usesOffset = true;
  pe().setViewFrom(&destination, &source);
  EXPECT_NEAR(3.0, destination.state.offset.x, 1e-12);
  EXPECT_NEAR(1.0, destination.state.offset.y, 1e-12);

  // An offset lost against a huge target in doubles is dropped.
  source.state.target = OdGePoint3d(1e20, 1e20, 0);
  destination.state.target = source.state.target;
  destination.state.offset = OdGePoint2d(1, 0);
  pe().setViewFrom(&destination, &source);
  EXPECT_EQ(OdGePoint2d(0, 0), destination.state.offset);
}

TEST_F(OdAbstractViewPETest, SetViewFromAnObjectWithoutTheExtensionThrows)
{
  OdStaticRxObject<TestViewObject> destination;
  struct Plain : OdRxObject
  {
  };
  OdStaticRxObject<Plain> plain;
  EXPECT_THROW(pe().setViewFrom(&destination, &plain), OdError_NotThatKindOfClass);
  EXPECT_EQ(0, destination.state.setViewCalls);
}

TEST_F(OdAbstractViewPETest, ZoomExtentsOfAParallelView)
{
  struct Case
  {
    double factor, width, height;
  };
  for (const Case& c : {Case{1.0, 10, 4}, Case{1.5, 15, 6}})
  {
    OdStaticRxObject<TestViewObject> view;
    const OdGeBoundBlock3d box(OdGePoint3d(0, 0, 0), OdGePoint3d(10, 4, 2));
    ASSERT_TRUE(pe().zoomExtents(&view, &box, c.factor));
    EXPECT_NEAR(c.width, view.state.width, 1e-12);
    EXPECT_NEAR(c.height, view.state.height, 1e-12);
    EXPECT_TRUE(view.state.target.isEqualTo(OdGePoint3d(5, 2, 0)));
    EXPECT_EQ(OdGeVector3d(0, 0, 1), view.state.direction);
  }
}

TEST_F(OdAbstractViewPETest, ZoomExtentsClampsInfiniteExtentsAndNeedsExtents)
{
  const double inf = std::numeric_limits<double>::infinity();
  OdStaticRxObject<TestViewObject> view;
  const OdGeBoundBlock3d box(OdGePoint3d(-inf, 0, -inf), OdGePoint3d(inf, 4, inf));
  ASSERT_TRUE(pe().zoomExtents(&view, &box));
  EXPECT_EQ(2e101, view.state.width);
  EXPECT_EQ(4.0, view.state.height);
  EXPECT_TRUE(std::isfinite(view.state.target.x));
  EXPECT_EQ(0.0, view.state.target.x);

  // Without extents the view's own are used; without those nothing changes.
  OdStaticRxObject<TestViewObject> empty;
  EXPECT_FALSE(pe().zoomExtents(&empty));
  EXPECT_EQ(0, empty.state.setViewCalls);
  empty.state.hasExtents = true;
  empty.state.extMax = OdGePoint3d(2, 2, 2);
  EXPECT_TRUE(pe().zoomExtents(&empty));
  EXPECT_EQ(2.0, empty.state.width);
}

TEST_F(OdAbstractViewPETest, ZoomExtentsOfAPerspectiveViewFramesTheBox)
{
  OdStaticRxObject<TestViewObject> view;
  view.state.perspective = true;
  view.state.width = 3;
  view.state.height = 4;
  view.state.lens = 42;  // s = 5, a = 0.6, b = 0.8
  const OdGeBoundBlock3d box(OdGePoint3d(-1, -1, -1), OdGePoint3d(1, 1, 1));
  ASSERT_TRUE(pe().zoomExtents(&view, &box));
  EXPECT_TRUE(view.state.perspective);
  EXPECT_NEAR(0.0, view.state.target.x, 1e-12);
  EXPECT_NEAR(0.0, view.state.target.y, 1e-9);
  // The field keeps its proportions.
  EXPECT_NEAR(3.0 / 4.0, view.state.width / view.state.height, 1e-12);
  EXPECT_GT(view.state.width, 0.0);

  // A zero lens gives no field to fit.
  OdStaticRxObject<TestViewObject> flat;
  flat.state.perspective = true;
  flat.state.lens = 0;
  EXPECT_FALSE(pe().zoomExtents(&flat, &box));
  EXPECT_EQ(0, flat.state.setViewCalls);
}

// ---- Graphics views ----

class TestGsView : public OdGsViewImpl
{
 public:
  OdGsDevice* device() const override { return nullptr; }
  OdGiContext* userGiContext() const override { return m_pContext; }
  void setUserGiContext(OdGiContext* pContext) override { m_pContext = pContext; }
  void setDeviceRect(const OdGsDCRect&) override {}
  void getDeviceRect(OdGsDCRect&) const override {}
  bool add(OdGiDrawable*, OdGsModel*) override { return false; }
  bool erase(OdGiDrawable*) override { return false; }
  void eraseAll() override {}
  void invalidate() override {}
  bool isValid() const override { return true; }
  void update() override {}
  void clientViewInfo(OdGsClientViewInfo& info) const override
  {
    OdGsView::clientViewInfo(info);
    info.viewportObjectId = m_pViewportId;
  }

  void setViewport(const OdGePoint2d& ll, const OdGePoint2d& ur) override
  {
    m_ll = ll;
    m_ur = ur;
  }
  void getViewport(OdGePoint2d& ll, OdGePoint2d& ur) const override
  {
    ll = m_ll;
    ur = m_ur;
  }
  void setView(const OdGePoint3d& position, const OdGePoint3d& target, const OdGeVector3d& up,
               double w, double h, Projection projection) override
  {
    m_position = position;
    m_target = target;
    m_up = up;
    m_width = w;
    m_height = h;
    m_projection = projection;
  }
  OdGePoint3d position() const override { return m_position; }
  OdGePoint3d target() const override { return m_target; }
  OdGeVector3d upVector() const override { return m_up; }
  double lensLength() const override { return m_lens; }
  void setLensLength(double l) override { m_lens = l; }
  bool isPerspective() const override { return m_projection == kPerspective; }
  double fieldWidth() const override { return m_width; }
  double fieldHeight() const override { return m_height; }
  bool isFrontClipOn() const override { return m_frontOn; }
  void setFrontClipOn(bool b) override { m_frontOn = b; }
  bool isBackClipOn() const override { return m_backOn; }
  void setBackClipOn(bool b) override { m_backOn = b; }
  double frontClipDistance() const override { return m_front; }
  void setFrontClipDistance(double d) override { m_front = d; }
  double backClipDistance() const override { return m_back; }
  void setBackClipDistance(double d) override { m_back = d; }
  OdGeMatrix3d worldToEyeMatrix() const override { return OdGeMatrix3d(); }
  void setRenderMode(RenderMode mode) override { m_mode = mode; }
  RenderMode renderMode() const override { return m_mode; }
  void addFrozenLayer(OdDbStub* id) override { m_frozen.append(id); }
  void removeAllFrozenLayers() override { m_frozen.clear(); }
  void setVisualStyle(OdDbStub* id) override { m_visualStyle = id; }
  OdDbStub* visualStyle() const override { return m_visualStyle; }
  void setBackground(OdDbStub* id) override { m_background = id; }
  OdDbStub* background() const override { return m_background; }
  bool viewExtents(OdGeBoundBlock3d& extents) const override
  {
    extents.set(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 1, 1));
    return true;
  }

  OdGiContext* m_pContext = nullptr;
  OdDbStub* m_pViewportId = nullptr;
  OdGePoint2d m_ll, m_ur{1, 1};
  OdGePoint3d m_position{0, 0, 1}, m_target;
  OdGeVector3d m_up{0, 1, 0};
  double m_width = 1, m_height = 1, m_lens = 50, m_front = 0, m_back = 0;
  Projection m_projection = kParallel;
  bool m_frontOn = false, m_backOn = false;
  RenderMode m_mode = k2DOptimized;
  OdArray<OdDbStub*> m_frozen;
  OdDbStub* m_visualStyle = nullptr;
  OdDbStub* m_background = nullptr;
};

// A graphics view that is not of the implementation class.
class PlainGsView : public TestGsView
{
 public:
  OdRxClass* getRxClass() const override { return OdGsView::classDesc(); }
  OdRxObject* queryInterface(const OdRxClass* pClass) const override
  {
    if (pClass == OdGsViewImpl::classDesc()) return nullptr;
    return TestGsView::queryInterface(pClass);
  }
};

class OdAbstractViewPeForGsViewTest : public ViewPEFixture
{
 protected:
  void SetUp() override
  {
    ViewPEFixture::SetUp();
    OdAbstractViewPeForGsView::registerClass();
    OdGsViewImpl::registerClass();
    OdGsView::classDesc()->addProtocolExtension(OdAbstractViewPE::classDesc(), &m_pe);
  }
  void TearDown() override
  {
    if (OdGsView::classDesc())
      OdGsView::classDesc()->removeProtocolExtension(OdAbstractViewPE::classDesc());
    if (OdGsViewImpl::classDesc()) OdGsViewImpl::unregisterClass();
    OdAbstractViewPeForGsView::unregisterClass();
    ViewPEFixture::TearDown();
  }

  // The extension as callers reach it: through the view's class.
  static OdAbstractViewPEPtr of(const OdRxObject* pView) { return OdAbstractViewPEPtr(pView); }

  OdStaticRxObject<OdAbstractViewPeForGsView> m_pe;
};

TEST_F(OdAbstractViewPeForGsViewTest, CameraGoesThroughTheGraphicsView)
{
  OdStaticRxObject<TestGsView> view;
  view.m_position = OdGePoint3d(0, 0, 10);
  OdAbstractViewPEPtr pPE = of(&view);
  ASSERT_EQ(&m_pe, pPE.get());
  EXPECT_EQ(OdGeVector3d(0, 0, 10), pPE->direction(&view));
  EXPECT_TRUE(pPE->hasViewport(&view));
  EXPECT_FALSE(pPE->isFrontClipAtEye(&view));
  EXPECT_EQ(OdGePoint2d(1, 1), pPE->upperRightCorner(&view));

  pPE->setView(&view, OdGePoint3d(0, 0, 0), OdGeVector3d(0, 0, 5), OdGeVector3d(0, 1, 0), 3, 2,
               true);
  EXPECT_EQ(OdGePoint3d(0, 0, 5), view.m_position);
  EXPECT_EQ(OdGsView::kPerspective, view.m_projection);
  EXPECT_EQ(3.0, pPE->fieldWidth(&view));

  // A target far from the origin compared with the direction: the eye moves out.
  pPE->setView(&view, OdGePoint3d(1e12, 0, 0), OdGeVector3d(1e-6, 0, 0), OdGeVector3d(0, 0, 1), 1,
               1, false);
  EXPECT_DOUBLE_EQ(1e12 + 1e5, view.m_position.x);
  EXPECT_EQ(OdGePoint3d(1e12, 0, 0), view.m_target);
}

TEST_F(OdAbstractViewPeForGsViewTest, RenderModeAndLightingAreKeptInRange)
{
  OdStaticRxObject<TestGsView> view;
  OdAbstractViewPEPtr pPE = of(&view);
  pPE->setRenderMode(&view, 3);
  EXPECT_EQ(3, pPE->renderMode(&view));
  pPE->setRenderMode(&view, 7);
  EXPECT_EQ(OdGsView::kFlatShaded, view.m_mode);
  view.m_mode = OdGsView::RenderMode(9);
  EXPECT_EQ(0, pPE->renderMode(&view));

  pPE->setDefaultLightingType(&view, 5);
  EXPECT_EQ(1, view.defaultLightingType());
  pPE->setDefaultLightingType(&view, 2);
  EXPECT_EQ(2, pPE->defaultLightingType(&view));
  pPE->setDefaultLightingOn(&view, false);
  EXPECT_FALSE(pPE->isDefaultLightingOn(&view));
  EXPECT_EQ(2, view.defaultLightingType());

  OdStaticRxObject<PlainGsView> plain;
  EXPECT_TRUE(pPE->isDefaultLightingOn(&plain));
  EXPECT_EQ(1, pPE->defaultLightingType(&plain));
  OdGeBoundBlock3d extents;
  EXPECT_FALSE(pPE->viewExtents(&plain, extents));
  EXPECT_TRUE(pPE->viewExtents(&view, extents));

  OdGsViewImpl::unregisterClass();
  EXPECT_EQ(eNotInitializedYet, errorCode([&] { pPE->isDefaultLightingOn(&view); }));
  EXPECT_EQ(eNotInitializedYet, errorCode([&] { pPE->viewExtents(&view, extents); }));
}

TEST_F(OdAbstractViewPeForGsViewTest, OtherObjectsAreRefused)
{
  OdStaticRxObject<TestViewObject> notAView;
  EXPECT_THROW(m_pe.target(&notAView), OdError_NotThatKindOfClass);
  EXPECT_THROW(m_pe.setRenderMode(&notAView, 1), OdError_NotThatKindOfClass);
  EXPECT_EQ(eInvalidInput, errorCode([&] { m_pe.target(nullptr); }));
  EXPECT_FALSE(m_pe.keepsOwnShading(&notAView, &notAView));
}

TEST_F(OdAbstractViewPeForGsViewTest, FrozenLayersAndIdsOfTheViewDatabase)
{
  OdStaticRxObject<TestGsView> view;
  OdDbStub a, b;
  view.m_frozen.append(&b);
  OdArray<OdDbStub*> layers;
  layers.append(&a);
  layers.append(&b);
  m_pe.setFrozenLayers(&view, layers);
  EXPECT_EQ(layers, view.m_frozen);

  // Without a drawing context only ids without a database pass.
  int database = 0;
  OdDbStub inDatabase;
  inDatabase.database = reinterpret_cast<OdDbBaseDatabase*>(&database);
  EXPECT_EQ(nullptr, m_pe.idInViewDatabase(&view, nullptr));
  EXPECT_EQ(&a, m_pe.idInViewDatabase(&view, &a));
  EXPECT_EQ(nullptr, m_pe.idInViewDatabase(&view, &inDatabase));
}

TEST_F(OdAbstractViewPeForGsViewTest, CopyFromAViewClippingAtTheEye)
{
  OdStaticRxObject<TestViewObject> source;
  source.state.direction = OdGeVector3d(0, 3, 4);
  source.state.frontOn = true;
  source.state.frontAtEye = true;
  source.state.front = 1;
  source.state.renderMode = 2;
  OdStaticRxObject<TestGsView> view;
  m_pe.setViewFrom(&view, &source);
  EXPECT_EQ(5.0, view.m_front);
  EXPECT_TRUE(view.m_frontOn);
  EXPECT_EQ(OdGsView::kHiddenLine, view.m_mode);
  EXPECT_TRUE(view.m_position.isEqualTo(OdGePoint3d(0, 3, 4)));
}
// ---- Graphics views with a drawing context and a viewport object ----

// The extension of the viewport object: records what the graphics view asks.
class ViewportObjectPE : public TestViewPE
{
 public:
  mutable int calls = 0;
  mutable bool lastKnown = false, lastResult = false, lastHadMatrix = false;
  bool adjustedExtents(const OdRxObject*, OdGeBoundBlock3d& extents, bool bKnown, bool result,
                       const OdGeMatrix3d* pWorldToEye) const override
  {
    ++calls;
    lastKnown = bKnown;
    lastResult = result;
    lastHadMatrix = pWorldToEye != nullptr;
    extents.set(OdGePoint3d(-5, -5, -5), OdGePoint3d(5, 5, 5));
    return false;
  }
  OdDbStub* idInViewDatabase(const OdRxObject*, OdDbStub*) const override { return m_pAnswer; }
  OdDbStub* m_pAnswer = nullptr;
};

OdStaticRxObject<ViewportObjectPE> g_viewportPE;

class ViewportObject : public OdGiDrawable
{
 public:
  bool isPersistent() const override { return true; }
  OdDbStub* id() const override { return nullptr; }
  void setGsNode(OdGsCache*) override {}
  OdGsCache* gsNode() const override { return nullptr; }
  OdRxObject* queryInterface(const OdRxClass* pClass) const override
  {
    if (pClass && pClass == OdAbstractViewPE::classDesc())
    {
      g_viewportPE.addRef();
      return &g_viewportPE;
    }
    return OdGiDrawable::queryInterface(pClass);
  }

 protected:
  OdUInt32 setAttributesImpl(OdGiDrawableTraits*) const override { return 0; }
  bool worldDrawImpl(OdGiWorldDraw*) const override { return true; }
  void viewportDrawImpl(OdGiViewportDraw*) const override {}
};

class TestContext : public OdGiContext
{
 public:
  OdDbBaseDatabase* database() const override { return m_pDatabase; }
  OdGiDrawablePtr openDrawable(OdDbStub* pId) override
  {
    return pId && pId == m_pViewportId ? OdGiDrawablePtr(&m_viewport) : OdGiDrawablePtr();
  }
  OdDbBaseDatabase* m_pDatabase = nullptr;
  OdDbStub* m_pViewportId = nullptr;
  OdStaticRxObject<ViewportObject> m_viewport;
};

TEST_F(OdAbstractViewPeForGsViewTest, ContextWithoutViewportObjectKeepsIdsOfItsDatabase)
{
  int databases[2] = {};
  OdStaticRxObject<TestContext> context;
  context.m_pDatabase = reinterpret_cast<OdDbBaseDatabase*>(&databases[0]);
  OdStaticRxObject<TestGsView> view;
  view.m_pContext = &context;
  OdDbStub own, foreign;
  own.database = context.m_pDatabase;
  foreign.database = reinterpret_cast<OdDbBaseDatabase*>(&databases[1]);
  EXPECT_EQ(&own, m_pe.idInViewDatabase(&view, &own));
  EXPECT_EQ(nullptr, m_pe.idInViewDatabase(&view, &foreign));

  // No viewport object: the view's own extents.
  OdGeBoundBlock3d extents;
  EXPECT_TRUE(m_pe.adjustedExtents(&view, extents, false, false));
  EXPECT_FALSE(m_pe.adjustedExtents(&view, extents, true, false));
}

TEST_F(OdAbstractViewPeForGsViewTest, ViewportObjectDecidesExtentsAndIds)
{
  OdStaticRxObject<TestContext> context;
  OdDbStub viewportId, answer, asked;
  context.m_pViewportId = &viewportId;
  OdStaticRxObject<TestGsView> view;
  view.m_pContext = &context;
  view.m_pViewportId = &viewportId;
  g_viewportPE.calls = 0;
  g_viewportPE.m_pAnswer = &answer;

  EXPECT_EQ(&answer, m_pe.idInViewDatabase(&view, &asked));

  OdGeBoundBlock3d extents;
  EXPECT_FALSE(m_pe.adjustedExtents(&view, extents, false, false));
  EXPECT_EQ(1, g_viewportPE.calls);
  EXPECT_TRUE(g_viewportPE.lastKnown);
  EXPECT_TRUE(g_viewportPE.lastResult);  // the graphics view's own extents were found
  EXPECT_TRUE(g_viewportPE.lastHadMatrix);
  OdGePoint3d minPoint, maxPoint;
  extents.getMinMaxPoints(minPoint, maxPoint);
  EXPECT_EQ(OdGePoint3d(-5, -5, -5), minPoint);
}
}  // namespace
