// Reflection of the plane in a 2d line.
#include <cmath>

#include "Ge/OdGeLine2d.h"
#include "Ge/OdGeMatrix2d.h"

OdGeMatrix2d& OdGeMatrix2d::setToMirroring(const OdGeLine2d& line)
{
  OdGeMatrix2d reflectX;  // diag(1, -1, 1): reflection in the x axis
  reflectX.entry[1][1] = -1.0;
  const OdGeVector2d d = line.direction();
  const OdGeVector2d& X = OdGeVector2d::kXAxis;
  const double k = d.x * X.y - d.y * X.x;
  if (std::fabs(k) > 1e-10)
  {
    // Turn the line onto the x axis about its crossing with it, reflect, turn back.
    OdGePoint2d q(0.0, 0.0);
    const OdGeLine2d xAxis(OdGePoint2d::kOrigin, X);
    if (!xAxis.intersectWith(line, q, OdGeContext::defaultTol)) q.set(0.0, 0.0);
    double a = X.angleTo(d);
    if (!(d.y * X.x - d.x * X.y > 0.0)) a = -a;
    const OdGeMatrix2d r = rotation(-a, q);
    return *this = r.inverse() * reflectX * r;
  }
  const OdGeVector2d p = line.pointOnLine().asVector();
  return *this = translation(p) * reflectX * translation(-p);
}

OdGeMatrix2d OdGeMatrix2d::mirroring(const OdGeLine2d& line)
{
  OdGeMatrix2d m;
  return m.setToMirroring(line);
}
