// The composite 3d curve implementation: member bookkeeping, parameter mapping
// between the chain and its members, and the queries answered member by member.
#include "OdGeCompositeCurve3dImpl.h"

#include <cmath>
#include <limits>

#include "Ge/OdGeLineSeg3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "OdError.h"

namespace
{
// The point tolerance of the global default tolerance, used for the member
// lengths and the end allowance of the chain.
const double kLengthTol = 1e-10;
}  // namespace

// The copies live in plain curve fronts (whose constructor is open to this class
// only), each holding a copy of the source's implementation.
OdSharedPtr<OdGeCurve3d> OdGeCompositeCurve3dImpl::copyOfCurve(const OdGeCurve3d* pCurve)
{
  if (!pCurve || !pCurve->impl()) return OdSharedPtr<OdGeCurve3d>();
  OdGeEntity3dImpl* pImplCopy = pCurve->impl()->copy();
  if (!pImplCopy) return OdSharedPtr<OdGeCurve3d>();
  OdGeCurve3d* pFront = nullptr;
  try
  {
    pFront = new OdGeCurve3d();
  }
  catch (...)
  {
    delete pImplCopy;
    throw;
  }
  pFront->connectTo(pImplCopy);
  return OdSharedPtr<OdGeCurve3d>(pFront);
}

OdGeCompositeCurve3dImpl::OdGeCompositeCurve3dImpl() : m_interval(1e-12)
{
  m_curves.append(OdSharedPtr<OdGeCurve3d>(
      new OdGeLineSeg3d(OdGePoint3d(0.0, 0.0, 0.0), OdGePoint3d(1.0, 0.0, 0.0))));
  updateMemberData();
}

OdGeCompositeCurve3dImpl::OdGeCompositeCurve3dImpl(const OdGeCompositeCurve3dImpl& source)
    : OdGeCurve3dImpl(), m_interval(1e-12)
{
  *this = source;
}

OdGeCompositeCurve3dImpl::OdGeCompositeCurve3dImpl(OdGeCurve3d* const* curves, int numCurves)
    : m_interval(1e-12)
{
  setCurveList(curves, numCurves);
}

OdGeCompositeCurve3dImpl::OdGeCompositeCurve3dImpl(const OdGeCurve3dPtrArray& curveList)
    : m_interval(1e-12)
{
  setCurveList(curveList);
}

