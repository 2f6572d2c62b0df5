// The shape entity: properties, name lookup, filing, drawing, transformation and audit.
#include "OdDbShapeImpl.h"

#include <cmath>
#include <cstdarg>

#include "DbEntityBaseHelpers.h"
#include "DbBuiltInClassMembers.h"
#include "DbEntityFieldSupport.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePlane.h"
#include "Gi/OdGiContext.h"
#include "Gi/OdGiTextStyle.h"
#include "Gi/OdGiWorldDraw.h"
#include "Gi/OdGiWorldGeometry.h"
#include "OdAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbHostAppServices.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableIterator.h"
#include "OdDbTextStyleTableRecord.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdObjectWithImpl.h"

using namespace entity_fields;

ODDB_BUILTIN_DEFINE_MEMBERS(OdDbShape, OdDbEntity, 33)

namespace
{
const wchar_t kShapeMarker[] = L"AcDbShape";
// The mark of a style value built from a shape-file style record.
const OdUInt16 kShapeFileStyleMark = 0x01;

bool isBag(const OdDbFiler* pFiler)
{
  return pFiler->filerType() == OdDbFiler::kBagFiler;
}

OdString messageText(OdDbDatabase* pDb, unsigned int id, ...)
{
  OdDbHostAppServices* pServices = pDb ? pDb->appServices() : nullptr;
  if (!pServices) return OdString();
  va_list args;
  va_start(args, id);
  OdString text = pServices->formatMessage(id, &args);
  va_end(args);
  return text;
}

void warn(OdDbDatabase* pDb, const OdString& message)
{
  OdDbHostAppServices* pServices = pDb ? pDb->appServices() : nullptr;
  if (pServices) pServices->warning(message);
}

// The record of the id when it is a text style record (null when the id
// does not open); OdError_NotThatKindOfClass for an object of another class.
OdDbTextStyleTableRecordPtr textStyleRecord(const OdDbObjectId& id)
{
  OdDbObjectPtr pObject = id.openObject(kOpenForRead);
  if (pObject.isNull()) return OdDbTextStyleTableRecordPtr();
  OdDbTextStyleTableRecord* pRecord = kindOf<OdDbTextStyleTableRecord>(pObject.get());
  if (!pRecord) throw OdError_NotThatKindOfClass(pObject->getRxClass(), OdDbTextStyleTableRecord::classDesc());
  return OdDbTextStyleTableRecordPtr(pRecord);
}

// The name of a shape number in a style; number 0 (the font's own record)
// names no shape.
OdString shapeNameOf(const OdDbObjectId& styleId, OdUInt16 number)
{
  return number ? oddbGetShapeName(styleId, number) : OdString();
}

// Calls visit with each record id of the drawing's text style table, erased
// records skipped, until it answers true.
template <class Visit>
void forEachTextStyle(OdDbDatabase* pDb, Visit visit)
{
  if (!pDb) return;
  OdDbObjectPtr pObject = pDb->getTextStyleTableId().openObject(kOpenForRead);
  OdDbSymbolTable* pTable = kindOf<OdDbSymbolTable>(pObject.get());
  if (!pTable) return;
  for (OdDbSymbolTableIteratorPtr pIter = pTable->newIterator(true, true); !pIter->done(); pIter->step())
    if (visit(pIter->getRecordId())) return;
}

// The shape found by name in the entity's style, else in the first
// shape-file style of the drawing that knows the name.
OdResult setShapeByName(OdDbShapeImpl* pImpl, OdDbDatabase* pDb, const OdString& name)
{
  pImpl->m_shapeNumber = 0;
  pImpl->m_cachedName = name;
  if (!pImpl->m_styleId.isNull()) pImpl->m_shapeNumber = oddbGetShapeNumber(pImpl->m_styleId, name);
  if (pImpl->m_shapeNumber == 0)
  {
    forEachTextStyle(pDb,
                     [&](const OdDbObjectId& id)
                     {
                       const OdUInt16 number = oddbGetShapeNumber(id, name);
                       if (!number) return false;
                       pImpl->m_shapeNumber = number;
                       pImpl->m_styleId = id;
                       pImpl->m_cachedName = shapeNameOf(id, number);
                       return true;
                     });
  }
  return pImpl->m_shapeNumber ? eOk : eRecordNotInTable;
}

OdDbDatabase* filingDatabase(const OdDbShapeImpl* pImpl, const OdDbFiler* pFiler)
{
  return pImpl->m_pDatabase ? pImpl->m_pDatabase : pFiler->database();
}

// A normal kept as (0, 0, +1) or (0, 0, -1) by the sign of z when x and y
// are exactly 0.
OdGeVector3d axialNormal(const OdGeVector3d& normal)
{
  if (normal.x == 0.0 && normal.y == 0.0) return OdGeVector3d(0.0, 0.0, normal.z > 0.0 ? 1.0 : -1.0);
  return normal;
}

// The angle of v about the z axis from the reference, in [0, 2 pi).
double angleAboutZ(const OdGeVector3d& reference, const OdGeVector3d& v)
{
  return reference.angleTo(v, OdGeVector3d::kZAxis);
}

// The value equal to angle modulo 2 pi nearest to near.
double nearestTurn(double angle, double near)
{
  const double kTwoPi = 6.283185307179586;
  double delta = std::fmod(angle - near, kTwoPi);
  if (delta > kTwoPi / 2) delta -= kTwoPi;
  if (delta <= -kTwoPi / 2) delta += kTwoPi;
  return near + delta;
}
}  // namespace

