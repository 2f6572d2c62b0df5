// Hatch filing: the DWG and DXF forms of the hatch part, its loops, edges, pattern lines and gradient.
#include <algorithm>
#include <cmath>

#include "DbBoundaryCurveFiling.h"
#include "DbDwgFilerUtils.h"
#include "DbFiledCounts.h"
#include "DbHatchPatternLines.h"
#include "DbHatchRoundTrip.h"
#include "Ge/OdGeCircArc2d.h"
#include "Ge/OdGeEllipArc2d.h"
#include "Ge/OdGeKnotVector.h"
#include "Ge/OdGeLineSeg2d.h"
#include "Ge/OdGeNurbCurve2d.h"
#include "Ge/OdGePoint3dArray.h"
#include "Ge/OdGeSegmentChain2d.h"
#include "OdAuditInfo.h"
#include "OdCmColor.h"
#include "OdDbAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbHatch.h"
#include "OdDbHatchImpl.h"
#include "OdDbHostAppServices.h"
#include "OdDbSplineImpl.h"
#include "OdError.h"
#include "OdError_DwgObjectImproperlyRead.h"

namespace
{
const wchar_t kHatchMarker[] = L"AcDbHatch";
// Versions above this one file gradients.
constexpr int kLastVersionWithoutGradients = 23;
// Versions from this one on file the fit data of spline edges.
constexpr int kFirstVersionWithFitData = 28;
// Reals of loops, pattern lines and seed points keep every digit in DXF.
constexpr int kFullPrecision = 16;
constexpr double kBulgeZero = 1e-10;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kPi = 3.141592653589793;

// A record part that cannot be read on: the loop (or line) it belongs to is
// dropped and the reader goes on from the next group it knows.
struct MalformedRecord
{
};

bool isReferenceOnly(const OdDbFiler* pFiler)
{
  const OdDbFiler::FilerType type = pFiler->filerType();
  return type == OdDbFiler::kIdXlateFiler || type == OdDbFiler::kIdFiler || type == OdDbFiler::kPurgeFiler;
}

// The value rule of file normals of planar entities: a normal of length 1
// within 2e-8 is kept, a tiny or non-finite one becomes (0, 0, 1), any other
// is normalised.
OdGeVector3d checkedFileNormal(const OdGeVector3d& normal)
{
  if (!std::isfinite(normal.x) || !std::isfinite(normal.y) || !std::isfinite(normal.z)) return OdGeVector3d::kZAxis;
  const double lengthSqrd = normal.lengthSqrd();
  if (!std::isfinite(lengthSqrd)) return OdGeVector3d::kZAxis;
  if (std::fabs(lengthSqrd - 1.0) <= 2e-8) return normal;
  const double length = normal.length();
  if (length < 2e-8) return OdGeVector3d::kZAxis;
  return OdGeVector3d(normal.x / length, normal.y / length, normal.z / length);
}

bool anyDerived(const OdDbHatchImpl::LoopArray& loops)
{
  for (const OdDbHatchImpl::Loop& loop : loops)
    if (loop.m_nType & OdDbHatch::kDerived) return true;
  return false;
}

int edgeKind(const OdGeCurve2d* pEdge)
{
  const int code = oddbHatchEdgeTypeCode(pEdge);
  return code;
}

// A spline edge must describe a curve as a spline entity must.
bool splineEdgeValid(const OdGeNurbCurve2d& curve)
{
  int degree = 0;
  bool rational = false, periodic = false;
  OdGeKnotVector knots;
  OdGePoint2dArray controlPoints2d;
  OdGeDoubleArray weights;
  curve.getDefinitionData(degree, rational, periodic, knots, controlPoints2d, weights);
  OdGePoint3dArray controlPoints, fitPoints;
  for (const OdGePoint2d& p : controlPoints2d) controlPoints.append(OdGePoint3d(p.x, p.y, 0.0));
  for (int i = 0; i < curve.numFitPoints(); ++i)
  {
    OdGePoint2d p;
    curve.getFitPointAt(i, p);
    fitPoints.append(OdGePoint3d(p.x, p.y, 0.0));
  }
  if (!rational) weights.clear();
  if (controlPoints.isEmpty()) return false;
  return oddbCheckSplineData(degree, controlPoints, knots, weights, fitPoints, OdGeVector3d(), OdGeVector3d(),
                             periodic, 0.0);
}

// ---- DWG loops ----

// The edge of a kind code, or null for a code that names none.
OdGeCurve2d* newEdge(int kind)
{
  switch (kind)
  {
    case OdDbHatch::kEdgeLine: return new OdGeLineSeg2d;
    case OdDbHatch::kEdgeCircArc: return new OdGeCircArc2d;
    case OdDbHatch::kEdgeEllipArc: return new OdGeEllipArc2d;
    case OdDbHatch::kEdgeSpline: return new OdGeNurbCurve2d;
    default: return nullptr;
  }
}

void readDwgEdge(OdDbDwgFiler* pFiler, int kind, OdGeCurve2d* pEdge)
{
  switch (kind)
  {
    case OdDbHatch::kEdgeLine: oddbReadLineSeg2d(pFiler, *static_cast<OdGeLineSeg2d*>(pEdge)); break;
    case OdDbHatch::kEdgeCircArc: oddbReadCircArc2d(pFiler, *static_cast<OdGeCircArc2d*>(pEdge)); break;
    case OdDbHatch::kEdgeEllipArc: oddbReadEllipArc2d(pFiler, *static_cast<OdGeEllipArc2d*>(pEdge)); break;
    default:
    {
      auto* pSpline = static_cast<OdGeNurbCurve2d*>(pEdge);
      oddbReadNurbCurve2d(pFiler, *pSpline);
      if (!splineEdgeValid(*pSpline)) throw OdError(eInvalidInput);
    }
  }
}

void writeDwgEdge(OdDbDwgFiler* pFiler, const OdGeCurve2d* pEdge)
{
  const int kind = edgeKind(pEdge);
  pFiler->writeUInt8(OdUInt8(kind < 0 ? 255 : kind));
  switch (kind)
  {
    case OdDbHatch::kEdgeLine: oddbWriteLineSeg2d(pFiler, *static_cast<const OdGeLineSeg2d*>(pEdge)); break;
    case OdDbHatch::kEdgeCircArc: oddbWriteCircArc2d(pFiler, *static_cast<const OdGeCircArc2d*>(pEdge)); break;
    case OdDbHatch::kEdgeEllipArc: oddbWriteEllipArc2d(pFiler, *static_cast<const OdGeEllipArc2d*>(pEdge)); break;
    case OdDbHatch::kEdgeSpline: oddbWriteNurbCurve2d(pFiler, *static_cast<const OdGeNurbCurve2d*>(pEdge)); break;
    default: break;
  }
}

// Reads the edges into the loop's own list, which holds only complete edges
// at any time. An edge the geometry refuses is dropped; an unknown kind code
// is dropped without values.
void readDwgEdges(OdDbDwgFiler* pFiler, OdDbHatchImpl::Loop& loop)
{
  const OdUInt32 count = oddbReadDwgCount(pFiler);
  loop.m_pEdges = new OdDbHatchImpl::EdgeArray;
  OdDbHatchImpl::EdgeArray& edges = *loop.m_pEdges;
  for (OdUInt32 i = 0; i < count; ++i)
  {
    const int kind = pFiler->readUInt8();
    OdGeCurve2d* pEdge = newEdge(kind);
    if (!pEdge) continue;
    try
    {
      readDwgEdge(pFiler, kind, pEdge);
    }
    catch (const OdError& e)
    {
      delete pEdge;
      const OdResult code = e.code();
      if (code == eInvalidInput || code == eGeneralModelingFailure || code == eDegenerateGeometry) continue;
      throw;
    }
    if (edges.length() == edges.physicalLength()) edges.reserve(oddbNextFiledCapacity(edges.length(), count));
    edges.push_back(pEdge);
  }
}

bool hasGeometry(const OdDbHatchImpl::Loop& loop)
{
  if (loop.isPolyline()) return loop.m_pPolyline != nullptr;
  return loop.m_pEdges && !loop.m_pEdges->isEmpty();
}

// ---- DXF values ----

// The value of the next group, which must have the code.
int expectGroup(OdDbDxfFiler* pFiler, int code)
{
  if (pFiler->atEndOfObject() || pFiler->nextGroupCode() != code)
  {
    pFiler->pushBackItem();
    throw MalformedRecord();
  }
  return code;
}

double readDxfReal(OdDbDxfFiler* pFiler, int code)
{
  expectGroup(pFiler, code);
  const double value = pFiler->readDouble();
  if (!std::isfinite(value)) throw MalformedRecord();
  return value;
}

double readDxfAngle(OdDbDxfFiler* pFiler, int code)
{
  expectGroup(pFiler, code);
  const double value = pFiler->readAngle();
  if (!std::isfinite(value)) throw MalformedRecord();
  return value;
}

OdGePoint2d readDxfPoint(OdDbDxfFiler* pFiler, int code)
{
  expectGroup(pFiler, code);
  OdGePoint2d point;
  pFiler->readPoint2d(point);
  if (!std::isfinite(point.x) || !std::isfinite(point.y)) throw MalformedRecord();
  return point;
}

OdInt16 readDxfInt16(OdDbDxfFiler* pFiler, int code)
{
  expectGroup(pFiler, code);
  return pFiler->readInt16();
}

// A count of entries: never negative.
OdUInt32 readDxfCount(OdDbDxfFiler* pFiler, int code)
{
  expectGroup(pFiler, code);
  const OdInt32 count = pFiler->readInt32();
  if (count < 0) throw MalformedRecord();
  return OdUInt32(count);
}

// Room for entries read from DXF grows with the entries, never by the count.
template <class TArray>
void makeRoom(TArray& entries, OdUInt32 count)
{
  if (entries.length() == entries.physicalLength()) entries.reserve(oddbNextFiledCapacity(entries.length(), count));
}

// Groups that belong inside a loop record.
bool isLoopGroup(int code)
{
  switch (code)
  {
    case 10: case 11: case 12: case 13: case 40: case 42: case 50: case 51: case 72: case 73: case 74:
    case 93: case 94: case 95: case 96: case 97: case 330:
      return true;
    default:
      return false;
  }
}

// Passes over the rest of a loop record that cannot be read.
void skipLoopGroups(OdDbDxfFiler* pFiler)
{
  while (!pFiler->atEndOfSubclass())
  {
    const int code = pFiler->nextGroupCode();
    if (!isLoopGroup(code))
    {
      pFiler->pushBackItem();
      return;
    }
  }
}

// Elliptical arcs carry parameters in DWG and geometric angles in DXF; each
// conversion stays within half a turn of its input.
double nearTurn(double value, double input)
{
  return value + kTwoPi * std::floor((input - value) / kTwoPi + 0.5);
}

double snapFullTurn(double input, double value)
{
  if (std::fabs(input) <= 1e-10) return 0.0;
  if (std::fabs(input - kTwoPi) <= 1e-10) return kTwoPi;
  return value;
}

double paramToAngle(double t, double ratio)
{
  return snapFullTurn(t, nearTurn(std::atan2(ratio * std::sin(t), std::cos(t)), t));
}

double angleToParam(double a, double ratio)
{
  return snapFullTurn(a, nearTurn(std::atan2(std::sin(a), ratio * std::cos(a)), a));
}

OdGeCurve2d* readDxfEdge(OdDbDxfFiler* pFiler, int kind)
{
  switch (kind)
  {
    case OdDbHatch::kEdgeLine:
    {
      const OdGePoint2d start = readDxfPoint(pFiler, 10);
      const OdGePoint2d end = readDxfPoint(pFiler, 11);
      return new OdGeLineSeg2d(start, end);
    }
    case OdDbHatch::kEdgeCircArc:
    {
      const OdGePoint2d center = readDxfPoint(pFiler, 10);
      const double radius = readDxfReal(pFiler, 40);
      const double startAng = readDxfAngle(pFiler, 50);
      const double endAng = readDxfAngle(pFiler, 51);
      const bool counterClockwise = readDxfInt16(pFiler, 73) != 0;
      auto* pArc = new OdGeCircArc2d;
      try
      {
        pArc->set(center, radius, startAng, endAng, OdGeVector2d::kXAxis, !counterClockwise);
      }
      catch (...)
      {
        delete pArc;
        throw;
      }
      return pArc;
    }
    case OdDbHatch::kEdgeEllipArc:
    {
      const OdGePoint2d center = readDxfPoint(pFiler, 10);
      const OdGeVector2d majorAxis = readDxfPoint(pFiler, 11).asVector();
      const double ratio = readDxfReal(pFiler, 40);
      const double startAng = readDxfAngle(pFiler, 50);
      const double endAng = readDxfAngle(pFiler, 51);
      const bool counterClockwise = readDxfInt16(pFiler, 73) != 0;
      const double majorRadius = majorAxis.length();
      if (!(majorRadius > 0.0) || !std::isfinite(majorRadius * ratio)) throw OdError(eInvalidInput);
      const OdGeVector2d minorAxis = counterClockwise ? OdGeVector2d(-majorAxis.y, majorAxis.x)
                                                      : OdGeVector2d(majorAxis.y, -majorAxis.x);
      auto* pArc = new OdGeEllipArc2d;
      try
      {
        pArc->set(center, majorAxis, minorAxis, majorRadius, majorRadius * ratio, angleToParam(startAng, ratio),
                  angleToParam(endAng, ratio));
      }
      catch (...)
      {
        delete pArc;
        throw;
      }
      return pArc;
    }
    default:
    {
      expectGroup(pFiler, 94);
      const OdInt32 degree = pFiler->readInt32();
      const bool rational = readDxfInt16(pFiler, 73) != 0;
      const bool periodic = readDxfInt16(pFiler, 74) != 0;
      const OdUInt32 numKnots = readDxfCount(pFiler, 95);
      const OdUInt32 numControlPoints = readDxfCount(pFiler, 96);
      OdGeDoubleArray knotValues, weights;
      OdGePoint2dArray controlPoints, fitPoints;
      for (OdUInt32 i = 0; i < numKnots; ++i)
      {
        makeRoom(knotValues, numKnots);
        knotValues.push_back(readDxfReal(pFiler, 40));
      }
      for (OdUInt32 i = 0; i < numControlPoints; ++i)
      {
        makeRoom(controlPoints, numControlPoints);
        controlPoints.push_back(readDxfPoint(pFiler, 10));
        if (rational)
        {
          makeRoom(weights, numControlPoints);
          weights.push_back(readDxfReal(pFiler, 42));
        }
      }
      OdGeVector2d startTangent, endTangent;
      if (pFiler->dwgVersion() >= kFirstVersionWithFitData)
      {
        const OdUInt32 numFitPoints = readDxfCount(pFiler, 97);
        if (numFitPoints)
        {
          for (OdUInt32 i = 0; i < numFitPoints; ++i)
          {
            makeRoom(fitPoints, numFitPoints);
            fitPoints.push_back(readDxfPoint(pFiler, 11));
          }
          startTangent = readDxfPoint(pFiler, 12).asVector();
          endTangent = readDxfPoint(pFiler, 13).asVector();
        }
      }
      // The checks of a spline entity, before the geometry sees the values.
      OdGePoint3dArray controlPoints3d, fitPoints3d;
      for (const OdGePoint2d& p : controlPoints) controlPoints3d.append(OdGePoint3d(p.x, p.y, 0.0));
      for (const OdGePoint2d& p : fitPoints) fitPoints3d.append(OdGePoint3d(p.x, p.y, 0.0));
      const OdGeKnotVector knots(knotValues, 1e-9);
      if (controlPoints.isEmpty() ||
          !oddbCheckSplineData(degree, controlPoints3d, knots, weights, fitPoints3d,
                               OdGeVector3d(startTangent.x, startTangent.y, 0.0),
                               OdGeVector3d(endTangent.x, endTangent.y, 0.0), periodic, 0.0))
        throw OdError(eInvalidInput);
      auto* pSpline = new OdGeNurbCurve2d;
      try
      {
        pSpline->set(degree, knots, controlPoints, weights, periodic, fitPoints, startTangent, endTangent);
      }
      catch (...)
      {
        delete pSpline;
        throw OdError(eInvalidInput);
      }
      return pSpline;
    }
  }
}

void writeDxfEdge(OdDbDxfFiler* pFiler, const OdGeCurve2d* pEdge)
{
  const int kind = edgeKind(pEdge);
  pFiler->writeInt16(72, OdInt16(kind));
  switch (kind)
  {
    case OdDbHatch::kEdgeLine:
    {
      const auto* pLine = static_cast<const OdGeLineSeg2d*>(pEdge);
      pFiler->writePoint2d(10, pLine->startPoint(), kFullPrecision);
      pFiler->writePoint2d(11, pLine->endPoint(), kFullPrecision);
      break;
    }
    case OdDbHatch::kEdgeCircArc:
    {
      // Angles from the x axis, as the DWG form writes them.
      const auto* pArc = static_cast<const OdGeCircArc2d*>(pEdge);
      const OdGeVector2d refVec = pArc->refVec();
      const double refAngle = refVec.isCodirectionalTo(OdGeVector2d::kXAxis) ? 0.0 : refVec.angle();
      const double turn = pArc->isClockWise() ? -refAngle : refAngle;
      pFiler->writePoint2d(10, pArc->center(), kFullPrecision);
      pFiler->writeDouble(40, pArc->radius(), kFullPrecision);
      pFiler->writeAngle(50, pArc->startAng() + turn, kFullPrecision);
      pFiler->writeAngle(51, pArc->endAng() + turn, kFullPrecision);
      pFiler->writeInt16(73, pArc->isClockWise() ? 0 : 1);
      break;
    }
    case OdDbHatch::kEdgeEllipArc:
    {
      const auto* pArc = static_cast<const OdGeEllipArc2d*>(pEdge);
      const double ratio = pArc->minorRadius() / pArc->majorRadius();
      pFiler->writePoint2d(10, pArc->center(), kFullPrecision);
      pFiler->writePoint2d(11, OdGePoint2d::kOrigin + pArc->majorAxis() * pArc->majorRadius(), kFullPrecision);
      pFiler->writeDouble(40, ratio, kFullPrecision);
      pFiler->writeAngle(50, paramToAngle(pArc->startAng(), ratio), kFullPrecision);
      pFiler->writeAngle(51, paramToAngle(pArc->endAng(), ratio), kFullPrecision);
      pFiler->writeInt16(73, pArc->isClockWise() ? 0 : 1);
      break;
    }
    case OdDbHatch::kEdgeSpline:
    {
      const auto* pSpline = static_cast<const OdGeNurbCurve2d*>(pEdge);
      int degree = 0;
      bool rational = false, periodic = false;
      OdGeKnotVector knots;
      OdGePoint2dArray controlPoints;
      OdGeDoubleArray weights;
      pSpline->getDefinitionData(degree, rational, periodic, knots, controlPoints, weights);
      rational = rational && weights.length() == controlPoints.length();
      pFiler->writeInt32(94, degree);
      pFiler->writeInt16(73, rational ? 1 : 0);
      pFiler->writeInt16(74, periodic ? 1 : 0);
      pFiler->writeInt32(95, knots.length());
      pFiler->writeInt32(96, OdInt32(controlPoints.length()));
      for (int i = 0; i < knots.length(); ++i) pFiler->writeDouble(40, knots[i], kFullPrecision);
      for (unsigned i = 0; i < controlPoints.length(); ++i)
      {
        pFiler->writePoint2d(10, controlPoints[i], kFullPrecision);
        if (rational) pFiler->writeDouble(42, weights[i], kFullPrecision);
      }
      if (pFiler->dwgVersion() >= kFirstVersionWithFitData)
      {
        const int numFitPoints = pSpline->numFitPoints();
        pFiler->writeInt32(97, numFitPoints);
        if (numFitPoints)
        {
          for (int i = 0; i < numFitPoints; ++i)
          {
            OdGePoint2d point;
            pSpline->getFitPointAt(i, point);
            pFiler->writePoint2d(11, point, kFullPrecision);
          }
          OdGeVector2d startTangent, endTangent;
          pSpline->getFitTangents(startTangent, endTangent);
          pFiler->writePoint2d(12, OdGePoint2d::kOrigin + startTangent, kFullPrecision);
          pFiler->writePoint2d(13, OdGePoint2d::kOrigin + endTangent, kFullPrecision);
        }
      }
      break;
    }
    default:
      break;
  }
}

void writeDxfLoop(OdDbDxfFiler* pFiler, const OdDbHatchImpl::Loop& loop)
{
  pFiler->writeInt32(92, loop.m_nType);
  if (loop.isPolyline())
  {
    OdGePoint2dArray vertices;
    OdGeDoubleArray bulges;
    bool closed = false;
    if (loop.m_pPolyline)
    {
      vertices = loop.m_pPolyline->vertices();
      bulges = loop.m_pPolyline->bulges();
      closed = loop.m_pPolyline->isClosed();
    }
    bool hasBulges = false;
    for (unsigned i = 0; i < bulges.length() && !hasBulges; ++i)
      hasBulges = bulges[i] > kBulgeZero || bulges[i] < -kBulgeZero;
    if (hasBulges && bulges.length() < vertices.length()) throw OdError_InvalidIndex();
    pFiler->writeInt16(72, hasBulges ? 1 : 0);
    pFiler->writeInt16(73, closed ? 1 : 0);
    pFiler->writeInt32(93, OdInt32(vertices.length()));
    for (unsigned i = 0; i < vertices.length(); ++i)
    {
      pFiler->writePoint2d(10, vertices[i], kFullPrecision);
      if (hasBulges) pFiler->writeDouble(42, bulges[i], kFullPrecision);
    }
  }
  else
  {
    const OdUInt32 count = loop.m_pEdges ? loop.m_pEdges->length() : 0;
    pFiler->writeInt32(93, OdInt32(count));
    for (OdUInt32 i = 0; i < count; ++i) writeDxfEdge(pFiler, (*loop.m_pEdges)[i]);
  }
  pFiler->writeInt32(97, OdInt32(loop.m_sourceIds.length()));
  for (const OdDbObjectId& id : loop.m_sourceIds) pFiler->writeObjectId(330, id);
}
}  // namespace

