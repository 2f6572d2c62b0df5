// The translate filer: rewrites the references of clones through an id mapping.
#include "OdDbXlateFilerImpl.h"

#include "OdDbIdMapping.h"
#include "OdDbIdMappingIter.h"
#include "OdDbObject.h"
#include "OdDbObjectImpl.h"
#include "OdDbObjectReactor.h"
#include "OdDbStub.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbXlateFilerImpl, OdDbDwgFiler)

namespace
{
bool isAttached(const OdArray<OdDbObjectReactorPtr>& reactors, const OdDbObjectReactor* pReactor)
{
  for (unsigned i = 0; i < reactors.size(); ++i)
    if (reactors[i].get() == pReactor) return true;
  return false;
}

// Sets the source's notifying flag for the length of the copied notifications,
// also when a reactor throws.
class NotifyingScope
{
 public:
  explicit NotifyingScope(OdDbObjectImpl* pImpl) : m_pImpl(pImpl)
  {
    m_pImpl->setFlag(OdDbObjectImpl::kNotifying);
  }
  ~NotifyingScope() { m_pImpl->setFlag(OdDbObjectImpl::kNotifying, false); }
  NotifyingScope(const NotifyingScope&) = delete;
  NotifyingScope& operator=(const NotifyingScope&) = delete;

 private:
  OdDbObjectImpl* m_pImpl;
};

// Tells the transient reactors still attached and the persistent reactor
// objects (other than the source itself) that the source was copied. Both
// lists are walked as they stood before the first call: reactors added
// meanwhile are not told, transient ones removed meanwhile are skipped.
void fireCopied(OdDbObject* pSource, OdDbObject* pCopy)
{
  OdDbObjectImpl* pImpl = OdDbObjectImpl::getImpl(pSource);
  NotifyingScope scope(pImpl);
  const OdArray<OdDbObjectReactorPtr> transients = pImpl->m_transientReactors;
  for (unsigned i = 0; i < transients.size(); ++i)
  {
    if (isAttached(pImpl->m_transientReactors, transients[i].get()))
      transients[i]->copied(pSource, pCopy);
  }
  const OdDbObjectIdArray persistents = pImpl->m_persistentReactors;
  const OdDbObjectId sourceId = pSource->objectId();
  for (unsigned i = 0; i < persistents.size(); ++i)
  {
    const OdDbObjectId reactorId = persistents[i];
    if (static_cast<OdDbStub*>(reactorId) == static_cast<OdDbStub*>(sourceId)) continue;
    OdDbObjectPtr pReactor = reactorId.openObject(kOpenForNotify, true);
    if (pReactor.isNull()) continue;
    pReactor->copied(pSource, pCopy);
    OdDbObjectImpl::getImpl(pReactor.get())->setFlag(OdDbObjectImpl::kOpenNotifyBit, false);
  }
}
}  // namespace

OdDbXlateFilerImpl::OdDbXlateFilerImpl(OdDbIdMapping* pMapping)
    : OdDbXlateFilerImplBase(256), m_pMapping(pMapping)
{
}

OdDbFiler::FilerType OdDbXlateFilerImpl::filerType() const
{
  return kIdXlateFiler;
}

bool OdDbXlateFilerImpl::usesReferences() const
{
  return false;
}

OdDbObjectId OdDbXlateFilerImpl::translatedId()
{
  const OdDbObjectId id = readId();
  if (id.isNull()) return id;
  if (m_pMapping)
  {
    OdDbIdMapPair pair(id);
    if (m_pMapping->lookup(pair)) return pair.value();
  }
  return id.database() == database() ? id : OdDbObjectId::kNull;
}

OdDbObjectId OdDbXlateFilerImpl::readSoftOwnershipId()
{
  return translatedId();
}

OdDbObjectId OdDbXlateFilerImpl::readHardOwnershipId()
{
  return translatedId();
}

OdDbObjectId OdDbXlateFilerImpl::readSoftPointerId()
{
  return translatedId();
}

OdDbObjectId OdDbXlateFilerImpl::readHardPointerId()
{
  return translatedId();
}

void OdDbXlateFilerImpl::translateObject(OdDbObject* pCopy)
{
  if (!pCopy) return;
  OdDbObjectImpl* pImpl = OdDbObjectImpl::getImpl(pCopy);
  if (m_bFlaggedOnly && !pImpl->hasFlag(OdDbObjectImpl::kCloneInProgress)) return;
  const bool bWasModified = pImpl->hasFlag(OdDbObjectImpl::kModified);

  seek(0, kSeekFromStart);
  setDatabase(m_pMapping ? m_pMapping->sourceDatabase() : pCopy->database());
  pCopy->dwgOut(this);
  seek(0, kSeekFromStart);
  if (m_pMapping && m_pMapping->destinationDatabase())
    setDatabase(m_pMapping->destinationDatabase());
  pCopy->dwgIn(this);
  // The translate filer carries no extended data: it is translated in place.
  if (m_pMapping) pImpl->translateXDataReferences(m_pMapping);

  pImpl->setFlag(OdDbObjectImpl::kCloneInProgress, false);
  pImpl->setFlag(OdDbObjectImpl::kModified, bWasModified);
}

void OdDbXlateFilerImpl::translateClones(OdDbIdMapping* pMapping)
{
  m_pMapping = pMapping;
  if (!pMapping) return;
  OdDbIdMappingIterPtr pIter = pMapping->newIterator();
  for (; !pIter->done(); pIter->next())
  {
    OdDbIdMapPair pair;
    pIter->getPair(pair);
    if (pair.key().isNull() || !pair.isCloned()) continue;
    OdDbObjectPtr pCopy = pair.value().openObjectOrThrow(kOpenForWrite);
    translateObject(pCopy.get());
    OdDbObjectPtr pSource = pair.key().openObjectOrThrow(kOpenForNotify, true);
    fireCopied(pSource.get(), pCopy.get());
  }
}
