// Single-line text in DWG, DXF and R12 DXF files.
#include <cmath>

#include "DbEntityBaseHelpers.h"
#include "DbDwgCompactValues.h"
#include "DbEntityFieldSupport.h"
#include "Ge/OdGePoint2d.h"
#include "OdDbDatabase.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbTextImpl.h"

using namespace entity_fields;

namespace
{
const wchar_t kTextMarker[] = L"AcDbText";

// Bits of the DWG data flags: a set bit means the field is absent.
enum DataFlags : OdUInt8
{
  kNoElevation = 0x01,
  kNoAlignmentPoint = 0x02,
  kNoOblique = 0x04,
  kNoRotation = 0x08,
  kNoWidthFactor = 0x10,
  kNoGenerationFlags = 0x20,
  kNoHorizontalMode = 0x40,
  kNoVerticalMode = 0x80
};

bool isBag(const OdDbFiler* pFiler)
{
  return pFiler->filerType() == OdDbFiler::kBagFiler;
}

bool isZero(double value)
{
  return std::fabs(value) <= 1e-10;
}

// The bit-stream forms when the R2000 layout applies, else null.
const OdDbDwgCompactValues* r2000Forms(OdDbDwgFiler* pFiler)
{
  if (pFiler->filerType() != OdDbFiler::kFileFiler || pFiler->dwgVersion() < 22) return nullptr;
  return oddbDwgCompactValuesFor(pFiler);
}

// A mode byte from a 16-bit file value: values outside 0..255 keep only the
// low byte, so that no later computation indexes with them.
OdUInt8 modeByte(OdInt16 value)
{
  return OdUInt8(value & 0xFF);
}
}  // namespace

OdResult OdDbText::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbEntity::readDwgFields(pFiler);
  if (res != eOk) return res;
  OdDbTextImpl* pImpl = OdDbTextImpl::getImpl(this);
  if (const OdDbDwgCompactValues* pForms = r2000Forms(pFiler))
  {
    pImpl->m_widthFactor = 1.0;
    const OdUInt8 flags = pFiler->readUInt8();
    const double elevation = (flags & kNoElevation) ? 0.0 : finiteOrZero(pForms->readRawDouble(pFiler));
    const OdGePoint2d position = pFiler->readPoint2d();
    pImpl->setPositionRaw(finitePoint(OdGePoint3d(position.x, position.y, elevation)));
    if (!(flags & kNoAlignmentPoint))
    {
      const double x = pForms->readDoubleWithDefault(pFiler, position.x);
      const double y = pForms->readDoubleWithDefault(pFiler, position.y);
      pImpl->setAlignmentPointRaw(finitePoint(OdGePoint3d(x, y, elevation)));
    }
    pImpl->setNormalChecked(readBitExtrusion(pFiler), fileAuditInfo(pFiler), objectId());
    pImpl->setThickness(finiteOrZero(readBitThickness(pFiler)));
    pImpl->m_oblique = (flags & kNoOblique) ? 0.0 : finiteOrZero(pForms->readRawDouble(pFiler));
    pImpl->setRotationRaw((flags & kNoRotation) ? 0.0 : finiteOrZero(pForms->readRawDouble(pFiler)));
    pImpl->m_height = finiteOrZero(pForms->readRawDouble(pFiler));
    if (!(flags & kNoWidthFactor)) pImpl->m_widthFactor = finiteOr(pForms->readRawDouble(pFiler), 1.0);
    pImpl->m_textString = pFiler->readString();
    pImpl->setMirrorFlags((flags & kNoGenerationFlags) ? 0 : pFiler->readInt16());
    pImpl->m_horizontalMode = (flags & kNoHorizontalMode) ? 0 : modeByte(pFiler->readInt16());
    pImpl->m_verticalMode = (flags & kNoVerticalMode) ? 0 : modeByte(pFiler->readInt16());
  }
  else
  {
    const double elevation = finiteOrZero(pFiler->readDouble());
    const OdGePoint2d position = pFiler->readPoint2d();
    const OdGePoint2d alignment = pFiler->readPoint2d();
    pImpl->setPositionRaw(finitePoint(OdGePoint3d(position.x, position.y, elevation)));
    pImpl->setAlignmentPointRaw(finitePoint(OdGePoint3d(alignment.x, alignment.y, elevation)));
    pImpl->setNormalChecked(readBitExtrusion(pFiler), fileAuditInfo(pFiler), objectId());
    pImpl->setThickness(finiteOrZero(readBitThickness(pFiler)));
    pImpl->m_oblique = finiteOrZero(pFiler->readDouble());
    pImpl->setRotationRaw(finiteOrZero(pFiler->readDouble()));
    pImpl->m_height = finiteOrZero(pFiler->readDouble());
    pImpl->m_widthFactor = finiteOr(pFiler->readDouble(), 1.0);
    pImpl->m_textString = pFiler->readString();
    pImpl->setMirrorFlags(pFiler->readInt16());
    pImpl->m_horizontalMode = modeByte(pFiler->readInt16());
    pImpl->m_verticalMode = modeByte(pFiler->readInt16());
  }
  try
  {
    pImpl->setTextStyleId(pFiler->readHardPointerId());
  }
  catch (const OdError& e)
  {
    if (e.code() != eInvalidKey) throw;
  }
  if (pFiler->filerType() == OdDbFiler::kWblockCloneFiler) pImpl->m_styleStamp = 0xFFFF;
  return eOk;
}

