// Hatch associativity: reactor links at close and in clones, the boundary-object notification, the loop-rebuilding watcher.
#include "DbHatchAssociativity.h"

#include "DbHatchAssociativityPending.h"
#include "DbHatchLoopBuilder.h"
#include "DbPendingEntityClasses.h"
#include "Ge/OdGePlane.h"
#include "OdDbDatabase.h"
#include "OdDbHatch.h"
#include "OdDbObject.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbHatchWatcherPE, OdRxObject)

namespace
{
// Loading and paused associative updates both stop the associative work.
bool associativeWorkStopped(const OdDbDatabase* pDb)
{
  return pDb && (pDb->isLoading() || oddbAssociativeUpdatesPausedStandIn(pDb));
}

void forgetBoundaryObjects(OdDbHatchImpl* pImpl)
{
  pImpl->m_bAssociative = false;
  for (OdDbHatchImpl::Loop& loop : pImpl->m_loops) loop.m_sourceIds.clear();
}

// The hatch plane: through normal x elevation, with the normal.
OdGePlane hatchPlane(const OdDbHatchImpl* pImpl)
{
  return OdGePlane(OdGePoint3d::kOrigin + pImpl->m_vNormal * pImpl->m_dElevation, pImpl->m_vNormal);
}
}  // namespace

void oddbHatchAssocOnClose(OdDbHatch* pHatch)
{
  OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(pHatch);
  if (!pImpl->m_bAssociative || pHatch->isCloneInProgress()) return;
  const OdDbObjectId hatchId = pHatch->objectId();
  OdDbDatabase* pDb = hatchId.isNull() ? nullptr : hatchId.database();
  if (!pDb || associativeWorkStopped(pDb)) return;
  // The graphics-modified mark lasts from the hatch's creation to its first
  // close, and is set again when its loops are rebuilt.
  if (!pHatch->isNewObject())
  {
    if (pHatch->isModified() && !pHatch->isUndoing())
    {
      OdDbHatchWatcherPEPtr pWatcher = oddbHatchWatcherOf(pHatch);
      if (pWatcher.get()) pWatcher->hatchModified(pHatch);
    }
    return;
  }
  for (const OdDbHatchImpl::Loop& loop : pImpl->m_loops)
  {
    for (unsigned int i = 0; i < loop.m_sourceIds.length(); ++i)
    {
      OdDbObjectPtr pObject = loop.m_sourceIds[i].openObject(kOpenForRead);
      if (pObject.isNull())
      {
        forgetBoundaryObjects(pImpl);
        return;
      }
      if (pObject->hasPersistentReactor(hatchId)) continue;
      pObject->upgradeOpen();
      // An object another caller holds open cannot take the link now.
      if (pObject->isWriteEnabled()) pObject->addPersistentReactor(hatchId);
    }
  }
}

void oddbHatchAssocAppendToOwner(OdDbHatch* pClone, const OdDbIdPair& idPair, OdDbIdMapping& idMapping)
{
  OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(pClone);
  if (!pImpl->m_bAssociative) return;
  OdDbObjectPtr pSourceObject = idPair.key().openObjectOrThrow(kOpenForRead);
  const OdDbHatch* pSource = dynamic_cast<const OdDbHatch*>(pSourceObject.get());
  if (!pSource) throw OdError_NotThatKindOfClass(pSourceObject->getRxClass(), OdDbHatch::classDesc());
  const OdDbObjectId cloneId = pClone->objectId();
  bool associative = true;
  for (const OdDbHatchImpl::Loop& loop : OdDbHatchImpl::getImpl(pSource)->m_loops)
  {
    for (unsigned int i = 0; i < loop.m_sourceIds.length(); ++i)
    {
      OdDbIdPair pair(loop.m_sourceIds[i]);
      if (idMapping.lookup(pair) && pair.isCloned())
      {
        OdDbObjectPtr pBoundary = pair.value().openObjectOrThrow(kOpenForWrite);
        pBoundary->addPersistentReactor(cloneId);
      }
      else
      {
        associative = false;
      }
    }
  }
  if (associative) return;
  pImpl->m_bAssociative = false;
  pClone->removeAssocObjIds();
}