// ---------------------------------------------------------------------------
// Implementation

const OdString& OdDbShapeImpl::resolvedName() const
{
  if (m_cachedName.isEmpty()) m_cachedName = shapeNameOf(m_styleId, m_shapeNumber);
  return m_cachedName;
}

void OdDbShapeImpl::transformShapeBy(const OdGeMatrix3d& xform)
{
  const OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(m_normal);
  OdDb2dEntityImpl::transformBy(xform);
  const OdGeMatrix3d toPlane = OdGeMatrix3d::worldToPlane(m_normal);

  OdGeVector3d u = OdGeVector3d::kXAxis;
  u.rotateBy(m_rotation, OdGeVector3d::kZAxis);
  OdGeVector3d v = OdGeVector3d::kYAxis;
  v.rotateBy(m_rotation - m_oblique, OdGeVector3d::kZAxis);
  const bool mirrored = m_widthFactor < -1e-10;
  u *= std::fabs(m_widthFactor) * m_size;
  v *= m_size;

  const OdGeMatrix3d n = toPlane * xform * toWorld;
  u.transformBy(n);
  v.transformBy(n);
  m_position.transformBy(n);

  // A shape of no size (or one the matrix collapses) has no axes to follow:
  // its angles and factors stay.
  if (u.isZeroLength() || v.isZeroLength()) return;
  const double rotation = angleAboutZ(OdGeVector3d::kXAxis, u);
  // The slant is the same angle whichever turn of it is taken; keep the one
  // nearest to the old value, so that a matrix that keeps the slant keeps
  // the stored value too.
  m_oblique = nearestTurn(rotation - angleAboutZ(OdGeVector3d::kYAxis, v), m_oblique);
  m_rotation = rotation;
  m_size = v.length();
  m_widthFactor = u.length() / m_size;
  if (mirrored) m_widthFactor = -m_widthFactor;
}

void OdDbShapeImpl::audit(OdAuditInfo* pAuditInfo)
{
  OdDbEntityImpl::audit(pAuditInfo);
  if (!pAuditInfo) return;
  const bool noStyle = m_styleId.isNull();
  const bool noNumber = m_shapeNumber == 0;
  if (!noStyle && !noNumber) return;
  OdDbObjectPtr pObject = m_id.openObject(kOpenForRead, true);
  OdDbDatabase* pDb = m_pDatabase;
  const bool fix = pAuditInfo->fixErrors();
  const unsigned int findings[] = {noStyle ? unsigned(eMsgShapeStyleFontFileIsNotSet) : 0u,
                                   noNumber ? unsigned(eMsgShapeNumberIsNotSet) : 0u};
  for (unsigned int finding : findings)
  {
    if (!finding) continue;
    pAuditInfo->errorsFound(1);
    pAuditInfo->printError(pObject.get(), messageText(pDb, finding), messageText(pDb, eMsgInvalid),
                           messageText(pDb, eMsgRemoved));
    if (fix) pAuditInfo->errorsFixed(1);
  }
  if (fix && !pObject.isNull())
  {
    if (!pObject->isWriteEnabled()) pObject->upgradeOpen();
    pObject->erase(true);
  }
}

