// Helixes: the parameters, the curve built from them, filing, transformation, reversal, explode and the control polygon.
#include "OdDbHelix.h"

#include <cmath>

#include "DbCurveKindsSupport.h"
#include "Ge/OdGeInterval.h"
#include "Ge/OdGeKnotVector.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePlane.h"
#include "Gi/OdGiContext.h"
#include "Gi/OdGiSubEntityTraits.h"
#include "Gi/OdGiWorldDraw.h"
#include "Gi/OdGiWorldGeometry.h"
#include "OdDbDatabase.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbHelixImpl.h"
#include "OdError.h"
#include "OdObjectWithImpl.h"
#include "RxDefineMembers.h"

ODRX_DEFINE_MEMBERS_EX(OdDbHelix, OdDbSpline, L"AcDbHelix", &OdDbHelix::pseudoConstructor, 27, 1, 4095, L"HELIX",
                       L"ObjectDBX Classes", 387)

namespace
{
const double kTwoPi = 6.283185307179586;
const wchar_t kHelixMarker[] = L"AcDbHelix";

// More turns than this are not built: the curve keeps its last shape.
const double kMaxBuiltTurns = 1000.0;

bool finite(const OdGePoint3d& p)
{
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

bool finite(const OdGeVector3d& v)
{
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool parametersFinite(const OdDbHelixImpl* pImpl)
{
  return finite(pImpl->m_axisPoint) && finite(pImpl->m_startPoint) && finite(pImpl->m_axisVector) &&
         std::isfinite(pImpl->m_topRadius) && std::isfinite(pImpl->m_turns) && std::isfinite(pImpl->m_turnHeight);
}
}  // namespace

OdRxObjectPtr OdDbHelix::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbHelix, OdDbHelixImpl>, kOdRxObjAttach);
}

OdDbHelix::OdDbHelix() : OdDbSpline(new OdDbHelixImpl) {}
OdDbHelix::OdDbHelix(OdDbCurveImpl* pImpl) : OdDbSpline(pImpl) {}
OdDbHelix::~OdDbHelix() = default;

OdDbHelixImpl* OdDbHelixImpl::getImpl(const OdDbHelix* pHelix)
{
  return static_cast<OdDbHelixImpl*>(OdDbSplineImpl::getImpl(pHelix));
}

// Building ---------------------------------------------------------------------

void OdDbHelixImpl::buildSpline()
{
  if (!(m_helixFlags & kBuilt)) return;
  if (!parametersFinite(this) || m_axisVector.isZeroLength() || !(std::fabs(m_turns) <= kMaxBuiltTurns)) return;
  const double rawCount = std::round(8.0 * m_turns + 1.0);
  if (rawCount < 2.0) return;
  const int count = int(rawCount);
  OdGeMatrix3d toWorld;
  toWorld.setToPlaneToWorld(m_axisVector);
  const OdGeMatrix3d toAxis = toWorld.inverse();
  OdGePoint3d s = toAxis * m_startPoint;
  const OdGePoint3d b = toAxis * m_axisPoint;
  const double a = (m_helixFlags & kTwist) ? 1.0 : -1.0;
  const double theta0 = std::atan2((s.y - b.y) * a, s.x - b.x);
  s.z = b.z;
  const double r0 = s.distanceTo(b);
  const double step = m_turns * kTwoPi / (count - 1);
  OdGePoint3dArray fitPoints;
  fitPoints.reserve(OdGePoint3dArray::size_type(count));
  double theta = theta0;
  for (int i = 0; i < count; ++i, theta += step)
  {
    const double r = (theta - theta0) * (m_topRadius - r0) / (kTwoPi * m_turns) + r0;
    const double z = (theta - theta0) * m_turnHeight / kTwoPi;
    fitPoints.append(toWorld * (b + OdGeVector3d(std::cos(theta) * r, std::sin(theta) * r * a, z)));
  }
  const double dr = m_topRadius - r0;
  const double k0 = kTwoPi * m_turns * r0;
  const double k1 = kTwoPi * m_turns * dr + k0;
  const double theta1 = theta0 + kTwoPi * m_turns;
  const double h = m_turns * m_turnHeight;
  OdGeVector3d startTangent(std::cos(theta0) * dr - std::sin(theta0) * k0,
                            std::sin(theta0) * dr + std::cos(theta0) * k0, h);
  OdGeVector3d endTangent(std::cos(theta1) * dr - std::sin(theta1) * k1, std::sin(theta1) * dr + std::cos(theta1) * k1,
                          h);
  if (!(m_helixFlags & kTwist))
  {
    startTangent.y = -startTangent.y;
    endTangent.y = -endTangent.y;
  }
  startTangent.transformBy(toWorld);
  endTangent.transformBy(toWorld);
  startTangent.normalize(OdGeTol(1e-10));
  endTangent.normalize(OdGeTol(1e-10));
  OdGeNurbCurve3d built;
  try
  {
    built.setFitData(fitPoints, startTangent, endTangent);
    built.purgeFitData();
  }
  catch (const OdError&)
  {
    // Points the geometry library cannot interpolate leave the curve alone.
    return;
  }
  curve() = built;
  invalidatePlanarity();
}

