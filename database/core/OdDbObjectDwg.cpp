// The object part of DWG filing: owner, persistent reactors, extension dictionary and extended
// data.
#include <cstdarg>

#include "DbDwgResBuf.h"
#include "OdAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbDwgFiler.h"
#include "OdDbFilerController.h"
#include "OdDbObject.h"
#include "OdDbObjectImpl.h"
#include "OdDbStub.h"
#include "OdDbXDataStore.h"
#include "OdDbXDataSymbolTables.h"
#include "OdError.h"
#include "OdResBuf.h"
#include "OdResultMessages.h"

namespace
{
// Versions at which the object part changes: the no-dictionary bit comes in
// after 23, the wide string items at 26, the flag bit 5 at 30.
const int kLastVersionWithoutDictBit = 23;
const int kFirstWideItemsVersion = 26;
const int kFirstVersionWithFlagBit = 30;
// A damaged reactor count may cost this many entries beyond the ids present.
const OdUInt32 kReactorStep = 65535;
// Blocks of more bytes than this are dropped when a file is read.
const OdUInt32 kMaxFileBlock = 32767;

OdString message(OdUInt32 code, ...)
{
  va_list args;
  va_start(args, code);
  OdString text = odFormatResultMessage(code, &args);
  va_end(args);
  return text;
}

// An object that is not database-resident keeps neither owner nor extension
// dictionary.
bool hasStub(const OdDbObjectImpl* pImpl)
{
  return !pImpl->m_id.isNull();
}

OdDbDatabase* databaseFor(const OdDbObjectImpl* pImpl, OdDbDwgFiler* pFiler)
{
  return pImpl->m_pDatabase ? pImpl->m_pDatabase : pFiler->database();
}

// The erase state an undo record restores. Erasing proper (subErase,
// notifications) belongs to OdDbObject::erase, which the object base does not
// have yet; until then the stub's erased flag carries the state.
void restoreEraseState(OdDbObjectImpl* pImpl, bool bErased)
{
  OdDbStub* pStub = pImpl->m_id;
  if (!pStub) return;
  if (bErased)
    pStub->setFlags(OdDbStub::kErased);
  else
    pStub->clearFlags(OdDbStub::kErased);
}

// Whether the undo filer replays redo data of the persistent history (its
// mode 5 with the host's persistent undo on). Neither the undo filer nor the
// database's way to its host services exists yet, so never.
bool replaysPersistentRedo(OdDbDwgFiler* /*pFiler*/)
{
  return false;
}

// The id filer's form of the extended data: result buffers with each
// application as an object-id group (5006), ended by a -1 group.
void writeXDataAsResBufs(const OdDbObjectImpl* pImpl, OdDbDwgFiler* pFiler)
{
  OdDbDatabase* pDb = databaseFor(pImpl, pFiler);
  for (OdResBufPtr pRb = pImpl->xData(OdString(), true); !pRb.isNull(); pRb = pRb->next())
  {
    if (pRb->restype() == OdResBuf::kDxfRegAppName)
    {
      OdResBufPtr pApp = OdResBuf::newResBuf(OdResBuf::kRtEntName);
      pApp->setObjectId(odXDataRegAppId(pDb, pRb->getString()));
      oddbDwgOutResBuf(pFiler, pApp, pDb);
    }
    else
      oddbDwgOutResBuf(pFiler, pRb, pDb);
  }
  OdResBufPtr pEnd = OdResBuf::newResBuf(-1);
  pEnd->setObjectId(OdDbObjectId());
  oddbDwgOutResBuf(pFiler, pEnd, pDb);
}

void readXDataAsResBufs(OdDbObjectImpl* pImpl, OdDbDwgFiler* pFiler)
{
  pImpl->m_pXData.reset();
  OdResBufPtr pHead;
  OdResBuf* pTail = nullptr;
  for (;;)
  {
    const OdUInt64 before = pFiler->tell();
    OdResBufPtr pRb = oddbDwgInResBuf(pFiler);
    if (pRb->restype() == -1) break;
    if (pTail)
      pTail->setNext(pRb.get());
    else
      pHead = pRb;
    pTail = pRb.get();
    // A filer whose reads do not move (the id filers answer empty values)
    // would never deliver the end group.
    if (pFiler->tell() == before) break;
  }
  if (!pHead.isNull()) pImpl->setXData(pHead, true, 65535, true);
}

// Hands the ids of layer and handle items to the purge filer.
void addXDataReferences(const OdDbObjectImpl* pImpl, OdDbDwgFiler* pFiler)
{
  // Viewports leave out the items of "ACAD"; that class does not exist yet.
  OdDbDatabase* pDb = databaseFor(pImpl, pFiler);
  if (!pDb) return;
  for (OdResBufPtr pRb = pImpl->xData(OdString(), true); !pRb.isNull(); pRb = pRb->next())
  {
    const int code = pRb->restype();
    if (code != 1003 && code != 1005) continue;
    const OdDbObjectId id = pDb->idFromHandle(OdDbHandle::fromString(pRb->getString().c_str()));
    if (!id.isNull()) pFiler->addReference(id, OdDbDwgFiler::kHardPointerRef);
  }
}

// Hands the applications and layers of the extended data to the wblock filer.
void addWblockReferences(const OdDbObjectImpl* pImpl, OdDbDwgFiler* pFiler)
{
  OdDbDatabase* pDb = databaseFor(pImpl, pFiler);
  for (OdResBufPtr pRb = pImpl->xData(OdString(), false); !pRb.isNull(); pRb = pRb->next())
  {
    OdDbObjectId id;
    if (pRb->restype() == OdResBuf::kDxfRegAppName)
      id = odXDataRegAppId(pDb, pRb->getString());
    else if (pRb->restype() == 1003)
      id = odXDataLayerId(pDb, pRb->getString());
    else
      continue;
    if (!id.isNull()) pFiler->addReference(id, OdDbDwgFiler::kHardPointerRef);
  }
}

// A repair of extended data read from a file: through the audit info when
// recovering, else as a warning to the host (which the database does not
// reach yet).
void reportRepair(const OdRxObject* pObject, OdDbDwgFiler* pFiler, const OdString& value,
                  const OdString& validation, const OdString& defaultValue)
{
  OdAuditInfo* pAudit = pFiler->auditInfo();
  if (!pAudit) return;
  pAudit->errorsFound(1);
  pAudit->errorsFixed(1);
  pAudit->printError(pObject, value, validation, defaultValue);
}
}  // namespace

