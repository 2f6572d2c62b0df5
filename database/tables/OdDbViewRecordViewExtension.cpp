// The view protocol extensions of view and viewport records: the record's
// view as a camera, the viewport rectangle, the drawing extents, and their
// attachment to the viewport record class.
#include "Ge/OdGeBoundBlock3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "OdDbAbstractViewTableRecord.h"
#include "OdDbAbstractViewportDataForDbVpTabRec.h"
#include "OdDbAbstractViewportDataForDbViewTabRec.h"
#include "OdDbAbstractViewTableRecordImpl.h"
#include "OdDbDatabase.h"
#include "OdDbViewportTableRecord.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdRxDictionary.h"
#include "RxSystemRegistry.h"
#include "OdStaticRxObject.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbAbstractViewportData, OdAbstractViewPE)
ODRX_NO_CONS_DEFINE_MEMBERS(OdDbAbstractViewportDataForAbstractViewTabRec, OdDbAbstractViewportData)
ODRX_NO_CONS_DEFINE_MEMBERS(OdDbAbstractViewportDataForDbVpTabRec,
                            OdDbAbstractViewportDataForAbstractViewTabRec)
ODRX_NO_CONS_DEFINE_MEMBERS(OdDbAbstractViewportDataForDbViewTabRec,
                            OdDbAbstractViewportDataForAbstractViewTabRec)

namespace
{
const double kSmallOffset = 1e-10;
const OdGeTol kNormalTol(1e-10, 1e-10);

template <class Record>
const Record* readable(const OdRxObject* pView)
{
  const Record* pRecord = dynamic_cast<const Record*>(pView);
  if (!pRecord)
    throw OdError_NotThatKindOfClass(pView ? pView->getRxClass() : nullptr, Record::classDesc());
  return pRecord;
}

const OdDbAbstractViewTableRecord* record(const OdRxObject* pView)
{
  return readable<OdDbAbstractViewTableRecord>(pView);
}

// Runs a change on the record, opened for write for the change when it is
// open for read only.
template <class Record, class Change>
void change(OdRxObject* pView, Change apply)
{
  OdDbObject* pObject = dynamic_cast<OdDbObject*>(pView);
  const bool bReopen = pObject && !pObject->isWriteEnabled();
  if (bReopen) pObject->upgradeOpen();
  try
  {
    apply(const_cast<Record*>(readable<Record>(pView)));
  }
  catch (...)
  {
    if (bReopen) pObject->downgradeOpen();
    throw;
  }
  if (bReopen) pObject->downgradeOpen();
}

template <class Change>
void changeView(OdRxObject* pView, Change apply)
{
  change<OdDbAbstractViewTableRecord>(pView, apply);
}

bool isZero(double value)
{
  return !(std::fabs(value) > kSmallOffset);
}

OdStaticRxObject<OdDbAbstractViewportDataForDbVpTabRec>& viewportExtension()
{
  static OdStaticRxObject<OdDbAbstractViewportDataForDbVpTabRec> s_extension;
  return s_extension;
}

OdStaticRxObject<OdDbAbstractViewportDataForDbViewTabRec>& viewExtension()
{
  static OdStaticRxObject<OdDbAbstractViewportDataForDbViewTabRec> s_extension;
  return s_extension;
}

// View records belong to another part of the database: their class is found
// by name, null while it is not registered.
OdRxClass* viewRecordClass()
{
  OdRxDictionaryPtr pClasses = odrxGetClassDictionary();
  OdRxObjectPtr pEntry =
      pClasses.isNull() ? OdRxObjectPtr() : pClasses->getAt(OdString(L"AcDbViewTableRecord"));
  return dynamic_cast<OdRxClass*>(pEntry.get());
}

// The implementation of a view record (OdError_NotThatKindOfClass for another
// object).
OdDbAbstractViewTableRecordImpl* viewRecordImpl(const OdRxObject* pView)
{
  OdRxClass* pViewClass = viewRecordClass();
  const OdDbAbstractViewTableRecord* pRecord = dynamic_cast<const OdDbAbstractViewTableRecord*>(pView);
  if (!pRecord || !pViewClass || !pRecord->getRxClass()->isDerivedFrom(pViewClass))
    throw OdError_NotThatKindOfClass(pView ? pView->getRxClass() : nullptr, pViewClass);
  return OdDbAbstractViewTableRecordImpl::getImpl(pRecord);
}

// Attaches or detaches an extension as both view interfaces of a class.
void attach(OdRxClass* pClass, OdRxObject* pExtension)
{
  if (!pClass) return;
  if (OdAbstractViewPE::classDesc()) pClass->addProtocolExtension(OdAbstractViewPE::classDesc(), pExtension);
  pClass->addProtocolExtension(OdDbAbstractViewportData::classDesc(), pExtension);
}

void detach(OdRxClass* pClass)
{
  if (!pClass) return;
  pClass->removeProtocolExtension(OdDbAbstractViewportData::classDesc());
  if (OdAbstractViewPE::classDesc()) pClass->removeProtocolExtension(OdAbstractViewPE::classDesc());
}
}  // namespace

