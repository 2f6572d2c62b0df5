// OdGeSegmentChain2d: a 2d chain of line and arc segments with a closed flag.
#ifndef OD_GE_ODGESEGMENTCHAIN2D_H
#define OD_GE_ODGESEGMENTCHAIN2D_H

#include "Ge/OdGeDoubleArray.h"
#include "Ge/OdGePoint2dArray.h"
#include "Ge/OdGeSplineEnt2d.h"

class OdGeKnotVector;
class OdGeSegmentChain2dImpl;

// Vertices and bulges as in OdGePolyline2d; a closed chain has a real closing
// segment from its last vertex back to its first, bulged by entry n - 1 of the
// bulges when that entry exists. Callers fill the arrays through the writable
// accessors, which stay valid while the front keeps its implementation.
class OdGeSegmentChain2d : public OdGeSplineEnt2d
{
 public:
  // No vertices, not closed.
  OdGeSegmentChain2d();
  OdGeSegmentChain2d(const OdGeSegmentChain2d& source);
  // Shares the vertex array, no bulges; closed when the first point equals the
  // last (an empty array throws OdError_InvalidIndex).
  explicit OdGeSegmentChain2d(const OdGePoint2dArray& points);
  // Not provided: the not-implemented error "OdGeSegmentChain2dImpl".
  OdGeSegmentChain2d(const OdGeKnotVector& knots, const OdGePoint2dArray& points);
  // The curve's sample points within `approxEps`; closed when the first sample
  // equals the last. An unbounded curve reports code 5 through the error hook.
  OdGeSegmentChain2d(const OdGeCurve2d& curve, double approxEps);

  // In place between two chains (arrays shared, flag copied); otherwise a copy
  // of the other's implementation replaces this one's.
  OdGeSegmentChain2d& operator=(const OdGeSegmentChain2d& source);

  OdGeSegmentChain2d& setClosed(bool bClosed);
  OdGeDoubleArray& bulges();
  const OdGeDoubleArray& bulges() const;
  OdGePoint2dArray& vertices();
  const OdGePoint2dArray& vertices() const;
  // Some bulge above 1e-10 in magnitude.
  bool hasBulges() const;

 private:
  OdGeSegmentChain2dImpl* chainImpl() const;
};

#endif  // OD_GE_ODGESEGMENTCHAIN2D_H