// The frames ---------------------------------------------------------------------

void OdDbObject::dwgOut(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  writeDwgFields(pFiler);
  switch (pFiler->filerType())
  {
    case OdDbFiler::kIdXlateFiler:
      break;
    case OdDbFiler::kIdFiler:
      writeXDataAsResBufs(m_pImpl, pFiler);
      break;
    case OdDbFiler::kPurgeFiler:
      m_pImpl->dwgOutXData(pFiler);
      if (m_pImpl->m_pXData) addXDataReferences(m_pImpl, pFiler);
      break;
    case OdDbFiler::kWblockCloneFiler:
      if (pFiler->usesReferences()) addWblockReferences(m_pImpl, pFiler);
      m_pImpl->dwgOutXData(pFiler);
      break;
    default:
      m_pImpl->dwgOutXData(pFiler);
      break;
  }
}

void OdDbObject::dwgIn(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled(true, true);
  readDwgFields(pFiler);
  switch (pFiler->filerType())
  {
    case OdDbFiler::kIdXlateFiler:
      break;
    case OdDbFiler::kIdFiler:
      readXDataAsResBufs(m_pImpl, pFiler);
      break;
    default:
      m_pImpl->dwgInXData(pFiler);
      break;
  }
}

// The object part ----------------------------------------------------------------

void OdDbObject::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  switch (pFiler->filerType())
  {
    case OdDbFiler::kUndoFiler:
    {
      OdUInt8 state = isErased() ? 1 : 0;
      if (m_pImpl->hasFlag(OdDbObjectImpl::kPresenceChangedByUndo)) state |= 2;
      pFiler->writeUInt8(state);
      pFiler->writeSoftPointerId(m_pImpl->ownerId());
      break;
    }
    case OdDbFiler::kWblockCloneFiler:
      // A hard pointer makes the wblock filer follow the object to its owner.
      pFiler->writeHardPointerId(m_pImpl->ownerId());
      break;
    case OdDbFiler::kCopyFiler:
      break;
    default:
      pFiler->writeSoftPointerId(m_pImpl->ownerId());
      break;
  }
  m_pImpl->writeReactorsAndXDict(pFiler);
}