OdGeCompositeCurve3dImpl& OdGeCompositeCurve3dImpl::operator=(
    const OdGeCompositeCurve3dImpl& source)
{
  if (this == &source) return *this;
  OdGeCurve3dImpl::operator=(source);
  const OdUInt32 count = source.m_curves.size();
  OdGeCurve3dPtrArray copies;
  copies.reserve(count);
  for (OdUInt32 i = 0; i < count; ++i) copies.append(copyOfCurve(source.member(i)));
  m_curves = copies;
  m_lengths = source.m_lengths;
  m_intervals = source.m_intervals;
  m_interval = source.m_interval;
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

bool OdGeCompositeCurve3dImpl::isEqualTo(const OdGeEntity3dImpl* pOther, const OdGeTol& tol) const
{
  if (!pOther || pOther->type() != type()) return false;
  const OdGeCompositeCurve3dImpl& other = *static_cast<const OdGeCompositeCurve3dImpl*>(pOther);
  const OdUInt32 count = m_curves.size();
  if (count != other.m_curves.size()) return false;
  for (OdUInt32 i = 0; i < count; ++i)
  {
    const OdGeCurve3d* pA = member(i);
    const OdGeCurve3d* pB = other.member(i);
    if (!pA || !pB)
    {
      if (pA != pB) return false;
      continue;
    }
    if (!pA->isEqualTo(*pB, tol)) return false;
  }
  const double pointTol = tol.equalPoint();
  if (m_lengths.size() != other.m_lengths.size()) return false;
  for (OdUInt32 i = 0; i < m_lengths.size(); ++i)
    if (!(std::fabs(m_lengths[i] - other.m_lengths[i]) <= pointTol)) return false;
  if (m_intervals.size() != other.m_intervals.size()) return false;
  for (OdUInt32 i = 0; i < m_intervals.size(); ++i)
  {
    if (!(std::fabs(m_intervals[i].lowerBound() - other.m_intervals[i].lowerBound()) <= pointTol) ||
        !(std::fabs(m_intervals[i].upperBound() - other.m_intervals[i].upperBound()) <= pointTol))
      return false;
  }
  return std::fabs(m_interval.lowerBound() - other.m_interval.lowerBound()) <= pointTol &&
         std::fabs(m_interval.upperBound() - other.m_interval.upperBound()) <= pointTol;
}

OdGeEntity3dImpl& OdGeCompositeCurve3dImpl::transformBy(const OdGeMatrix3d& xfm)
{
  for (OdUInt32 i = 0; i < m_curves.size(); ++i)
  {
    // Writing access unshares the list (the curves themselves stay shared).
    OdGeCurve3d* pCurve = m_curves[i].get();
    if (pCurve) pCurve->transformBy(xfm);
  }
  updateMemberData();
  return *this;
}

void OdGeCompositeCurve3dImpl::getInterval(OdGeInterval& range) const
{
  range = m_interval;
}

OdGeCurve3dImpl& OdGeCompositeCurve3dImpl::reverseParam()
{
  const OdUInt32 count = m_curves.size();
  if (count > 0)
  {
    OdSharedPtr<OdGeCurve3d>* pList = m_curves.begin();
    for (OdUInt32 i = 0, j = count - 1; i < j; ++i, --j)
    {
      const OdSharedPtr<OdGeCurve3d> held = pList[i];
      pList[i] = pList[j];
      pList[j] = held;
    }
    for (OdUInt32 i = 0; i < count; ++i)
      if (pList[i].get()) pList[i]->reverseParam();
  }
  updateMemberData();
  return *this;
}

bool OdGeCompositeCurve3dImpl::setInterval(const OdGeInterval& range)
{
  if (!range.isBounded()) return false;
  m_interval = range;
  return true;
}

bool OdGeCompositeCurve3dImpl::isPeriodic(double&) const
{
  return false;
}

double OdGeCompositeCurve3dImpl::length(double fromParam, double toParam, double) const
{
  return toParam - fromParam;
}

double OdGeCompositeCurve3dImpl::paramAtLength(double datumParam, double length, bool posParamDir,
                                               double) const
{
  return posParamDir ? datumParam + length : datumParam - length;
}

bool OdGeCompositeCurve3dImpl::hasStartPoint(OdGePoint3d& startPoint) const
{
  if (m_curves.isEmpty() || !member(0)) return false;
  return member(0)->hasStartPoint(startPoint);
}

bool OdGeCompositeCurve3dImpl::hasEndPoint(OdGePoint3d& endPoint) const
{
  if (m_curves.isEmpty() || !member(m_curves.size() - 1)) return false;
  return member(m_curves.size() - 1)->hasEndPoint(endPoint);
}

void OdGeCompositeCurve3dImpl::getCurveList(OdGeCurve3dPtrArray& curveList) const
{
  curveList = m_curves;
}

OdGeCompositeCurve3dImpl& OdGeCompositeCurve3dImpl::setCurveList(
    const OdGeCurve3dPtrArray& curveList)
{
  m_curves = curveList;
  updateMemberData();
  return *this;
}

OdGeCompositeCurve3dImpl& OdGeCompositeCurve3dImpl::setCurveList(OdGeCurve3d* const* curves,
                                                                 int numCurves)
{
  OdGeCurve3dPtrArray copies;
  for (int i = 0; curves && i < numCurves; ++i)
  {
    if (!curves[i] || !curves[i]->impl()) continue;
    copies.append(copyOfCurve(curves[i]));
  }
  m_curves = copies;
  updateMemberData();
  return *this;
}

void OdGeCompositeCurve3dImpl::updateMemberData()
{
  const OdUInt32 count = m_curves.size();
  m_lengths.resize(count, 0.0);
  m_intervals.resize(count, OdGeInterval(1e-12));
  double total = 0.0;
  for (OdUInt32 i = 0; i < count; ++i)
  {
    const OdGeCurve3d* pCurve = member(i);
    OdGeInterval range(1e-12);
    if (pCurve) pCurve->getInterval(range);
    m_intervals[i] = range;
    if (!pCurve || !range.isBounded()) OdGeContext::errorFunc(eInvalidInput);
    const double len =
        pCurve ? pCurve->length(range.lowerBound(), range.upperBound(), kLengthTol) : 0.0;
    m_lengths[i] = len;
    total += len;
  }
  m_interval = OdGeInterval(0.0, total, 0.0);
}

double OdGeCompositeCurve3dImpl::wrapParam(bool useNaturalInterval, double param) const
{
  double total = 0.0;
  for (OdUInt32 i = 0; i < m_lengths.size(); ++i) total += m_lengths[i];
  const double lower = useNaturalInterval ? 0.0 : m_interval.lowerBound();
  const double upper = useNaturalInterval ? total : m_interval.upperBound();
  // A parameter inside the interval stays as it is, closed or not: the common
  // case costs no evaluation of the end points.
  if (lower <= param && param <= upper) return param;
  OdGePoint3d startPoint;
  OdGePoint3d endPoint;
  if (!hasStartPoint(startPoint) || !hasEndPoint(endPoint) ||
      !startPoint.isEqualTo(endPoint, OdGeTol(1e-5, 1e-5)))
    return param;
  // A closed chain of no length (or of a length that is not a number) has no
  // period to step by.
  if (!(total > 0.0) || !(total < std::numeric_limits<double>::infinity())) return param;
  // One fmod step each way does what stepping by whole periods would, without a
  // loop whose count grows with the parameter.
  if (lower > param)
  {
    const double r = std::fmod(lower - param, total);
    param = r == 0.0 ? lower : lower + (total - r);
  }
  if (param > upper)
  {
    const double r = std::fmod(param - upper, total);
    param = r == 0.0 ? upper : upper - (total - r);
  }
  return param;
}

double OdGeCompositeCurve3dImpl::globalToLocalParam(double param, int& segNum) const
{
  const double b = wrapParam(true, param);
  const OdUInt32 count = m_curves.size();
  if (count == 0 || m_lengths.size() < count || m_intervals.size() < count)
  {
    OdGeContext::errorFunc(eInvalidInput);
    return 0.0;
  }
  double before = 0.0;
  OdUInt32 index = count;
  for (OdUInt32 i = 0; i < count; ++i)
  {
    double end = before + m_lengths[i];
    if (i + 1 == count) end += kLengthTol;
    if (b <= end)
    {
      index = i;
      break;
    }
    before += m_lengths[i];
  }
  if (index == count)
  {
    OdGeContext::errorFunc(eInvalidInput);
    return 0.0;
  }
  // A member of no length gives way to the next one.
  while (m_lengths[index] == 0.0 && index + 1 < count) ++index;
  const OdGeCurve3d* pCurve = member(index);
  if (!pCurve)
  {
    OdGeContext::errorFunc(eInvalidInput);
    return 0.0;
  }
  segNum = static_cast<int>(index);
  return pCurve->paramAtLength(m_intervals[index].lowerBound(), b - before, true, kLengthTol);
}

double OdGeCompositeCurve3dImpl::localToGlobalParam(double param, int segNum) const
{
  const OdUInt32 count = m_curves.size();
  if (segNum < 0 || static_cast<OdUInt32>(segNum) >= count) throw OdError_InvalidIndex();
  const OdUInt32 index = static_cast<OdUInt32>(segNum);
  double sum = 0.0;
  for (OdUInt32 i = 0; i < index; ++i) sum += m_lengths[i];
  const double lower = m_intervals[index].lowerBound();
  const OdGeCurve3d* pCurve = member(index);
  if (!pCurve)
  {
    OdGeContext::errorFunc(eInvalidInput);
    return sum;
  }
  const double along = pCurve->length(lower, param, kLengthTol);
  return sum + (m_lengths[index] < along ? m_lengths[index] : along);
}

OdGePoint3d OdGeCompositeCurve3dImpl::evalPoint(double param) const
{
  int index = -1;
  const double local = globalToLocalParam(param, index);
  if (index < 0 || static_cast<OdUInt32>(index) >= m_curves.size()) throw OdError_InvalidIndex();
  return member(static_cast<OdUInt32>(index))->evalPoint(local);
}

OdGePoint3d OdGeCompositeCurve3dImpl::evalPoint(double param, int numDeriv,
                                                OdGeVector3dArray& derivatives) const
{
  int index = -1;
  const double local = globalToLocalParam(param, index);
  if (index < 0 || static_cast<OdUInt32>(index) >= m_curves.size()) throw OdError_InvalidIndex();
  return member(static_cast<OdUInt32>(index))->evalPoint(local, numDeriv, derivatives);
}

double OdGeCompositeCurve3dImpl::paramOf(const OdGePoint3d& point, const OdGeTol& tol) const
{
  double bestDistance = std::numeric_limits<double>::infinity();
  int bestIndex = 0;
  double bestLocal = 0.0;
  for (OdUInt32 i = 0; i < m_curves.size(); ++i)
  {
    const OdGeCurve3d* pCurve = member(i);
    if (!pCurve) continue;
    double local = pCurve->paramOf(point, tol);
    OdGeInterval range(1e-12);
    pCurve->getInterval(range);
    if (range.isBoundedBelow() && local < range.lowerBound()) local = range.lowerBound();
    if (range.isBoundedAbove() && local > range.upperBound()) local = range.upperBound();
    const double d = pCurve->evalPoint(local).distanceTo(point);
    if (d < bestDistance)
    {
      bestDistance = d;
      bestIndex = static_cast<int>(i);
      bestLocal = local;
    }
  }
  return wrapParam(false, localToGlobalParam(bestLocal, bestIndex));
}

void OdGeCompositeCurve3dImpl::appendSamplePoints(double fromParam, double toParam,
                                                  double approxEps, OdGePoint3dArray& pointArray,
                                                  OdGeDoubleArray* pParamArray) const
{
  int fromIdx = -1;
  int toIdx = -1;
  const double localFrom = globalToLocalParam(fromParam, fromIdx);
  const double localTo = globalToLocalParam(toParam, toIdx);

  // Samples one member and turns the parameters it appended into global ones.
  auto sampleMember = [&](int index, double from, double to) {
    if (index < 0 || static_cast<OdUInt32>(index) >= m_curves.size())
      throw OdError_InvalidIndex();
    const OdGeCurve3d* pCurve = member(static_cast<OdUInt32>(index));
    if (!pCurve)
    {
      OdGeContext::errorFunc(eInvalidInput);
      return;
    }
    const OdUInt32 firstNew = pParamArray ? pParamArray->size() : 0;
    pCurve->appendSamplePoints(from, to, approxEps, pointArray, pParamArray);
    if (pParamArray)
    {
      for (OdUInt32 k = firstNew; k < pParamArray->size(); ++k)
        (*pParamArray)[k] = localToGlobalParam((*pParamArray)[k], index);
    }
  };

  if (fromIdx < toIdx)
  {
    if (fromIdx < 0) throw OdError_InvalidIndex();
    sampleMember(fromIdx, localFrom, m_intervals[static_cast<OdUInt32>(fromIdx)].upperBound());
    for (int i = fromIdx + 1; i < toIdx; ++i)
    {
      const OdGeInterval& range = m_intervals[static_cast<OdUInt32>(i)];
      sampleMember(i, range.lowerBound(), range.upperBound());
    }
    sampleMember(toIdx, m_intervals[static_cast<OdUInt32>(toIdx)].lowerBound(), localTo);
  }
  else if (fromIdx == toIdx && localFrom <= localTo)
  {
    sampleMember(fromIdx, localFrom, localTo);
  }

  // Collapse each run of consecutive equal points to its first point (the joint
  // between two members comes from both); the whole array is covered.
  const OdUInt32 count = pointArray.size();
  if (count < 2) return;
  const OdGePoint3d* pPoints = pointArray.asArrayPtr();
  OdUInt32 firstRepeat = 1;
  while (firstRepeat < count && !pPoints[firstRepeat].isEqualTo(pPoints[firstRepeat - 1]))
    ++firstRepeat;
  if (firstRepeat == count) return;
  if (pParamArray)
  {
    // Every parameter of a removed point must be there to remove.
    for (OdUInt32 i = count - 1; i >= firstRepeat; --i)
      if (pPoints[i].isEqualTo(pPoints[i - 1]) && i >= pParamArray->size())
        throw OdError_InvalidIndex();
  }
  OdGePoint3dArray keptPoints;
  keptPoints.reserve(count);
  OdGeDoubleArray keptParams;
  const OdUInt32 paramCount = pParamArray ? pParamArray->size() : 0;
  const double* pParams = pParamArray ? pParamArray->asArrayPtr() : nullptr;
  keptParams.reserve(paramCount);
  for (OdUInt32 i = 0; i < count; ++i)
  {
    if (i > 0 && pPoints[i].isEqualTo(pPoints[i - 1])) continue;
    keptPoints.append(pPoints[i]);
    if (i < paramCount) keptParams.append(pParams[i]);
  }
  if (pParamArray)
  {
    // Parameters beyond the points (an array that did not run parallel) stay.
    for (OdUInt32 i = count; i < paramCount; ++i) keptParams.append(pParams[i]);
    *pParamArray = keptParams;
  }
  pointArray = keptPoints;
}
