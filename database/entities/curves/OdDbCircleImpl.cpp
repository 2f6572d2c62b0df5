// The circle implementation: entity coordinates, the shared DWG, DXF and R12 fields of circles and arcs, and the transformation.
#include "OdDbCircleImpl.h"

#include <cmath>

#include "DbEntityBaseHelpers.h"
#include "DbCurveKindsSupport.h"
#include "DbDwgFilerUtils.h"
#include "Ge/OdGeContext.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePlane.h"
#include "Ge/OdGePoint2d.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbEntity.h"

namespace
{
const wchar_t kCircleMarker[] = L"AcDbCircle";
const OdGeVector3d kZAxis(0.0, 0.0, 1.0);

bool isZAxis(const OdGeVector3d& normal)
{
  return normal.x == 0.0 && normal.y == 0.0 && normal.z == 1.0;
}

// A radius read from a file: negative and non-finite values become 0.
double radiusFromFile(double radius)
{
  return std::isfinite(radius) && radius > 0.0 ? radius : 0.0;
}
}  // namespace

OdDbCircleImpl* OdDbCircleImpl::getImpl(const OdDbEntity* pEntity)
{
  return static_cast<OdDbCircleImpl*>(OdDbEntityImpl::getImpl(pEntity));
}

OdGePoint3d OdDbCircleImpl::ocsCenter() const
{
  if (isZAxis(m_normal)) return m_center;
  return OdGeMatrix3d::worldToPlane(m_normal) * m_center;
}

void OdDbCircleImpl::centerToWcs()
{
  if (!isZAxis(m_normal)) m_center = OdGeMatrix3d::planeToWorld(m_normal) * m_center;
}

OdGeVector3d OdDbCircleImpl::ecsXAxis() const
{
  OdGePoint3d origin;
  OdGeVector3d x, y, z;
  OdGeMatrix3d::planeToWorld(m_normal).getCoordSystem(origin, x, y, z);
  return x;
}

OdGePoint3d OdDbCircleImpl::pointAtAngle(double angle) const
{
  const OdGePoint3d ocs = ocsCenter();
  const OdGePoint3d local(ocs.x + m_radius * std::cos(angle), ocs.y + m_radius * std::sin(angle), ocs.z);
  if (isZAxis(m_normal)) return local;
  return OdGeMatrix3d::planeToWorld(m_normal) * local;
}

OdResult OdDbCircleImpl::readDxfCircle(OdDbDxfFiler* pFiler, OdDbObject* pObject)
{
  if (!pFiler->atSubclassMarker(OdString(kCircleMarker))) return eOk;
  readDxfCircleGroups(pFiler, pObject);
  return eOk;
}

void OdDbCircleImpl::readDxfCircleGroups(OdDbDxfFiler* pFiler, OdDbObject* pObject)
{
  const bool bag = pFiler->filerType() == OdDbFiler::kBagFiler;
  bool hasElevation = false;
  double elevation = 0.0;
  while (!pFiler->atEndOfSubclass())
  {
    const int code = pFiler->nextGroupCode();
    switch (code)
    {
      case 10: pFiler->readPoint3d(m_center); break;
      case 38:
        if (bag)
        {
          elevation = oddbFiniteOrZero(pFiler->readDouble());
          hasElevation = true;
        }
        break;
      case 39: setThickness(oddbFiniteOrZero(pFiler->readDouble())); break;
      case 40:
      {
        // Negative radii are kept as read; only non-finite ones are dropped.
        m_radius = oddbFiniteOrZero(pFiler->readDouble());
        break;
      }
      case 210:
      {
        OdGeVector3d normal;
        pFiler->readVector3d(normal);
        setNormalChecked(normal, oddbCurveAuditInfo(pFiler), pObject->objectId());
        break;
      }
      default: readDxfGroup(pFiler, code); break;
    }
  }
  if (hasElevation) m_center.z = elevation;
  centerToWcs();
}

void OdDbCircleImpl::writeDxfCircle(OdDbDxfFiler* pFiler) const
{
  pFiler->writeString(100, OdString(kCircleMarker));
  pFiler->writeDoubleIfNotDefault(39, m_thickness, 0.0);
  pFiler->writePoint3d(10, ocsCenter());
  pFiler->writeDouble(40, m_radius, 16);
  if (pFiler->filerType() == OdDbFiler::kBagFiler)
    pFiler->writeVector3d(210, m_normal, 16);
  else
    pFiler->writeVector3dIfNotDefault(210, m_normal, kZAxis, 16);
}