void OdDbHelixImpl::drawFrame(const OdDbSpline* pSpline, OdGiWorldDraw* pWd) const
{
  OdDbDatabase* pDb = m_pDatabase;
  if (!pDb && pWd->context()) pDb = dynamic_cast<OdDbDatabase*>(pWd->context()->database());
  if (!pDb || !pDb->getSPLFRAME()) return;
  int degree = 0;
  bool rational = false, closed = false, periodic = false;
  OdGePoint3dArray points;
  OdGeKnotVector knots;
  OdGeDoubleArray weights;
  double tol = 0.0;
  pSpline->getNurbsData(degree, rational, closed, periodic, points, knots, weights, tol);
  if (points.isEmpty()) return;
  if (closed) points.append(OdGePoint3d(points[0]));
  pWd->subEntityTraits().setLineType(pDb->getLinetypeContinuousId());
  pWd->geometry().polyline(OdInt32(points.length()), points.getPtr(), nullptr, -1);
}

OdResult OdDbHelixImpl::downgradeForSave(OdDbObject* pObject, int saveType, int version)
{
  const OdResult res = OdDbSplineImpl::downgradeForSave(pObject, saveType, version);
  if (res != eOk || saveType != 1 || version < 17 || version > 21) return res;
  OdDbSplinePtr pSpline = oddbHelixToSpline(static_cast<const OdDbHelix*>(pObject));
  pObject->transferIdentityTo(pSpline, true, true);
  return eOk;
}

OdDbSplinePtr oddbHelixToSpline(const OdDbHelix* pHelix)
{
  int degree = 0;
  bool rational = false, closed = false, periodic = false;
  OdGePoint3dArray controlPoints;
  OdGeDoubleArray knots, weights;
  double controlPtTol = 0.0, knotTol = 0.0;
  pHelix->getNurbsData(degree, rational, closed, periodic, controlPoints, knots, weights, controlPtTol, knotTol);
  OdDbSplinePtr pSpline = OdDbSpline::createObject();
  pSpline->setNurbsData(degree, rational, closed, periodic, controlPoints, knots, weights, controlPtTol, knotTol);
  OdDbSplineImpl::getImpl(pSpline)->copyPropertiesFrom(OdDbHelixImpl::getImpl(pHelix));
  return pSpline;
}

// Parameters -------------------------------------------------------------------

void OdDbHelix::createHelix()
{
  assertWriteEnabled();
  OdDbHelixImpl* pImpl = OdDbHelixImpl::getImpl(this);
  pImpl->m_helixFlags |= OdDbHelixImpl::kBuilt;
  pImpl->buildSpline();
}

OdGePoint3d OdDbHelix::axisPoint() const
{
  assertReadEnabled();
  return OdDbHelixImpl::getImpl(this)->m_axisPoint;
}

