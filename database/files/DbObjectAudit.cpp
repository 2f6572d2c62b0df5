// The audit every database object gets: its extension dictionary, its
// persistent reactors and its extended data.
#include <cmath>
#include <cstdarg>
#include <cstring>

#include "DbAudit.h"
#include "OdAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbObject.h"
#include "OdDbObjectImpl.h"
#include "OdDbStub.h"
#include "OdDbXDataStore.h"
#include "OdDbXDataSymbolTables.h"
#include "OdDxfCode.h"
#include "OdError.h"
#include "OdResult.h"
#include "OdResultMessages.h"
#include "OdXDataIterator.h"

namespace
{
// A message of the result-code table formatted with the arguments.
OdString auditText(OdUInt32 code, ...)
{
  va_list args;
  va_start(args, code);
  OdString text = odFormatResultMessage(code, &args);
  va_end(args);
  return text;
}

// Magnitudes from this on are taken as garbage; NaN is not.
bool isHugeReal(double value)
{
  return std::fabs(value) >= 1e100;
}

// The object for the reports: the object of the record's own id.
OdDbObjectPtr reportedObject(const OdDbObjectImpl* pImpl)
{
  return pImpl->m_id.openObject(kOpenForRead, true);
}

OdString handleText(OdUInt64 handle)
{
  return OdString(L"(") + OdDbHandle(handle).toString() + L")";
}

// Whether the application of a block is a record of the database's registered
// application table. Until symbol tables are installed the only fault that
// can be told is an application id that leads to no object: a block by name
// then has nothing to check.
bool xdataApplicationIsValid(OdDbDatabase* pDb, const OdDbXDataBlock& block)
{
  if (!odXDataSymbolTables())
  {
    if (block.appId.isNull())
      return true;
    return !block.appId.openObject(kOpenForRead).isNull();
  }
  const OdDbObjectId appId = block.applicationId(pDb);
  if (appId.isNull() || appId.isErased())
    return false;
  const OdString name = odXDataRegAppName(appId);
  return !name.isEmpty() && odXDataRegAppId(pDb, name) == appId;
}

// The repair of a block whose application is not in order (see the audit of
// extended data). Answers whether the block was repaired; a block without
// name in a store by names is removed (bRemove).
bool repairXDataApplication(OdDbDatabase* pDb, OdDbXDataStore& store, OdUInt32 blockOffset,
                            const OdDbXDataBlock& block, bool& bRemove)
{
  bRemove = false;
  if (!store.m_bById)
  {
    if (block.appName.isEmpty())
    {
      bRemove = true;
      return true;
    }
    return !odXDataAddRegApp(pDb, block.appName).isNull();
  }
  const OdDbObjectId appId = block.appId;
  OdDbObjectPtr pApp = appId.openObject(kOpenForWrite, true);
  if (!pApp.isNull() && pApp->isErased() && (!odXDataSymbolTables() || !odXDataRegAppName(appId).isEmpty()))
  {
    pApp->erase(false);
    return true;
  }
  pApp.release();
  OdString name = odXDataRegAppName(appId);
  if (name.isEmpty())
    name = oddbAuditGeneratedName(appId, nullptr);
  OdDbObjectId newId = odXDataRegAppId(pDb, name);
  if (newId.isNull() || newId == appId || newId.isErased())
    newId = odXDataAddRegApp(pDb, name);
  if (newId.isNull())
    return false;
  // A block by id starts with the id as it is kept in memory.
  OdDbStub* pStub = newId;
  std::memcpy(store.m_data.begin() + blockOffset, &pStub, sizeof(pStub));
  return true;
}
}  // namespace

void OdDbObject::audit(OdAuditInfo* pAuditInfo)
{
  if (!pAuditInfo)
    return;
  if (pAuditInfo->fixErrors())
  {
    assertWriteEnabled(true, true);
    const int nErrorsBefore = pAuditInfo->numErrors();
    m_pImpl->audit(pAuditInfo);
    // An audit that fixed nothing leaves the object unmodified.
    if (pAuditInfo->numErrors() == nErrorsBefore)
      m_pImpl->setModifiedNotified(false);
  }
  else
  {
    assertReadEnabled();
    m_pImpl->audit(pAuditInfo);
  }
}

