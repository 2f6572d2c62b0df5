// OdDbVXTable: the table of paper-space viewport records that older files keep.
#ifndef OD_ODDBVXTABLE_H
#define OD_ODDBVXTABLE_H

#include "OdDbSymbolTable.h"

// Holds VX records: the reserved record first, then one per paper-space
// viewport entity, the first of them named "1", the others unnamed. Only DWG
// files up to AC1015 carry it.
class OdDbVXTable : public OdDbSymbolTable
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbVXTable);

  OdDbVXTable();
  ~OdDbVXTable() override;

  // The second record is named "1" and added with the name checks of every
  // table; the others are appended as they are, with no name order.
  OdDbObjectId add(OdDbSymbolTableRecord* pRecord) override;

 protected:
  explicit OdDbVXTable(OdDbObjectImpl* pImpl);
};

typedef OdSmartPtr<OdDbVXTable> OdDbVXTablePtr;

#endif  // OD_ODDBVXTABLE_H