void OdDbHelix::setAxisPoint(const OdGePoint3d& axisPoint, bool moveStartPoint)
{
  assertWriteEnabled();
  OdDbHelixImpl* pImpl = OdDbHelixImpl::getImpl(this);
  if (moveStartPoint) pImpl->m_startPoint += axisPoint - pImpl->m_axisPoint;
  pImpl->m_axisPoint = axisPoint;
  pImpl->buildSpline();
}

OdGePoint3d OdDbHelix::helixStartPoint() const
{
  assertReadEnabled();
  return OdDbHelixImpl::getImpl(this)->m_startPoint;
}

void OdDbHelix::setHelixStartPoint(const OdGePoint3d& startPoint)
{
  assertWriteEnabled();
  OdDbHelixImpl* pImpl = OdDbHelixImpl::getImpl(this);
  pImpl->m_startPoint = startPoint.project(OdGePlane(pImpl->m_axisPoint, pImpl->m_axisVector), pImpl->m_axisVector);
  pImpl->buildSpline();
}

OdGeVector3d OdDbHelix::axisVector() const
{
  assertReadEnabled();
  return OdDbHelixImpl::getImpl(this)->m_axisVector;
}

void OdDbHelix::setAxisVector(const OdGeVector3d& axisVector)
{
  if (axisVector.isZeroLength() || !finite(axisVector)) throw OdError(eInvalidInput);
  assertWriteEnabled();
  OdDbHelixImpl::getImpl(this)->m_axisVector = axisVector.normal();
  setHelixStartPoint(OdDbHelixImpl::getImpl(this)->m_startPoint);
}

double OdDbHelix::baseRadius() const
{
  assertReadEnabled();
  return OdDbHelixImpl::getImpl(this)->baseRadius();
}

void OdDbHelix::setBaseRadius(double radius)
{
  assertWriteEnabled();
  OdDbHelixImpl* pImpl = OdDbHelixImpl::getImpl(this);
  OdGeVector3d direction = pImpl->m_startPoint - pImpl->m_axisPoint;
  if (direction.isZeroLength()) direction = pImpl->m_axisVector.perpVector();
  direction.normalize();
  pImpl->m_startPoint = pImpl->m_axisPoint + direction * radius;
  pImpl->buildSpline();
}

double OdDbHelix::topRadius() const
{
  assertReadEnabled();
  return OdDbHelixImpl::getImpl(this)->m_topRadius;
}

void OdDbHelix::setTopRadius(double radius)
{
  assertWriteEnabled();
  OdDbHelixImpl* pImpl = OdDbHelixImpl::getImpl(this);
  pImpl->m_topRadius = radius;
  pImpl->buildSpline();
}

double OdDbHelix::turns() const
{
  assertReadEnabled();
  return OdDbHelixImpl::getImpl(this)->m_turns;
}

void OdDbHelix::setTurns(double turns)
{
  assertWriteEnabled();
  OdDbHelixImpl* pImpl = OdDbHelixImpl::getImpl(this);
  if (pImpl->m_constrain != kTurnHeight) pImpl->m_turnHeight = pImpl->height() / turns;
  pImpl->m_turns = turns;
  pImpl->buildSpline();
}

double OdDbHelix::turnHeight() const
{
  assertReadEnabled();
  return OdDbHelixImpl::getImpl(this)->m_turnHeight;
}

void OdDbHelix::setTurnHeight(double height)
{
  assertWriteEnabled();
  OdDbHelixImpl* pImpl = OdDbHelixImpl::getImpl(this);
  if (pImpl->m_constrain != kTurns) pImpl->m_turns = pImpl->height() / height;
  pImpl->m_turnHeight = height;
  pImpl->buildSpline();
}

double OdDbHelix::height() const
{
  assertReadEnabled();
  return OdDbHelixImpl::getImpl(this)->height();
}

void OdDbHelix::setHeight(double height)
{
  OdDbHelixImpl* pImpl = OdDbHelixImpl::getImpl(this);
  const double divisor = pImpl->m_constrain == kTurnHeight ? pImpl->m_turnHeight : pImpl->m_turns;
  if (std::fabs(divisor) <= 1e-10) throw OdError(eNotApplicable);
  assertWriteEnabled();
  if (height < 0.0)
  {
    pImpl->m_axisVector = -pImpl->m_axisVector;
    height = -height;
  }
  if (pImpl->m_constrain == kTurnHeight)
    pImpl->m_turns = height / divisor;
  else
    pImpl->m_turnHeight = height / divisor;
  pImpl->buildSpline();
}

