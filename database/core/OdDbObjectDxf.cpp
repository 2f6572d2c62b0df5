// The object part of DXF filing: handle, persistent reactors, extension
// dictionary, owner and extended data.
#include <cstdarg>
#include <cwchar>

#include "DbPendingEntityClasses.h"
#include "OdAuditInfo.h"
#include "OdBinaryData.h"
#include "OdDbDatabase.h"
#include "OdDbDxfFiler.h"
#include "OdDbObject.h"
#include "OdDbObjectImpl.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbStub.h"
#include "OdDbXDataSymbolTables.h"
#include "OdDbXDataStore.h"
#include "OdError.h"
#include "OdError_WithId.h"
#include "OdResBuf.h"
#include "OdResultMessages.h"
#include "OdRxClass.h"
#include "OdXDataIterator.h"

namespace
{
const int kLastR12Version = 16;
const int kFirstVersionWithXData = 14;
// Blocks of more bytes than this are dropped when read.
const OdUInt32 kMaxXDataBlock = 32767;

const wchar_t kReactorsBrace[] = L"{ACAD_REACTORS";
const wchar_t kXDictionaryBrace[] = L"{ACAD_XDICTIONARY";

bool isFileFiler(const OdDbDxfFiler* pFiler)
{
  return pFiler->filerType() == OdDbFiler::kFileFiler;
}

bool isBagFiler(const OdDbDxfFiler* pFiler)
{
  return pFiler->filerType() == OdDbFiler::kBagFiler;
}

OdString message(OdUInt32 code, ...)
{
  va_list args;
  va_start(args, code);
  OdString text = odFormatResultMessage(code, &args);
  va_end(args);
  return text;
}

// A repair of extended data read from a file: counted and reported through
// the audit info when recovering; otherwise it would be a warning to the host,
// which the database does not reach yet.
void reportRepair(const OdRxObject* pObject, OdAuditInfo* pAudit, const OdString& value,
                  const OdString& validation, const OdString& defaultValue)
{
  if (!pAudit) return;
  pAudit->errorsFound(1);
  pAudit->errorsFixed(1);
  pAudit->printError(pObject, value, validation, defaultValue);
}

// Groups that extended data can hold: the 1000-1071 codes with a value kind.
bool isXDataGroup(int code)
{
  return code >= 1000 && code <= 1071 && oddbDxfCodeType(code) != OdDxfCode::kUnknown;
}

OdString formatted(const wchar_t* pattern, int value)
{
  wchar_t buffer[128];
  std::swprintf(buffer, sizeof(buffer) / sizeof(buffer[0]), pattern, value);
  return OdString(buffer);
}
}  // namespace

// The frames ---------------------------------------------------------------------

void OdDbObject::dxfOut(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbStub* pStub = m_pImpl->m_id;
  if (isFileFiler(pFiler))
  {
    if (m_pImpl->hasFlag(OdDbObjectImpl::kModified | OdDbObjectImpl::kOpenedForModify))
      throw OdError_WithId(eWasOpenForWrite, pStub, getRxClass()->name());
    if (pStub)
    {
      if (pStub->hasFlags(OdDbStub::kSaved))
      {
        if (oddbIsKindOfClassNamed(this, L"AcDbBlockBegin") ||
            oddbIsKindOfClassNamed(this, L"AcDbBlockEnd") ||
            oddbIsKindOfClassNamed(this, L"AcDbSequenceEnd"))
          throw OdError_WithId(eDwgFileNeedsRecovery, pStub, getRxClass()->name());
        // A second owner wrote the object already: the host would be warned
        // ("Duplicate ownership of reference"); the object is not repeated.
        return;
      }
      pStub->setFlags(OdDbStub::kSaved);
    }
  }
  m_pImpl->beforeDxfOut(pFiler);
  OdRxClass* pClass = saveAsClass(getRxClass());
  pFiler->writeString(0, pClass ? pClass->dxfName() : OdString());
  const int version = pFiler->dwgVersion();
  if (version <= kLastR12Version)
    writeDxfFieldsR12(pFiler);
  else
    writeDxfFields(pFiler);
  if (m_pImpl->hasXDataFor(version)) m_pImpl->dxfOutXData(pFiler);
}

OdResult OdDbObject::dxfIn(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled(true, true);
  const bool bBag = isBagFiler(pFiler);
  if (bBag) m_pImpl->dxfInXData(pFiler, true);
  const OdResult result =
      pFiler->dwgVersion() <= kLastR12Version ? readDxfFieldsR12(pFiler) : readDxfFields(pFiler);
  if (result == eOk) m_pImpl->dxfInXData(pFiler, !bBag);
  return result;
}

