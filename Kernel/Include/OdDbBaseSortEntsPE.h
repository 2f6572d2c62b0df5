// OdDbBaseSortEntsPE: what code shared by both databases asks of a draw-order table.
#ifndef OD_ODDBBASESORTENTSPE_H
#define OD_ODDBBASESORTENTSPE_H

#include "OdSmartPtr.h"
#include "RxObject.h"

struct OdDbStub;

class OdDbBaseSortEntsPE : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbBaseSortEntsPE);

  // The block whose entities the table orders.
  virtual OdDbStub* sortedBlockId(const OdRxObject* pSortEnts) const = 0;
};

typedef OdSmartPtr<OdDbBaseSortEntsPE> OdDbBaseSortEntsPEPtr;

#endif  // OD_ODDBBASESORTENTSPE_H