bool OdDbHelix::twist() const
{
  assertReadEnabled();
  return (OdDbHelixImpl::getImpl(this)->m_helixFlags & OdDbHelixImpl::kTwist) != 0;
}

void OdDbHelix::setTwist(bool counterClockwise)
{
  assertWriteEnabled();
  OdDbHelixImpl* pImpl = OdDbHelixImpl::getImpl(this);
  if (counterClockwise)
    pImpl->m_helixFlags |= OdDbHelixImpl::kTwist;
  else
    pImpl->m_helixFlags &= ~OdDbHelixImpl::kTwist;
  pImpl->buildSpline();
}

OdDbHelix::ConstrainType OdDbHelix::constrain() const
{
  assertReadEnabled();
  return ConstrainType(OdDbHelixImpl::getImpl(this)->m_constrain);
}

void OdDbHelix::setConstrain(ConstrainType constrain)
{
  assertWriteEnabled();
  OdDbHelixImpl::getImpl(this)->m_constrain = constrain;
}

double OdDbHelix::turnSlope() const
{
  assertReadEnabled();
  const OdDbHelixImpl* pImpl = OdDbHelixImpl::getImpl(this);
  return std::atan2(pImpl->m_topRadius - pImpl->baseRadius(), pImpl->height());
}

double OdDbHelix::totalLength() const
{
  assertReadEnabled();
  const OdDbHelixImpl* pImpl = OdDbHelixImpl::getImpl(this);
  OdGeInterval interval;
  pImpl->OdGeCurve3d::getInterval(interval);
  return pImpl->OdGeCurve3d::length(interval.lowerBound(), interval.upperBound(),
                                    OdGeContext::defaultTol.equalPoint());
}

// Filing -----------------------------------------------------------------------

OdResult OdDbHelix::readDwgFields(OdDbDwgFiler* pFiler)
{
  const OdResult res = OdDbSpline::readDwgFields(pFiler);
  const OdDbFiler::FilerType kind = pFiler->filerType();
  if (kind == OdDbFiler::kIdXlateFiler || kind == OdDbFiler::kIdFiler || kind == OdDbFiler::kPurgeFiler)
    return res;
  OdDbHelixImpl* pImpl = OdDbHelixImpl::getImpl(this);
  const OdInt32 majorVersion = pFiler->readInt32();
  const OdInt32 maintVersion = pFiler->readInt32();
  const OdGePoint3d axisPoint = pFiler->readPoint3d();
  const OdGePoint3d startPoint = pFiler->readPoint3d();
  const OdGeVector3d axisVector = pFiler->readVector3d();
  const double topRadius = pFiler->readDouble();
  const double turns = pFiler->readDouble();
  const double turnHeight = pFiler->readDouble();
  const bool twist = pFiler->readBool();
  const OdUInt8 constrain = pFiler->readUInt8();
  // The spline part refused the record (and dropped the helix): nothing to keep.
  if (res != eOk) return res;
  if (!finite(axisPoint) || !finite(startPoint) || !finite(axisVector) || !std::isfinite(topRadius) ||
      !std::isfinite(turns) || !std::isfinite(turnHeight))
  {
    if (oddbCurveAuditInfo(pFiler)) throw OdError(eInvalidInput);
    oddbRefuseCurveRecord(this);
    return eInvalidInput;
  }
  pImpl->m_majorVersion = majorVersion;
  pImpl->m_maintVersion = maintVersion;
  pImpl->m_axisPoint = axisPoint;
  pImpl->m_startPoint = startPoint;
  pImpl->m_axisVector = axisVector;
  pImpl->m_topRadius = topRadius;
  pImpl->m_turns = turns;
  pImpl->m_turnHeight = turnHeight;
  if (twist)
    pImpl->m_helixFlags |= OdDbHelixImpl::kTwist;
  else
    pImpl->m_helixFlags &= ~OdDbHelixImpl::kTwist;
  pImpl->m_constrain = constrain;
  pImpl->m_helixFlags |= OdDbHelixImpl::kBuilt;
  if (kind == OdDbFiler::kFileFiler && pImpl->numKnots() > 0)
  {
    // The rebuilt curve keeps the parameter range the file stored.
    const double s = pImpl->knotAt(0), e = pImpl->knotAt(pImpl->numKnots() - 1);
    pImpl->buildSpline();
    const int numKnots = pImpl->numKnots();
    const double last = numKnots > 0 ? pImpl->knotAt(numKnots - 1) : 0.0;
    if (last != 0.0 && std::isfinite(last))
      for (int i = 0; i < numKnots; ++i) pImpl->setKnotAt(i, pImpl->knotAt(i) * (e - s) / last + s);
    pImpl->OdGeNurbCurve3d::setFitKnotParameterization(OdGe::kCustomParameterization);
  }
  return eOk;
}

