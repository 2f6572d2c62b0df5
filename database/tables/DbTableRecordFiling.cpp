// Helpers that the record readers and conversions of the layer and linetype tables share.
#include "DbTableRecordFiling.h"

#include "DbAudit.h"
#include "OdAuditInfo.h"
#include "OdDbFiler.h"
#include "OdDbObject.h"
#include "OdDbSymbolTableRecordImpl.h"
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
