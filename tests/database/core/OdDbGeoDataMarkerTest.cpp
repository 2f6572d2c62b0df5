// Tests of the geographic position marker: its pin, its views and its redraws.
#include <gtest/gtest.h>

#include <cmath>

#include "Ge/OdGeMatrix3d.h"
#include "Gi/OdGiViewport.h"
#include "Gs/OdGsCache.h"
#include "Gs/OdGsModel.h"
#include "Gs/OdGsView.h"
#include "OdDbGeoDataMarker.h"
#include "OdStaticRxObject.h"

namespace
{
// A view that can measure its pixel density, as graphics views do.
class MeasuringView : public OdGsView, public OdGiViewport
{
 public:
  OdRxClass* getRxClass() const override { return OdGsView::getRxClass(); }
  OdRxObject* queryInterface(const OdRxClass* pClass) const override
  {
    return OdGsView::queryInterface(pClass);
  }
  OdGsDevice* device() const override { return nullptr; }
  OdGiContext* userGiContext() const override { return nullptr; }
  void setUserGiContext(OdGiContext*) override {}
  void setDeviceRect(const OdGsDCRect&) override {}
  void getDeviceRect(OdGsDCRect&) const override {}
  bool add(OdGiDrawable* pDrawable, OdGsModel*) override
  {
    m_pAdded = pDrawable;
    ++m_adds;
    return true;
  }
  bool erase(OdGiDrawable*) override
  {
    ++m_erases;
    return true;
  }
  void eraseAll() override {}
  void invalidate() override {}
  bool isValid() const override { return true; }
  void update() override {}

  OdGeMatrix3d getModelToEyeTransform() const override { return OdGeMatrix3d(); }
  OdGeMatrix3d getEyeToModelTransform() const override { return OdGeMatrix3d(); }
  OdGeMatrix3d getWorldToEyeTransform() const override { return OdGeMatrix3d(); }
  OdGeMatrix3d getEyeToWorldTransform() const override { return OdGeMatrix3d(); }
  bool isPerspective() const override { return false; }
  bool doPerspective(OdGePoint3d&) const override { return false; }
  bool doInversePerspective(OdGePoint3d&) const override { return false; }
  void getNumPixelsInUnitSquare(const OdGePoint3d&, OdGePoint2d& pixelArea, bool) const override
  {
    pixelArea = m_density;
  }
  OdGePoint3d getCameraLocation() const override { return OdGePoint3d(); }
  OdGePoint3d getCameraTarget() const override { return OdGePoint3d(); }
  OdGeVector3d getCameraUpVector() const override { return OdGeVector3d(); }
  OdGeVector3d viewDir() const override { return OdGeVector3d(); }
  OdUInt32 viewportId() const override { return 0; }
  OdInt32 windowId() const override { return 0; }
  void getViewportDcCorners(OdGePoint2d&, OdGePoint2d&) const override {}
  bool getFrontAndBackClipValues(bool&, bool&, double&, double&) const override { return false; }
  double linetypeScaleMultiplier() const override { return 1.0; }
  double linetypeGenerationCriteria() const override { return 1.0; }
  bool layerVisible(OdDbStub*) const override { return true; }

  OdGePoint2d m_density{2.0, 2.0};
  OdGiDrawable* m_pAdded = nullptr;
  int m_adds = 0;
  int m_erases = 0;
};

class CountingModel : public OdGsModel
{
 public:
  void onAdded(OdGiDrawable*, OdGiDrawable*) override {}
  void onAddedById(OdGiDrawable*, OdDbStub*) override {}
  void onModified(OdGiDrawable*, OdGiDrawable* pParent) override
  {
    ++m_modified;
    EXPECT_EQ(nullptr, pParent);
  }
  void onModifiedById(OdGiDrawable*, OdDbStub*) override {}
  void onErased(OdGiDrawable*, OdGiDrawable*) override {}
  void onErasedById(OdGiDrawable*, OdDbStub*) override {}
  int m_modified = 0;
};

class Node : public OdGsCache
{
 public:
  explicit Node(OdGsModel* pModel) : m_pModel(pModel) {}
  OdGsModel* model() const override { return m_pModel; }
  void reset(OdGiDrawable* pDrawable) override { m_pDrawable = pDrawable; ++m_resets; }
  bool extents(OdGeExtents3d&) const override { return false; }
  OdGsModel* m_pModel;
  OdGiDrawable* m_pDrawable = reinterpret_cast<OdGiDrawable*>(1);
  int m_resets = 0;
};

struct MeshCase
{
  const char* name;
  const OdGePoint3d* points;
  int rows, columns;
  double minZ, maxZ, maxRadius;
};
}  // namespace

