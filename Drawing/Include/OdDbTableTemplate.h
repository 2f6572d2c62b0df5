// OdDbTableTemplate: a table content kept as a template that tables copy from and into.
#ifndef OD_ODDBTABLETEMPLATE_H
#define OD_ODDBTABLETEMPLATE_H

#include "OdDbTableContent.h"

class OdDbTable;
class OdDbTableTemplateImpl;

// Registered as "AcDbTableTemplate", DXF "TABLETEMPLATE"; a table style owns
// at most one. Its data and DWG form are those of a table content.
class OdDbTableTemplate : public OdDbTableContent
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbTableTemplate);

  OdDbTableTemplate();
  ~OdDbTableTemplate() override;

  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  // The table content's groups, then the "AcDbTableTemplate" marker.
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;

  // The template takes the table's size and content; the options are
  // copyTableData's. eInvalidInput for a null table.
  virtual OdResult copyFromTable(const OdDbTable* pTable, OdInt32 options);
  // The table takes the template's size and content. eInvalidInput for a
  // null table.
  virtual OdResult copyToTable(OdDbTable* pTable, OdInt32 options) const;

 protected:
  explicit OdDbTableTemplate(OdDbTableTemplateImpl* pImpl);
};

typedef OdSmartPtr<OdDbTableTemplate> OdDbTableTemplatePtr;

#endif  // OD_ODDBTABLETEMPLATE_H
