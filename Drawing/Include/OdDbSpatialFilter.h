// OdDbSpatialFilter: the clip boundary of a block reference.
#ifndef OD_ODDBSPATIALFILTER_H
#define OD_ODDBSPATIALFILTER_H

#include "Ge/OdGePoint2dArray.h"
#include "OdDbFilter.h"

class OdGeExtents3d;
class OdGeMatrix3d;
class OdGePoint3d;
class OdGeVector3d;
class OdGiClipBoundary;

// A closed 2d boundary in a clip plane, the plane's placement, optional front
// and back distances (1e300: none), the transforms that tie it to the block
// (clip space from world; the inverse block transform at clip time), an
// enabled and an inverted flag. Kept as "SPATIAL" in the "ACAD_FILTER"
// dictionary of a block reference's extension dictionary. An inverted filter
// keeps what lies outside its boundary; files carry it as a keyhole polygon
// and a round-trip xrecord. Registered as "AcDbSpatialFilter", DXF
// "SPATIAL_FILTER". Getters assert read, setters write with undo.
class OdDbSpatialFilter : public OdDbFilter
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbSpatialFilter);

  OdDbSpatialFilter();
  ~OdDbSpatialFilter() override;

  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;
  // The spatial index class.
  OdRxClass* indexClass() const override;

  // The boundary in clip-plane coordinates, the plane (normal; elevation:
  // the plane's distance from the world origin along it), the distances as
  // stored and the enabled flag.
  void getBoundary(OdGePoint2dArray& points, OdGeVector3d& normal, double& elevation,
                   double& frontClip, double& backClip, bool& enabled) const;
  OdGePoint2dArray boundaryPoints() const;
  OdGeVector3d normal() const;
  OdGePoint3d origin() const;
  bool isFrontClipped() const;
  double frontClipDistance() const;
  bool isBackClipped() const;
  double backClipDistance() const;
  bool isEnabled() const;
  bool isInverted() const;
  bool hasCameraPoint() const;
  void getTransforms(OdGeMatrix3d& inverseBlockXform, OdGeMatrix3d& clipSpaceXform) const;
  OdGeMatrix3d inverseBlockTransform() const;
  // The inverse of the clip-space transform.
  OdGeMatrix3d clipSpaceToWorld() const;

  // The clip-space transform becomes the translation by (0, 0, -elevation)
  // times the world-to-plane transform of the normal.
  void setBoundary(const OdGePoint2dArray& points, const OdGeVector3d& normal, double elevation,
                   double frontClip, double backClip, bool enabled);
  // Stores points (shared) and transform; the clipping flags follow the
  // distances (1e300: off); the inverted flag stays.
  void setBoundaryInClipSpace(const OdGePoint2dArray& points, const OdGeMatrix3d& clipSpaceXform,
                              bool enabled, double frontClip, double backClip);
  // Copies the record (not its draw-boundary flag) and clears the inverted flag.
  void setFromClipBoundary(const OdGiClipBoundary& boundary, bool enabled);
  // The boundary from the vertices of a polyline entity (brought into clip
  // space); the plane, distances and enabled flag stay. Answers the result of
  // the conversion, and changes nothing unless it is eOk.
  OdResult setBoundaryFromPolyline(const OdDbObjectId& polylineId);
  // Stores both transforms; nothing else changes.
  void setTransforms(const OdGeMatrix3d& inverseBlockXform, const OdGeMatrix3d& clipSpaceXform);
  // Stores the flag and forgets the keyhole polygon.
  void setInverted(bool inverted);
  // Read check only, no undo: a perspective camera position (never filed).
  void setCameraPoint(const OdGePoint3d& point);

  // The block transform of the block reference that owns the filter (through
  // "ACAD_FILTER" and the extension dictionary); false, transform unchanged,
  // when any link is missing or the owner is no block reference.
  bool ownerBlockTransform(OdGeMatrix3d& xform, OdDbObjectPtr* pBlockRef = nullptr) const;
  // The clip volume in current world coordinates (unlimited distances as
  // 1e10). OdError eNotInitializedYet for fewer than two boundary points.
  void worldExtents(OdGeExtents3d& extents) const;
  void getViewVolume(OdGePoint3d& cameraPoint, OdGePoint3d& target, OdGeVector3d& upVector,
                     double& fieldWidth, double& fieldHeight) const;
  // Whether a box in block coordinates may meet the clip volume.
  bool intersectsExtents(const OdGeExtents3d& extents) const;
  // The record a block reference draws with: the keyhole polygon for an
  // inverted filter, singular transforms replaced by the identity, the frame
  // drawn by XCLIPFRAME (with bForPlot 1, else not 0).
  void getClipBoundary(OdGiClipBoundary& boundary, bool& enabled, bool bForPlot = false) const;

 protected:
  explicit OdDbSpatialFilter(OdDbObjectImpl* pImpl);
};

typedef OdSmartPtr<OdDbSpatialFilter> OdDbSpatialFilterPtr;

// Appends to `keyhole` the ring around the 2d box (min x, min y, max x, max y
// in `box`) and the boundary, joined by a bridge 4e-5 wide; false when no
// valid (simple) polygon results.
bool oddbBuildKeyholePolygon(const OdGePoint2dArray& boundary, const double box[4],
                             OdGePoint2dArray& keyhole);
// Writes the xrecord "ACAD_XREC_ROUNDTRIP" of the object's extension
// dictionary with the two point lists (fewer than two or three points:
// nothing, false).
bool oddbWriteInvertedClipRoundTrip(OdDbObject* pObject, int format, int version,
                                    const OdGePoint2dArray& first, const OdGePoint2dArray& second);
// Reads that xrecord back, then erases it: mode 1 restores the first list and
// compares the second with `current`, mode 0 the other way round. False when
// there is none or it does not match.
bool oddbReadInvertedClipRoundTrip(OdDbObject* pObject, int format, int version,
                                   const OdGePoint2dArray& current, int mode,
                                   OdGePoint2dArray& restored);

#endif  // OD_ODDBSPATIALFILTER_H
