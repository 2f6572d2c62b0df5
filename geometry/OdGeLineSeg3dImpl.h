// OdGeLineSeg3dImpl: the implementation of the bounded 3d line segment.
#ifndef OD_GE_LINESEG3DIMPL_H
#define OD_GE_LINESEG3DIMPL_H

#include "Ge/OdGeInterval.h"
#include "OdGeLinearEnt3dImpl.h"

// Line data plus the parameter interval, [0, 1] unless set otherwise.
class OdGeLineSeg3dImpl : public OdGeLinearEnt3dImpl
{
  ODGE_DECLARE_POOLED(OdGeLineSeg3dImpl)
 public:
  // From the origin to (1, 0, 0).
  OdGeLineSeg3dImpl() : m_interval(0.0, 1.0) {}
  OdGeLineSeg3dImpl(const OdGePoint3d& startPoint, const OdGePoint3d& endPoint)
      : m_interval(0.0, 1.0)
  {
    set(startPoint, endPoint);
  }
  OdGeLineSeg3dImpl(const OdGePoint3d& point, const OdGeVector3d& vect) : m_interval(0.0, 1.0)
  {
    set(point, vect);
  }
  OdGeLineSeg3dImpl(const OdGeLineSeg3dImpl& source) = default;
  OdGeLineSeg3dImpl& operator=(const OdGeLineSeg3dImpl& source);

  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;
  OdGeEntity3dImpl* copy() const override;
  // Off when farther than the tolerance's point value from the line; on at either
  // end point; otherwise on exactly when the point lies strictly between the ends.
  bool isOn(const OdGePoint3d& pnt, const OdGeTol& tol) const override;
  bool isOn(const OdGePoint3d& point, double& param, const OdGeTol& tol) const override;
  using OdGeLinearEnt3dImpl::isOn;
  void getInterval(OdGeInterval& range) const override;
  void getInterval(OdGeInterval& range, OdGePoint3d& startPoint,
                   OdGePoint3d& endPoint) const override;
  double length(double fromParam, double toParam, double tol) const override;
  double length(double tol) const override;
  double paramAtLength(double datumParam, double length, bool posParamDir,
                       double tol) const override;
  bool hasStartPoint(OdGePoint3d& startPoint) const override;
  bool hasEndPoint(OdGePoint3d& endPoint) const override;

  void getBisector(OdGePlane& plane) const;
  OdGePoint3d baryComb(double blendCoeff) const;
  OdGePoint3d startPoint() const;
  OdGePoint3d midPoint() const;
  OdGePoint3d endPoint() const;
  // Point and direction stored, interval reset to [0, 1].
  OdGeLineSeg3dImpl& set(const OdGePoint3d& point, const OdGeVector3d& vect);
  // Direction endPoint - startPoint, interval [0, 1].
  OdGeLineSeg3dImpl& set(const OdGePoint3d& startPoint, const OdGePoint3d& endPoint);
  // Not provided: the not-implemented error "set".
  virtual OdGeLineSeg3dImpl& set(const OdGeCurve3d& curve1, const OdGeCurve3d& curve2,
                                 double& param1, double& param2, bool& success);
  virtual OdGeLineSeg3dImpl& set(const OdGeCurve3d& curve, const OdGePoint3d& point, double& param,
                                 bool& success);

  // Height of the triangle (start, end, point) over the segment's line; 0 when the
  // point is on the segment, at an end, or the segment is degenerate.
  double perpDistanceTo(const OdGePoint3d& point) const;

 private:
  OdGeInterval m_interval;
};

#endif  // OD_GE_LINESEG3DIMPL_H
