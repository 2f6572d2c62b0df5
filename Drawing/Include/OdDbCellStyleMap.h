// OdDbCellStyleMap: a filed list of named cell styles, kept for table styles saved to older files.
#ifndef OD_ODDBCELLSTYLEMAP_H
#define OD_ODDBCELLSTYLEMAP_H

#include "OdDbObject.h"

// The styles are OdTableFormatData records with their id, class and name, in
// the order they were added or read; names and ids need not be unique.
// Registered as "AcDbCellStyleMap", DXF "CELLSTYLEMAP".
class OdDbCellStyleMap : public OdDbObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbCellStyleMap);

  OdDbCellStyleMap();
  ~OdDbCellStyleMap() override;

  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  // OdError_InvalidIndex when fewer than three styles are held (the DXF order
  // starts with positions 1, 2 and 0).
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;

 protected:
  explicit OdDbCellStyleMap(OdDbObjectImpl* pImpl);
};

typedef OdSmartPtr<OdDbCellStyleMap> OdDbCellStyleMapPtr;

#endif  // OD_ODDBCELLSTYLEMAP_H
