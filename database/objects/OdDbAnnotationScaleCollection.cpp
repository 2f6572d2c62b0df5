// The annotation scale collections of a database: contexts by name, the current one, iteration.
#include "OdDbAnnotationScaleCollection.h"

#include "DbObjectKinds.h"
#include "DbScaleList.h"
#include "OdDbAnnotationScale.h"
#include "OdDbAnnotationScaleCollectionImpl.h"
#include "OdDbAnnotationScaleView.h"
#include "OdDbAnnotationScaleViewCollection.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbDictionaryIterator.h"
#include "OdDbObjectContextManager.h"
#include "OdDbObjectImpl.h"
#include "OdDbScale.h"
#include "RxDefineMembers.h"
#include "RxObjectImpl.h"

OdRxObjectPtr OdDbAnnotationScaleCollection::pseudoConstructor()
{
  return OdRxObjectImpl<OdDbAnnotationScaleCollection>::createObject();
}
ODRX_DEFINE_MEMBERS_EX(OdDbAnnotationScaleCollection, OdDbObjectContextCollection,
                       L"OdDbAnnotationScaleCollection",
                       &OdDbAnnotationScaleCollection::pseudoConstructor, 0, 0, 0, L"", L"", 0)

OdRxObjectPtr OdDbAnnotationScaleViewCollection::pseudoConstructor()
{
  return OdRxObjectImpl<OdDbAnnotationScaleViewCollection>::createObject();
}
ODRX_DEFINE_MEMBERS_EX(OdDbAnnotationScaleViewCollection, OdDbObjectContextCollection,
                       L"OdDbAnnotationScaleViewCollection",
                       &OdDbAnnotationScaleViewCollection::pseudoConstructor, 0, 0, 0, L"", L"", 0)

OdRxObjectPtr OdDbAnnotationScaleCollectionIterator::pseudoConstructor()
{
  return OdRxObjectImpl<OdDbAnnotationScaleCollectionIterator>::createObject();
}
ODRX_DEFINE_MEMBERS_EX(OdDbAnnotationScaleCollectionIterator, OdDbObjectContextCollectionIterator,
                       L"OdDbAnnotationScaleCollectionIterator",
                       &OdDbAnnotationScaleCollectionIterator::pseudoConstructor, 0, 0, 0, L"", L"",
                       0)

OdRxObjectPtr OdDbAnnotationScaleViewCollectionIterator::pseudoConstructor()
{
  return OdRxObjectImpl<OdDbAnnotationScaleViewCollectionIterator>::createObject();
}
ODRX_DEFINE_MEMBERS_EX(OdDbAnnotationScaleViewCollectionIterator,
                       OdDbObjectContextCollectionIterator,
                       L"OdDbAnnotationScaleViewCollectionIterator",
                       &OdDbAnnotationScaleViewCollectionIterator::pseudoConstructor, 0, 0, 0, L"",
                       L"", 0)

namespace
{
const wchar_t kScalesName[] = L"ACDB_ANNOTATIONSCALES";
const wchar_t kViewsName[] = L"ACDB_ANNOTATIONSCALE_VIEW_COLLECTION";

OdDbScalePtr openScaleOrThrow(const OdDbObjectId& id, int mode)
{
  OdDbObjectPtr pObject = id.openObjectOrThrow(mode);
  return OdDbScalePtr(oddbCastOrThrow<OdDbScale>(pObject.get()));
}
}  // namespace

// The shared body -------------------------------------------------------------------

OdRxClass* OdDbAnnotationScaleCollectionImpl::contextClass() const
{
  return m_bView ? OdDbAnnotationScaleView::classDesc() : OdDbAnnotationScale::classDesc();
}

OdString OdDbAnnotationScaleCollectionImpl::name() const
{
  return OdString(m_bView ? kViewsName : kScalesName);
}