// ---- Loop records in DWG ----

namespace
{
// The loop record; full is the hatch's own form, partial that of per-scale
// records (a no-geometry flag, polyline geometry only with kAnnotative).
void readDwgLoop(OdDbDwgFiler* pFiler, OdDbHatchImpl::Loop& loop, bool full)
{
  loop.m_nType = pFiler->readInt32();
  loop.releaseGeometry();
  if (!full && pFiler->readBool()) return;
  if (loop.isPolyline())
  {
    if (!full && !(loop.m_nType & OdDbHatch::kAnnotative)) return;
    loop.m_pPolyline = new OdGeSegmentChain2d;
    oddbReadSegmentChain2d(pFiler, *loop.m_pPolyline);
  }
  else
  {
    readDwgEdges(pFiler, loop);
  }
}

void writeDwgLoop(OdDbDwgFiler* pFiler, const OdDbHatchImpl::Loop& loop, bool full)
{
  pFiler->writeInt32(loop.m_nType);
  if (!full)
  {
    const bool noGeometry = !hasGeometry(loop);
    pFiler->writeBool(noGeometry);
    if (noGeometry) return;
  }
  if (loop.isPolyline())
  {
    if (!full && !(loop.m_nType & OdDbHatch::kAnnotative)) return;
    if (loop.m_pPolyline)
      oddbWriteSegmentChain2d(pFiler, *loop.m_pPolyline);
    else
      oddbWriteSegmentChain2d(pFiler, OdGeSegmentChain2d());
    return;
  }
  const OdUInt32 count = loop.m_pEdges ? loop.m_pEdges->length() : 0;
  pFiler->writeInt32(OdInt32(count));
  for (OdUInt32 i = 0; i < count; ++i) writeDwgEdge(pFiler, (*loop.m_pEdges)[i]);
}

void readDwgSourceIds(OdDbDwgFiler* pFiler, OdDbHatchImpl::Loop& loop)
{
  const OdUInt32 count = oddbReadDwgCount(pFiler);
  const bool file = pFiler->filerType() == OdDbFiler::kFileFiler;
  loop.m_sourceIds.clear();
  for (OdUInt32 i = 0; i < count; ++i)
  {
    makeRoom(loop.m_sourceIds, count);
    const OdDbObjectId id = pFiler->readHardPointerId();
    // A file keeps only the references that still name objects.
    if (!file || !id.isNull()) loop.m_sourceIds.push_back(id);
  }
}

void writeDwgSourceIds(OdDbDwgFiler* pFiler, const OdDbHatchImpl::Loop& loop)
{
  if (pFiler->filerType() != OdDbFiler::kFileFiler)
  {
    pFiler->writeInt32(OdInt32(loop.m_sourceIds.length()));
    for (const OdDbObjectId& id : loop.m_sourceIds) pFiler->writeSoftPointerId(id);
    return;
  }
  OdDbObjectIdArray kept;
  for (const OdDbObjectId& id : loop.m_sourceIds)
    if (!id.isErased()) kept.append(id);
  pFiler->writeInt32(OdInt32(kept.length()));
  for (const OdDbObjectId& id : kept) pFiler->writeSoftPointerId(id);
}
}  // namespace

