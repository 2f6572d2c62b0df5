// Helpers that the record readers and conversions of the layer and linetype tables share.
#include "DbTableRecordFiling.h"

#include "DbAudit.h"
#include "OdAuditInfo.h"
#include "OdDbDictionary.h"
#include "OdDbFiler.h"
#include "OdDbObject.h"
#include "OdDbSymbolTableImpl.h"
#include "OdDbSymbolTableRecordImpl.h"
#include "OdDbXrecord.h"
#include "OdRxSystemServices.h"

const wchar_t kRoundTripXrecordName[] = L"ACAD_XREC_ROUNDTRIP";

void oddbReportReadProblem(OdDbFiler* pFiler, const OdDbObject* pObject, const OdString& value,
                           const OdString& validation, const OdString& defaultValue)
{
  OdAuditInfo* pAuditInfo = pFiler ? pFiler->auditInfo() : nullptr;
  if (pAuditInfo)
  {
    pAuditInfo->printError(pObject, value, validation, defaultValue);
    pAuditInfo->errorsFound(1);
    pAuditInfo->errorsFixed(1);
    return;
  }
  OdString line = oddbObjectToString(pObject);
  line += L": ";
  line += value;
  if (OdRxSystemServices* pSystem = odrxGetSystemServices()) pSystem->warning(line);
}

void oddbClearDependenceWithoutBar(OdDbSymbolTableRecordImpl* pImpl)
{
  if (!pImpl->isDependent() || pImpl->m_name.find(L'|') >= 0) return;
  pImpl->setFlags(OdUInt8(pImpl->getFlags() & ~(OdDbSymbolTableRecordImpl::kDependent |
                                                OdDbSymbolTableRecordImpl::kResolved)));
}

OdResBufList oddbResBufList(const OdResBuf* pHead)
{
  OdResBufList items;
  if (!pHead) return items;
  items.push_back(OdResBufPtr(const_cast<OdResBuf*>(pHead)));
  for (OdResBufPtr pNext = pHead->next(); !pNext.isNull(); pNext = pNext->next())
    items.push_back(pNext);
  return items;
}

OdResBufPtr oddbResBufChain(const OdResBufList& items)
{
  if (items.empty()) return OdResBufPtr();
  for (std::size_t i = 0; i + 1 < items.size(); ++i) items[i]->setNext(items[i + 1].get());
  items.back()->setNext(nullptr);
  return items.front();
}

int oddbFindRoundTripTag(const OdResBufList& items, const OdString& tag)
{
  for (std::size_t i = 0; i < items.size(); ++i)
  {
    if (items[i]->restype() == 102 && items[i]->getString() == tag) return int(i);
  }
  return -1;
}

OdResBufPtr oddbNewResBufText(int code, const OdString& text)
{
  OdResBufPtr pItem = OdResBuf::newResBuf(code);
  pItem->setString(text);
  return pItem;
}

OdResBufPtr oddbNewResBufInt16(int code, OdInt16 value)
{
  OdResBufPtr pItem = OdResBuf::newResBuf(code);
  pItem->setInt16(value);
  return pItem;
}

OdResBufPtr oddbNewResBufInt8(int code, OdInt8 value)
{
  OdResBufPtr pItem = OdResBuf::newResBuf(code);
  pItem->setInt8(value);
  return pItem;
}

OdResBufPtr oddbNewResBufDouble(int code, double value)
{
  OdResBufPtr pItem = OdResBuf::newResBuf(code);
  pItem->setDouble(value);
  return pItem;
}

OdResBufPtr oddbNewResBufPoint(int code, const OdGePoint3d& value)
{
  OdResBufPtr pItem = OdResBuf::newResBuf(code);
  pItem->setPoint3d(value);
  return pItem;
}

OdResBufPtr oddbNewResBufId(int code, const OdDbObjectId& id)
{
  OdResBufPtr pItem = OdResBuf::newResBuf(code);
  pItem->setObjectId(id);
  return pItem;
}

OdDbXrecordPtr oddbOpenRoundTripXrecord(OdDbObject* pObject, OdDbDictionaryPtr& pDict)
{
  OdDbObjectPtr pDictObject = pObject->extensionDictionary().openObject(kOpenForWrite);
  if (!oddbIsKindOf(pDictObject, OdDbDictionary::classDesc())) return OdDbXrecordPtr();
  pDict = OdDbDictionaryPtr(static_cast<OdDbDictionary*>(pDictObject.get()));
  OdDbObjectPtr pEntry = pDict->openAt(OdString(kRoundTripXrecordName), kOpenForWrite);
  if (!oddbIsKindOf(pEntry, OdDbXrecord::classDesc())) return OdDbXrecordPtr();
  return OdDbXrecordPtr(static_cast<OdDbXrecord*>(pEntry.get()));
}

void oddbStoreRoundTripRemainder(OdDbObject* pObject, OdDbDictionaryPtr& pDict, OdDbXrecordPtr& pXrec,
                                 const OdResBufList& items)
{
  if (!items.empty())
  {
    pXrec->setResBufChain(oddbResBufChain(items));
  }
  else
  {
    pXrec->erase(true);
    pDict->remove(OdString(kRoundTripXrecordName));
  }
  pXrec.release();
  pDict.release();
  pObject->releaseExtensionDictionary();
}
