// Viewport records: corners, snap, grid and UCS icon settings, the drawing
// defaults, copying, the name rules and what closing a changed record does.
#include "OdDbViewportTableRecord.h"

#include <cwchar>

#include "DbAudit.h"
#include "DbBuiltInClassMembers.h"
#include "OdDbAbstractViewportData.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbSymbolTableImpl.h"
#include "OdDbViewportTable.h"
#include "OdDbViewportTableRecordImpl.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdObjectWithImpl.h"
#include "OdRxClass.h"
#include "OdRxDictionary.h"
#include "RxSystemRegistry.h"

ODDB_BUILTIN_DEFINE_MEMBERS(OdDbViewportTableRecord, OdDbAbstractViewTableRecord, 65)

namespace
{
// The window of a new viewport keeps the proportions of the default screen.
const double kDefaultAspect = 0.5068493151;

OdDbViewportTableRecordImpl* vpImpl(const OdDbViewportTableRecord* pRecord)
{
  return OdDbViewportTableRecordImpl::getImpl(pRecord);
}

bool inUnitRange(const OdGePoint2d& point)
{
  // Written so that NaN fails.
  return point.x >= 0.0 && point.x <= 1.0 && point.y >= 0.0 && point.y <= 1.0;
}

// A new sun for a viewport that has none, when sun objects exist.
void ensureViewportSun(OdDbViewportTableRecord* pRecord)
{
  OdDbDatabase* pDb = pRecord->database();
  if (!pDb || pRecord->isUndoing() || !pRecord->sunId().isNull()) return;
  OdRxDictionaryPtr pClasses = odrxGetClassDictionary();
  OdRxObjectPtr pEntry = pClasses.isNull() ? OdRxObjectPtr() : pClasses->getAt(OdString(L"AcDbSun"));
  OdRxClass* pSunClass = dynamic_cast<OdRxClass*>(pEntry.get());
  if (!pSunClass) return;
  OdRxObjectPtr pCreated = pSunClass->create();
  OdDbObject* pSun = dynamic_cast<OdDbObject*>(pCreated.get());
  if (pSun) pRecord->setSun(pSun);
}
}  // namespace

// Names -------------------------------------------------------------------------------

const OdString& oddbActiveViewportName()
{
  return oddbStandardName(kStdActive);
}

bool oddbIsActiveViewportName(const OdString& name)
{
  return name.iCompare(oddbActiveViewportName()) == 0;
}

// The record --------------------------------------------------------------------------

OdDbViewportTableRecordImpl::OdDbViewportTableRecordImpl()
    : m_upperRight(1.0, 1.0), m_snapIncrement(0.5, 0.5), m_gridIncrement(0.5, 0.5)
{
  m_height = 9.0;
  m_width = 9.0 / kDefaultAspect;
  m_center = OdGePoint2d(10.42990654205607, 4.5);
  m_ucsSaved = true;
}

int OdDbViewportTableRecordImpl::validateName(const OdString& name, bool bAllowAnonymous) const
{
  if (oddbIsActiveViewportName(name)) return -1;
  return OdDbSymbolTableRecordImpl::validateName(name, bAllowAnonymous);
}

void OdDbViewportTableRecordImpl::setName(const OdString& name, OdDbSymbolTableRecord*)
{
  setNameRaw(name);
  const OdDbObjectId ownerId = this->ownerId();
  if (ownerId.isNull()) return;
  OdDbObjectPtr pOwner = ownerId.openObjectOrThrow(kOpenForWrite);
  if (!oddbIsKindOf(pOwner, OdDbSymbolTable::classDesc()))
    throw OdError_NotThatKindOfClass(pOwner->getRxClass(), OdDbSymbolTable::classDesc());
  OdDbSymbolTableImpl::getImpl(static_cast<OdDbSymbolTable*>(pOwner.get()))->setSorted(false);
}

OdRxObjectPtr OdDbViewportTableRecord::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbViewportTableRecord, OdDbViewportTableRecordImpl>,
                       kOdRxObjAttach);
}

OdDbViewportTableRecord::OdDbViewportTableRecord()
    : OdDbAbstractViewTableRecord(new OdDbViewportTableRecordImpl)
{
}
OdDbViewportTableRecord::OdDbViewportTableRecord(OdDbObjectImpl* pImpl)
    : OdDbAbstractViewTableRecord(pImpl)
{
}
OdDbViewportTableRecord::~OdDbViewportTableRecord() = default;

