// Abstract view records: the view, UCS and lighting accessors, orthographic
// UCSs, the sun, the DWG and DXF filing of the shared part, its audit and conversions.
#include "OdDbAbstractViewTableRecord.h"

#include "OdAuditInfo.h"
#include "OdDbAbstractViewTableRecordImpl.h"
#include "OdDbDatabase.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbObjectImpl.h"
#include "OdDbSymbolTableImpl.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdResultMessages.h"
#include "OdRxClass.h"
#include "OdRxDictionary.h"
#include "RxSystemRegistry.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS_ALTNAME(OdDbAbstractViewTableRecord, OdDbSymbolTableRecord,
                                    L"AcDbAbstractViewTableRecord")

namespace
{
const double kSmallestWidth = 1e-10;

OdDbAbstractViewTableRecordImpl* viewImpl(const OdDbAbstractViewTableRecord* pRecord)
{
  return OdDbAbstractViewTableRecordImpl::getImpl(pRecord);
}

bool isOfClassName(const OdDbObject* pObject, const wchar_t* className)
{
  for (const OdRxClass* pClass = pObject ? pObject->getRxClass() : nullptr; pClass;
       pClass = pClass->parent())
    if (pClass->name() == className) return true;
  return false;
}

// UCS records are not part of the database yet: an object that is no UCS
// record is refused as the record class does, and a UCS record, which cannot
// be read here yet, answers eNotImplementedYet. Once UCS records exist this
// answers the record's origin for the view (its stored one, else its
// origin) and its axes.
void ucsRecordFrame(const OdDbObject* pObject, OdInt32 /*viewType*/, OdGePoint3d& /*origin*/,
                    OdGeVector3d& /*xAxis*/, OdGeVector3d& /*yAxis*/)
{
  if (!isOfClassName(pObject, L"AcDbUCSTableRecord"))
  {
    OdRxDictionaryPtr pClasses = odrxGetClassDictionary();
    OdRxObjectPtr pEntry =
        pClasses.isNull() ? OdRxObjectPtr() : pClasses->getAt(OdString(L"AcDbUCSTableRecord"));
    throw OdError_NotThatKindOfClass(pObject->getRxClass(), static_cast<OdRxClass*>(pEntry.get()));
  }
  throw OdError(eNotImplementedYet);
}

OdGePoint3d orthoOrigin(const OdDbDatabase* pDb, bool bModelSpace, OdInt32 viewType)
{
  switch (viewType)
  {
    case 1:
      return bModelSpace ? pDb->getUCSORGTOP() : pDb->getPUCSORGTOP();
    case 2:
      return bModelSpace ? pDb->getUCSORGBOTTOM() : pDb->getPUCSORGBOTTOM();
    case 3:
      return bModelSpace ? pDb->getUCSORGFRONT() : pDb->getPUCSORGFRONT();
    case 4:
      return bModelSpace ? pDb->getUCSORGBACK() : pDb->getPUCSORGBACK();
    case 5:
      return bModelSpace ? pDb->getUCSORGLEFT() : pDb->getPUCSORGLEFT();
    case 6:
      return bModelSpace ? pDb->getUCSORGRIGHT() : pDb->getPUCSORGRIGHT();
    default:
      throw OdError(eInvalidInput);
  }
}

// The orthographic UCS of a view code (1 top .. 6 right) from the base UCS
// of the space; baseId receives the base UCS id (UCSBASE or PUCSBASE).
void orthographicUcs(const OdDbDatabase* pDb, bool bModelSpace, OdInt32 viewType,
                     OdGePoint3d& origin, OdGeVector3d& xAxis, OdGeVector3d& yAxis,
                     OdDbObjectId& baseId)
{
  if (viewType < 1 || viewType > 6) throw OdError(eInvalidInput);
  baseId = bModelSpace ? pDb->getUCSBASE() : pDb->getPUCSBASE();
  OdGeVector3d x = OdGeVector3d::kXAxis;
  OdGeVector3d y = OdGeVector3d::kYAxis;
  OdDbObjectPtr pBase = baseId.openObject(kOpenForRead);
  if (!pBase.isNull())
    ucsRecordFrame(pBase, viewType, origin, x, y);
  else
    origin = orthoOrigin(pDb, bModelSpace, viewType);
  const OdGeVector3d z = x.crossProduct(y);
  switch (viewType)
  {
    case 1:
      xAxis = x, yAxis = y;
      break;
    case 2:
      xAxis = -x, yAxis = y;
      break;
    case 3:
      xAxis = x, yAxis = z;
      break;
    case 4:
      xAxis = -x, yAxis = z;
      break;
    case 5:
      xAxis = -y, yAxis = z;
      break;
    default:
      xAxis = y, yAxis = z;
      break;
  }
}

const OdDbDatabase* databaseFor(const OdDbAbstractViewTableRecord* pRecord, const OdDbDatabase* pDb)
{
  const OdDbDatabase* pOwn = pRecord->database();
  return (pOwn || !pDb) ? pOwn : pDb;
}
}  // namespace

