// Table template: a table content copied from and into tables, filed as a table content with a marker of its own.
#include "OdDbTableTemplate.h"

#include "DbFormattedTableDataPending.h"
#include "OdDbDxfFiler.h"
#include "OdDbTableTemplateImpl.h"
#include "OdObjectWithImpl.h"
#include "RxDefineMembers.h"

ODRX_DEFINE_MEMBERS_EX(OdDbTableTemplate, OdDbTableContent, L"AcDbTableTemplate",
                       &OdDbTableTemplate::pseudoConstructor, 25, 21, 0x480, L"TABLETEMPLATE", L"ObjectDBX Classes",
                       0x180)

OdRxObjectPtr OdDbTableTemplate::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbTableTemplate, OdDbTableTemplateImpl>, kOdRxObjAttach);
}

OdDbTableTemplate::OdDbTableTemplate() : OdDbTableContent(new OdDbTableTemplateImpl) {}
OdDbTableTemplate::OdDbTableTemplate(OdDbTableTemplateImpl* pImpl) : OdDbTableContent(pImpl) {}
OdDbTableTemplate::~OdDbTableTemplate() = default;

OdResult OdDbTableTemplate::copyFromTable(const OdDbTable* pTable, OdInt32 options)
{
  if (!pTable) return eInvalidInput;
  assertWriteEnabled();
  OdDbTableContentPtr pContent = oddbTableContentOfTable(pTable);
  if (pContent.isNull()) return eNotImplementedYet;
  setSize(pContent->numRows(), pContent->numColumns());
  copyTableData(pContent, options);
  return eOk;
}

OdResult OdDbTableTemplate::copyToTable(OdDbTable* pTable, OdInt32 options) const
{
  assertReadEnabled();
  if (!pTable) return eInvalidInput;
  oddbTableCopyFromTemplate(pTable, this, numRows(), numColumns(), options);
  return eOk;
}

OdResult OdDbTableTemplate::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  return OdDbTableContent::readDwgFields(pFiler);
}

void OdDbTableTemplate::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbTableContent::writeDwgFields(pFiler);
}

OdResult OdDbTableTemplate::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  return OdDbTableContent::readDxfFields(pFiler);
}

void OdDbTableTemplate::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbTableContent::writeDxfFields(pFiler);
  pFiler->writeSubclassMarker(classDesc() ? classDesc()->name() : OdString(L"AcDbTableTemplate"));
}
