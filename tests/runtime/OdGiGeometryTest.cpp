// Drawing interfaces: the default bodies of geometry, draw, traits and viewport interfaces.
#include <gtest/gtest.h>

#include <vector>

#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePoint2d.h"
#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeVector3d.h"
#include "Gi/OdGiContext.h"
#include "Gi/OdGiDummyViewport.h"
#include "Gi/OdGiMapper.h"
#include "Gi/OdGiSubEntityTraits.h"
#include "Gi/OdGiViewport.h"
#include "Gi/OdGiWorldDraw_.h"
#include "OdCmEntityColor.h"
#include "OdCmTransparency.h"
#include "OdStaticRxObject.h"
#include "OdString.h"
#include "GiNullWorldDraw.h"
#include "RuntimeTestSupport.h"

namespace
{
// One polyline call as the geometry received it.
struct PolylineCall
{
  std::vector<OdGePoint3d> points;
  bool bNormal;
  OdGeVector3d normal;
  OdGsMarker marker;
};

// A world draw that is its own geometry and records polylines, polygons and
// clip boundaries; every other primitive is ignored.
class RecordingDraw : public GiNullWorldDraw
{
 public:
  void polyline(OdInt32 numVertices, const OdGePoint3d* vertexList, const OdGeVector3d* pNormal,
                OdGsMarker marker) override
  {
    PolylineCall call{std::vector<OdGePoint3d>(vertexList, vertexList + numVertices),
                      pNormal != nullptr, pNormal ? *pNormal : OdGeVector3d(), marker};
    m_polylines.push_back(call);
  }
  using OdGiGeometry::polygon;
  void polygon(OdInt32 numVertices, const OdGePoint3d*) override { m_polygons.push_back(numVertices); }
  using OdGiGeometry::pushClipBoundary;
  void pushClipBoundary(OdGiClipBoundary* pBoundary) override { m_clips.push_back(pBoundary); }

