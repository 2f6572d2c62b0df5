// NoSpace: the query shape that holds nothing.
#ifndef OD_SI_NOSPACE_H
#define OD_SI_NOSPACE_H

#include "Si/OdSiShape.h"

// contains and intersects always answer false.
class NoSpace : public OdSiShape
{
public:
  constexpr NoSpace() = default;
  bool contains(const OdGeExtents3d&, bool, const OdGeTol&) const override { return false; }
  bool intersects(const OdGeExtents3d&, bool, const OdGeTol&) const override { return false; }

  // The one process-wide instance, built before main and destroyed at exit.
  static const NoSpace& instance();
};

#endif  // OD_SI_NOSPACE_H