// The common view ---------------------------------------------------------------------

OdGePoint3d OdDbAbstractViewportDataForAbstractViewTabRec::target(const OdRxObject* pView) const
{
  const OdDbAbstractViewTableRecord* pRecord = record(pView);
  const OdGePoint3d t = pRecord->target();
  const OdGePoint2d c = pRecord->centerPoint();
  if (!(std::fabs(c.x) > kSmallOffset) && !(std::fabs(c.y) > kSmallOffset)) return t;
  const OdGeVector3d u = upVector(pView);
  const OdGeVector3d x = u.crossProduct(direction(pView)).normal(kNormalTol);
  return t + x * c.x + u * c.y;
}

OdGeVector3d OdDbAbstractViewportDataForAbstractViewTabRec::direction(const OdRxObject* pView) const
{
  const OdGeVector3d d = record(pView)->viewDirection();
  return d.isZeroLength(OdGeTol(0.0, 0.0)) ? OdGeVector3d::kZAxis : d;
}

OdGeVector3d OdDbAbstractViewportDataForAbstractViewTabRec::upVector(const OdRxObject* pView) const
{
  const OdGeVector3d d = direction(pView);
  OdGeVector3d up = OdGeVector3d::kYAxis;
  up.transformBy(OdGeMatrix3d::planeToWorld(d));
  return up.rotateBy(record(pView)->viewTwist(), -d);
}

double OdDbAbstractViewportDataForAbstractViewTabRec::fieldWidth(const OdRxObject* pView) const
{
  return record(pView)->width();
}

double OdDbAbstractViewportDataForAbstractViewTabRec::fieldHeight(const OdRxObject* pView) const
{
  return record(pView)->height();
}

bool OdDbAbstractViewportDataForAbstractViewTabRec::isPerspective(const OdRxObject* pView) const
{
  return record(pView)->perspectiveEnabled();
}

OdGePoint2d OdDbAbstractViewportDataForAbstractViewTabRec::viewOffset(const OdRxObject* pView) const
{
  return record(pView)->centerPoint();
}

bool OdDbAbstractViewportDataForAbstractViewTabRec::usesViewOffset(const OdRxObject*) const
{
  return true;
}

double OdDbAbstractViewportDataForAbstractViewTabRec::viewTwist(const OdRxObject* pView) const
{
  return record(pView)->viewTwist();
}

void OdDbAbstractViewportDataForAbstractViewTabRec::setView(
    OdRxObject* pView, const OdGePoint3d& target, const OdGeVector3d& direction,
    const OdGeVector3d& upVector, double fieldWidth, double fieldHeight, bool isPerspective,
    const OdGePoint2d& viewOffset) const
{
  changeView(pView,
             [&](OdDbAbstractViewTableRecord* pRecord)
             {
               pRecord->setViewDirection(direction);
               OdGeVector3d x = upVector.crossProduct(direction);
               if (!isZero(viewOffset.x) || !isZero(viewOffset.y))
               {
                 x.normalize(kNormalTol);
                 pRecord->setTarget(target - x * viewOffset.x - upVector * viewOffset.y);
                 pRecord->setCenterPoint(viewOffset);
               }
               else
               {
                 pRecord->setTarget(target);
                 pRecord->setCenterPoint(OdGePoint2d::kOrigin);
               }
               const double width = pRecord->width();
               const double height = pRecord->height();
               double newHeight = fieldHeight;
               double newWidth = fieldWidth;
               if (!isZero(fieldWidth) && !isZero(fieldHeight))
               {
               }
               else if (isZero(width) || isZero(height) || (isZero(fieldWidth) && isZero(fieldHeight)))
               {
               }
               else if (isZero(fieldHeight))
               {
                 // The record's aspect ratio stays.
                 newHeight = fieldWidth * (height / width);
               }
               else
               {
                 newWidth = fieldHeight * (width / height);
               }
               pRecord->setHeight(newHeight);
               pRecord->setWidth(newWidth);
               pRecord->setPerspectiveEnabled(isPerspective);
               pRecord->setViewTwist(x.angleTo(direction.perpVector(), direction));
             });
}

