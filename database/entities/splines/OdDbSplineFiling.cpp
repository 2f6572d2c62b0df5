// Splines in DWG and DXF: the records of each file version, checked before anything is built.
#include <cmath>

#include "DbCurveKindsSupport.h"
#include "DbFiledCounts.h"
#include "Ge/OdGeKnotVector.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbSpline.h"
#include "OdDbSplineImpl.h"
#include "OdError.h"

namespace
{
const wchar_t kSplineMarker[] = L"AcDbSpline";

// DXF counts above this reserve nothing: they are hints only.
const int kMaxReservedDxfCount = 999;

bool isKnownKnotParam(OdInt32 value)
{
  return value == OdGe::kChord || value == OdGe::kSqrtChord || value == OdGe::kUniform ||
         value == OdGe::kCustomParameterization || value == OdGe::kNotDefinedKnotParam;
}

// Units left in the filer's data (bits of a bit stream, bytes of a copy
// filer: a double takes at least one, a point two); false when the filer
// keeps no positions.
bool unitsLeft(OdDbDwgFiler* pFiler, OdUInt64& left)
{
  const OdUInt64 position = pFiler->tell();
  pFiler->seek(0, OdDbDwgFiler::kSeekFromEnd);
  const OdUInt64 end = pFiler->tell();
  pFiler->seek(OdInt64(position), OdDbDwgFiler::kSeekFromStart);
  if (position == 0 && end == 0) return false;
  left = end > position ? end - position : 0;
  return true;
}

bool roomFor(OdDbDwgFiler* pFiler, OdUInt64 unitsNeeded)
{
  OdUInt64 left = 0;
  return !unitsLeft(pFiler, left) || unitsNeeded <= left;
}

// Makes room for one more entry, in bounded steps towards count.
template <class TArray>
void growFor(TArray& entries, OdUInt32 count)
{
  if (entries.length() == entries.physicalLength())
    entries.reserve(oddbNextFiledCapacity(OdUInt32(entries.length()), count));
}

bool isIdOnlyFiler(OdDbFiler* pFiler)
{
  const OdDbFiler::FilerType kind = pFiler->filerType();
  return kind == OdDbFiler::kIdXlateFiler || kind == OdDbFiler::kIdFiler || kind == OdDbFiler::kPurgeFiler;
}
}  // namespace

// DWG ------------------------------------------------------------------------------

