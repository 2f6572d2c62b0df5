// The implementation record of data columns: the cells, their kind and the label.
#ifndef OD_ODDBDATACOLUMNIMPL_H
#define OD_ODDBDATACOLUMNIMPL_H

#include "OdArray.h"
#include "OdDbDataColumn.h"

class OdDbDataColumnImpl
{
 public:
  OdDbDataCellArray m_cells;
  OdInt32 m_cellKind = 0;
  OdString m_label;
};

#endif  // OD_ODDBDATACOLUMNIMPL_H