void OdDbHelix::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  OdDbSpline::writeDwgFields(pFiler);
  const OdDbFiler::FilerType kind = pFiler->filerType();
  if (kind == OdDbFiler::kIdXlateFiler || kind == OdDbFiler::kIdFiler || kind == OdDbFiler::kPurgeFiler) return;
  const OdDbHelixImpl* pImpl = OdDbHelixImpl::getImpl(this);
  pFiler->writeInt32(pImpl->m_majorVersion);
  pFiler->writeInt32(pImpl->m_maintVersion);
  pFiler->writePoint3d(pImpl->m_axisPoint);
  pFiler->writePoint3d(pImpl->m_startPoint);
  pFiler->writeVector3d(pImpl->m_axisVector);
  pFiler->writeDouble(pImpl->m_topRadius);
  pFiler->writeDouble(pImpl->m_turns);
  pFiler->writeDouble(pImpl->m_turnHeight);
  pFiler->writeBool((pImpl->m_helixFlags & OdDbHelixImpl::kTwist) != 0);
  pFiler->writeUInt8(OdUInt8(pImpl->m_constrain));
}

OdResult OdDbHelix::readDxfFields(OdDbDxfFiler* pFiler)
{
  const OdResult res = OdDbSpline::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (!pFiler->atSubclassMarker(OdString(kHelixMarker))) return eOk;
  OdDbHelixImpl* pImpl = OdDbHelixImpl::getImpl(this);
  OdGePoint3d axisPoint = pImpl->m_axisPoint, startPoint = pImpl->m_startPoint;
  OdGeVector3d axisVector = pImpl->m_axisVector;
  double topRadius = pImpl->m_topRadius, turns = pImpl->m_turns, turnHeight = pImpl->m_turnHeight;
  OdInt32 majorVersion = pImpl->m_majorVersion, maintVersion = pImpl->m_maintVersion;
  OdInt32 constrain = pImpl->m_constrain;
  bool twist = (pImpl->m_helixFlags & OdDbHelixImpl::kTwist) != 0;
  while (!pFiler->atEndOfSubclass())
  {
    switch (pFiler->nextGroupCode())
    {
      case 10: pFiler->readPoint3d(axisPoint); break;
      case 11: pFiler->readPoint3d(startPoint); break;
      case 12: pFiler->readVector3d(axisVector); break;
      case 40: topRadius = pFiler->readDouble(); break;
      case 41: turns = pFiler->readDouble(); break;
      case 42: turnHeight = pFiler->readDouble(); break;
      case 90: majorVersion = pFiler->readInt32(); break;
      case 91: maintVersion = pFiler->readInt32(); break;
      case 280: constrain = pFiler->readInt8(); break;
      case 290: twist = pFiler->readBool(); break;
      default: break;
    }
  }
  if (!finite(axisPoint) || !finite(startPoint) || !finite(axisVector) || !std::isfinite(topRadius) ||
      !std::isfinite(turns) || !std::isfinite(turnHeight))
    return eInvalidInput;
  pImpl->m_axisPoint = axisPoint;
  pImpl->m_startPoint = startPoint;
  pImpl->m_axisVector = axisVector;
  pImpl->m_topRadius = topRadius;
  pImpl->m_turns = turns;
  pImpl->m_turnHeight = turnHeight;
  pImpl->m_majorVersion = majorVersion;
  pImpl->m_maintVersion = maintVersion;
  pImpl->m_constrain = constrain;
  if (twist)
    pImpl->m_helixFlags |= OdDbHelixImpl::kTwist;
  else
    pImpl->m_helixFlags &= ~OdDbHelixImpl::kTwist;
  pImpl->m_helixFlags |= OdDbHelixImpl::kBuilt;
  return eOk;
}