OdDbAbstractViewTableRecord::OdDbAbstractViewTableRecord(OdDbObjectImpl* pImpl)
    : OdDbSymbolTableRecord(pImpl)
{
}
OdDbAbstractViewTableRecord::~OdDbAbstractViewTableRecord() = default;

// Plain accessors -----------------------------------------------------------------

#define CX_VIEW_FIELD(Type, getter, setter, member)               \
  Type OdDbAbstractViewTableRecord::getter() const                 \
  {                                                                \
    assertReadEnabled();                                           \
    return viewImpl(this)->member;                                 \
  }                                                                \
  void OdDbAbstractViewTableRecord::setter(Type value)             \
  {                                                                \
    assertWriteEnabled();                                          \
    viewImpl(this)->member = value;                                \
  }
#define CX_VIEW_FIELD_REF(Type, getter, setter, member)            \
  Type OdDbAbstractViewTableRecord::getter() const                 \
  {                                                                \
    assertReadEnabled();                                           \
    return viewImpl(this)->member;                                 \
  }                                                                \
  void OdDbAbstractViewTableRecord::setter(const Type& value)      \
  {                                                                \
    assertWriteEnabled();                                          \
    viewImpl(this)->member = value;                                \
  }
#define CX_VIEW_MODE(getter, setter, bit)                          \
  bool OdDbAbstractViewTableRecord::getter() const                 \
  {                                                                \
    assertReadEnabled();                                           \
    return viewImpl(this)->hasViewMode(OdViInfo::bit);             \
  }                                                                \
  void OdDbAbstractViewTableRecord::setter(bool on)                \
  {                                                                \
    assertWriteEnabled();                                          \
    viewImpl(this)->setViewMode(OdViInfo::bit, on);                \
  }

CX_VIEW_FIELD_REF(OdGePoint2d, centerPoint, setCenterPoint, m_center)
CX_VIEW_FIELD_REF(OdGePoint3d, target, setTarget, m_target)
CX_VIEW_FIELD_REF(OdGeVector3d, viewDirection, setViewDirection, m_viewDirection)
CX_VIEW_FIELD(double, viewTwist, setViewTwist, m_twist)
CX_VIEW_FIELD(double, lensLength, setLensLength, m_lensLength)
CX_VIEW_FIELD(double, frontClipDistance, setFrontClipDistance, m_frontClip)
CX_VIEW_FIELD(double, backClipDistance, setBackClipDistance, m_backClip)
CX_VIEW_MODE(perspectiveEnabled, setPerspectiveEnabled, kPerspective)
CX_VIEW_MODE(frontClipEnabled, setFrontClipEnabled, kFrontClip)
CX_VIEW_MODE(backClipEnabled, setBackClipEnabled, kBackClip)
CX_VIEW_MODE(frontClipAtEye, setFrontClipAtEye, kFrontClipAtEye)
CX_VIEW_FIELD(double, elevation, setElevation, m_elevation)
CX_VIEW_FIELD_REF(OdDbObjectId, background, setBackground, m_backgroundId)
CX_VIEW_FIELD_REF(OdDbObjectId, visualStyle, setVisualStyle, m_visualStyleId)
CX_VIEW_FIELD(bool, isDefaultLightingOn, setDefaultLightingOn, m_defaultLightingOn)
CX_VIEW_FIELD(OdUInt8, defaultLightingType, setDefaultLightingType, m_defaultLightingType)
CX_VIEW_FIELD(double, brightness, setBrightness, m_brightness)
CX_VIEW_FIELD(double, contrast, setContrast, m_contrast)
CX_VIEW_FIELD_REF(OdCmColor, ambientLightColor, setAmbientLightColor, m_ambientColor)