OdResult OdDbObject::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled(true, true);
  OdDbObjectImpl* pImpl = m_pImpl;
  switch (pFiler->filerType())
  {
    case OdDbFiler::kCopyFiler:
      break;
    case OdDbFiler::kUndoFiler:
    {
      const OdUInt8 state = pFiler->readUInt8();
      if (!replaysPersistentRedo(pFiler))
      {
        restoreEraseState(pImpl, (state & 1) != 0);
        if (state & 2) pImpl->setFlag(OdDbObjectImpl::kPresenceChangedByUndo);
      }
      const OdDbObjectId owner = pFiler->readSoftPointerId();
      if (hasStub(pImpl)) pImpl->setOwnerId(owner);
      break;
    }
    case OdDbFiler::kWblockCloneFiler:
    {
      const OdDbObjectId owner = pFiler->readHardPointerId();
      if (hasStub(pImpl)) pImpl->setOwnerId(owner);
      break;
    }
    case OdDbFiler::kFileFiler:
    {
      const OdDbObjectId owner = pFiler->readSoftPointerId();
      if (!hasStub(pImpl)) break;
      if (!owner.isNull()) pImpl->setOwnerId(owner);
      // A null owner keeps the stored one. The file controllers will load
      // queued objects here until the owner is known (when the controller
      // has no audit info, its queue is in use and no owner is stored); they
      // do not offer that yet.
      break;
    }
    default:
    {
      const OdDbObjectId owner = pFiler->readSoftPointerId();
      if (hasStub(pImpl)) pImpl->setOwnerId(owner);
      break;
    }
  }
  pImpl->readReactorsAndXDict(pFiler);
  return eOk;
}

void OdDbObjectImpl::writeReactorsAndXDict(OdDbDwgFiler* pFiler) const
{
  const OdDbObjectIdArray& reactors = m_persistentReactors;
  if (pFiler->filerType() == OdDbFiler::kFileFiler)
  {
    // The file streams keep references apart from the data, so the count,
    // written after the ids, still comes first in the data.
    OdInt32 written = 0;
    for (unsigned i = 0; i < reactors.size(); ++i)
    {
      if (reactors[i].isNull() || reactors[i].isErased()) continue;
      pFiler->writeSoftPointerId(reactors[i]);
      ++written;
    }
    pFiler->writeInt32(written);
  }
  else
  {
    pFiler->writeInt32(OdInt32(reactors.size()));
    for (unsigned i = 0; i < reactors.size(); ++i) pFiler->writeSoftPointerId(reactors[i]);
  }

  const OdDbObjectId extDict = m_id.isNull() ? OdDbObjectId() : m_extDictId;
  const int version = pFiler->dwgVersion();
  if (version <= kLastVersionWithoutDictBit)
    pFiler->writeHardOwnershipId(extDict);
  else
  {
    const bool noDict = extDict.isNull() || extDict.isErased();
    pFiler->writeBool(noDict);
    if (!noDict) pFiler->writeHardOwnershipId(extDict);
  }
  if (version >= kFirstVersionWithFlagBit) pFiler->writeBool(hasFlag(kDwgFlag20));
}

void OdDbObjectImpl::readReactorsAndXDict(OdDbDwgFiler* pFiler)
{
  const OdInt32 count = pFiler->readInt32();
  const OdUInt32 n = count > 0 ? OdUInt32(count) : 0;
  const bool bFile = pFiler->filerType() == OdDbFiler::kFileFiler;
  OdDbObjectIdArray& reactors = m_persistentReactors;
  reactors.clear();
  // Room is made in bounded steps: a damaged count runs out of data first.
  for (OdUInt32 i = 0; i < n; ++i)
  {
    if (i % kReactorStep == 0)
    {
      const OdUInt32 room = n - i < kReactorStep ? n - i : kReactorStep;
      reactors.reserve(reactors.size() + room);
    }
    const OdDbObjectId id = pFiler->readSoftPointerId();
    if (bFile && (id.isNull() || reactors.contains(id))) continue;
    reactors.append(id);
  }

  const int version = pFiler->dwgVersion();
  bool readId = true;
  if (version > kLastVersionWithoutDictBit) readId = !pFiler->readBool();
  if (readId)
  {
    const OdDbObjectId extDict = pFiler->readHardOwnershipId();
    m_extDictId = m_id.isNull() ? OdDbObjectId() : extDict;
  }
  if (version >= kFirstVersionWithFlagBit) setFlag(kDwgFlag20, pFiler->readBool());
}