void OdDbHatchImpl::Loop::dwgInFields(OdDbDwgFiler* pFiler, bool full)
{
  readDwgLoop(pFiler, *this, full);
}

void OdDbHatchImpl::Loop::dwgOutFields(OdDbDwgFiler* pFiler, bool full) const
{
  writeDwgLoop(pFiler, *this, full);
}

// ---- Pattern lines ----

void oddbDwgOutHatchPatternLines(OdDbDwgFiler* pFiler, const OdHatchPattern& lines)
{
  pFiler->writeInt16(OdInt16(lines.length()));
  for (const OdHatchPatternLine& line : lines)
  {
    pFiler->writeDouble(line.m_dLineAngle);
    pFiler->writeDouble(line.m_basePoint.x);
    pFiler->writeDouble(line.m_basePoint.y);
    pFiler->writeDouble(line.m_patternOffset.x);
    pFiler->writeDouble(line.m_patternOffset.y);
    pFiler->writeInt16(OdInt16(line.m_dashes.length()));
    for (double dash : line.m_dashes) pFiler->writeDouble(dash);
  }
}

void oddbDwgInHatchPatternLines(OdDbDwgFiler* pFiler, OdHatchPattern& lines)
{
  const OdInt16 count = pFiler->readInt16();
  if (count < 0) throw OdError_DwgObjectImproperlyRead();
  lines.clear();
  for (OdInt16 i = 0; i < count; ++i)
  {
    OdHatchPatternLine line;
    line.m_dLineAngle = pFiler->readDouble();
    line.m_basePoint.x = pFiler->readDouble();
    line.m_basePoint.y = pFiler->readDouble();
    line.m_patternOffset.x = pFiler->readDouble();
    line.m_patternOffset.y = pFiler->readDouble();
    const OdInt16 numDashes = pFiler->readInt16();
    if (numDashes < 0) throw OdError_DwgObjectImproperlyRead();
    for (OdInt16 j = 0; j < numDashes; ++j) line.m_dashes.append(pFiler->readDouble());
    lines.append(line);
  }
}