void oddbHatchAssocModified(const OdDbHatch* pHatch, const OdDbObject* pNotifier)
{
  pHatch->assertNotifyEnabled();
  const OdDbObjectId hatchId = pHatch->objectId();
  if (associativeWorkStopped(hatchId.isNull() ? nullptr : hatchId.database())) return;
  if (pNotifier && pNotifier->isUndoing()) return;
  OdDbHatchWatcherPEPtr pWatcher = oddbHatchWatcherOf(pHatch);
  if (pWatcher.get()) pWatcher->modified(const_cast<OdDbHatch*>(pHatch), pNotifier);
}

// ---- The watcher

void OdDbHatchWatcherPE::modified(OdDbObject*, const OdDbObject*) {}

void OdDbHatchWatcherPE::hatchModified(OdDbHatch*) {}

void OdDbHatchWatcherPE::recomputeLoops(OdDbHatch* pHatch, const OdDbObjectIdArray& changedIds)
{
  OdDbObject::checkWriteAndRecordUndo(pHatch, true, true);
  OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(pHatch);
  pImpl->invalidateCache();
  for (unsigned int position = 0; position < pImpl->m_loops.length(); ++position)
  {
    const OdDbHatchImpl::Loop& old = pImpl->m_loops[position];
    bool listed = false;
    for (unsigned int i = 0; i < changedIds.length() && !listed; ++i) listed = old.m_sourceIds.contains(changedIds[i]);
    if (!listed) continue;
    const OdDbObjectIdArray ids = old.m_sourceIds;
    OdInt32 type = old.m_nType;
    OdDbHatchImpl::Loop rebuilt;
    rebuilt.m_pEdges = new OdDbHatchImpl::EdgeArray;
    try
    {
      rebuildLoopGeometry(pHatch, type, ids, *rebuilt.m_pEdges);
    }
    catch (...)
    {
      // The old loop stays; the rebuilt one frees what it got.
      continue;
    }
    rebuilt.m_nType = type;
    rebuilt.m_sourceIds = ids;
    pImpl->m_loops.removeAt(position);
    pImpl->m_loops.insertAt(position, rebuilt);
  }
  oddbHatchUpdateScaleLoops(pImpl, pHatch);
}

void OdDbHatchWatcherPE::rebuildLoopGeometry(OdDbHatch* pHatch, OdInt32& loopType, const OdDbObjectIdArray& sourceIds,
                                             OdDbHatchImpl::EdgeArray& edges)
{
  const OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(pHatch);
  OdDbHatchImpl::Loop built;
  oddbHatchLoopFromObjectIds(built, sourceIds, hatchPlane(pImpl), loopType, pImpl->m_bAssociative,
                             pHatch->objectId(), pImpl->m_bSolidFill);
  loopType = built.m_nType;
  if (!built.m_pEdges) return;
  edges.append(*built.m_pEdges);
  built.m_pEdges->clear();
}

void oddbRegisterHatchWatcherClass()
{
  OdDbHatchWatcherPE::registerClass();
}

void oddbUnregisterHatchWatcherClass()
{
  if (OdDbHatchWatcherPE::classDesc()) OdDbHatchWatcherPE::unregisterClass();
}

OdDbHatchWatcherPEPtr oddbHatchWatcherOf(const OdDbHatch* pHatch)
{
  if (!pHatch || !OdDbHatchWatcherPE::classDesc()) return OdDbHatchWatcherPEPtr();
  OdRxObject* pAsked = pHatch->queryInterface(OdDbHatchWatcherPE::classDesc());
  if (!pAsked) return OdDbHatchWatcherPEPtr();
  return OdDbHatchWatcherPEPtr(static_cast<OdDbHatchWatcherPE*>(pAsked), kOdRxObjAttach);
}

void oddbRemoveBlockReferenceIds(OdDbObjectIdArray& ids)
{
  for (unsigned int i = ids.length(); i-- > 1;)
  {
    OdDbObjectPtr pObject = ids[i].openObjectOrThrow(kOpenForRead);
    if (oddbIsKindOfClassNamed(pObject.get(), L"AcDbBlockReference")) ids.removeAt(i);
  }
}

void oddbHatchUpdateScaleLoops(OdDbHatchImpl* pImpl, OdDbHatch* pHatch)
{
  oddbHatchUpdateScaleLoopsStandIn(pImpl, pHatch);
}
