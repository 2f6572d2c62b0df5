// The deep-clone and wblock-clone filers: copy filers that decide what a
// clone takes along.
#include "DbCloneFilers.h"

#include "OdDbObject.h"
#include "RxDefineMembers.h"
#include "RxObjectImpl.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbWblockCloneFiler, OdDbDeepCloneFiler)

// The interface's own defaults: a filer that queues nothing.
void OdDbDeepCloneFiler::rewindReferences() {}

bool OdDbDeepCloneFiler::nextQueuedReference(OdDbObjectId&)
{
  return false;
}

void OdDbDeepCloneFiler::cloneQueuedReferences() {}

// The queue ------------------------------------------------------------------

void OdDbObjectIdContainer::appendToQueue(const OdDbObjectId& id)
{
  const OdUInt64 value = reinterpret_cast<std::uintptr_t>(static_cast<OdDbStub*>(id));
  m_queue.seek(0, OdStreamBuf::kSeekFromEnd);
  m_queue.putBytes(&value, sizeof(value));
}

bool OdDbObjectIdContainer::nextInQueue(OdDbObjectId& id)
{
  if (m_readPos + sizeof(OdUInt64) > m_queue.length())
    return false;
  OdUInt64 value = 0;
  m_queue.seek(OdInt64(m_readPos), OdStreamBuf::kSeekFromStart);
  m_queue.getBytes(&value, sizeof(value));
  m_readPos += sizeof(value);
  id = OdDbObjectId(reinterpret_cast<OdDbStub*>(static_cast<std::uintptr_t>(value)));
  return true;
}

// The filers -------------------------------------------------------------------

namespace
{
// A probe for the entry of id with every field cleared, so that a key
// without entry reads as not cloned and not owner-translated.
OdDbIdMapPair clearedPair(const OdDbObjectId& id)
{
  return OdDbIdMapPair(id, OdDbObjectId::kNull, false, false, false);
}

bool isFollowable(const OdDbObjectId& id)
{
  return !id.isNull() && !id.isErased();
}
}  // namespace

template <class TFiler>
OdDbCloneFilerImpl<TFiler>::OdDbCloneFilerImpl(OdDbIdMapping* pMapping)
    : Base(256), OdDbObjectIdContainer(pMapping)
{
  this->setDatabase(pMapping ? pMapping->sourceDatabase() : nullptr);
}

template <class TFiler>
OdDbFiler::FilerType OdDbCloneFilerImpl<TFiler>::filerType() const
{
  return kWblock ? OdDbFiler::kWblockCloneFiler : OdDbFiler::kDeepCloneFiler;
}

template <class TFiler>
void OdDbCloneFilerImpl<TFiler>::followOwned(const OdDbObjectId& id)
{
  if (!isFollowable(id) || m_pMapping.isNull())
    return;
  OdDbIdMapPair pair = clearedPair(id);
  if (m_pMapping->lookup(pair) && !pair.value().isNull())
  {
    if (pair.isOwnerXlated())
      return;
    pair.setIsOwnerXlated(true).setIsPrimary(false);
    m_pMapping->setPair(pair);
    return;
  }
  appendToQueue(id);
  pair.setIsOwnerXlated(true).setIsPrimary(false);
  m_pMapping->setPair(pair);
}

template <class TFiler>
void OdDbCloneFilerImpl<TFiler>::flagOwned(const OdDbObjectId& id)
{
  if (!isFollowable(id) || m_pMapping.isNull())
    return;
  OdDbIdMapPair pair = clearedPair(id);
  m_pMapping->lookup(pair);
  if (pair.isOwnerXlated())
    return;
  pair.setIsOwnerXlated(true);
  m_pMapping->setPair(pair);
}

template <class TFiler>
void OdDbCloneFilerImpl<TFiler>::follow(const OdDbObjectId& id)
{
  if (!isFollowable(id) || m_pMapping.isNull())
    return;
  OdDbIdMapPair pair = clearedPair(id);
  if (m_pMapping->lookup(pair) && !pair.value().isNull())
    return;
  appendToQueue(id);
  pair.setIsPrimary(false);
  m_pMapping->setPair(pair);
}