void oddbDxfOutHatchPatternLines(OdDbDxfFiler* pFiler, const OdHatchPattern& lines)
{
  pFiler->writeInt16(78, OdInt16(lines.length()));
  for (const OdHatchPatternLine& line : lines)
  {
    pFiler->writeAngle(53, line.m_dLineAngle, kFullPrecision);
    pFiler->writeDouble(43, line.m_basePoint.x, kFullPrecision);
    pFiler->writeDouble(44, line.m_basePoint.y, kFullPrecision);
    pFiler->writeDouble(45, line.m_patternOffset.x, kFullPrecision);
    pFiler->writeDouble(46, line.m_patternOffset.y, kFullPrecision);
    pFiler->writeInt16(79, OdInt16(line.m_dashes.length()));
    for (double dash : line.m_dashes) pFiler->writeDouble(49, dash, kFullPrecision);
  }
}

void oddbDxfInHatchPatternLines(OdDbDxfFiler* pFiler, OdHatchPattern& lines)
{
  lines.clear();
  const OdInt16 count = pFiler->readInt16();
  for (OdInt16 i = 0; i < count; ++i)
  {
    OdHatchPatternLine line;
    try
    {
      line.m_dLineAngle = readDxfAngle(pFiler, 53);
      line.m_basePoint.x = readDxfReal(pFiler, 43);
      line.m_basePoint.y = readDxfReal(pFiler, 44);
      line.m_patternOffset.x = readDxfReal(pFiler, 45);
      line.m_patternOffset.y = readDxfReal(pFiler, 46);
      const OdInt16 numDashes = readDxfInt16(pFiler, 79);
      for (OdInt16 j = 0; j < numDashes; ++j) line.m_dashes.append(readDxfReal(pFiler, 49));
    }
    catch (const MalformedRecord&)
    {
      return;
    }
    lines.append(line);
  }
}

