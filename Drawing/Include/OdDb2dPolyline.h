// OdDb2dPolyline: the old-style planar polyline, a header entity owning a chain of 2d vertices closed by a sequence end.
#ifndef OD_ODDB2DPOLYLINE_H
#define OD_ODDB2DPOLYLINE_H

#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeVector3d.h"
#include "OdDbCurve.h"
#include "OdDbObjectIterator.h"

class OdDb2dVertex;
class OdDbSequenceEnd;
typedef OdSmartPtr<OdDb2dVertex> OdDb2dVertexPtr;
typedef OdSmartPtr<OdDbSequenceEnd> OdDbSequenceEndPtr;

namespace OdDb
{
// The kind of a 2d polyline, from its flags and curve type (never stored).
enum Poly2dType
{
  kSimplePoly = 0,
  kFitCurvePoly = 1,
  kQuadSplinePoly = 2,
  kCubicSplinePoly = 3
};
}  // namespace OdDb

// Registered as "AcDb2dPolyline" (DXF "POLYLINE"). The header keeps the flags
// (1 closed, 2 curve-fit, 4 spline-fit, 128 continuous linetype generation),
// the curve type (5 quadratic, 6 cubic), the plane (unit normal and
// elevation), the thickness and the default widths; each vertex keeps its
// plane coordinates, widths, bulge and kind. The curve's parameter k + f lies
// on the segment that starts at the k-th vertex that is not a spline control
// vertex. Getters need the polyline open for read, setters open for write.
class OdDb2dPolyline : public OdDbCurve
{
 public:
  ODRX_DECLARE_MEMBERS(OdDb2dPolyline);

  OdDb2dPolyline();
  ~OdDb2dPolyline() override;

  OdDb::Poly2dType polyType() const;
  // Only the header changes (flags and curve type); values outside 0..3 change nothing.
  void setPolyType(OdDb::Poly2dType type);
  // Changes the vertices to the type (straightening, curve or spline fit);
  // OdError eInvalidInput for a value outside 0..3.
  OdResult convertToPolyType(OdDb::Poly2dType type);

  void makeClosed();
  void makeOpen();
  bool isLinetypeGenerationOn() const;
  void setLinetypeGenerationOn();
  void setLinetypeGenerationOff();

  double defaultStartWidth() const;
  void setDefaultStartWidth(double width);
  double defaultEndWidth() const;
  void setDefaultEndWidth(double width);
  double thickness() const;
  void setThickness(double thickness);
  double elevation() const;
  void setElevation(double elevation);
  OdGeVector3d normal() const;
  // OdError eInvalidInput for a vector not longer than the global tolerance.
  void setNormal(const OdGeVector3d& normal);

  // Adds the vertex at the end, as it is; its id when the polyline is in a database.
  OdDbObjectId appendVertex(OdDb2dVertex* pVertex);
  // Inserts the vertex after the index vertex (first for a null index); unset
  // (negative) widths take the defaults and the vertex takes the polyline's
  // common properties. OdError eInvalidInput for an object that is no 2d vertex.
  OdDbObjectId insertVertexAt(const OdDbObjectId& indexVertexId, OdDb2dVertex* pNewVertex);
  OdDbObjectId insertVertexAt(const OdDb2dVertex* pIndexVertex, OdDb2dVertex* pNewVertex);
  OdDb2dVertexPtr openVertex(const OdDbObjectId& vertexId, OdDbOpenMode mode, bool openErasedOne = false);
  // The vertices in chain order, erased ones skipped.
  OdDbObjectIteratorPtr vertexIterator() const;
  OdDbSequenceEndPtr openSequenceEnd(OdDbOpenMode mode);
  // The vertex's x and y at the elevation, in world coordinates.
  OdGePoint3d vertexPosition(const OdDb2dVertex& vertex) const;

  // Removes fit vertices, resets the bulges: a simple polyline.
  void straighten();
  OdResult curveFit();
  // With the database's SPLINETYPE and SPLINESEGS; eNoDatabase outside one.
  OdResult splineFit();
  // Type kQuadSplinePoly or kCubicSplinePoly; a negative segment count curve-fits the result as well.
  OdResult splineFit(OdDb::Poly2dType splineType, OdInt16 splineSegs);

  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;
  OdResult readDxfFieldsR12(OdDbDxfFiler* pFiler) override;
  void writeDxfFieldsR12(OdDbDxfFiler* pFiler) const override;
  // The header, then the VERTEX records up to the SEQEND.
  OdResult dxfIn(OdDbDxfFiler* pFiler) override;
  void dxfOut(OdDbDxfFiler* pFiler) const override;

  bool isPlanar() const override;
  OdResult getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const override;
  // One line or arc per segment; widths are dropped.
  OdResult explodeGeometry(OdRxObjectPtrArray& entitySet) const override;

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
  OdResult secondDerivAtParam(double param, OdGeVector3d& secondDeriv) const override;
  OdResult area(double& area) const override;
  // Reverses the simple and curve-fit vertices, the control vertices and the
  // spline-fit vertices each among themselves.
  OdResult reverseCurve() override;
  // A composite of line segments and arcs; eNullExtents when no segment has a length.
  OdResult toGeCurve(OdGeCurve3d*& pGeCurve, const OdGeTol& tol = OdGeContext::defaultTol) const override;
  // From a planar composite of line segments and arcs (or polylines).
  OdResult setFromGeCurve(const OdGeCurve3d& geCurve, OdGeVector3d* pNormal = nullptr,
                          const OdGeTol& tol = OdGeContext::defaultTol) override;
  // Position among all vertices, spline control vertices included; 0 when not found.
  int vertexIndexOf(const OdDbVertex* pVertex) const override;

  using OdDbCurve::startPoint;
  using OdDbCurve::endPoint;

 protected:
  explicit OdDb2dPolyline(OdDbCurveImpl* pImpl);
  // Draws through a lightweight polyline of the same geometry; always true.
  bool worldDrawImpl(OdGiWorldDraw* pWd) const override;
  // The sequence end is created once a modified polyline in a database is closed.
  void subClose() override;

  void entityCoordinateSystem(OdGeMatrix3d& xform) const override;
  // eCannotTransformByNonUniformScalingMatrix unless uniformly scaled and orthogonal.
  OdResult applyTransformImpl(const OdGeMatrix3d& xform) override;
  OdResult explodeImpl(OdRxObjectPtrArray& entitySet) const override;
  OdResult subentPathsAtGsMarkerImpl(int type, OdGsMarker gsMark, const OdGePoint3d& pickPoint,
                                     const OdGeMatrix3d& viewXform, OdDbFullSubentPathArray& subentPaths,
                                     const OdDbObjectIdArray* pEntAndInsertStack) const override;
  OdResult gsMarkersAtSubentPathImpl(const OdDbFullSubentPath& path, OdGsMarkerArray& gsMarkers) const override;
  OdDbEntityPtr subentPtrImpl(const OdDbFullSubentPath& path) const override;
};

typedef OdSmartPtr<OdDb2dPolyline> OdDb2dPolylinePtr;

#endif  // OD_ODDB2DPOLYLINE_H