OdRxClass* OdDbObject::saveAsClass(OdRxClass* pClass) const
{
  return m_pImpl->saveAsClass(pClass);
}

// The object part ----------------------------------------------------------------

void OdDbObject::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  const OdDbObjectId id = m_pImpl->m_id;
  if (id.isNull()) return;
  pFiler->writeHandle(oddbIsKindOfClassNamed(this, L"AcDbDimStyleTableRecord") ? 105 : 5,
                      id.getHandle());
  const OdDbObjectIdArray& reactors = m_pImpl->m_persistentReactors;
  if (!reactors.isEmpty())
  {
    const bool bFile = isFileFiler(pFiler);
    pFiler->writeString(102, OdString(kReactorsBrace));
    for (OdUInt32 i = 0; i < reactors.length(); ++i)
    {
      if (bFile && (reactors[i].isNull() || reactors[i].isErased())) continue;
      pFiler->writeObjectId(330, reactors[i]);
    }
    pFiler->writeString(102, OdString(L"}"));
  }
  const OdDbObjectId dictId = extensionDictionary();
  if (!dictId.isNull())
  {
    pFiler->writeString(102, OdString(kXDictionaryBrace));
    pFiler->writeObjectId(360, dictId);
    pFiler->writeString(102, OdString(L"}"));
  }
  pFiler->writeObjectId(330, m_pImpl->ownerId());
}

namespace
{
enum BraceGroup
{
  kReactorGroup,
  kDictionaryGroup
};

// Reads a brace group up to its closing 102 group, nested groups included.
// The end of the object ends it too: a brace left open must not swallow the
// next object, nor wait past the end of a chain of groups.
void readBraceGroup(OdDbObject* pObject, OdDbObjectImpl* pImpl, OdDbDxfFiler* pFiler, BraceGroup kind)
{
  int depth = 1;
  while (depth > 0)
  {
    if (pFiler->atEndOfObject()) return;
    const int code = pFiler->nextGroupCode();
    if (code == 102)
    {
      const OdString text = pFiler->readString();
      if (!text.isEmpty() && text.c_str()[0] == L'{')
        ++depth;
      else if (!text.isEmpty() && text.c_str()[0] == L'}')
        --depth;
      continue;
    }
    if (depth != 1) continue;
    if (kind == kReactorGroup && code == 330)
    {
      const OdDbObjectId id = pFiler->readObjectId();
      OdDbObjectIdArray& reactors = pImpl->m_persistentReactors;
      if (isFileFiler(pFiler))
      {
        if (id.isNull()) continue;
        bool bKnown = false;
        for (OdUInt32 i = 0; i < reactors.length() && !bKnown; ++i) bKnown = reactors[i] == id;
        if (bKnown) continue;
      }
      reactors.push_back(id);
    }
    else if (kind == kDictionaryGroup && code == 360)
    {
      const OdDbObjectId id = pFiler->readObjectId();
      if (isBagFiler(pFiler) && id != pImpl->m_extDictId && !id.isNull())
      {
        OdDbObjectPtr pDict = id.openObject(kOpenForWrite);
        if (!pDict.isNull()) pDict->setOwnerId(pObject->objectId());
      }
      pImpl->m_extDictId = id;
    }
  }
}
}  // namespace

OdResult OdDbObject::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled(true, true);
  OdDbObjectImpl* pImpl = m_pImpl;
  pImpl->m_persistentReactors.clear();
  while (!pFiler->atEndOfSubclass())
  {
    const int code = pFiler->nextGroupCode();
    switch (code)
    {
      case 0:
      case 5:
      case 105:
        break;
      case 102:
      {
        const OdString text = pFiler->readString();
        if (text == OdString(kReactorsBrace))
          readBraceGroup(this, pImpl, pFiler, kReactorGroup);
        else if (text == OdString(kXDictionaryBrace))
          readBraceGroup(this, pImpl, pFiler, kDictionaryGroup);
        break;
      }
      case 330:
      {
        const OdDbObjectId ownerId = pFiler->readObjectId();
        if (!pImpl->m_id.isNull()) pImpl->setOwnerId(ownerId);
        break;
      }
      default:
        pImpl->readDxfGroup(pFiler, code);
        break;
    }
  }
  return eOk;
}

OdResult OdDbObject::readDxfFieldsR12(OdDbDxfFiler*)
{
  return eNotApplicable;
}

void OdDbObject::writeDxfFieldsR12(OdDbDxfFiler*) const {}

// The implementation hooks -------------------------------------------------------

