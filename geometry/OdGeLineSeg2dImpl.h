// OdGeLineSeg2dImpl: the bounded 2d line segment.
#ifndef OD_GE_LINESEG2DIMPL_H
#define OD_GE_LINESEG2DIMPL_H

#include "OdGeLinearEnt2dImpl.h"

class OdGeCurve2d;

// The carrier line limited to [lower, upper], [0, 1] after every set: the segment
// then runs from the base point to base point + direction. The bounds are not
// kept in order.
class OdGeLineSeg2dImpl : public OdGeLinearEnt2dImpl
{
  ODGE_DECLARE_POOLED(OdGeLineSeg2dImpl)
 public:
  // A degenerate segment at (0, 0), bounds [0, 1].
  OdGeLineSeg2dImpl() : m_lower(0.0), m_upper(1.0) {}
  OdGeLineSeg2dImpl(const OdGePoint2d& startPoint, const OdGePoint2d& endPoint) : m_lower(0.0), m_upper(1.0)
  {
    set(startPoint, endPoint);
  }
  OdGeLineSeg2dImpl(const OdGePoint2d& point, const OdGeVector2d& vect) : m_lower(0.0), m_upper(1.0)
  {
    set(point, vect);
  }
  OdGeLineSeg2dImpl(const OdGeLineSeg2dImpl& source) = default;
  OdGeLineSeg2dImpl& operator=(const OdGeLineSeg2dImpl& source) = default;
  bool operator==(const OdGeLineSeg2dImpl& other) const { return isEqualTo(&other, OdGeContext::defaultTol); }
  bool operator!=(const OdGeLineSeg2dImpl& other) const { return !(*this == other); }

  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;
  OdGeEntity2dImpl* copy() const override;
  // The linear-entity test, then the bounds compared exactly.
  bool isEqualTo(const OdGeEntity2dImpl* pOther, const OdGeTol& tol) const override;
  // On the carrier line and either at an end (within tolerance) or strictly
  // between the ends.
  bool isOn(const OdGePoint2d& pnt, const OdGeTol& tol) const override;
  using OdGeLinearEnt2dImpl::isOn;
  void getInterval(OdGeInterval& range) const override;
  void getInterval(OdGeInterval& range, OdGePoint2d& startPoint, OdGePoint2d& endPoint) const override;
  // Keeps the bounds: evalPoint(t) afterwards is the former evalPoint(lower + upper - t).
  OdGeCurve2dImpl& reverseParam() override;
  OdGeCurve2dImpl& setInterval() override;
  // Stores both bounds whatever the interval's flags say.
  bool setInterval(const OdGeInterval& range) override;
  bool isClosed(const OdGeTol& tol) const override;
  // |direction| * (toParam - fromParam), signed.
  double length(double fromParam, double toParam, double tol) const override;
  double length(double tol) const override;
  bool hasStartPoint(OdGePoint2d& startPoint) const override;
  bool hasEndPoint(OdGePoint2d& endPoint) const override;

  virtual OdGeLineSeg2dImpl& set(const OdGePoint2d& point, const OdGeVector2d& vect);
  virtual OdGeLineSeg2dImpl& set(const OdGePoint2d& startPoint, const OdGePoint2d& endPoint);
  // Not provided: the not-implemented error "set".
  virtual OdGeLineSeg2dImpl& set(const OdGeCurve2d& curve1, const OdGeCurve2d& curve2, double& param1,
                                 double& param2, bool& success);
  virtual OdGeLineSeg2dImpl& set(const OdGeCurve2d& curve, const OdGePoint2d& point, double& param,
                                 bool& success);
  // The perpendicular bisector as an unbounded line.
  virtual void getBisector(OdGeLine2d& line) const;
  virtual OdGePoint2d baryComb(double blendCoeff) const;
  virtual OdGePoint2d startPoint() const;
  virtual OdGePoint2d midPoint() const;
  virtual OdGePoint2d endPoint() const;

 private:
  double m_lower;
  double m_upper;
};

#endif  // OD_GE_LINESEG2DIMPL_H