OdDbObjectContextPtr OdDbAnnotationScaleCollectionImpl::currentContext(
    const OdDbObject* pRequestingObject)
{
  if (!m_pCurrent.isNull() || !pRequestingObject) return m_pCurrent;
  OdDbDatabase* pDb = pRequestingObject->impl()->m_pDatabase;
  if (!pDb) return m_pCurrent;
  OdDbAnnotationScalePtr pScale = pDb->getCANNOSCALE();
  if (pScale.isNull()) return m_pCurrent;
  if (!m_bView)
  {
    m_pCurrent = oddbCastOrThrow<OdDbObjectContext>(pScale.get());
    return m_pCurrent;
  }
  auto found = m_contexts.find(pScale->getName());
  if (found != m_contexts.end()) m_pCurrent = found->second;
  return m_pCurrent;
}

OdResult OdDbAnnotationScaleCollectionImpl::setCurrentContext(const OdDbObjectContext* pContext)
{
  if (!pContext) return eInvalidInput;
  const OdString contextName = pContext->getName();
  if (contextName.isEmpty()) return eInvalidInput;
  auto found = m_contexts.find(contextName);
  if (found == m_contexts.end()) return eKeyNotFound;
  m_pCurrent = found->second;
  return eOk;
}

OdResult OdDbAnnotationScaleCollectionImpl::addContext(const OdDbObjectContext* pContext,
                                                       bool unitScale)
{
  if (!pContext || !oddbObjectIsKindOf(pContext, contextClass())) return eInvalidInput;
  const OdDbAnnotationScale* pScale = static_cast<const OdDbAnnotationScale*>(pContext);
  const OdString contextName = pScale->getName();
  if (contextName.isEmpty()) return eInvalidInput;
  if (m_contexts.count(contextName)) return eOk;
  if (!m_pDb) return eNoDatabase;
  OdDbObjectPtr pListObject =
      m_pDb->getScaleListDictionaryId(true).openObjectOrThrow(kOpenForWrite);
  OdDbDictionary* pList = oddbCastOrThrow<OdDbDictionary>(pListObject.get());
  OdDbScalePtr pNew = oddbCreateThroughClass<OdDbScale>();
  pNew->setDrawingUnits(pScale->drawingUnits());
  pNew->setPaperUnits(pScale->paperUnits());
  pNew->setIsTemporaryScale(false);
  pNew->setIsUnitScale(unitScale);
  pNew->setScaleName(contextName);
  const OdDbObjectId newId = pList->setAt(OdString(L"*A"), pNew);
  // The context is the caller's object: registering it ties it to the new
  // SCALE object.
  OdDbAnnotationScale* pTied = const_cast<OdDbAnnotationScale*>(pScale);
  pTied->data().scaleId = newId;
  put(contextName, pTied);
  return eOk;
}

OdResult OdDbAnnotationScaleCollectionImpl::removeContext(const OdString& contextName)
{
  if (!m_pCurrent.isNull() && m_pCurrent->getName() == contextName) m_pCurrent.release();
  auto found = m_contexts.find(contextName);
  if (found == m_contexts.end()) return eKeyNotFound;
  OdDbObjectContextPtr pContext = found->second;
  const OdDbObjectId scaleId(
      reinterpret_cast<OdDbStub*>(std::uintptr_t(pContext->uniqueIdentifier())));
  if (scaleId.isValid())
  {
    // The erase takes the name out of both collections.
    OdDbObjectPtr pScale = scaleId.openObjectOrThrow(kOpenForWrite);
    pScale->erase(true);
    take(contextName);
  }
  else
    m_contexts.erase(found);
  return eOk;
}

OdDbObjectContextPtr OdDbAnnotationScaleCollectionImpl::getContext(
    const OdString& contextName) const
{
  auto found = m_contexts.find(contextName);
  return found == m_contexts.end() ? OdDbObjectContextPtr() : found->second;
}

bool OdDbAnnotationScaleCollectionImpl::hasContext(const OdString& contextName) const
{
  return m_contexts.count(contextName) != 0;
}

