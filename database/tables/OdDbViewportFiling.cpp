// Viewport records in DWG, DXF and R12 DXF form, and the corner check after every read.
#include "OdAuditInfo.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbViewportTableRecordImpl.h"
#include "OdResultMessages.h"

namespace
{
const int kLastVersionWithoutUcs = 21;
const int kVersionWithoutSnapBase = 26;
const int kFirstVersionWithLighting = 26;
const wchar_t kRecordMarker[] = L"AcDbViewportTableRecord";

OdDbViewportTableRecordImpl* vpImpl(const OdDbViewportTableRecord* pRecord)
{
  return OdDbViewportTableRecordImpl::getImpl(pRecord);
}

OdInt16 ucsIconBits(const OdDbViewportTableRecordImpl* pImpl, bool bWithBit2)
{
  int bits = (pImpl->m_ucsIconVisible ? 1 : 0) | (pImpl->m_ucsIconAtOrigin ? 2 : 0);
  if (bWithBit2 && pImpl->m_ucsIconBit2) bits |= 4;
  return OdInt16(bits);
}

// Group 41 holds the width divided by the height.
double widthRatio(const OdDbViewportTableRecordImpl* pImpl)
{
  return pImpl->m_height == 0.0 ? 0.0 : pImpl->m_width / pImpl->m_height;
}


// The groups that the R12 and the later forms share; false for any other.
bool readCommonGroup(OdDbDxfFiler* pFiler, int code, OdDbViewportTableRecordImpl* pImpl, bool bR12)
{
  switch (code)
  {
    case 2:
      pImpl->setNameRaw(pFiler->readString());
      return true;
    case 10:
      pFiler->readPoint2d(pImpl->m_lowerLeft);
      return true;
    case 11:
      pFiler->readPoint2d(pImpl->m_upperRight);
      return true;
    case 12:
      pFiler->readPoint2d(pImpl->m_center);
      return true;
    case 13:
      pFiler->readPoint2d(pImpl->m_snapBase);
      return true;
    case 14:
      pFiler->readPoint2d(pImpl->m_snapIncrement);
      return true;
    case 15:
      pFiler->readPoint2d(pImpl->m_gridIncrement);
      return true;
    case 16:
      pFiler->readVector3d(pImpl->m_viewDirection);
      return true;
    case 17:
      pFiler->readPoint3d(pImpl->m_target);
      return true;
    case 40:
      pImpl->m_height = pFiler->readDouble();
      return true;
    case 41:
      // The height read so far: group 40 comes first in the files.
      pImpl->m_width = pFiler->readDouble() * pImpl->m_height;
      return true;
    case 42:
      pImpl->m_lensLength = pFiler->readDouble();
      return true;
    case 43:
      pImpl->m_frontClip = pFiler->readDouble();
      return true;
    case 44:
      pImpl->m_backClip = pFiler->readDouble();
      return true;
    case 50:
      pImpl->m_snapAngle = pFiler->readAngle();
      return true;
    case 51:
      pImpl->m_twist = pFiler->readAngle();
      return true;
    case 68:
      pImpl->m_group68 = pFiler->readInt16();
      return true;
    case 69:
      pImpl->m_group69 = pFiler->readInt16();
      return true;
    case 70:
      pImpl->setFlags(OdUInt8(pFiler->readInt16() & 0xFF));
      return true;
    case 71:
      pImpl->m_viewMode = OdUInt8((pFiler->readInt16() ^ OdViInfo::kFrontClipAtEye) & 0xFF);
      return true;
    case 72:
      pImpl->m_circleSides = pFiler->readInt16();
      return true;
    case 73:
      pImpl->m_fastZoom = pFiler->readInt16() == 1;
      return true;
    case 74:
    {
      const OdInt16 bits = pFiler->readInt16();
      pImpl->m_ucsIconVisible = (bits & 1) != 0;
      pImpl->m_ucsIconAtOrigin = (bits & 2) != 0;
      if (!bR12) pImpl->m_ucsIconBit2 = (bits & 4) != 0;
      return true;
    }
    case 75:
      pImpl->m_snapOn = pFiler->readInt16() == 1;
      return true;
    case 76:
      pImpl->m_gridOn = pFiler->readInt16() == 1;
      return true;
    case 77:
      pImpl->m_isometricSnap = pFiler->readInt16() == 1;
      return true;
    case 78:
      pImpl->m_snapIsoPair = pFiler->readInt16();
      return true;
    default:
      return false;
  }
}

// The groups up to 78 that both DXF forms write.
void writeCommonGroups(OdDbDxfFiler* pFiler, const OdDbViewportTableRecordImpl* pImpl, bool bR12)
{
  pFiler->writePoint2d(10, pImpl->m_lowerLeft);
  pFiler->writePoint2d(11, pImpl->m_upperRight);
  pFiler->writePoint2d(12, pImpl->m_center);
  pFiler->writePoint2d(13, pImpl->m_snapBase);
  pFiler->writePoint2d(14, pImpl->m_snapIncrement);
  pFiler->writePoint2d(15, pImpl->m_gridIncrement);
  pFiler->writeVector3d(16, pImpl->m_viewDirection);
  pFiler->writePoint3d(17, pImpl->m_target);
  pFiler->writeDouble(40, pImpl->m_height);
  pFiler->writeDouble(41, widthRatio(pImpl));
  pFiler->writeDouble(42, pImpl->m_lensLength);
  pFiler->writeDouble(43, pImpl->m_frontClip);
  pFiler->writeDouble(44, pImpl->m_backClip);
  pFiler->writeAngle(50, pImpl->m_snapAngle);
  pFiler->writeAngle(51, pImpl->m_twist);
  pFiler->writeInt16(71, OdInt16(pImpl->m_viewMode ^ OdViInfo::kFrontClipAtEye));
  pFiler->writeInt16(72, pImpl->m_circleSides);
  pFiler->writeInt16(73, pImpl->m_fastZoom ? 1 : 0);
  pFiler->writeInt16(74, ucsIconBits(pImpl, !bR12));
  pFiler->writeInt16(75, pImpl->m_snapOn ? 1 : 0);
  pFiler->writeInt16(76, pImpl->m_gridOn ? 1 : 0);
  pFiler->writeInt16(77, pImpl->m_isometricSnap ? 1 : 0);
  pFiler->writeInt16(78, pImpl->m_snapIsoPair);
}
}  // namespace

