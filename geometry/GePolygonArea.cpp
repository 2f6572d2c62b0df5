// The signed area of a polygon's projection on the xy plane.
#include "Ge/OdGePointSetUtils.h"
#include "OdError.h"

double odgePolygonSignedArea(const OdGePoint3dArray& points)
{
  const unsigned n = points.size();
  if (n == 0)
    throw OdError_InvalidIndex();
  const OdGePoint3d* p = points.asArrayPtr();
  double sum = 0.0;
  for (unsigned i = 0; i + 1 < n; ++i)
    sum += p[i].x * p[i + 1].y - p[i + 1].x * p[i].y;
  // A ring given closed already has its closing edge in the sum.
  if (!p[n - 1].isEqualTo(p[0], OdGeContext::defaultTol))
    sum += p[n - 1].x * p[0].y - p[0].x * p[n - 1].y;
  return sum;
}
