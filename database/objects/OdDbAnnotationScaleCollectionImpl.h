// The shared body of the two annotation scale collections and their iterator.
#ifndef OD_ODDBANNOTATIONSCALECOLLECTIONIMPL_H
#define OD_ODDBANNOTATIONSCALECOLLECTIONIMPL_H

#include <cwchar>
#include <map>

#include "OdDbObjectContext.h"
#include "OdDbObjectContextCollectionIterator.h"

class OdDbDatabase;
class OdDbObject;
class OdRxClass;

// Names in code point order, case-sensitive.
struct OdDbContextNameLess
{
  bool operator()(const OdString& a, const OdString& b) const
  {
    return std::wcscmp(a.c_str(), b.c_str()) < 0;
  }
};
typedef std::map<OdString, OdDbObjectContextPtr, OdDbContextNameLess> OdDbContextMap;

class OdDbAnnotationScaleCollectionImpl
{
 public:
  explicit OdDbAnnotationScaleCollectionImpl(bool view) : m_bView(view) {}
  virtual ~OdDbAnnotationScaleCollectionImpl() = default;

  // The class registered contexts must answer to.
  virtual OdRxClass* contextClass() const;

  OdString name() const;
  OdDbObjectContextPtr currentContext(const OdDbObject* pRequestingObject);
  OdResult setCurrentContext(const OdDbObjectContext* pContext);
  // The common body of addContext (which passes false).
  OdResult addContext(const OdDbObjectContext* pContext, bool unitScale);
  OdResult removeContext(const OdString& contextName);
  OdDbObjectContextPtr getContext(const OdString& contextName) const;
  bool hasContext(const OdString& contextName) const;
  OdDbObjectContextCollectionIteratorPtr newIterator() const;
  // Registers the context under its name, replacing any entry of that name.
  void put(const OdString& contextName, OdDbObjectContext* pContext)
  {
    m_contexts[contextName] = pContext;
  }
  // Takes the entry out; false when there was none.
  bool take(const OdString& contextName) { return m_contexts.erase(contextName) != 0; }

  OdDbDatabase* m_pDb = nullptr;
  OdDbObjectContextPtr m_pCurrent;
  OdDbContextMap m_contexts;
  const bool m_bView;
};

// The walk of both collections' iterators: a position in the collection's
// map, which must outlive it.
class OdDbContextMapWalk
{
 public:
  void attach(const OdDbContextMap* pMap)
  {
    m_pMap = pMap;
    m_pos = pMap->begin();
  }
  void start()
  {
    if (m_pMap) m_pos = m_pMap->begin();
  }
  bool done() const { return !m_pMap || m_pos == m_pMap->end(); }
  bool next()
  {
    if (done()) return false;
    ++m_pos;
    return true;
  }
  OdDbObjectContextPtr context() const { return done() ? OdDbObjectContextPtr() : m_pos->second; }

 private:
  const OdDbContextMap* m_pMap = nullptr;
  OdDbContextMap::const_iterator m_pos;
};

class OdDbAnnotationScaleCollectionIterator : public OdDbObjectContextCollectionIterator
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbAnnotationScaleCollectionIterator);

  OdResult start() override
  {
    m_walk.start();
    return eOk;
  }
  bool next() override { return m_walk.next(); }
  bool done() const override { return m_walk.done(); }
  OdDbObjectContextPtr getContext() const override { return m_walk.context(); }

  OdDbContextMapWalk m_walk;
};

class OdDbAnnotationScaleViewCollectionIterator : public OdDbObjectContextCollectionIterator
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbAnnotationScaleViewCollectionIterator);

  OdResult start() override
  {
    m_walk.start();
    return eOk;
  }
  bool next() override { return m_walk.next(); }
  bool done() const override { return m_walk.done(); }
  OdDbObjectContextPtr getContext() const override { return m_walk.context(); }

  OdDbContextMapWalk m_walk;
};

// The body of the database's scale collection ("ACDB_ANNOTATIONSCALES") or of
// its view collection; null when the database has no such collection.
OdDbAnnotationScaleCollectionImpl* oddbScaleCollectionImpl(OdDbDatabase* pDb, bool view);

#endif  // OD_ODDBANNOTATIONSCALECOLLECTIONIMPL_H
