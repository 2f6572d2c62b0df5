// Curves: the operations the curve base composes from the primitives or hands to the curve protocol extension.
#include <initializer_list>

#include "Ge/OdGeCircArc3d.h"
#include "Ge/OdGeCurve3d.h"
#include "Ge/OdGeVector3d.h"
#include "OdDbCurve.h"
#include "OdDbCurvePE.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdRxClass.h"
#include "OdRxDictionary.h"

namespace
{
// The curve's protocol extension, found on its class or an ancestor; null
// when none is attached (or the extension class is not registered).
OdDbCurvePEPtr curveExtension(const OdDbCurve* pCurve)
{
  const OdRxClass* pDesc = OdDbCurvePE::classDesc();
  if (!pDesc) return OdDbCurvePEPtr();
  OdRxObjectPtr pX(pCurve->queryInterface(pDesc), kOdRxObjAttach);
  return OdDbCurvePEPtr(static_cast<OdDbCurvePE*>(pX.get()));
}

// A new object of the registered class, which must be a curve.
OdDbCurvePtr createCurveOfClass(const wchar_t* className)
{
  // The class dictionary holds class descriptors only.
  OdRxObjectPtr pEntry;
  if (OdRxDictionary* pClasses = odrxClassDictionaryPtr()) pEntry = pClasses->getAt(className);
  OdRxClass* pClass = static_cast<OdRxClass*>(pEntry.get());
  if (!pClass) throw OdError(eNotInitializedYet);
  OdRxObjectPtr pObject = pClass->create();
  if (pObject.isNull() || !pObject->getRxClass() ||
      !pObject->getRxClass()->isDerivedFrom(OdDbCurve::classDesc()))
    throw OdError_NotThatKindOfClass(pObject.isNull() ? pClass : pObject->getRxClass(),
                                     OdDbCurve::classDesc());
  return OdDbCurvePtr(static_cast<OdDbCurve*>(pObject.get()));
}
}  // namespace

bool OdDbCurve::isClosed() const
{
  OdGePoint3d start, end;
  startPoint(start);
  endPoint(end);
  return start.isEqualTo(end);
}

bool OdDbCurve::isPeriodic() const
{
  return false;
}

OdResult OdDbCurve::distAtPoint(const OdGePoint3d& pointOnCurve, double& dist) const
{
  double param = 0.0;
  const OdResult res = paramAtPoint(pointOnCurve, param);
  return res != eOk ? res : distAtParam(param, dist);
}

OdResult OdDbCurve::pointAtDist(double dist, OdGePoint3d& pointOnCurve) const
{
  double param = 0.0;
  const OdResult res = paramAtDist(dist, param);
  return res != eOk ? res : pointAtParam(param, pointOnCurve);
}

OdResult OdDbCurve::firstDerivAtPoint(const OdGePoint3d& pointOnCurve, OdGeVector3d& firstDeriv) const
{
  double param = 0.0;
  const OdResult res = paramAtPoint(pointOnCurve, param);
  return res != eOk ? res : firstDerivAtParam(param, firstDeriv);
}

OdResult OdDbCurve::secondDerivAtParam(double, OdGeVector3d&) const
{
  return eNotImplementedYet;
}

OdResult OdDbCurve::secondDerivAtPoint(const OdGePoint3d& pointOnCurve, OdGeVector3d& secondDeriv) const
{
  double param = 0.0;
  const OdResult res = paramAtPoint(pointOnCurve, param);
  return res != eOk ? res : secondDerivAtParam(param, secondDeriv);
}

OdResult OdDbCurve::nearestPoint(const OdGePoint3d& givenPoint, OdGePoint3d& pointOnCurve, bool extend) const
{
  OdDbCurvePEPtr pX = curveExtension(this);
  return pX.isNull() ? eNotImplementedYet : pX->nearestPoint(this, givenPoint, pointOnCurve, extend);
}

OdResult OdDbCurve::nearestPointAlong(const OdGePoint3d& givenPoint, const OdGeVector3d& direction,
                                      OdGePoint3d& pointOnCurve, bool extend) const
{
  OdDbCurvePEPtr pX = curveExtension(this);
  return pX.isNull() ? eNotImplementedYet
                     : pX->nearestPointAlong(this, givenPoint, direction, pointOnCurve, extend);
}

OdResult OdDbCurve::toSpline(OdDbSplinePtr& spline) const
{
  OdDbCurvePEPtr pX = curveExtension(this);
  return pX.isNull() ? eNotImplementedYet : pX->toSpline(this, spline);
}

OdResult OdDbCurve::extendToParam(double newParam)
{
  OdDbCurvePEPtr pX = curveExtension(this);
  return pX.isNull() ? eNotImplementedYet : pX->extendToParam(this, newParam);
}