TEST(OdDbGeoDataMarkerTest, PinMeshesStandOnTheTipAndCloseTheirRings)
{
  const MeshCase cases[] = {
      {"head", OdDbGeoDataMarker::headMesh(), 21, 4, 47, 63, 22},
      {"neck", OdDbGeoDataMarker::neckMesh(), 21, 2, 41, 47, 5},
      {"tip", OdDbGeoDataMarker::tipMesh(), 21, 3, 0, 41, 12.5},
      {"needle", OdDbGeoDataMarker::needleMesh(), 13, 2, 0, 18.9, 9.45},
  };
  for (const MeshCase& c : cases)
  {
    double minZ = 1e9, maxZ = -1e9, maxRadius = 0;
    for (int i = 0; i < c.rows * c.columns; ++i)
    {
      minZ = std::min(minZ, c.points[i].z);
      maxZ = std::max(maxZ, c.points[i].z);
      maxRadius = std::max(maxRadius, std::hypot(c.points[i].x, c.points[i].y));
    }
    EXPECT_DOUBLE_EQ(c.minZ, minZ) << c.name;
    EXPECT_DOUBLE_EQ(c.maxZ, maxZ) << c.name;
    EXPECT_NEAR(c.maxRadius, maxRadius, 1e-12) << c.name;
    // The last row repeats the first, closing the ring.
    for (int j = 0; j < c.columns; ++j)
      EXPECT_TRUE(c.points[j].isEqualTo(c.points[(c.rows - 1) * c.columns + j])) << c.name;
  }
  // Row 5 of the head is a quarter turn round: x = 0, y = 22.
  EXPECT_NEAR(0.0, OdDbGeoDataMarker::headMesh()[5 * 4 + 1].x, 1e-12);
  EXPECT_NEAR(22.0, OdDbGeoDataMarker::headMesh()[5 * 4 + 1].y, 1e-12);
}

TEST(OdDbGeoDataMarkerTest, ViewsAreAddedMeasuredAndRemoved)
{
  OdDbGeoDataMarker* pMarker = new OdDbGeoDataMarker;
  EXPECT_EQ(1, pMarker->numRefs());
  OdStaticRxObject<MeasuringView> first, second;
  pMarker->attachToView(&first, nullptr);
  pMarker->attachToView(&second, nullptr);
  pMarker->attachToView(&first, nullptr);
  EXPECT_EQ(pMarker, first.m_pAdded);
  EXPECT_EQ(2u, pMarker->numViews());
  pMarker->detachFromView(&first);
  EXPECT_EQ(1, first.m_erases);
  EXPECT_EQ(1u, pMarker->numViews());
  pMarker->attachToView(&first, nullptr);
  pMarker->detachFromAllViews();
  EXPECT_EQ(2, first.m_erases);
  EXPECT_EQ(1, second.m_erases);
  EXPECT_EQ(0u, pMarker->numViews());
  pMarker->release();
}

TEST(OdDbGeoDataMarkerTest, ZoomInAnyViewRedrawsOnce)
{
  OdStaticRxObject<CountingModel> model;
  OdStaticRxObject<Node> node(&model);
  OdStaticRxObject<MeasuringView> first, second;
  {
    OdDbGeoDataMarker* pMarker = new OdDbGeoDataMarker;
    pMarker->attachToView(&first, &model);
    pMarker->attachToView(&second, &model);

    // Without a graphics node nothing is redrawn.
    first.m_density.set(3, 3);
    pMarker->refresh();
    EXPECT_EQ(0, model.m_modified);

    pMarker->setGsNode(&node);
    second.m_density.set(4, 4);
    pMarker->refresh();
    EXPECT_EQ(1, model.m_modified);
    // The new densities were kept: nothing changed since.
    pMarker->refresh();
    EXPECT_EQ(1, model.m_modified);

    // A change of the watched object redraws too.
    pMarker->geoDataModified(nullptr);
    EXPECT_EQ(2, model.m_modified);
    EXPECT_TRUE(pMarker->geoDataId().isNull());
    pMarker->release();
  }
  // Destruction leaves the views and tells the node its drawable is gone.
  EXPECT_EQ(1, first.m_erases);
  EXPECT_EQ(1, second.m_erases);
  EXPECT_EQ(1, node.m_resets);
  EXPECT_EQ(nullptr, node.m_pDrawable);
}
