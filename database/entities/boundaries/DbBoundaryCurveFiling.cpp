// Reads and writes the 2d line, arc, elliptical arc, NURBS and polyline boundary curves of hatches in DWG data.
#include "DbBoundaryCurveFiling.h"

#include <cmath>

#include "DbFiledCounts.h"
#include "Ge/OdGeCircArc2d.h"
#include "Ge/OdGeEllipArc2d.h"
#include "Ge/OdGeKnotVector.h"
#include "Ge/OdGeLineSeg2d.h"
#include "Ge/OdGeNurbCurve2d.h"
#include "Ge/OdGeSegmentChain2d.h"
#include "OdDbDwgFiler.h"
#include "OdError.h"
#include "OdError_DwgObjectImproperlyRead.h"
#include "OdRxClass.h"

namespace
{
// Degrees a boundary spline may have.
constexpr int kMaxBoundaryDegree = 25;
// The version above which files carry the fit data of boundary splines.
constexpr int kLastVersionWithoutFitData = 27;
// Bulges this close to 0 are straight segments.
constexpr double kBulgeZero = 1e-10;

[[noreturn]] void badRecord()
{
  throw OdError_DwgObjectImproperlyRead();
}

double finite(double value)
{
  if (!std::isfinite(value)) badRecord();
  return value;
}

double readFinite(OdDbDwgFiler* pFiler)
{
  return finite(pFiler->readDouble());
}

OdGePoint2d readFinitePoint(OdDbDwgFiler* pFiler)
{
  const OdGePoint2d point = pFiler->readPoint2d();
  finite(point.x);
  finite(point.y);
  return point;
}

OdGeVector2d readFiniteVector(OdDbDwgFiler* pFiler)
{
  const OdGeVector2d vector = pFiler->readVector2d();
  finite(vector.x);
  finite(vector.y);
  return vector;
}

// What is left of the filer's data after its position, in the filer's own
// unit (bits of a bit stream, bytes of a copy filer): every double takes at
// least one unit and every point two in any of them. False when the filer
// keeps no positions (the hatch round-trip filer answers 0 wherever it is):
// its data are then bounded by the chain it reads from, and arrays grow only
// as entries are read.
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

// Refuses entries that need more units than the filer has left.
void checkRoom(OdDbDwgFiler* pFiler, OdUInt64 unitsNeeded)
{
  OdUInt64 left = 0;
  if (unitsLeft(pFiler, left) && unitsNeeded > left) badRecord();
}

// Appends `count` entries read one by one, making room in bounded steps.
template <class TArray, class TRead>
void readEntries(TArray& entries, OdUInt32 count, TRead readOne)
{
  entries.clear();
  for (OdUInt32 i = 0; i < count; ++i)
  {
    if (entries.length() == entries.physicalLength())
      entries.reserve(oddbNextFiledCapacity(entries.length(), count));
    entries.push_back(readOne());
  }
}
}  // namespace

bool oddbIsHatchRoundTripFiler(const OdDbDwgFiler* pFiler)
{
  // Known by name: the round-trip filer belongs to the hatch code, which this
  // file must not depend on.
  for (const OdRxClass* pClass = pFiler ? pFiler->getRxClass() : nullptr; pClass; pClass = pClass->parent())
    if (pClass->name() == L"HatchXDataFiler") return true;
  return false;
}

// ---- Line segments ----

void oddbReadLineSeg2d(OdDbDwgFiler* pFiler, OdGeLineSeg2d& seg)
{
  const OdGePoint2d start = readFinitePoint(pFiler);
  const OdGePoint2d end = readFinitePoint(pFiler);
  seg.set(start, end);
}

void oddbWriteLineSeg2d(OdDbDwgFiler* pFiler, const OdGeLineSeg2d& seg)
{
  pFiler->writePoint2d(seg.startPoint());
  pFiler->writePoint2d(seg.endPoint());
}

// ---- Circular arcs ----

void oddbReadCircArc2d(OdDbDwgFiler* pFiler, OdGeCircArc2d& arc)
{
  const OdGePoint2d center = readFinitePoint(pFiler);
  const double radius = readFinite(pFiler);
  const double startAng = readFinite(pFiler);
  const double endAng = readFinite(pFiler);
  const bool counterClockwise = pFiler->readBool();
  arc.set(center, radius, startAng, endAng, OdGeVector2d::kXAxis, !counterClockwise);
}

