// Curve-curve intersection of the public NURBS curve, forwarded to its implementation.
#include "Ge/OdError_GeNotImplemted.h"
#include "Ge/OdGeNurbCurve3d.h"
#include "OdGe_NurbCurve3dImpl.h"

bool OdGe_NurbCurve3dImpl::intersectWith(const OdGeCurve3d&, OdGePoint3dArray&, OdGeIntervalArray&,
                                         const OdGeTol&) const
{
  odgeReportNotImplemented("intersectWith", type());
  return false;
}

bool OdGeNurbCurve3d::intersectWith(const OdGeCurve3d& curve, OdGePoint3dArray& points,
                                    OdGeIntervalArray& intervals, const OdGeTol& tol) const
{
  const OdGe_NurbCurve3dImpl* pImpl = nurbImpl();
  // A front without an implementation has nothing to intersect.
  if (!pImpl)
    return false;
  return pImpl->intersectWith(curve, points, intervals, tol);
}