  std::vector<PolylineCall> m_polylines;
  std::vector<OdInt32> m_polygons;
  std::vector<OdGiClipBoundary*> m_clips;
};

class FlagContext : public OdGiContext
{
 public:
  OdDbBaseDatabase* database() const override { return nullptr; }
  OdGiDrawablePtr openDrawable(OdDbStub*) override { return OdGiDrawablePtr(); }
  OdUInt32 drawContextFlags() const override { return m_flags; }
  OdUInt32 m_flags = 0;
};

// Traits that provide only the operations every implementation must.
class MinimalTraits : public OdGiSubEntityTraits
{
 public:
  void setColor(OdUInt16) override {}
  void setTrueColor(const OdCmEntityColor&) override {}
  void setLayer(OdDbStub*) override {}
  void setLineType(OdDbStub*) override {}
  void setSelectionMarker(OdGsMarker) override {}
  void setFillType(OdGiFillType) override {}
  void setLineWeight(OdDb::LineWeight) override {}
  void setLineTypeScale(double) override {}
  void setThickness(double) override {}
  void setPlotStyleName(OdDb::PlotStyleNameType, OdDbStub*) override {}
  void setMaterial(OdDbStub*) override {}
  void setMapper(const OdGiMapper*) override {}
  OdUInt16 color() const override { return 0; }
  OdCmEntityColor trueColor() const override { return OdCmEntityColor(); }
  OdDbStub* layer() const override { return nullptr; }
  OdDbStub* lineType() const override { return nullptr; }
  OdGiFillType fillType() const override { return kOdGiFillNever; }
  OdDb::LineWeight lineWeight() const override { return OdDb::kLnWtByLayer; }
  double lineTypeScale() const override { return 1.0; }
  double thickness() const override { return 0.0; }
  OdDb::PlotStyleNameType plotStyleNameType() const override
  {
    return OdDb::kPlotStyleNameByLayer;
  }
  OdDbStub* plotStyleNameId() const override { return nullptr; }
  OdDbStub* material() const override { return nullptr; }
  const OdGiMapper* mapper() const override { return nullptr; }
};

class OdGiGeometryTest : public ::testing::Test
{
 protected:
  OdStaticRxObject<RecordingDraw> m_draw;
};

TEST_F(OdGiGeometryTest, PolypointDrawsEachPointAsADegeneratePolyline)
{
  const OdGePoint3d points[2] = {OdGePoint3d(1, 2, 3), OdGePoint3d(4, 5, 6)};
  m_draw.polypoint(0, points, nullptr, nullptr);
  EXPECT_TRUE(m_draw.m_polylines.empty());
  m_draw.polypoint(-3, points, nullptr, nullptr);
  EXPECT_TRUE(m_draw.m_polylines.empty());

  m_draw.polypoint(2, points, nullptr, nullptr);
  ASSERT_EQ(2u, m_draw.m_polylines.size());
  for (int i = 0; i < 2; ++i)
  {
    const PolylineCall& call = m_draw.m_polylines[i];
    ASSERT_EQ(2u, call.points.size());
    EXPECT_EQ(points[i], call.points[0]);
    EXPECT_EQ(points[i], call.points[1]);
    EXPECT_FALSE(call.bNormal);
    EXPECT_EQ(kNullSubentIndex, call.marker);
  }

  // Normals and markers go with their points; colours and sizes are unused.
  m_draw.m_polylines.clear();
  const OdGeVector3d normals[2] = {OdGeVector3d(0, 0, 1), OdGeVector3d(1, 0, 0)};
  const OdGsMarker markers[2] = {10, 20};
  const OdCmEntityColor colors[2];
  m_draw.polypoint(2, points, colors, nullptr, normals, markers, 5);
  ASSERT_EQ(2u, m_draw.m_polylines.size());
  EXPECT_TRUE(m_draw.m_polylines[1].bNormal);
  EXPECT_EQ(normals[1], m_draw.m_polylines[1].normal);
  EXPECT_EQ(20, m_draw.m_polylines[1].marker);
}

TEST_F(OdGiGeometryTest, RowOfDotsSteps)
{
  m_draw.rowOfDots(3, OdGePoint3d(1, 2, 3), OdGeVector3d(1, 0, 0));
  ASSERT_EQ(3u, m_draw.m_polylines.size());
  for (int i = 0; i < 3; ++i)
  {
    const PolylineCall& call = m_draw.m_polylines[i];
    ASSERT_EQ(2u, call.points.size());
    EXPECT_EQ(OdGePoint3d(1 + i, 2, 3), call.points[0]);
    EXPECT_EQ(call.points[0], call.points[1]);
    EXPECT_FALSE(call.bNormal);
    EXPECT_EQ(kNullSubentIndex, call.marker);
  }
  m_draw.rowOfDots(0, OdGePoint3d(), OdGeVector3d(1, 0, 0));
  EXPECT_EQ(3u, m_draw.m_polylines.size());
}

TEST_F(OdGiGeometryTest, OverloadsWithExtraDataFallBackToTheirPlainForms)
{
  const OdGePoint3d points[3] = {OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0), OdGePoint3d(0, 1, 0)};
  const OdGeVector3d normal(0, 0, 1);
  OdGiGeometry& geometry = m_draw;
  geometry.polygon(3, points, &normal);
  ASSERT_EQ(1u, m_draw.m_polygons.size());
  EXPECT_EQ(3, m_draw.m_polygons[0]);

  OdGiClipBoundary* pBoundary = reinterpret_cast<OdGiClipBoundary*>(&m_draw);
  geometry.pushClipBoundary(pBoundary, nullptr);
  ASSERT_EQ(1u, m_draw.m_clips.size());
  EXPECT_EQ(pBoundary, m_draw.m_clips[0]);

  EXPECT_EQ(nullptr, geometry.currentGiPath());
  m_draw.beginAttributesSegment();
}

TEST_F(OdGiGeometryTest, CommonDrawDefaults)
{
  EXPECT_EQ(nullptr, m_draw.currentGiPath());
  EXPECT_FALSE(m_draw.displaySilhouettes());
  OdStaticRxObject<FlagContext> context;
  m_draw.m_pContext = &context;
  context.m_flags = OdGiContext::kPlotGeneration;
  EXPECT_FALSE(m_draw.displaySilhouettes());
  context.m_flags = OdGiContext::kDisplaySilhouettes;
  EXPECT_TRUE(m_draw.displaySilhouettes());
  EXPECT_EQ(static_cast<OdGiGeometry*>(&m_draw), &m_draw.rawGeometry());
  EXPECT_EQ(static_cast<OdGiWorldGeometry*>(&m_draw), &m_draw.geometry());
}

