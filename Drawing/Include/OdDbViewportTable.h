// OdDbViewportTable: the tiled viewport configurations of model space.
#ifndef OD_ODDBVIEWPORTTABLE_H
#define OD_ODDBVIEWPORTTABLE_H

#include "OdDbAbstractViewTable.h"

// Holds viewport records ("VPORT"). Names may repeat: the records named
// "*Active" (any letter case) make up the current configuration, the first
// of them in item order is the current viewport.
class OdDbViewportTable : public OdDbAbstractViewTable
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbViewportTable);

  OdDbViewportTable();
  ~OdDbViewportTable() override;

  // The first record named "*Active" in item order; null when none.
  OdDbObjectId activeViewportId() const;
  // Makes the record the first item (eKeyNotFound when the table does not
  // hold it).
  void setActiveViewport(const OdDbObjectId& id);
  // Erases every record of the name (eKeyNotFound when none has it).
  void deleteConfiguration(const OdString& name);

  // Hands a changed table's current viewport UCS to the drawing (TILEMODE on).
  void subClose() override;
  // The table's groups, then every record up to "ENDTAB"; a record with an
  // empty name is reported and left out.
  OdResult dxfIn(OdDbDxfFiler* pFiler) override;
  // Adds a viewport record (OdError_NotThatKindOfClass for another record,
  // eEmptyRecordName for an empty name); records of the same name are kept.
  OdDbObjectId add(OdDbSymbolTableRecord* pRecord) override;

 protected:
  explicit OdDbViewportTable(OdDbObjectImpl* pImpl);
};

typedef OdSmartPtr<OdDbViewportTable> OdDbViewportTablePtr;

#endif  // OD_ODDBVIEWPORTTABLE_H
