// The composite 3d curve implementation: its curve list and parameter conversions.
#include "OdGeCompositeCurve3dImpl.h"

#include "Ge/OdGeInterval.h"
#include "OdError.h"

OdGeCompositeCurve3dImpl::OdGeCompositeCurve3dImpl(OdGeCurve3d* const* curves, int numCurves)
    : m_bLengthsValid(false)
{
  setCurveList(curves, numCurves);
}

OdGeCompositeCurve3dImpl::OdGeCompositeCurve3dImpl(const OdGeCurve3dPtrArray& curveList)
    : m_curves(curveList), m_bLengthsValid(false)
{
}

OdGeCompositeCurve3dImpl& OdGeCompositeCurve3dImpl::operator=(
    const OdGeCompositeCurve3dImpl& source)
{
  if (this != &source)
  {
    m_curves = source.m_curves;
    m_cumulativeLengths = source.m_cumulativeLengths;
    m_bLengthsValid = source.m_bLengthsValid;
  }
  return *this;
}

bool OdGeCompositeCurve3dImpl::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kCompositeCrv3d || OdGeCurve3dImpl::isKindOf(entType);
}

OdGe::EntityId OdGeCompositeCurve3dImpl::type() const
{
  return OdGe::kCompositeCrv3d;
}

OdGeEntity3dImpl* OdGeCompositeCurve3dImpl::copy() const
{
  return new OdGeCompositeCurve3dImpl(*this);
}

void OdGeCompositeCurve3dImpl::getCurveList(OdGeCurve3dPtrArray& curveList) const
{
  curveList = m_curves;
}

void OdGeCompositeCurve3dImpl::setCurveList(const OdGeCurve3dPtrArray& curveList)
{
  m_curves = curveList;
  m_bLengthsValid = false;
}

void OdGeCompositeCurve3dImpl::setCurveList(OdGeCurve3d* const* curves, int numCurves)
{
  OdGeCurve3dPtrArray list;
  for (int i = 0; curves && i < numCurves; ++i)
  {
    if (!curves[i] || !curves[i]->impl()) continue;
    // A plain curve front holding a copy of the curve's implementation.
    OdSharedPtr<OdGeCurve3d> pCopy(new OdGeCurve3d());
    pCopy->connectTo(curves[i]->impl()->copy());
    if (pCopy->impl()) list.append(pCopy);
  }
  setCurveList(list);
}

void OdGeCompositeCurve3dImpl::updateLengths() const
{
  if (m_bLengthsValid) return;
  OdGeDoubleArray lengths;
  lengths.reserve(m_curves.length());
  double total = 0.0;
  for (OdUInt32 i = 0; i < m_curves.length(); ++i)
  {
    total += m_curves[i].isNull() ? 0.0 : m_curves[i]->length();
    lengths.append(total);
  }
  m_cumulativeLengths = lengths;
  m_bLengthsValid = true;
}

double OdGeCompositeCurve3dImpl::globalToLocalParam(double param, int& segNum) const
{
  updateLengths();
  const int count = static_cast<int>(m_curves.length());
  if (count == 0)
  {
    OdGeContext::errorFunc(eInvalidInput);
    segNum = -1;
    return param;
  }
  const double eps = 1e-10;
  int index = 0;
  while (index < count - 1 && param > m_cumulativeLengths[index] + eps) ++index;
  const OdGeCurve3d* pCurve = m_curves[index].get();
  if (!pCurve)
  {
    OdGeContext::errorFunc(eInvalidInput);
    segNum = index;
    return param;
  }
  OdGeInterval range;
  pCurve->getInterval(range);
  if (param > m_cumulativeLengths[count - 1] + eps)
  {
    // Beyond the last curve: report, then answer its end.
    OdGeContext::errorFunc(eInvalidInput);
    segNum = count - 1;
    return range.upperBound();
  }
  segNum = index;
  const double before = index > 0 ? m_cumulativeLengths[index - 1] : 0.0;
  const double along = param - before;
  return pCurve->paramAtLength(range.lowerBound(), along < 0.0 ? -along : along, along >= 0.0);
}

double OdGeCompositeCurve3dImpl::localToGlobalParam(double param, int segNum) const
{
  if (segNum < 0 || segNum >= static_cast<int>(m_curves.length())) throw OdError_InvalidIndex();
  updateLengths();
  const OdGeCurve3d* pCurve = m_curves[segNum].get();
  if (!pCurve)
  {
    OdGeContext::errorFunc(eInvalidInput);
    return param;
  }
  OdGeInterval range;
  pCurve->getInterval(range);
  const double before = segNum > 0 ? m_cumulativeLengths[segNum - 1] : 0.0;
  const double along = pCurve->length(range.lowerBound(), param);
  return param >= range.lowerBound() ? before + along : before - along;
}
