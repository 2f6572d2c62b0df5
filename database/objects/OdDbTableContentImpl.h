// The implementation record of table content: the formatted table data with the filing the table entity calls.
#ifndef OD_ODDBTABLECONTENTIMPL_H
#define OD_ODDBTABLECONTENTIMPL_H

#include "OdDbFormattedTableDataImpl.h"
#include "OdDbTableContent.h"

class OdDbTableContentImpl : public OdDbFormattedTableDataImpl
{
 public:
  static OdDbTableContentImpl* getImpl(const OdDbTableContent* pObject)
  {
    return static_cast<OdDbTableContentImpl*>(pObject->impl());
  }

  // The content inside the table entity's data; with bWithLowerLevels the
  // linked, table data and formatted levels come first. Always eOk.
  OdResult dwgInContent(OdDbDwgFiler* pFiler, bool bWithLowerLevels);
  void dwgOutContent(OdDbDwgFiler* pFiler, bool bWithLowerLevels);
};

#endif  // OD_ODDBTABLECONTENTIMPL_H
