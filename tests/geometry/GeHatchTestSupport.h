// Test helper of the hatch tests: a boundary built loop by loop.
#ifndef CX_TESTS_GEOMETRY_GEHATCHTESTSUPPORT_H
#define CX_TESTS_GEOMETRY_GEHATCHTESTSUPPORT_H

#include <cstddef>
#include <vector>

#include "Ge/OdGeLineSeg2d.h"
#include "Ge/OdGePoint2d.h"
#include "OdArray.h"

// Segments with the loop each belongs to, and the type of each loop.
struct HatchTestBoundary
{
  OdArray<OdGeLineSeg2d> segments;
  OdArray<int> loopIndex;
  OdArray<int> loopTypes;

  void addLoop(const std::vector<OdGePoint2d>& pts, int type)
  {
    const int loop = static_cast<int>(loopTypes.size());
    loopTypes.append(type);
    for (std::size_t i = 0; i < pts.size(); ++i)
    {
      segments.append(OdGeLineSeg2d(pts[i], pts[(i + 1) % pts.size()]));
      loopIndex.append(loop);
    }
  }
  void addRect(double x0, double y0, double x1, double y1, int type)
  {
    addLoop({OdGePoint2d(x0, y0), OdGePoint2d(x1, y0), OdGePoint2d(x1, y1), OdGePoint2d(x0, y1)},
            type);
  }
};

#endif  // CX_TESTS_GEOMETRY_GEHATCHTESTSUPPORT_H
