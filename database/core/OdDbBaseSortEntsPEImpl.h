// OdDbBaseSortEntsPEImpl: the drawing database's answer to the generic draw-order interface.
#ifndef OD_ODDBBASESORTENTSPEIMPL_H
#define OD_ODDBBASESORTENTSPEIMPL_H

#include "OdDbBaseSortEntsPE.h"

// Attached to OdDbSortentsTable. Another object throws
// OdError_NotThatKindOfClass, null OdError eNullObjectPointer.
class OdDbBaseSortEntsPEImpl : public OdDbBaseSortEntsPE
{
 public:
  // The table's cached block; when none is cached, the owner of the table's
  // extension dictionary (opened with the throwing open) when that is a
  // block record, which the table then keeps. Null when it is no block.
  OdDbStub* sortedBlockId(const OdRxObject* pSortEnts) const override;
};

#endif  // OD_ODDBBASESORTENTSPEIMPL_H
