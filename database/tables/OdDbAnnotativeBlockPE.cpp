// Annotative blocks: the block record's annotative extension and the current scale given to references.
#include "OdDbAnnotativeBlockPE.h"

#include "DbBlockReferenceStandIns.h"
#include "OdDbAnnotationScale.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbBlockTableRecordImpl.h"
#include "OdDbContextDataManager.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbObjectImpl.h"
#include "OdDbSymbolTableImpl.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdRxClass.h"
#include "OdStaticRxObject.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbAnnotativeBlockPE, OdDbAnnotativeObjectPEImpl)

namespace
{
const wchar_t kScalesCollection[] = L"ACDB_ANNOTATIONSCALES";

OdStaticRxObject<OdDbAnnotativeBlockPE>& blockPE()
{
  static OdStaticRxObject<OdDbAnnotativeBlockPE> s_pe;
  return s_pe;
}

// A reference of the block, open for write, checked to be a block reference.
OdDbObjectPtr openReference(const OdDbObjectId& id)
{
  OdDbObjectPtr pReference = id.openObjectOrThrow(kOpenForWrite);
  if (!oddbIsBlockReference(pReference.get()))
    throw OdError_NotThatKindOfClass(pReference->getRxClass(), nullptr);
  return pReference;
}

// The reference takes its properties back from the current scale's context
// data (first) and loses its annotation-scale context data (after).
void dropScaleContexts(OdDbObject* pReference, const OdDbAnnotationScale* pScale)
{
  OdDbContextDataManager* pManager = OdDbObjectImpl::getImpl(pReference)->contextDataManager();
  OdDbContextDataSubManager* pScales =
      pManager ? pManager->getSubManager(OdString(kScalesCollection)) : nullptr;
  if (!pScales) return;
  OdDbObjectContextDataPtr pData;
  if (pScale) pData = pScales->getContextData(*pScale);
  if (!pData.isNull())
    oddbObjectContextTakeBack(pReference, pData.get(), pScales->getDefaultContextData().get());
  pScales->removeAllContextData(true);
}
}  // namespace

OdResult OdDbAnnotativeBlockPE::setAnnotative(OdDbObject* pBlock, bool annotative)
{
  if (!pBlock) return eNullObjectPointer;
  OdDbDatabase* pDb = pBlock->database();
  if (!pDb) return eNoDatabase;
  pBlock->assertWriteEnabled();
  oddbSetAnnotativeXData(pBlock, annotative);
  OdDbDatabaseImpl* pDbImpl = OdDbDatabaseImpl::getImpl(pDb);
  if (annotative)
    pDbImpl->addAnnotativeObject();
  else
    pDbImpl->removeAnnotativeObject();
  if (!oddbIsKindOf(pBlock, OdDbBlockTableRecord::classDesc()))
    throw OdError_NotThatKindOfClass(pBlock->getRxClass(), OdDbBlockTableRecord::classDesc());
  OdDbObjectIdArray referenceIds;
  static_cast<OdDbBlockTableRecord*>(pBlock)->getReferenceIds(referenceIds, true, false);
  OdDbAnnotationScalePtr pScale = pDb->getCANNOSCALE();
  for (OdUInt32 i = 0; i < referenceIds.size(); ++i)
  {
    OdDbObjectPtr pReference = openReference(referenceIds[i]);
    if (annotative)
      oddbObjectContextAddScale(pReference.get(), pScale.get());
    else
      dropScaleContexts(pReference.get(), pScale.get());
  }
  return eOk;
}

void OdDbBlockTableRecord::addCurrentScaleToReferences(bool applyScaleFactor)
{
  assertReadEnabled();
  OdDbDatabase* pDb = database();
  if (!pDb) return;
  OdDbAnnotationScalePtr pScale = pDb->getCANNOSCALE();
  double factor = 1.0;
  if (applyScaleFactor && !pScale.isNull() && pScale->getScale(factor) != eOk) factor = 1.0;
  // A copy: opening the references must not see the list change under it.
  const OdDbObjectIdArray referenceIds = OdDbBlockTableRecordImpl::getImpl(this)->m_referenceIds;
  for (OdUInt32 i = 0; i < referenceIds.size(); ++i)
  {
    OdDbObjectPtr pReference =
        referenceIds[i].isNull() ? OdDbObjectPtr() : referenceIds[i].openObject(kOpenForWrite);
    if (pReference.isNull() || !oddbIsBlockReference(pReference.get())) continue;
    oddbObjectContextAddScale(pReference.get(), pScale.get());
    oddbSetBlockReferenceScale(pReference.get(), applyScaleFactor ? factor : 1.0);
  }
}

void oddbRegisterAnnotativeBlockClasses()
{
  OdDbAnnotativeObjectPE::registerClass();
  OdDbAnnotativeObjectPEImpl::registerClass();
  OdDbAnnotativeBlockPE::registerClass();
  OdDbBlockTableRecord::classDesc()->addProtocolExtension(OdDbAnnotativeObjectPE::classDesc(), &blockPE());
}

void oddbUnregisterAnnotativeBlockClasses()
{
  if (OdDbBlockTableRecord::classDesc() && OdDbAnnotativeObjectPE::classDesc())
    OdDbBlockTableRecord::classDesc()->removeProtocolExtension(OdDbAnnotativeObjectPE::classDesc());
  if (OdDbAnnotativeBlockPE::classDesc()) OdDbAnnotativeBlockPE::unregisterClass();
  if (OdDbAnnotativeObjectPEImpl::classDesc()) OdDbAnnotativeObjectPEImpl::unregisterClass();
  if (OdDbAnnotativeObjectPE::classDesc()) OdDbAnnotativeObjectPE::unregisterClass();
}
