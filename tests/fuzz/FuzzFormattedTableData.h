// The seed of the formatted table data harnesses: a small table with a table format and merged ranges.
#ifndef CX_TESTS_FUZZFORMATTEDTABLEDATA_H
#define CX_TESTS_FUZZFORMATTEDTABLEDATA_H

#include "FuzzDrawingSupport.h"
#include "OdDbFormattedTableData.h"
#include "OdDbLinkedData.h"
#include "OdDbLinkedTableData.h"
#include "OdDbTableContent.h"
#include "OdDbTableTemplate.h"

namespace fuzz_formatted_table_data
{
inline void registerClasses()
{
  fuzz_drawing::registerClasses();
  static ScopedClasses* s_pClasses = new ScopedClasses;
  s_pClasses->add<OdDbLinkedData>().add<OdDbLinkedTableData>().add<OdDbFormattedTableData>().add<OdDbTableContent>().add<OdDbTableTemplate>();
}

// Two rows of two columns with a text cell, a table format with data and
// two merged ranges, as an object of the class T.
template <class T>
inline OdDbObjectId filled(fuzz_drawing::Drawing& drawing)
{
  OdSmartPtr<T> p = T::createObject();
  const OdDbObjectId id = drawing.pDb->addObject(p);
  p->setSize(2, 2);
  p->setText(1, 1, OdString(L"x"));
  p->setTextHeight(-1, -1, 2.0);
  p->setMargin(-1, -1, 5, 0.25);
  p->mergeCells(OdTableCellRange(0, 0, 0, 1));
  p->mergeCells(OdTableCellRange(0, 1, 1, 1));
  return id;
}

inline OdDbObjectId formattedTable(fuzz_drawing::Drawing& drawing)
{
  return filled<OdDbFormattedTableData>(drawing);
}
}  // namespace fuzz_formatted_table_data

#endif  // CX_TESTS_FUZZFORMATTEDTABLEDATA_H
