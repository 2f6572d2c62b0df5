// OdDbArcImpl: the implementation of arcs, a circle with a start and an end angle.
#ifndef OD_ODDBARCIMPL_H
#define OD_ODDBARCIMPL_H

#include "OdDbCircleImpl.h"

class OdDbArc;

// Angles in radians; 0 and 0 for a new arc.
class OdDbArcImpl : public OdDbCircleImpl
{
 public:
  OdDbArcImpl() = default;

  static OdDbArcImpl* getImpl(const OdDbArc* pArc);

  // An angle brought into [0, 2 pi), as the public setters store it.
  static double normalizedAngle(double angle);
  // The end angle raised by whole turns into [start, start + 2 pi).
  double endParam() const;
  // Whether the parameter lies within the range, 1e-10 tolerance.
  bool inRange(double param) const;

  // Both subclasses: "AcDbCircle", then "AcDbArc" with the angles.
  OdResult readDxfCircle(OdDbDxfFiler* pFiler, OdDbObject* pObject) override;
  void writeDxfCircle(OdDbDxfFiler* pFiler) const override;
  // The circle's transformation, with the angles taken along; a mirror swaps
  // them.
  OdResult transformBy(const OdGeMatrix3d& xform) override;

  double m_startAngle = 0.0;
  double m_endAngle = 0.0;
};

#endif  // OD_ODDBARCIMPL_H
