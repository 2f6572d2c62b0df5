// OdDbGeoDataMarker: the pin that shows a drawing's geographic design point in model-space views.
#ifndef OD_ODDBGEODATAMARKER_H
#define OD_ODDBGEODATAMARKER_H

#include <atomic>
#include <map>
#include <mutex>

#include "Ge/OdGePoint2d.h"
#include "Ge/OdGePoint3d.h"
#include "Gi/OdGiDrawable.h"
#include "OdDbObjectId.h"
#include "OdDbObjectReactor.h"

class OdGsModel;
class OdGsView;

// Not a database object: a drawable held by the model-space layout helper,
// which adds it to its views while GEOMARKERVISIBILITY is on. It attaches
// itself to the geographic data object as a transient reactor on its first
// drawing and follows the design point from then on. It draws itself at 8 % of
// the smaller field dimension of each viewport, tip at the design point.
class OdDbGeoDataMarker : public OdGiDrawable, public OdDbObjectReactor
{
 public:
  // Reference count 1 for the creator, no graphics node, design point zero.
  OdDbGeoDataMarker();
  ~OdDbGeoDataMarker() override;
  OdDbGeoDataMarker(const OdDbGeoDataMarker&) = delete;
  OdDbGeoDataMarker& operator=(const OdDbGeoDataMarker&) = delete;

  // One count for both bases.
  void addRef() override;
  void release() override;
  long numRefs() const;
  OdRxClass* getRxClass() const override;
  OdRxObject* queryInterface(const OdRxClass* pClass) const override;

  bool isPersistent() const override { return false; }
  OdDbStub* id() const override { return nullptr; }
  void setGsNode(OdGsCache* pGsNode) override { m_pGsNode = pGsNode; }
  OdGsCache* gsNode() const override { return m_pGsNode; }

  // Adds the marker to the view with the model and notes the view's pixel
  // density at the design point.
  void attachToView(OdGsView* pView, OdGsModel* pModel);
  void detachFromView(OdGsView* pView);
  void detachFromAllViews();
  // Measures every view again; the first view whose density changed makes the
  // graphics model redraw the marker (once, whatever the number of views).
  void refresh();

  // The watched geographic data object was changed: follow its design point.
  void geoDataModified(const OdDbObject* pGeoData);
  // The watched object goes away: stop watching it.
  void detachGeoData(const OdDbObject* pGeoData);

  const OdGePoint3d& designPoint() const { return m_designPoint; }
  const OdDbObjectId& geoDataId() const { return m_geoDataId; }
  unsigned int numViews() const { return unsigned(m_views.size()); }

  // The pin's meshes in its own units: the pin stands on the z axis, tip at
  // the origin, 63 units tall (head 21 x 4, neck 21 x 2, tip 21 x 3, needle
  // 13 x 2 points, row after row).
  static const OdGePoint3d* headMesh();
  static const OdGePoint3d* neckMesh();
  static const OdGePoint3d* tipMesh();
  static const OdGePoint3d* needleMesh();

 protected:
  OdUInt32 setAttributesImpl(OdGiDrawableTraits*) const override { return 0; }
  bool worldDrawImpl(OdGiWorldDraw*) const override { return false; }
  void viewportDrawImpl(OdGiViewportDraw* pVd) const override;

  // The reactor notifications the marker answers.
  void modified(const OdDbObject* pObject) override;
  void objectDeleted(const OdDbObject* pObject) override;

 private:
  OdGePoint2d pixelDensity(OdGsView* pView) const;
  void notifyModel();

  std::atomic<long> m_nRefs;
  OdGsCache* m_pGsNode = nullptr;
  mutable std::recursive_mutex m_mutex;
  mutable OdGePoint3d m_designPoint;
  mutable OdDbObjectId m_geoDataId;
  std::map<OdGsView*, OdGePoint2d> m_views;
};

#endif  // OD_ODDBGEODATAMARKER_H
