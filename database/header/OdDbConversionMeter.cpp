// The conversion's progress meter, the recompose record and the database's
// conversion state.
#include "OdDbConversionMeter.h"

#include <cmath>

#include "DbRoundTripServices.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbHostAppServices.h"
#include "OdDbXrecord.h"
#include "OdError.h"
#include "OdResBuf.h"

namespace
{
const wchar_t kRecomposeDataName[] = L"ACDB_RECOMPOSE_DATA";

OdDbHostAppServices* hostOf(OdDbDatabaseImpl* pImpl)
{
  return pImpl ? pImpl->m_pAppServices : nullptr;
}
}  // namespace

void OdDbConversionMeter::start(const OdString& /*displayString*/)
{
  OdDbHostAppServices* pHost = hostOf(m_pDbImpl);
  if (pHost) m_pHostMeter = pHost->newProgressMeter();
  if (m_pHostMeter)
  {
    m_ticksShown = 0;
    m_count = 0;
    m_passBase = 0;
    m_currentShare = m_firstShare;
    m_remaining = m_total - m_firstShare;
    m_expected = m_pDbImpl->m_stubs.count();
    m_pHostMeter->setLimit(m_total);
    m_pHostMeter->start(pHost->formatMessage(eMsgDatabaseConversion));
  }
  m_active = true;
}

void OdDbConversionMeter::stop()
{
  OdDbHostAppServices* pHost = hostOf(m_pDbImpl);
  if (pHost && m_pHostMeter)
  {
    m_pHostMeter->stop();
    pHost->releaseProgressMeter(m_pHostMeter);
  }
  m_pHostMeter = nullptr;
  m_active = false;
}

void OdDbConversionMeter::meterProgress()
{
  if (!m_pHostMeter) return;
  ++m_count;
  // The share of the phase that the objects counted so far have earned, in
  // double precision; only its low 8 bits count (a phase never has more than
  // 100 steps). A phase that expects no object earns nothing yet.
  const OdInt32 span = m_expected - m_passBase;
  OdInt32 due = 0;
  if (span != 0)
  {
    const double share = double(m_count - m_passBase) * double(m_currentShare) / double(span);
    due = (std::isfinite(share) && std::fabs(share) < 2147483647.0) ? OdInt32(OdUInt8(OdInt32(share) & 0xFF))
                                                                   : 0;
  }
  while (m_ticksShown < due)
  {
    m_pHostMeter->meterProgress();
    ++m_ticksShown;
  }
  if (m_count >= m_expected)
  {
    m_currentShare = OdInt32(m_remaining * 0.66);
    m_remaining -= m_currentShare;
    m_passBase = m_count;
    const OdInt32 objects = m_pDbImpl->m_stubs.count();
    m_expected = m_count < objects ? objects : m_count + 1;
    m_ticksShown = 0;
  }
}

void OdDbConversionMeter::setLimit(int /*max*/) {}

void OdDbDatabaseImpl::beginConversion()
{
  m_conversionMeter.setDatabaseImpl(this);
  m_conversionMeter.start(OdString());
}

void OdDbDatabaseImpl::stepConversion()
{
  m_conversionMeter.meterProgress();
}

void OdDbDatabaseImpl::endConversion()
{
  m_conversionMeter.stop();
}

void OdDbDatabase::startConversionMeter()
{
  impl()->beginConversion();
}

void OdDbDatabase::stepConversionMeter()
{
  impl()->stepConversion();
}

void OdDbDatabase::stopConversionMeter()
{
  impl()->endConversion();
}

bool OdDbDatabaseImpl::isConverting() const
{
  return m_conversionMeter.isActive();
}

bool OdDbDatabase::isConverting() const
{
  return impl()->isConverting();
}

bool oddbIsDatabaseConverting(const OdDbDatabase* pDb)
{
  return pDb && pDb->isConverting();
}

void OdDbDatabaseImpl::addRecomposeId(const OdDbObjectId& id)
{
  m_recomposeIds.insert(id);
}

void OdDbDatabaseImpl::clearRecomposeIds()
{
  m_recomposeIds.clear();
}

void OdDbDatabaseImpl::writeRecomposeData()
{
  OdDbDictionaryPtr pNod = m_namedObjectsDictionaryId.openObjectOrThrow(kOpenForWrite);
  OdDbXrecordPtr pRecord = pNod->openAt(kRecomposeDataName, kOpenForWrite);  // another class throws
  if (m_recomposeIds.empty())
  {
    if (pRecord.isNull()) return;
    pNod->remove(kRecomposeDataName);
    pRecord->erase(true);
    return;
  }
  if (pRecord.isNull())
  {
    pRecord = OdDbXrecord::createObject();
    pNod->setAt(kRecomposeDataName, pRecord);
  }
  OdResBufPtr pHead = OdResBuf::newResBuf(90);
  pHead->setInt32(1);
  OdResBuf* pEnd = pHead.get();
  for (const OdDbObjectId& id : m_recomposeIds)
  {
    OdResBufPtr pItem = OdResBuf::newResBuf(330);
    pItem->setObjectId(id);
    pEnd = pEnd->insert(pItem);
  }
  pRecord->setResBufChain(pHead);
  pNod->downgradeOpen();
}

bool OdDbDatabaseImpl::isRecomposeCandidate(const OdDbObjectId& id) const
{
  OdDbDictionaryPtr pNod = m_namedObjectsDictionaryId.openObjectOrThrow(kOpenForRead);
  OdDbXrecordPtr pRecord = pNod->openAt(kRecomposeDataName, kOpenForRead);  // another class throws
  if (pRecord.isNull()) return false;
  const OdDbHandle handle = id.isNull() ? OdDbHandle() : id.getHandle();
  for (OdResBufPtr pItem = pRecord->resBufChain(); !pItem.isNull(); pItem = pItem->next())
    if (pItem->restype() == 330 && pItem->getHandle() == handle) return true;
  return false;
}