OdDbObjectContextCollectionIteratorPtr OdDbAnnotationScaleCollectionImpl::newIterator() const
{
  if (m_bView)
  {
    OdSmartPtr<OdDbAnnotationScaleViewCollectionIterator> pIter =
        oddbCreateThroughClass<OdDbAnnotationScaleViewCollectionIterator>();
    pIter->m_walk.attach(&m_contexts);
    return OdDbObjectContextCollectionIteratorPtr(pIter.get());
  }
  OdSmartPtr<OdDbAnnotationScaleCollectionIterator> pIter =
      oddbCreateThroughClass<OdDbAnnotationScaleCollectionIterator>();
  pIter->m_walk.attach(&m_contexts);
  return OdDbObjectContextCollectionIteratorPtr(pIter.get());
}

OdDbAnnotationScaleCollectionImpl* oddbScaleCollectionImpl(OdDbDatabase* pDb, bool view)
{
  if (!pDb) return nullptr;
  OdDbObjectContextManagerPtr pManager = pDb->objectContextManager();
  if (pManager.isNull()) return nullptr;
  OdDbObjectContextCollection* pCollection =
      pManager->contextCollection(OdString(view ? kViewsName : kScalesName));
  if (view)
  {
    if (!oddbObjectIsKindOf(pCollection, OdDbAnnotationScaleViewCollection::classDesc()))
      return nullptr;
    return static_cast<OdDbAnnotationScaleViewCollection*>(pCollection)->impl();
  }
  if (!oddbObjectIsKindOf(pCollection, OdDbAnnotationScaleCollection::classDesc())) return nullptr;
  return static_cast<OdDbAnnotationScaleCollection*>(pCollection)->impl();
}

// The scale collection --------------------------------------------------------------

OdDbAnnotationScaleCollection::OdDbAnnotationScaleCollection()
    : m_pImpl(new OdDbAnnotationScaleCollectionImpl(false))
{
}

OdDbAnnotationScaleCollection::~OdDbAnnotationScaleCollection()
{
  delete m_pImpl;
}

OdString OdDbAnnotationScaleCollection::name() const
{
  return m_pImpl->name();
}

OdDbObjectContextPtr OdDbAnnotationScaleCollection::currentContext(
    const OdDbObject* pRequestingObject) const
{
  return m_pImpl->currentContext(pRequestingObject);
}

OdResult OdDbAnnotationScaleCollection::setCurrentContext(const OdDbObjectContext* pContext)
{
  return m_pImpl->setCurrentContext(pContext);
}

OdResult OdDbAnnotationScaleCollection::addContext(const OdDbObjectContext* pContext)
{
  return m_pImpl->addContext(pContext, false);
}

OdResult OdDbAnnotationScaleCollection::removeContext(const OdString& contextName)
{
  return m_pImpl->removeContext(contextName);
}

OdResult OdDbAnnotationScaleCollection::lockContext(const OdDbObjectContext*)
{
  return eNotImplementedYet;
}

OdResult OdDbAnnotationScaleCollection::unlockContext()
{
  return eNotImplementedYet;
}

bool OdDbAnnotationScaleCollection::locked() const
{
  return true;
}

OdDbObjectContextPtr OdDbAnnotationScaleCollection::getContext(const OdString& contextName) const
{
  return m_pImpl->getContext(contextName);
}

bool OdDbAnnotationScaleCollection::hasContext(const OdString& contextName) const
{
  return m_pImpl->hasContext(contextName);
}

OdDbObjectContextCollectionIteratorPtr OdDbAnnotationScaleCollection::newIterator() const
{
  return m_pImpl->newIterator();
}

OdResult OdDbAnnotationScaleCollection::addUnitScaleContext(OdDbAnnotationScale* pContext)
{
  if (!m_pImpl->m_pDb) return eOk;
  if (!pContext) return eInvalidInput;
  OdDbObjectPtr pListObject =
      m_pImpl->m_pDb->getScaleListDictionaryId(true).openObjectOrThrow(kOpenForRead);
  OdDbDictionary* pList = oddbCastOrThrow<OdDbDictionary>(pListObject.get());
  for (OdDbDictionaryIteratorPtr pIter = pList->newIterator(); !pIter->done(); pIter->next())
    openScaleOrThrow(pIter->objectId(), kOpenForWrite)->setIsUnitScale(false);
  pContext->data().unitScale = true;
  return m_pImpl->addContext(pContext, true);
}