void oddbWriteCircArc2d(OdDbDwgFiler* pFiler, const OdGeCircArc2d& arc)
{
  // The reader measures the angles from the x axis: an arc whose reference
  // vector lies elsewhere has its angles turned by the vector's angle (against
  // the arc's sense when it runs clockwise), else it would come back rotated.
  // Arcs with the x axis as reference write their angles unchanged.
  const OdGeVector2d refVec = arc.refVec();
  const double refAngle = refVec.isCodirectionalTo(OdGeVector2d::kXAxis) ? 0.0 : refVec.angle();
  const double turn = arc.isClockWise() ? -refAngle : refAngle;
  pFiler->writePoint2d(arc.center());
  pFiler->writeDouble(arc.radius());
  pFiler->writeDouble(arc.startAng() + turn);
  pFiler->writeDouble(arc.endAng() + turn);
  pFiler->writeBool(!arc.isClockWise());
}

// ---- Elliptical arcs ----

void oddbReadEllipArc2d(OdDbDwgFiler* pFiler, OdGeEllipArc2d& arc)
{
  const OdGePoint2d center = readFinitePoint(pFiler);
  const OdGeVector2d majorAxis = readFiniteVector(pFiler);
  const double ratio = readFinite(pFiler);
  const double startAng = readFinite(pFiler);
  const double endAng = readFinite(pFiler);
  const bool counterClockwise = pFiler->readBool();

  const double majorRadius = majorAxis.length();
  // The geometry library refuses a zero axis; from a file that is a bad record.
  if (!(majorRadius > 0.0) || !std::isfinite(majorRadius)) badRecord();
  const double minorRadius = majorRadius * ratio;
  if (!std::isfinite(minorRadius)) badRecord();
  // The minor axis lies +90 degrees from the major one (z x major) for a
  // counter-clockwise arc, -90 degrees (major x z) for a clockwise one.
  const OdGeVector2d minorAxis = counterClockwise ? OdGeVector2d(-majorAxis.y, majorAxis.x)
                                                  : OdGeVector2d(majorAxis.y, -majorAxis.x);
  arc.set(center, majorAxis, minorAxis, majorRadius, minorRadius, startAng, endAng);
}

void oddbWriteEllipArc2d(OdDbDwgFiler* pFiler, const OdGeEllipArc2d& arc)
{
  pFiler->writePoint2d(arc.center());
  pFiler->writeVector2d(arc.majorAxis() * arc.majorRadius());
  pFiler->writeDouble(arc.minorRadius() / arc.majorRadius());
  pFiler->writeDouble(arc.startAng());
  pFiler->writeDouble(arc.endAng());
  pFiler->writeBool(!arc.isClockWise());
}

// ---- NURBS curves ----

void oddbReadNurbCurve2d(OdDbDwgFiler* pFiler, OdGeNurbCurve2d& curve)
{
  const bool roundTrip = oddbIsHatchRoundTripFiler(pFiler);
  const int degree = roundTrip ? int(pFiler->readInt16()) : int(pFiler->readInt32());
  const bool rational = pFiler->readBool();
  const bool periodic = pFiler->readBool();
  const OdUInt32 numKnots = oddbReadDwgCount(pFiler);
  const OdUInt32 numControlPoints = oddbReadDwgCount(pFiler);
  // The counts must describe a curve before they size anything.
  if (degree < 1 || degree > kMaxBoundaryDegree) badRecord();
  if (numControlPoints < OdUInt32(degree) + 1) badRecord();
  if (OdUInt64(numKnots) != OdUInt64(numControlPoints) + OdUInt64(degree) + 1) badRecord();
  checkRoom(pFiler, OdUInt64(numKnots) + OdUInt64(numControlPoints) * (rational ? 3 : 2));

  OdGeDoubleArray knotValues;
  readEntries(knotValues, numKnots, [&] { return readFinite(pFiler); });
  OdGePoint2dArray controlPoints;
  OdGeDoubleArray weights;
  if (rational)
  {
    for (OdUInt32 i = 0; i < numControlPoints; ++i)
    {
      if (controlPoints.length() == controlPoints.physicalLength())
      {
        const OdUInt32 capacity = oddbNextFiledCapacity(controlPoints.length(), numControlPoints);
        controlPoints.reserve(capacity);
        weights.reserve(capacity);
      }
      controlPoints.push_back(readFinitePoint(pFiler));
      weights.push_back(readFinite(pFiler));
    }
  }
  else
  {
    readEntries(controlPoints, numControlPoints, [&] { return readFinitePoint(pFiler); });
  }

  OdGePoint2dArray fitPoints;
  OdGeVector2d startTangent, endTangent;
  if (!roundTrip && pFiler->dwgVersion() > kLastVersionWithoutFitData)
  {
    const OdUInt32 numFitPoints = oddbReadDwgCount(pFiler);
    if (numFitPoints)
    {
      checkRoom(pFiler, OdUInt64(numFitPoints) * 2 + 4);
      readEntries(fitPoints, numFitPoints, [&] { return readFinitePoint(pFiler); });
      startTangent = readFiniteVector(pFiler);
      endTangent = readFiniteVector(pFiler);
    }
  }

  const OdGeKnotVector knots(knotValues, 1e-9);
  try
  {
    curve.set(degree, knots, controlPoints, weights, periodic, fitPoints, startTangent, endTangent);
  }
  catch (const OdError&)
  {
    // Unordered knots or unusable weights: the record, not the caller, is wrong.
    badRecord();
  }
}

