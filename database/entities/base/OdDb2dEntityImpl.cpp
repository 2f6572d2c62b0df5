// The planar part of entity implementations: the normal and thickness rules.
#include "OdDb2dEntityImpl.h"

#include <cmath>

#include "Ge/OdGeContext.h"
#include "Ge/OdGeMatrix3d.h"
#include "OdError.h"

namespace
{
// Stands in for the entity normal check of the audit (oddbValidateNormal),
// which is not in the library yet: its value rule only, without the report.
// A normal of length 1 within 2e-8 is kept, one shorter than 2e-8 (or not
// finite) becomes (0, 0, 1), any other is normalised.
OdGeVector3d validatedFileNormalPending(const OdGeVector3d& normal, OdDbAuditInfo*, const OdDbObjectId&)
{
  const double lengthSqrd = normal.lengthSqrd();
  if (!std::isfinite(lengthSqrd) || !std::isfinite(normal.x) || !std::isfinite(normal.y) ||
      !std::isfinite(normal.z))
    return OdGeVector3d::kZAxis;
  if (std::fabs(lengthSqrd - 1.0) <= 2e-8) return normal;
  const double length = normal.length();
  if (length < 2e-8) return OdGeVector3d::kZAxis;
  return OdGeVector3d(normal.x / length, normal.y / length, normal.z / length);
}
}  // namespace

OdResult OdDb2dEntityImpl::transformBy(const OdGeMatrix3d& xform)
{
  OdGeVector3d normal(m_normal);
  normal.transformBy(xform);
  const double length = normal.length();
  m_thickness *= length;
  // A normal collapsed by the matrix keeps its old direction.
  if (length > 1e-10 || length < -1e-10)
    m_normal.set(normal.x / length, normal.y / length, normal.z / length);
  return eOk;
}

void OdDb2dEntityImpl::setNormal(const OdGeVector3d& normal)
{
  const double length = normal.length();
  // Written so that a NaN length is refused as well.
  if (!(length > OdGeContext::defaultTol.equalVector()) || !std::isfinite(length))
    throw OdError(eInvalidInput);
  m_normal.set(normal.x / length, normal.y / length, normal.z / length);
}

void OdDb2dEntityImpl::setNormalChecked(const OdGeVector3d& normal, OdDbAuditInfo* pAuditInfo,
                                        const OdDbObjectId& objectId)
{
  m_normal = validatedFileNormalPending(normal, pAuditInfo, objectId);
}