#undef CX_VIEW_FIELD
#undef CX_VIEW_FIELD_REF
#undef CX_VIEW_MODE

double OdDbAbstractViewTableRecord::height() const
{
  assertReadEnabled();
  return viewImpl(this)->m_height;
}

void OdDbAbstractViewTableRecord::setHeight(double height)
{
  // NaN is refused with the negative values.
  if (!(height >= 0.0)) throw OdError(eInvalidInput);
  assertWriteEnabled();
  viewImpl(this)->m_height = height;
}

double OdDbAbstractViewTableRecord::width() const
{
  assertReadEnabled();
  return viewImpl(this)->m_width;
}

void OdDbAbstractViewTableRecord::setWidth(double width)
{
  if (!(width >= 0.0)) throw OdError(eInvalidInput);
  assertWriteEnabled();
  viewImpl(this)->m_width = width;
}

OdUInt8 OdDbAbstractViewTableRecord::renderMode() const
{
  assertReadEnabled();
  return viewImpl(this)->m_renderMode;
}

void OdDbAbstractViewTableRecord::setRenderMode(OdUInt8 mode)
{
  assertWriteEnabled();
  viewImpl(this)->m_renderMode = mode > OdViInfo::kLastRenderMode ? OdUInt8(0) : mode;
}

OdDbObjectId OdDbAbstractViewTableRecord::sunId() const
{
  assertReadEnabled();
  return viewImpl(this)->m_sunId;
}

OdDbObjectId OdDbAbstractViewTableRecord::setSun(OdDbObject* pSun)
{
  OdDbDatabase* pDb = database();
  if (!pDb) throw OdError(eNoDatabase);
  assertWriteEnabled();
  const OdDbObjectId id = pDb->addObject(pSun, objectId());
  viewImpl(this)->m_sunId = id;
  return id;
}

// The UCS -------------------------------------------------------------------------

void OdDbAbstractViewTableRecord::getUcs(OdGePoint3d& origin, OdGeVector3d& xAxis,
                                         OdGeVector3d& yAxis) const
{
  assertReadEnabled();
  const OdDbAbstractViewTableRecordImpl* pImpl = viewImpl(this);
  if (!pImpl->ucsCounts()) throw OdError(eBadUCS);
  origin = pImpl->m_origin;
  xAxis = pImpl->m_xAxis;
  yAxis = pImpl->m_yAxis;
}

bool OdDbAbstractViewTableRecord::isUcsOrthographic(OdInt32& viewType, const OdDbDatabase* pDb) const
{
  pDb = databaseFor(this, pDb);
  assertReadEnabled();
  const OdDbAbstractViewTableRecordImpl* pImpl = viewImpl(this);
  viewType = pImpl->m_orthographicType;
  if (!pImpl->ucsCounts() || viewType < 1 || viewType > 6) return false;
  // Without any database there is no base UCS to compare with.
  if (!pDb) return false;
  const OdDbObjectId baseId = pImpl->isModelSpaceView() ? pDb->getUCSBASE() : pDb->getPUCSBASE();
  return pImpl->m_baseUcsId == baseId;
}

OdDbObjectId OdDbAbstractViewTableRecord::ucsName() const
{
  assertReadEnabled();
  const OdDbAbstractViewTableRecordImpl* pImpl = viewImpl(this);
  return pImpl->ucsCounts() ? pImpl->m_namedUcsId : OdDbObjectId();
}

