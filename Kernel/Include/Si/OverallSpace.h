// OverallSpace: the query shape that holds everything.
#ifndef OD_SI_OVERALLSPACE_H
#define OD_SI_OVERALLSPACE_H

#include "Si/OdSiShape.h"

// contains and intersects always answer true.
class OverallSpace : public OdSiShape
{
public:
  constexpr OverallSpace() = default;
  bool contains(const OdGeExtents3d&, bool, const OdGeTol&) const override { return true; }
  bool intersects(const OdGeExtents3d&, bool, const OdGeTol&) const override { return true; }

  // The one process-wide instance, built before main and destroyed at exit.
  static const OverallSpace& instance();
};

#endif  // OD_SI_OVERALLSPACE_H
