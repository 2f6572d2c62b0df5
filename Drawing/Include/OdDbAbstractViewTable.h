// OdDbAbstractViewTable: the common base of the view and viewport tables.
#ifndef OD_ODDBABSTRACTVIEWTABLE_H
#define OD_ODDBABSTRACTVIEWTABLE_H

#include "OdDbSymbolTable.h"

// Holds any symbol table record; the view and viewport tables narrow that.
class OdDbAbstractViewTable : public OdDbSymbolTable
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbAbstractViewTable);

  OdDbAbstractViewTable();
  ~OdDbAbstractViewTable() override;

 protected:
  explicit OdDbAbstractViewTable(OdDbObjectImpl* pImpl);
};

typedef OdSmartPtr<OdDbAbstractViewTable> OdDbAbstractViewTablePtr;

#endif  // OD_ODDBABSTRACTVIEWTABLE_H