void OdDbObjectImpl::beforeDxfOut(OdDbDxfFiler*) {}

void OdDbObjectImpl::readDxfGroup(OdDbDxfFiler*, int) {}

OdRxClass* OdDbObjectImpl::saveAsClass(OdRxClass* pClass) const
{
  return pClass;
}

OdProxyStuff* OdDbObjectImpl::proxyStuff()
{
  return nullptr;
}

OdDbContextDataManager* OdDbObjectImpl::contextDataManager()
{
  return nullptr;
}

bool OdDbObjectImpl::hasXDataFor(int version) const
{
  return m_pXData && version >= kFirstVersionWithXData;
}

// Extended data ------------------------------------------------------------------

void OdDbObjectImpl::dxfOutXData(OdDbDxfFiler* pFiler)
{
  bool bSkipApp = false;
  for (OdResBufPtr pRb = xData(OdString(), false); !pRb.isNull(); pRb = pRb->next())
  {
    if (pRb->restype() == OdResBuf::kDxfRegAppName)
      bSkipApp = false;
    else if (bSkipApp)
      continue;
    try
    {
      pFiler->writeResBuf(*pRb);
    }
    catch (const OdError& error)
    {
      if (error.code() != eInvalidGroupCode && error.code() != eInvalidResBuf) throw;
      // The host would be warned ("Invalid group code"); the rest of the
      // application is left out.
      bSkipApp = true;
    }
  }
}

void OdDbObjectImpl::dxfInXData(OdDbDxfFiler* pFiler, bool bClearFirst)
{
  if (bClearFirst && m_pXData)
  {
    m_pXData.reset(new OdDbXDataStore);
    setFlag(kXDataModified);
    setModifiedNotified(true);
  }
  if (pFiler->atEndOfObject()) return;
  const bool bBag = isBagFiler(pFiler);
  OdAuditInfo* pAudit = pFiler->auditInfo();
  OdDbDatabase* pDb = m_pDatabase ? m_pDatabase : pFiler->database();
  const OdDbStub* pStub = m_id;
  const OdRxObject* pReported = pStub ? pStub->object : nullptr;
  if (!bBag)
  {
    while (!pFiler->atExtendedData() && !pFiler->atEndOfObject()) pFiler->nextGroupCode();
  }
  bool bEnded = false;
  while (!bEnded && pFiler->atExtendedData())
  {
    pFiler->nextGroupCode();
    OdResBufPtr pHead = OdResBuf::newResBuf(OdResBuf::kDxfRegAppName);
    const OdString appName = pFiler->readString();
    pHead->setString(appName);
    // Recovering, a missing application is registered rather than lost; so
    // it is while a file is read, whose application records may come after
    // the records that name them.
    const bool bLoading = pDb && OdDbDatabaseImpl::getImpl(pDb)->isLoading();
    if ((pAudit || bLoading) && pDb && odXDataRegAppId(pDb, appName).isNull() &&
        !odXDataAddRegApp(pDb, appName).isNull() && pAudit)
    {
      reportRepair(pReported, pAudit, message(eMsgXDataItemRegApp, appName.c_str()), message(eMsgInvalid),
                   message(eMsgCreated));
    }
    OdResBuf* pTail = pHead.get();
    OdBinaryData items;
    OdXDataIteratorPtr pIter = OdDbXDataStore::newIterator(&items, 0, 0, false, false);
    while (!pFiler->atEndOfObject() && !pFiler->atExtendedData())
    {
      const int code = pFiler->nextGroupCode();
      pFiler->pushBackItem();
      if (bBag && code < 1000)
      {
        bEnded = true;
        break;
      }
      OdResBufPtr pRb = pFiler->readResBuf();
      if (!isXDataGroup(code))
      {
        reportRepair(pReported, pAudit, formatted(L"XData contains invalid groupcode (%d)", code),
                     OdString(L"Invalid"), OdString(L"Removed"));
        continue;
      }
      pIter->setPosition(items.length());
      pIter->setCurResBuf(pRb.get(), m_pDatabase);
      pTail->setNext(pRb.get());
      pTail = pRb.get();
    }
    if (items.length() > kMaxXDataBlock)
    {
      reportRepair(pReported, pAudit, formatted(L"XData size (%d) exceeded", int(items.length())),
                   formatted(L"Not <= %d", int(kMaxXDataBlock) + 1), OdString(L"Removed"));
      continue;
    }
    setXData(pHead.get(), false, 0xFFFFFFFFu, false);
  }
  setFlag(kXDataModified);
  setModifiedNotified(true);
}
