// The 2d segment chain: a polyline whose closedness is a flag.
#include "OdGeSegmentChain2dImpl.h"

#include <cmath>

#include "Ge/OdError_GeNotImplemted.h"

OdGeSegmentChain2dImpl::OdGeSegmentChain2dImpl(const OdGeSegmentChain2dImpl& source)
    : OdGePolyline2dImpl(source), m_bClosed(source.m_bClosed)
{
}

OdGeSegmentChain2dImpl::OdGeSegmentChain2dImpl(const OdGePoint2dArray& points)
    : OdGePolyline2dImpl(points), m_bClosed(false)
{
  // first() and last() throw OdError_InvalidIndex for an empty array.
  m_bClosed = points.first().isEqualTo(points.last(), OdGeContext::defaultTol);
}

OdGeSegmentChain2dImpl::OdGeSegmentChain2dImpl(const OdGeCurve2dImpl& curve, double approxEps)
    : OdGePolyline2dImpl(curve, approxEps), m_bClosed(false)
{
  m_bClosed = OdGePolyline2dImpl::isClosed(OdGeContext::defaultTol);
}

OdGeSegmentChain2dImpl::OdGeSegmentChain2dImpl(const OdGeKnotVector&, const OdGePoint2dArray&) : m_bClosed(false)
{
  odgeReportNotImplemented("OdGeSegmentChain2dImpl", type());
}

OdGeSegmentChain2dImpl& OdGeSegmentChain2dImpl::operator=(const OdGeSegmentChain2dImpl& source)
{
  if (this != &source)
  {
    OdGePolyline2dImpl::operator=(source);
    m_bClosed = source.m_bClosed;
  }
  return *this;
}

bool OdGeSegmentChain2dImpl::isKindOf(OdGe::EntityId entType) const
{
  return entType == kSegmentChain2d || OdGePolyline2dImpl::isKindOf(entType);
}

OdGe::EntityId OdGeSegmentChain2dImpl::type() const
{
  return kSegmentChain2d;
}

OdGeEntity2dImpl* OdGeSegmentChain2dImpl::copy() const
{
  return new OdGeSegmentChain2dImpl(*this);
}

bool OdGeSegmentChain2dImpl::isEqualTo(const OdGeEntity2dImpl* pOther, const OdGeTol& tol) const
{
  if (!pOther || pOther->type() != type()) return false;
  if (static_cast<const OdGeSegmentChain2dImpl*>(pOther)->m_bClosed != m_bClosed) return false;
  return OdGePolyline2dImpl::isEqualTo(pOther, tol);
}

bool OdGeSegmentChain2dImpl::isClosed(const OdGeTol&) const
{
  return m_bClosed;
}

void OdGeSegmentChain2dImpl::appendSamplePoints(double fromParam, double toParam, double approxEps,
                                                OdGePoint2dArray& pointArray, OdGeDoubleArray* pParamArray) const
{
  appendSamples(true, fromParam, toParam, approxEps, pointArray, pParamArray);
}

bool OdGeSegmentChain2dImpl::hasBulges() const
{
  for (double b : m_bulges)
  {
    if (b > 1e-10 || b < -1e-10) return true;
  }
  return false;
}
