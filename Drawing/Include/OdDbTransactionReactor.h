// OdDbTransactionReactor: an observer of a drawing database's transactions.
#ifndef OD_ODDBTRANSACTIONREACTOR_H
#define OD_ODDBTRANSACTIONREACTOR_H

#include "OdSmartPtr.h"
#include "RxObject.h"

class OdDbDatabase;
class OdDbObject;

// Attached with OdDbDatabase::addTransactionReactor; the database keeps a
// plain pointer, so the reactor must outlive its attachment. Every
// notification takes the database; the defaults do nothing. Registered as
// "OdDbTransactionReactor"; its pseudo-constructor makes nothing (users
// implement the interface with their own classes).
class OdDbTransactionReactor : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbTransactionReactor);

  // Start: before the depth grows; after it grew and the undo start record
  // was written.
  virtual void transactionAboutToStart(OdDbDatabase* pDb);
  virtual void transactionStarted(OdDbDatabase* pDb);
  // End: first, and last after the depth shrank.
  virtual void transactionAboutToEnd(OdDbDatabase* pDb);
  virtual void transactionEnded(OdDbDatabase* pDb);
  // Abort: first, and last after the depth shrank.
  virtual void transactionAboutToAbort(OdDbDatabase* pDb);
  virtual void transactionAborted(OdDbDatabase* pDb);
  // The end of the outermost transaction, after transactionAboutToEnd.
  virtual void outermostTransactionAboutToEnd(OdDbDatabase* pDb);
  // Two objects exchanged their identities while a transaction was active.
  virtual void objectIdSwapped(const OdDbObject* pTransResObj, const OdDbObject* pOtherObj,
                               OdDbDatabase* pDb);
};

typedef OdSmartPtr<OdDbTransactionReactor> OdDbTransactionReactorPtr;

#endif  // OD_ODDBTRANSACTIONREACTOR_H