// ---- The hatch part in DWG ----

void OdDbHatchImpl::dwgInFields(OdDbDwgFiler* pFiler)
{
  const bool referenceOnly = isReferenceOnly(pFiler);
  bool derived = false;
  if (!referenceOnly)
  {
    if (pFiler->dwgVersion() > kLastVersionWithoutGradients)
    {
      m_bGradient = pFiler->readInt32() != 0;
      pFiler->readInt32();
      m_dPatternAngle = pFiler->readDouble();
      m_dGradientShift = pFiler->readDouble();
      m_bOneColorGradient = pFiler->readInt32() != 0;
      m_dGradientTint = pFiler->readDouble();
      const OdUInt32 numColors = oddbReadDwgCount(pFiler);
      OdArray<OdCmColor> colors;
      OdGeDoubleArray values;
      for (OdUInt32 i = 0; i < numColors; ++i)
      {
        makeRoom(values, numColors);
        makeRoom(colors, numColors);
        values.push_back(pFiler->readDouble());
        OdCmColor color;
        color.dwgIn(pFiler);
        colors.push_back(color);
      }
      m_gradientValues = values;
      m_gradientColors = colors;
      m_sGradientName = pFiler->readString();
    }
    m_dElevation = pFiler->readDouble();
    m_vNormal = odDwgReadNormal(pFiler);
    m_sPatternName = pFiler->readString();
    m_bSolidFill = pFiler->readBool();
    m_bAssociative = pFiler->readBool();
    const OdUInt32 numLoops = oddbReadDwgCount(pFiler);
    m_loops.clear();
    for (OdUInt32 i = 0; i < numLoops; ++i)
    {
      makeRoom(m_loops, numLoops);
      m_loops.append(Loop());
      try
      {
        readDwgLoop(pFiler, m_loops.last(), true);
      }
      catch (const OdError& e)
      {
        // A loop the data cannot describe is dropped; what follows it cannot
        // be found again, so the hatch keeps what was read before it.
        if (e.code() != eObjectImproperlyRead) throw;
        m_loops.removeLast();
        return;
      }
      derived = derived || (m_loops.last().m_nType & OdDbHatch::kDerived) != 0;
    }
  }
  for (Loop& loop : m_loops) readDwgSourceIds(pFiler, loop);
  if (referenceOnly) return;

  m_nHatchStyle = pFiler->readInt16();
  m_nPatternType = pFiler->readInt16();
  if (!m_bSolidFill)
  {
    m_dPatternAngle = pFiler->readDouble();
    m_dPatternScale = pFiler->readDouble();
    m_bPatternDouble = pFiler->readBool();
    oddbDwgInHatchPatternLines(pFiler, m_patternLines);
  }
  if (derived) m_dPixelSize = pFiler->readDouble();
  const OdUInt32 numSeeds = oddbReadDwgCount(pFiler);
  m_seedPoints.clear();
  for (OdUInt32 i = 0; i < numSeeds; ++i)
  {
    makeRoom(m_seedPoints, numSeeds);
    m_seedPoints.push_back(pFiler->readPoint2d());
  }
  if (m_bAssociative && m_seedPoints.isEmpty()) m_seedPoints.append(OdGePoint2d::kOrigin);
}

