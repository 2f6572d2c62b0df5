// The nearest-point pass of multilines: the collecting geometry and the drawing context that feeds it.
#include "MLineClosestPtCalculator.h"

#include <cmath>

#include "Ge/OdGeCircArc3d.h"
#include "Ge/OdGeEllipArc3d.h"
#include "Ge/OdGeLine3d.h"
#include "Ge/OdGeLineSeg3d.h"
#include "OdDbMline.h"
#include "OdGiDrawMLineForClosestPoint.h"

namespace
{
const double kTwoPi = 6.283185307179586;
}

// ---------------------------------------------------------------------------
// The calculator

void MLineClosestPtCalculator::offerPoint(const OdGePoint3d& point)
{
  const double distance = m_givenPoint.distanceTo(point);
  if (!std::isfinite(distance)) return;
  if (!m_found || m_bestDistance > distance)
  {
    m_found = true;
    m_closestPoint = point;
    m_bestDistance = distance;
  }
}

void MLineClosestPtCalculator::offerCurve(const OdGeCurve3d& curve)
{
  offerPoint(curve.closestPointTo(m_givenPoint));
}

void MLineClosestPtCalculator::polylineProc(OdInt32 numPoints, const OdGePoint3d* vertexList, const OdGeVector3d*,
                                            const OdGeVector3d*, OdGsMarker)
{
  if (numPoints < 1 || !vertexList) return;
  if (numPoints == 1)
  {
    offerPoint(vertexList[0]);
    return;
  }
  for (OdInt32 i = 0; i + 1 < numPoints; ++i)
  {
    const OdGePoint3d& a = vertexList[i];
    const OdGePoint3d& b = vertexList[i + 1];
    // Two equal points make no line: the point itself competes.
    if (a.isEqualTo(b))
      offerPoint(a);
    else if (m_extend)
      offerCurve(OdGeLine3d(a, b));
    else
      offerCurve(OdGeLineSeg3d(a, b));
  }
}

void MLineClosestPtCalculator::circleProc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                                          const OdGeVector3d*)
{
  if (!(radius > 0.0) || normal.isZeroLength()) return;
  offerCurve(OdGeCircArc3d(center, normal, radius));
}

void MLineClosestPtCalculator::circle3ptProc(const OdGePoint3d& firstPoint, const OdGePoint3d& secondPoint,
                                             const OdGePoint3d& thirdPoint, const OdGeVector3d*)
{
  OdGeCircArc3d arc;
  arc.set(firstPoint, secondPoint, thirdPoint);
  arc.setAngles(0.0, kTwoPi);
  offerCurve(arc);
}

void MLineClosestPtCalculator::circArcProc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                                           const OdGeVector3d& startVector, double sweepAngle, OdGiArcType,
                                           const OdGeVector3d*)
{
  if (!(radius > 0.0) || normal.isZeroLength() || startVector.isZeroLength() || !std::isfinite(sweepAngle)) return;
  if (m_extend)
    offerCurve(OdGeCircArc3d(center, normal, radius));
  else
    offerCurve(OdGeCircArc3d(center, normal, startVector, radius, 0.0, sweepAngle));
}

void MLineClosestPtCalculator::circArc3ptProc(const OdGePoint3d& firstPoint, const OdGePoint3d& secondPoint,
                                              const OdGePoint3d& thirdPoint, OdGiArcType, const OdGeVector3d*)
{
  OdGeCircArc3d arc;
  arc.set(firstPoint, secondPoint, thirdPoint);
  if (m_extend) arc.setAngles(0.0, kTwoPi);
  offerCurve(arc);
}

void MLineClosestPtCalculator::ellipArcProc(const OdGeEllipArc3d& ellipArc, const OdGePoint3d*, OdGiArcType,
                                            const OdGeVector3d*)
{
  if (!m_extend)
  {
    offerCurve(ellipArc);
    return;
  }
  OdGeEllipArc3d whole(ellipArc);
  whole.setAngles(0.0, kTwoPi);
  offerCurve(whole);
}

// ---------------------------------------------------------------------------
// The drawing context

void OdGiDrawMLineForClosestPoint::draw(const OdGiDrawable* pDrawable)
{
  const OdDbMline* pMline = dynamic_cast<const OdDbMline*>(pDrawable);
  if (pMline) pMline->worldDraw(this);
}

void OdGiDrawMLineForClosestPoint::circle(const OdGePoint3d& center, double radius, const OdGeVector3d& normal)
{
  if (m_pDestination) m_pDestination->circleProc(center, radius, normal, nullptr);
}

void OdGiDrawMLineForClosestPoint::circle(const OdGePoint3d& firstPoint, const OdGePoint3d& secondPoint,
                                          const OdGePoint3d& thirdPoint)
{
  if (m_pDestination) m_pDestination->circle3ptProc(firstPoint, secondPoint, thirdPoint, nullptr);
}

void OdGiDrawMLineForClosestPoint::circularArc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                                               const OdGeVector3d& startVector, double sweepAngle,
                                               OdGiArcType arcType)
{
  if (m_pDestination) m_pDestination->circArcProc(center, radius, normal, startVector, sweepAngle, arcType, nullptr);
}

void OdGiDrawMLineForClosestPoint::circularArc(const OdGePoint3d& firstPoint, const OdGePoint3d& secondPoint,
                                               const OdGePoint3d& thirdPoint, OdGiArcType arcType)
{
  if (m_pDestination) m_pDestination->circArc3ptProc(firstPoint, secondPoint, thirdPoint, arcType, nullptr);
}

void OdGiDrawMLineForClosestPoint::polyline(OdInt32 numVertices, const OdGePoint3d* vertexList,
                                            const OdGeVector3d* pNormal, OdGsMarker baseSubEntMarker)
{
  if (m_pDestination) m_pDestination->polylineProc(numVertices, vertexList, pNormal, nullptr, baseSubEntMarker);
}

void OdGiDrawMLineForClosestPoint::ellipArc(const OdGeEllipArc3d& ellipArc, const OdGePoint3d* endPointOverrides,
                                            OdGiArcType arcType)
{
  if (m_pDestination) m_pDestination->ellipArcProc(ellipArc, endPointOverrides, arcType, nullptr);
}