// ---------------------------------------------------------------------------
// The public part

OdRxObjectPtr OdDbShape::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbShape, OdDbShapeImpl>, kOdRxObjAttach);
}

OdDbShape::OdDbShape() : OdDbEntity(new OdDbShapeImpl) {}
OdDbShape::OdDbShape(OdDbEntityImpl* pImpl) : OdDbEntity(pImpl) {}
OdDbShape::~OdDbShape() = default;

OdGePoint3d OdDbShape::position() const
{
  assertReadEnabled();
  const OdDbShapeImpl* pImpl = OdDbShapeImpl::getImpl(this);
  return OdGeMatrix3d::planeToWorld(pImpl->m_normal) * pImpl->m_position;
}

void OdDbShape::setPosition(const OdGePoint3d& position)
{
  assertWriteEnabled();
  OdDbShapeImpl* pImpl = OdDbShapeImpl::getImpl(this);
  pImpl->m_position = OdGeMatrix3d::worldToPlane(pImpl->m_normal) * position;
}

double OdDbShape::size() const
{
  assertReadEnabled();
  return OdDbShapeImpl::getImpl(this)->m_size;
}

void OdDbShape::setSize(double size)
{
  assertWriteEnabled();
  OdDbShapeImpl::getImpl(this)->m_size = size;
}

double OdDbShape::rotation() const
{
  assertReadEnabled();
  return OdDbShapeImpl::getImpl(this)->m_rotation;
}

void OdDbShape::setRotation(double rotation)
{
  assertWriteEnabled();
  OdDbShapeImpl::getImpl(this)->m_rotation = rotation;
}

double OdDbShape::widthFactor() const
{
  assertReadEnabled();
  return OdDbShapeImpl::getImpl(this)->m_widthFactor;
}

void OdDbShape::setWidthFactor(double widthFactor)
{
  assertWriteEnabled();
  OdDbShapeImpl::getImpl(this)->m_widthFactor = widthFactor;
}

double OdDbShape::oblique() const
{
  assertReadEnabled();
  return OdDbShapeImpl::getImpl(this)->m_oblique;
}

void OdDbShape::setOblique(double oblique)
{
  assertWriteEnabled();
  OdDbShapeImpl::getImpl(this)->m_oblique = oblique;
}

double OdDbShape::thickness() const
{
  assertReadEnabled();
  return OdDbShapeImpl::getImpl(this)->thickness();
}

void OdDbShape::setThickness(double thickness)
{
  assertWriteEnabled();
  OdDbShapeImpl::getImpl(this)->setThickness(thickness);
}

OdGeVector3d OdDbShape::normal() const
{
  assertReadEnabled();
  return OdDbShapeImpl::getImpl(this)->m_normal;
}

void OdDbShape::setNormal(const OdGeVector3d& normal)
{
  assertWriteEnabled();
  OdDbShapeImpl::getImpl(this)->OdDb2dEntityImpl::setNormal(normal);
}

OdUInt16 OdDbShape::shapeNumber() const
{
  assertReadEnabled();
  return OdDbShapeImpl::getImpl(this)->m_shapeNumber;
}

void OdDbShape::setShapeNumber(OdUInt16 shapeNumber)
{
  assertWriteEnabled();
  OdDbShapeImpl* pImpl = OdDbShapeImpl::getImpl(this);
  pImpl->m_shapeNumber = shapeNumber;
  pImpl->m_cachedName.empty();
}

OdDbObjectId OdDbShape::styleId() const
{
  assertReadEnabled();
  return OdDbShapeImpl::getImpl(this)->m_styleId;
}