OdResult OdDbCircleImpl::readDxfR12(OdDbDxfFiler* pFiler, OdDbObject* pObject, double* pStartAngle,
                                    double* pEndAngle)
{
  const bool bag = pFiler->filerType() == OdDbFiler::kBagFiler;
  OdGeVector3d normal(0.0, 0.0, 0.0);
  double elevation = 0.0;
  bool hasZ = false;
  while (!pFiler->atEndOfObject() && !pFiler->atExtendedData())
  {
    const int code = pFiler->nextGroupCode();
    switch (code)
    {
      case 10:
        if (bag)
        {
          pFiler->readPoint3d(m_center);
          hasZ = true;
        }
        else
          m_center.x = pFiler->readDouble();
        break;
      case 20: m_center.y = pFiler->readDouble(); break;
      case 30:
        m_center.z = pFiler->readDouble();
        hasZ = true;
        break;
      case 38: elevation = oddbFiniteOrZero(pFiler->readDouble()); break;
      case 39: setThickness(oddbFiniteOrZero(pFiler->readDouble())); break;
      case 40: m_radius = oddbFiniteOrZero(pFiler->readDouble()); break;
      case 50:
        if (pStartAngle)
          *pStartAngle = oddbFiniteOrZero(pFiler->readAngle());
        else
          readCommonDxfGroup(pFiler, code);
        break;
      case 51:
        if (pEndAngle)
          *pEndAngle = oddbFiniteOrZero(pFiler->readAngle());
        else
          readCommonDxfGroup(pFiler, code);
        break;
      default:
        if (!oddbReadDxfNormalGroup(pFiler, code, bag, normal)) readCommonDxfGroup(pFiler, code);
        break;
    }
  }
  if (!(normal.x == 0.0 && normal.y == 0.0 && normal.z == 0.0))
    setNormalChecked(normal, oddbCurveAuditInfo(pFiler), pObject->objectId());
  if ((elevation > 1e-10 || elevation < -1e-10) && !hasZ) m_center.z = elevation;
  centerToWcs();
  return eOk;
}

void OdDbCircleImpl::writeDxfR12(OdDbDxfFiler* pFiler) const
{
  pFiler->writeDoubleIfNotDefault(39, m_thickness, 0.0);
  const OdGePoint3d center = ocsCenter();
  if (pFiler->dwgVersion() > 11)
    pFiler->writePoint3d(10, center);
  else
    pFiler->writePoint2d(10, OdGePoint2d(center.x, center.y));
  pFiler->writeDouble(40, m_radius, 16);
}

void OdDbCircleImpl::writeDxfR12Normal(OdDbDxfFiler* pFiler) const
{
  if (pFiler->dwgVersion() > 11) pFiler->writeVector3dIfNotDefault(210, m_normal, kZAxis, 16);
}

OdGeVector3d OdDbCircleImpl::planeVector(double angle) const
{
  OdGeVector3d v(m_radius * std::cos(angle), m_radius * std::sin(angle), 0.0);
  if (!isZAxis(m_normal)) v.transformBy(OdGeMatrix3d::planeToWorld(m_normal));
  return v;
}

void OdDbCircleImpl::readDwgCircle(OdDbDwgFiler* pFiler, OdDbObject* pObject)
{
  m_center = pFiler->readPoint3d();
  m_radius = radiusFromFile(pFiler->readDouble());
  setThickness(oddbFiniteOrZero(odDwgReadThickness(pFiler)));
  setNormalChecked(odDwgReadExtrusion(pFiler), oddbCurveAuditInfo(pFiler), pObject->objectId());
}

void OdDbCircleImpl::writeDwgCircle(OdDbDwgFiler* pFiler) const
{
  pFiler->writePoint3d(ocsCenter());
  pFiler->writeDouble(m_radius);
  odDwgWriteThickness(pFiler, m_thickness);
  odDwgWriteExtrusion(pFiler, m_normal);
}

OdResult OdDbCircleImpl::transformBy(const OdGeMatrix3d& xform)
{
  OdGePoint3d origin;
  OdGeVector3d x, y, z;
  OdGeMatrix3d::planeToWorld(m_normal).getCoordSystem(origin, x, y, z);
  x.transformBy(xform);
  y.transformBy(xform);
  const double a = x.length(), b = y.length();
  const double tol = OdGeContext::defaultTol.equalVector();
  // Written so that NaN lengths fail the test as well.
  if (!(b > 0.0) || !(std::fabs(a / b - 1.0) <= tol) || !(std::fabs(x.dotProduct(y)) <= a * b * tol))
    return eCannotTransformByNonUniformScalingMatrix;
  OdDb2dEntityImpl::transformBy(xform);
  m_center.transformBy(xform);
  m_radius *= a;
  return eOk;
}

OdGeMatrix3d OdDbCircleImpl::entityCoordinateSystem() const
{
  return OdGeMatrix3d::planeToWorld(m_normal);
}

OdResult OdDbCircleImpl::getPlane(OdGePlane& plane, int& planarity) const
{
  plane.set(m_center, m_normal);
  planarity = 1;
  return eOk;
}
