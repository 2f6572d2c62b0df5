// Transactions of a drawing database and their reactors.
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbObjectImpl.h"
#include "OdDbTransactionReactor.h"
#include "OdDbUndoFilerImpl.h"
#include "OdError.h"

// The transaction list ---------------------------------------------------------

void OdDbTransactionList::push(OdDbObject* pObject)
{
  OdDbTransactionNode* pNode = new OdDbTransactionNode;
  pNode->pObject = pObject;
  pNode->pNext = m_pHead;
  if (m_pHead)
    m_pHead->pPrevious = pNode;
  else
    m_pTail = pNode;
  m_pHead = pNode;
}

void OdDbTransactionList::clear()
{
  // The list is detached first: releasing an object runs its close step,
  // whose notifications may change objects and so reach the list again.
  OdDbTransactionNode* pNode = m_pHead;
  m_pHead = m_pTail = nullptr;
  while (pNode)
  {
    OdDbTransactionNode* pNext = pNode->pNext;
    delete pNode;
    pNode = pNext;
  }
}

namespace
{
// Tells every transaction reactor: the walk goes over the array as it was at
// the start, skips reactors removed meanwhile and does not reach ones added.
template <class Notify>
void notifyTransactionReactors(OdDbDatabaseImpl* pImpl, Notify notify)
{
  const OdArray<OdDbTransactionReactor*> reactors = pImpl->m_transactionReactors;
  for (unsigned i = 0; i < reactors.size(); ++i)
  {
    OdDbTransactionReactor* pReactor = reactors[i];
    if (pImpl->m_transactionReactors.contains(pReactor)) notify(pReactor);
  }
}

// Lowers the object's joined and recorded depths to the depth a transaction
// end leaves; answers whether the object belongs to an outer transaction.
bool lowerDepths(OdDbObjectImpl* pImpl, OdInt32 newDepth)
{
  bool outer = false;
  if (newDepth < pImpl->m_undoStampB)
    pImpl->m_undoStampB = newDepth;
  else
    outer = true;
  if (newDepth < pImpl->m_undoStampA) pImpl->m_undoStampA = newDepth;
  return outer;
}

// Closes the objects of the outermost transaction, oldest first: each object
// still marked as on the list is brought back to read (its close step and
// notifications), and every node lets go of its object. Nodes pushed meanwhile
// by the notifications are newer and so are reached by the walk too.
void sweepOutermost(OdDbDatabaseImpl* pImpl, bool bEnd)
{
  for (OdDbTransactionNode* pNode = pImpl->m_transactionObjects.tail(); pNode;
       pNode = pNode->pPrevious)
  {
    if (pNode->pObject.isNull()) continue;
    OdDbObject* pObject = pNode->pObject.get();
    OdDbObjectImpl* pObjImpl = pObject->impl();
    if (bEnd) lowerDepths(pObjImpl, 0);
    if (pObjImpl->hasFlag(OdDbObjectImpl::kOnTransactionList))
    {
      pObjImpl->setFlag(OdDbObjectImpl::kOnTransactionList, false);
      pObject->downgradeOpen();
      // A committed object is handed back as the transaction held it.
      if (bEnd) pObjImpl->setFlag(OdDbObjectImpl::kOpenWriteBit);
    }
    pNode->pObject.release();
  }
  pImpl->m_transactionObjects.clear();
}
}  // namespace

void OdDbDatabaseImpl::joinTransaction(OdDbDatabase* pDb, OdDbObject* pObject, OdInt32 depth)
{
  OdDbObjectImpl* pImpl = pObject->impl();
  // The database is never closed and must not hold a reference to itself:
  // only its depths follow the transactions.
  if (static_cast<OdRxObject*>(pObject) != static_cast<OdRxObject*>(pDb))
  {
    pImpl->setFlag(OdDbObjectImpl::kOnTransactionList);
    m_transactionObjects.push(pObject);
  }
  pObject->recordTransactionJoin();
  pImpl->m_undoStampB = depth;
}

void OdDbObject::recordTransactionJoin()
{
  OdDbObjectImpl* pImpl = m_pImpl;
  OdDbDatabase* pDb = pImpl->m_pDatabase;
  if (!pDb) pDb = dynamic_cast<OdDbDatabase*>(this);
  if (!pDb) return;
  OdDbUndoFilerImpl* pFiler = pDb->impl()->undoFiler(pDb, true);
  if (!pFiler) return;
  pFiler->writeObjectUndo(this, false);
  pFiler->wrClass(OdDbObject::classDesc());
  pFiler->writeInt16(kUndoTransactionJoin);
  pFiler->writeInt32(pImpl->m_undoStampB);
  pFiler->writeInt32(pImpl->m_undoStampA);
}

// Transactions ----------------------------------------------------------------

void OdDbDatabase::startTransaction()
{
  OdDbDatabaseImpl* pImpl = impl();
  notifyTransactionReactors(pImpl,
                            [&](OdDbTransactionReactor* p) { p->transactionAboutToStart(this); });
  ++pImpl->m_transactionDepth;
  // The start record is where an abort of this depth stops.
  if (OdDbUndoFilerImpl* pFiler = pImpl->undoFiler(this, true))
    pFiler->startUndoRecord(pImpl->m_transactionDepth);
  notifyTransactionReactors(pImpl, [&](OdDbTransactionReactor* p) { p->transactionStarted(this); });
}