void OdDbText::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertOpenForRead();
  OdDbEntity::writeDwgFields(pFiler);
  OdDbTextImpl* pImpl = OdDbTextImpl::getImpl(this);
  const OdUInt8 mirror = OdUInt8(pImpl->m_generationFlags & OdDbTextImpl::kMirrorBits);
  if (const OdDbDwgCompactValues* pForms = r2000Forms(pFiler))
  {
    OdUInt8 flags = 0;
    if (isZero(pImpl->m_elevation)) flags |= kNoElevation;
    if (isZero(pImpl->m_alignmentPoint.x) && isZero(pImpl->m_alignmentPoint.y)) flags |= kNoAlignmentPoint;
    if (isZero(pImpl->m_oblique)) flags |= kNoOblique;
    if (isZero(pImpl->m_rotation)) flags |= kNoRotation;
    if (isZero(pImpl->m_widthFactor - 1.0)) flags |= kNoWidthFactor;
    if (mirror == 0) flags |= kNoGenerationFlags;
    if (pImpl->m_horizontalMode == 0) flags |= kNoHorizontalMode;
    if (pImpl->m_verticalMode == 0) flags |= kNoVerticalMode;
    pFiler->writeUInt8(flags);
    if (!(flags & kNoElevation)) pForms->writeRawDouble(pFiler, pImpl->m_elevation);
    pFiler->writePoint2d(pImpl->m_position);
    if (!(flags & kNoAlignmentPoint))
    {
      pForms->writeDoubleWithDefault(pFiler, pImpl->m_alignmentPoint.x, pImpl->m_position.x);
      pForms->writeDoubleWithDefault(pFiler, pImpl->m_alignmentPoint.y, pImpl->m_position.y);
    }
    writeBitExtrusion(pFiler, pImpl->m_normal);
    writeBitThickness(pFiler, pImpl->thickness());
    if (!(flags & kNoOblique)) pForms->writeRawDouble(pFiler, pImpl->m_oblique);
    if (!(flags & kNoRotation)) pForms->writeRawDouble(pFiler, pImpl->m_rotation);
    pForms->writeRawDouble(pFiler, pImpl->m_height);
    if (!(flags & kNoWidthFactor)) pForms->writeRawDouble(pFiler, pImpl->m_widthFactor);
    pFiler->writeString(pImpl->m_textString);
    if (!(flags & kNoGenerationFlags)) pFiler->writeInt16(mirror);
    if (!(flags & kNoHorizontalMode)) pFiler->writeInt16(pImpl->m_horizontalMode);
    if (!(flags & kNoVerticalMode)) pFiler->writeInt16(pImpl->m_verticalMode);
  }
  else
  {
    pFiler->writeDouble(pImpl->m_elevation);
    pFiler->writePoint2d(pImpl->m_position);
    pFiler->writePoint2d(pImpl->m_alignmentPoint);
    writeBitExtrusion(pFiler, pImpl->m_normal);
    writeBitThickness(pFiler, pImpl->thickness());
    pFiler->writeDouble(pImpl->m_oblique);
    pFiler->writeDouble(pImpl->m_rotation);
    pFiler->writeDouble(pImpl->m_height);
    pFiler->writeDouble(pImpl->m_widthFactor);
    pFiler->writeString(pImpl->m_textString);
    pFiler->writeInt16(mirror);
    pFiler->writeInt16(pImpl->m_horizontalMode);
    pFiler->writeInt16(pImpl->m_verticalMode);
  }
  pFiler->writeHardPointerId(pImpl->textStyleId());
}

