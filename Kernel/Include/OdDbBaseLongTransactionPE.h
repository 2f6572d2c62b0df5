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

  // The block the transaction works in.
  virtual OdDbStub* blockId(const OdRxObject* pTransaction) const = 0;
  virtual OdDbBaseDatabase* database(const OdRxObject* pTransaction) const = 0;
  virtual bool isInWorkSet(const OdRxObject* pTransaction, OdDbStub* pId) const = 0;
  // A counted iterator over the objects of the work set.
  virtual OdRxIteratorPtr newWorkSetIterator(const OdRxObject* pTransaction) const = 0;
};

typedef OdSmartPtr<OdDbBaseLongTransactionPE> OdDbBaseLongTransactionPEPtr;

#endif  // OD_ODDBBASELONGTRANSACTIONPE_H
