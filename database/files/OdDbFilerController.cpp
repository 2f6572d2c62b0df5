// The base behaviour of the operations of a whole read or write.
#include "OdDbFilerController.h"

#include <cstdarg>

#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbHostAppProgressMeter.h"
#include "OdDbHostAppServices.h"
#include "OdDbObject.h"
#include "OdDbStub.h"
#include "OdRxDictionary.h"
#include "OdRxDynamicLinker.h"
#include "OdStreamBuf.h"
#include "OdStubBTree.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbFilerController, OdRxObject)

namespace
{
OdDbHostAppServices* servicesOf(const OdDbDatabase* pDb)
{
  return pDb ? pDb->appServices() : nullptr;
}

OdString formatMessageOf(OdDbHostAppServices* pServices, unsigned int id, ...)
{
  va_list args;
  va_start(args, id);
  OdString text = pServices->formatMessage(id, &args);
  va_end(args);
  return text;
}

// Drops leading and trailing double quotes, cuts at the first "|" and trims
// white space: the application name of a class record as a module name.
OdString demandLoadName(const OdString& appName)
{
  OdString name = appName;
  while (!name.isEmpty() && name.getAt(0) == L'"') name = name.mid(1);
  const int bar = name.find(L'|');
  if (bar >= 0) name = name.left(bar);
  while (!name.isEmpty() && name.getAt(name.getLength() - 1) == L'"')
    name = name.left(name.getLength() - 1);
  name.trimLeft();
  name.trimRight();
  return name;
}

template <class Visit>
void forEachStub(OdDbDatabase* pDb, Visit visit)
{
  if (!pDb) return;
  OdStubBTree::Iterator it;
  for (it.start(pDb->handleMapOf()); !it.done(); it.next())
    if (OdDbStub* pStub = it.stub()) visit(pStub);
}
}  // namespace

void OdDbFilerController::setStreamWithInfo(OdStreamBuf* pStream, OdDbPreviewImage* pInfo)
{
  setStream(pStream);
  m_pStreamInfo = pInfo;
}

void OdDbFilerController::prepareRead() {}

void OdDbFilerController::readContents(OdDbPreviewImage& /*preview*/) {}

void OdDbFilerController::setDatabase(OdDbDatabase* pDb, OdDbHostAppProgressMeter* pMeter)
{
  m_pDb = pDb;
  // The database keeps the controller until everything is loaded; the host
  // of this system offers no paging service, so no page controller is made.
  if (pDb) OdDbDatabaseImpl::getImpl(pDb)->setFileController(this);
  m_pMeter = pMeter;
}

void OdDbFilerController::loadObjects() {}

void OdDbFilerController::attachDatabase(OdDbDatabase* pDb)
{
  if (pDb) m_version = pDb->dataVersion(&m_maintReleaseVer);
  m_pDb = pDb;
  oddbClearFilingFlags(pDb);
  OdDbHostAppServices* pServices = servicesOf(pDb);
  if (!pServices) return;
  OdString fileName;
  if (m_pStream) fileName = m_pStream->fileName();
  startProgress(pDb, formatMessageOf(pServices, eMsgSavingTo, fileName.c_str()));
}

void OdDbFilerController::finish()
{
  stopProgress();
}

OdDbHostAppProgressMeter* OdDbFilerController::startProgress(OdDbDatabase* pDb,
                                                             const OdString& text)
{
  if (!m_pMeter)
  {
    OdDbHostAppServices* pServices = servicesOf(pDb ? pDb : m_pDb);
    if (!pServices) return nullptr;
    m_pMeter = pServices->newProgressMeter();
    if (!m_pMeter) return nullptr;
  }
  m_pMeter->start(text);
  const OdDbDatabase* pCounted = pDb ? pDb : m_pDb;
  m_pMeter->setLimit(pCounted ? pCounted->handleMapOf().count() : 0);
  return m_pMeter;
}

void OdDbFilerController::stopProgress()
{
  if (!m_pMeter) return;
  OdDbHostAppProgressMeter* pMeter = m_pMeter;
  m_pMeter = nullptr;
  pMeter->stop();
  if (OdDbHostAppServices* pServices = servicesOf(m_pDb)) pServices->releaseProgressMeter(pMeter);
}

bool OdDbFilerController::supportsPartialLoad() const
{
  return true;
}

void OdDbFilerController::setPassword(const OdString& /*password*/) {}

void OdDbFilerController::setMtLoading(bool active)
{
  if (active) m_references.clear();
  m_bMtLoadingActive = active;
  if (m_pDb) OdDbDatabaseImpl::getImpl(m_pDb)->m_bMtLoading = active;
}

void OdDbFilerController::loadQueuedObjects(OdRxObject* const* pWatch)
{
  while (!m_references.empty())
  {
    if (pWatch && *pWatch) return;
    const OdDbObjectId id = m_references.front().id;
    m_references.pop_front();
    OdDbStub* pStub = id;
    if (!pStub || !pStub->hasFlags(OdDbStub::kLoadResolver)) continue;
    // Opening loads the object; the smart pointer closes it again.
    id.openObject(kOpenForRead);
  }
}

void OdDbFilerController::addClass(OdRxClass* pClassRecord, int number, const OdString& appName)
{
  if (!pClassRecord) throw OdError(eNullObjectPointer);
  OdRxDictionaryPtr pClasses = odrxGetClassDictionary();
  const bool bKnown = !pClasses.isNull() && pClasses->has(pClassRecord->name());
  OdDbHostAppServices* pServices = servicesOf(m_pDb);
  if (!bKnown && pServices && (pServices->getDEMANDLOAD() & 1) != 0)
  {
    const OdString moduleName = demandLoadName(appName);
    if (!moduleName.isEmpty())
    {
      // Silently: a class whose application is missing stays a proxy.
      try
      {
        OdRxDynamicLinker* pLinker = odrxGetDynamicLinker();
        if (pLinker) pLinker->loadApp(moduleName, true);
      }
      catch (const OdError&)
      {
      }
    }
  }
  if (!m_pDb) return;
  if (number < 0)
    m_pDb->addClass(pClassRecord, false);
  else
    m_pDb->setClassAt(unsigned(number), pClassRecord);
}

void oddbClearFilingFlags(OdDbDatabase* pDb)
{
  forEachStub(pDb, [](OdDbStub* pStub) { pStub->clearFlags(0x20 | 0x40); });
}

void oddbClearPendingFlags(OdDbDatabase* pDb)
{
  forEachStub(pDb, [](OdDbStub* pStub) {
    if (!pStub->hasFlags(0x30000022)) pStub->clearFlags(0x40000000);
  });
}

OdSmartPtr<OdRxClass> OdDbDatabase::classByName(const OdString& name) const
{
  OdRxClassesDictionaryImpl& list = impl()->m_classDict;
  OdMutexAutoLock<OdMutex> guard(list);
  if (!list.has(name)) return OdSmartPtr<OdRxClass>();
  OdRxObjectPtr pEntry = list.getAt(name);
  return OdSmartPtr<OdRxClass>(dynamic_cast<OdRxClass*>(pEntry.get()));
}
