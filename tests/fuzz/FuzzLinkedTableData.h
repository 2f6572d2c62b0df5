// The seed of the linked table data harnesses: a small table with every kind of record filled.
#ifndef CX_TESTS_FUZZLINKEDTABLEDATA_H
#define CX_TESTS_FUZZLINKEDTABLEDATA_H

#include "FuzzDrawingSupport.h"
#include "OdDbLinkedData.h"
#include "OdDbLinkedTableData.h"
#include "OdDbLinkedTableDataImpl.h"
#include "OdValue.h"

namespace fuzz_linked_table_data
{
inline void registerClasses()
{
  fuzz_drawing::registerClasses();
  static ScopedClasses* s_pClasses = new ScopedClasses;
  s_pClasses->add<OdDbLinkedData>().add<OdDbLinkedTableData>();
}

// Two rows of two columns: custom data, a linked cell with geometry, value,
// field and block contents with attribute values, and formats with data.
inline OdDbObjectId fullTable(fuzz_drawing::Drawing& drawing)
{
  OdDbLinkedTableDataPtr p = OdDbLinkedTableData::createObject();
  const OdDbObjectId id = drawing.pDb->addObject(p);
  p->setName(L"Schedule");
  p->setSize(2, 2);
  p->setColumnName(1, L"Price");
  p->setCustomData(1, 1, 5);
  const OdValue price(2.5), unit(OdString(L"EUR"));
  p->setCustomDataValue(-1, 1, L"unit", &unit);
  p->setCustomDataValue(1, -1, L"price", &price);
  p->setCustomDataValue(0, 0, L"price", &price);
  OdDbLinkedTableDataImpl* pImpl = OdDbLinkedTableDataImpl::getImpl(p);
  OdTableCellData& cell = pImpl->rows[0].cells[1];
  cell.toolTip = L"tip";
  cell.dataLinkFlag = 3;
  cell.dataLinkId = drawing.dashed;
  cell.linkedRowCount = 2;
  cell.hasGeometry = 1;
  cell.geometryObjectId = drawing.dashed;
  cell.geometryItems.append(OdTableCellGeometryItem());
  cell.format.hasData = 1;
  OdTableCellContentData value;
  value.value = OdValue(OdInt32(7));
  OdTableCellContentData field;
  field.contentType = kTableContentField;
  field.objectId = drawing.dashed;
  field.contentFormatFlag = 0;
  OdTableCellContentData block;
  block.contentType = kTableContentBlock;
  block.objectId = drawing.linetypeTable;
  OdTableBlockAttributeData attribute;
  attribute.text = L"A";
  attribute.attDefId = drawing.dashed;
  block.attributeValues.append(attribute);
  cell.contents.append(value);
  cell.contents.append(field);
  cell.contents.append(block);
  pImpl->rows[1].format.hasData = 1;
  return id;
}
}  // namespace fuzz_linked_table_data

#endif  // CX_TESTS_FUZZLINKEDTABLEDATA_H
