// Intersection of a circular or elliptical arc with a 3d polyline, one
// polyline segment at a time. Implementation detail of the two arc kinds.
#ifndef OD_GEARCPOLYLINEINTERSECT_H
#define OD_GEARCPOLYLINEINTERSECT_H

#include <cmath>

#include "Ge/OdGeContext.h"
#include "Ge/OdGeDoubleArray.h"
#include "Ge/OdGePoint3dArray.h"
#include "Ge/OdGePolyline3d.h"
#include "OdGeLineSeg3dImpl.h"

// Polyline parameters are arc lengths from its first vertex; a vertex shared by
// two segments is reported once.
template <class ArcImpl>
bool odgeIntersectArcPolylineSegments(const ArcImpl& arcImpl, const OdGePolyline3d& polyline,
                                      OdGePoint3dArray& points, OdGeDoubleArray& arcParams,
                                      OdGeDoubleArray& polylineParams)
{
  const int numPoints = polyline.numFitPoints();
  bool found = false;
  double lengthBefore = 0.0, lastParam = 0.0;
  for (int i = 0; i + 1 < numPoints; ++i)
  {
    const OdGePoint3d a = polyline.fitPointAt(i), b = polyline.fitPointAt(i + 1);
    const OdGeLineSeg3dImpl segment(a, b);
    int numInt = 0;
    OdGePoint3d q[2];
    if (arcImpl.intersectWith(segment, numInt, q[0], q[1], OdGeContext::defaultTol))
    {
      for (int k = 0; k < numInt; ++k)
      {
        const double param = lengthBefore + a.distanceTo(q[k]);
        if (found && std::fabs(param - lastParam) <= 1e-10) continue;
        points.append(q[k]);
        arcParams.append(arcImpl.paramOf(q[k], OdGeContext::defaultTol));
        polylineParams.append(param);
        lastParam = param;
        found = true;
      }
    }
    lengthBefore += a.distanceTo(b);
  }
  return found;
}

#endif  // OD_GEARCPOLYLINEINTERSECT_H