OdResult OdDbSplineImpl::dwgInFields(OdDbDwgFiler* pFiler)
{
  const int version = pFiler->dwgVersion();
  OdInt32 flags = m_splineFlags, knotParam = m_knotParam;
  bool closed = false, periodic = false;
  int scenario = 1;
  if (version >= 30)
  {
    pFiler->readInt32();
    flags = pFiler->readInt32();
    knotParam = pFiler->readInt32();
    if (!isKnownKnotParam(knotParam)) knotParam = OdGe::kCustomParameterization;
    closed = periodic = (flags & kClosedSpline) != 0;
    scenario = (knotParam != OdGe::kCustomParameterization && (flags & kUseKnotParam)) ? 2 : 1;
  }
  else
  {
    scenario = pFiler->readInt32();
    if (scenario == 2)
      flags |= kFitMethod;
    else
      knotParam = OdGe::kCustomParameterization;
  }
  const int degree = pFiler->readInt32();
  // The counts must describe a curve before they size anything.
  if (degree < 1 || degree > kOdDbMaxSplineDegree) return eInvalidInput;
  OdGeKnotVector knots(this->knots().tolerance());
  double fitTolerance = 1e-10, controlPtTol = m_controlPtTol;
  OdGeVector3d startTangent, endTangent;
  bool rational = false;
  OdGePoint3dArray controlPoints, fitPoints;
  OdGeDoubleArray weights;
  OdUInt32 numFit = 0;
  if (scenario == 2)
  {
    fitTolerance = pFiler->readDouble();
    startTangent = pFiler->readVector3d();
    endTangent = pFiler->readVector3d();
    numFit = oddbReadDwgCount(pFiler);
    if (numFit < 2 || !roomFor(pFiler, OdUInt64(numFit) * 2)) return eInvalidInput;
  }
  else
  {
    rational = pFiler->readBool();
    closed = pFiler->readBool();
    periodic = pFiler->readBool();
    const double knotTol = pFiler->readDouble();
    controlPtTol = pFiler->readDouble();
    const OdUInt32 numKnots = oddbReadDwgCount(pFiler);
    const OdUInt32 numControl = oddbReadDwgCount(pFiler);
    const bool weighted = pFiler->readBool();
    const OdUInt64 c = numControl, k = numKnots, d = OdUInt64(degree);
    const bool countsMatch = k == c + d + 1 || (periodic && (k == c || k == c + 1));
    if (c < d + 1 || !countsMatch || weighted != rational) return eInvalidInput;
    if (!roomFor(pFiler, k + c * (weighted ? 3 : 2))) return eInvalidInput;
    OdGeDoubleArray knotValues;
    for (OdUInt32 i = 0; i < numKnots; ++i)
    {
      growFor(knotValues, numKnots);
      knotValues.append(pFiler->readDouble());
    }
    knots = knotValues;
    knots.setTolerance(knotTol);
    for (OdUInt32 i = 0; i < numControl; ++i)
    {
      growFor(controlPoints, numControl);
      controlPoints.append(pFiler->readPoint3d());
      if (weighted)
      {
        growFor(weights, numControl);
        weights.append(pFiler->readDouble());
      }
    }
    if (numControl > 2 && k == d + c + 1 && !controlPoints[0].isEqualTo(controlPoints[numControl - 1]))
      closed = periodic = false;
    if (periodic) flags |= kClosedSpline;
  }
  // Fit points: far points and jumps refuse the record, a repeated point is
  // dropped.
  for (OdUInt32 i = 0; i < numFit; ++i)
  {
    const OdGePoint3d point = pFiler->readPoint3d();
    if (!(point.distanceTo(OdGePoint3d::kOrigin) <= 1e31)) return eGeneralModelingFailure;
    if (!fitPoints.isEmpty())
    {
      const double step = point.distanceTo(fitPoints[fitPoints.length() - 1]);
      if (!(step <= 1e16)) return eGeneralModelingFailure;
      if (step < 1e-10) continue;
    }
    growFor(fitPoints, numFit);
    fitPoints.append(point);
  }
  if (!std::isfinite(controlPtTol)) return eInvalidInput;
  const bool startDefined = !startTangent.isZeroLength(), endDefined = !endTangent.isZeroLength();
  OdGeNurbCurve3d built;
  OdResult res = buildChecked(degree, controlPoints, knots, weights, fitPoints, startTangent, endTangent,
                              startDefined, endDefined, periodic, fitTolerance, built);
  if (res != eOk) return res;
  try
  {
    if (scenario == 2 && (flags & kUseKnotParam))
      built.setFitKnotParameterization(OdGe::OdGeKnotParameterization(knotParam));
    if (scenario != 2 && (flags & kFitMethod)) built.convertToFitData(OdGe::OdGeKnotParameterization(knotParam));
    if (version >= 30 && (flags & kClosedSpline) && (flags & kFitMethod) && scenario == 2)
      built.convertToPeriodic();
    if (closed) built.makeClosed();
  }
  catch (const OdError&)
  {
    return eInvalidInput;
  }
  curve() = built;
  m_splineFlags = flags;
  m_knotParam = knotParam;
  m_controlPtTol = controlPtTol;
  invalidatePlanarity();
  return eOk;
}