void OdDbObjectImpl::audit(OdAuditInfo* pAuditInfo)
{
  if (!pAuditInfo)
    return;
  const bool bFix = pAuditInfo->fixErrors();
  OdDbObjectPtr pThis = reportedObject(this);
  int nErrors = 0;

  // The extension dictionary must be a dictionary and not the named objects
  // dictionary of the database.
  if (!m_extDictId.isNull() && !m_extDictId.isErased())
  {
    OdDbObjectPtr pDict = m_extDictId.openObject(kOpenForRead);
    bool bValid = !pDict.isNull() && dynamic_cast<OdDbDictionary*>(pDict.get()) != nullptr;
    if (bValid && m_pDatabase)
    {
      const OdDbDatabaseImpl* pDbImpl = OdDbDatabaseImpl::getImpl(m_pDatabase);
      if (pDbImpl && m_extDictId == pDbImpl->m_namedObjectsDictionaryId)
        bValid = false;
    }
    if (!bValid)
    {
      ++nErrors;
      const OdString described = pDict.isNull() ? oddbIdToString(m_extDictId) : oddbObjectToString(pDict.get());
      pAuditInfo->printError(pThis.get(), auditText(eMsgExtensionDictionaryId, described.c_str()),
                             auditText(eMsgInvalid), auditText(eMsgSetToNull));
      if (bFix)
        m_extDictId = OdDbObjectId();
    }
  }

  // Persistent reactors that lead to no object (erased ones count as objects).
  for (OdUInt32 i = 0; i < m_persistentReactors.length();)
  {
    const OdDbObjectId reactorId = m_persistentReactors[i];
    if (reactorId.isNull() || !reactorId.openObject(kOpenForRead, true).isNull())
    {
      ++i;
      continue;
    }
    ++nErrors;
    pAuditInfo->printError(pThis.get(), auditText(eMsgReactorId, oddbIdToString(reactorId).c_str()),
                           auditText(eMsgInvalid), auditText(eMsgRemoved));
    if (bFix)
      m_persistentReactors.removeAt(i);
    else
      ++i;
  }

  if (nErrors)
  {
    pAuditInfo->errorsFound(nErrors);
    if (bFix)
      pAuditInfo->errorsFixed(nErrors);
  }
  pThis.release();
  auditXData(pAuditInfo);
}

