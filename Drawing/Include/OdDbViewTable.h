// OdDbViewTable: the table of named views.
#ifndef OD_ODDBVIEWTABLE_H
#define OD_ODDBVIEWTABLE_H

#include "OdDbAbstractViewTable.h"

// Holds view records ("VIEW").
class OdDbViewTable : public OdDbAbstractViewTable
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbViewTable);

  OdDbViewTable();
  ~OdDbViewTable() override;

 protected:
  explicit OdDbViewTable(OdDbObjectImpl* pImpl);
};

typedef OdSmartPtr<OdDbViewTable> OdDbViewTablePtr;

#endif  // OD_ODDBVIEWTABLE_H
