// OdDbDatabaseCollectionImpl: the database collection and its iterator.
#ifndef OD_ODDBDATABASECOLLECTIONIMPL_H
#define OD_ODDBDATABASECOLLECTIONIMPL_H

#include <vector>

#include "OdDbDatabaseCollection.h"
#include "OdList.h"
#include "OdMutex.h"
#include "OdRxEvent.h"
#include "OdRxEventReactor.h"
#include "OdStaticRxObject.h"

class OdDbDatabase;
class OdDbDatabaseIteratorImpl;

// The list holds raw pointers, in order of construction, and no reference to
// the databases. Every access locks the collection's recursive mutex; an
// iterator keeps it locked for its life, so the thread that holds an
// iterator may still create and destroy databases.
class OdDbDatabaseCollectionImpl : public OdDbDatabaseCollection
{
 public:
  // Empty; registers its reactor with the event service found then (none:
  // the collection stays empty).
  OdDbDatabaseCollectionImpl();
  // Takes its reactor from that event service and clears the list.
  ~OdDbDatabaseCollectionImpl() override;
  OdDbDatabaseCollectionImpl(const OdDbDatabaseCollectionImpl&) = delete;
  OdDbDatabaseCollectionImpl& operator=(const OdDbDatabaseCollectionImpl&) = delete;

  OdRxIteratorPtr newIterator() override;
  int count() override;

  // Appends the database.
  virtual void databaseConstructed(OdDbDatabase* pDb);
  // Removes every entry of the database; an iterator standing on one moves
  // on to the entry after it.
  virtual void databaseToBeDestroyed(OdDbDatabase* pDb);

  // The pseudo-constructor of OdDbDatabaseCollection.
  static OdRxObjectPtr pseudoConstructor();

 private:
  friend class OdDbDatabaseIteratorImpl;
  typedef OdList<OdDbDatabase*> DatabaseList;

  // The collection's ear on the event service; the service's reference to it
  // neither keeps the collection alive nor deletes it.
  class Reactor : public OdRxEventReactor
  {
   public:
    explicit Reactor(OdDbDatabaseCollectionImpl& owner) : m_owner(owner) {}
    void databaseConstructed(OdDbDatabase* pDb) override { m_owner.databaseConstructed(pDb); }
    void databaseToBeDestroyed(OdDbDatabase* pDb) override { m_owner.databaseToBeDestroyed(pDb); }

   private:
    OdDbDatabaseCollectionImpl& m_owner;
  };

  DatabaseList m_databases;
  OdMutex m_mutex;
  OdStaticRxObject<Reactor> m_reactor;
  // The event service the reactor is registered with (null when none was).
  OdRxEventPtr m_pEvents;
  // The iterators alive now, so that removing the entry one stands on moves
  // it on instead of leaving it on a freed node.
  std::vector<OdDbDatabaseIteratorImpl*> m_iterators;
};

// Walks the collection's live list; holds a reference to the collection and
// its mutex locked from creation to destruction.
class OdDbDatabaseIteratorImpl : public OdRxIterator
{
 public:
  explicit OdDbDatabaseIteratorImpl(OdDbDatabaseCollectionImpl* pCollection);
  ~OdDbDatabaseIteratorImpl() override;
  OdDbDatabaseIteratorImpl(const OdDbDatabaseIteratorImpl&) = delete;
  OdDbDatabaseIteratorImpl& operator=(const OdDbDatabaseIteratorImpl&) = delete;

  // True at the list's end.
  bool done() const override;
  // Moves to the following entry and answers true; at the end it stays and
  // answers false.
  bool next() override;
  // The current database with a reference; null at the end.
  OdRxObjectPtr object() const override;

 private:
  friend class OdDbDatabaseCollectionImpl;
  OdSmartPtr<OdDbDatabaseCollectionImpl> m_pCollection;
  OdDbDatabaseCollectionImpl::DatabaseList::iterator m_current;
};

// The module's start and stop of the collection: the class, then the one
// collection under "OdDbDatabaseCollection"; the stop removes it and the class.
void oddbStartDatabaseCollection();
void oddbStopDatabaseCollection();

#endif  // OD_ODDBDATABASECOLLECTIONIMPL_H