void OdDbViewportTableRecordImpl::validateCorners(OdDbFiler* pFiler, const OdDbObject* pRecord)
{
  // Written so that NaN fails.
  const bool bInRange = m_lowerLeft.x >= 0.0 && m_lowerLeft.y >= 0.0 && m_upperRight.x <= 1.0 &&
                        m_upperRight.y <= 1.0 && m_lowerLeft.x < m_upperRight.x &&
                        m_lowerLeft.y < m_upperRight.y;
  if (bInRange) return;
  if (OdAuditInfo* pAuditInfo = pFiler ? pFiler->auditInfo() : nullptr)
  {
    pAuditInfo->errorsFound(1);
    pAuditInfo->errorsFixed(1);
    pAuditInfo->printError(pRecord,
                           odResultMessage(eMsgTilemodeViewportCorners, m_lowerLeft.x, m_lowerLeft.y,
                                           m_upperRight.x, m_upperRight.y),
                           odResultMessage(eMsgNotWithinUnitSquare),
                           odResultMessage(eMsgSetToUnitSquare));
  }
  m_lowerLeft = OdGePoint2d(0.0, 0.0);
  m_upperRight = OdGePoint2d(1.0, 1.0);
}

// DWG -------------------------------------------------------------------------------

OdResult OdDbViewportTableRecord::readDwgFields(OdDbDwgFiler* pFiler)
{
  const OdResult res = OdDbAbstractViewTableRecord::readDwgFields(pFiler);
  if (res != eOk) return res;
  OdDbViewportTableRecordImpl* pImpl = vpImpl(this);
  const int version = pFiler->dwgVersion();
  pImpl->m_lowerLeft = pFiler->readPoint2d();
  pImpl->m_upperRight = pFiler->readPoint2d();
  pImpl->setViewMode(OdViInfo::kUcsFollow, pFiler->readBool());
  pImpl->m_circleSides = pFiler->readInt16();
  pImpl->m_fastZoom = pFiler->readBool();
  pImpl->m_ucsIconVisible = pFiler->readBool();
  pImpl->m_ucsIconAtOrigin = pFiler->readBool();
  pImpl->m_gridOn = pFiler->readBool();
  pImpl->m_gridIncrement = pFiler->readPoint2d();
  pImpl->m_snapOn = pFiler->readBool();
  pImpl->m_isometricSnap = pFiler->readBool();
  pImpl->m_snapIsoPair = pFiler->readInt16();
  if (version != kVersionWithoutSnapBase)
  {
    pImpl->m_snapAngle = pFiler->readDouble();
    pImpl->m_snapBase = pFiler->readPoint2d();
  }
  pImpl->m_snapIncrement = pFiler->readPoint2d();
  if (version > kLastVersionWithoutUcs)
  {
    pImpl->m_ucsIconBit2 = pFiler->readBool();
    pImpl->m_ucsSaved = pFiler->readBool();
    pImpl->readDwgUcs(pFiler);
  }
  pImpl->validateCorners(pFiler, this);
  if (version >= kFirstVersionWithLighting)
  {
    pImpl->m_gridFlags = OdUInt16(pFiler->readInt16());
    pImpl->m_gridMajor = pFiler->readInt16();
  }
  if (pFiler->filerType() == OdDbFiler::kPageFiler) pImpl->m_transientHandle = pFiler->readRaw64();
  return eOk;
}