#define CX_VP_FIELD(Type, getter, setter, member)    \
  Type OdDbViewportTableRecord::getter() const       \
  {                                                  \
    assertReadEnabled();                             \
    return vpImpl(this)->member;                     \
  }                                                  \
  void OdDbViewportTableRecord::setter(Type value)   \
  {                                                  \
    assertWriteEnabled();                            \
    vpImpl(this)->member = value;                    \
  }
#define CX_VP_POINT(getter, setter, member)                        \
  OdGePoint2d OdDbViewportTableRecord::getter() const              \
  {                                                                \
    assertReadEnabled();                                           \
    return vpImpl(this)->member;                                   \
  }                                                                \
  void OdDbViewportTableRecord::setter(const OdGePoint2d& value)   \
  {                                                                \
    assertWriteEnabled();                                          \
    vpImpl(this)->member = value;                                  \
  }
// Options 1 and 3 are true while their bit is clear.
#define CX_VP_GRID_OPTION(getter, setter, bit, whenSet)                         \
  bool OdDbViewportTableRecord::getter() const                                  \
  {                                                                             \
    assertReadEnabled();                                                        \
    return ((vpImpl(this)->m_gridFlags & OdDbViewportTableRecordImpl::bit) != 0) == whenSet; \
  }                                                                             \
  void OdDbViewportTableRecord::setter(bool value)                              \
  {                                                                             \
    assertWriteEnabled();                                                       \
    OdUInt16& flags = vpImpl(this)->m_gridFlags;                                \
    flags = OdUInt16(value == whenSet ? (flags | OdDbViewportTableRecordImpl::bit) \
                                      : (flags & ~OdDbViewportTableRecordImpl::bit)); \
  }

CX_VP_FIELD(OdInt16, circleSides, setCircleSides, m_circleSides)
CX_VP_FIELD(bool, isFastZoomOn, setFastZoomOn, m_fastZoom)
CX_VP_FIELD(bool, isUcsIconVisible, setUcsIconVisible, m_ucsIconVisible)
CX_VP_FIELD(bool, isUcsIconAtOrigin, setUcsIconAtOrigin, m_ucsIconAtOrigin)
CX_VP_FIELD(bool, isGridOn, setGridOn, m_gridOn)
CX_VP_POINT(gridIncrement, setGridIncrement, m_gridIncrement)
CX_VP_FIELD(bool, isSnapOn, setSnapOn, m_snapOn)
CX_VP_FIELD(bool, isIsometricSnap, setIsometricSnap, m_isometricSnap)
CX_VP_FIELD(OdInt16, snapIsoPair, setSnapIsoPair, m_snapIsoPair)
CX_VP_FIELD(double, snapAngle, setSnapAngle, m_snapAngle)
CX_VP_POINT(snapBase, setSnapBase, m_snapBase)
CX_VP_POINT(snapIncrement, setSnapIncrement, m_snapIncrement)
CX_VP_FIELD(bool, isUcsSavedWithViewport, setUcsPerViewport, m_ucsSaved)
CX_VP_GRID_OPTION(gridOption1, setGridOption1, kGridOption1Off, false)
CX_VP_GRID_OPTION(gridOption2, setGridOption2, kGridOption2, true)
CX_VP_GRID_OPTION(gridOption3, setGridOption3, kGridOption3Off, false)
CX_VP_GRID_OPTION(gridOption4, setGridOption4, kGridOption4, true)
CX_VP_FIELD(OdInt16, gridMajor, setGridMajor, m_gridMajor)

#undef CX_VP_FIELD
#undef CX_VP_POINT
#undef CX_VP_GRID_OPTION

OdGePoint2d OdDbViewportTableRecord::lowerLeftCorner() const
{
  assertReadEnabled();
  return vpImpl(this)->m_lowerLeft;
}

void OdDbViewportTableRecord::setLowerLeftCorner(const OdGePoint2d& point)
{
  if (!inUnitRange(point)) throw OdError(eInvalidInput);
  assertWriteEnabled();
  vpImpl(this)->m_lowerLeft = point;
}

OdGePoint2d OdDbViewportTableRecord::upperRightCorner() const
{
  assertReadEnabled();
  return vpImpl(this)->m_upperRight;
}