void OdDbSplineImpl::dwgOutFields(OdDbDwgFiler* pFiler) const
{
  const int version = pFiler->dwgVersion();
  int scenario = 1;
  if (version >= 30)
  {
    scenario = m_knotParam == OdGe::kCustomParameterization ? 1 : 2;
    OdInt32 knotParam = m_knotParam;
    if (scenario == 2 && !hasFitData())
    {
      scenario = 1;
      knotParam = OdGe::kCustomParameterization;
    }
    const OdInt32 flags = scenario == 2 ? (m_splineFlags | kFitMethod | kUseKnotParam) : (m_splineFlags & ~kUseKnotParam);
    pFiler->writeInt32(1);
    pFiler->writeInt32(flags);
    pFiler->writeInt32(knotParam);
  }
  else
  {
    scenario = (numFitPoints() > 0 && m_knotParam == OdGe::kChord) ? 2 : 1;
    pFiler->writeInt32(scenario);
  }
  pFiler->writeInt32(degree());
  if (scenario == 2)
  {
    OdGeTol tol;
    getFitTolerance(tol);
    OdGeVector3d startTangent, endTangent;
    bool startDefined = false, endDefined = false;
    getFitTangents(startTangent, endTangent, startDefined, endDefined);
    pFiler->writeDouble(tol.equalPoint());
    pFiler->writeVector3d(startTangent);
    pFiler->writeVector3d(endTangent);
    const int numFit = numFitPoints();
    pFiler->writeInt32(numFit);
    for (int i = 0; i < numFit; ++i)
    {
      OdGePoint3d point;
      getFitPointAt(i, point);
      pFiler->writePoint3d(point);
    }
    return;
  }
  int degree = 0;
  bool rational = false, periodic = false;
  OdGeKnotVector knots(1e-9);
  OdGePoint3dArray controlPoints;
  OdGeDoubleArray weights;
  getDefinitionData(degree, rational, periodic, knots, controlPoints, weights);
  rational = rational && weights.length() == controlPoints.length();
  pFiler->writeBool(rational);
  pFiler->writeBool(isClosed());
  pFiler->writeBool(periodic);
  pFiler->writeDouble(knots.tolerance());
  pFiler->writeDouble(m_controlPtTol);
  pFiler->writeInt32(knots.length());
  pFiler->writeInt32(OdInt32(controlPoints.length()));
  pFiler->writeBool(rational);
  for (int i = 0; i < knots.length(); ++i) pFiler->writeDouble(knots[i]);
  for (OdGePoint3dArray::size_type i = 0; i < controlPoints.length(); ++i)
  {
    pFiler->writePoint3d(controlPoints[i]);
    if (rational) pFiler->writeDouble(weights[i]);
  }
}

OdResult OdDbSpline::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult base = OdDbCurve::readDwgFields(pFiler);
  if (base != eOk) return base;
  if (isIdOnlyFiler(pFiler)) return eOk;
  OdResult res = eOk;
  try
  {
    res = OdDbSplineImpl::getImpl(this)->dwgInFields(pFiler);
  }
  catch (const OdError& e)
  {
    // A negative count or a record that ends early.
    res = e.code();
  }
  if (res == eOk) return eOk;
  // A recovering load hands the error on; a normal load drops the spline.
  if (oddbCurveAuditInfo(pFiler)) throw OdError(res);
  oddbRefuseCurveRecord(this);
  return res;
}

void OdDbSpline::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbCurve::writeDwgFields(pFiler);
  if (isIdOnlyFiler(pFiler)) return;
  OdDbSplineImpl::getImpl(this)->dwgOutFields(pFiler);
}

// DXF ------------------------------------------------------------------------------

