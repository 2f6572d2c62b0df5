// The viewport record's audit: snap and grid spacing, UCS axes, view centre and sun.
#include <cmath>

#include "DbAudit.h"
#include "OdAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbViewportTableRecordImpl.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdResultMessages.h"
#include "OdRxClass.h"
#include "OdRxDictionary.h"
#include "RxSystemRegistry.h"

namespace
{
const double kSmallestSnap = 1e-13;
const double kHugeCenter = 1e100;

bool isOfClassName(const OdDbObject* pObject, const wchar_t* className)
{
  for (const OdRxClass* pClass = pObject ? pObject->getRxClass() : nullptr; pClass;
       pClass = pClass->parent())
    if (pClass->name() == className) return true;
  return false;
}

// Sun objects are not part of the database yet; their class is found by
// name, and a new sun is made through it when it is registered.
OdRxClass* sunClass()
{
  OdRxDictionaryPtr pClasses = odrxGetClassDictionary();
  OdRxObjectPtr pEntry = pClasses.isNull() ? OdRxObjectPtr() : pClasses->getAt(OdString(L"AcDbSun"));
  return dynamic_cast<OdRxClass*>(pEntry.get());
}

// Zero length, or a length that differs from 1 by more than the tolerance.
bool isBadAxis(const OdGeVector3d& axis)
{
  return axis.isZeroLength() ||
         !(std::fabs(axis.length() - 1.0) <= OdGeContext::defaultTol.equalPoint());
}

// The axis normalised, or the world axis for a zero one.
OdGeVector3d repairedAxis(const OdGeVector3d& axis, const OdGeVector3d& world)
{
  if (axis.isZeroLength()) return world;
  OdGeVector3d unit = axis;
  return unit.normalizeGetLength() > 0.0 ? unit : world;
}
}  // namespace

void OdDbViewportTableRecordImpl::audit(OdAuditInfo* pAuditInfo)
{
  OdDbAbstractViewTableRecordImpl::audit(pAuditInfo);
  OdDbObjectPtr pRecord = m_id.openObjectOrThrow(kOpenForRead);
  const bool bFix = pAuditInfo->fixErrors();
  int nErrors = 0;
  auto report = [&](const OdString& value, const OdString& validation, const OdString& fix)
  {
    pAuditInfo->printError(pRecord.get(), value, validation, fix);
    ++nErrors;
    if (!bFix) return false;
    pRecord->upgradeOpen();
    pRecord->assertWriteEnabled();
    return true;
  };
  OdDbDatabase* pDb = pRecord->database();
  const double spacing = pDb && pDb->getMEASUREMENT() == 1 ? 10.0 : 0.5;

  // Written so that NaN counts as too small.
  if (!(m_snapIncrement.x >= kSmallestSnap) &&
      report(odResultMessage(eMsgSnapXIncrement, m_snapIncrement.x), odResultMessage(eMsgNotPositive),
             odResultMessage(eMsgSetToReal, spacing)))
    m_snapIncrement.x = m_snapIncrement.y >= kSmallestSnap ? m_snapIncrement.y : spacing;
  if (!(m_snapIncrement.y >= kSmallestSnap) &&
      report(odResultMessage(eMsgSnapYIncrement, m_snapIncrement.y), odResultMessage(eMsgNotPositive),
             odResultMessage(eMsgSetToReal, spacing)))
    m_snapIncrement.y = m_snapIncrement.x;
  // NaN counts as below 0 as well.
  if (!(m_gridIncrement.x >= 0.0) &&
      report(odResultMessage(eMsgGridXIncrement, m_gridIncrement.x),
             odResultMessage(eMsgNotNonNegative), odResultMessage(eMsgSetToReal, 0.0)))
    m_gridIncrement.x = 0.0;
  if (!(m_gridIncrement.y >= 0.0) &&
      report(odResultMessage(eMsgGridYIncrement, m_gridIncrement.y),
             odResultMessage(eMsgNotNonNegative), odResultMessage(eMsgSetToReal, 0.0)))
    m_gridIncrement.y = 0.0;
  if (isBadAxis(m_xAxis) &&
      report(odResultMessage(eMsgUCSXAxisNonUnitLength), OdString(), odResultMessage(eMsgResized)))
    m_xAxis = repairedAxis(m_xAxis, OdGeVector3d::kXAxis);
  if (isBadAxis(m_yAxis) &&
      report(odResultMessage(eMsgUCSYAxisNonUnitLength), OdString(), odResultMessage(eMsgResized)))
    m_yAxis = repairedAxis(m_yAxis, OdGeVector3d::kYAxis);
  if (!m_xAxis.isPerpendicularTo(m_yAxis) &&
      report(odResultMessage(eMsgUCSYAxisNonUnitLength), OdString(), odResultMessage(eMsgNormalized)))
    m_yAxis = m_xAxis.perpVector();
  if (!(std::fabs(m_center.x) <= kHugeCenter && std::fabs(m_center.y) <= kHugeCenter) &&
      report(odResultMessage(eMsgViewportCenter, m_center.x, m_center.y), odResultMessage(eMsgInvalid),
             odResultMessage(eMsgSetToOrigin)))
  {
    m_center = OdGePoint2d::kOrigin;
    pAuditInfo->requestRegen();
    OdDbObjectPtr pWritable = m_id.openObjectOrThrow(kOpenForWrite);
    OdDbViewportTableRecord* pViewport = dynamic_cast<OdDbViewportTableRecord*>(pWritable.get());
    if (!pViewport)
      throw OdError_NotThatKindOfClass(pWritable->getRxClass(), OdDbViewportTableRecord::classDesc());
    oddbZoomViewportExtents(pViewport);
  }
  OdDbObjectPtr pSun = m_sunId.openObject(kOpenForRead);
  if (!pSun.isNull() && !isOfClassName(pSun, L"AcDbSun") &&
      report(odResultMessage(eMsgInvalidClassTypeOf, oddbObjectToString(pSun).c_str()),
             odResultMessage(eMsgInvalid), odResultMessage(eMsgCreated)))
  {
    // The sun class is looked for first, so that a repair that cannot make a
    // sun does not leave the record pointing at an erased object.
    OdRxClass* pSunClass = sunClass();
    if (!pSunClass) throw OdError(eNotInitializedYet);
    pSun->upgradeOpen();
    pSun->erase(true);
    pSun.release();
    OdRxObjectPtr pCreated = pSunClass->create();
    OdDbObject* pNewSun = dynamic_cast<OdDbObject*>(pCreated.get());
    if (!pNewSun) throw OdError(eNotInitializedYet);
    static_cast<OdDbViewportTableRecord*>(pRecord.get())->setSun(pNewSun);
  }
  if (nErrors)
  {
    pAuditInfo->errorsFound(nErrors);
    if (bFix) pAuditInfo->errorsFixed(nErrors);
  }
}
