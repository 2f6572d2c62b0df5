// Implementations of the protocol reactor lists, managers, their iterators and the factory.
#ifndef OD_ODRXPROTOCOLREACTORIMPL_H
#define OD_ODRXPROTOCOLREACTORIMPL_H

#include <map>

#include "OdArray.h"
#include "OdRxProtocolReactor.h"
#include "OdRxProtocolReactorList.h"
#include "OdRxProtocolReactorManager.h"
#include "OdRxProtocolReactorManagerFactory.h"

class OdRxProtocolReactorListImpl : public OdRxProtocolReactorList
{
 public:
  explicit OdRxProtocolReactorListImpl(OdRxClass* pReactorClass) : m_pReactorClass(pReactorClass) {}

  OdRxClass* reactorClass() const override { return m_pReactorClass; }
  bool addReactor(OdRxProtocolReactor* pReactor) override;
  void removeReactor(OdRxProtocolReactor* pReactor) override;
  OdRxProtocolReactorIteratorPtr newIterator() const override;

  const OdArray<OdRxProtocolReactor*, OdMemoryAllocator<OdRxProtocolReactor*> >& reactors() const
  {
    return m_reactors;
  }

 private:
  OdRxClass* m_pReactorClass;
  OdArray<OdRxProtocolReactor*, OdMemoryAllocator<OdRxProtocolReactor*> > m_reactors;
};

class OdRxProtocolReactorIteratorImpl : public OdRxProtocolReactorIterator
{
 public:
  explicit OdRxProtocolReactorIteratorImpl(const OdRxProtocolReactorListImpl* pList)
      : m_pList(pList), m_nPosition(0)
  {
  }

  OdRxClass* reactorClass() const override { return m_pList->reactorClass(); }
  void start() override { m_nPosition = 0; }
  bool next() override;
  bool done() const override;
  OdRxProtocolReactor* object() const override;

 private:
  const OdRxProtocolReactorListImpl* m_pList;
  OdUInt32 m_nPosition;
};

// Reactor class (ordered by address) to its list; the map holds each list.
typedef std::map<const OdRxClass*, OdRxProtocolReactorListPtr> OdRxProtocolReactorListMap;

class OdRxProtocolReactorManagerImpl : public OdRxProtocolReactorManager
{
 public:
  OdRxProtocolReactorList* createReactorList(OdRxClass* pReactorClass) override;
  OdRxProtocolReactorListIteratorPtr newIterator() const override;

 private:
  OdRxProtocolReactorListMap m_lists;
};

class OdRxProtocolReactorListIteratorImpl : public OdRxProtocolReactorListIterator
{
 public:
  explicit OdRxProtocolReactorListIteratorImpl(const OdRxProtocolReactorListMap* pLists)
      : m_pLists(pLists), m_position(pLists->begin())
  {
  }

  void start() override { m_position = m_pLists->begin(); }
  bool next() override;
  bool done() const override { return m_position == m_pLists->end(); }
  OdRxProtocolReactorList* object() const override;

 private:
  const OdRxProtocolReactorListMap* m_pLists;
  OdRxProtocolReactorListMap::const_iterator m_position;
};

class OdRxProtocolReactorManagerFactoryImpl : public OdRxProtocolReactorManagerFactory
{
 public:
  OdRxProtocolReactorManager* createReactorManager(OdRxClass* pRxClass) const override;
};

#endif  // OD_ODRXPROTOCOLREACTORIMPL_H