OdResult OdDbSplineImpl::dxfInFields(OdDbDxfFiler* pFiler)
{
  int degree = this->degree();
  OdInt32 flags = m_splineFlags, knotParam = m_knotParam;
  OdUInt8 status = m_status;
  OdGeVector3d normal = m_normal;
  double knotTol = 1e-7, controlPtTol = 1e-7, fitTolerance = 1e-10;
  OdGeVector3d startTangent, endTangent;
  bool startDefined = false, endDefined = false, periodic = false;
  OdGePoint3dArray controlPoints, fitPoints;
  OdGeDoubleArray knotValues, weights;
  // A tangent of no length or of no value stays undefined.
  auto readTangent = [&](OdGeVector3d& tangent, bool& defined) {
    OdGeVector3d v;
    pFiler->readVector3d(v);
    const double length = v.length();
    defined = std::isfinite(length) && length > OdGeContext::defaultTol.equalVector();
    tangent = defined ? v / length : OdGeVector3d();
  };
  while (!pFiler->atEndOfSubclass())
  {
    const int code = pFiler->nextGroupCode();
    switch (code)
    {
      case 10:
      {
        OdGePoint3d p;
        pFiler->readPoint3d(p);
        controlPoints.append(p);
        break;
      }
      case 11:
      {
        OdGePoint3d p;
        pFiler->readPoint3d(p);
        if (fitPoints.isEmpty() || !(p.distanceTo(fitPoints[fitPoints.length() - 1]) < 1e-10)) fitPoints.append(p);
        break;
      }
      case 12: readTangent(startTangent, startDefined); break;
      case 13: readTangent(endTangent, endDefined); break;
      case 40: knotValues.append(pFiler->readDouble()); break;
      case 41: weights.append(pFiler->readDouble()); break;
      case 42: knotTol = pFiler->readDouble(); break;
      case 43: controlPtTol = pFiler->readDouble(); break;
      case 44: fitTolerance = pFiler->readDouble(); break;
      case 70:
      {
        const int value = pFiler->readInt16();
        periodic = (value & 2) != 0;
        if (periodic) flags |= kClosedSpline;
        status = OdUInt8(((value & 8) ? kPlanar : 0) | ((value & 16) ? kLinear : 0));
        if (value & 1024)
        {
          flags |= kFitMethod;
          if (value & 32)
            knotParam = OdGe::kChord;
          else if (value & 64)
            knotParam = OdGe::kSqrtChord;
          else if (value & 128)
            knotParam = OdGe::kUniform;
          else if (value & 256)
            knotParam = OdGe::kCustomParameterization;
          else if (value & 512)
            knotParam = OdGe::kNotDefinedKnotParam;
        }
        break;
      }
      case 71: degree = pFiler->readInt16(); break;
      case 72:
      case 73:
      case 74:
      {
        const int count = pFiler->readInt16();
        if (count >= 0 && count <= kMaxReservedDxfCount)
        {
          if (code == 72) knotValues.reserve(OdGeDoubleArray::size_type(count));
          if (code == 73) controlPoints.reserve(OdGePoint3dArray::size_type(count));
          if (code == 74) fitPoints.reserve(OdGePoint3dArray::size_type(count));
        }
        if (code == 74)
        {
          if (count != 0)
            flags |= kFitMethod;
          else if (!(flags & kFitMethod))
            knotParam = OdGe::kCustomParameterization;
        }
        break;
      }
      case 210: pFiler->readVector3d(normal); break;
      default: readCommonDxfGroup(pFiler, code); break;
    }
  }
  OdGeKnotVector knots(1e-9);
  knots.setTolerance(knotTol);
  if (!fitPoints.isEmpty())
  {
    controlPoints.clear();
    weights.clear();
  }
  else
  {
    knots = knotValues;
  }
  if (!std::isfinite(controlPtTol)) return eInvalidInput;
  OdGeNurbCurve3d built;
  const OdResult res = buildChecked(degree, controlPoints, knots, weights, fitPoints, startTangent, endTangent,
                                    startDefined, endDefined, periodic, fitTolerance, built);
  if (res != eOk) return res;
  try
  {
    if (!fitPoints.isEmpty())
      built.setFitKnotParameterization(OdGe::OdGeKnotParameterization(knotParam));
    else if (flags & kFitMethod)
      built.convertToFitData(OdGe::OdGeKnotParameterization(knotParam));
  }
  catch (const OdError&)
  {
    return eInvalidInput;
  }
  curve() = built;
  m_splineFlags = flags;
  m_knotParam = knotParam;
  m_controlPtTol = controlPtTol;
  m_status = status;
  if (std::isfinite(normal.x) && std::isfinite(normal.y) && std::isfinite(normal.z) && !normal.isZeroLength())
    m_normal = normal;
  else
    invalidatePlanarity();
  return eOk;
}

