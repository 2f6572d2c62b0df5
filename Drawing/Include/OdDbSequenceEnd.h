// OdDbSequenceEnd: the entity that closes the list of vertices or attributes an entity owns.
#ifndef OD_ODDBSEQUENCEEND_H
#define OD_ODDBSEQUENCEEND_H

#include "OdDbEntity.h"

// Carries only the common entity data and follows its owner's properties.
// Registered as "AcDbSequenceEnd", DXF "SEQEND". Its id is filed by its
// owner's container.
class OdDbSequenceEnd : public OdDbEntity
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbSequenceEnd);

  OdDbSequenceEnd();
  ~OdDbSequenceEnd() override;

  // Erasing is refused with eCannotBeErasedByCaller; unerasing is the
  // entity's own step.
  OdResult subErase(bool erasing) override;
  // The entity's DXF input; for the bag filer, the vertices of an owning 2d
  // polyline whose widths are unset (negative) take the polyline's defaults.
  OdResult dxfIn(OdDbDxfFiler* pFiler) override;

 protected:
  explicit OdDbSequenceEnd(OdDbEntityImpl* pImpl);

  // The entity groups; for the bag filer also group -2 with the owner's id.
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;
  // eNotApplicable.
  OdResult transformedCopyImpl(const OdGeMatrix3d& xform, OdDbEntityPtr& pCopy) const override;
  // eInvalidExtents: a sequence end never widens its owner's extents.
  OdResult geomExtentsImpl(OdGeExtents3d& extents) const override;
};

typedef OdSmartPtr<OdDbSequenceEnd> OdDbSequenceEndPtr;

#endif  // OD_ODDBSEQUENCEEND_H
