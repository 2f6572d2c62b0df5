// OdGeSegmentChain2dImpl: a chain of line and arc segments with a closed flag.
#ifndef OD_GE_SEGMENTCHAIN2DIMPL_H
#define OD_GE_SEGMENTCHAIN2DIMPL_H

#include "OdGePolyline2dImpl.h"

// The polyline of vertices and bulges whose closedness is a flag: a closed chain
// has a real closing segment from its last vertex to its first (bulge n - 1),
// which the interval, evaluation, parameters, area and sampling include. The
// kind (82) has no name, so its not-implemented reports name "???".
class OdGeSegmentChain2dImpl : public OdGePolyline2dImpl
{
  ODGE_DECLARE_POOLED(OdGeSegmentChain2dImpl)
 public:
  static const OdGe::EntityId kSegmentChain2d = static_cast<OdGe::EntityId>(82);

  OdGeSegmentChain2dImpl() : m_bClosed(false) {}
  OdGeSegmentChain2dImpl(const OdGeSegmentChain2dImpl& source);
  // Closed when the first point equals the last (OdError_InvalidIndex when the
  // array is empty).
  explicit OdGeSegmentChain2dImpl(const OdGePoint2dArray& points);
  // The polyline approximation; closed when its first sample equals its last.
  OdGeSegmentChain2dImpl(const OdGeCurve2dImpl& curve, double approxEps);
  // Not provided: the not-implemented error "OdGeSegmentChain2dImpl".
  OdGeSegmentChain2dImpl(const OdGeKnotVector& knots, const OdGePoint2dArray& points);
  OdGeSegmentChain2dImpl& operator=(const OdGeSegmentChain2dImpl& source);

  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;
  OdGeEntity2dImpl* copy() const override;
  // The closed flags equal, then the polyline comparison.
  bool isEqualTo(const OdGeEntity2dImpl* pOther, const OdGeTol& tol) const override;
  // The flag; the tolerance takes no part.
  bool isClosed(const OdGeTol& tol) const override;
  void appendSamplePoints(double fromParam, double toParam, double approxEps, OdGePoint2dArray& pointArray,
                          OdGeDoubleArray* pParamArray) const override;
  using OdGeCurve2dImpl::appendSamplePoints;

  OdGeSegmentChain2dImpl& setClosed(bool bClosed)
  {
    m_bClosed = bClosed;
    return *this;
  }
  // Some bulge above 1e-10 in magnitude.
  bool hasBulges() const;

 private:
  bool m_bClosed;
};

#endif  // OD_GE_SEGMENTCHAIN2DIMPL_H
