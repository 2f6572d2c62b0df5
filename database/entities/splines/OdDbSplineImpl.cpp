// Splines: construction, the closed test, planarity, the control-vertex frame, the audit, the checks of definitions and the round trip through older DWG files.
#include "OdDbSplineImpl.h"

#include <cmath>

#include "DbCurveKindsSupport.h"
#include "DbEntityConvertByExplode.h"
#include "Ge/OdGeKnotVector.h"
#include "Ge/OdGePointSetUtils.h"
#include "Gi/OdGiWorldDraw.h"
#include "Gi/OdGiWorldGeometry.h"
#include "OdDbAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbSpline.h"
#include "OdError.h"
#include "OdResBuf.h"
#include "OdResultMessages.h"

namespace
{
const wchar_t kSplineDataApp[] = L"ACAD_SPLINE_DATA";
const wchar_t kSplineData2App[] = L"ACAD_SPLINE_DATA2";

bool finite(const OdGePoint3d& p)
{
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

bool finite(const OdGeVector3d& v)
{
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A chain of the application's name followed by 1070 items of the values.
OdResBufPtr roundTripChain(const wchar_t* appName, const OdInt16* values, int count)
{
  OdResBufPtr pHead = OdResBuf::newResBuf(1001);
  pHead->setString(OdString(appName));
  OdResBuf* pTail = pHead.get();
  for (int i = 0; i < count; ++i)
  {
    OdResBufPtr pItem = OdResBuf::newResBuf(1070);
    pItem->setInt16(values[i]);
    pTail->setNext(pItem.get());
    pTail = pItem.get();
  }
  return pHead;
}

// The first `count` values after the name when each is a 1070 item; false
// (values partly set) when the chain is shorter or holds another item.
bool chainValues(const OdResBuf* pHead, OdInt16* values, int count)
{
  OdResBufPtr pItem = pHead->next();
  for (int i = 0; i < count; ++i, pItem = pItem->next())
  {
    if (pItem.isNull() || pItem->restype() != 1070) return false;
    values[i] = pItem->getInt16();
  }
  return true;
}
}  // namespace

OdDbSplineImpl::OdDbSplineImpl()
{
  OdGePoint3dArray fitPoints;
  fitPoints.append(OdGePoint3d(0.0, 0.0, 0.0));
  fitPoints.append(OdGePoint3d(1.0, 0.0, 0.0));
  OdGeNurbCurve3d::setFitData(fitPoints, OdGeVector3d(1.0, 0.0, 0.0), OdGeVector3d(1.0, 0.0, 0.0), OdGeTol(1e-10));
}

OdDbSplineImpl* OdDbSplineImpl::getImpl(const OdDbSpline* pSpline)
{
  return static_cast<OdDbSplineImpl*>(OdDbEntityImpl::getImpl(pSpline));
}

bool OdDbSplineImpl::isClosed() const
{
  OdGePoint3d first, last;
  const int numFit = numFitPoints();
  if (numFit > 0)
  {
    getFitPointAt(0, first);
    getFitPointAt(numFit - 1, last);
  }
  else
  {
    const int numControl = numControlPoints();
    if (numControl == 0) throw OdError(eDegenerateGeometry);
    first = controlPointAt(0);
    last = controlPointAt(numControl - 1);
  }
  return first.distanceTo(last) < 1e-6;
}

void OdDbSplineImpl::updatePlanarity()
{
  if (m_status != kLinear) return;
  OdGePoint3dArray points;
  const int numFit = numFitPoints();
  if (numFit == 0)
  {
    const int numControl = numControlPoints();
    points.reserve(OdGePoint3dArray::size_type(numControl));
    for (int i = 0; i < numControl; ++i) points.append(controlPointAt(i));
  }
  else
  {
    points.reserve(OdGePoint3dArray::size_type(numFit) + 2);
    for (int i = 0; i < numFit; ++i)
    {
      OdGePoint3d p;
      getFitPointAt(i, p);
      points.append(p);
    }
    OdGeVector3d startTangent, endTangent;
    bool startDefined = false, endDefined = false;
    getFitTangents(startTangent, endTangent, startDefined, endDefined);
    if (!endTangent.isZeroLength()) points.append(points[points.length() - 1] + endTangent);
    if (!startTangent.isZeroLength()) points.append(points[0] + startTangent);
  }
  OdGeVector3d computed;
  switch (odgeFitPlaneNormal(points, &computed))
  {
    case 0:
      m_status = kPlanar;
      m_normal = computed;
      if (m_normal.isEqualTo(OdGeVector3d(0.0, 0.0, -1.0))) m_normal = OdGeVector3d(0.0, 0.0, 1.0);
      break;
    case 12: m_status = 0; break;
    default: m_status = kPlanar | kLinear; break;
  }
}

bool OdDbSplineImpl::isPlanar()
{
  updatePlanarity();
  return (m_status & kPlanar) != 0;
}

bool OdDbSplineImpl::isLinear()
{
  updatePlanarity();
  return (m_status & kLinear) != 0;
}

OdGeVector3d OdDbSplineImpl::normal()
{
  updatePlanarity();
  return m_normal;
}

void OdDbSplineImpl::drawFrame(const OdDbSpline* pSpline, OdGiWorldDraw* pWd) const
{
  if (!(m_splineFlags & kShowCvFrame)) return;
  int degree = 0;
  bool rational = false, closed = false, periodic = false;
  OdGePoint3dArray controlPoints;
  OdGeKnotVector knots;
  OdGeDoubleArray weights;
  double tol = 0.0;
  pSpline->getNurbsData(degree, rational, closed, periodic, controlPoints, knots, weights, tol);
  for (const OdGePoint3d& point : controlPoints)
  {
    const OdGePoint3d dot[2] = {point, point};
    pWd->geometry().polyline(2, dot, nullptr, -1);
  }
}

void OdDbSplineImpl::audit(OdAuditInfo* pAuditInfo)
{
  OdDbCurveImpl::audit(pAuditInfo);
  const int numControl = numControlPoints();
  bool coincident = numControl <= 1;
  if (!coincident)
  {
    coincident = true;
    for (int i = 1; i < numControl && coincident; ++i)
      if (controlPointAt(i).distanceTo(controlPointAt(i - 1)) > 1e-8) coincident = false;
  }
  bool decreasing = false;
  if (!coincident)
  {
    const int numKnots = this->numKnots();
    for (int i = 1; i < numKnots && !decreasing; ++i)
      if (knotAt(i) < knotAt(i - 1)) decreasing = true;
  }
  if (!coincident && !decreasing) return;
  OdDbObjectPtr pObject = m_id.openObject(kOpenForRead, true);
  pAuditInfo->errorsFound(1);
  pAuditInfo->printError(pObject.get(),
                         odResultMessage(coincident ? eMsgControlPointsOfSplineAreCoincident : eMsgKnotVectorOfSpline),
                         odResultMessage(eMsgInvalid), odResultMessage(eMsgRemoved));
  if (!pAuditInfo->fixErrors()) return;
  if (!pObject.isNull())
  {
    pObject->upgradeOpen();
    pObject->erase();
  }
  pAuditInfo->errorsFixed(1);
}

OdResult OdDbSplineImpl::downgradeForSave(OdDbObject* pObject, int saveType, int version)
{
  const OdResult res = OdDbCurveImpl::downgradeForSave(pObject, saveType, version);
  if (res != eOk) return res;
  if (version <= 16)
  {
    oddbConvertByExplode(OdDbEntityPtr(pObject), version, true);
    return eOk;
  }
  if (m_id.isNull() || saveType != 0 || version > 29) return eOk;
  const bool closed = (m_splineFlags & kClosedSpline) != 0;
  const bool fitParam = (m_splineFlags & kFitMethod) && m_knotParam != 0;
  OdDbDatabase* pDb = pObject->database();
  if ((closed || fitParam) && xData(OdString(kSplineDataApp), false).isNull())
  {
    const OdInt16 values[] = {100, OdInt16((m_splineFlags & kFitMethod) ? 0 : 1), 101,
                              OdInt16((m_splineFlags & kShowCvFrame) ? 1 : 0), 102, OdInt16(m_knotParam)};
    if (pDb) pDb->registerAppName(OdString(kSplineDataApp));
    setXData(roundTripChain(kSplineDataApp, values, 6).get(), false, 16384, false);
  }
  if (closed && xData(OdString(kSplineData2App), false).isNull())
  {
    const OdInt16 values[] = {103, 1, 104, OdInt16(m_knotParam)};
    if (pDb) pDb->registerAppName(OdString(kSplineData2App));
    setXData(roundTripChain(kSplineData2App, values, 4).get(), false, 16384, false);
  }
  return eOk;
}

OdResult OdDbSplineImpl::upgradeAfterLoad(OdDbObject* pObject, int saveType, int version, OdAuditInfo* pAuditInfo)
{
  const OdResult res = OdDbCurveImpl::upgradeAfterLoad(pObject, saveType, version, pAuditInfo);
  if (res != eOk || saveType != 0 || version > 29) return res;
  OdResBufPtr pChain = xData(OdString(kSplineDataApp), false);
  if (!pChain.isNull() && !pChain->next().isNull() && pChain->next()->restype() == 1070)
  {
    OdInt16 values[6] = {0, 1, 0, 0, 0, 0};
    const bool complete = chainValues(pChain.get(), values, 6);
    // Values the chain does not hold keep the spline's own.
    if (complete || values[1] != 1)
    {
      if (values[1] == 0)
        m_splineFlags |= kFitMethod;
      else
        m_splineFlags &= ~kFitMethod;
    }
    if (complete)
    {
      if (values[3] != 0)
        m_splineFlags |= kShowCvFrame;
      else
        m_splineFlags &= ~kShowCvFrame;
      if (values[5] == 0 || values[5] == 1 || values[5] == 2 || values[5] == 15 || values[5] == 16)
        m_knotParam = values[5];
    }
    pChain->setNext(nullptr);
    setXData(pChain.get(), false, 16384, false);
    if ((m_splineFlags & kFitMethod) && numControlPoints() > 0)
      convertToFitData(OdGe::OdGeKnotParameterization(m_knotParam));
  }
  pChain = xData(OdString(kSplineData2App), false);
  if (!pChain.isNull() && !pChain->next().isNull() && pChain->next()->restype() == 1070)
  {
    OdInt16 values[2] = {0, 0};
    chainValues(pChain.get(), values, 2);
    if (values[1] != 0)
      m_splineFlags |= kClosedSpline;
    else
      m_splineFlags &= ~kClosedSpline;
    pChain->setNext(nullptr);
    setXData(pChain.get(), false, 16384, false);
  }
  return eOk;
}

OdResult OdDbSplineImpl::buildChecked(int degree, const OdGePoint3dArray& controlPoints,
                                      const OdGeKnotVector& knots, const OdGeDoubleArray& weights,
                                      const OdGePoint3dArray& fitPoints, const OdGeVector3d& startTangent,
                                      const OdGeVector3d& endTangent, bool startDefined, bool endDefined,
                                      bool periodic, double fitTolerance, OdGeNurbCurve3d& built)
{
  if (!oddbCheckSplineData(degree, controlPoints, knots, weights, fitPoints, startTangent, endTangent, periodic,
                           fitTolerance))
    return eInvalidInput;
  try
  {
    if (controlPoints.isEmpty())
    {
      // Fit data alone: the definition is derived when first needed.
      built.setFitData(fitPoints, OdGeTol(fitTolerance));
      built.setFitTangents(startTangent, endTangent, startDefined, endDefined);
    }
    else
      built.set(degree, knots, controlPoints, weights, periodic, fitPoints, startTangent, endTangent, startDefined,
                endDefined, OdGe::kChord, OdGeTol(fitTolerance));
  }
  catch (const OdError&)
  {
    return eInvalidInput;
  }
  return eOk;
}

bool oddbCheckSplineData(int degree, const OdGePoint3dArray& controlPoints, const OdGeKnotVector& knots,
                         const OdGeDoubleArray& weights, const OdGePoint3dArray& fitPoints,
                         const OdGeVector3d& startTangent, const OdGeVector3d& endTangent, bool periodic,
                         double fitTolerance)
{
  if (degree < 1 || degree > kOdDbMaxSplineDegree) return false;
  if (!std::isfinite(fitTolerance) || !finite(startTangent) || !finite(endTangent)) return false;
  const OdUInt64 numControl = controlPoints.length();
  const OdUInt64 numKnots = OdUInt64(knots.length());
  if (numControl == 0)
  {
    if (numKnots != 0 || weights.length() != 0 || fitPoints.length() < 2) return false;
  }
  else
  {
    if (numControl < OdUInt64(degree) + 1) return false;
    const bool standard = numKnots == numControl + OdUInt64(degree) + 1;
    const bool periodicForm = periodic && (numKnots == numControl || numKnots == numControl + 1);
    if (!standard && !periodicForm) return false;
    if (weights.length() != 0 && weights.length() != numControl) return false;
  }
  for (const OdGePoint3d& p : controlPoints)
    if (!finite(p)) return false;
  for (const OdGePoint3d& p : fitPoints)
    if (!finite(p)) return false;
  for (double w : weights)
    if (!std::isfinite(w) || !(w > 0.0)) return false;
  for (int i = 0; i < knots.length(); ++i)
    if (!std::isfinite(knots[i])) return false;
  return std::isfinite(knots.tolerance());
}
