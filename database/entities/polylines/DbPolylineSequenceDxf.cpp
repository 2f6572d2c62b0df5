// The DXF reader of the VERTEX and SEQEND records that follow a POLYLINE.
#include "OdPolylineBaseImpl.h"

#include "DbAudit.h"
#include "DbEntityBaseHelpers.h"
#include "OdAuditInfo.h"
#include "OdDbAuditInfo.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbDatabase.h"
#include "OdDbDxfFiler.h"
#include "OdDbFilerController.h"
#include "OdDbHostAppServices.h"
#include "OdDbSequenceEnd.h"
#include "OdError.h"
#include "OdResultMessages.h"

namespace
{
// Record names that end a section or a block: a sequence cut short before
// its SEQEND meets one of them.
bool endsSequenceUnread(const OdString& name)
{
  return name.iCompare(L"ENDSEC") == 0 || name.iCompare(L"EOF") == 0 || name.iCompare(L"ENDBLK") == 0 ||
         name.iCompare(L"SECTION") == 0 || name.iCompare(L"BLOCK") == 0;
}

// An entity of the sequence that the polyline does not own goes to the
// polyline's block when it takes it; otherwise it is reported and left out.
void handOverForeignEntity(OdPolylineBaseImpl* pPolyline, OdDbDxfFiler* pFiler, OdDbObject* pObject)
{
  OdDbEntity* pEntity = oddbObjectAs<OdDbEntity>(OdDbObjectPtr(pObject));
  if (pEntity)
  {
    OdDbObjectPtr pOwner = pPolyline->ownerId().openObject(kOpenForWrite);
    if (OdDbBlockTableRecord* pBlock = oddbObjectAs<OdDbBlockTableRecord>(pOwner))
    {
      try
      {
        pEntity->setOwnerId(OdDbObjectId());
        pBlock->appendEntity(pEntity);
        return;
      }
      catch (const OdError& error)
      {
        if (error.code() != eIllegalEntityType) throw;
      }
    }
  }
  const OdString value = odResultMessage(eMsgInvalidSubentityType, oddbObjectToString(pObject).c_str());
  if (OdAuditInfo* pAuditInfo = pFiler->auditInfo())
  {
    pAuditInfo->errorsFound(1);
    pAuditInfo->errorsFixed(1);
    pAuditInfo->printError(pObject, value, odResultMessage(eMsgInvalid), odResultMessage(eMsgRemoved));
    return;
  }
  OdDbDatabase* pDb = pFiler->database();
  if (OdDbHostAppServices* pServices = pDb ? pDb->appServices() : nullptr) pServices->warning(value);
}
}  // namespace

namespace
{
// Sequence reads running on this thread. A vertex record never holds a
// sequence of its own, so a sequence read inside another one comes from a
// damaged file that nests polylines; refusing it keeps a file of nested
// polylines from nesting reads without bound.
thread_local int t_sequenceReads = 0;

struct SequenceReadScope
{
  SequenceReadScope() { ++t_sequenceReads; }
  ~SequenceReadScope() { --t_sequenceReads; }
  SequenceReadScope(const SequenceReadScope&) = delete;
  SequenceReadScope& operator=(const SequenceReadScope&) = delete;
};
}  // namespace

OdResult oddbReadPolylineSequenceDxf(OdPolylineBaseImpl* pPolyline, OdDbDxfFiler* pFiler)
{
  if (t_sequenceReads > 0) return eBadDxfSequence;
  SequenceReadScope scope;
  const bool bag = pFiler->filerType() == OdDbFiler::kBagFiler;
  OdDbFilerController* pController = pFiler->controller();
  for (;;)
  {
    if (bag && pFiler->atEndOfSubclass()) return eOk;
    int code = 0;
    try
    {
      code = pFiler->nextGroupCode();
    }
    catch (const OdError&)
    {
      // The stream ended before the SEQEND.
      throw OdError(eBadDxfSequence);
    }
    if (code != 0) throw OdError(eBadDxfSequence);
    const OdString name = pFiler->readString();
    pFiler->pushBackItem();
    if (endsSequenceUnread(name) || !pController) throw OdError(eBadDxfSequence);
    OdRxObjectPtr pLoaded;
    try
    {
      pLoaded = pController->loadObject();
    }
    catch (const OdError& error)
    {
      // The stream ended inside a record of the sequence, before its SEQEND.
      if (error.code() == eEndOfFile) throw OdError(eBadDxfSequence);
      throw;
    }
    OdDbObject* pObject = dynamic_cast<OdDbObject*>(pLoaded.get());
    // A record the controller makes nothing of is passed over.
    if (!pObject) continue;
    if (name.iCompare(L"SEQEND") == 0 && oddbObjectAs<OdDbSequenceEnd>(OdDbObjectPtr(pObject)))
    {
      pPolyline->setSequenceEndId(pObject->objectId());
      pObject->setOwnerId(pPolyline->m_id);
      return eOk;
    }
    OdDbEntity* pEntity = oddbObjectAs<OdDbEntity>(OdDbObjectPtr(pObject));
    if (pEntity && pPolyline->isAllowedVertexClass(pEntity->getRxClass()))
    {
      pEntity->setOwnerId(OdDbObjectId());
      pPolyline->appendEntity(pEntity);
      continue;
    }
    handOverForeignEntity(pPolyline, pFiler, pObject);
    return eOk;
  }
}