void OdDbAbstractViewportDataForAbstractViewTabRec::setLensLength(OdRxObject* pView, double lensLength) const
{
  changeView(pView, [&](OdDbAbstractViewTableRecord* p) { p->setLensLength(lensLength); });
}

double OdDbAbstractViewportDataForAbstractViewTabRec::lensLength(const OdRxObject* pView) const
{
  return record(pView)->lensLength();
}

bool OdDbAbstractViewportDataForAbstractViewTabRec::isFrontClipOn(const OdRxObject* pView) const
{
  return record(pView)->frontClipEnabled();
}

void OdDbAbstractViewportDataForAbstractViewTabRec::setFrontClipOn(OdRxObject* pView, bool enable) const
{
  changeView(pView, [&](OdDbAbstractViewTableRecord* p) { p->setFrontClipEnabled(enable); });
}

bool OdDbAbstractViewportDataForAbstractViewTabRec::isBackClipOn(const OdRxObject* pView) const
{
  return record(pView)->backClipEnabled();
}

void OdDbAbstractViewportDataForAbstractViewTabRec::setBackClipOn(OdRxObject* pView, bool enable) const
{
  changeView(pView, [&](OdDbAbstractViewTableRecord* p) { p->setBackClipEnabled(enable); });
}

bool OdDbAbstractViewportDataForAbstractViewTabRec::isFrontClipAtEye(const OdRxObject* pView) const
{
  return record(pView)->frontClipAtEye();
}

void OdDbAbstractViewportDataForAbstractViewTabRec::setFrontClipAtEye(OdRxObject* pView, bool atEye) const
{
  changeView(pView, [&](OdDbAbstractViewTableRecord* p) { p->setFrontClipAtEye(atEye); });
}

double OdDbAbstractViewportDataForAbstractViewTabRec::frontClipDistance(const OdRxObject* pView) const
{
  return record(pView)->frontClipDistance();
}

void OdDbAbstractViewportDataForAbstractViewTabRec::setFrontClipDistance(OdRxObject* pView,
                                                                         double distance) const
{
  changeView(pView, [&](OdDbAbstractViewTableRecord* p) { p->setFrontClipDistance(distance); });
}

double OdDbAbstractViewportDataForAbstractViewTabRec::backClipDistance(const OdRxObject* pView) const
{
  return record(pView)->backClipDistance();
}

void OdDbAbstractViewportDataForAbstractViewTabRec::setBackClipDistance(OdRxObject* pView,
                                                                        double distance) const
{
  changeView(pView, [&](OdDbAbstractViewTableRecord* p) { p->setBackClipDistance(distance); });
}

void OdDbAbstractViewportDataForAbstractViewTabRec::setRenderMode(OdRxObject* pView, int renderMode) const
{
  // Modes the record does not know are stored as 0 by the record.
  const OdUInt8 mode = renderMode >= 0 && renderMode <= 255 ? OdUInt8(renderMode) : OdUInt8(0xFF);
  changeView(pView, [&](OdDbAbstractViewTableRecord* p) { p->setRenderMode(mode); });
}

int OdDbAbstractViewportDataForAbstractViewTabRec::renderMode(const OdRxObject* pView) const
{
  return record(pView)->renderMode();
}

void OdDbAbstractViewportDataForAbstractViewTabRec::setBackground(OdRxObject* pView,
                                                                  OdDbStub* backgroundId) const
{
  changeView(pView, [&](OdDbAbstractViewTableRecord* p) { p->setBackground(OdDbObjectId(backgroundId)); });
}

