// OdGeCompositeCurve3d: a chain of 3d curves parameterised as one.
#ifndef OD_GE_ODGECOMPOSITECURVE3D_H
#define OD_GE_ODGECOMPOSITECURVE3D_H

#include "Ge/OdGeCurve3d.h"

class OdGeCompositeCurve3dImpl;

// The composite parameter runs by arc length: from 0 at the start of the first
// curve, each curve adding its length (measured over the curve's own interval
// when the list is set). A closed composite wraps parameters outside its
// interval by whole lengths.
class OdGeCompositeCurve3d : public OdGeCurve3d
{
 public:
  // One curve: the line segment from (0, 0, 0) to (1, 0, 0).
  OdGeCompositeCurve3d();
  // Copies of the source's curves.
  OdGeCompositeCurve3d(const OdGeCompositeCurve3d& source);
  // Copies of the `numCurves` curves (null entries are skipped). A curve whose
  // interval is not bounded reports code 5 through the error hook.
  OdGeCompositeCurve3d(OdGeCurve3d* const* curves, int numCurves);
  // Shares the curves of the list.
  explicit OdGeCompositeCurve3d(const OdGeCurve3dPtrArray& curveList);

  // Shares the curve list into `curveList` (its old buffer is released).
  void getCurveList(OdGeCurve3dPtrArray& curveList) const;
  OdGeCompositeCurve3d& setCurveList(const OdGeCurve3dPtrArray& curveList);
  OdGeCompositeCurve3d& setCurveList(OdGeCurve3d* const* curves, int numCurves);

  // The curve index and the parameter on that curve of a composite parameter;
  // a joint belongs to the end of the curve before it. A parameter beyond the
  // last curve (by more than 1e-10), or an empty list, reports code 5 through
  // the error hook (then 0.0 with `segNum` untouched).
  double globalToLocalParam(double param, int& segNum) const;
  // The composite parameter of `param` on curve `segNum`; an index outside the
  // list throws OdError_InvalidIndex.
  double localToGlobalParam(double param, int segNum) const;

  // Between two composite curves the curves are copied in place; otherwise a
  // copy of the other's implementation replaces this one's.
  OdGeCompositeCurve3d& operator=(const OdGeCompositeCurve3d& compCurve);

 private:
  OdGeCompositeCurve3dImpl* compositeImpl() const;
};

#endif  // OD_GE_ODGECOMPOSITECURVE3D_H
