// The drawing properties' "DWGPROPS" record in the named-objects dictionary,
// and the undo record of the stored properties.
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDatabaseSummaryInfo.h"
#include "OdDbDictionary.h"
#include "OdDbDwgFiler.h"
#include "OdDbSummaryInfoImpl.h"
#include "OdDbUndoFiler.h"
#include "OdDbXrecord.h"
#include "OdError.h"
#include "OdError_DwgObjectImproperlyRead.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdResBuf.h"
#include "RxObjectImpl.h"

namespace
{
const OdChar kRecordName[] = L"DWGPROPS";
// The record carries this many custom properties at most.
const int kRecordCustomSlots = 10;

OdDbDictionaryPtr openNamedObjects(OdDbDatabase* pDb, int mode)
{
  const OdDbObjectId id = pDb->impl()->m_namedObjectsDictionaryId;
  if (id.isNull()) return OdDbDictionaryPtr();
  OdDbObjectPtr pObject = id.openObject(mode);
  OdDbDictionary* pDict = dynamic_cast<OdDbDictionary*>(pObject.get());
  return OdDbDictionaryPtr(pDict);
}

OdDbSummaryInfoImpl* storedInfo(OdDbDatabase* pDb)
{
  OdDbSummaryInfoImplPtr& pStored = pDb->impl()->m_pSummaryInfo;
  if (pStored.isNull()) pStored = OdRxObjectImpl<OdDbSummaryInfoImpl>::createObject();
  pStored->setDatabase(pDb);
  return pStored.get();
}

// Takes the properties of a decoded record into pInfo.
void importChain(const OdResBuf* pRb, OdDbSummaryInfoImpl* pInfo)
{
  // The marker's text is not checked.
  if (pRb && pRb->restype() == 1) pRb = pRb->next().get();
  for (; pRb; pRb = pRb->next().get())
  {
    const int code = pRb->restype();
    switch (code)
    {
      case 1: pInfo->setHyperlinkBase(pRb->getString()); break;
      case 2: pInfo->setTitle(pRb->getString()); break;
      case 3: pInfo->setSubject(pRb->getString()); break;
      case 4: pInfo->setAuthor(pRb->getString()); break;
      case 6: pInfo->setComments(pRb->getString()); break;
      case 7: pInfo->setKeywords(pRb->getString()); break;
      case 8: pInfo->setLastSavedBy(pRb->getString()); break;
      case 9: pInfo->setRevisionNumber(pRb->getString()); break;
      default:
        if (code >= 300 && code <= 309)
        {
          const OdString text = pRb->getString();
          const int at = text.find(L'=');
          if (at >= 0 && text.getLength() > 1) pInfo->addCustomSummaryInfo(text.left(at), text.mid(at + 1));
        }
        break;
    }
  }
}

double julianDate(const OdJulianDateTime& time)
{
  return double(time.julianDay()) + double(time.msecsPastMidnight()) / 86400000.0;
}

// Appends a new buffer of the code to the chain and answers it.
OdResBuf* appendItem(OdResBufPtr& pHead, OdResBuf*& pTail, int code)
{
  OdResBufPtr pRb = OdResBuf::newResBuf(code);
  if (pTail)
    pTail->setNext(pRb.get());
  else
    pHead = pRb;
  pTail = pRb.get();
  return pTail;
}

OdResBufPtr recordChain(OdDbDatabase* pDb, const OdDbSummaryInfoImpl& info)
{
  OdResBufPtr pHead;
  OdResBuf* pTail = nullptr;
  appendItem(pHead, pTail, 1)->setString(L"DWGPROPS COOKIE");
  appendItem(pHead, pTail, 2)->setString(info.getTitle());
  appendItem(pHead, pTail, 3)->setString(info.getSubject());
  appendItem(pHead, pTail, 4)->setString(info.getAuthor());
  appendItem(pHead, pTail, 6)->setString(info.getComments());
  appendItem(pHead, pTail, 7)->setString(info.getKeywords());
  appendItem(pHead, pTail, 8)->setString(info.getLastSavedBy());
  appendItem(pHead, pTail, 9)->setString(info.getRevisionNumber());
  const int count = info.numCustomInfo() < kRecordCustomSlots ? info.numCustomInfo() : kRecordCustomSlots;
  for (int i = 0; i < kRecordCustomSlots; ++i)
  {
    OdString text = L"=";
    if (i < count)
    {
      OdString key, value;
      info.getCustomSummaryInfo(i, key, value);
      text = key + L"=" + value;
    }
    appendItem(pHead, pTail, 300 + i)->setString(text);
  }
  const OdDbDatabaseImpl* pImpl = pDb->impl();
  appendItem(pHead, pTail, 40)->setDouble(0.0);
  appendItem(pHead, pTail, 41)->setDouble(julianDate(pImpl->m_TDUCREATE));
  appendItem(pHead, pTail, 42)->setDouble(julianDate(pImpl->m_TDUUPDATE));
  appendItem(pHead, pTail, 1)->setString(info.getHyperlinkBase());
  appendItem(pHead, pTail, 90)->setInt32(count);
  return pHead;
}
}  // namespace