void OdDbText::writeTextDxfGroups(OdDbDxfFiler* pFiler) const
{
  OdDbTextImpl* pImpl = OdDbTextImpl::getImpl(this);
  const bool bag = isBag(pFiler);
  pFiler->writeSubclassMarker(OdString(kTextMarker));
  pFiler->writeDoubleIfNotDefault(39, pImpl->thickness(), 0.0);
  pFiler->writePoint3d(10, OdGePoint3d(pImpl->m_position.x, pImpl->m_position.y, pImpl->m_elevation));
  pFiler->writeDouble(40, bag ? height() : pImpl->m_height);
  pFiler->writeString(1, pImpl->m_textString);
  const OdUInt8 mirror = OdUInt8(pImpl->m_generationFlags & OdDbTextImpl::kMirrorBits);
  if (bag)
  {
    pFiler->writeAngle(50, pImpl->m_rotation);
    pFiler->writeDouble(41, pImpl->m_widthFactor);
    pFiler->writeAngle(51, pImpl->m_oblique);
    pFiler->writeString(7, pImpl->textStyleName());
    pFiler->writeInt16(71, mirror);
    pFiler->writeInt16(72, pImpl->m_horizontalMode);
    pFiler->writePoint3d(11, OdGePoint3d(pImpl->m_alignmentPoint.x, pImpl->m_alignmentPoint.y, pImpl->m_elevation));
    pFiler->writeVector3d(210, pImpl->m_normal, 16);
    return;
  }
  pFiler->writeAngleIfNotDefault(50, pImpl->m_rotation, 0.0);
  pFiler->writeDoubleIfNotDefault(41, pImpl->m_widthFactor, 1.0);
  pFiler->writeAngleIfNotDefault(51, pImpl->m_oblique, 0.0);
  OdDbDatabase* pDb = database();
  const OdDbObjectId styleId = pImpl->textStyleId();
  if (pFiler->includesDefaultValues() || !pDb || styleId != pDb->firstTextStyleId())
    pFiler->writeString(7, pImpl->textStyleName());
  pFiler->writeInt16IfNotDefault(71, mirror, 0);
  pFiler->writeInt16IfNotDefault(72, pImpl->m_horizontalMode, 0);
  if (pImpl->m_horizontalMode != 0 || pImpl->m_verticalMode != 0)
    pFiler->writePoint3d(11, OdGePoint3d(pImpl->m_alignmentPoint.x, pImpl->m_alignmentPoint.y, pImpl->m_elevation));
  pFiler->writeVector3dIfNotDefault(210, pImpl->m_normal, OdGeVector3d::kZAxis, 16);
}

void OdDbText::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertOpenForRead();
  OdDbEntity::writeDxfFields(pFiler);
  writeTextDxfGroups(pFiler);
  pFiler->writeSubclassMarker(OdString(kTextMarker));
  const OdDbTextImpl* pImpl = OdDbTextImpl::getImpl(this);
  if (isBag(pFiler))
    pFiler->writeInt16(73, pImpl->m_verticalMode);
  else
    pFiler->writeInt16IfNotDefault(73, pImpl->m_verticalMode, 0);
}