OdResult OdDbCurve::extendToPoint(bool extendStart, const OdGePoint3d& toPoint)
{
  OdDbCurvePEPtr pX = curveExtension(this);
  return pX.isNull() ? eNotImplementedYet : pX->extendToPoint(this, extendStart, toPoint);
}

OdResult OdDbCurve::area(double&) const
{
  return eNotImplementedYet;
}

OdResult OdDbCurve::orthoProjectedCurve(const OdGePlane& plane, OdDbCurvePtr& projectedCurve) const
{
  OdDbCurvePEPtr pX = curveExtension(this);
  return pX.isNull() ? eNotImplementedYet : pX->orthoProjectedCurve(this, plane, projectedCurve);
}

OdResult OdDbCurve::projectedCurve(const OdGePlane& plane, const OdGeVector3d& projectionDir,
                                   OdDbCurvePtr& projectedCurve) const
{
  OdDbCurvePEPtr pX = curveExtension(this);
  return pX.isNull() ? eNotImplementedYet : pX->projectedCurve(this, plane, projectionDir, projectedCurve);
}

OdResult OdDbCurve::offsetCurves(double offsetDist, OdRxObjectPtrArray& offsetCurves) const
{
  OdDbCurvePEPtr pX = curveExtension(this);
  return pX.isNull() ? eNotImplementedYet : pX->offsetCurves(this, offsetDist, offsetCurves);
}

OdResult OdDbCurve::offsetCurvesInPlane(const OdGeVector3d& planeNormal, double offsetDist,
                                        OdRxObjectPtrArray& offsetCurves) const
{
  OdDbCurvePEPtr pX = curveExtension(this);
  return pX.isNull() ? eNotImplementedYet
                     : pX->offsetCurvesInPlane(this, planeNormal, offsetDist, offsetCurves);
}

OdResult OdDbCurve::splitAtParams(const OdGeDoubleArray& params, OdRxObjectPtrArray& curveSegments) const
{
  OdDbCurvePEPtr pX = curveExtension(this);
  return pX.isNull() ? eNotImplementedYet : pX->splitAtParams(this, params, curveSegments);
}

OdResult OdDbCurve::splitAtPoints(const OdGePoint3dArray& points, OdRxObjectPtrArray& curveSegments) const
{
  OdDbCurvePEPtr pX = curveExtension(this);
  return pX.isNull() ? eNotImplementedYet : pX->splitAtPoints(this, points, curveSegments);
}

OdResult OdDbCurve::reverseCurve()
{
  return eNotImplementedYet;
}

OdResult OdDbCurve::toGeCurve(OdGeCurve3d*&, const OdGeTol&) const
{
  return eNotImplementedYet;
}

OdResult OdDbCurve::setFromGeCurve(const OdGeCurve3d&, OdGeVector3d*, const OdGeTol&)
{
  return eNotImplementedYet;
}

int OdDbCurve::vertexIndexOf(const OdDbVertex*) const
{
  return 0;
}

OdResult OdDbCurve::createFromGeCurve(const OdGeCurve3d& geCurve, OdDbCurvePtr& pDbCurve,
                                      OdGeVector3d* pNormal, const OdGeTol& tol)
{
  const wchar_t* className = nullptr;
  switch (geCurve.type())
  {
    case OdGe::kCircArc3d:
      className = geCurve.isClosed() ? L"AcDbCircle" : L"AcDbArc";
      break;
    case OdGe::kEllipArc3d: className = L"AcDbEllipse"; break;
    case OdGe::kLine3d: className = L"AcDbXline"; break;
    case OdGe::kLineSeg3d: className = L"AcDbLine"; break;
    case OdGe::kRay3d: className = L"AcDbRay"; break;
    case OdGe::kPolyline3d: className = L"AcDb3dPolyline"; break;
    case OdGe::kNurbCurve3d: className = L"AcDbSpline"; break;
    case OdGe::kCompositeCrv3d:
    {
      // A 3d polyline, then a lightweight polyline take the composite as it
      // stands; the 2d polyline, tried last, gets the caller's normal.
      for (const wchar_t* name : {L"AcDb3dPolyline", L"AcDbPolyline"})
      {
        OdDbCurvePtr pTry = createCurveOfClass(name);
        pDbCurve = pTry;
        if (pTry->setFromGeCurve(geCurve, nullptr, OdGeContext::defaultTol) == eOk) return eOk;
      }
      className = L"AcDb2dPolyline";
      break;
    }
    default: return eNotImplementedYet;
  }
  OdDbCurvePtr pNew = createCurveOfClass(className);
  pDbCurve = pNew;
  return pNew->setFromGeCurve(geCurve, pNormal, tol);
}
