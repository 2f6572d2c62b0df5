// MLineClosestPtCalculator: collects the primitives a multiline draws and keeps the one point nearest to a given point.
#ifndef OD_MLINECLOSESTPTCALCULATOR_H
#define OD_MLINECLOSESTPTCALCULATOR_H

#include "Ge/OdGePoint3d.h"
#include "Gi/OdGiEmptyGeometry.h"

class OdGeCurve3d;

// Polylines, circles, circular and elliptical arcs become candidate curves
// (with extend: infinite lines and whole circles); every other primitive is
// ignored. Of two candidates at the same distance the first one stays.
class MLineClosestPtCalculator : public OdGiEmptyGeometry
{
 public:
  MLineClosestPtCalculator(bool extend, const OdGePoint3d& givenPoint) : m_extend(extend), m_givenPoint(givenPoint) {}

  bool found() const { return m_found; }
  const OdGePoint3d& closestPoint() const { return m_closestPoint; }

  void polylineProc(OdInt32 numPoints, const OdGePoint3d* vertexList, const OdGeVector3d* pNormal,
                    const OdGeVector3d* pExtrusion, OdGsMarker baseSubEntMarker) override;
  void circleProc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                  const OdGeVector3d* pExtrusion) override;
  void circle3ptProc(const OdGePoint3d& firstPoint, const OdGePoint3d& secondPoint, const OdGePoint3d& thirdPoint,
                     const OdGeVector3d* pExtrusion) override;
  void circArcProc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                   const OdGeVector3d& startVector, double sweepAngle, OdGiArcType arcType,
                   const OdGeVector3d* pExtrusion) override;
  void circArc3ptProc(const OdGePoint3d& firstPoint, const OdGePoint3d& secondPoint, const OdGePoint3d& thirdPoint,
                      OdGiArcType arcType, const OdGeVector3d* pExtrusion) override;
  void ellipArcProc(const OdGeEllipArc3d& ellipArc, const OdGePoint3d* endPointOverrides, OdGiArcType arcType,
                    const OdGeVector3d* pExtrusion) override;

 private:
  void offerCurve(const OdGeCurve3d& curve);
  void offerPoint(const OdGePoint3d& point);

  bool m_extend;
  OdGePoint3d m_givenPoint;
  bool m_found = false;
  OdGePoint3d m_closestPoint;
  double m_bestDistance = 0.0;
};

#endif  // OD_MLINECLOSESTPTCALCULATOR_H