void OdDbHatchImpl::dwgOutFields(OdDbDwgFiler* pFiler) const
{
  if (isReferenceOnly(pFiler))
  {
    for (const Loop& loop : m_loops) writeDwgSourceIds(pFiler, loop);
    return;
  }
  if (pFiler->dwgVersion() > kLastVersionWithoutGradients)
  {
    pFiler->writeInt32(m_bGradient ? 1 : 0);
    pFiler->writeInt32(0);
    pFiler->writeDouble(m_dPatternAngle);
    pFiler->writeDouble(m_dGradientShift);
    pFiler->writeInt32(m_bOneColorGradient ? 1 : 0);
    pFiler->writeDouble(m_dGradientTint);
    const OdUInt32 numColors = m_gradientColors.length();
    pFiler->writeInt32(OdInt32(numColors));
    for (OdUInt32 i = 0; i < numColors; ++i)
    {
      pFiler->writeDouble(i < m_gradientValues.length() ? m_gradientValues[i] : 0.0);
      m_gradientColors[i].dwgOut(pFiler);
    }
    pFiler->writeString(m_sGradientName);
  }
  pFiler->writeDouble(m_dElevation);
  odDwgWriteNormal(pFiler, m_vNormal);
  pFiler->writeString(m_sPatternName);
  pFiler->writeBool(m_bSolidFill);
  pFiler->writeBool(m_bAssociative);
  pFiler->writeInt32(OdInt32(m_loops.length()));
  for (const Loop& loop : m_loops) writeDwgLoop(pFiler, loop, true);
  for (const Loop& loop : m_loops) writeDwgSourceIds(pFiler, loop);
  pFiler->writeInt16(OdInt16(m_nHatchStyle));
  pFiler->writeInt16(OdInt16(m_nPatternType));
  if (!m_bSolidFill)
  {
    pFiler->writeDouble(m_dPatternAngle);
    pFiler->writeDouble(m_dPatternScale);
    pFiler->writeBool(m_bPatternDouble);
    oddbDwgOutHatchPatternLines(pFiler, m_patternLines);
  }
  if (anyDerived(m_loops)) pFiler->writeDouble(m_dPixelSize);
  pFiler->writeInt32(OdInt32(m_seedPoints.length()));
  for (const OdGePoint2d& point : m_seedPoints) pFiler->writePoint2d(point);
}

// ---- The hatch part in DXF ----

