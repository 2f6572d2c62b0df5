// OdDbRegAppTable: the table of registered applications.
#ifndef OD_ODDBREGAPPTABLE_H
#define OD_ODDBREGAPPTABLE_H

#include "OdDbSymbolTable.h"

// The applications that extended data names. Its first record is always
// "ACAD" once a drawing was loaded or audited.
class OdDbRegAppTable : public OdDbSymbolTable
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbRegAppTable);

  OdDbRegAppTable();
  ~OdDbRegAppTable() override;

 protected:
  explicit OdDbRegAppTable(OdDbObjectImpl* pImpl);
};

typedef OdSmartPtr<OdDbRegAppTable> OdDbRegAppTablePtr;

#endif  // OD_ODDBREGAPPTABLE_H
