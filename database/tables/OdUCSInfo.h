// OdUCSInfo: the coordinate-system data that UCS records share with view data.
#ifndef OD_ODUCSINFO_H
#define OD_ODUCSINFO_H

#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeVector3d.h"
#include "OdDbObjectId.h"

// Origin and axes in world coordinates (axes as given, never normalised), the
// orthographic view kind (0: not orthographic; filed as 16 bits), the
// elevation, the UCS record an orthographic UCS is based on (null: the world)
// and the named-UCS reference.
class OdUCSInfo
{
 public:
  OdGePoint3d m_origin;
  OdGeVector3d m_xAxis = OdGeVector3d::kXAxis;
  OdGeVector3d m_yAxis = OdGeVector3d::kYAxis;
  OdInt32 m_orthographicType = 0;
  double m_elevation = 0.0;
  OdDbObjectId m_baseUcsId;
  OdDbObjectId m_namedUcsId;
};

#endif  // OD_ODUCSINFO_H