void OdDbDatabase::endTransaction()
{
  OdDbDatabaseImpl* pImpl = impl();
  if (pImpl->m_transactionDepth == 0) throw OdError(eNoActiveTransactions);
  notifyTransactionReactors(pImpl,
                            [&](OdDbTransactionReactor* p) { p->transactionAboutToEnd(this); });
  const OdInt32 newDepth = pImpl->m_transactionDepth - 1;
  if (newDepth == 0)
  {
    notifyTransactionReactors(
        pImpl, [&](OdDbTransactionReactor* p) { p->outermostTransactionAboutToEnd(this); });
    pImpl->m_transactionGraphicsFlush = true;
    sweepOutermost(pImpl, true);
  }
  else
  {
    // The objects of the ending transaction are the newest; the walk stops at
    // the first one an outer transaction holds.
    for (OdDbTransactionNode* pNode = pImpl->m_transactionObjects.head(); pNode;
         pNode = pNode->pNext)
    {
      if (pNode->pObject.isNull()) continue;
      if (lowerDepths(pNode->pObject->impl(), newDepth)) break;
    }
  }
  // The database is not on the list; its depths follow here.
  lowerDepths(pImpl, newDepth);
  pImpl->m_transactionDepth = newDepth;
  notifyTransactionReactors(pImpl, [&](OdDbTransactionReactor* p) { p->transactionEnded(this); });
}

void OdDbDatabase::abortTransaction()
{
  OdDbDatabaseImpl* pImpl = impl();
  if (pImpl->m_transactionDepth == 0) throw OdError(eNoActiveTransactions);
  notifyTransactionReactors(pImpl,
                            [&](OdDbTransactionReactor* p) { p->transactionAboutToAbort(this); });
  // The database joins transactions without being put on the list.
  const bool databaseJoined = pImpl->m_undoStampB >= pImpl->m_transactionDepth;
  if (!pImpl->m_transactionObjects.isEmpty() || databaseJoined)
  {
    if (OdDbUndoFilerImpl* pFound = pImpl->undoFiler(this, false))
    {
      OdDbUndoFilerImplPtr pFiler(pFound);
      // The replay reads the stream it would write to: what the replayed
      // changes would record (redo records, erase and extended data records)
      // is not recorded, so undo is held off until the replay is over.
      struct Hold
      {
        OdDbDatabase* pDb;
        ~Hold()
        {
          pDb->impl()->m_undoDisabled.fetch_sub(1);
          pDb->adjustTransactionNesting(false);
        }
      };
      adjustTransactionNesting(true);
      pImpl->m_undoDisabled.fetch_add(1);
      Hold hold{this};
      pFiler->undo(pImpl->m_transactionDepth);
    }
    if (pImpl->m_transactionDepth == 1)
    {
      pImpl->m_transactionGraphicsFlush = true;
      sweepOutermost(pImpl, false);
    }
  }
  --pImpl->m_transactionDepth;
  notifyTransactionReactors(pImpl, [&](OdDbTransactionReactor* p) { p->transactionAborted(this); });
}

OdInt32 OdDbDatabase::numActiveTransactions()
{
  return impl()->m_transactionDepth;
}

void OdDbDatabase::addTransactionReactor(OdDbTransactionReactor* pReactor)
{
  impl()->m_transactionReactors.append(pReactor);
}

void OdDbDatabase::removeTransactionReactor(OdDbTransactionReactor* pReactor)
{
  OdArray<OdDbTransactionReactor*>& reactors = impl()->m_transactionReactors;
  for (unsigned i = 0; i < reactors.size(); ++i)
  {
    if (reactors[i] == pReactor)
    {
      reactors.removeAt(i);
      return;
    }
  }
}

void OdDbDatabase::setTransactionGraphicsFlush(bool bFlush)
{
  impl()->m_transactionGraphicsFlush = bFlush;
}

void OdDbDatabase::flushTransactionGraphics()
{
  OdDbDatabaseImpl* pImpl = impl();
  if (!pImpl->m_transactionGraphicsFlush || !pImpl->m_pTransactionGraphicsSource) return;
  OdDbTransactionGraphicsReceiver* pReceiver = pImpl->m_pTransactionGraphicsSource->receiver();
  if (!pReceiver || pImpl->m_transactionDepth == 0) return;
  for (OdDbTransactionNode* pNode = pImpl->m_transactionObjects.head(); pNode; pNode = pNode->pNext)
  {
    if (pNode->pObject.isNull()) continue;
    OdDbObjectImpl* pObjImpl = pNode->pObject->impl();
    if (!pObjImpl->hasFlag(OdDbObjectImpl::kModified)) continue;
    pReceiver->objectModified(pNode->pObject.get(), pObjImpl->ownerId());
    pObjImpl->setFlag(OdDbObjectImpl::kModified, false);
  }
}

// Tells the transaction reactors of an identity exchange while a transaction
// is active.
void oddbFireObjectIdSwapped(OdDbDatabase* pDb, const OdDbObject* pObject, const OdDbObject* pOther)
{
  if (!pDb) return;
  OdDbDatabaseImpl* pImpl = pDb->impl();
  if (pImpl->m_transactionDepth == 0) return;
  notifyTransactionReactors(
      pImpl, [&](OdDbTransactionReactor* p) { p->objectIdSwapped(pObject, pOther, pDb); });
}
