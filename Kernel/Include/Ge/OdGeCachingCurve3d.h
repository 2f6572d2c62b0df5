// OdGeCachingCurve3d: a curve answered from a chord polyline sampled once from
// another curve.
#ifndef OD_GE_ODGECACHINGCURVE3D_H
#define OD_GE_ODGECACHINGCURVE3D_H

#include "Ge/OdGeCurve3d.h"

class OdGeCachingCurve3dImpl;

// Samples the source curve once, at construction, within an approximation
// epsilon, and from then on answers points, the interval, lengths and the
// parameter at a length by straight interpolation between the samples, in the
// source curve's own parameters. Kind kExternalCurve3d. The source curve is not
// owned: it must outlive the caching curve and its copies, and later changes to
// it are not seen. Editing operations (transformBy, reverseParam, setInterval,
// paramOf, isPlanar, isLinear, isPeriodic, getSplitCurves, sampling within an
// epsilon) throw OdError(eNotImplementedYet).
class OdGeCachingCurve3d : public OdGeCurve3d
{
 public:
  OdGeCachingCurve3d(const OdGeCurve3d& curve, double approxEps);
  // Shares the other's samples.
  OdGeCachingCurve3d(const OdGeCachingCurve3d& source);

  // The curve the samples were taken from.
  const OdGeCurve3d* sourceCurve() const;

  // Shares the other's samples, in place.
  OdGeCachingCurve3d& operator=(const OdGeCachingCurve3d& source);

 private:
  OdGeCachingCurve3dImpl* cachingImpl() const;
};

#endif  // OD_GE_ODGECACHINGCURVE3D_H
