// OdGeLengthScaledCurve3dImpl: the implementation of the length-scaled curve.
#ifndef OD_GE_LENGTHSCALEDCURVE3DIMPL_H
#define OD_GE_LENGTHSCALEDCURVE3DIMPL_H

#include "OdGeCurve3dImpl.h"

// A source curve (not owned, read at every call) whose lengths are multiplied by
// the scale; parameters and the interval are the source's own. Keeps the curve
// base's kind.
class OdGeLengthScaledCurve3dImpl : public OdGeCurve3dImpl
{
  ODGE_DECLARE_POOLED(OdGeLengthScaledCurve3dImpl)
 public:
  OdGeLengthScaledCurve3dImpl(const OdGeCurve3d& curve, double scale);
  OdGeLengthScaledCurve3dImpl(const OdGeLengthScaledCurve3dImpl& source) = default;
  OdGeLengthScaledCurve3dImpl& operator=(const OdGeLengthScaledCurve3dImpl& source) = default;

  OdGeEntity3dImpl* copy() const override;
  // Equal source curves under `tol` and scales within 1e-10.
  bool isEqualTo(const OdGeEntity3dImpl* pOther, const OdGeTol& tol) const override;
  OdGeEntity3dImpl& transformBy(const OdGeMatrix3d& xfm) override;

  // The source curve's interval.
  void getInterval(OdGeInterval& range) const override;
  using OdGeCurve3dImpl::getInterval;
  OdGeCurve3dImpl& reverseParam() override;
  OdGeCurve3dImpl& setInterval() override;
  bool setInterval(const OdGeInterval& range) override;
  OdGeEntity3d* project(const OdGePlane& projectionPlane, const OdGeVector3d& projectDirection,
                        const OdGeTol& tol) const override;
  double paramOf(const OdGePoint3d& point, const OdGeTol& tol) const override;
  bool isPlanar(OdGePlane& plane, const OdGeTol& tol) const override;
  bool isLinear(OdGeLine3d& line, const OdGeTol& tol) const override;
  bool isPeriodic(double& period) const override;
  // The source's length between the parameters times the scale.
  double length(double fromParam, double toParam, double tol) const override;
  using OdGeCurve3dImpl::length;
  // The source's paramAtLength over length / scale.
  double paramAtLength(double datumParam, double length, bool posParamDir,
                       double tol) const override;
  void getSplitCurves(double param, OdGeCurve3d*& piece1, OdGeCurve3d*& piece2) const override;
  bool hasStartPoint(OdGePoint3d& startPoint) const override;
  bool hasEndPoint(OdGePoint3d& endPoint) const override;
  OdGePoint3d evalPoint(double param) const override;
  OdGePoint3d evalPoint(double param, int numDeriv, OdGeVector3dArray& derivatives) const override;
  using OdGeCurve3dImpl::appendSamplePoints;
  void appendSamplePoints(double fromParam, double toParam, double approxEps,
                          OdGePoint3dArray& pointArray,
                          OdGeDoubleArray* pParamArray) const override;

  const OdGeCurve3d* sourceCurve() const { return m_pSource; }
  double scale() const { return m_scale; }

 private:
  const OdGeCurve3d* m_pSource;
  double m_scale;
};

#endif  // OD_GE_LENGTHSCALEDCURVE3DIMPL_H
