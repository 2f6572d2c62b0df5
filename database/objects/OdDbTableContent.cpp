// Table content: the table style of a table's content, its cell style names, row heights and column widths, and filing.
#include "OdDbTableContent.h"

#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbTableContentImpl.h"
#include "OdError.h"
#include "OdObjectWithImpl.h"
#include "RxDefineMembers.h"

ODRX_DEFINE_MEMBERS_EX(OdDbTableContent, OdDbFormattedTableData, L"AcDbTableContent",
                       &OdDbTableContent::pseudoConstructor, 25, 21, 0x480, L"TABLECONTENT", L"ObjectDBX Classes",
                       0x180)

OdRxObjectPtr OdDbTableContent::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbTableContent, OdDbTableContentImpl>, kOdRxObjAttach);
}

OdDbTableContent::OdDbTableContent() : OdDbFormattedTableData(new OdDbTableContentImpl) {}
OdDbTableContent::OdDbTableContent(OdDbTableContentImpl* pImpl) : OdDbFormattedTableData(pImpl) {}
OdDbTableContent::~OdDbTableContent() = default;

namespace
{
const wchar_t kSubclass[] = L"AcDbTableContent";

OdDbTableContentImpl* implOf(const OdDbTableContent* pObject)
{
  return OdDbTableContentImpl::getImpl(pObject);
}
}  // namespace

OdDbObjectId OdDbTableContent::tableStyleId() const
{
  assertReadEnabled();
  return implOf(this)->tableStyleId;
}

void OdDbTableContent::setTableStyleId(const OdDbObjectId& id)
{
  assertWriteEnabled();
  implOf(this)->tableStyleId = id;
}

OdString OdDbTableContent::cellStyle(OdInt32 row, OdInt32 column) const
{
  assertReadEnabled();
  OdString name;
  implOf(this)->cellStyleName(name, row, column);
  return name;
}

void OdDbTableContent::setCellStyle(OdInt32 row, OdInt32 column, const OdString& name)
{
  assertWriteEnabled();
  implOf(this)->setCellStyle(row, column, name);
}

double OdDbTableContent::rowHeight(OdInt32 row) const
{
  assertReadEnabled();
  const OdTableRowData* pRow = implOf(this)->row(row);
  return pRow ? pRow->height : 0.0;
}

void OdDbTableContent::setRowHeight(OdInt32 row, double height)
{
  assertWriteEnabled();
  OdTableRowData* pRow = implOf(this)->row(row);
  if (!pRow) throw OdError_InvalidIndex();
  pRow->height = height;
}

double OdDbTableContent::columnWidth(OdInt32 column) const
{
  assertReadEnabled();
  const OdTableColumnData* pColumn = implOf(this)->column(column);
  return pColumn ? pColumn->width : 0.0;
}

void OdDbTableContent::setColumnWidth(OdInt32 column, double width)
{
  assertWriteEnabled();
  OdTableColumnData* pColumn = implOf(this)->column(column);
  if (!pColumn) throw OdError_InvalidIndex();
  pColumn->width = width;
}

// ---- Filing ----

OdResult OdDbTableContentImpl::dwgInContent(OdDbDwgFiler* pFiler, bool bWithLowerLevels)
{
  if (bWithLowerLevels) readDwgData(pFiler, true);
  tableStyleId = pFiler->readSoftPointerId();
  return eOk;
}

void OdDbTableContentImpl::dwgOutContent(OdDbDwgFiler* pFiler, bool bWithLowerLevels)
{
  if (bWithLowerLevels) writeDwgData(pFiler, true);
  pFiler->writeHardPointerId(tableStyleId);
}

OdResult OdDbTableContent::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbFormattedTableData::readDwgFields(pFiler);
  if (res != eOk) return res;
  return implOf(this)->dwgInContent(pFiler, false);
}

void OdDbTableContent::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbFormattedTableData::writeDwgFields(pFiler);
  implOf(this)->dwgOutContent(pFiler, false);
}

OdResult OdDbTableContent::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbFormattedTableData::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (!pFiler->atSubclassMarker(OdString(kSubclass))) return eOk;
  if (pFiler->atEndOfSubclass()) return eOk;
  // Any other group taken here is dropped.
  if (pFiler->nextGroupCode() == 340) implOf(this)->tableStyleId = pFiler->readObjectId();
  return eOk;
}

void OdDbTableContent::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbFormattedTableData::writeDxfFields(pFiler);
  pFiler->writeSubclassMarker(OdString(kSubclass));
  pFiler->writeObjectId(340, implOf(this)->tableStyleId);
}