void OdDbHelix::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  OdDbSpline::writeDxfFields(pFiler);
  if (pFiler->dwgVersion() <= 16) return;
  const OdDbHelixImpl* pImpl = OdDbHelixImpl::getImpl(this);
  pFiler->writeString(100, OdString(kHelixMarker));
  pFiler->writeInt32(90, pImpl->m_majorVersion);
  pFiler->writeInt32(91, pImpl->m_maintVersion);
  pFiler->writePoint3d(10, pImpl->m_axisPoint);
  pFiler->writePoint3d(11, pImpl->m_startPoint);
  pFiler->writeVector3d(12, pImpl->m_axisVector);
  pFiler->writeDouble(40, pImpl->m_topRadius);
  pFiler->writeDouble(41, pImpl->m_turns);
  pFiler->writeDouble(42, pImpl->m_turnHeight);
  pFiler->writeBool(290, (pImpl->m_helixFlags & OdDbHelixImpl::kTwist) != 0);
  pFiler->writeInt8(280, OdInt8(pImpl->m_constrain));
}

// Curve and entity operations ---------------------------------------------------

OdResult OdDbHelix::reverseCurve()
{
  assertWriteEnabled();
  OdDbHelixImpl* pImpl = OdDbHelixImpl::getImpl(this);
  OdGePoint3d end;
  const OdResult res = endPoint(end);
  if (res != eOk) return res;
  pImpl->m_topRadius = pImpl->baseRadius();
  pImpl->m_startPoint = end;
  pImpl->m_axisPoint += pImpl->m_axisVector * pImpl->height();
  pImpl->m_axisVector = -pImpl->m_axisVector;
  return OdDbSpline::reverseCurve();
}

OdResult OdDbHelix::applyTransformImpl(const OdGeMatrix3d& xform)
{
  if (!xform.isUniScaledOrtho()) return eCannotTransformByNonUniformScalingMatrix;
  assertWriteEnabled();
  OdDbHelixImpl* pImpl = OdDbHelixImpl::getImpl(this);
  pImpl->m_axisPoint.transformBy(xform);
  pImpl->m_startPoint.transformBy(xform);
  OdGeVector3d axis = pImpl->m_axisVector;
  axis.normalizeGetLength(1e-300);
  const bool hasHeight = std::fabs(pImpl->m_turnHeight) > 1e-10;
  if (hasHeight) axis *= pImpl->m_turnHeight;
  axis.transformBy(xform);
  const double length = axis.normalizeGetLength(1e-300);
  if (hasHeight) pImpl->m_turnHeight = length;
  pImpl->m_axisVector = axis;
  if (axis.isZeroLength())
    pImpl->m_topRadius *= xform.scale();
  else
  {
    OdGeVector3d radial = axis.perpVector().normal() * pImpl->m_topRadius;
    radial.transformBy(xform);
    pImpl->m_topRadius = radial.length();
  }
  if (xform.det() < 0.0) pImpl->m_helixFlags ^= OdDbHelixImpl::kTwist;
  pImpl->buildSpline();
  transformXData(xform);
  return eOk;
}

OdResult OdDbHelix::explodeImpl(OdRxObjectPtrArray& entitySet) const
{
  assertReadEnabled();
  entitySet.append(OdRxObjectPtr(oddbHelixToSpline(this).get()));
  return eOk;
}
