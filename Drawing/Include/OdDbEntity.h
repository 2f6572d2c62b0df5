// OdDbEntity: the base class of every graphical object of a drawing database.
#ifndef OD_ODDBENTITY_H
#define OD_ODDBENTITY_H

#include "OdDbObject.h"

class OdDbEntityImpl;
class OdGeMatrix3d;

// Paired with OdDbEntityImpl (or an implementation class derived from it),
// which holds the data all entities share. Registered as "AcDbEntity"; its
// pseudo-constructor makes nothing: only concrete entity classes are created.
class OdDbEntity : public OdDbObject
{
public:
  ODRX_DECLARE_MEMBERS(OdDbEntity);

  ~OdDbEntity() override;

  // Moves the world-space items of the extended data with the transformation:
  // 1011 positions are transformed, 1012 displacements as vectors, 1013
  // directions as vectors unless the matrix keeps the axes' directions, 1041
  // distances and 1042 scale factors scale by the cube root of the axes'
  // length product (negative for a mirror). Read check; an entity without
  // extended data is left alone, otherwise the write check with undo.
  void transformXData(const OdGeMatrix3d& xform);

protected:
  // Draws through the entity's OdDbEntityWithGrDataPE when its class (or an
  // ancestor) has one; without it nothing is drawn and the answer is true.
  bool worldDrawImpl(OdGiWorldDraw* pWd) const override;

  OdDbEntity();
  // Derived classes pass their own implementation record; the entity owns it.
  explicit OdDbEntity(OdDbEntityImpl* pImpl);
};

typedef OdSmartPtr<OdDbEntity> OdDbEntityPtr;

#endif  // OD_ODDBENTITY_H
