// The implementation record of data cells: the stored value and its kind code.
#ifndef OD_ODDBDATACELLIMPL_H
#define OD_ODDBDATACELLIMPL_H

#include "OdDbDataCell.h"
#include "OdFieldVariant.h"

// Points and vectors are both held as three doubles (OdFieldVariant::kPoint3d),
// ids of all five reference kinds as one object id (OdFieldVariant::kObjectId).
class OdDbDataCellImpl
{
 public:
  static OdDbDataCellImpl* getImpl(const OdDbDataCell* pCell) { return pCell->m_pImpl; }

  // True while the cell has never been given a value.
  bool isEmpty() const { return m_value.varType() == OdVariant::kVoid; }

  OdFieldVariant m_value;
  OdInt32 m_kind = OdDbDataCell::kKindEmpty;
};

#endif  // OD_ODDBDATACELLIMPL_H
