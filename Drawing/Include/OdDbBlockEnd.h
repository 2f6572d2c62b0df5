// OdDbBlockEnd: the entity that closes the entity list of a block definition in drawing files.
#ifndef OD_ODDBBLOCKEND_H
#define OD_ODDBBLOCKEND_H

#include "OdDbEntity.h"

// Owned by a block table record, one per record; no data of its own. In DXF
// it is the "ENDBLK" record after the block's entities. Registered as
// "AcDbBlockEnd", DXF "ENDBLK".
class OdDbBlockEnd : public OdDbEntity
{
public:
  ODRX_DECLARE_MEMBERS(OdDbBlockEnd);

  OdDbBlockEnd();
  ~OdDbBlockEnd() override;

  // The common groups, then the subclass marker; reading accepts a record
  // without the marker.
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;

protected:
  explicit OdDbBlockEnd(OdDbEntityImpl* pImpl);
  // eInvalidExtents.
  OdResult geomExtentsImpl(OdGeExtents3d& extents) const override;
};

typedef OdSmartPtr<OdDbBlockEnd> OdDbBlockEndPtr;

#endif  // OD_ODDBBLOCKEND_H