void OdDbAbstractViewTableRecord::setUcs(const OdGePoint3d& origin, const OdGeVector3d& xAxis,
                                         const OdGeVector3d& yAxis)
{
  const OdGeTol exact(0.0, 0.0);
  const OdGeVector3d x = xAxis.normal(exact);
  const OdGeVector3d y = yAxis.normal(exact);
  if (!x.isPerpendicularTo(y, OdGeContext::defaultTol)) throw OdError(eInvalidAxis);
  assertWriteEnabled();
  OdDbAbstractViewTableRecordImpl* pImpl = viewImpl(this);
  pImpl->m_origin = origin;
  pImpl->m_xAxis = x;
  pImpl->m_yAxis = y;
  pImpl->m_namedUcsId = OdDbObjectId::kNull;
  pImpl->m_baseUcsId = OdDbObjectId::kNull;
  pImpl->m_orthographicType = 0;
  if (pImpl->ucsValidOnlyWhenSaved()) pImpl->m_ucsSaved = true;
}

void OdDbAbstractViewTableRecord::setUcs(OdInt32 viewType, const OdDbDatabase* pDb)
{
  assertReadEnabled();
  pDb = databaseFor(this, pDb);
  if (!pDb) throw OdError(eNoDatabase);
  OdGePoint3d origin;
  OdGeVector3d xAxis, yAxis;
  OdDbObjectId baseId;
  orthographicUcs(pDb, viewImpl(this)->isModelSpaceView(), viewType, origin, xAxis, yAxis, baseId);
  setUcs(origin, xAxis, yAxis);
  assertWriteEnabled();
  viewImpl(this)->m_orthographicType = viewType;
  viewImpl(this)->m_baseUcsId = baseId;
}

void OdDbAbstractViewTableRecord::setUcs(const OdDbObjectId& ucsId)
{
  OdDbObjectPtr pUcs = ucsId.openObjectOrThrow(kOpenForRead);
  OdGePoint3d origin;
  OdGeVector3d xAxis, yAxis;
  ucsRecordFrame(pUcs, 0, origin, xAxis, yAxis);
  setUcs(origin, xAxis, yAxis);
  assertWriteEnabled();
  viewImpl(this)->m_namedUcsId = ucsId;
  viewImpl(this)->m_baseUcsId = OdDbObjectId::kNull;
}

void OdDbAbstractViewTableRecord::setUcsToWorld()
{
  setUcs(OdGePoint3d::kOrigin, OdGeVector3d::kXAxis, OdGeVector3d::kYAxis);
}

// Copy and DWG --------------------------------------------------------------------

void OdDbAbstractViewTableRecord::copyFrom(const OdRxObject* pSource)
{
  OdDbSymbolTableRecord::copyFrom(pSource);
  const OdDbAbstractViewTableRecord* pView =
      dynamic_cast<const OdDbAbstractViewTableRecord*>(pSource);
  if (!pView) return;
  viewImpl(this)->m_ucsSaved = viewImpl(pView)->m_ucsSaved;
  viewImpl(this)->m_width = viewImpl(pView)->m_width;
}

OdResult OdDbAbstractViewTableRecord::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbSymbolTableRecord::readDwgFields(pFiler);
  if (res != eOk) return res;
  OdDbAbstractViewTableRecordImpl* pImpl = viewImpl(this);
  pImpl->m_height = pFiler->readDouble();
  pImpl->m_width = pFiler->readDouble();
  pImpl->OdViInfo::dwgIn(pFiler);
  return eOk;
}

void OdDbAbstractViewTableRecord::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbSymbolTableRecord::writeDwgFields(pFiler);
  const OdDbAbstractViewTableRecordImpl* pImpl = viewImpl(this);
  pFiler->writeDouble(pImpl->m_height);
  pFiler->writeDouble(pImpl->m_width);
  pImpl->OdViInfo::dwgOut(pFiler);
}

