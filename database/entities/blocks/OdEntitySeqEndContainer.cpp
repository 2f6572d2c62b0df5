// The sequence-end container: the sequence end's filing, creation and audit; the owner's notice of a changed sequence entity.
#include "OdEntitySeqEndContainer.h"

#include "DbAudit.h"
#include "DbEntityBaseHelpers.h"
#include "OdAuditInfo.h"
#include "OdDbAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbEntity.h"
#include "OdDbObjectImpl.h"
#include "OdError.h"
#include "OdResultMessages.h"

void OdEntitySeqEndContainer::dxfOutEntities(OdDbDxfFiler* pFiler)
{
  if (pFiler->filerType() != OdDbFiler::kFileFiler) return;
  OdEntityContainer::dxfOutEntities(pFiler);
  OdDbSequenceEndPtr pSeqEnd = openSequenceEnd(kOpenForRead);
  if (!pSeqEnd.isNull()) pSeqEnd->dxfOut(pFiler);
}

OdResult OdEntitySeqEndContainer::readDwgIds(OdDbDwgFiler* pFiler)
{
  const OdResult result = dwgInFields(pFiler);
  const OdDbObjectId seqEndId = pFiler->readHardOwnershipId();
  m_seqEndId = pFiler->filerType() == OdDbFiler::kCopyFiler ? OdDbObjectId() : seqEndId;
  return result;
}

void OdEntitySeqEndContainer::writeDwgIds(OdDbDwgFiler* pFiler)
{
  dwgOutFields(pFiler);
  pFiler->writeHardOwnershipId(m_seqEndId);
}

OdDbSequenceEndPtr OdEntitySeqEndContainer::openSequenceEnd(OdDbOpenMode mode)
{
  if (m_seqEndId.isNull()) return OdDbSequenceEndPtr();
  OdDbObjectPtr pObject = m_seqEndId.openObject(mode, false);
  return OdDbSequenceEndPtr(oddbObjectAs<OdDbSequenceEnd>(pObject));
}

void OdEntitySeqEndContainer::ensureSequenceEnd()
{
  const OdDbObjectId owner = ownerIdOfContainer();
  if (!m_seqEndId.isNull() || owner.isNull() || owner.isErased()) return;
  OdRxClass* pClass = OdDbSequenceEnd::classDesc();
  if (!pClass) throw OdError(eNotInitializedYet);
  OdDbSequenceEndPtr pSeqEnd = OdDbSequenceEnd::createObject();
  if (pSeqEnd.isNull()) throw OdError(eNotInitializedYet);
  OdDbObjectPtr pOwner = owner.openObjectOrThrow(kOpenForRead, false);
  if (OdDbEntity* pEntity = oddbObjectAs<OdDbEntity>(pOwner))
    OdDbEntityImpl::getImpl(pSeqEnd)->copyPropertiesFrom(OdDbEntityImpl::getImpl(pEntity));
  m_seqEndId = owner.database()->addObject(pSeqEnd, owner);
}

void OdEntitySeqEndContainer::audit(OdAuditInfo* pAuditInfo)
{
  OdEntityContainer::audit(pAuditInfo);
  if (!pAuditInfo) return;
  if (!seqEndRequired() && m_seqEndId.isNull()) return;
  if (!openSequenceEnd(kOpenForRead).isNull()) return;
  pAuditInfo->errorsFound(1);
  OdDbObjectPtr pOwner = ownerIdOfContainer().openObject(kOpenForRead, true);
  pAuditInfo->printError(pOwner.get(), odResultMessage(eMsgEntryObject, L"SEQEND"), odResultMessage(eMsgInvalid),
                         odResultMessage(eMsgCreated));
  if (!pAuditInfo->fixErrors() || pOwner.isNull()) return;
  pOwner->upgradeOpen();
  OdDbObject::checkWriteAndRecordUndo(pOwner, true, true);
  m_seqEndId = OdDbObjectId();
  ensureSequenceEnd();
  pAuditInfo->errorsFixed(1);
}

void OdEntitySeqEndContainer::removeAllEntities()
{
  clearEntities();
  m_seqEndId = OdDbObjectId();
}

// The owner's notice ---------------------------------------------------------------------

void oddbNotifySubObjectModified(OdDbObject* pOwner, const OdDbObject* pSubObject)
{
  if (!pOwner || !pSubObject || pOwner->isModified()) return;
  OdEntityContainer* pContainer = static_cast<OdEntityContainer*>(OdDbObjectImpl::getImpl(pOwner)->entityContainer());
  if (!pContainer || !pContainer->isAllowedClass(pSubObject->getRxClass())) return;
  // A whole-state undo record only for an erased entity: its erase alone does
  // not bring the owner's list back.
  OdDbObject::checkWriteAndRecordUndo(pOwner, pSubObject->isErased(), true);
}