void OdDbViewportTableRecord::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbAbstractViewTableRecord::writeDwgFields(pFiler);
  const OdDbViewportTableRecordImpl* pImpl = vpImpl(this);
  const int version = pFiler->dwgVersion();
  pFiler->writePoint2d(pImpl->m_lowerLeft);
  pFiler->writePoint2d(pImpl->m_upperRight);
  pFiler->writeBool(pImpl->hasViewMode(OdViInfo::kUcsFollow));
  pFiler->writeInt16(pImpl->m_circleSides);
  pFiler->writeBool(pImpl->m_fastZoom);
  pFiler->writeBool(pImpl->m_ucsIconVisible);
  pFiler->writeBool(pImpl->m_ucsIconAtOrigin);
  pFiler->writeBool(pImpl->m_gridOn);
  pFiler->writePoint2d(pImpl->m_gridIncrement);
  pFiler->writeBool(pImpl->m_snapOn);
  pFiler->writeBool(pImpl->m_isometricSnap);
  pFiler->writeInt16(pImpl->m_snapIsoPair);
  if (version != kVersionWithoutSnapBase)
  {
    pFiler->writeDouble(pImpl->m_snapAngle);
    pFiler->writePoint2d(pImpl->m_snapBase);
  }
  pFiler->writePoint2d(pImpl->m_snapIncrement);
  if (version > kLastVersionWithoutUcs)
  {
    pFiler->writeBool(pImpl->m_ucsIconBit2);
    pFiler->writeBool(pImpl->m_ucsSaved);
    pImpl->writeDwgUcs(pFiler);
  }
  if (version >= kFirstVersionWithLighting)
  {
    pFiler->writeInt16(OdInt16(pImpl->m_gridFlags));
    pFiler->writeInt16(pImpl->m_gridMajor);
  }
  if (pFiler->filerType() == OdDbFiler::kPageFiler) pFiler->writeRaw64(pImpl->m_transientHandle);
}

// DXF -------------------------------------------------------------------------------

