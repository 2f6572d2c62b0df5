// The generic draw-order interface of draw-order tables.
#include "OdDbBaseSortEntsPEImpl.h"

#include "DbBasePEArguments.h"
#include "OdDbSortentsTable.h"

OdDbStub* OdDbBaseSortEntsPEImpl::sortedBlockId(const OdRxObject* pObject) const
{
  return oddbPEArgumentNotNull<OdDbSortentsTable>(pObject)->blockId();
}