void OdDbObjectImpl::auditXData(OdAuditInfo* pAuditInfo)
{
  if (!pAuditInfo || !m_pXData)
    return;
  const bool bFix = pAuditInfo->fixErrors();
  OdDbObjectPtr pThis = reportedObject(this);
  OdDbDatabase* pDb = m_pDatabase;
  OdDbXDataStore& store = *m_pXData;
  int nErrors = 0;
  int nFixed = 0;

  OdUInt32 offset = 0;
  OdDbXDataBlock block;
  for (;;)
  {
    const OdUInt32 blockOffset = offset;
    if (!store.nextBlock(offset, block))
      break;

    // The application.
    if (!xdataApplicationIsValid(pDb, block))
    {
      ++nErrors;
      const OdString described =
          block.appId.isNull() ? block.appName : oddbIdToString(block.appId);
      pAuditInfo->printError(pThis.get(), auditText(eMsgXDataItemRegApp, described.c_str()), auditText(eMsgInvalid),
                             auditText(eMsgCreated));
      if (bFix)
      {
        bool bRemove = false;
        if (repairXDataApplication(pDb, store, blockOffset, block, bRemove))
          ++nFixed;
        if (bRemove)
        {
          store.resizeBlock(blockOffset, 0);
          offset = blockOffset;
          continue;
        }
      }
    }

    // The items. keepBytes: the item bytes that stay when the block is cut.
    OdUInt32 keepBytes = block.size;
    bool bCut = false;
    bool bWhole = false;
    int depth = 0;
    OdXDataIteratorPtr pIter = block.newIterator(true);
    try
    {
      while (!pIter->done())
      {
        const OdUInt32 itemPos = pIter->position();
        const int code = pIter->curRestype();
        const OdDxfCodeType type = oddbDxfCodeType(code);
        if (type == OdDxfCode::kUnknown)
        {
          ++nErrors;
          pAuditInfo->printError(pThis.get(), auditText(eMsgXDataContainsInvalidGroupcode, code),
                                 auditText(eMsgInvalid), auditText(eMsgRemoved));
          keepBytes = itemPos - block.itemsOffset;
          bCut = true;
          break;
        }
        if (type == OdDxfCode::kDouble || type == OdDxfCode::kAngle ||
            (code >= 1020 && code <= 1023) || (code >= 1030 && code <= 1033))
        {
          const double value = pIter->getDouble();
          if (isHugeReal(value))
          {
            ++nErrors;
            pAuditInfo->printError(pThis.get(), auditText(eMsgXDataReal, code, value), auditText(eMsgInvalid),
                                   auditText(eMsgSetToReal, 0.0));
            if (bFix)
            {
              pIter->setDouble(code, 0.0);
              pIter->setPosition(itemPos);
              ++nFixed;
            }
          }
        }
        else if (type == OdDxfCode::kPoint)
        {
          OdGePoint3d point = pIter->getPoint3d();
          if (isHugeReal(point.x) || isHugeReal(point.y) || isHugeReal(point.z))
          {
            ++nErrors;
            pAuditInfo->printError(pThis.get(), auditText(eMsgXDataPoint, code, point.x, point.y, point.z),
                                   auditText(eMsgInvalid), auditText(eMsgSetToReal, 0.0));
            if (bFix)
            {
              for (unsigned k = 0; k < 3; ++k)
                if (isHugeReal(point[k]))
                  point[k] = 0.0;
              pIter->setPoint3d(code, point);
              pIter->setPosition(itemPos);
              ++nFixed;
            }
          }
        }
        else if (code == 1002)
        {
          const OdString text = pIter->getString();
          if (text.getLength() == 1)
          {
            if (text.getAt(0) == L'{')
              ++depth;
            else if (text.getAt(0) == L'}' && --depth < 0)
              break;
          }
        }
        else if (code == 1003 || code == 1005)
        {
          const OdUInt64 handle = pIter->getHandle();
          if (handle != 0)
          {
            const OdDbObjectId id = pDb ? pDb->idFromHandle(OdDbHandle(handle), false) : OdDbObjectId();
            if (id.openObject(kOpenForRead, true).isNull())
            {
              ++nErrors;
              pAuditInfo->printError(pThis.get(), auditText(eMsgXDataHandle, handleText(handle).c_str()),
                                     auditText(eMsgInvalid), auditText(eMsgSetToNull));
              if (bFix)
              {
                pIter->setHandle(code, 0);
                pIter->setPosition(itemPos);
                ++nFixed;
              }
            }
          }
        }
        pIter->next();
      }
    }
    catch (const OdError&)
    {
      // An item that runs past its block, or a code without a value kind
      // met while stepping: what follows cannot be read.
      ++nErrors;
      pAuditInfo->printError(pThis.get(), auditText(eMsgXDataContainsInvalidGroupcode, 0), auditText(eMsgInvalid),
                             auditText(eMsgRemoved));
      bWhole = true;
    }
    pIter.release();
    if (!bCut && !bWhole && depth != 0)
    {
      ++nErrors;
      pAuditInfo->printError(pThis.get(), auditText(eMsgXDataContainsUnpairedBrackets), auditText(eMsgInvalid),
                             auditText(eMsgRemoved));
      bWhole = true;
    }
    if (bFix && (bCut || bWhole))
    {
      ++nFixed;
      store.resizeBlock(blockOffset, bWhole ? 0 : keepBytes);
      // The block's header and size field tell where the next one starts.
      OdUInt32 at = blockOffset;
      OdDbXDataBlock kept;
      offset = store.nextBlock(at, kept) && !(bWhole || keepBytes == 0) ? at : blockOffset;
    }
  }

  if (nErrors)
  {
    pAuditInfo->errorsFound(nErrors);
    if (bFix && nFixed)
      pAuditInfo->errorsFixed(nFixed);
  }
}
