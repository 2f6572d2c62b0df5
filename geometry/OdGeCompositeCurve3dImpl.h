// OdGeCompositeCurve3dImpl: the implementation of the composite 3d curve.
#ifndef OD_GE_COMPOSITECURVE3DIMPL_H
#define OD_GE_COMPOSITECURVE3DIMPL_H

#include "Ge/OdGeInterval.h"
#include "Ge/OdGeIntervalArray.h"
#include "OdGeCurve3dImpl.h"

// A chain of member curves behaving as one curve parameterised by arc length:
// a global parameter is the length of the members before its member plus the
// length along that member from the lower bound of the member's own interval.
// Each member's length and interval are cached by the update that ends every
// operation changing the member list; the members can change behind the
// composite's back (through a shared list), and the cache then stays as it was
// until the next update.
class OdGeCompositeCurve3dImpl : public OdGeCurve3dImpl
{
  ODGE_DECLARE_POOLED(OdGeCompositeCurve3dImpl)
 public:
  // One member: the line segment from (0, 0, 0) to (1, 0, 0).
  OdGeCompositeCurve3dImpl();
  // The members are copied; the cached lengths and intervals are shared.
  OdGeCompositeCurve3dImpl(const OdGeCompositeCurve3dImpl& source);
  // Copies of the `numCurves` curves (null entries are skipped).
  OdGeCompositeCurve3dImpl(OdGeCurve3d* const* curves, int numCurves);
  // Shares the list's buffer and so its curves.
  explicit OdGeCompositeCurve3dImpl(const OdGeCurve3dPtrArray& curveList);
  // Copies each member of the source and shares its cached data; no update.
  OdGeCompositeCurve3dImpl& operator=(const OdGeCompositeCurve3dImpl& source);

  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;
  OdGeEntity3dImpl* copy() const override;
  // Same kind, pairwise equal members, and the cached lengths, member intervals
  // and interval bounds within the tolerance's point value.
  bool isEqualTo(const OdGeEntity3dImpl* pOther, const OdGeTol& tol) const override;
  // Transforms every member in place (curves shared with other holders too).
  OdGeEntity3dImpl& transformBy(const OdGeMatrix3d& xfm) override;

  void getInterval(OdGeInterval& range) const override;
  using OdGeCurve3dImpl::getInterval;
  // Reverses the member order and each member (in place), then updates.
  OdGeCurve3dImpl& reverseParam() override;
  // Stores an interval bounded on both sides (true); the next update replaces it
  // with the natural interval [0, total length].
  bool setInterval(const OdGeInterval& range) override;
  using OdGeCurve3dImpl::setInterval;
  // The nearest member point's global parameter, wrapped into the stored
  // interval for a closed composite. No member throws OdError_InvalidIndex.
  double paramOf(const OdGePoint3d& point, const OdGeTol& tol) const override;
  // Always false, also for a closed composite; the period is not written.
  bool isPeriodic(double& period) const override;
  // toParam - fromParam, signed: the parameter is the arc length.
  double length(double fromParam, double toParam, double tol) const override;
  using OdGeCurve3dImpl::length;
  // datum +- length, not clamped.
  double paramAtLength(double datumParam, double length, bool posParamDir,
                       double tol) const override;
  bool hasStartPoint(OdGePoint3d& startPoint) const override;
  bool hasEndPoint(OdGePoint3d& endPoint) const override;
  OdGePoint3d evalPoint(double param) const override;
  // The member's derivatives with respect to its own parameter.
  OdGePoint3d evalPoint(double param, int numDeriv, OdGeVector3dArray& derivatives) const override;
  using OdGeCurve3dImpl::appendSamplePoints;
  // The members' samples between the two global parameters; of each run of
  // consecutive equal points in the whole array only the first remains.
  void appendSamplePoints(double fromParam, double toParam, double approxEps,
                          OdGePoint3dArray& pointArray,
                          OdGeDoubleArray* pParamArray) const override;

  // Shares the member list into `curveList` (its old buffer is released).
  virtual void getCurveList(OdGeCurve3dPtrArray& curveList) const;
  virtual OdGeCompositeCurve3dImpl& setCurveList(const OdGeCurve3dPtrArray& curveList);
  virtual OdGeCompositeCurve3dImpl& setCurveList(OdGeCurve3d* const* curves, int numCurves);
  // The member index (into `segNum`) and its own parameter of a global one. A
  // closed composite wraps the parameter first; a joint resolves to the end of
  // the member before it. No member, or a parameter beyond the total length
  // plus 1e-10, reports code 5 (then 0.0, `segNum` untouched).
  virtual double globalToLocalParam(double param, int& segNum) const;
  // The global parameter of member `segNum`'s own parameter; an index outside
  // the member list throws OdError_InvalidIndex.
  virtual double localToGlobalParam(double param, int segNum) const;

 private:
  // Recomputes the cached member lengths, member intervals and the natural
  // interval from the members.
  void updateMemberData();
  // For a closed composite, moves the parameter by whole total lengths into the
  // natural (or the stored) interval; in one step, so far-off parameters cost
  // nothing extra. A total length that is not positive and finite wraps nothing.
  double wrapParam(bool useNaturalInterval, double param) const;
  // A new shared pointer to a plain curve front holding a copy of the curve's
  // implementation; empty for a null curve or one without implementation.
  static OdSharedPtr<OdGeCurve3d> copyOfCurve(const OdGeCurve3d* pCurve);
  // The member curve at an index, null when the element holds nothing.
  const OdGeCurve3d* member(OdUInt32 index) const { return m_curves[index].get(); }

  OdGeCurve3dPtrArray m_curves;
  OdGeDoubleArray m_lengths;
  OdGeIntervalArray m_intervals;
  OdGeInterval m_interval;
};

#endif  // OD_GE_COMPOSITECURVE3DIMPL_H