void OdDbViewportTableRecord::setUpperRightCorner(const OdGePoint2d& point)
{
  if (!inUnitRange(point)) throw OdError(eInvalidInput);
  assertWriteEnabled();
  vpImpl(this)->m_upperRight = point;
}

bool OdDbViewportTableRecord::isUcsFollowModeOn() const
{
  assertReadEnabled();
  return vpImpl(this)->hasViewMode(OdViInfo::kUcsFollow);
}

void OdDbViewportTableRecord::setUcsFollowModeOn(bool on)
{
  assertWriteEnabled();
  vpImpl(this)->setViewMode(OdViInfo::kUcsFollow, on);
}

OdUInt64 OdDbViewportTableRecord::transientHandle() const
{
  assertReadEnabled();
  return vpImpl(this)->m_transientHandle;
}

void OdDbViewportTableRecord::setTransientHandle(OdUInt64 handle)
{
  // A run-time value: neither a change of the drawing nor undone.
  assertReadEnabled();
  vpImpl(this)->m_transientHandle = handle;
}

void OdDbViewportTableRecord::resetToDefaults(bool metric)
{
  OdDbViewportTableRecordImpl* pImpl = vpImpl(this);
  pImpl->m_upperRight = OdGePoint2d(1.0, 1.0);
  pImpl->m_snapAngle = 0.0;
  pImpl->m_snapIsoPair = 0;
  pImpl->m_group68 = 0;
  pImpl->m_group69 = 0;
  pImpl->m_fastZoom = true;
  pImpl->m_ucsIconVisible = true;
  pImpl->m_ucsIconAtOrigin = true;
  pImpl->m_gridOn = false;
  pImpl->m_snapOn = false;
  pImpl->m_isometricSnap = false;
  pImpl->m_ucsIconBit2 = false;
  pImpl->m_lensLength = 50.0;
  pImpl->m_circleSides = 100;
  pImpl->m_ucsSaved = true;
  pImpl->m_xAxis = OdGeVector3d::kXAxis;
  pImpl->m_yAxis = OdGeVector3d::kYAxis;
  pImpl->m_viewDirection = OdGeVector3d::kZAxis;
  pImpl->m_ambientColor.setColorIndex(250);
  if (metric)
  {
    pImpl->m_center = OdGePoint2d(344.1869158878504, 148.5);
    pImpl->m_snapIncrement = pImpl->m_gridIncrement = OdGePoint2d(10.0, 10.0);
    pImpl->m_height = 297.0;
  }
  else
  {
    pImpl->m_center = OdGePoint2d(10.42990654205607, 4.5);
    pImpl->m_snapIncrement = pImpl->m_gridIncrement = OdGePoint2d(0.5, 0.5);
    pImpl->m_height = 9.0;
  }
  pImpl->m_width = pImpl->m_height / kDefaultAspect;
}

void OdDbViewportTableRecord::copyFrom(const OdRxObject* pSource)
{
  OdDbAbstractViewTableRecord::copyFrom(pSource);
  const OdDbViewportTableRecord* pOther = dynamic_cast<const OdDbViewportTableRecord*>(pSource);
  if (!pOther) return;
  OdDbViewportTableRecordImpl* pImpl = vpImpl(this);
  const OdDbViewportTableRecordImpl* pFrom = vpImpl(pOther);
  pImpl->m_fastZoom = pFrom->m_fastZoom;
  pImpl->m_ucsIconVisible = pFrom->m_ucsIconVisible;
  pImpl->m_ucsIconAtOrigin = pFrom->m_ucsIconAtOrigin;
  pImpl->m_gridOn = pFrom->m_gridOn;
  pImpl->m_snapOn = pFrom->m_snapOn;
  pImpl->m_isometricSnap = pFrom->m_isometricSnap;
  pImpl->m_ucsIconBit2 = pFrom->m_ucsIconBit2;
  pImpl->m_lowerLeft = pFrom->m_lowerLeft;
  pImpl->m_upperRight = pFrom->m_upperRight;
  pImpl->m_snapBase = pFrom->m_snapBase;
  pImpl->m_snapIncrement = pFrom->m_snapIncrement;
  pImpl->m_gridIncrement = pFrom->m_gridIncrement;
  pImpl->m_snapAngle = pFrom->m_snapAngle;
  pImpl->m_group68 = pFrom->m_group68;
  pImpl->m_group69 = pFrom->m_group69;
  pImpl->m_circleSides = pFrom->m_circleSides;
  pImpl->m_snapIsoPair = pFrom->m_snapIsoPair;
}

