// Indexes: the base with its time stamp and filing.
#include "OdDbIndex.h"

#include "DbFiledCounts.h"
#include "OdDbDatabase.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbFilterImpl.h"
#include "OdError.h"
#include "OdObjectWithImpl.h"
#include "RxDefineMembers.h"

ODRX_DEFINE_MEMBERS_EX(OdDbIndex, OdDbObject, L"AcDbIndex", &OdDbIndex::pseudoConstructor, 20, 0, 0,
                       L"INDEX", L"AutoCAD 2000", 384)

namespace
{
const OdUInt32 kLastMillisecondOfDay = 86399999;

OdDbIndexImpl* indexImpl(const OdDbIndex* pIndex)
{
  return static_cast<OdDbIndexImpl*>(pIndex->impl());
}

// TDUPDATE: the database's last update in local time.
OdJulianDateTime localUpdateTime(const OdDbDatabase* pDb)
{
  OdJulianDateTime time = pDb->getTDUUPDATE();
  time.universalToLocal();
  return time;
}
}  // namespace

OdRxObjectPtr OdDbIndex::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbIndex, OdDbIndexImpl>, kOdRxObjAttach);
}

OdDbIndex::OdDbIndex() : OdDbObject(new OdDbIndexImpl) {}

OdDbIndex::OdDbIndex(OdDbObjectImpl* pImpl) : OdDbObject(pImpl) {}

OdDbIndex::~OdDbIndex() = default;

OdJulianDateTime OdDbIndex::lastUpdatedAt() const
{
  assertReadEnabled();
  return indexImpl(this)->m_lastUpdated;
}

OdJulianDateTime OdDbIndex::lastUpdatedAtUniversal() const
{
  assertReadEnabled();
  OdJulianDateTime time = indexImpl(this)->m_lastUpdated;
  time.localToUniversal();
  return time;
}

void OdDbIndex::setLastUpdatedAt(const OdJulianDateTime& time)
{
  assertWriteEnabled();
  indexImpl(this)->m_lastUpdated = time;
}

void OdDbIndex::setLastUpdatedAtUniversal(const OdJulianDateTime& time)
{
  assertWriteEnabled();
  OdJulianDateTime local = time;
  local.universalToLocal();
  indexImpl(this)->m_lastUpdated = local;
}

bool OdDbIndex::isUpToDate() const
{
  assertReadEnabled();
  const OdDbDatabase* pDb = database();
  if (!pDb) return false;
  const OdJulianDateTime stamp = indexImpl(this)->m_lastUpdated;
  const OdJulianDateTime update = localUpdateTime(pDb);
  if (stamp.julianDay() != update.julianDay()) return stamp.julianDay() > update.julianDay();
  return stamp.msecsPastMidnight() >= update.msecsPastMidnight();
}

OdDbFilteredBlockIteratorPtr OdDbIndex::newIterator(const OdDbFilter*) const
{
  throw OdError(eNotApplicable);
}

void OdDbIndex::rebuildAll(OdDbIndexUpdateRecord*) {}

void OdDbIndex::rebuildChanged(OdDbBlockChangeIterator*) {}

OdResult OdDbIndex::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbObject::readDwgFields(pFiler);
  const OdUInt32 day = OdUInt32(pFiler->readInt32());
  OdUInt32 msecs = OdUInt32(pFiler->readInt32());
  if (msecs > kLastMillisecondOfDay) msecs = kLastMillisecondOfDay;
  indexImpl(this)->m_lastUpdated.setFields(day, msecs);
  return res;
}

void OdDbIndex::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbObject::writeDwgFields(pFiler);
  const OdJulianDateTime& time = indexImpl(this)->m_lastUpdated;
  pFiler->writeInt32(OdInt32(time.julianDay()));
  pFiler->writeInt32(OdInt32(time.msecsPastMidnight()));
}

OdResult OdDbIndex::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbObject::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (!pFiler->atSubclassMarker(OdString(L"AcDbIndex"))) return eOk;
  while (!pFiler->atEndOfSubclass())
  {
    if (pFiler->nextGroupCode() == 40)
      indexImpl(this)->m_lastUpdated.setJulianDate(pFiler->readDouble());
  }
  return eOk;
}

void OdDbIndex::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbObject::writeDxfFields(pFiler);
  pFiler->writeSubclassMarker(OdString(L"AcDbIndex"));
  pFiler->writeDouble(40, indexImpl(this)->m_lastUpdated.julianDate());
}