OdResult OdDbText::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbEntity::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (!pFiler->atSubclassMarker(OdString(kTextMarker))) return eOk;
  OdDbTextImpl* pImpl = OdDbTextImpl::getImpl(this);
  const bool bag = isBag(pFiler);
  OdGePoint3d position, alignment;
  double positionZ = 0.0;
  while (!pFiler->atEndOfSubclass())
  {
    const int code = pFiler->nextGroupCode();
    switch (code)
    {
      case 1:
        pImpl->m_textString = pFiler->readString();
        break;
      case 7:
        pImpl->setTextStyleByName(pFiler, pFiler->readString(), this);
        break;
      case 10:
        pFiler->readPoint3d(position);
        position = finitePoint(position);
        alignment.z = position.z;
        positionZ = position.z;
        break;
      case 11:
        pFiler->readPoint3d(alignment);
        alignment = finitePoint(alignment);
        position.z = alignment.z;
        break;
      case 39:
        pImpl->setThickness(finiteOrZero(pFiler->readDouble()));
        break;
      case 40:
      {
        const double value = finiteOrZero(pFiler->readDouble());
        if (bag)
          setHeight(value);
        else
          pImpl->m_height = value;
        break;
      }
      case 41:
        pImpl->m_widthFactor = finiteOr(pFiler->readDouble(), 1.0);
        break;
      case 50:
      {
        const double angle = finiteOrZero(pFiler->readAngle());
        if (bag)
          pImpl->m_rotation = angle;
        else
          pImpl->setRotationRaw(angle);
        break;
      }
      case 51:
        pImpl->m_oblique = finiteOrZero(pFiler->readAngle());
        break;
      case 71:
        pImpl->setMirrorFlags(pFiler->readInt16());
        break;
      case 72:
        pImpl->m_horizontalMode = modeByte(pFiler->readInt16());
        break;
      case 73:
        pImpl->m_verticalMode = modeByte(pFiler->readInt16());
        break;
      case 210:
      {
        OdGeVector3d normal;
        pFiler->readVector3d(normal);
        pImpl->setNormalChecked(normal, fileAuditInfo(pFiler), objectId());
        break;
      }
      default:
        pImpl->readCommonDxfGroup(pFiler, code);
        break;
    }
  }
  if (bag) position.z = alignment.z = positionZ;
  pImpl->setPositionRaw(position);
  pImpl->setAlignmentPointRaw(alignment);
  if (pImpl->m_height <= 0.0 && pFiler->filerType() == OdDbFiler::kFileFiler && database())
    pImpl->m_height = finiteOrZero(database()->getTEXTSIZE());
  if (pFiler->atSubclassMarker(OdString(kTextMarker)))
  {
    while (!pFiler->atEndOfSubclass())
    {
      const int code = pFiler->nextGroupCode();
      if (code == 73)
        pImpl->m_verticalMode = modeByte(pFiler->readInt16());
      else
        pImpl->readCommonDxfGroup(pFiler, code);
    }
  }
  return eOk;
}

void OdDbText::writeDxfFieldsR12(OdDbDxfFiler* pFiler) const
{
  OdDbEntity::writeDxfFieldsR12(pFiler);
  OdDbTextImpl* pImpl = OdDbTextImpl::getImpl(this);
  const int version = pFiler->dwgVersion();
  pFiler->writeDoubleIfNotDefault(39, pImpl->thickness(), 0.0);
  if (version < 12)
  {
    pFiler->writeDoubleIfNotDefault(38, pImpl->m_elevation, 0.0);
    pFiler->writePoint2d(10, pImpl->m_position);
  }
  else
    pFiler->writePoint3d(10, OdGePoint3d(pImpl->m_position.x, pImpl->m_position.y, pImpl->m_elevation));
  pFiler->writeDouble(40, pImpl->m_height);
  pFiler->writeString(1, pImpl->m_textString);
  pFiler->writeAngleIfNotDefault(50, pImpl->m_rotation, 0.0);
  pFiler->writeDoubleIfNotDefault(41, pImpl->m_widthFactor, 1.0);
  pFiler->writeAngleIfNotDefault(51, pImpl->m_oblique, 0.0);
  OdDbDatabase* pDb = database();
  if (!pDb || pImpl->textStyleId() != pDb->firstTextStyleId()) pFiler->writeString(7, pImpl->textStyleName());
  pFiler->writeInt16IfNotDefault(71, OdInt16(pImpl->m_generationFlags & OdDbTextImpl::kMirrorBits), 0);
  pFiler->writeInt16IfNotDefault(72, pImpl->m_horizontalMode, 0);
  const OdGePoint3d alignment(pImpl->m_alignmentPoint.x, pImpl->m_alignmentPoint.y, pImpl->m_elevation);
  if (pImpl->m_horizontalMode != 0)
  {
    if (version < 12)
      pFiler->writePoint2d(11, pImpl->m_alignmentPoint);
    else
      pFiler->writePoint3d(11, alignment);
  }
  else if (pImpl->m_verticalMode != 0 && version > 13)
    pFiler->writePoint3d(11, alignment);
  if (version > 11) pFiler->writeVector3dIfNotDefault(210, pImpl->m_normal, OdGeVector3d::kZAxis, 16);
  if (version > 13 && !pImpl->hasR12AttributeGroups()) pFiler->writeInt16IfNotDefault(73, pImpl->m_verticalMode, 0);
}