OdDbStub* OdDbAbstractViewportDataForAbstractViewTabRec::background(const OdRxObject* pView) const
{
  return record(pView)->background();
}

void OdDbAbstractViewportDataForAbstractViewTabRec::setVisualStyle(OdRxObject* pView,
                                                                   OdDbStub* visualStyleId) const
{
  changeView(pView, [&](OdDbAbstractViewTableRecord* p) { p->setVisualStyle(OdDbObjectId(visualStyleId)); });
}

OdDbStub* OdDbAbstractViewportDataForAbstractViewTabRec::visualStyle(const OdRxObject* pView) const
{
  return record(pView)->visualStyle();
}

bool OdDbAbstractViewportDataForAbstractViewTabRec::isDefaultLightingOn(const OdRxObject* pView) const
{
  return record(pView)->isDefaultLightingOn();
}

void OdDbAbstractViewportDataForAbstractViewTabRec::setDefaultLightingOn(OdRxObject* pView, bool on) const
{
  changeView(pView, [&](OdDbAbstractViewTableRecord* p) { p->setDefaultLightingOn(on); });
}

int OdDbAbstractViewportDataForAbstractViewTabRec::defaultLightingType(const OdRxObject* pView) const
{
  return record(pView)->defaultLightingType();
}

void OdDbAbstractViewportDataForAbstractViewTabRec::setDefaultLightingType(OdRxObject* pView,
                                                                           int lightingType) const
{
  changeView(pView, [&](OdDbAbstractViewTableRecord* p) { p->setDefaultLightingType(OdUInt8(lightingType)); });
}

bool OdDbAbstractViewportDataForAbstractViewTabRec::hasUcs(const OdRxObject* pView) const
{
  record(pView);
  return true;
}

int OdDbAbstractViewportDataForAbstractViewTabRec::orthoUcsType(const OdRxObject* pView,
                                                                OdDbStub** /*pBaseUcsId*/) const
{
  OdInt32 view = 0;
  return record(pView)->isUcsOrthographic(view) ? int(view) : 0;
}

bool OdDbAbstractViewportDataForAbstractViewTabRec::setOrthoUcs(OdRxObject* pView, int orthoUcsType,
                                                                OdDbStub* /*baseUcsId*/) const
{
  changeView(pView, [&](OdDbAbstractViewTableRecord* p) { p->setUcs(OdInt32(orthoUcsType)); });
  return true;
}

OdDbStub* OdDbAbstractViewportDataForAbstractViewTabRec::namedUcs(const OdRxObject* pView) const
{
  return record(pView)->ucsName();
}

bool OdDbAbstractViewportDataForAbstractViewTabRec::setNamedUcs(OdRxObject* pView, OdDbStub* ucsId) const
{
  const_cast<OdDbAbstractViewTableRecord*>(record(pView))->setUcs(OdDbObjectId(ucsId));
  return true;
}

void OdDbAbstractViewportDataForAbstractViewTabRec::ucs(const OdRxObject* pView, OdGePoint3d& origin,
                                                        OdGeVector3d& xAxis, OdGeVector3d& yAxis) const
{
  record(pView)->getUcs(origin, xAxis, yAxis);
}

void OdDbAbstractViewportDataForAbstractViewTabRec::setUcs(OdRxObject* pView, const OdGePoint3d& origin,
                                                           const OdGeVector3d& xAxis,
                                                           const OdGeVector3d& yAxis) const
{
  changeView(pView, [&](OdDbAbstractViewTableRecord* p) { p->setUcs(origin, xAxis, yAxis); });
}

double OdDbAbstractViewportDataForAbstractViewTabRec::elevation(const OdRxObject* pView) const
{
  return record(pView)->elevation();
}

void OdDbAbstractViewportDataForAbstractViewTabRec::setElevation(OdRxObject* pView, double elevation) const
{
  changeView(pView, [&](OdDbAbstractViewTableRecord* p) { p->setElevation(elevation); });
}

double OdDbAbstractViewportDataForAbstractViewTabRec::brightness(const OdRxObject* pView) const
{
  return record(pView)->brightness();
}

void OdDbAbstractViewportDataForAbstractViewTabRec::setBrightness(OdRxObject* pView, double brightness) const
{
  changeView(pView, [&](OdDbAbstractViewTableRecord* p) { p->setBrightness(brightness); });
}

