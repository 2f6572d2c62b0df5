// Classification of a point against a closed loop of indexed vertices.
#include "Ge/OdGePointInLoop.h"

#include <cmath>
#include <utility>

#include "Ge/OdGeContext.h"
#include "Ge/OdGeTol.h"

bool odgeRayCrossesEdge(const OdGePoint2d& a, const OdGePoint2d& b, const OdGePoint2d& point,
                        const OdGeTol& tol)
{
  const double h = point.y + tol.equalPoint();
  if (!(a.y < h && h < b.y))
    return false;
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double vtol = tol.equalVector();
  // Edges too flat to have a meaningful x at the ray's height do not count.
  if (!(dy * dy > (dx * dx + dy * dy) * vtol * vtol))
    return false;
  const double xAt = a.x + (point.y - a.y) * dx / dy;
  return point.x > xAt;
}

int odgeClassifyPointInLoop(const OdGePoint2d& point, const OdArray<int>& loop,
                            const OdGePoint2dArray& vertices, const OdGeTol& tol)
{
  const unsigned n = loop.size();
  if (n == 0)
    return 0;
  const double ptol = tol.equalPoint();
  unsigned crossings = 0;
  for (unsigned i = 0; i < n; ++i)
  {
    // Checked reads: an index outside the vertices throws OdError_InvalidIndex.
    OdGePoint2d a = vertices[static_cast<unsigned>(loop[i])];
    OdGePoint2d b = vertices[static_cast<unsigned>(loop[(i + 1) % n])];
    if (a.isEqualTo(b, OdGeContext::defaultTol))
      continue;
    if (a.y > b.y)
      std::swap(a, b);
    const OdGeVector2d w = point - a;
    const OdGeVector2d e = b - a;
    const double wn = w.x * -e.y + w.y * e.x;  // w . (e turned by +90 degrees)
    if (wn * wn <= (e.x * e.x + e.y * e.y) * ptol * ptol)
    {
      if (point.isEqualTo(a, tol) || point.isEqualTo(b, tol) || (point - a).dotProduct(point - b) < 0.0)
        return 2;
    }
    if (std::fabs(a.y - b.y) > 1e-10 && odgeRayCrossesEdge(a, b, point, tol))
      ++crossings;
  }
  return (crossings & 1u) ? 1 : 0;
}
