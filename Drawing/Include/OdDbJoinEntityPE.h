// OdDbJoinEntityPE: the protocol extension through which other entities are joined to a primary entity.
#ifndef OD_ODDBJOINENTITYPE_H
#define OD_ODDBJOINENTITYPE_H

#include "Ge/OdGeIntArray.h"
#include "OdArray.h"
#include "OdDbEntity.h"
#include "OdResult.h"

typedef OdArray<OdDbEntityPtr> OdDbEntityPtrArray;

// An interface only: the library attaches no implementation to any entity
// class, so asking an entity for it gives nothing. Registered by the
// database module.
class OdDbJoinEntityPE : public OdRxObject
{
public:
  ODRX_DECLARE_MEMBERS(OdDbJoinEntityPE);

  // Joins the others to the primary entity; the implementation fills the
  // integer array.
  virtual OdResult joinEntities(OdDbEntityPtr pPrimaryEntity, OdDbEntityPtrArray otherEntities,
                                OdGeIntArray& joinedEntityIndices) const = 0;
  // joinEntities with the one secondary entity; what it fills is dropped.
  virtual OdResult joinEntity(OdDbEntityPtr pPrimaryEntity, OdDbEntityPtr pSecondaryEntity) const;
};

typedef OdSmartPtr<OdDbJoinEntityPE> OdDbJoinEntityPEPtr;

#endif  // OD_ODDBJOINENTITYPE_H
