// OdDbUCSTable: the table of named user coordinate systems.
#ifndef OD_ODDBUCSTABLE_H
#define OD_ODDBUCSTABLE_H

#include "OdDbSymbolTable.h"

// Holds UCS records ("UCS").
class OdDbUCSTable : public OdDbSymbolTable
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbUCSTable);

  OdDbUCSTable();
  ~OdDbUCSTable() override;

 protected:
  explicit OdDbUCSTable(OdDbObjectImpl* pImpl);
};

typedef OdSmartPtr<OdDbUCSTable> OdDbUCSTablePtr;

#endif  // OD_ODDBUCSTABLE_H