template <class TFiler>
void OdDbCloneFilerImpl<TFiler>::writeSoftOwnershipId(const OdDbObjectId& id)
{
  Base::writeSoftOwnershipId(id);
  if (kWblock)
    flagOwned(id);
  else
    followOwned(id);
}

template <class TFiler>
void OdDbCloneFilerImpl<TFiler>::writeHardOwnershipId(const OdDbObjectId& id)
{
  Base::writeHardOwnershipId(id);
  followOwned(id);
}

template <class TFiler>
void OdDbCloneFilerImpl<TFiler>::writeHardPointerId(const OdDbObjectId& id)
{
  Base::writeHardPointerId(id);
  if (kWblock)
    follow(id);
}

template <class TFiler>
void OdDbCloneFilerImpl<TFiler>::addReference(const OdDbObjectId& id, OdDbDwgFiler::ReferenceType kind)
{
  const bool bFollowed = kWblock ? (kind == OdDbDwgFiler::kHardPointerRef || kind == OdDbDwgFiler::kHardOwnershipRef)
                                 : (kind == OdDbDwgFiler::kSoftOwnershipRef || kind == OdDbDwgFiler::kHardOwnershipRef);
  if (bFollowed)
    follow(id);
}

template <class TFiler>
void OdDbCloneFilerImpl<TFiler>::rewindReferences()
{
  rewindQueue();
}

template <class TFiler>
bool OdDbCloneFilerImpl<TFiler>::nextQueuedReference(OdDbObjectId& id)
{
  return nextInQueue(id);
}

template <class TFiler>
OdDbIdMapping& OdDbCloneFilerImpl<TFiler>::idMapping()
{
  return *m_pMapping;
}

template <class TFiler>
void OdDbCloneFilerImpl<TFiler>::cloneQueuedReferences()
{
  if (m_pMapping.isNull())
    return;
  rewindQueue();
  OdDbObjectId id;
  while (nextInQueue(id))
  {
    OdDbObjectPtr pObject = id.openObject(kOpenForRead);
    if (pObject.isNull())
      continue;
    OdDbIdMapPair ownerPair = clearedPair(pObject->ownerId());
    m_pMapping->lookup(ownerPair);
    OdDbObjectPtr pOwnerCopy = ownerPair.value().openObject(kOpenForRead);
    // Each clone empties its own filer's queue before it returns, so the
    // objects are copied depth first.
    if (kWblock)
      pObject->wblockCloneObject(pOwnerCopy.get(), *m_pMapping, false);
    else
      pObject->deepCloneObject(pOwnerCopy.get(), *m_pMapping, false);
  }
}

template class OdDbCloneFilerImpl<OdDbDeepCloneFiler>;
template class OdDbCloneFilerImpl<OdDbWblockCloneFiler>;

namespace
{
template <class TFiler>
OdSmartPtr<TFiler> createCloneFiler(OdDbIdMapping* pMapping)
{
  OdDbCloneFilerImpl<TFiler>* pFiler = new OdRxObjectImpl<OdDbCloneFilerImpl<TFiler>>(pMapping);
  OdRxObjectPtr pHold(static_cast<TFiler*>(pFiler), kOdRxObjAttach);
  // The checked conversion: OdError_NotThatKindOfClass when the object does
  // not answer to the class.
  return OdSmartPtr<TFiler>(pHold);
}
}  // namespace

OdDbDeepCloneFilerPtr oddbCreateDeepCloneFiler(OdDbIdMapping* pMapping)
{
  return createCloneFiler<OdDbDeepCloneFiler>(pMapping);
}

OdDbWblockCloneFilerPtr oddbCreateWblockCloneFiler(OdDbIdMapping* pMapping)
{
  return createCloneFiler<OdDbWblockCloneFiler>(pMapping);
}
