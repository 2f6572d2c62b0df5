// OdGiWorldGeometry: the geometry interface of world drawing.
#ifndef OD_ODGIWORLDGEOMETRY_H
#define OD_ODGIWORLDGEOMETRY_H

#include "Gi/OdGiGeometry.h"

class OdGiWorldGeometry : public OdGiGeometry
{
 public:
  ODRX_DECLARE_MEMBERS(OdGiWorldGeometry);

  // The drawable announces its extents (two points: minimum, maximum);
  // implementations that do not cache extents ignore it.
  virtual void setExtents(const OdGePoint3d* newExtents) = 0;

  // Starts a run of primitives with attributes of their own; base nothing.
  virtual void beginAttributesSegment();
};

typedef OdSmartPtr<OdGiWorldGeometry> OdGiWorldGeometryPtr;

#endif  // OD_ODGIWORLDGEOMETRY_H