void OdDbViewportTableRecord::subClose()
{
  OdDbAbstractViewTableRecord::subClose();
  OdDbDatabase* pDb = database();
  if (!pDb || pDb->isLoading()) return;
  if (isModified() && !isUndoing() && pDb->getTILEMODE())
  {
    OdDbObjectPtr pOwner = ownerId().openObject(kOpenForRead);
    const OdDbViewportTable* pTable = dynamic_cast<const OdDbViewportTable*>(pOwner.get());
    if (pTable && pTable->activeViewportId() == objectId())
    {
      pOwner.release();
      oddbApplyActiveViewportUcs(this, false);
    }
  }
  OdDbViewportTableRecordImpl* pImpl = vpImpl(this);
  if (isNewObject() && pImpl->m_visualStyleId.isNull())
  {
    OdDbObjectPtr pStyles = pDb->getVisualStyleDictionaryId(true).openObject(kOpenForRead);
    if (const OdDbDictionary* pDict = dynamic_cast<const OdDbDictionary*>(pStyles.get()))
      pImpl->m_visualStyleId = pDict->getAt(OdString(L"2dWireframe"));
  }
}

// The current viewport's UCS ---------------------------------------------------------------

void oddbZoomViewportExtents(OdDbViewportTableRecord* pRecord)
{
  OdRxClass* pExtensionClass = OdDbAbstractViewportData::classDesc();
  OdRxObjectPtr pExtension(pExtensionClass ? pRecord->queryInterface(pExtensionClass) : nullptr,
                           kOdRxObjAttach);
  const OdDbAbstractViewportData* pView = dynamic_cast<const OdDbAbstractViewportData*>(pExtension.get());
  if (!pView || pExtension.get() == pRecord)
    throw OdError_NotThatKindOfClass(pRecord->getRxClass(), pExtensionClass);
  pView->zoomExtents(pRecord, nullptr, 1.02);
}

void oddbApplyActiveViewportUcs(OdDbViewportTableRecord* pRecord, bool bSkipFollow)
{
  OdDbDatabase* pDb = pRecord->database();
  if (pDb && pRecord->isUcsSavedWithViewport())
  {
    OdDbViewportTableRecordImpl* pImpl = vpImpl(pRecord);
    pDb->setELEVATION(pImpl->m_elevation);
    const OdInt32 orthoView = pImpl->m_baseUcsId == pDb->getUCSBASE() ? pImpl->m_orthographicType : 0;
    const bool bChanged = pDb->setUCS(pImpl->m_origin, pImpl->m_xAxis, pImpl->m_yAxis,
                                      pImpl->m_namedUcsId, orthoView);
    if (bChanged && !bSkipFollow)
    {
      const OdGeVector3d xAxis = pImpl->m_xAxis;
      const OdGeVector3d z = xAxis.crossProduct(pImpl->m_yAxis);
      OdDbObjectPtr pOwner = pRecord->ownerId().openObjectOrThrow(kOpenForRead);
      const OdDbViewportTable* pTable = dynamic_cast<const OdDbViewportTable*>(pOwner.get());
      if (!pTable) throw OdError_NotThatKindOfClass(pOwner->getRxClass(), OdDbViewportTable::classDesc());
      for (OdDbSymbolTableIteratorPtr pIter = pTable->newIterator(); !pIter->done(); pIter->step())
      {
        OdDbObjectPtr pObject = pIter->getRecordId().openObjectOrThrow(kOpenForWrite);
        OdDbViewportTableRecord* pOther = dynamic_cast<OdDbViewportTableRecord*>(pObject.get());
        if (!pOther)
          throw OdError_NotThatKindOfClass(pObject->getRxClass(), OdDbViewportTableRecord::classDesc());
        if (!pOther->isUcsFollowModeOn()) continue;
        pOther->setTarget(OdGePoint3d::kOrigin);
        pOther->setCenterPoint(OdGePoint2d::kOrigin);
        pOther->setViewDirection(z);
        pOther->setViewTwist(xAxis.angleTo(z.perpVector(), z));
        oddbZoomViewportExtents(pOther);
      }
    }
  }
  ensureViewportSun(pRecord);
}
