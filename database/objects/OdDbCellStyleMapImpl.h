// The implementation record of cell style maps: the array of cell styles.
#ifndef OD_ODDBCELLSTYLEMAPIMPL_H
#define OD_ODDBCELLSTYLEMAPIMPL_H

#include "OdArray.h"
#include "OdDbCellStyleMap.h"
#include "OdDbObjectImpl.h"
#include "OdTableFormatData.h"

class OdDbCellStyleMapImpl : public OdDbObjectImpl
{
 public:
  static OdDbCellStyleMapImpl* getImpl(const OdDbCellStyleMap* pMap)
  {
    return static_cast<OdDbCellStyleMapImpl*>(pMap->impl());
  }

  OdArray<OdTableFormatData> m_cellStyles;
};

#endif  // OD_ODDBCELLSTYLEMAPIMPL_H
