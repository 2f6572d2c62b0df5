// The implementation record of data tables: the columns, the header value, the filed counts and the name.
#ifndef OD_ODDBDATATABLEIMPL_H
#define OD_ODDBDATATABLEIMPL_H

#include "OdArray.h"
#include "OdDbDataTable.h"
#include "OdDbObjectImpl.h"

typedef OdArray<OdDbDataColumnPtr, OdObjectsAllocator<OdDbDataColumnPtr> > OdDbDataColumnPtrArray;

class OdDbDataTableImpl : public OdDbObjectImpl
{
 public:
  static OdDbDataTableImpl* getImpl(const OdDbDataTable* pTable)
  {
    return static_cast<OdDbDataTableImpl*>(pTable->impl());
  }

  // Erased instead of saved: versions 16 and older, and DXF up to 21.
  OdResult downgradeForSave(OdDbObject* pObject, int saveType, int version) override;

  // The first column's cell count; 0 without columns.
  OdUInt32 rowCount() const;
  // Sets the two filed counts from the columns before a write.
  void cacheCounts();

  OdDbDataColumnPtrArray m_columns;
  // Filed first and kept as read; nothing else consults it.
  OdInt16 m_headerValue = 2;
  // The counts as last written or read; they size nothing.
  OdUInt32 m_cachedRowCount = 0;
  OdUInt32 m_cachedColumnCount = 0;
  OdString m_name;
};

#endif  // OD_ODDBDATATABLEIMPL_H
