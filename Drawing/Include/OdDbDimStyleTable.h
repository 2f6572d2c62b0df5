// OdDbDimStyleTable: the table of dimension styles.
#ifndef OD_ODDBDIMSTYLETABLE_H
#define OD_ODDBDIMSTYLETABLE_H

#include "OdDbSymbolTable.h"

// Holds dimension styles ("DIMSTYLE") and, from AC1500 files on, a list of
// style ids of its own.
class OdDbDimStyleTable : public OdDbSymbolTable
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbDimStyleTable);

  OdDbDimStyleTable();
  ~OdDbDimStyleTable() override;

  // OdError_NotThatKindOfClass for a record that is no dimension style; the
  // id of an added style joins the style list.
  OdDbObjectId add(OdDbSymbolTableRecord* pRecord) override;

  // From version AC1500: a count and the style list (an empty list is
  // written), and the marker "AcDbDimStyleTable" with its groups in DXF.
  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;

 protected:
  explicit OdDbDimStyleTable(OdDbObjectImpl* pImpl);
};

typedef OdSmartPtr<OdDbDimStyleTable> OdDbDimStyleTablePtr;

#endif  // OD_ODDBDIMSTYLETABLE_H
