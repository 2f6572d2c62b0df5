// View records in DWG, DXF and R12 DXF form.
#include "DbRoundTripServices.h"
#include "DbAudit.h"
#include "OdDbDatabase.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbViewTableRecordImpl.h"
#include "OdResultMessages.h"

namespace
{
const int kLastVersionWithoutUcs = 21;
const int kLastVersionWithoutCamera = 25;
const int kLastVersionWithoutSun = 27;
const int kR12Version = 11;
const double kPaperLensLength = 50.0;
const wchar_t kRecordMarker[] = L"AcDbViewTableRecord";

OdDbViewTableRecordImpl* viewImpl(const OdDbViewTableRecord* pRecord)
{
  return OdDbViewTableRecordImpl::getImpl(pRecord);
}

// Older programs fail on paper-space views whose lens length is not 50: the
// file gets 50 and the host a warning; the record keeps its value.
double dxfLensLength(const OdDbViewTableRecord* pRecord)
{
  const OdDbViewTableRecordImpl* pImpl = viewImpl(pRecord);
  if (!pImpl->isPaperspace() || pImpl->m_lensLength == kPaperLensLength) return pImpl->m_lensLength;
  roundTripWarning(pRecord->database(),
                   odResultMessage(eMsgPaperSpaceViewLensLength, oddbObjectToString(pRecord).c_str(),
                                   pImpl->m_lensLength));
  return kPaperLensLength;
}

// The view groups up to the view mode: all of them in R12 form
// (bAllVersions), by version in the later form, where the sun comes too.
void writeViewGroups(OdDbDxfFiler* pFiler, const OdDbViewTableRecord* pRecord, bool bAllVersions)
{
  const OdDbViewTableRecordImpl* pImpl = viewImpl(pRecord);
  const int version = pFiler->dwgVersion();
  pFiler->writeDouble(40, pImpl->m_height);
  pFiler->writePoint2d(10, pImpl->m_center);
  pFiler->writeDouble(41, pImpl->m_width);
  pFiler->writeVector3d(11, pImpl->m_viewDirection);
  if (!bAllVersions && version <= kR12Version) return;
  pFiler->writePoint3d(12, pImpl->m_target);
  pFiler->writeDouble(42, dxfLensLength(pRecord));
  pFiler->writeDouble(43, pImpl->m_frontClip);
  pFiler->writeDouble(44, pImpl->m_backClip);
  pFiler->writeAngle(50, pImpl->m_twist);
  if (!bAllVersions && version > kLastVersionWithoutSun) pFiler->writeObjectIdIfNotNull(361, pImpl->m_sunId);
  pFiler->writeInt16(71, OdInt16(pImpl->m_viewMode ^ OdViInfo::kFrontClipAtEye));
}

// The groups both DXF readers know; false for any other.
bool readViewGroup(OdDbDxfFiler* pFiler, int code, OdDbViewTableRecord* pRecord)
{
  OdDbViewTableRecordImpl* pImpl = viewImpl(pRecord);
  switch (code)
  {
    case 2:
      pImpl->setNameRaw(pFiler->readString());
      return true;
    case 10:
      pFiler->readPoint2d(pImpl->m_center);
      return true;
    case 11:
      pFiler->readVector3d(pImpl->m_viewDirection);
      return true;
    case 12:
      pFiler->readPoint3d(pImpl->m_target);
      return true;
    case 40:
      pImpl->m_height = pFiler->readDouble();
      return true;
    case 41:
      pImpl->m_width = pFiler->readDouble();
      return true;
    case 42:
      pRecord->setLensLength(pFiler->readDouble());
      return true;
    case 43:
      pImpl->m_frontClip = pFiler->readDouble();
      return true;
    case 44:
      pImpl->m_backClip = pFiler->readDouble();
      return true;
    case 50:
      pImpl->m_twist = pFiler->readAngle();
      return true;
    case 70:
      pImpl->setFlags(OdUInt8(pFiler->readInt16() & 0xFF));
      return true;
    case 71:
      pImpl->m_viewMode = OdUInt8((pFiler->readInt16() ^ OdViInfo::kFrontClipAtEye) & 0xFF);
      return true;
    default:
      return false;
  }
}
}  // namespace

// DWG -------------------------------------------------------------------------------

OdResult OdDbViewTableRecord::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  // The abstract part's result is not passed on: what follows is read anyway.
  OdDbAbstractViewTableRecord::readDwgFields(pFiler);
  OdDbViewTableRecordImpl* pImpl = viewImpl(this);
  const int version = pFiler->dwgVersion();
  const bool bPaperspace = pFiler->readBool();
  pImpl->setFlags(OdUInt8(bPaperspace ? (pImpl->getFlags() | OdDbViewTableRecordImpl::kPaperspaceFlag)
                                      : (pImpl->getFlags() & ~OdDbViewTableRecordImpl::kPaperspaceFlag)));
  if (version > kLastVersionWithoutUcs)
  {
    pImpl->m_ucsSaved = pFiler->readBool();
    if (pImpl->m_ucsSaved)
    {
      pImpl->readDwgUcs(pFiler);
    }
  }
  if (version > kLastVersionWithoutCamera)
  {
    pImpl->m_isCameraPlottable = pFiler->readBool();
    pImpl->m_liveSectionId = pFiler->readHardPointerId();
  }
  return eOk;
}

