// The base behaviour of the operations of a whole read or write.
#include "OdDbFilerController.h"

#include "OdDbDatabase.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbFilerController, OdRxObject)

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
  m_pMeter = pMeter;
}

void OdDbFilerController::loadObjects() {}

void OdDbFilerController::attachDatabase(OdDbDatabase* pDb)
{
  m_pDb = pDb;
}

void OdDbFilerController::finish()
{
  stopProgress();
}

OdDbHostAppProgressMeter* OdDbFilerController::startProgress(OdDbDatabase* /*pDb*/,
                                                             const OdString& /*text*/)
{
  return m_pMeter;
}

void OdDbFilerController::stopProgress()
{
  m_pMeter = nullptr;
}

bool OdDbFilerController::supportsPartialLoad() const
{
  return true;
}

void OdDbFilerController::setPassword(const OdString& /*password*/) {}
