// The generic long-transaction interface of long transactions.
#include "OdDbBaseLongTransactionPEImpl.h"

#include "DbBasePEArguments.h"
#include "DbIteratorWrappers.h"
#include "OdDbDatabase.h"
#include "OdDbLongTransaction.h"

OdDbStub* OdDbBaseLongTransactionPEImpl::destinationBlockId(const OdRxObject* pObject) const
{
  return oddbPEArgumentNotNull<OdDbLongTransaction>(pObject)->destinationBlock();
}

OdDbBaseDatabase* OdDbBaseLongTransactionPEImpl::transactionDatabase(
    const OdRxObject* pObject) const
{
  return oddbPEArgumentNotNull<OdDbLongTransaction>(pObject)->database();
}

bool OdDbBaseLongTransactionPEImpl::isInWorkSet(const OdRxObject* pObject, OdDbStub* pId) const
{
  OdSmartPtr<OdDbLongTransaction> pTransaction =
      oddbPEArgumentNotNull<OdDbLongTransaction>(pObject);
  OdUInt8 flags = 0;
  return pTransaction->workSetFlags(OdDbObjectId(pId), flags) &&
         !(flags & OdDbLongTransaction::kRemoved);
}

OdRxIteratorPtr OdDbBaseLongTransactionPEImpl::newWorkSetIterator(const OdRxObject* pObject,
                                                                  bool incRemoved,
                                                                  bool incSecondary) const
{
  OdSmartPtr<OdDbLongTransaction> pTransaction =
      oddbPEArgumentNotNull<OdDbLongTransaction>(pObject);
  return LongTransWorkSetIteratorWrapper::createObject(
      pTransaction->newWorkSetIterator(incRemoved, incSecondary));
}
