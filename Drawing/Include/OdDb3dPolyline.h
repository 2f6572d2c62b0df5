// OdDb3dPolyline: the 3d polyline, straight segments through vertex entities in space, optionally fitted with a B-spline.
#ifndef OD_ODDB3DPOLYLINE_H
#define OD_ODDB3DPOLYLINE_H

#include "OdDbCurve.h"
#include "OdDbObjectIterator.h"

class OdDb3dPolylineVertex;
class OdDbCurveImpl;
class OdDbSequenceEnd;
typedef OdSmartPtr<OdDb3dPolylineVertex> OdDb3dPolylineVertexPtr;
typedef OdSmartPtr<OdDbSequenceEnd> OdDbSequenceEndPtr;

namespace OdDb
{
enum Poly3dType
{
  k3dSimplePoly = 0,
  k3dQuadraticFitPoly = 1,
  k3dCubicFitPoly = 2
};
}  // namespace OdDb

// Registered as "AcDb3dPolyline" (DXF "POLYLINE"). The vertices are
// OdDb3dPolylineVertex entities owned in a sequence closed by a SEQEND. The
// curve runs through the vertices that are not control vertices (the
// "drawable" ones): segment i covers the parameters [i, i + 1]; a closed
// polyline adds the segment back to its first drawable vertex.
class OdDb3dPolyline : public OdDbCurve
{
 public:
  ODRX_DECLARE_MEMBERS(OdDb3dPolyline);

  OdDb3dPolyline();
  ~OdDb3dPolyline() override;

  // 0 simple, 1 quadratic fit (spline-fit bit and smooth type 5), 2 cubic fit
  // (bit and 6).
  OdDb::Poly3dType polyType() const;
  // Flags only, the vertices are not touched; OdError eInvalidInput for a
  // type other than 0, 1, 2.
  void setPolyType(OdDb::Poly3dType type);
  // Fits (1, 2) or straightens (0) with SPLINESEGS segments (8 without a
  // database); always eOk, OdError eInvalidInput for other types.
  OdResult changePolyType(OdDb::Poly3dType type);
  void makeClosed();
  void makeOpen();

  OdDbObjectId appendVertex(OdDb3dPolylineVertex* pVertex);
  // After pAfter (null: at the start).
  OdDbObjectId insertVertexAt(const OdDb3dPolylineVertex* pAfter, OdDb3dPolylineVertex* pVertex);
  // After the entity of afterId; an id that does not open inserts at the
  // start, OdError_NotThatKindOfClass for a non-entity.
  OdDbObjectId insertVertexAt(const OdDbObjectId& afterId, OdDb3dPolylineVertex* pVertex);
  // Null when the id does not open; OdError_NotThatKindOfClass for another class.
  OdDb3dPolylineVertexPtr openVertex(const OdDbObjectId& vertexId, OdDbOpenMode mode, bool openErasedOne = false);
  OdDbSequenceEndPtr openSequenceEnd(OdDbOpenMode mode);
  // Over the sequence from its start, erased vertices skipped.
  OdDbObjectIteratorPtr vertexIterator() const;

  // Fits with SPLINETYPE and SPLINESEGS of the database: eNoDatabase without
  // one, eInvalidInput for a SPLINETYPE other than 5 and 6.
  OdResult fitSpline();
  // Turns the vertices into control vertices of a quadratic (1) or cubic (2)
  // B-spline and inserts segments samples per span as fit vertices after the
  // first one. eInvalidInput for another type; eNotApplicable (after
  // straightening) for fewer than 3 control points. Segment counts below 1
  // count as 1.
  OdResult fitSpline(OdDb::Poly3dType type, OdInt16 segments);
  // Removes the fit vertices, makes the others simple, poly type 0.
  void straighten();

  void subClose() override;
  OdResult dxfIn(OdDbDxfFiler* pFiler) override;
  void dxfOut(OdDbDxfFiler* pFiler) const override;
  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;
  OdResult readDxfFieldsR12(OdDbDxfFiler* pFiler) override;
  void writeDxfFieldsR12(OdDbDxfFiler* pFiler) const override;

  // Planar or linear vertex positions (control vertices included).
  bool isPlanar() const override;
  OdResult getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const override;

  bool isClosed() const override;
  bool isPeriodic() const override;
  OdResult startParam(double& startParam) const override;
  OdResult endParam(double& endParam) const override;
  OdResult startPoint(OdGePoint3d& startPoint) const override;
  OdResult endPoint(OdGePoint3d& endPoint) const override;
  OdResult pointAtParam(double param, OdGePoint3d& pointOnCurve) const override;
  OdResult paramAtPoint(const OdGePoint3d& pointOnCurve, double& param) const override;
  OdResult distAtParam(double param, double& dist) const override;
  OdResult paramAtDist(double dist, double& param) const override;
  OdResult firstDerivAtParam(double param, OdGeVector3d& firstDeriv) const override;
  // The zero vector: the segments are straight.
  OdResult secondDerivAtParam(double param, OdGeVector3d& secondDeriv) const override;
  OdResult area(double& area) const override;
  // Each vertex kind's positions in reverse order; the vertex objects stay.
  OdResult reverseCurve() override;
  // A composite of line segments through the simple vertices; eNullExtents
  // when there is none.
  OdResult toGeCurve(OdGeCurve3d*& pGeCurve, const OdGeTol& tol = OdGeContext::defaultTol) const override;
  // From a composite of line segments and polylines (eNotImplementedYet for
  // a polyline itself, eWrongObjectType for other kinds).
  OdResult setFromGeCurve(const OdGeCurve3d& geCurve, OdGeVector3d* pNormal = nullptr,
                          const OdGeTol& tol = OdGeContext::defaultTol) override;
  int vertexIndexOf(const OdDbVertex* pVertex) const override;

 protected:
  explicit OdDb3dPolyline(OdDbCurveImpl* pImpl);
  bool worldDrawImpl(OdGiWorldDraw* pWd) const override;
  OdResult applyTransformImpl(const OdGeMatrix3d& xform) override;
  OdResult explodeImpl(OdRxObjectPtrArray& entitySet) const override;
  OdResult subentPathsAtGsMarkerImpl(int type, OdGsMarker gsMark, const OdGePoint3d& pickPoint,
                                     const OdGeMatrix3d& viewXform, OdDbFullSubentPathArray& paths,
                                     const OdDbObjectIdArray* pEntAndInsertStack) const override;
  OdResult gsMarkersAtSubentPathImpl(const OdDbFullSubentPath& path, OdGsMarkerArray& gsMarkers) const override;
  OdDbEntityPtr subentPtrImpl(const OdDbFullSubentPath& path) const override;
};

typedef OdSmartPtr<OdDb3dPolyline> OdDb3dPolylinePtr;

#endif  // OD_ODDB3DPOLYLINE_H