void OdDbShape::setStyleId(const OdDbObjectId& styleId)
{
  assertWriteEnabled();
  OdDbShapeImpl* pImpl = OdDbShapeImpl::getImpl(this);
  pImpl->m_styleId = styleId;
  pImpl->m_cachedName.empty();
}

OdString OdDbShape::name() const
{
  assertReadEnabled();
  return OdDbShapeImpl::getImpl(this)->resolvedName();
}

OdResult OdDbShape::setName(const OdString& name)
{
  assertWriteEnabled();
  OdDbShapeImpl* pImpl = OdDbShapeImpl::getImpl(this);
  return setShapeByName(pImpl, pImpl->m_pDatabase, name);
}

bool OdDbShape::isPlanar() const
{
  return true;
}

OdResult OdDbShape::getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const
{
  planarity = OdDb::kPlanar;
  plane.set(position(), OdDbShapeImpl::getImpl(this)->m_normal);
  return eOk;
}

void OdDbShape::entityCoordinateSystem(OdGeMatrix3d& xform) const
{
  assertReadEnabled();
  xform = OdGeMatrix3d::planeToWorld(OdDbShapeImpl::getImpl(this)->m_normal);
}

bool OdDbShape::worldDrawImpl(OdGiWorldDraw* pWd) const
{
  assertReadEnabled();
  const OdDbShapeImpl* pImpl = OdDbShapeImpl::getImpl(this);
  OdDbTextStyleTableRecordPtr pRecord = textStyleRecord(pImpl->m_styleId);
  if (pRecord.isNull()) return true;
  OdGiTextStyle style;
  fillGiTextStyle(pRecord, style);
  if (!(style.flags() & kShapeFileStyleMark)) return true;
  style.setBackward(false);
  style.setUpsideDown(false);
  style.setTextSize(pImpl->m_size);
  style.setXScale(std::fabs(pImpl->m_widthFactor));
  if (pImpl->m_widthFactor < -1e-10) style.setBackward(true);
  style.setObliquingAngle(pImpl->m_oblique);

  const OdGeMatrix3d frame = OdGeMatrix3d::translation(position().asVector()) *
                             OdGeMatrix3d::planeToWorld(pImpl->m_normal) *
                             OdGeMatrix3d::rotation(pImpl->m_rotation, OdGeVector3d::kZAxis, OdGePoint3d::kOrigin);
  OdGiWorldGeometry& geometry = pWd->geometry();
  geometry.pushModelTransform(frame);
  try
  {
    OdGePoint3d origin = OdGePoint3d::kOrigin;
    if (OdGiContext* pContext = pWd->context()) pContext->drawShape(pWd, origin, int(pImpl->m_shapeNumber), &style);
  }
  catch (...)
  {
    geometry.popModelTransform();
    throw;
  }
  geometry.popModelTransform();
  return true;
}

OdResult OdDbShape::applyTransformImpl(const OdGeMatrix3d& xform)
{
  assertWriteEnabled();
  OdDbShapeImpl::getImpl(this)->transformShapeBy(xform);
  transformXData(xform);
  return eOk;
}

// ---------------------------------------------------------------------------
// Filing

OdResult OdDbShape::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbEntity::readDwgFields(pFiler);
  if (res != eOk) return res;
  OdDbShapeImpl* pImpl = OdDbShapeImpl::getImpl(this);
  pImpl->m_position = finitePoint(pFiler->readPoint3d());
  pImpl->m_size = finiteOr(pFiler->readDouble(), 1.0);
  pImpl->m_rotation = finiteOrZero(pFiler->readDouble());
  pImpl->m_widthFactor = finiteOr(pFiler->readDouble(), 1.0);
  pImpl->m_oblique = finiteOrZero(pFiler->readDouble());
  pImpl->setThickness(finiteOrZero(pFiler->readDouble()));
  pImpl->m_shapeNumber = OdUInt16(pFiler->readInt16());
  pImpl->setNormalChecked(axialNormal(pFiler->readVector3d()), fileAuditInfo(pFiler), objectId());
  pImpl->m_styleId = pFiler->readHardPointerId();
  return eOk;
}