void OdDbSplineImpl::dxfOutFields(OdDbDxfFiler* pFiler)
{
  const int numFit = numFitPoints();
  if (numFit > 1 && m_knotParam != OdGe::kCustomParameterization) m_splineFlags |= kFitMethod | kUseKnotParam;
  int degree = 0;
  bool rational = false, periodic = false;
  OdGeKnotVector knots(1e-9);
  OdGePoint3dArray controlPoints;
  OdGeDoubleArray weights;
  getDefinitionData(degree, rational, periodic, knots, controlPoints, weights);
  rational = rational && weights.length() == controlPoints.length();
  const bool planar = isPlanar(), linear = isLinear(), closed = isClosed();
  int flags = (closed ? 3 : 0) | (rational ? 4 : 0) | (planar ? 8 : 0) | (linear ? 16 : 0);
  if (m_splineFlags & kFitMethod)
  {
    flags |= 1024;
    switch (m_knotParam)
    {
      case OdGe::kChord: flags |= 32; break;
      case OdGe::kSqrtChord: flags |= 64; break;
      case OdGe::kUniform: flags |= 128; break;
      case OdGe::kCustomParameterization: flags |= 256; break;
      case OdGe::kNotDefinedKnotParam: flags |= 512; break;
      default: break;
    }
  }
  if (planar) pFiler->writeVector3d(210, m_normal, 16);
  pFiler->writeInt16(70, OdInt16(flags));
  pFiler->writeInt16(71, OdInt16(degree));
  // Counts are 16-bit groups; readers take them as hints only.
  auto count16 = [](OdUInt64 n) { return OdInt16(n > 32767 ? 32767 : n); };
  pFiler->writeInt16(72, count16(OdUInt64(knots.length())));
  pFiler->writeInt16(73, count16(controlPoints.length()));
  pFiler->writeInt16(74, count16(OdUInt64(numFit)));
  const bool writeFit = !(m_splineFlags & kFitMethod) || m_knotParam == OdGe::kChord;
  if (knots.length() > 0) pFiler->writeDouble(42, knots.tolerance(), 16);
  if (!controlPoints.isEmpty()) pFiler->writeDouble(43, m_controlPtTol, 16);
  OdGeVector3d startTangent, endTangent;
  bool startDefined = false, endDefined = false;
  getFitTangents(startTangent, endTangent, startDefined, endDefined);
  if (writeFit)
  {
    if (numFit > 0)
    {
      OdGeTol tol;
      getFitTolerance(tol);
      pFiler->writeDouble(44, tol.equalPoint(), 16);
    }
    pFiler->writeVector3dIfNotDefault(12, startTangent, OdGeVector3d(), 16);
    pFiler->writeVector3dIfNotDefault(13, endTangent, OdGeVector3d(), 16);
  }
  for (int i = 0; i < knots.length(); ++i) pFiler->writeDouble(40, knots[i], 16);
  for (OdGePoint3dArray::size_type i = 0; i < controlPoints.length(); ++i)
  {
    pFiler->writePoint3d(10, controlPoints[i], 16);
    if (rational) pFiler->writeDouble(41, weights[i], 16);
  }
  if (!writeFit) return;
  for (int i = 0; i < numFit; ++i)
  {
    OdGePoint3d point;
    getFitPointAt(i, point);
    pFiler->writePoint3d(11, point, 16);
  }
}

OdResult OdDbSpline::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbCurve::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (!pFiler->atSubclassMarker(OdString(kSplineMarker))) return eOk;
  return OdDbSplineImpl::getImpl(this)->dxfInFields(pFiler);
}

void OdDbSpline::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  if (pFiler->dwgVersion() <= 16) return;
  assertReadEnabled();
  OdDbCurve::writeDxfFields(pFiler);
  pFiler->writeString(100, OdString(kSplineMarker));
  OdDbSplineImpl::getImpl(this)->dxfOutFields(pFiler);
}
