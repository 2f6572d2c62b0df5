// OdDbMPolygonImpl: the implementation record of multi-polygons, which keep their geometry in a private hatch.
#ifndef OD_ODDBMPOLYGONIMPL_H
#define OD_ODDBMPOLYGONIMPL_H

#include "OdDbEntity.h"
#include "OdDbEntityImpl.h"

class OdDbHatchImpl;
class OdGeMatrix3d;
class OdGeVector3d;

// The multi-polygon's geometric operations forward to the hatch, which belongs
// to no database and lives exactly as long as this record.
class OdDbMPolygonImpl : public OdDbEntityImpl
{
 public:
  // Version 1, counter 0 and a new hatch of hatch style 0. Throws OdError 255
  // "Not initialized yet" when the hatch class is not registered (the database
  // module is not started); nothing is then constructed.
  OdDbMPolygonImpl();
  // Releases the hatch, then the entity data.
  ~OdDbMPolygonImpl() override;

  // Files of version 16 ("AC1009") or lower cannot hold multi-polygons: the
  // object is erased (failing as OdDbObject::erase does outside a database).
  // Newer versions take the entity's own step.
  OdResult downgradeForSave(OdDbObject* pObject, int saveType, int version) override;

  // The hatch's implementation, for every operation that forwards to it.
  OdDbHatchImpl* hatchImpl() const;
  // Maps world coordinates to those of the hatch's plane: the plane through
  // elevation times normal, with the hatch's normal.
  OdGeMatrix3d worldToPlaneMatrix() const;
  static OdGeMatrix3d worldToPlaneMatrix(const OdGeVector3d& normal, double elevation);

  // Format version of the multi-polygon data (filed as 16 bits, DXF group 70).
  OdInt32 m_version = 1;
  // The geometry.
  OdDbEntityPtr m_pHatch;
  // A count filed with the multi-polygon (DXF group 99).
  OdInt32 m_counter = 0;
};

// What the multi-polygon needs of its hatch: creation through the registered
// class, the hatch style, normal and elevation. Each narrows its argument to
// a hatch (by registered class name) and otherwise throws
// OdError_NotThatKindOfClass.
struct OdDbMPolygonHatchStandIn
{
  // A new hatch of the class registered as "AcDbHatch"; OdError 255 "Not
  // initialized yet" when there is none.
  static OdDbEntityPtr createHatch();
  // Empties the hatch's evaluation, then sets the style (DXF group 75).
  static void setHatchStyle(OdDbEntity* pHatch, int style);
  static OdGeVector3d normal(const OdDbEntity* pHatch);
  static double elevation(const OdDbEntity* pHatch);
};

#endif  // OD_ODDBMPOLYGONIMPL_H