void OdDbShape::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbEntity::writeDwgFields(pFiler);
  const OdDbShapeImpl* pImpl = OdDbShapeImpl::getImpl(this);
  pFiler->writePoint3d(pImpl->m_position);
  pFiler->writeDouble(pImpl->m_size);
  pFiler->writeDouble(pImpl->m_rotation);
  pFiler->writeDouble(pImpl->m_widthFactor);
  pFiler->writeDouble(pImpl->m_oblique);
  pFiler->writeDouble(pImpl->thickness());
  pFiler->writeInt16(OdInt16(pImpl->m_shapeNumber));
  pFiler->writeVector3d(axialNormal(pImpl->m_normal));
  pFiler->writeHardPointerId(pImpl->m_styleId);
}

void OdDbShape::dxfOut(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  const OdDbShapeImpl* pImpl = OdDbShapeImpl::getImpl(this);
  if (pImpl->resolvedName().isEmpty() && !isBag(pFiler))
  {
    OdDbDatabase* pDb = filingDatabase(pImpl, pFiler);
    OdDbObjectPtr pStyle = pImpl->m_styleId.openObject(kOpenForRead);
    const OdDbTextStyleTableRecord* pRecord = kindOf<OdDbTextStyleTableRecord>(pStyle.get());
    const OdString font = pRecord ? pRecord->fileName() : messageText(pDb, eMsgShapeStyleFontFileIsNotSet);
    warn(pDb, messageText(pDb, eMsgCantGetShapeNameWithout, font.c_str()));
    return;
  }
  OdDbEntity::dxfOut(pFiler);
}

OdResult OdDbShape::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbEntity::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (!pFiler->atSubclassMarker(OdString(kShapeMarker))) return eOk;
  OdDbShapeImpl* pImpl = OdDbShapeImpl::getImpl(this);
  while (!pFiler->atEndOfSubclass())
  {
    const int code = pFiler->nextGroupCode();
    switch (code)
    {
      case 2:
      {
        const OdString name = pFiler->readString();
        OdDbDatabase* pDb = filingDatabase(pImpl, pFiler);
        if (setShapeByName(pImpl, pDb, name) != eOk && !fileAuditInfo(pFiler))
          warn(pDb, messageText(pDb, eMsgCantResolveShapeName, name.c_str()));
        break;
      }
      case 10:
      {
        OdGePoint3d position;
        pFiler->readPoint3d(position);
        pImpl->m_position = finitePoint(position);
        break;
      }
      case 39:
        pImpl->setThickness(finiteOrZero(pFiler->readDouble()));
        break;
      case 40:
        pImpl->m_size = finiteOr(pFiler->readDouble(), 1.0);
        break;
      case 41:
        pImpl->m_widthFactor = finiteOr(pFiler->readDouble(), 1.0);
        break;
      case 50:
        pImpl->m_rotation = finiteOrZero(pFiler->readAngle());
        break;
      case 51:
        pImpl->m_oblique = finiteOrZero(pFiler->readAngle());
        break;
      case 70:
      {
        pImpl->m_shapeNumber = OdUInt16(pFiler->readInt16());
        pImpl->m_cachedName.empty();
        // The name of the number in the first shape-file style that has it;
        // the style itself stays as it is.
        if (pImpl->m_pDatabase && pImpl->m_shapeNumber)
        {
          forEachTextStyle(pImpl->m_pDatabase,
                           [&](const OdDbObjectId& id)
                           {
                             pImpl->m_cachedName = shapeNameOf(id, pImpl->m_shapeNumber);
                             return !pImpl->m_cachedName.isEmpty();
                           });
        }
        break;
      }
      case 210:
      {
        OdGeVector3d normal;
        pFiler->readVector3d(normal);
        pImpl->setNormalChecked(normal, fileAuditInfo(pFiler), objectId());
        break;
      }
      default:
        entity_fields::readCommonDxfGroup(this, pFiler, code);
        break;
    }
  }
  return eOk;
}