OdResult OdDbAnnotationScaleCollection::renameContext(const OdString& oldName,
                                                      const OdString& newName)
{
  if (oldName.isEmpty() || newName.isEmpty()) return eInvalidInput;
  if (m_pImpl->hasContext(newName)) return eDuplicateKey;
  OdDbObjectContextPtr pContext = m_pImpl->getContext(oldName);
  if (pContext.isNull()) return eKeyNotFound;
  OdDbAnnotationScale* pScale = oddbCastOrThrow<OdDbAnnotationScale>(pContext.get());
  if (!pScale->data().scaleId.isValid()) return eNullObjectId;
  openScaleOrThrow(pScale->data().scaleId, kOpenForWrite)->setScaleName(newName);
  pScale->data().name = newName;
  // A context whose SCALE object belongs to another database is moved here.
  if (m_pImpl->take(oldName)) m_pImpl->put(newName, pScale);
  return eOk;
}

void OdDbAnnotationScaleCollection::addScaleById(const OdDbObjectId& scaleId)
{
  OdDbScalePtr pScale = openScaleOrThrow(scaleId, kOpenForRead);
  oddbAddScaleContext(pScale.get(), this);
}

OdDbAnnotationScaleCollectionPtr oddbCreateAnnotationScaleCollection(OdDbDatabase* pDb)
{
  OdDbAnnotationScaleCollectionPtr pCollection =
      oddbCreateThroughClass<OdDbAnnotationScaleCollection>();
  pCollection->impl()->m_pDb = pDb;
  return pCollection;
}

// The view collection ---------------------------------------------------------------

OdDbAnnotationScaleViewCollection::OdDbAnnotationScaleViewCollection()
    : m_pImpl(new OdDbAnnotationScaleCollectionImpl(true))
{
}

OdDbAnnotationScaleViewCollection::~OdDbAnnotationScaleViewCollection()
{
  delete m_pImpl;
}

OdString OdDbAnnotationScaleViewCollection::name() const
{
  return m_pImpl->name();
}

OdDbObjectContextPtr OdDbAnnotationScaleViewCollection::currentContext(
    const OdDbObject* pRequestingObject) const
{
  return m_pImpl->currentContext(pRequestingObject);
}

OdResult OdDbAnnotationScaleViewCollection::setCurrentContext(const OdDbObjectContext* pContext)
{
  return m_pImpl->setCurrentContext(pContext);
}

OdResult OdDbAnnotationScaleViewCollection::addContext(const OdDbObjectContext* pContext)
{
  return m_pImpl->addContext(pContext, false);
}

OdResult OdDbAnnotationScaleViewCollection::removeContext(const OdString& contextName)
{
  return m_pImpl->removeContext(contextName);
}

OdResult OdDbAnnotationScaleViewCollection::lockContext(const OdDbObjectContext*)
{
  return eNotImplementedYet;
}

OdResult OdDbAnnotationScaleViewCollection::unlockContext()
{
  return eNotImplementedYet;
}

bool OdDbAnnotationScaleViewCollection::locked() const
{
  return true;
}

OdDbObjectContextPtr OdDbAnnotationScaleViewCollection::getContext(
    const OdString& contextName) const
{
  return m_pImpl->getContext(contextName);
}

bool OdDbAnnotationScaleViewCollection::hasContext(const OdString& contextName) const
{
  return m_pImpl->hasContext(contextName);
}

OdDbObjectContextCollectionIteratorPtr OdDbAnnotationScaleViewCollection::newIterator() const
{
  return m_pImpl->newIterator();
}

void OdDbAnnotationScaleViewCollection::addScaleById(const OdDbObjectId& scaleId)
{
  OdDbScalePtr pScale = openScaleOrThrow(scaleId, kOpenForRead);
  oddbAddScaleViewContext(pScale.get(), this);
}

OdDbAnnotationScaleViewCollectionPtr oddbCreateAnnotationScaleViewCollection(OdDbDatabase* pDb)
{
  OdDbAnnotationScaleViewCollectionPtr pCollection =
      oddbCreateThroughClass<OdDbAnnotationScaleViewCollection>();
  pCollection->impl()->m_pDb = pDb;
  return pCollection;
}
