// The transaction state a drawing database keeps: the objects changed inside
// transactions, and the optional receiver of their graphics updates.
#ifndef OD_DBTRANSACTIONLIST_H
#define OD_DBTRANSACTIONLIST_H

#include "OdDbObject.h"
#include "OdDbObjectId.h"

// One object joined to a transaction. next leads to older nodes, previous to
// newer ones.
struct OdDbTransactionNode
{
  OdDbObjectPtr pObject;
  OdDbTransactionNode* pNext = nullptr;
  OdDbTransactionNode* pPrevious = nullptr;
};

// Objects changed inside transactions, newest at the head. An object changed
// at several depths has one node per depth. Every node keeps its object
// referenced (so open and in memory) until the outermost transaction ends.
class OdDbTransactionList
{
 public:
  OdDbTransactionList() = default;
  OdDbTransactionList(const OdDbTransactionList&) = delete;
  OdDbTransactionList& operator=(const OdDbTransactionList&) = delete;
  ~OdDbTransactionList() { clear(); }

  // Pushes a new node holding a reference to the object at the head.
  void push(OdDbObject* pObject);
  // Frees every node, dropping the references still held.
  void clear();
  bool isEmpty() const { return m_pHead == nullptr; }

  OdDbTransactionNode* head() const { return m_pHead; }
  OdDbTransactionNode* tail() const { return m_pTail; }

 private:
  OdDbTransactionNode* m_pHead = nullptr;
  OdDbTransactionNode* m_pTail = nullptr;
};

// The receiver of graphics updates of objects modified in a transaction
// (OdDbDatabase::flushTransactionGraphics).
class OdDbTransactionGraphicsReceiver
{
 public:
  virtual ~OdDbTransactionGraphicsReceiver() = default;
  virtual void objectModified(OdDbObject* pObject, const OdDbObjectId& ownerId) = 0;
};

// What the graphics side attaches to a database to hear of modified objects;
// answers the current receiver or null.
class OdDbTransactionGraphicsSource
{
 public:
  virtual ~OdDbTransactionGraphicsSource() = default;
  virtual OdDbTransactionGraphicsReceiver* receiver() = 0;
};

class OdDbDatabase;
// Tells the database's transaction reactors that the two objects exchanged
// their identities; nothing while no transaction is active.
void oddbFireObjectIdSwapped(OdDbDatabase* pDb, const OdDbObject* pObject,
                             const OdDbObject* pOther);

#endif  // OD_DBTRANSACTIONLIST_H
