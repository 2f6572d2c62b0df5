// What the geographic position marker asks of geographic data objects and of
// views, which the database and the graphics system do not offer yet: one stand-in.
#ifndef OD_DBGEODATASTANDIN_H
#define OD_DBGEODATASTANDIN_H

#include "Ge/OdGePoint2d.h"
#include "Ge/OdGePoint3d.h"

class OdDbObject;
class OdGsView;

// Until geographic data objects exist, no object is one: the marker then draws
// nothing and stays unattached, as for a drawing without geographic data.
class OdDbGeoDataStandIn
{
 public:
  // The design point (DXF group 10) of a geographic data object; false for
  // any other object.
  static bool designPoint(const OdDbObject* pObject, OdGePoint3d& point);
  // Pixels per drawing unit in x and y at the point, perspective off; (0, 0)
  // while views cannot answer it.
  static OdGePoint2d pixelDensity(const OdGsView* pView, const OdGePoint3d& point);
};

#endif  // OD_DBGEODATASTANDIN_H