void OdDbViewTableRecord::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbAbstractViewTableRecord::writeDwgFields(pFiler);
  const OdDbViewTableRecordImpl* pImpl = viewImpl(this);
  const int version = pFiler->dwgVersion();
  pFiler->writeBool(pImpl->isPaperspace());
  if (version > kLastVersionWithoutUcs)
  {
    pFiler->writeBool(pImpl->m_ucsSaved);
    if (pImpl->m_ucsSaved)
    {
      pImpl->writeDwgUcs(pFiler);
    }
  }
  if (version > kLastVersionWithoutCamera)
  {
    pFiler->writeBool(pImpl->m_isCameraPlottable);
    pFiler->writeSoftPointerId(pImpl->m_liveSectionId);
  }
}

// DXF -------------------------------------------------------------------------------

OdResult OdDbViewTableRecord::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbSymbolTableRecord::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (!pFiler->atSubclassMarker(OdString(kRecordMarker))) return eOk;
  OdDbViewTableRecordImpl* pImpl = viewImpl(this);
  while (!pFiler->atEndOfSubclass())
  {
    const int code = pFiler->nextGroupCode();
    if (readViewGroup(pFiler, code, this) || pImpl->readDxfViewGroup(pFiler, code)) continue;
    switch (code)
    {
      case 72:
        pImpl->m_ucsSaved = pFiler->readInt16() != 0;
        break;
      case 73:
        pImpl->m_isCameraPlottable = pFiler->readInt16() != 0;
        break;
      case 281:
        setRenderMode(pFiler->readUInt8());
        break;
      case 334:
        pImpl->m_liveSectionId = pFiler->readObjectId();
        break;
      default:
        break;
    }
  }
  return eOk;
}

void OdDbViewTableRecord::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbSymbolTableRecord::writeDxfFields(pFiler);
  const OdDbViewTableRecordImpl* pImpl = viewImpl(this);
  const int version = pFiler->dwgVersion();
  writeViewGroups(pFiler, this, false);
  if (version <= kLastVersionWithoutUcs) return;
  pFiler->writeUInt8(281, pImpl->m_renderMode);
  pFiler->writeInt16(72, pImpl->m_ucsSaved ? 1 : 0);
  if (version > kLastVersionWithoutCamera)
  {
    pFiler->writeInt16(73, pImpl->m_isCameraPlottable ? 1 : 0);
    pFiler->writeObjectIdIfNotNull(332, pImpl->m_backgroundId);
    pFiler->writeObjectIdIfNotNull(334, pImpl->m_liveSectionId);
    pFiler->writeObjectIdIfNotNull(348, pImpl->m_visualStyleId);
  }
  if (!pImpl->m_ucsSaved) return;
  const OdGePoint3d zeroPoint;
  const OdGeVector3d zeroVector(0.0, 0.0, 0.0);
  if (pFiler->filerType() == OdDbFiler::kBagFiler)
  {
    pFiler->writePoint3d(110, pImpl->m_origin, 16);
    pFiler->writeVector3d(111, pImpl->m_xAxis, 16);
    pFiler->writeVector3d(112, pImpl->m_yAxis, 16);
  }
  else
  {
    pFiler->writePoint3dIfNotDefault(110, pImpl->m_origin, zeroPoint, 16);
    pFiler->writeVector3dIfNotDefault(111, pImpl->m_xAxis, zeroVector, 16);
    pFiler->writeVector3dIfNotDefault(112, pImpl->m_yAxis, zeroVector, 16);
  }
  pFiler->writeInt16(79, OdInt16(pImpl->m_orthographicType));
  pFiler->writeDouble(146, pImpl->m_elevation);
  pFiler->writeObjectIdIfNotNull(345, pImpl->m_namedUcsId);
  pFiler->writeObjectIdIfNotNull(346, pImpl->m_baseUcsId);
}

OdResult OdDbViewTableRecord::readDxfFieldsR12(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  while (!pFiler->atEndOfObject() && !pFiler->atExtendedData())
  {
    const int code = pFiler->nextGroupCode();
    readViewGroup(pFiler, code, this);
  }
  return eOk;
}

void OdDbViewTableRecord::writeDxfFieldsR12(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbSymbolTableRecord::writeDxfFieldsR12(pFiler);
  writeViewGroups(pFiler, this, true);
}
