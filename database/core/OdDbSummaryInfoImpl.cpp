// Summary information: the custom property rules and the copy between a
// caller's object and the one the database keeps.
#include "OdDbSummaryInfoImpl.h"

#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdError.h"
#include "RxDefineMembers.h"
#include "RxObjectImpl.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbDatabaseSummaryInfo, OdRxObject)
ODRX_CONS_DEFINE_MEMBERS(OdDbSummaryInfoImpl, OdDbDatabaseSummaryInfo, OdDbSummaryInfoImpl)

void OdDbSummaryInfoImpl::addCustomSummaryInfo(const OdString& key, const OdString& value)
{
  m_custom.append(CustomPair{key, value});
}

void OdDbSummaryInfoImpl::deleteCustomSummaryInfo(int index)
{
  if (index < 0 || index >= numCustomInfo()) throw OdError_InvalidIndex();
  m_custom.removeAt(unsigned(index));
}

bool OdDbSummaryInfoImpl::deleteCustomSummaryInfo(const OdString& key)
{
  for (unsigned i = 0; i < m_custom.size(); ++i)
  {
    if (m_custom[i].key == key)
    {
      m_custom.removeAt(i);
      return true;
    }
  }
  return false;
}

void OdDbSummaryInfoImpl::getCustomSummaryInfo(int index, OdString& key, OdString& value) const
{
  if (index < 0 || index >= numCustomInfo()) throw OdError_InvalidIndex();
  key = m_custom[unsigned(index)].key;
  value = m_custom[unsigned(index)].value;
}

void OdDbSummaryInfoImpl::setCustomSummaryInfo(int index, const OdString& key, const OdString& value)
{
  if (index < 0) throw OdError_InvalidIndex();
  if (index >= numCustomInfo()) m_custom.resize(unsigned(index) + 1);
  m_custom[unsigned(index)].key = key;
  m_custom[unsigned(index)].value = value;
}

bool OdDbSummaryInfoImpl::getCustomSummaryInfo(const OdString& key, OdString& value) const
{
  for (const CustomPair& pair : m_custom)
  {
    if (pair.key.iCompare(key) == 0)
    {
      value = pair.value;
      return true;
    }
  }
  value.empty();
  return false;
}

void OdDbSummaryInfoImpl::setCustomSummaryInfo(const OdString& key, const OdString& value)
{
  for (unsigned i = 0; i < m_custom.size(); ++i)
  {
    if (m_custom[i].key == key)
    {
      m_custom[i].value = value;
      return;
    }
  }
  addCustomSummaryInfo(key, value);
}

void OdDbSummaryInfoImpl::copyFrom(const OdRxObject* pOther)
{
  // Works whether or not the class is registered.
  const OdDbSummaryInfoImpl* pSource = dynamic_cast<const OdDbSummaryInfoImpl*>(pOther);
  if (!pSource || pSource == this) return;
  setTitle(pSource->m_title);
  setSubject(pSource->m_subject);
  setAuthor(pSource->m_author);
  setKeywords(pSource->m_keywords);
  setComments(pSource->m_comments);
  setLastSavedBy(pSource->m_lastSavedBy);
  setRevisionNumber(pSource->m_revisionNumber);
  setHyperlinkBase(pSource->m_hyperlinkBase);
  m_custom = pSource->m_custom;
}

OdDbDatabaseSummaryInfoPtr oddbGetSummaryInfo(OdDbDatabase* pDb)
{
  if (!pDb) throw OdError(eNullObjectPointer);
  OdDbSummaryInfoImplPtr pCopy = OdRxObjectImpl<OdDbSummaryInfoImpl>::createObject();
  pCopy->setDatabase(pDb);
  if (const OdDbSummaryInfoImpl* pStored = pDb->impl()->m_pSummaryInfo.get()) pCopy->copyFrom(pStored);
  return OdDbDatabaseSummaryInfoPtr(pCopy.get());
}

void oddbPutSummaryInfo(const OdDbDatabaseSummaryInfo* pInfo)
{
  if (!pInfo) throw OdError(eNullObjectPointer);
  OdDbDatabase* pDb = pInfo->database();
  if (!pDb) throw OdError(eNoDatabase);
  OdDbSummaryInfoImplPtr& pStored = pDb->impl()->m_pSummaryInfo;
  if (pStored.isNull())
  {
    pStored = OdRxObjectImpl<OdDbSummaryInfoImpl>::createObject();
    pStored->setDatabase(pDb);
  }
  oddbRecordSummaryInfoUndo(pDb);
  pStored->copyFrom(pInfo);
}