TEST_F(OdGiGeometryTest, LaterTraitsDefaults)
{
  OdStaticRxObject<MinimalTraits> traits;
  OdCmEntityColor black;
  black.setRGB(0, 0, 0);
  traits.setSecondaryTrueColor(OdCmEntityColor());
  EXPECT_EQ(black, traits.secondaryTrueColor());
  EXPECT_EQ(0xC2000000u, traits.secondaryTrueColor().color());
  EXPECT_EQ(nullptr, traits.lineStyleModifiers());
  EXPECT_EQ(nullptr, traits.fill());
  EXPECT_FALSE(traits.pushStyleOverride(nullptr));
  EXPECT_EQ(3u, traits.capabilityFlags());
  EXPECT_EQ(nullptr, traits.visualStyle());
  EXPECT_EQ(0u, traits.transparency().serializeOut());
  EXPECT_EQ(0u, traits.drawFlags());
  EXPECT_FALSE(traits.selectionGeom());
  EXPECT_EQ(OdGiSubEntityTraits::kShadowsCastAndReceive, traits.shadowFlags());
  EXPECT_FALSE(traits.sectionable());
  EXPECT_EQ(OdGiSubEntityTraits::kNoSelectionFlags, traits.selectionFlags());
  OdGeVector3d normal(1, 2, 3);
  EXPECT_FALSE(traits.fillPlane(normal));
  EXPECT_EQ(OdGeVector3d(1, 2, 3), normal);

  const OdGiSubEntityTraits::StyleOverride defaults;
  EXPECT_EQ(1.0, defaults.m_scale);
  EXPECT_EQ(2, defaults.m_styleCode1);
  EXPECT_EQ(2, defaults.m_styleCode2);
}

TEST(OdGiMapperTest, EqualWhenEnumerationsAndMatricesAreEqual)
{
  OdGiMapper a, b;
  EXPECT_TRUE(a == b);
  b.setVTiling(OdGiMapper::kMirror);
  EXPECT_TRUE(a != b);
  b = a;
  OdGeMatrix3d shifted;
  shifted.entry[0][3] = 1.0;
  b.setTransform(shifted);
  EXPECT_FALSE(a == b);
}

TEST(OdGiViewportTest, DummyViewportAnswers)
{
  OdStaticRxObject<OdGiDummyViewport> viewport;
  EXPECT_TRUE(viewport.getModelToEyeTransform().isEqualTo(OdGeMatrix3d::kIdentity));
  EXPECT_TRUE(viewport.getEyeToModelTransform().isEqualTo(OdGeMatrix3d::kIdentity));
  EXPECT_TRUE(viewport.getWorldToEyeTransform().isEqualTo(OdGeMatrix3d::kIdentity));
  EXPECT_TRUE(viewport.getEyeToWorldTransform().isEqualTo(OdGeMatrix3d::kIdentity));
  EXPECT_FALSE(viewport.isPerspective());
  OdGePoint3d point(1, 2, 3);
  EXPECT_FALSE(viewport.doPerspective(point));
  EXPECT_FALSE(viewport.doInversePerspective(point));
  EXPECT_EQ(OdGePoint3d(1, 2, 3), point);
  OdGePoint2d area(7, 8);
  viewport.getNumPixelsInUnitSquare(point, area);
  EXPECT_EQ(OdGePoint2d(7, 8), area);
  EXPECT_EQ(OdGePoint3d(0, 0, 0), viewport.getCameraLocation());
  EXPECT_EQ(OdGePoint3d(0, 0, 1), viewport.getCameraTarget());
  EXPECT_EQ(OdGeVector3d(0, 1, 0), viewport.getCameraUpVector());
  EXPECT_EQ(OdGeVector3d(0, 0, 1), viewport.viewDir());
  EXPECT_EQ(0xFFFFFFFFu, viewport.viewportId());
  EXPECT_EQ(-1, viewport.windowId());
  OdGePoint2d lowerLeft(5, 5), upperRight;
  viewport.getViewportDcCorners(lowerLeft, upperRight);
  EXPECT_EQ(OdGePoint2d(0, 0), lowerLeft);
  EXPECT_EQ(OdGePoint2d(100, 100), upperRight);
  bool bFront = true, bBack = true;
  double front = 0, back = 0;
  EXPECT_FALSE(viewport.getFrontAndBackClipValues(bFront, bBack, front, back));
  EXPECT_FALSE(bFront);
  EXPECT_FALSE(bBack);
  EXPECT_EQ(1.0, viewport.linetypeScaleMultiplier());
  EXPECT_EQ(1.0, viewport.linetypeGenerationCriteria());
  EXPECT_TRUE(viewport.layerVisible(nullptr));
  EXPECT_EQ(nullptr, viewport.contextualColors());
}
}  // namespace
