// OdDbBlockBegin: the entity that opens the entity list of a block definition in drawing files.
#ifndef OD_ODDBBLOCKBEGIN_H
#define OD_ODDBBLOCKBEGIN_H

#include "OdDbEntity.h"

// Owned by a block table record, one per record. It has no geometry: it
// carries the block definition's header in files. In DXF ("BLOCK") it holds
// the block's name, flags, base point, xref path and description, and reading
// it finds or creates the block table record and sets that record's data; in
// DWG it holds the block name, which repairs the names of anonymous blocks.
// Registered as "AcDbBlockBegin", DXF "BLOCK".
class OdDbBlockBegin : public OdDbEntity
{
public:
  ODRX_DECLARE_MEMBERS(OdDbBlockBegin);

  OdDbBlockBegin();
  ~OdDbBlockBegin() override;

  // Reading keeps the owner the reader gave: the entity is not moved into
  // model space.
  OdResult dxfIn(OdDbDxfFiler* pFiler) override;
  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;
  OdResult readDxfFieldsR12(OdDbDxfFiler* pFiler) override;
  void writeDxfFieldsR12(OdDbDxfFiler* pFiler) const override;

protected:
  explicit OdDbBlockBegin(OdDbEntityImpl* pImpl);
  // eInvalidExtents.
  OdResult geomExtentsImpl(OdGeExtents3d& extents) const override;
};

typedef OdSmartPtr<OdDbBlockBegin> OdDbBlockBeginPtr;

// The id of the block table record of the name in the database (erased
// records not found); null when there is none or pDb is null.
OdDbObjectId oddbFindBlockRecordId(const OdString& name, OdDbDatabase* pDb);

#endif  // OD_ODDBBLOCKBEGIN_H