double OdDbAbstractViewportDataForAbstractViewTabRec::contrast(const OdRxObject* pView) const
{
  return record(pView)->contrast();
}

void OdDbAbstractViewportDataForAbstractViewTabRec::setContrast(OdRxObject* pView, double contrast) const
{
  changeView(pView, [&](OdDbAbstractViewTableRecord* p) { p->setContrast(contrast); });
}

OdCmColor OdDbAbstractViewportDataForAbstractViewTabRec::ambientLightColor(const OdRxObject* pView) const
{
  return record(pView)->ambientLightColor();
}

void OdDbAbstractViewportDataForAbstractViewTabRec::setAmbientLightColor(OdRxObject* pView,
                                                                         const OdCmColor& color) const
{
  changeView(pView, [&](OdDbAbstractViewTableRecord* p) { p->setAmbientLightColor(color); });
}

OdDbStub* OdDbAbstractViewportDataForAbstractViewTabRec::sunId(const OdRxObject* pView) const
{
  return record(pView)->sunId();
}

OdDbStub* OdDbAbstractViewportDataForAbstractViewTabRec::setSun(OdRxObject* pView, OdDbObject* pSun) const
{
  // Sun objects are not part of the database yet: their class is found by
  // name, and without it no object is one.
  OdRxDictionaryPtr pClasses = odrxGetClassDictionary();
  OdRxObjectPtr pEntry = pClasses.isNull() ? OdRxObjectPtr() : pClasses->getAt(OdString(L"AcDbSun"));
  const OdRxClass* pSunClass = dynamic_cast<OdRxClass*>(pEntry.get());
  if (!pSun || !pSunClass || !pSun->getRxClass()->isDerivedFrom(pSunClass))
    throw OdError_NotThatKindOfClass(pSun ? pSun->getRxClass() : nullptr, pSunClass);
  OdDbObjectId id;
  changeView(pView, [&](OdDbAbstractViewTableRecord* p) { id = p->setSun(pSun); });
  return id;
}

void OdDbAbstractViewportDataForAbstractViewTabRec::toneOperatorParameters(
    const OdRxObject* pView, OdGiToneOperatorParameters& parameters) const
{
  record(pView)->toneOperatorParameters(parameters);
}

void OdDbAbstractViewportDataForAbstractViewTabRec::setToneOperatorParameters(
    OdRxObject* pView, const OdGiToneOperatorParameters& parameters) const
{
  changeView(pView,
             [&](OdDbAbstractViewTableRecord* p) { p->setToneOperatorParameters(parameters); });
}

// Viewport records -----------------------------------------------------------------

OdGePoint2d OdDbAbstractViewportDataForDbVpTabRec::lowerLeftCorner(const OdRxObject* pView) const
{
  return readable<OdDbViewportTableRecord>(pView)->lowerLeftCorner();
}

OdGePoint2d OdDbAbstractViewportDataForDbVpTabRec::upperRightCorner(const OdRxObject* pView) const
{
  return readable<OdDbViewportTableRecord>(pView)->upperRightCorner();
}

void OdDbAbstractViewportDataForDbVpTabRec::setViewport(OdRxObject* pView, const OdGePoint2d& lowerLeft,
                                                        const OdGePoint2d& upperRight) const
{
  change<OdDbViewportTableRecord>(pView,
                                  [&](OdDbViewportTableRecord* p)
                                  {
                                    p->setLowerLeftCorner(lowerLeft);
                                    p->setUpperRightCorner(upperRight);
                                  });
}

bool OdDbAbstractViewportDataForDbVpTabRec::hasViewport(const OdRxObject* pView) const
{
  readable<OdDbViewportTableRecord>(pView);
  return true;
}