void OdDbShape::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbEntity::writeDxfFields(pFiler);
  const OdDbShapeImpl* pImpl = OdDbShapeImpl::getImpl(this);
  const bool bag = isBag(pFiler);
  pFiler->writeSubclassMarker(OdString(kShapeMarker));
  if (bag)
    pFiler->writeDouble(39, pImpl->thickness());
  else
    pFiler->writeDoubleIfNotDefault(39, pImpl->thickness(), 0.0);
  pFiler->writePoint3d(10, pImpl->m_position);
  pFiler->writeDouble(40, pImpl->m_size);
  const OdString& name = pImpl->resolvedName();
  if (name.isEmpty())
    pFiler->writeInt16(70, OdInt16(pImpl->m_shapeNumber));
  else
    pFiler->writeString(2, name);
  if (bag)
  {
    pFiler->writeAngle(50, pImpl->m_rotation);
    pFiler->writeDouble(41, pImpl->m_widthFactor);
    pFiler->writeAngle(51, pImpl->m_oblique);
    pFiler->writeVector3d(210, pImpl->m_normal, 16);
  }
  else
  {
    pFiler->writeAngleIfNotDefault(50, pImpl->m_rotation, 0.0);
    pFiler->writeDoubleIfNotDefault(41, pImpl->m_widthFactor, 1.0);
    pFiler->writeAngleIfNotDefault(51, pImpl->m_oblique, 0.0);
    pFiler->writeVector3dIfNotDefault(210, pImpl->m_normal, OdGeVector3d::kZAxis, 16);
  }
}

OdResult OdDbShape::readDxfFieldsR12(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  OdDbShapeImpl* pImpl = OdDbShapeImpl::getImpl(this);
  const bool bag = isBag(pFiler);
  OdGeVector3d normal(0.0, 0.0, 0.0);
  R12InsertionPoint insertion;
  while (!pFiler->atEndOfObject() && !pFiler->atExtendedData())
  {
    const int code = pFiler->nextGroupCode();
    if (insertion.read(pFiler, code, bag, pImpl->m_position)) continue;
    switch (code)
    {
      case 2:
        setShapeByName(pImpl, filingDatabase(pImpl, pFiler), pFiler->readString());
        break;
      case 39:
        pImpl->setThickness(finiteOrZero(pFiler->readDouble()));
        break;
      case 40:
        pImpl->m_size = finiteOr(pFiler->readDouble(), 1.0);
        break;
      case 41:
        pImpl->m_widthFactor = finiteOr(pFiler->readDouble(), 1.0);
        break;
      case 50:
        pImpl->m_rotation = finiteOrZero(pFiler->readAngle());
        break;
      case 51:
        pImpl->m_oblique = finiteOrZero(pFiler->readAngle());
        break;
      default:
        if (!oddbReadDxfNormalGroup(pFiler, code, bag, normal)) entity_fields::readCommonDxfGroup(this, pFiler, code);
        break;
    }
  }
  if (!(normal.x == 0.0 && normal.y == 0.0 && normal.z == 0.0))
    pImpl->setNormalChecked(normal, fileAuditInfo(pFiler), objectId());
  insertion.apply(pImpl->m_position);
  return eOk;
}

void OdDbShape::writeDxfFieldsR12(OdDbDxfFiler* pFiler) const
{
  OdDbEntity::writeDxfFieldsR12(pFiler);
  const OdDbShapeImpl* pImpl = OdDbShapeImpl::getImpl(this);
  pFiler->writeDoubleIfNotDefault(39, pImpl->thickness(), 0.0);
  if (pFiler->dwgVersion() <= 11)
    pFiler->writePoint2d(10, OdGePoint2d(pImpl->m_position.x, pImpl->m_position.y));
  else
    pFiler->writePoint3d(10, pImpl->m_position);
  pFiler->writeDouble(40, pImpl->m_size);
  pFiler->writeString(2, pImpl->resolvedName());
  pFiler->writeAngleIfNotDefault(50, pImpl->m_rotation, 0.0);
  pFiler->writeDoubleIfNotDefault(41, pImpl->m_widthFactor, 1.0);
  pFiler->writeAngleIfNotDefault(51, pImpl->m_oblique, 0.0);
  if (pFiler->dwgVersion() > 11)
    pFiler->writeVector3dIfNotDefault(210, pImpl->m_normal, OdGeVector3d::kZAxis, 16);
}
