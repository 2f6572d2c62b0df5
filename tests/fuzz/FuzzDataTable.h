// The seed of the data table harnesses: a table with a column of every kind.
#ifndef CX_TESTS_FUZZDATATABLE_H
#define CX_TESTS_FUZZDATATABLE_H

#include "FuzzDrawingSupport.h"
#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeVector3d.h"
#include "OdDbDataCell.h"
#include "OdDbDataColumn.h"
#include "OdDbDataTable.h"

namespace fuzz_data_table
{
inline void registerClasses()
{
  fuzz_drawing::registerClasses();
  static ScopedClasses* s_pClasses = new ScopedClasses;
  s_pClasses->add<OdDbDataTable>().add<OdDbDataColumn>().add<OdDbDataCell>();
}

// Two rows; one column of each kind that files a value, one of kind 0.
inline OdDbObjectId fullTable(fuzz_drawing::Drawing& drawing)
{
  OdDbDataTablePtr p = OdDbDataTable::createObject();
  const OdDbObjectId id = drawing.pDb->addObject(p);
  p->setDataTableName(L"Parts");
  for (OdInt32 kind = 0; kind <= 11; ++kind) p->addColumn(kind, L"Column");
  for (int row = 0; row < 2; ++row)
  {
    OdDbDataCellArray cells;
    for (OdInt32 kind = 0; kind <= 11; ++kind)
    {
      OdDbDataCellPtr pCell = OdDbDataCell::createObject();
      switch (kind)
      {
        case 0: break;
        case 1: pCell->setInt32Value(row - 7); break;
        case 2: pCell->setDoubleValue(0.5 * row); break;
        case 3: pCell->setStringValue(L"bolt"); break;
        case 4: pCell->setPointValue(OdGePoint3d(1, 2, row)); break;
        case 5: pCell->setObjectIdValue(drawing.dashed); break;
        case 6: pCell->setHardOwnerIdValue(drawing.dashed); break;
        case 7: pCell->setSoftOwnerIdValue(drawing.dashed); break;
        case 8: pCell->setHardPointerIdValue(drawing.linetypeTable); break;
        case 9: pCell->setSoftPointerIdValue(drawing.layerTable); break;
        case 10: pCell->setBoolValue(row == 0); break;
        default: pCell->setVectorValue(OdGeVector3d(0, row, 1)); break;
      }
      cells.append(pCell);
    }
    p->addRow(cells, true);
  }
  return id;
}
}  // namespace fuzz_data_table

#endif  // CX_TESTS_FUZZDATATABLE_H
