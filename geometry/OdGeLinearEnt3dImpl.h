// OdGeLinearEnt3dImpl: the line data shared by the 3d line and segment implementations.
#ifndef OD_GE_LINEARENT3DIMPL_H
#define OD_GE_LINEARENT3DIMPL_H

#include "OdGeCurve3dImpl.h"

class OdGePlanarEntImpl;

// A point and a direction (not normalised); parameter t gives point + t * direction.
class OdGeLinearEnt3dImpl : public OdGeCurve3dImpl
{
 public:
  OdGeLinearEnt3dImpl() : m_direction(1.0, 0.0, 0.0) {}
  OdGeLinearEnt3dImpl(const OdGePoint3d& point, const OdGeVector3d& direction)
      : m_point(point), m_direction(direction)
  {
  }
  OdGeLinearEnt3dImpl(const OdGeLinearEnt3dImpl& source) = default;
  OdGeLinearEnt3dImpl& operator=(const OdGeLinearEnt3dImpl& source) = default;

  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;

  // (p - point) . direction / |direction|^2, not clamped; 0 for a zero direction.
  double paramOf(const OdGePoint3d& point, const OdGeTol& tol) const override;
  OdGePoint3d evalPoint(double param) const override;
  using OdGeCurve3dImpl::evalPoint;

  // The crossing point of two linear entities (see OdGeLinearEnt3d).
  virtual bool intersectWith(const OdGeLinearEnt3dImpl& line, OdGePoint3d& intPt,
                             const OdGeTol& tol) const;

  // The stored point.
  const OdGePoint3d& pointOnLine() const { return m_point; }
  // The stored direction normalised (returned unchanged when it is zero-length).
  OdGeVector3d direction() const;
  // The stored direction.
  const OdGeVector3d& rawDirection() const { return m_direction; }
  // Distance from `point` to the infinite line (to the point when the direction is zero).
  double distanceToLine(const OdGePoint3d& point) const;

 protected:
  OdGePoint3d m_point;
  OdGeVector3d m_direction;
};

#endif  // OD_GE_LINEARENT3DIMPL_H
