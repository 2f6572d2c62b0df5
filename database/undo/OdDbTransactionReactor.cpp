// Transaction reactors: the defaults of every notification.
#include "OdDbTransactionReactor.h"

#include "RxDefineMembers.h"

// Users implement the interface with classes of their own: the class itself
// makes nothing.
OdRxObjectPtr OdDbTransactionReactor::pseudoConstructor()
{
  return OdRxObjectPtr();
}
ODRX_USER_CONS_DEFINE_MEMBERS(OdDbTransactionReactor, OdRxObject)

void OdDbTransactionReactor::transactionAboutToStart(OdDbDatabase*) {}
void OdDbTransactionReactor::transactionStarted(OdDbDatabase*) {}
void OdDbTransactionReactor::transactionAboutToEnd(OdDbDatabase*) {}
void OdDbTransactionReactor::transactionEnded(OdDbDatabase*) {}
void OdDbTransactionReactor::transactionAboutToAbort(OdDbDatabase*) {}
void OdDbTransactionReactor::transactionAborted(OdDbDatabase*) {}
void OdDbTransactionReactor::outermostTransactionAboutToEnd(OdDbDatabase*) {}
void OdDbTransactionReactor::objectIdSwapped(const OdDbObject*, const OdDbObject*, OdDbDatabase*) {}