OdResult OdDbViewportTableRecord::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbSymbolTableRecord::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (!pFiler->atSubclassMarker(OdString(kRecordMarker))) return eOk;
  OdDbViewportTableRecordImpl* pImpl = vpImpl(this);
  while (!pFiler->atEndOfSubclass())
  {
    const int code = pFiler->nextGroupCode();
    if (readCommonGroup(pFiler, code, pImpl, false) || pImpl->readDxfViewGroup(pFiler, code)) continue;
    switch (code)
    {
      case 60:
        pImpl->m_gridFlags = OdUInt16(pFiler->readInt16());
        break;
      case 61:
        pImpl->m_gridMajor = pFiler->readInt16();
        break;
      case 63:
        pFiler->pushBackItem();
        pImpl->m_ambientColor.dxfIn(pFiler, 1);
        break;
      case 65:
        pImpl->m_ucsSaved = pFiler->readInt16() == 1;
        break;
      case 141:
        pImpl->m_brightness = pFiler->readDouble();
        break;
      case 142:
        pImpl->m_contrast = pFiler->readDouble();
        break;
      case 281:
      {
        const OdUInt8 mode = pFiler->readUInt8();
        pImpl->m_renderMode = mode <= OdViInfo::kLastRenderMode ? mode : OdUInt8(0);
        break;
      }
      case 282:
        pImpl->m_defaultLightingType = pFiler->readUInt8();
        break;
      case 292:
        pImpl->m_defaultLightingOn = pFiler->readBool();
        break;
      default:
        break;
    }
  }
  pImpl->validateCorners(pFiler, this);
  return eOk;
}

void OdDbViewportTableRecord::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbSymbolTableRecord::writeDxfFields(pFiler);
  const OdDbViewportTableRecordImpl* pImpl = vpImpl(this);
  const int version = pFiler->dwgVersion();
  writeCommonGroups(pFiler, pImpl, false);
  if (version <= kLastVersionWithoutUcs) return;
  pFiler->writeUInt8(281, pImpl->m_renderMode);
  pFiler->writeInt16(65, pImpl->m_ucsSaved ? 1 : 0);
  pFiler->writePoint3d(110, pImpl->m_origin);
  pFiler->writeVector3d(111, pImpl->m_xAxis);
  pFiler->writeVector3d(112, pImpl->m_yAxis);
  pFiler->writeObjectIdIfNotNull(345, pImpl->m_namedUcsId);
  if (pImpl->m_orthographicType != 0 && !pImpl->m_baseUcsId.isNull())
    pFiler->writeObjectId(346, pImpl->m_baseUcsId);
  pFiler->writeInt16(79, OdInt16(pImpl->m_orthographicType));
  pFiler->writeDouble(146, pImpl->m_elevation);
  if (version < kFirstVersionWithLighting) return;
  pFiler->writeObjectIdIfNotNull(332, pImpl->m_backgroundId);
  pFiler->writeObjectIdIfNotNull(348, pImpl->m_visualStyleId);
  pFiler->writeInt16(60, OdInt16(pImpl->m_gridFlags));
  pFiler->writeInt16(61, pImpl->m_gridMajor);
  pFiler->writeBool(292, pImpl->m_defaultLightingOn);
  pFiler->writeUInt8(282, pImpl->m_defaultLightingType);
  pFiler->writeDouble(141, pImpl->m_brightness);
  pFiler->writeDouble(142, pImpl->m_contrast);
  pImpl->m_ambientColor.dxfOut(pFiler, 1);
  pFiler->writeObjectIdIfNotNull(361, pImpl->m_sunId);
}

OdResult OdDbViewportTableRecord::readDxfFieldsR12(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  setUcsPerViewport(false);
  OdDbViewportTableRecordImpl* pImpl = vpImpl(this);
  while (!pFiler->atEndOfObject() && !pFiler->atExtendedData())
  {
    const int code = pFiler->nextGroupCode();
    readCommonGroup(pFiler, code, pImpl, true);
  }
  pImpl->validateCorners(pFiler, this);
  return eOk;
}

void OdDbViewportTableRecord::writeDxfFieldsR12(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbSymbolTableRecord::writeDxfFieldsR12(pFiler);
  writeCommonGroups(pFiler, vpImpl(this), true);
}
