// Field helpers shared by the point, face, trace and solid entities: bit-coded thickness and extrusion, file value checks, drawing lookups.
#ifndef OD_DBENTITYFIELDSUPPORT_H
#define OD_DBENTITYFIELDSUPPORT_H

#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeVector3d.h"
#include "OdDbObjectId.h"
#include "OdRxClass.h"
#include "RxObject.h"

class OdDbAuditInfo;
class OdDbDatabase;
class OdDbDwgFiler;
class OdDbDxfFiler;
class OdDbEntity;
class OdDbFiler;
class OdDbObject;
class OdGiCommonDraw;

namespace entity_fields
{
// The object as a T when its class is T or derived from it (T registered);
// null otherwise. No reference is added.
template <class T>
T* kindOf(const OdRxObject* pObject)
{
  OdRxClass* pClass = T::classDesc();
  if (!pObject || !pClass || !pObject->getRxClass() || !pObject->getRxClass()->isDerivedFrom(pClass)) return nullptr;
  return static_cast<T*>(const_cast<OdRxObject*>(pObject));
}

// Thickness: a bit double before file version 22; from 22 one bit (set: 0.0)
// and, when clear, a bit double. The writer sets the bit for |t| <= 1e-10.
double readBitThickness(OdDbDwgFiler* pFiler);
void writeBitThickness(OdDbDwgFiler* pFiler, double thickness);
// Extrusion: three bit doubles before file version 22; from 22 one bit (set:
// exactly (0, 0, 1)) and, when clear, the vector. A vector whose x and y are
// exactly 0 is filed and read as (0, 0, +1) or (0, 0, -1) by the sign of z.
OdGeVector3d readBitExtrusion(OdDbDwgFiler* pFiler);
void writeBitExtrusion(OdDbDwgFiler* pFiler, const OdGeVector3d& normal);

// Values from files: a coordinate, thickness or angle that is not finite
// becomes 0.0, so that no NaN or infinity reaches the drawing, extents or a
// later integer conversion.
double finiteOrZero(double value);
OdGePoint3d finitePoint(const OdGePoint3d& point);
// A value that is not finite becomes `fallback` (1.0 for scales and width
// factors, the value of a new entity).
double finiteOr(double value, double fallback);

// The insertion point of an R12 DXF reader: groups 10 (the whole point from a
// bag filer, else its x), 20 and 30, and the elevation 38, each not finite
// read as 0. apply() gives the point the elevation when the file gave no z.
class R12InsertionPoint
{
 public:
  // False for other codes.
  bool read(OdDbDxfFiler* pFiler, int code, bool bag, OdGePoint3d& point);
  void apply(OdGePoint3d& point) const;

 private:
  double m_elevation = 0.0;
  bool m_zRead = false;
};

// The filer's audit information when it is a drawing's, else null.
OdDbAuditInfo* fileAuditInfo(const OdDbFiler* pFiler);

// The entity's database, else the database of the drawing's context; null
// when neither has one.
OdDbDatabase* drawingDatabase(const OdDbObject* pObject, const OdGiCommonDraw* pDraw);
// The id of the layer named "Defpoints" of the database's layer table, looked
// up without creating it; null when there is none.
OdDbObjectId defpointsLayerId(OdDbDatabase* pDb);

// The entity's resolved layer.
OdDbObjectId entityLayerId(const OdDbEntity* pEntity);
// One common DXF group met inside an entity's own subclass, read by the
// entity base's reader.
void readCommonDxfGroup(OdDbEntity* pEntity, OdDbDxfFiler* pFiler, int groupCode);
// Stand-in for the mode flag of the drawing context (the context does not
// offer it yet): clear.
bool contextModeFlagPending(const OdGiCommonDraw* pDraw);
}  // namespace entity_fields

#endif  // OD_DBENTITYFIELDSUPPORT_H