bool OdDbAbstractViewportDataForDbVpTabRec::viewExtents(const OdRxObject* pView,
                                                        OdGeBoundBlock3d& extents) const
{
  const OdDbViewportTableRecord* pRecord = readable<OdDbViewportTableRecord>(pView);
  const OdDbDatabase* pDb = pRecord->database();
  if (!pDb) return false;
  const OdGePoint3d low = pDb->getEXTMIN();
  const OdGePoint3d high = pDb->getEXTMAX();
  // A drawing that was never measured holds an inverted box.
  if (!(low.x <= high.x && low.y <= high.y && low.z <= high.z)) return false;
  const OdGeMatrix3d toEye = worldToEye(pView);
  OdGeBoundBlock3d box;
  for (int corner = 0; corner < 8; ++corner)
  {
    OdGePoint3d point((corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y,
                      (corner & 4) ? high.z : low.z);
    box.extend(point.transformBy(toEye));
  }
  extents = box;
  return true;
}

#define CX_VP_DATA(Type, getter, setter)                                                   \
  Type OdDbAbstractViewportDataForDbVpTabRec::getter(const OdRxObject* pView) const        \
  {                                                                                        \
    return readable<OdDbViewportTableRecord>(pView)->getter();                             \
  }                                                                                        \
  void OdDbAbstractViewportDataForDbVpTabRec::setter(OdRxObject* pView, Type value) const  \
  {                                                                                        \
    change<OdDbViewportTableRecord>(pView, [&](OdDbViewportTableRecord* p) { p->setter(value); }); \
  }
#define CX_VP_DATA_REF(Type, getter, setter)                                                      \
  Type OdDbAbstractViewportDataForDbVpTabRec::getter(const OdRxObject* pView) const               \
  {                                                                                               \
    return readable<OdDbViewportTableRecord>(pView)->getter();                                    \
  }                                                                                               \
  void OdDbAbstractViewportDataForDbVpTabRec::setter(OdRxObject* pView, const Type& value) const  \
  {                                                                                               \
    change<OdDbViewportTableRecord>(pView, [&](OdDbViewportTableRecord* p) { p->setter(value); }); \
  }

CX_VP_DATA(bool, isUcsSavedWithViewport, setUcsPerViewport)
CX_VP_DATA(bool, isUcsFollowModeOn, setUcsFollowModeOn)
CX_VP_DATA(OdInt16, circleSides, setCircleSides)
CX_VP_DATA(bool, isGridOn, setGridOn)
CX_VP_DATA_REF(OdGePoint2d, gridIncrement, setGridIncrement)
CX_VP_DATA(bool, gridOption1, setGridOption1)
CX_VP_DATA(bool, gridOption2, setGridOption2)
CX_VP_DATA(bool, gridOption3, setGridOption3)
CX_VP_DATA(bool, gridOption4, setGridOption4)
CX_VP_DATA(OdInt16, gridMajor, setGridMajor)
CX_VP_DATA(bool, isUcsIconVisible, setUcsIconVisible)
CX_VP_DATA(bool, isUcsIconAtOrigin, setUcsIconAtOrigin)
CX_VP_DATA(bool, isSnapOn, setSnapOn)
CX_VP_DATA(bool, isIsometricSnap, setIsometricSnap)
CX_VP_DATA(double, snapAngle, setSnapAngle)
CX_VP_DATA_REF(OdGePoint2d, snapBase, setSnapBase)
CX_VP_DATA_REF(OdGePoint2d, snapIncrement, setSnapIncrement)
CX_VP_DATA(OdInt16, snapIsoPair, setSnapIsoPair)

#undef CX_VP_DATA
#undef CX_VP_DATA_REF

OdUInt64 OdDbAbstractViewportDataForDbVpTabRec::transientHandle(const OdRxObject* pView) const
{
  return readable<OdDbViewportTableRecord>(pView)->transientHandle();
}

void OdDbAbstractViewportDataForDbVpTabRec::setTransientHandle(OdRxObject* pView, OdUInt64 handle) const
{
  // A run-time value: the record takes it while open for read.
  const_cast<OdDbViewportTableRecord*>(readable<OdDbViewportTableRecord>(pView))->setTransientHandle(handle);
}

// Named view records ---------------------------------------------------------------

bool OdDbAbstractViewportDataForDbViewTabRec::hasUcs(const OdRxObject* pView) const
{
  const OdDbAbstractViewTableRecordImpl* pImpl = viewRecordImpl(pView);
  record(pView)->assertReadEnabled();
  return pImpl->m_ucsSaved;
}

bool OdDbAbstractViewportDataForDbViewTabRec::viewExtents(const OdRxObject*, OdGeBoundBlock3d&) const
{
  return false;
}

bool OdDbAbstractViewportDataForDbViewTabRec::isUcsSavedWithViewport(const OdRxObject* pView) const
{
  return hasUcs(pView);
}

void OdDbAbstractViewportDataForDbViewTabRec::setUcsPerViewport(OdRxObject* pView, bool ucsPerViewport) const
{
  OdDbAbstractViewTableRecordImpl* pImpl = viewRecordImpl(pView);
  if (ucsPerViewport) return;
  const_cast<OdDbAbstractViewTableRecord*>(record(pView))->assertWriteEnabled();
  pImpl->m_ucsSaved = false;
}

// The drawing aids of a named view: fixed answers, setters that change nothing.
#define CX_VIEW_CONSTANT(Type, getter, setter, value)                                           \
  Type OdDbAbstractViewportDataForDbViewTabRec::getter(const OdRxObject*) const { return value; } \
  void OdDbAbstractViewportDataForDbViewTabRec::setter(OdRxObject*, Type) const {}
#define CX_VIEW_CONSTANT_REF(Type, getter, setter, value)                                       \
  Type OdDbAbstractViewportDataForDbViewTabRec::getter(const OdRxObject*) const { return value; } \
  void OdDbAbstractViewportDataForDbViewTabRec::setter(OdRxObject*, const Type&) const {}

CX_VIEW_CONSTANT(bool, isUcsFollowModeOn, setUcsFollowModeOn, false)
CX_VIEW_CONSTANT(OdInt16, circleSides, setCircleSides, 100)
CX_VIEW_CONSTANT(bool, isGridOn, setGridOn, false)
CX_VIEW_CONSTANT_REF(OdGePoint2d, gridIncrement, setGridIncrement, OdGePoint2d(0, 0))
CX_VIEW_CONSTANT(bool, gridOption1, setGridOption1, true)
CX_VIEW_CONSTANT(bool, gridOption2, setGridOption2, true)
CX_VIEW_CONSTANT(bool, gridOption3, setGridOption3, true)
CX_VIEW_CONSTANT(bool, gridOption4, setGridOption4, false)
CX_VIEW_CONSTANT(OdInt16, gridMajor, setGridMajor, 5)
CX_VIEW_CONSTANT(bool, isUcsIconVisible, setUcsIconVisible, true)
CX_VIEW_CONSTANT(bool, isUcsIconAtOrigin, setUcsIconAtOrigin, true)
CX_VIEW_CONSTANT(bool, isSnapOn, setSnapOn, false)
CX_VIEW_CONSTANT(bool, isIsometricSnap, setIsometricSnap, false)
CX_VIEW_CONSTANT(double, snapAngle, setSnapAngle, 0.0)
CX_VIEW_CONSTANT_REF(OdGePoint2d, snapBase, setSnapBase, OdGePoint2d(0, 0))
CX_VIEW_CONSTANT_REF(OdGePoint2d, snapIncrement, setSnapIncrement, OdGePoint2d(1, 1))
CX_VIEW_CONSTANT(OdInt16, snapIsoPair, setSnapIsoPair, 0)
CX_VIEW_CONSTANT(OdUInt64, transientHandle, setTransientHandle, 0)

#undef CX_VIEW_CONSTANT
#undef CX_VIEW_CONSTANT_REF

// Registration ------------------------------------------------------------------------

void oddbRegisterViewportClasses()
{
  OdDbAbstractViewportData::registerClass();
  OdDbAbstractViewportDataForAbstractViewTabRec::registerClass();
  OdDbAbstractViewportDataForDbVpTabRec::registerClass();
  OdDbAbstractViewportDataForDbViewTabRec::registerClass();
  attach(OdDbViewportTableRecord::classDesc(), &viewportExtension());
  attach(viewRecordClass(), &viewExtension());
}

void oddbUnregisterViewportClasses()
{
  detach(viewRecordClass());
  detach(OdDbViewportTableRecord::classDesc());
  OdDbAbstractViewportDataForDbViewTabRec::unregisterClass();
  OdDbAbstractViewportDataForDbVpTabRec::unregisterClass();
  OdDbAbstractViewportDataForAbstractViewTabRec::unregisterClass();
  OdDbAbstractViewportData::unregisterClass();
}
