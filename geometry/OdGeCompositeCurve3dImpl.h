// OdGeCompositeCurve3dImpl: the implementation of the composite 3d curve.
#ifndef OD_GE_COMPOSITECURVE3DIMPL_H
#define OD_GE_COMPOSITECURVE3DIMPL_H

#include "OdGeCurve3dImpl.h"

// The shared curve list and the curves' cumulative lengths (worked out when a
// parameter is first converted, since the curves' lengths may be costly).
class OdGeCompositeCurve3dImpl : public OdGeCurve3dImpl
{
  ODGE_DECLARE_POOLED(OdGeCompositeCurve3dImpl)
 public:
  OdGeCompositeCurve3dImpl() : m_bLengthsValid(false) {}
  OdGeCompositeCurve3dImpl(const OdGeCompositeCurve3dImpl& source) = default;
  OdGeCompositeCurve3dImpl(OdGeCurve3d* const* curves, int numCurves);
  explicit OdGeCompositeCurve3dImpl(const OdGeCurve3dPtrArray& curveList);
  OdGeCompositeCurve3dImpl& operator=(const OdGeCompositeCurve3dImpl& source);

  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;
  OdGeEntity3dImpl* copy() const override;

  void getCurveList(OdGeCurve3dPtrArray& curveList) const;
  void setCurveList(const OdGeCurve3dPtrArray& curveList);
  void setCurveList(OdGeCurve3d* const* curves, int numCurves);
  double globalToLocalParam(double param, int& segNum) const;
  double localToGlobalParam(double param, int segNum) const;

 private:
  void updateLengths() const;

  OdGeCurve3dPtrArray m_curves;
  mutable OdGeDoubleArray m_cumulativeLengths;
  mutable bool m_bLengthsValid;
};

#endif  // OD_GE_COMPOSITECURVE3DIMPL_H