void OdDbHatchImpl::dxfInLoop(OdDbDxfFiler* pFiler, LoopArray& loops)
{
  loops.append(Loop());
  Loop& loop = loops.last();
  const OdInt32 type = pFiler->readInt32();
  loop.m_nType = type;
  loop.releaseGeometry();
  if (loop.isPolyline())
  {
    const bool hasBulges = readDxfInt16(pFiler, 72) == 1;
    const bool closed = readDxfInt16(pFiler, 73) != 0;
    const OdUInt32 count = readDxfCount(pFiler, 93);
    OdGePoint2dArray vertices;
    OdGeDoubleArray bulges;
    for (OdUInt32 i = 0; i < count; ++i)
    {
      makeRoom(vertices, count);
      vertices.push_back(readDxfPoint(pFiler, 10));
      if (hasBulges)
      {
        makeRoom(bulges, count);
        bulges.push_back(readDxfReal(pFiler, 42));
      }
    }
    if (closed && !vertices.isEmpty() && vertices.last().isEqualTo(vertices.first()))
    {
      vertices.removeLast();
      if (hasBulges) bulges.removeLast();
    }
    loop.m_pPolyline = new OdGeSegmentChain2d;
    loop.m_pPolyline->vertices() = vertices;
    loop.m_pPolyline->bulges() = bulges;
    loop.m_pPolyline->setClosed(closed);
  }
  else
  {
    const OdUInt32 count = readDxfCount(pFiler, 93);
    loop.m_pEdges = new EdgeArray;
    for (OdUInt32 i = 0; i < count; ++i)
    {
      const OdInt16 kind = readDxfInt16(pFiler, 72);
      if (kind == 0) continue;
      // A negative kind names no edge: its values are passed over.
      if (kind < 0) throw MalformedRecord();
      if (kind > OdDbHatch::kEdgeSpline) throw OdError(eInvalidGroupCode);
      OdGeCurve2d* pEdge = nullptr;
      try
      {
        pEdge = readDxfEdge(pFiler, kind);
      }
      catch (const OdError& e)
      {
        const OdResult code = e.code();
        if (code == eInvalidInput || code == eGeneralModelingFailure || code == eDegenerateGeometry) continue;
        throw;
      }
      makeRoom(*loop.m_pEdges, count);
      loop.m_pEdges->push_back(pEdge);
    }
  }
  loop.m_nType = type;
  if (pFiler->atEndOfSubclass()) return;
  if (pFiler->nextGroupCode() != 97)
  {
    pFiler->pushBackItem();
    return;
  }
  const OdInt32 numIds = pFiler->readInt32();
  for (OdInt32 i = 0; i < numIds && !pFiler->atEndOfSubclass(); ++i)
  {
    if (pFiler->nextGroupCode() != 330)
    {
      pFiler->pushBackItem();
      return;
    }
    makeRoom(loop.m_sourceIds, OdUInt32(numIds));
    loop.m_sourceIds.push_back(pFiler->readObjectId());
  }
}

OdResult OdDbHatchImpl::dxfInFields(OdDbDxfFiler* pFiler, OdDbHatchScaleContextData*)
{
  m_loops.clear();
  m_patternLines.clear();
  m_seedPoints.clear();
  while (!pFiler->atEndOfSubclass())
  {
    const int code = pFiler->nextGroupCode();
    switch (code)
    {
      case 2: m_sPatternName = pFiler->readString(); break;
      case 10:
      {
        OdGePoint3d point;
        pFiler->readPoint3d(point);
        m_dElevation = std::isfinite(point.z) ? point.z : 0.0;
        break;
      }
      case 41: m_dPatternScale = pFiler->readDouble(); break;
      case 47: m_dPixelSize = pFiler->readDouble(); break;
      case 52: m_dPatternAngle = pFiler->readAngle(); break;
      case 11: case 63: case 73: case 99: case 451: break;
      case 70: m_bSolidFill = pFiler->readInt16() == 1; break;
      case 71: m_bAssociative = pFiler->readInt16() == 1; break;
      case 77: m_bPatternDouble = pFiler->readInt16() == 1; break;
      case 75: m_nHatchStyle = pFiler->readInt16(); break;
      case 76: m_nPatternType = pFiler->readInt16(); break;
      case 78: oddbDxfInHatchPatternLines(pFiler, m_patternLines); break;
      case 91: break;
      case 92:
        try
        {
          dxfInLoop(pFiler, m_loops);
        }
        catch (const MalformedRecord&)
        {
          // A loop whose record does not follow its form is dropped with the
          // rest of its groups.
          m_loops.removeLast();
          skipLoopGroups(pFiler);
        }
        break;
      case 98:
      {
        const OdInt32 count = pFiler->readInt32();
        for (OdInt32 i = 0; i < count && !pFiler->atEndOfSubclass(); ++i)
        {
          if (pFiler->nextGroupCode() != 10)
          {
            pFiler->pushBackItem();
            break;
          }
          OdGePoint2d point;
          pFiler->readPoint2d(point);
          makeRoom(m_seedPoints, OdUInt32(count));
          m_seedPoints.push_back(point);
        }
        break;
      }
      case 210:
      {
        OdGeVector3d normal;
        pFiler->readVector3d(normal);
        m_vNormal = checkedFileNormal(normal);
        break;
      }
      case 450: m_bGradient = pFiler->readInt32() != 0; break;
      case 452: m_bOneColorGradient = pFiler->readInt32() != 0; break;
      case 453:
      {
        m_gradientColors.clear();
        m_gradientValues.clear();
        pFiler->readInt32();
        break;
      }
      case 460: m_dPatternAngle = pFiler->readDouble(); break;
      case 461: m_dGradientShift = pFiler->readDouble(); break;
      case 462: m_dGradientTint = pFiler->readDouble(); break;
      case 463:
      {
        m_gradientValues.append(pFiler->readDouble());
        if (pFiler->atEndOfSubclass()) break;
        const int nextCode = pFiler->nextGroupCode();
        pFiler->pushBackItem();
        if (nextCode == 63)
        {
          OdCmColor color;
          color.dxfIn(pFiler, 1);
          m_gradientColors.append(color);
        }
        break;
      }
      case 470: m_sGradientName = pFiler->readString(); break;
      default: readDxfGroup(pFiler, code); break;
    }
  }
  // Colours and values go in pairs.
  const OdUInt32 pairs = std::min(m_gradientColors.length(), m_gradientValues.length());
  m_gradientColors.resize(pairs);
  m_gradientValues.resize(pairs);
  if (m_bAssociative && m_seedPoints.isEmpty()) m_seedPoints.append(OdGePoint2d::kOrigin);
  if (pFiler->filerType() == OdDbFiler::kBagFiler && !m_sPatternName.isEmpty() &&
      m_nPatternType == OdDbHatch::kPreDefined && !m_bSolidFill && !m_bGradient)
  {
    m_patternLines.clear();
    try
    {
      buildPatternLines();
    }
    catch (const OdError&)
    {
      // Without a database or a pattern manager the lines stay empty.
    }
  }
  return eOk;
}