void OdDbAbstractViewTableRecordImpl::readDwgUcs(OdDbDwgFiler* pFiler)
{
  m_origin = pFiler->readPoint3d();
  m_xAxis = pFiler->readVector3d();
  m_yAxis = pFiler->readVector3d();
  m_elevation = pFiler->readDouble();
  m_orthographicType = pFiler->readInt16();
  m_namedUcsId = pFiler->readSoftPointerId();
  m_baseUcsId = pFiler->readSoftPointerId();
}

void OdDbAbstractViewTableRecordImpl::writeDwgUcs(OdDbDwgFiler* pFiler) const
{
  pFiler->writePoint3d(m_origin);
  pFiler->writeVector3d(m_xAxis);
  pFiler->writeVector3d(m_yAxis);
  pFiler->writeDouble(m_elevation);
  pFiler->writeInt16(OdInt16(m_orthographicType));
  pFiler->writeHardPointerId(m_namedUcsId);
  pFiler->writeHardPointerId(m_baseUcsId);
}

bool OdDbAbstractViewTableRecordImpl::readDxfViewGroup(OdDbDxfFiler* pFiler, int code)
{
  switch (code)
  {
    case 79:
      m_orthographicType = pFiler->readInt16();
      return true;
    case 110:
      pFiler->readPoint3d(m_origin);
      return true;
    case 111:
      pFiler->readVector3d(m_xAxis);
      return true;
    case 112:
      pFiler->readVector3d(m_yAxis);
      return true;
    case 146:
      m_elevation = pFiler->readDouble();
      return true;
    case 332:
      m_backgroundId = pFiler->readObjectId();
      return true;
    case 345:
      m_namedUcsId = pFiler->readObjectId();
      return true;
    case 346:
      m_baseUcsId = pFiler->readObjectId();
      return true;
    case 348:
      m_visualStyleId = pFiler->readObjectId();
      return true;
    case 361:
      m_sunId = pFiler->readObjectId();
      return true;
    default:
      return false;
  }
}

// Audit and conversions -----------------------------------------------------------

void OdDbAbstractViewTableRecordImpl::audit(OdAuditInfo* pAuditInfo)
{
  OdDbSymbolTableRecordImpl::audit(pAuditInfo);
  OdDbObjectPtr pRecord = m_id.openObject(kOpenForRead, true);
  OdViInfo::audit(pRecord.get(), pAuditInfo);
  if (m_width > kSmallestWidth) return;
  pAuditInfo->errorsFound(1);
  pAuditInfo->printError(pRecord.get(), odResultMessage(eMsgViewWidth, m_width),
                         odResultMessage(eMsgNotPositive), odResultMessage(eMsgSetToReal, 1.0));
  if (!pAuditInfo->fixErrors()) return;
  if (!pRecord.isNull())
  {
    pRecord->upgradeOpen();
    pRecord->assertWriteEnabled();
  }
  m_width = 1.0;
  pAuditInfo->errorsFixed(1);
}

OdResult OdDbAbstractViewTableRecordImpl::downgradeForSave(OdDbObject* pObject, int saveType,
                                                           int version)
{
  const OdResult res = OdDbSymbolTableRecordImpl::downgradeForSave(pObject, saveType, version);
  if (res != eOk) return res;
  OdDbObjectPtr pSun = m_sunId.openObject(kOpenForWrite);
  if (!pSun.isNull()) pSun->impl()->downgradeForSave(pSun, saveType, version);
  return eOk;
}

OdResult OdDbAbstractViewTableRecordImpl::upgradeAfterLoad(OdDbObject* pObject, int saveType,
                                                           int version, OdAuditInfo* pAuditInfo)
{
  const OdResult res =
      OdDbSymbolTableRecordImpl::upgradeAfterLoad(pObject, saveType, version, pAuditInfo);
  if (res != eOk) return res;
  OdDbObjectPtr pSun = m_sunId.openObject(kOpenForWrite);
  if (!pSun.isNull()) pSun->impl()->upgradeAfterLoad(pSun, saveType, version, pAuditInfo);
  return eOk;
}
