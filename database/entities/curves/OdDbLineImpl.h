// OdDbLineImpl: the implementation of lines, a planar entity with two end points.
#ifndef OD_ODDBLINEIMPL_H
#define OD_ODDBLINEIMPL_H

#include "Ge/OdGePoint3d.h"
#include "OdDb2dEntityImpl.h"
#include "Ge/OdGeMatrix3d.h"
#include "OdDbCurveImpl.h"

class OdDbLine;
class OdGeExtents3d;
class OdGePlane;

// A new line has normal (0,0,1), thickness 0 and both points at the origin.
class OdDbLineImpl : public OdDbCurveImpl, public OdDb2dEntityImpl
{
 public:
  OdDbLineImpl() = default;

  static OdDbLineImpl* getImpl(const OdDbLine* pLine);

  // The planar part's thickness; stored unchanged, without check.
  double thickness() const override { return m_thickness; }
  void setThickness(double thickness) override { m_thickness = thickness; }
  // Transforms both points, then the planar part. Always eOk.
  OdResult transformBy(const OdGeMatrix3d& xform) override;
  // The box of the two points, and of both moved by normal x thickness when
  // the thickness is not 0. eOk.
  OdResult geomExtents(OdGeExtents3d& extents) const;
  // The plane through the start point with the normal; planarity 2 (linear).
  OdResult getPlane(OdGePlane& plane, int& planarity) const;
  // The plane-to-world matrix of the normal (arbitrary-axis rule).
  OdGeMatrix3d entityCoordinateSystem() const;

  OdGePoint3d m_startPoint;
  OdGePoint3d m_endPoint;
};

#endif  // OD_ODDBLINEIMPL_H
