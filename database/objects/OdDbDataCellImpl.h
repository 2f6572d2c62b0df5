// The implementation record of data cells: the stored value and its kind code.
#ifndef OD_ODDBDATACELLIMPL_H
#define OD_ODDBDATACELLIMPL_H

#include "OdDbDataCell.h"
#include "OdDbDataCellValue.h"

class OdDbDataCellImpl
{
 public:
  OdDbDataCellValue m_value;
  OdInt32 m_kind = OdDbDataCell::kKindEmpty;
};

#endif  // OD_ODDBDATACELLIMPL_H
