// wrWire: one silhouette curve record of the wire renderer, as far as the silhouette cache keeps it.
#ifndef OD_WRWIRE_H
#define OD_WRWIRE_H

#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePoint3dArray.h"
#include "OdCmEntityColor.h"

// Stands in for the wire renderer's record until that renderer is part of the
// library: the cache sets only the colour and keeps the records in order.
// Copying shares the point array and duplicates the owned transform record;
// destroying frees that record.
struct wrWire
{
  wrWire() = default;
  wrWire(const wrWire& source)
      : color(source.color),
        points(source.points),
        pTransform(source.pTransform ? new OdGeMatrix3d(*source.pTransform) : nullptr)
  {
  }
  wrWire& operator=(const wrWire& source)
  {
    if (this == &source) return *this;
    OdGeMatrix3d* pCopy = source.pTransform ? new OdGeMatrix3d(*source.pTransform) : nullptr;
    delete pTransform;
    pTransform = pCopy;
    color = source.color;
    points = source.points;
    return *this;
  }
  ~wrWire() { delete pTransform; }

  OdCmEntityColor color;
  OdGePoint3dArray points;
  OdGeMatrix3d* pTransform = nullptr;
};

#endif  // OD_WRWIRE_H