void oddbImportDwgProps(OdDbDatabase* pDb)
{
  if (!pDb) throw OdError(eNullObjectPointer);
  OdDbDictionaryPtr pDict = openNamedObjects(pDb, kOpenForRead);
  if (pDict.isNull()) return;
  const OdDbObjectId recordId = pDict->getAt(kRecordName);
  if (recordId.isNull()) return;

  OdDbObjectPtr pObject = recordId.openObject(kOpenForWrite);
  if (OdDbXrecord* pRecord = dynamic_cast<OdDbXrecord*>(pObject.get()))
  {
    // A record that cannot be decoded is dropped whole; the properties are
    // gathered on a copy so that they change all at once or not at all.
    OdResult status = eOk;
    OdResBufPtr pChain = pRecord->resBufChain(&status);
    OdDbSummaryInfoImpl* pStored = storedInfo(pDb);
    if (status == eOk && !pChain.isNull())
    {
      OdDbSummaryInfoImplPtr pImported = OdRxObjectImpl<OdDbSummaryInfoImpl>::createObject();
      pImported->copyFrom(pStored);
      importChain(pChain.get(), pImported.get());
      pStored->copyFrom(pImported.get());
    }
  }
  // The record goes whatever it held: erased, and its entry taken out of the
  // dictionary.
  if (!pObject.isNull())
    pObject->erase(true);
  pObject.release();
  pDict->upgradeOpen();
  pDict->remove(kRecordName);
}

void oddbWriteDwgProps(OdDbDatabase* pDb)
{
  if (!pDb) throw OdError(eNullObjectPointer);
  const OdDbSummaryInfoImpl* pInfo = pDb->impl()->m_pSummaryInfo.get();
  if (!pInfo) return;
  OdResBufPtr pChain = recordChain(pDb, *pInfo);

  OdDbDictionaryPtr pDict = openNamedObjects(pDb, kOpenForWrite);
  if (pDict.isNull()) throw OdError(eNullObjectPointer);
  OdDbXrecordPtr pRecord;
  const OdDbObjectId recordId = pDict->getAt(kRecordName);
  OdDbObjectPtr pObject = recordId.isNull() ? OdDbObjectPtr() : recordId.openObject(kOpenForWrite);
  if (!pObject.isNull())
  {
    OdDbXrecord* pXrecord = dynamic_cast<OdDbXrecord*>(pObject.get());
    if (!pXrecord) throw OdError_NotThatKindOfClass(pObject->getRxClass(), OdDbXrecord::classDesc());
    pRecord = pXrecord;
  }
  else
  {
    pRecord = OdDbXrecord::createObject();
    pDict->setAt(kRecordName, pRecord.get());
  }
  pRecord->setResBufChain(pChain.get());
}

void OdDbSummaryInfoImpl::writeUndoContent(OdDbDwgFiler* pFiler) const
{
  pFiler->writeString(m_title);
  pFiler->writeString(m_subject);
  pFiler->writeString(m_author);
  pFiler->writeString(m_keywords);
  pFiler->writeString(m_comments);
  pFiler->writeString(m_lastSavedBy);
  pFiler->writeString(m_revisionNumber);
  pFiler->writeString(m_hyperlinkBase);
  pFiler->writeInt32(OdInt32(m_custom.size()));
  for (unsigned i = 0; i < m_custom.size(); ++i)
  {
    pFiler->writeString(m_custom[i].key);
    pFiler->writeString(m_custom[i].value);
  }
}

void oddbRecordSummaryInfoUndo(OdDbDatabase* pDb)
{
  // The properties as they were before the put (an empty set when none is
  // stored), under the database's code 14; the replay hands them to
  // oddbApplySummaryInfoUndo.
  if (!pDb) return;
  OdDbObject::checkWriteAndRecordUndo(pDb, false, true);
  OdDbUndoFiler* pFiler = pDb->partialUndoFiler();
  if (!pFiler) return;
  pFiler->wrClass(OdDbDatabase::classDesc());
  pFiler->writeInt16(14);
  const OdDbSummaryInfoImplPtr& pStored = pDb->impl()->m_pSummaryInfo;
  if (!pStored.isNull())
  {
    pStored->writeUndoContent(pFiler);
    return;
  }
  OdDbSummaryInfoImplPtr pEmpty = OdRxObjectImpl<OdDbSummaryInfoImpl>::createObject();
  pEmpty->writeUndoContent(pFiler);
}

void oddbApplySummaryInfoUndo(OdDbDatabase* pDb, OdDbDwgFiler* pFiler)
{
  if (!pDb || !pFiler) throw OdError(eNullObjectPointer);
  OdDbSummaryInfoImplPtr pInfo = OdRxObjectImpl<OdDbSummaryInfoImpl>::createObject();
  pInfo->setDatabase(pDb);
  pInfo->setTitle(pFiler->readString());
  pInfo->setSubject(pFiler->readString());
  pInfo->setAuthor(pFiler->readString());
  pInfo->setKeywords(pFiler->readString());
  pInfo->setComments(pFiler->readString());
  pInfo->setLastSavedBy(pFiler->readString());
  pInfo->setRevisionNumber(pFiler->readString());
  pInfo->setHyperlinkBase(pFiler->readString());
  const OdInt32 count = pFiler->readInt32();
  if (count < 0) throw OdError_DwgObjectImproperlyRead();
  for (OdInt32 i = 0; i < count; ++i)
  {
    const OdString key = pFiler->readString();
    const OdString value = pFiler->readString();
    pInfo->addCustomSummaryInfo(key, value);
  }
  // Nothing changes unless the whole record could be read.
  oddbPutSummaryInfo(pInfo.get());
}
