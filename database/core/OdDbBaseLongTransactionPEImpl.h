// OdDbBaseLongTransactionPEImpl: the drawing database's generic long-transaction interface.
#ifndef OD_ODDBBASELONGTRANSACTIONPEIMPL_H
#define OD_ODDBBASELONGTRANSACTIONPEIMPL_H

#include "OdDbBaseLongTransactionPE.h"

// Attached to OdDbLongTransaction. Another object throws
// OdError_NotThatKindOfClass, null OdError eNullObjectPointer.
class OdDbBaseLongTransactionPEImpl : public OdDbBaseLongTransactionPE
{
 public:
  OdDbStub* destinationBlockId(const OdRxObject* pTransaction) const override;
  OdDbBaseDatabase* transactionDatabase(const OdRxObject* pTransaction) const override;
  // An entry of the id not marked removed.
  bool isInWorkSet(const OdRxObject* pTransaction, OdDbStub* pId) const override;
  // The transaction's work set iterator with the two switches, wrapped.
  OdRxIteratorPtr newWorkSetIterator(const OdRxObject* pTransaction, bool incRemoved,
                                     bool incSecondary) const override;
};

#endif  // OD_ODDBBASELONGTRANSACTIONPEIMPL_H
