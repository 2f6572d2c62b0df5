// OdGeCachingCurve3dImpl: the implementation of the caching curve.
#ifndef OD_GE_CACHINGCURVE3DIMPL_H
#define OD_GE_CACHINGCURVE3DIMPL_H

#include "Ge/OdGeDoubleArray.h"
#include "Ge/OdGePoint3dArray.h"
#include "OdGeCurve3dImpl.h"

// The chord polyline of a source curve, sampled once: the samples, the source
// curve's parameter of each (non-decreasing) and the chord lengths. The cache
// never changes after construction, so copies share the three arrays. Locating
// a parameter is a bisection over the parameters.
class OdGeCachingCurve3dImpl : public OdGeCurve3dImpl
{
  ODGE_DECLARE_POOLED(OdGeCachingCurve3dImpl)
 public:
  // Samples `curve` over its own interval within `approxEps`. The curve is not
  // owned and must outlive this object and its copies.
  OdGeCachingCurve3dImpl(const OdGeCurve3d& curve, double approxEps);
  OdGeCachingCurve3dImpl(const OdGeCachingCurve3dImpl& source);
  // Shares the other's arrays and copies the source pointer and count.
  OdGeCachingCurve3dImpl& operator=(const OdGeCachingCurve3dImpl& source);

  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;
  OdGeEntity3dImpl* copy() const override;
  // Equal source curves under `tol`, equal counts, the samples equal under
  // `tol`, parameters and chord lengths within 1e-10.
  bool isEqualTo(const OdGeEntity3dImpl* pOther, const OdGeTol& tol) const override;
  OdGeEntity3dImpl& transformBy(const OdGeMatrix3d& xfm) override;

  // [first parameter, last parameter]; an empty cache throws
  // OdError_InvalidIndex.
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
  // Along the chords; the tolerance is not used.
  double length(double fromParam, double toParam, double tol) const override;
  using OdGeCurve3dImpl::length;
  // Walks the chords from the datum; the tolerance is not used (the default
  // vector tolerance serves). Beyond either end gives that end's parameter.
  double paramAtLength(double datumParam, double length, bool posParamDir,
                       double tol) const override;
  void getSplitCurves(double param, OdGeCurve3d*& piece1, OdGeCurve3d*& piece2) const override;
  bool hasStartPoint(OdGePoint3d& startPoint) const override;
  bool hasEndPoint(OdGePoint3d& endPoint) const override;
  // On the chord that holds the parameter, extended past the ends.
  OdGePoint3d evalPoint(double param) const override;
  // The chord's constant first derivative; higher ones are zero.
  OdGePoint3d evalPoint(double param, int numDeriv, OdGeVector3dArray& derivatives) const override;
  using OdGeCurve3dImpl::appendSamplePoints;
  void appendSamplePoints(double fromParam, double toParam, double approxEps,
                          OdGePoint3dArray& pointArray,
                          OdGeDoubleArray* pParamArray) const override;

  const OdGeCurve3d* sourceCurve() const { return m_pSource; }

 private:
  // The index of the first sample of the chord holding `param`. No sample
  // throws OdError(eDegenerateGeometry), and so does a parameter outside the
  // cached range by more than the default vector tolerance (with three samples
  // or more).
  OdUInt32 findSegment(double param) const;
  // The point at `param` on chord `index`.
  OdGePoint3d pointOnChord(OdUInt32 index, double param) const;

  const OdGeCurve3d* m_pSource;
  OdGePoint3dArray m_points;
  OdGeDoubleArray m_params;
  OdGeDoubleArray m_chords;
  OdInt32 m_count;
};

#endif  // OD_GE_CACHINGCURVE3DIMPL_H
