// OdDbTraceImpl: the corners, normal and thickness shared by traces and 2d solids, with their filing and drawing bodies.
#ifndef OD_ODDBTRACEIMPL_H
#define OD_ODDBTRACEIMPL_H

#include "Ge/OdGePoint3d.h"
#include "Gs/OdGsMarker.h"
#include "OdDb2dEntityImpl.h"
#include "OdDbEntityImpl.h"

class OdDbDwgFiler;
class OdDbDxfFiler;
class OdGeMatrix3d;
class OdGePlane;
class OdGiEdgeData;
class OdGiViewportDraw;
class OdGiWorldDraw;

// Corners in world coordinates; files hold them in the entity coordinate
// system of the normal, with one elevation. The outline runs corner 0, 1, 3,
// 2.
class OdDbTraceImpl : public OdDbEntityImpl, public OdDb2dEntityImpl
{
public:
  static OdDbTraceImpl* getImpl(const OdDbEntity* pEntity)
  {
    return static_cast<OdDbTraceImpl*>(OdDbEntityImpl::getImpl(pEntity));
  }

  double thickness() const override { return m_thickness; }
  void setThickness(double thickness) override { m_thickness = thickness; }

  // Corner i in the entity coordinate system of the normal (as stored when
  // the normal is (0, 0, 1)); OdError_InvalidIndex for i above 3 (unsigned).
  OdGePoint3d ocsCorner(int index) const;
  // Takes corners read in entity coordinates to world coordinates.
  void cornersToWcs();

  // The fields after the common entity part. Readers take corners and
  // thickness that are not finite as 0.0 and repair the normal.
  void readDwgCorners(OdDbDwgFiler* pFiler, const OdDbObjectId& id);
  void writeDwgCorners(OdDbDwgFiler* pFiler) const;
  void readDxfCorners(OdDbEntity* pEntity, OdDbDxfFiler* pFiler);
  void writeDxfCorners(OdDbDxfFiler* pFiler) const;
  void readDxfR12(OdDbEntity* pEntity, OdDbDxfFiler* pFiler);
  void writeDxfR12(OdDbDxfFiler* pFiler) const;

  // World drawing: the extents (corners, and the corners moved by the
  // thickness) for an extents request, answering true; false otherwise so
  // that the viewport drawing draws.
  bool drawForExtents(OdGiWorldDraw* pWd) const;
  // Viewport drawing: the fill decision, the flat shell or the prism.
  void drawCorners(const OdDbEntity* pEntity, OdGiViewportDraw* pVd) const;

  // The normal and thickness, then the corners; any matrix, always eOk.
  OdResult transformBy(const OdGeMatrix3d& xform) override;

  // The entity operations of traces and solids, kept here until the entity
  // base offers them as virtuals.
  bool isPlanar() const { return true; }
  // The plane through corner 0 with the normal; planarity 1.
  OdResult getPlane(OdGePlane& plane, int& planarity) const;
  // planeToWorld of the normal.
  OdGeMatrix3d entityCoordinateSystem() const;
  // The edge marker check of the sub-entity queries: eOk for markers 1 to 4
  // with sub-entity kind 2 (edge), eInvalidInput otherwise. The path is the
  // entity's own id with kind 2 and the marker as index.
  static OdResult checkSubentMarker(int subentType, OdGsMarker marker);

  OdGePoint3d m_corners[4];

private:
  void drawShell(OdGiViewportDraw* pVd, const OdGiEdgeData& edges, const OdInt32* faces, const OdGePoint3d* vertices,
                 OdInt32 nVertices, OdInt32 faceListSize, OdInt32 capEntries, bool filled) const;
};

// The 2d solid's record: the trace's, nothing added.
class OdDbSolidImpl : public OdDbTraceImpl
{
};

#endif  // OD_ODDBTRACEIMPL_H
