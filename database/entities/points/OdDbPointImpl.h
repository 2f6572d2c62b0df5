// OdDbPointImpl: the data of a point entity and the bodies of its drawing and geometry operations.
#ifndef OD_ODDBPOINTIMPL_H
#define OD_ODDBPOINTIMPL_H

#include "Ge/OdGePoint3d.h"
#include "OdDb2dEntityImpl.h"
#include "OdDbEntityImpl.h"
#include "OdDbPoint.h"

class OdGeMatrix3d;
class OdGePlane;
class OdGiGeometry;

class OdDbPointImpl : public OdDbEntityImpl, public OdDb2dEntityImpl
{
public:
  static OdDbPointImpl* getImpl(const OdDbPoint* pPoint)
  {
    return static_cast<OdDbPointImpl*>(OdDbEntityImpl::getImpl(pPoint));
  }

  double thickness() const override { return m_thickness; }
  void setThickness(double thickness) override { m_thickness = thickness; }

  // The marker of the point display mode and size in the geometry: square
  // (mode + 64), circle (+ 32), then by the remainder a dot (0), plus (2),
  // cross (3) or tick (4); other remainders draw no inner figure. Drawn in
  // the point's frame, pushed on the geometry and popped also when drawing
  // throws.
  void drawMarker(OdGiGeometry& geometry, int mode, double size) const;

  // The entity operations of a point, kept here until the entity base offers
  // them as virtuals.
  // Always true: a point is planar.
  bool isPlanar() const { return true; }
  // The plane through the position with the normal; planarity 2 (linear).
  OdResult getPlane(OdGePlane& plane, int& planarity) const;
  // Moves the position, turns the normal (scaling the thickness) and keeps
  // the marker's X axis where the matrix takes it. No write check: the
  // public operation does it first.
  OdResult transformBy(const OdGeMatrix3d& xform);

  OdGePoint3d m_position;
  double m_ecsRotation = 0.0;
};

#endif  // OD_ODDBPOINTIMPL_H
