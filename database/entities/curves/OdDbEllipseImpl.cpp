// The ellipse implementation: angle and parameter conversions, the values read from files, audit, save to old versions and the transformation.
#include "OdDbEllipseImpl.h"

#include <cmath>

#include "DbCurveKindsSupport.h"
#include "DbEntityConvertByExplode.h"
#include "Ge/OdGeMatrix3d.h"
#include "OdDbAuditInfo.h"
#include "OdDbEllipse.h"
#include "OdDbFiler.h"
#include "OdError.h"
#include "OdResultMessages.h"

namespace
{
const double kTwoPi = 6.283185307179586;
const double kPi = 3.141592653589793;
const double kMaxRatio = 1.0000000001;
const double kMinRatio = 1e-6;

bool isFinite(const OdGeVector3d& v)
{
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The number of whole turns nearest to x, halves rounded up; x is finite
// and bounded by the callers.
double nearestTurns(double x)
{
  return std::floor(x / kTwoPi + 0.5);
}
}  // namespace

OdDbEllipseImpl* OdDbEllipseImpl::getImpl(const OdDbEllipse* pEllipse)
{
  return static_cast<OdDbEllipseImpl*>(OdDbEntityImpl::getImpl(pEllipse));
}

OdGeVector3d OdDbEllipseImpl::majorAxisVector() const
{
  return m_arc.majorAxis() * m_arc.majorRadius();
}

OdGeVector3d OdDbEllipseImpl::minorAxisVector() const
{
  return m_arc.minorAxis() * m_arc.minorRadius();
}

double OdDbEllipseImpl::radiusRatio() const
{
  return m_arc.minorRadius() / m_arc.majorRadius();
}

double OdDbEllipseImpl::nearTurn(double x, double ref)
{
  if (std::fabs(x - ref) < kPi) return x;
  if (x < ref) return x + nearestTurns(ref - x) * kTwoPi;
  return x - nearestTurns(x - ref) * kTwoPi;
}

double OdDbEllipseImpl::paramToAngle(double param, double ratio)
{
  if (std::fabs(param) <= 1e-10) return 0.0;
  if (std::fabs(param - kTwoPi) <= 1e-10) return kTwoPi;
  return nearTurn(std::atan2(ratio * std::sin(param), std::cos(param)), param);
}

double OdDbEllipseImpl::angleToParam(double angle, double ratio)
{
  if (std::fabs(angle) <= 1e-10) return 0.0;
  if (std::fabs(angle - kTwoPi) <= 1e-10) return kTwoPi;
  return nearTurn(std::atan2(std::sin(angle), ratio * std::cos(angle)), angle);
}

double OdDbEllipseImpl::wrapParam(double p, double s, double tol)
{
  if (p < s - tol)
  {
    p = s - std::fmod(s - p, kTwoPi);
    if (p < s - tol) p += kTwoPi;
  }
  if (p > s + kTwoPi + tol)
  {
    p = s + kTwoPi + std::fmod(p - s - kTwoPi, kTwoPi);
    if (p > s + kTwoPi + tol) p -= kTwoPi;
  }
  return p;
}

bool OdDbEllipseImpl::isValidRatio(double ratio)
{
  return ratio >= kMinRatio && ratio <= kMaxRatio;
}

void OdDbEllipseImpl::setFromFile(const OdGePoint3d& center, const OdGeVector3d& majorAxis, OdGeVector3d normal,
                                  double ratio, double startParam, double endParam, OdDbFiler* pFiler,
                                  const OdDbEllipse* pEllipse)
{
  if (ratio < 0.0)
  {
    ratio = -ratio;
    normal = -normal;
  }
  const double majorRadius = majorAxis.length();
  // Values that are not finite leave no ellipse to keep.
  if (!(majorRadius > OdGeContext::defaultTol.equalPoint()) || !std::isfinite(majorRadius) ||
      !std::isfinite(ratio) || !oddbIsUsableAngleParam(startParam) || !oddbIsUsableAngleParam(endParam) ||
      !isFinite(normal) || !std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(center.z))
    throw OdError(eInvalidInput);
  const OdGeVector3d unitMajor = majorAxis / majorRadius;
  OdGeVector3d minor = normal.crossProduct(unitMajor);
  if (minor.isZeroLength())
    minor = unitMajor.perpVector();
  else
    minor.normalize();
  m_arc.set(center, unitMajor, minor, majorRadius, majorRadius * ratio, startParam, endParam);
  OdDbAuditInfo* pAudit = oddbCurveAuditInfo(pFiler);
  if (pAudit && !majorAxis.isPerpendicularTo(normal))
  {
    pAudit->errorsFound(1);
    pAudit->errorsFixed(1);
    pAudit->printError(pEllipse, odResultMessage(eMsgNormalDirection, normal.x, normal.y, normal.z),
                       odResultMessage(eMsgMustBePerpendicularToMajorAxis), odResultMessage(eMsgAdjusted));
  }
}

void OdDbEllipseImpl::audit(OdAuditInfo* pAuditInfo)
{
  OdDbCurveImpl::audit(pAuditInfo);
  OdDbObjectPtr pObject = m_id.openObject(kOpenForRead, true);
  const bool fix = pAuditInfo->fixErrors();
  auto eraseEllipse = [&]() {
    if (pObject.isNull()) return;
    pObject->upgradeOpen();
    pObject->erase();
  };
  if (!(std::fabs(m_arc.majorRadius()) > OdGeContext::defaultTol.equalPoint()))
  {
    pAuditInfo->errorsFound(1);
    pAuditInfo->printError(pObject.get(), OdString(L"Zero radius is invalid"), odResultMessage(eMsgNotPositive),
                           odResultMessage(eMsgRemoved));
    if (fix)
    {
      eraseEllipse();
      pAuditInfo->errorsFixed(1);
    }
    return;
  }
  const double ratio = radiusRatio();
  if (!isValidRatio(ratio))
  {
    // A ratio that is not a number is set to the smallest one.
    const double value = ratio > kMaxRatio ? 1.0 : kMinRatio;
    pAuditInfo->errorsFound(1);
    pAuditInfo->printError(pObject.get(), odResultMessage(eMsgRatio, ratio),
                           odResultMessage(eMsgNotRealRange, kMinRatio, 1.0), odResultMessage(eMsgSetToReal, value));
    if (fix)
    {
      if (!pObject.isNull())
      {
        pObject->upgradeOpen();
        pObject->assertWriteEnabled();
      }
      m_arc.setMinorRadius(m_arc.majorRadius() * value);
      pAuditInfo->errorsFixed(1);
    }
  }
  if (!(std::fabs(m_arc.endAng() - m_arc.startAng()) >= 1e-6))
  {
    pAuditInfo->errorsFound(1);
    pAuditInfo->printError(pObject.get(), odResultMessage(eMsgEqualStartEndAngle, m_arc.startAng()),
                           odResultMessage(eMsgInvalid), odResultMessage(eMsgRemoved));
    if (fix)
    {
      eraseEllipse();
      pAuditInfo->errorsFixed(1);
    }
  }
}

OdResult OdDbEllipseImpl::downgradeForSave(OdDbObject* pObject, int saveType, int version)
{
  const OdResult res = OdDbCurveImpl::downgradeForSave(pObject, saveType, version);
  if (res != eOk || version > 16) return res;
  oddbConvertByExplode(OdDbEntityPtr(pObject), version, true);
  return eOk;
}

OdResult OdDbEllipseImpl::transformBy(const OdGeMatrix3d& xform)
{
  OdGeVector3d major = majorAxisVector(), minor = minorAxisVector();
  major.transformBy(xform);
  minor.transformBy(xform);
  if (major.isZeroLength(OdGeTol(OdGeContext::defaultTol.equalPoint())) &&
      minor.isZeroLength(OdGeTol(OdGeContext::defaultTol.equalPoint())))
    throw OdError(eInvalidInput);
  m_arc.transformBy(xform);
  OdResult status = eOk;
  m_arc.makeAxesOrthogonal(OdGeTol(1e-6), status);
  return eOk;
}
