// Stand-ins for what the DXF loader asks of parts of the database that do not
// exist yet (see DxfLoaderStandIns.h).
#include "DxfLoaderStandIns.h"

#include "DbPendingSubsystems.h"
#include "DbSystemServices.h"
#include "DxfLoaderImpl.h"
#include "Ge/OdGePoint3d.h"
#include "OdAuditInfo.h"
#include "OdDbBlockTable.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbBlockTableRecordImpl.h"
#include "OdDbCommonDxfFilerImpl.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbFilerController.h"
#include "OdDbSymbolTable.h"
#include "OdError.h"
#include "OdProxyClass.h"
#include "OdRxClass.h"

void oddbDxfEnsureStandardObjects(OdDbDatabase* pDb, OdAuditInfo* pAuditInfo)
{
  OdDbObjectId modelSpaceId, paperSpaceId;
  oddbDxfEnsureSpaces(pDb, modelSpaceId, paperSpaceId);
  OdDbDatabaseImpl* pImpl = OdDbDatabaseImpl::getImpl(pDb);
  pImpl->checkStandardRecords(pDb, pAuditInfo, true);
  // Layer "0", which the records check finds but does not make.
  OdDbSymbolTablePtr pLayers = pImpl->m_layerTableId.openObject(kOpenForWrite);
  if (pLayers.isNull() || !pLayers->getRecordId(OdString(L"0")).isNull()) return;
  OdDbSymbolTableRecordPtr pZero = oddbNewRecordOfClassName(L"AcDbLayerTableRecord");
  pZero->setName(OdString(L"0"));
  pImpl->m_layerZeroId = pLayers->add(pZero);
}

void oddbDxfEnsureRootDictionaries(OdDbDatabase* pDb, OdAuditInfo* pAuditInfo)
{
  OdDbDatabaseImpl::getImpl(pDb)->checkStandardDictionaries(pDb, pAuditInfo, true);
}

void oddbDxfRepairLayouts(OdDbDatabase* /*pDb*/) {}

void oddbDxfAddFileClass(OdDbFilerController* pController, OdRxClass* pClass)
{
  if (!pController || !pClass) return;
  OdProxyClass* pProxy = dynamic_cast<OdProxyClass*>(pClass);
  pController->addClass(pClass, -1, pProxy ? pProxy->m_appName : OdString());
}

OdDbObjectId oddbDxfReadBlockBegin(OdDbCommonDxfFilerImpl* pFiler, OdDbDatabase* pDb)
{
  OdString name;
  OdString path;
  OdString description;
  OdInt16 flags = 0;
  OdGePoint3d origin;
  while (!pFiler->atEndOfObject())
  {
    switch (pFiler->nextGroupCode())
    {
      case 2:
      {
        const OdString text = pFiler->readString();
        if (name.isEmpty()) name = text;
        break;
      }
      case 3:
      {
        const OdString text = pFiler->readString();
        if (name.isEmpty()) name = text;
        break;
      }
      case 70:
        flags = pFiler->readInt16();
        break;
      case 10:
        pFiler->readPoint3d(origin);
        break;
      case 1:
        path = pFiler->readString();
        break;
      case 4:
        description = pFiler->readString();
        break;
      default:
        break;
    }
  }
  if (name.isEmpty()) throw OdError(eBadDxfSequence);

  OdDbDatabaseImpl* pImpl = OdDbDatabaseImpl::getImpl(pDb);
  OdDbObjectId modelSpaceId, paperSpaceId;
  if (pImpl->m_blockTableId.isNull()) oddbDxfEnsureSpaces(pDb, modelSpaceId, paperSpaceId);
  OdDbObjectPtr pOpened = pImpl->m_blockTableId.openObjectOrThrow(kOpenForRead);
  if (!oddbDxfIsKindOf(pOpened, OdDbBlockTable::classDesc())) throw OdError(eBadDxfSequence);
  OdDbBlockTablePtr pTable = pOpened;
  OdDbObjectId blockId = pTable->getRecordId(name);
  OdDbBlockTableRecordPtr pBlock;
  if (blockId.isNull())
  {
    pBlock = OdDbBlockTableRecord::createObject();
    try
    {
      pBlock->setName(name);
    }
    catch (const OdError& error)
    {
      // A numbered anonymous name ("*U12") is numbered anew by the table.
      if (error.code() != eInvalidBlockName) throw;
      pBlock->setName(name.left(2));
    }
    pTable->upgradeOpen();
    blockId = pTable->add(pBlock);
  }
  else
  {
    pBlock = blockId.openObject(kOpenForWrite);
    if (pBlock.isNull()) throw OdError(eBadDxfSequence);
  }
  // Anonymous, attribute definitions, external reference, overlay; then the
  // bits every record kind shares.
  OdDbBlockTableRecordImpl* pBlockImpl = OdDbBlockTableRecordImpl::getImpl(pBlock);
  const OdUInt8 kKindBits =
      OdDbBlockTableRecordImpl::kAnonymous | OdDbBlockTableRecordImpl::kHasAttDefs |
      OdDbBlockTableRecordImpl::kFromXref | OdDbBlockTableRecordImpl::kOverlaid;
  const OdUInt8 kSharedBits =
      OdDbSymbolTableRecordImpl::kDependent | OdDbSymbolTableRecordImpl::kResolved;
  pBlockImpl->setFlags(OdUInt8((pBlockImpl->getFlags() & ~(kKindBits | kSharedBits)) |
                               (OdUInt8(flags) & (kKindBits | kSharedBits))));
  pBlock->setOrigin(origin);
  if (!path.isEmpty()) pBlock->setPathName(path);
  if (!description.isEmpty()) pBlock->setComments(description);
  return blockId;
}

void oddbDxfSkipDataStorageSection(OdDbCommonDxfFilerImpl* pFiler)
{
  for (;;)
  {
    if (pFiler->nextGroupCode() != 0) continue;
    const OdString text = pFiler->readString();
    if (text.iCompare(L"ENDSEC") == 0) return;
    if (text.iCompare(L"EOF") == 0 || text.iCompare(L"SECTION") == 0)
    {
      pFiler->pushBackItem();
      return;
    }
  }
}