OdResult OdDbText::readDxfFieldsR12(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  OdDbTextImpl* pImpl = OdDbTextImpl::getImpl(this);
  const bool bag = isBag(pFiler);
  OdGePoint3d position, alignment;
  OdGeVector3d normal(0.0, 0.0, 1.0);
  double elevation = 0.0;
  bool zSeen = false;
  while (!pFiler->atEndOfObject() && !pFiler->atExtendedData())
  {
    const int code = pFiler->nextGroupCode();
    if (pImpl->readR12AttributeGroup(pFiler, code)) continue;
    switch (code)
    {
      case 1:
        pImpl->m_textString = pFiler->readString();
        break;
      case 7:
        pImpl->setTextStyleByName(pFiler, pFiler->readString(), this);
        break;
      case 10:
        if (bag)
          pFiler->readPoint3d(position);
        else
          position.x = pFiler->readDouble();
        break;
      case 20:
        position.y = pFiler->readDouble();
        break;
      case 30:
        position.z = pFiler->readDouble();
        alignment.z = position.z;
        zSeen = true;
        break;
      case 11:
        if (bag)
          pFiler->readPoint3d(alignment);
        else
          alignment.x = pFiler->readDouble();
        break;
      case 21:
        alignment.y = pFiler->readDouble();
        break;
      case 31:
        alignment.z = pFiler->readDouble();
        break;
      case 38:
        elevation = finiteOrZero(pFiler->readDouble());
        break;
      case 39:
        pImpl->setThickness(finiteOrZero(pFiler->readDouble()));
        break;
      case 40:
        pImpl->m_height = finiteOrZero(pFiler->readDouble());
        break;
      case 41:
        pImpl->m_widthFactor = finiteOr(pFiler->readDouble(), 1.0);
        break;
      case 50:
        pImpl->setRotationRaw(finiteOrZero(pFiler->readAngle()));
        break;
      case 51:
        pImpl->m_oblique = finiteOrZero(pFiler->readAngle());
        break;
      case 71:
        pImpl->setMirrorFlags(pFiler->readInt16());
        break;
      case 72:
        pImpl->m_horizontalMode = modeByte(pFiler->readInt16());
        break;
      case 73:
        pImpl->m_verticalMode = modeByte(pFiler->readInt16());
        break;
      default:
        if (!oddbReadDxfNormalGroup(pFiler, code, bag, normal)) pImpl->readCommonDxfGroup(pFiler, code);
        break;
    }
  }
  if (!normal.isEqualTo(OdGeVector3d::kZAxis)) pImpl->setNormalChecked(normal, fileAuditInfo(pFiler), objectId());
  if (!isZero(elevation) && !zSeen) position.z = alignment.z = elevation;
  pImpl->setPositionRaw(finitePoint(position));
  pImpl->setAlignmentPointRaw(finitePoint(alignment));
  if (pImpl->m_height <= 0.0 && database() && pImpl->takesTextSizeForNoHeight())
    pImpl->m_height = finiteOrZero(database()->getTEXTSIZE());
  return eOk;
}
