// OdDbLine: the straight segment between two points, with a thickness and a normal.
#ifndef OD_ODDBLINE_H
#define OD_ODDBLINE_H

#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeVector3d.h"
#include "OdDbCurve.h"

class OdDbLineImpl;

// Registered as "AcDbLine" (DXF "LINE"). Both points are world coordinates in
// memory and in every file. The parameter is the distance from the start
// point, from 0 to the length. Getters need the object open for read, setters
// open for write (with undo).
class OdDbLine : public OdDbCurve
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbLine);

  // Entity operations of this kind.
  bool isPlanar() const override;
  OdResult getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const override;

  OdDbLine();
  ~OdDbLine() override;

  OdGePoint3d startPoint() const;
  void setStartPoint(const OdGePoint3d& point);
  OdGePoint3d endPoint() const;
  void setEndPoint(const OdGePoint3d& point);
  // Extrusion length along the normal; any value, negative included.
  double thickness() const;
  void setThickness(double thickness);
  // The unit normal. The setter normalises; a vector not longer than the
  // global vector tolerance throws OdError eInvalidInput.
  OdGeVector3d normal() const;
  void setNormal(const OdGeVector3d& normal);

  using OdDbCurve::startPoint;
  using OdDbCurve::endPoint;

  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;
  OdResult readDxfFieldsR12(OdDbDxfFiler* pFiler) override;
  void writeDxfFieldsR12(OdDbDxfFiler* pFiler) const override;

  bool isClosed() const override;
  bool isPeriodic() const override;
  OdResult startParam(double& startParam) const override;
  // The length.
  OdResult endParam(double& endParam) const override;
  OdResult startPoint(OdGePoint3d& startPoint) const override;
  OdResult endPoint(OdGePoint3d& endPoint) const override;
  // eDegenerateGeometry for a line of length 0. The point is written for any
  // finite parameter; the answer is eInvalidInput outside [0, length].
  OdResult pointAtParam(double param, OdGePoint3d& pointOnCurve) const override;
  // eDegenerateGeometry for a line of length 0; eInvalidInput for a point
  // off the segment (the projected parameter is written all the same).
  OdResult paramAtPoint(const OdGePoint3d& pointOnCurve, double& param) const override;
  // The parameter is the distance: both answer their argument.
  OdResult distAtParam(double param, double& dist) const override;
  OdResult paramAtDist(double dist, double& param) const override;
  // End point minus start point at every parameter.
  OdResult firstDerivAtParam(double param, OdGeVector3d& firstDeriv) const override;
  OdResult secondDerivAtParam(double param, OdGeVector3d& secondDeriv) const override;
  OdResult area(double& area) const override;
  // Swaps the two points.
  OdResult reverseCurve() override;
  // A line segment with the line's parameters; eInvalidInput for length 0.
  OdResult toGeCurve(OdGeCurve3d*& pGeCurve, const OdGeTol& tol = OdGeContext::defaultTol) const override;
  // From a line segment (eWrongObjectType for another kind). Without a
  // normal the normal becomes a perpendicular of the segment's direction.
  OdResult setFromGeCurve(const OdGeCurve3d& geCurve, OdGeVector3d* pNormal = nullptr,
                          const OdGeTol& tol = OdGeContext::defaultTol) override;

 protected:
  explicit OdDbLine(OdDbCurveImpl* pImpl);
  // One two-point polyline with the line's normal; always true.
  bool worldDrawImpl(OdGiWorldDraw* pWd) const override;

 protected:
  void entityCoordinateSystem(OdGeMatrix3d& xform) const override;
  OdResult applyTransformImpl(const OdGeMatrix3d& xform) override;
  OdResult geomExtentsImpl(OdGeExtents3d& extents) const override;
};

typedef OdSmartPtr<OdDbLine> OdDbLinePtr;

#endif  // OD_ODDBLINE_H