void OdDbHatchImpl::dxfOutGradient(OdDbDxfFiler* pFiler, bool force) const
{
  if (!force && (pFiler->dwgVersion() <= kLastVersionWithoutGradients || !m_bSolidFill || m_gradientColors.isEmpty()))
    return;
  pFiler->writeInt32(450, m_bGradient ? 1 : 0);
  pFiler->writeInt32(451, 0);
  pFiler->writeDouble(460, m_dPatternAngle);
  pFiler->writeDouble(461, m_dGradientShift);
  pFiler->writeInt32(452, m_bOneColorGradient ? 1 : 0);
  pFiler->writeDouble(462, m_dGradientTint);
  pFiler->writeInt32(453, OdInt32(m_gradientColors.length()));
  for (OdUInt32 i = 0; i < m_gradientColors.length(); ++i)
  {
    pFiler->writeDouble(463, i < m_gradientValues.length() ? m_gradientValues[i] : 0.0);
    m_gradientColors[i].dxfOut(pFiler, 1);
  }
  pFiler->writeString(470, m_sGradientName);
}

void OdDbHatchImpl::dxfOutFields(OdDbDxfFiler* pFiler, OdDbHatchScaleContextData*) const
{
  pFiler->writeSubclassMarker(OdString(kHatchMarker));
  pFiler->writePoint3d(10, OdGePoint3d(0.0, 0.0, m_dElevation));
  pFiler->writeVector3d(210, m_vNormal, kFullPrecision);
  pFiler->writeString(2, m_bSolidFill ? OdString(L"SOLID") : m_sPatternName);
  pFiler->writeInt16(70, m_bSolidFill ? 1 : 0);
  pFiler->writeInt16(71, m_bAssociative ? 1 : 0);
  pFiler->writeInt32(91, OdInt32(m_loops.length()));
  for (const Loop& loop : m_loops) writeDxfLoop(pFiler, loop);
  pFiler->writeInt16(75, OdInt16(m_nHatchStyle));
  pFiler->writeInt16(76, OdInt16(m_nPatternType));
  if (!m_bSolidFill)
  {
    pFiler->writeAngle(52, m_dPatternAngle);
    pFiler->writeDouble(41, m_dPatternScale);
    pFiler->writeInt16(77, m_bPatternDouble ? 1 : 0);
    oddbDxfOutHatchPatternLines(pFiler, m_patternLines);
  }
  if (anyDerived(m_loops)) pFiler->writeDouble(47, m_dPixelSize);
  pFiler->writeInt32(98, OdInt32(m_seedPoints.length()));
  for (const OdGePoint2d& point : m_seedPoints) pFiler->writePoint2d(10, point, kFullPrecision);
  dxfOutGradient(pFiler, false);
}

void OdDbHatchImpl::checkGradientAfterRead(OdDbFiler* pFiler, const OdDbObject* pHatch)
{
  if (!m_bGradient || (m_bSolidFill && m_nPatternType == OdDbHatch::kPreDefined)) return;
  m_bSolidFill = true;
  m_nPatternType = OdDbHatch::kPreDefined;
  OdAuditInfo* pAuditInfo = pFiler ? pFiler->auditInfo() : nullptr;
  if (pAuditInfo)
  {
    pAuditInfo->errorsFound(1);
    pAuditInfo->errorsFixed(1);
    if (auto* pDbAuditInfo = dynamic_cast<OdDbAuditInfo*>(pAuditInfo))
      pDbAuditInfo->printError(pHatch, OdString(L"Gradient Hatch with solid flag false and/or pattern type not kPreDefined"),
                       OdString(L"Fixed."), OdString(L"Fixed."));
    return;
  }
  OdDbDatabase* pDb = pFiler ? pFiler->database() : nullptr;
  if (pDb && pDb->appServices())
    pDb->appServices()->warning(eHatchGradientNotSolidPredefined, pHatch ? pHatch->objectId() : OdDbObjectId());
}

// ---- The entity's filing operations ----

OdResult OdDbHatch::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  OdDbEntity::readDwgFields(pFiler);
  OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(this);
  pImpl->invalidateCache();
  pImpl->dwgInFields(pFiler);
  pImpl->checkGradientAfterRead(pFiler, this);
  return eOk;
}

void OdDbHatch::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbEntity::writeDwgFields(pFiler);
  OdDbHatchImpl::getImpl(this)->dwgOutFields(pFiler);
}

OdResult OdDbHatch::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(this);
  pImpl->invalidateCache();
  const OdResult res = OdDbEntity::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (!pFiler->atSubclassMarker(OdString(kHatchMarker))) return eOk;
  const OdResult result = pImpl->dxfInFields(pFiler, nullptr);
  if (result == eOk) pImpl->checkGradientAfterRead(pFiler, this);
  return result;
}

void OdDbHatch::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbEntity::writeDxfFields(pFiler);
  OdDbHatchImpl::getImpl(this)->dxfOutFields(pFiler, nullptr);
}
