// OdDbBaseLongTransactionPE: what code shared by both databases asks of a long transaction.
#ifndef OD_ODDBBASELONGTRANSACTIONPE_H
#define OD_ODDBBASELONGTRANSACTIONPE_H

#include "OdRxIterator.h"
#include "OdSmartPtr.h"
#include "RxObject.h"

class OdRxObject;
typedef OdRxObject OdDbBaseDatabase;
struct OdDbStub;

class OdDbBaseLongTransactionPE : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbBaseLongTransactionPE);

  // The block the objects were checked out into.
  virtual OdDbStub* destinationBlockId(const OdRxObject* pTransaction) const = 0;
  // The database the transaction belongs to.
  virtual OdDbBaseDatabase* transactionDatabase(const OdRxObject* pTransaction) const = 0;
  // Whether the id is in the work set (removed entries do not count).
  virtual bool isInWorkSet(const OdRxObject* pTransaction, OdDbStub* pId) const = 0;
  // A counted iterator over the objects of the work set, handed out opened
  // for read; the switches add removed entries and entries that are not
  // members.
  virtual OdRxIteratorPtr newWorkSetIterator(const OdRxObject* pTransaction, bool incRemoved,
                                             bool incSecondary) const = 0;
};

typedef OdSmartPtr<OdDbBaseLongTransactionPE> OdDbBaseLongTransactionPEPtr;

#endif  // OD_ODDBBASELONGTRANSACTIONPE_H