void oddbWriteNurbCurve2d(OdDbDwgFiler* pFiler, const OdGeNurbCurve2d& curve)
{
  const bool roundTrip = oddbIsHatchRoundTripFiler(pFiler);
  int degree = 0;
  bool rational = false, periodic = false;
  OdGeKnotVector knots;
  OdGePoint2dArray controlPoints;
  OdGeDoubleArray weights;
  curve.getDefinitionData(degree, rational, periodic, knots, controlPoints, weights);
  // A rational curve writes a weight after each control point.
  rational = rational && weights.length() == controlPoints.length();

  if (roundTrip)
    pFiler->writeInt16(OdInt16(degree));
  else
    pFiler->writeInt32(degree);
  pFiler->writeBool(rational);
  pFiler->writeBool(periodic);
  pFiler->writeInt32(knots.length());
  pFiler->writeInt32(OdInt32(controlPoints.length()));
  for (int i = 0; i < knots.length(); ++i) pFiler->writeDouble(knots[i]);
  for (unsigned i = 0; i < controlPoints.length(); ++i)
  {
    pFiler->writePoint2d(controlPoints[i]);
    if (rational) pFiler->writeDouble(weights[i]);
  }

  if (roundTrip || pFiler->dwgVersion() <= kLastVersionWithoutFitData) return;
  const int numFitPoints = curve.numFitPoints();
  pFiler->writeInt32(numFitPoints);
  if (!numFitPoints) return;
  for (int i = 0; i < numFitPoints; ++i)
  {
    OdGePoint2d point;
    curve.getFitPointAt(i, point);
    pFiler->writePoint2d(point);
  }
  OdGeVector2d startTangent, endTangent;
  curve.getFitTangents(startTangent, endTangent);
  pFiler->writeVector2d(startTangent);
  pFiler->writeVector2d(endTangent);
}

// ---- Polyline boundaries ----

void oddbReadSegmentChain2d(OdDbDwgFiler* pFiler, OdGeSegmentChain2d& chain)
{
  const bool hasBulges = pFiler->readBool();
  const bool closed = pFiler->readBool();
  const OdUInt32 count = oddbReadDwgCount(pFiler);
  checkRoom(pFiler, OdUInt64(count) * (hasBulges ? 3 : 2));

  // Read aside, so that a bad record leaves the chain as it was.
  OdGePoint2dArray vertices;
  OdGeDoubleArray bulges;
  if (hasBulges)
  {
    for (OdUInt32 i = 0; i < count; ++i)
    {
      if (vertices.length() == vertices.physicalLength())
      {
        const OdUInt32 capacity = oddbNextFiledCapacity(vertices.length(), count);
        vertices.reserve(capacity);
        bulges.reserve(capacity);
      }
      vertices.push_back(readFinitePoint(pFiler));
      bulges.push_back(readFinite(pFiler));
    }
  }
  else
  {
    readEntries(vertices, count, [&] { return readFinitePoint(pFiler); });
  }
  // A closed chain closes itself: a last vertex on the first is dropped.
  if (closed && !vertices.isEmpty() && vertices.last().isEqualTo(vertices.first()))
  {
    vertices.removeLast();
    if (hasBulges) bulges.removeLast();
  }

  chain.setClosed(closed);
  chain.vertices() = vertices;
  // Without bulges in the record the chain keeps none: bulges left from an
  // earlier use would bend the segments just read.
  chain.bulges() = bulges;
}

void oddbWriteSegmentChain2d(OdDbDwgFiler* pFiler, const OdGeSegmentChain2d& chain)
{
  const OdGePoint2dArray& vertices = chain.vertices();
  const OdGeDoubleArray& bulges = chain.bulges();
  bool hasBulges = false;
  for (unsigned i = 0; i < bulges.length() && !hasBulges; ++i)
    hasBulges = bulges[i] > kBulgeZero || bulges[i] < -kBulgeZero;
  if (hasBulges && bulges.length() < vertices.length()) throw OdError_InvalidIndex();

  pFiler->writeBool(hasBulges);
  pFiler->writeBool(chain.isClosed());
  pFiler->writeInt32(OdInt32(vertices.length()));
  for (unsigned i = 0; i < vertices.length(); ++i)
  {
    pFiler->writePoint2d(vertices[i]);
    if (hasBulges) pFiler->writeDouble(bulges[i]);
  }
}