// The extended data section ------------------------------------------------------

void OdDbObjectImpl::dwgOutXData(OdDbDwgFiler* pFiler)
{
  if (m_pXData)
  {
    OdDbDatabase* pDb = databaseFor(this, pFiler);
    m_pXData->convertForm(pFiler->dwgVersion() < kFirstWideItemsVersion, pDb);
    OdUInt32 offset = 0;
    OdDbXDataBlock block;
    while (m_pXData->nextBlock(offset, block))
    {
      pFiler->writeInt16(OdInt16(block.size));
      pFiler->writeHardPointerId(m_pXData->m_bById ? block.appId
                                                   : odXDataRegAppId(pDb, block.appName));
      pFiler->writeBytes(m_pXData->m_data.getPtr() + block.itemsOffset, block.size);
    }
  }
  pFiler->writeInt16(0);
}

void OdDbObjectImpl::dwgInXData(OdDbDwgFiler* pFiler)
{
  OdUInt32 size = OdUInt16(pFiler->readInt16());
  if (size == 0)
  {
    m_pXData.reset();
    return;
  }
  if (m_pXData)
    m_pXData->clear();
  else
    m_pXData.reset(new OdDbXDataStore);
  OdDbXDataStore& store = *m_pXData;
  store.m_bR15 = pFiler->dwgVersion() < kFirstWideItemsVersion;
  OdDbDatabase* pDb = databaseFor(this, pFiler);
  // The object being read, for reports: the stub holds it while it is read.
  const OdDbStub* pStub = m_id;
  const OdRxObject* pObject = pStub ? pStub->object : nullptr;

  if (pFiler->filerType() != OdDbFiler::kFileFiler)
  {
    while (size != 0)
    {
      OdDbXDataBlock block;
      block.appId = pFiler->readHardPointerId();
      block.size = size;
      const OdUInt32 items = store.setBlock(store.m_data.length(), block, pDb);
      pFiler->readBytes(store.m_data.begin() + items, size);
      size = OdUInt16(pFiler->readInt16());
    }
    return;
  }

  while (size != 0)
  {
    const OdDbHandle handle = pFiler->readDbHandle();
    OdDbObjectId appId = pDb ? pDb->idFromHandle(handle) : OdDbObjectId();
    if (appId.isNull())
    {
      // The application is missing: its items go to "_APP" plus the handle.
      OdString name(L"_APP");
      name += handle.toString();
      appId = odXDataRegAppId(pDb, name);
      if (appId.isNull()) appId = odXDataAddRegApp(pDb, name);
      reportRepair(pObject, pFiler, message(eMsgXDataItemRegApp, handle.toString().c_str()),
                   message(eMsgInvalid), message(eMsgCreated));
    }
    if (size > kMaxFileBlock || appId.isNull())
    {
      // Too big to keep, or no application to keep it under: skipped (the
      // stream counts bits).
      pFiler->seek(OdInt64(size) * 8, OdDbDwgFiler::kSeekFromCurrent);
      if (size > kMaxFileBlock)
        reportRepair(pObject, pFiler, message(eMsgXDataSizeExceeded, int(size)),
                     message(eMsgNotLessOrEqualInt, 32768), message(eMsgRemoved));
    }
    else
    {
      OdDbXDataBlock block;
      block.appId = appId;
      block.size = size;
      const OdUInt32 items = store.setBlock(store.m_data.length(), block, pDb);
      pFiler->readBytes(store.m_data.begin() + items, size);
    }
    size = OdUInt16(pFiler->readInt16());
  }
}
