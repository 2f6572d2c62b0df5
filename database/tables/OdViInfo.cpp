// The shared view data block: its DWG form, its audit and the visual style chosen from the render mode.
#include "OdViInfo.h"

#include <cmath>

#include "DbAudit.h"
#include "OdAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbDwgFiler.h"
#include "OdDbObject.h"
#include "OdResultMessages.h"

namespace
{
const int kFirstVersionWithRenderMode = 22;
const int kFirstVersionWithLighting = 26;
const int kFirstVersionWithSunReference = 17;
const double kSmallestSize = 1e-10;
const double kHuge = 1e100;

bool isHuge(double value)
{
  // NaN is no usable value either.
  return !(std::fabs(value) <= kHuge);
}

// The entry of the visual style dictionary a render mode stands for.
const wchar_t* visualStyleNameOfRenderMode(OdUInt8 mode)
{
  switch (mode)
  {
    case 1:
      return L"Wireframe";
    case 2:
      return L"Hidden";
    case 3:
      return L"Flat";
    case 4:
      return L"Gouraud";
    case 5:
      return L"FlatWithEdges";
    case 6:
      return L"GouraudWithEdges";
    default:
      return L"2dWireframe";
  }
}
}  // namespace

void OdViInfo::dwgIn(OdDbDwgFiler* pFiler)
{
  const int version = pFiler->dwgVersion();
  m_center = pFiler->readPoint2d();
  m_target = pFiler->readPoint3d();
  m_viewDirection = pFiler->readVector3d();
  m_twist = pFiler->readDouble();
  m_lensLength = pFiler->readDouble();
  m_frontClip = pFiler->readDouble();
  m_backClip = pFiler->readDouble();
  setViewMode(kPerspective, pFiler->readBool());
  setViewMode(kFrontClip, pFiler->readBool());
  setViewMode(kBackClip, pFiler->readBool());
  setViewMode(kFrontClipAtEye, pFiler->readBool());
  m_renderMode = version >= kFirstVersionWithRenderMode ? pFiler->readUInt8() : OdUInt8(0);
  if (version < kFirstVersionWithLighting) return;
  m_backgroundId = pFiler->readHardPointerId();
  m_visualStyleId = pFiler->readSoftPointerId();
  m_defaultLightingOn = pFiler->readBool();
  m_defaultLightingType = pFiler->readUInt8();
  m_brightness = pFiler->readDouble();
  m_contrast = pFiler->readDouble();
  m_ambientColor.dwgIn(pFiler);
  m_sunId = pFiler->readHardOwnershipId();
}

void OdViInfo::dwgOut(OdDbDwgFiler* pFiler) const
{
  const int version = pFiler->dwgVersion();
  pFiler->writePoint2d(m_center);
  pFiler->writePoint3d(m_target);
  pFiler->writeVector3d(m_viewDirection);
  pFiler->writeDouble(m_twist);
  pFiler->writeDouble(m_lensLength);
  pFiler->writeDouble(m_frontClip);
  pFiler->writeDouble(m_backClip);
  pFiler->writeBool(hasViewMode(kPerspective));
  pFiler->writeBool(hasViewMode(kFrontClip));
  pFiler->writeBool(hasViewMode(kBackClip));
  pFiler->writeBool(hasViewMode(kFrontClipAtEye));
  if (version >= kFirstVersionWithRenderMode) pFiler->writeUInt8(m_renderMode);
  if (version < kFirstVersionWithLighting)
  {
    // The file has no place for the sun, but the sun object is still saved.
    if (version >= kFirstVersionWithSunReference && !m_sunId.isNull())
      pFiler->addReference(m_sunId, OdDbDwgFiler::kHardOwnershipRef);
    return;
  }
  pFiler->writeSoftPointerId(m_backgroundId);
  pFiler->writeHardPointerId(m_visualStyleId);
  pFiler->writeBool(m_defaultLightingOn);
  pFiler->writeUInt8(m_defaultLightingType);
  pFiler->writeDouble(m_brightness);
  pFiler->writeDouble(m_contrast);
  m_ambientColor.dwgOut(pFiler);
  pFiler->writeHardOwnershipId(m_sunId);
}

void OdViInfo::audit(const OdDbObject* pObject, OdAuditInfo* pAuditInfo)
{
  const bool bFix = pAuditInfo->fixErrors();
  int nErrors = 0;
  auto report = [&](const OdString& value, const OdString& validation, const OdString& fix)
  {
    pAuditInfo->printError(pObject, value, validation, fix);
    ++nErrors;
    return bFix;
  };
  // Written so that NaN fails the test as well.
  if (!(m_height > kSmallestSize) &&
      report(odResultMessage(eMsgViewHeight, m_height), odResultMessage(eMsgNotPositive),
             odResultMessage(eMsgSetToReal, 1.0)))
    m_height = 1.0;
  if (!(m_lensLength > kSmallestSize) &&
      report(odResultMessage(eMsgLensLength, m_lensLength), odResultMessage(eMsgNotPositive),
             odResultMessage(eMsgSetToReal, 50.0)))
    m_lensLength = 50.0;
  const bool bHugeDirection =
      isHuge(m_viewDirection.x) || isHuge(m_viewDirection.y) || isHuge(m_viewDirection.z);
  if ((bHugeDirection || m_viewDirection.isZeroLength(OdGeTol(0.001, 0.001))) &&
      report(odResultMessage(eMsgViewDirection), odResultMessage(eMsgInvalid),
             odResultMessage(eMsgSetToZAxis)))
    m_viewDirection = OdGeVector3d::kZAxis;
  if (m_viewMode > 31 &&
      report(odResultMessage(eMsgViewMode, int(m_viewMode)), odResultMessage(eMsgInvalid),
             odResultMessage(eMsgSetToHex, int(m_viewMode & 0x1F))))
    m_viewMode = OdUInt8(m_viewMode & 0x1F);
  if (m_renderMode > kLastRenderMode &&
      report(odResultMessage(eMsgRenderMode, int(m_renderMode)),
             odResultMessage(eMsgNotIntRange, 0, int(kLastRenderMode)),
             odResultMessage(eMsgSetToInt, 0)))
    m_renderMode = 0;
  if (isHuge(m_twist) &&
      report(odResultMessage(eMsgTwistAngle, m_twist), odResultMessage(eMsgInvalid),
             odResultMessage(eMsgSetToReal, 0.0)))
    m_twist = 0.0;
  if (nErrors)
  {
    pAuditInfo->errorsFound(nErrors);
    if (bFix) pAuditInfo->errorsFixed(nErrors);
  }
}

void OdViInfo::visualStyleFromRenderMode(OdDbObject* pObject, int version)
{
  if (!m_visualStyleId.isNull()) return;
  OdDbDatabase* pDb = pObject->database();
  if (!pDb) return;
  const wchar_t* name = L"2dWireframe";
  const bool bLater = version >= kFirstVersionWithLighting;
  if (!bLater) name = visualStyleNameOfRenderMode(m_renderMode);
  OdDbObjectPtr pStyles = pDb->getVisualStyleDictionaryId(true).openObject(kOpenForRead);
  const OdDbDictionary* pDict = dynamic_cast<const OdDbDictionary*>(pStyles.get());
  const OdDbObjectId styleId = pDict ? pDict->getAt(OdString(name)) : OdDbObjectId();
  pObject->assertWriteEnabled();
  m_visualStyleId = styleId;
  if (bLater && m_renderMode != 0) m_renderMode = 0;
}
