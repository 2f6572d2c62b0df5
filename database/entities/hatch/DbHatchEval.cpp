// Hatch evaluation: boundary segments, pattern dashes through the geometry library and the fill mesh.
#include "DbHatchEval.h"

#include <cmath>

#include "DbHatchFillCache.h"
#include "DbHatchGradientColor.h"
#include "Ge/OdGeCircArc2d.h"
#include "Ge/OdGeEqualStepHatchStrokes.h"
#include "Ge/OdGeFillShell.h"
#include "Ge/OdGeHatch.h"
#include "Ge/OdGeHatchDashTaker.h"
#include "Ge/OdGeInterval.h"
#include "Ge/OdGeLineSeg2d.h"
#include "Ge/OdGeMatrix2d.h"
#include "Ge/OdGeSegmentChain2d.h"
#include "Ge/OdGeTol.h"
#include "OdDbDatabase.h"
#include "OdDbHatch.h"
#include "OdDbHatchImpl.h"
#include "OdDbHostAppServices.h"
#include "OdCmColor.h"
#include "OdError.h"
#include "OdResBuf.h"
#include "OdInputLimits.h"

namespace
{
// Stores the dashes, moved back by the centre, up to the limit.
class DashTaker : public OdGeHatchDashTaker
{
 public:
  DashTaker(OdGePoint2dArray* pStarts, OdGePoint2dArray* pEnds, unsigned int limit, double centreX, double centreY)
      : m_pStarts(pStarts), m_pEnds(pEnds), m_nLimit(limit), m_dCentreX(centreX), m_dCentreY(centreY)
  {
  }
  virtual ~DashTaker() = default;

  bool addDash(const OdGePoint2d& start, const OdGePoint2d& end) override
  {
    ++m_nCount;
    if (m_nCount > m_nLimit) return false;
    try
    {
      m_pStarts->append(OdGePoint2d(start.x + m_dCentreX, start.y + m_dCentreY));
      m_pEnds->append(OdGePoint2d(end.x + m_dCentreX, end.y + m_dCentreY));
    }
    catch (const OdError&)
    {
      return false;
    }
    return true;
  }

 private:
  OdGePoint2dArray* m_pStarts;
  OdGePoint2dArray* m_pEnds;
  unsigned int m_nLimit;
  unsigned int m_nCount = 0;
  double m_dCentreX;
  double m_dCentreY;
};

const double kIntervalTol = 1e-12;

OdGeTol segmentExtentsTolerance(double width, double height, double k)
{
  double size = width + height;
  if (!(size > 1.0)) size = 1.0;
  return OdGeTol(k / 3.0, k * size);
}

// Takes every step-th point (the last one always) so that at most limit remain.
void thinOut(OdGePoint2dArray& points, unsigned from, unsigned limit)
{
  const unsigned n = points.size() - from;
  if (n <= limit || limit < 2) return;
  const double step = double(n - 1) / double(limit - 1);
  OdGePoint2dArray kept;
  kept.reserve(from + limit);
  for (unsigned i = 0; i < from; ++i) kept.append(points[i]);
  for (unsigned k = 0; k < limit; ++k)
  {
    unsigned at = from + unsigned(std::floor(k * step + 0.5));
    if (k + 1 == limit) at = points.size() - 1;
    kept.append(points[at]);
  }
  points = kept;
}

bool isEdgeLoopOfCircleAndTwoLines(const OdDbHatchImpl::EdgeArray& edges, double deviation)
{
  if (edges.size() != 3) return false;
  for (unsigned i = 0; i < 3; ++i)
    if (!edges[i]) return false;
  const OdGeTol tol(deviation > 0.0 ? deviation : OdGeContext::defaultTol.equalVector(),
                    deviation > 0.0 ? deviation : OdGeContext::defaultTol.equalPoint());
  for (unsigned i = 0; i < 3; ++i)
  {
    if (edges[i]->type() == OdGe::kLineSeg2d || !edges[i]->isClosed(tol)) continue;
    return edges[(i + 1) % 3]->type() == OdGe::kLineSeg2d && edges[(i + 2) % 3]->type() == OdGe::kLineSeg2d;
  }
  return false;
}
}  // namespace

OdCmColor oddbHatchBackground(const OdDbHatchImpl* pImpl)
{
  return pImpl->backgroundColor(nullptr);
}

unsigned int oddbHatchDensityLimit(const OdDbDatabase* pDb)
{
  if (!pDb || !pDb->appServices()) return 100000u;
  const OdInt32 density = pDb->appServices()->getMAXHATCHDENSITY();
  return density > 0 ? unsigned(density) : 0u;
}

double oddbHatchUsableDeviation(double deviation)
{
  return std::isfinite(deviation) && deviation > 1e-10 ? deviation : 0.0;
}

void oddbHatchSampleCurve(const OdGeCurve2d& curve, double deviation, OdGePoint2dArray& points)
{
  OdGeInterval range(kIntervalTol);
  curve.getInterval(range);
  if (!range.isBounded()) return;
  const unsigned from = points.size();
  const unsigned limit = OdInputLimits::kMaxHatchCurvePoints;
  curve.appendSamplePoints(range.lowerBound(), range.upperBound(), deviation, points);
  const unsigned n = points.size() - from;
  if (n > limit && deviation > 0.0)
  {
    // The count of chords grows with the inverse square root of the deviation.
    const double ratio = double(n) / double(limit);
    points.resize(from);
    curve.appendSamplePoints(range.lowerBound(), range.upperBound(), deviation * ratio * ratio * 1.5, points);
  }
  thinOut(points, from, limit);
}

void oddbHatchSampleChain(const OdGeSegmentChain2d& chain, double deviation, bool closed, OdGePoint2dArray& points)
{
  const OdGePoint2dArray& vertices = chain.vertices();
  const OdGeDoubleArray& bulges = chain.bulges();
  const unsigned n = vertices.size();
  if (n == 0) return;
  points.append(vertices[0]);
  const unsigned spans = closed ? n : n - 1;
  for (unsigned i = 0; i < spans; ++i)
  {
    const OdGePoint2d& a = vertices[i];
    const OdGePoint2d& b = vertices[(i + 1) % n];
    const double bulge = i < bulges.size() ? bulges[i] : 0.0;
    if (std::fabs(bulge) > 1e-10 && std::isfinite(bulge) && !a.isEqualTo(b))
    {
      try
      {
        const OdGeCircArc2d arc(a, b, bulge);
        OdGePoint2dArray arcPoints;
        oddbHatchSampleCurve(arc, deviation, arcPoints);
        for (unsigned k = 1; k + 1 < arcPoints.size(); ++k) points.append(arcPoints[k]);
      }
      catch (const OdError&)
      {
      }
    }
    points.append(b);
  }
}

void oddbHatchTransformPatternLine(OdHatchPatternLine& line, const OdGeMatrix2d& xform)
{
  line.m_basePoint.transformBy(xform);
  line.m_patternOffset.transformBy(xform);
  OdGeVector2d dir(std::cos(line.m_dLineAngle), std::sin(line.m_dLineAngle));
  dir.transformBy(xform);
  double angle = std::atan2(dir.y, dir.x);
  if (angle < 0.0) angle += 2.0 * M_PI;
  line.m_dLineAngle = angle;
  const double scale = dir.length();
  for (unsigned i = 0; i < line.m_dashes.size(); ++i) line.m_dashes[i] *= scale;
}

void OdDbHatchImpl::collectBoundarySegments(OdDbHatchScaleContextData*, OdArray<OdGeLineSeg2d>& segments,
                                            OdArray<int>& segmentLoops, OdArray<int>& loopTypes,
                                            const LoopArray* pLoops) const
{
  const LoopArray& loops = pLoops ? *pLoops : m_loops;
  // Growth doubles the buffers: a fixed step would copy a large boundary
  // over and over while it is collected.
  segments.setPhysicalLength(1024);
  segments.setGrowLength(-100);
  segmentLoops.setPhysicalLength(1024);
  segmentLoops.setGrowLength(-100);
  loopTypes.setPhysicalLength(loops.size() ? loops.size() : 1);
  const bool fillMode = m_bSolidFill || m_bPatternSuppressed;
  const double d = oddbHatchUsableDeviation(m_dFillDeviation);
  const double coincidence = d > 0.0 ? d / 10.0 : OdGeContext::defaultTol.equalPoint();
  const OdGeTol pointTol(coincidence, coincidence);
  const bool offset = !m_offsetVector.isZeroLength();
  const unsigned segmentLimit = OdInputLimits::kMaxHatchBoundarySegments;
  int ordinal = 0;
  OdGePoint2dArray points;
  for (unsigned i = 0; i < loops.size(); ++i)
  {
    const Loop& loop = loops[i];
    const OdInt32 type = loop.m_nType;
    const bool polyline = loop.isPolyline();
    if (polyline ? !loop.m_pPolyline : !loop.m_pEdges) continue;
    if (fillMode && ((type & (OdDbHatch::kNotClosed | OdDbHatch::kDuplicate)) ||
                     (type & (OdDbHatch::kTextIsland | OdDbHatch::kTextbox)) ==
                         (OdDbHatch::kTextIsland | OdDbHatch::kTextbox)))
      continue;
    if (m_bSolidFill && !polyline && isEdgeLoopOfCircleAndTwoLines(*loop.m_pEdges, d)) continue;

    loopTypes.append(type);
    const unsigned first = segments.size();
    if (polyline)
    {
      points.clear();
      points.setPhysicalLength(128);
      points.setGrowLength(-100);
      oddbHatchSampleChain(*loop.m_pPolyline, d, loop.m_pPolyline->isClosed(), points);
      if (offset)
        for (unsigned k = 0; k < points.size(); ++k) points[k] += m_offsetVector;
      if (points.size() >= 2)
      {
        OdGePoint2d last = points[0];
        for (unsigned k = 1; k < points.size(); ++k)
        {
          if (points[k].isEqualTo(last, pointTol)) continue;
          segments.append(OdGeLineSeg2d(last, points[k]));
          segmentLoops.append(ordinal);
          last = points[k];
        }
      }
    }
    else
    {
      const EdgeArray& edges = *loop.m_pEdges;
      const bool several = edges.size() >= 2;
      const double arcDeviation = fillMode && several ? d / 8.0 : d;
      const double ellipseDeviation = fillMode && several ? 30.0 * d : d;
      for (unsigned k = 0; k < edges.size(); ++k)
      {
        const OdGeCurve2d* pEdge = edges[k];
        if (!pEdge) continue;
        const bool notFirst = k != 0;
        switch (pEdge->type())
        {
          case OdGe::kLineSeg2d:
          {
            const OdGeLineSeg2d& line = static_cast<const OdGeLineSeg2d&>(*pEdge);
            if (fillMode && notFirst && segments.size() > first)
            {
              OdGeLineSeg2d& prev = segments.last();
              prev.set(prev.startPoint(), line.startPoint());
            }
            segments.append(line);
            segmentLoops.append(ordinal);
            break;
          }
          case OdGe::kCircArc2d:
          case OdGe::kEllipArc2d:
          case OdGe::kNurbCurve2d:
          {
            const double dev = pEdge->type() == OdGe::kCircArc2d
                                   ? arcDeviation
                                   : (pEdge->type() == OdGe::kEllipArc2d ? ellipseDeviation : d);
            points.clear();
            oddbHatchSampleCurve(*pEdge, dev, points);
            if (points.isEmpty()) break;
            OdGeInterval range(kIntervalTol);
            pEdge->getInterval(range);
            points.last() = pEdge->evalPoint(range.upperBound());
            if (fillMode && notFirst && segments.size() > first)
            {
              OdGeLineSeg2d& prev = segments.last();
              prev.set(prev.startPoint(), points[0]);
            }
            for (unsigned p = 0; p + 1 < points.size(); ++p)
            {
              segments.append(OdGeLineSeg2d(points[p], points[p + 1]));
              segmentLoops.append(ordinal);
            }
            break;
          }
          default:
            break;
        }
        if (segments.size() > segmentLimit) break;
      }
    }
    if (fillMode && segments.size() > first)
    {
      const OdGePoint2d start = segments[first].startPoint();
      const OdGePoint2d end = segments.last().endPoint();
      if (start != end)
      {
        if (!polyline && loop.m_pEdges->size() == 1 && (*loop.m_pEdges)[0] &&
            (*loop.m_pEdges)[0]->type() == OdGe::kNurbCurve2d)
        {
          segments.append(OdGeLineSeg2d(end, start));
          segmentLoops.append(ordinal);
        }
        else if (segments.size() <= 2)
        {
          segments.clear();
          segmentLoops.clear();
        }
        else
        {
          OdGeLineSeg2d& prev = segments.last();
          prev.set(prev.startPoint(), start);
        }
      }
    }
    ++ordinal;
    // A boundary beyond the segment limit is not evaluated at all.
    if (segments.size() > segmentLimit)
    {
      segments.clear();
      segmentLoops.clear();
      return;
    }
  }
}

OdResult OdDbHatchImpl::evaluateHatch(unsigned int maxLines, OdDbHatchScaleContextData* pContext,
                                      double angleOffset) const
{
  // Per-scale records are not kept yet: every evaluation fills the hatch's own cache.
  pContext = nullptr;
  OdGePoint2dArray starts, ends;
  m_lineStarts.clear();
  m_lineEnds.clear();
  m_bLinesValid = true;
  starts.setPhysicalLength(1024);
  ends.setPhysicalLength(1024);
  starts.setGrowLength(-100);
  ends.setGrowLength(-100);
  m_pFillCache = OdSharedPtr<OdDbHatchFillCache>();
  if (m_loops.isEmpty()) return eOk;
  if (!m_bSolidFill && m_patternLines.isEmpty()) m_bPatternSuppressed = true;

  OdArray<OdGeLineSeg2d> segments;
  OdArray<int> segmentLoops, loopTypes;
  collectBoundarySegments(pContext, segments, segmentLoops, loopTypes, nullptr);
  if (segments.isEmpty() || (m_bSolidFill && segments.size() <= 2)) return eOk;

  double minX = segments[0].startPoint().x, maxX = minX, minY = segments[0].startPoint().y, maxY = minY;
  for (unsigned i = 1; i < segments.size(); ++i)
  {
    const OdGePoint2d p = segments[i].startPoint();
    minX = p.x < minX ? p.x : minX;
    maxX = p.x > maxX ? p.x : maxX;
    minY = p.y < minY ? p.y : minY;
    maxY = p.y > maxY ? p.y : maxY;
  }
  const OdGeTol tol = segmentExtentsTolerance(maxX - minX, maxY - minY, 2e-11);
  OdGeVector2d centre;

  if (!m_bSolidFill && !m_bPatternSuppressed)
  {
    centre.set((minX + maxX) / 2.0, (minY + maxY) / 2.0);
    for (unsigned i = 0; i < segments.size(); ++i)
      segments[i].set(segments[i].startPoint() - centre, segments[i].endPoint() - centre);
    DashTaker taker(&starts, &ends, maxLines, centre.x, centre.y);
    OdHatchPattern lines = m_patternLines;
    const OdGeMatrix2d rotation = OdGeMatrix2d::rotation(-angleOffset, OdGePoint2d::kOrigin);
    for (unsigned i = 0; i < lines.size(); ++i)
    {
      oddbHatchTransformPatternLine(lines[i], rotation);
      lines[i].m_basePoint -= centre;
    }
    OdResult res = eOk;
    try
    {
      res = odgeEvaluateHatchPattern(lines, segments, segmentLoops, loopTypes, tol, m_nHatchStyle, maxLines, &taker);
    }
    catch (const OdError& e)
    {
      res = e.code() == eOutOfMemory ? eHatchTooDense : e.code();
    }
    if (res == eExtendedError || res == eHatchTooDense)
      m_bPatternSuppressed = true;
    else if (res != eOk)
      return res;
  }

  if (m_bSolidFill || m_bPatternSuppressed || !oddbHatchBackground(this).isNone())
  {
    // Built aside and stored only when complete: an error leaves no half-built mesh.
    OdSharedPtr<OdDbHatchFillCache> pCache(new OdDbHatchFillCache);
    OdGeFillShell shell;
    OdArray<OdGeLineSeg2d> strokes;
    strokes.reserve(segments.size());
    OdGeEqualStepHatchStrokes positions(0.0, 0.0);
    odgeGenerateHatchStrokes<0>(segments, segmentLoops, loopTypes, &positions, m_nHatchStyle, true, strokes, tol,
                                nullptr, &shell);
    OdDbHatchFillCache& cache = *pCache;
    cache.m_vertices = shell.vertices;
    cache.m_faceList = shell.faces;
    cache.m_edgeVisibility.resize(shell.edgeFlags.size());
    for (unsigned i = 0; i < shell.edgeFlags.size(); ++i) cache.m_edgeVisibility[i] = shell.edgeFlags[i];
    if (!centre.isZeroLength(OdGeTol(0.0, 0.0)))
      for (unsigned i = 0; i < cache.m_vertices.size(); ++i)
        cache.m_vertices[i] += OdGeVector3d(centre.x, centre.y, 0.0);
    m_pFillCache = pCache;
    if (m_bGradient && !cache.m_faceList.isEmpty() && !m_bPatternSuppressed) applyGradientColors();
  }
  if (m_bPatternSuppressed) return eHatchTooDense;
  starts.setPhysicalLength(starts.size());
  ends.setPhysicalLength(ends.size());
  m_lineStarts = starts;
  m_lineEnds = ends;
  return eOk;
}

OdResult OdDbHatchImpl::applyGradientColors() const
{
  if (m_pFillCache.isNull()) return eOk;
  int kind = 0;
  bool inverted = false;
  parseGradientName(kind, inverted);
  // An unknown gradient, or one without two colours, is drawn as a plain fill.
  if (kind < OdDbHatch::kGradientSpherical || kind > OdDbHatch::kGradientCylinder || m_gradientColors.size() < 2)
  {
    m_pFillCache->m_vertexColors.clear();
    return eOk;
  }
  int rgb1[3], rgb2[3];
  gradientEndColors(rgb1[0], rgb1[1], rgb1[2], rgb2[0], rgb2[1], rgb2[2]);
  // Refined aside: an error leaves the plain mesh.
  OdDbHatchFillCache refined = *m_pFillCache;
  oddbHatchApplyGradient(refined, kind, inverted, m_dPatternAngle, m_dGradientShift, rgb1, rgb2);
  *m_pFillCache = refined;
  return eOk;
}

namespace
{
// The segments evaluated first when they are stale, as the drawing would.
const OdDbHatchImpl* evaluatedImpl(const OdDbHatch* pHatch)
{
  const OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(pHatch);
  if (!pImpl->m_bLinesValid)
  {
    pImpl->m_bPatternSuppressed = false;
    pImpl->evaluateHatch(oddbHatchDensityLimit(pHatch->database()), nullptr, 0.0);
  }
  return pImpl;
}

// The dash limit of a request without the density setting.
const unsigned int kUnlimitedDashes = 10000000u;
}  // namespace

OdResult OdDbHatch::evaluateHatch(bool limitByDensity) const
{
  assertReadEnabled();
  const unsigned int limit = limitByDensity ? oddbHatchDensityLimit(database()) : kUnlimitedDashes;
  return OdDbHatchImpl::getImpl(this)->evaluateHatch(limit, nullptr, 0.0);
}

int OdDbHatch::evaluatedLineCount() const
{
  assertReadEnabled();
  if (OdDbHatchImpl::getImpl(this)->m_bSolidFill) return 0;
  return int(evaluatedImpl(this)->m_lineStarts.size());
}

void OdDbHatch::evaluatedLineAt(int index, OdGePoint2d& start, OdGePoint2d& end) const
{
  assertReadEnabled();
  if (OdDbHatchImpl::getImpl(this)->m_bSolidFill) throw OdError(eInvalidInput);
  const OdDbHatchImpl* pImpl = evaluatedImpl(this);
  if (index < 0 || unsigned(index) >= pImpl->m_lineStarts.size() || unsigned(index) >= pImpl->m_lineEnds.size())
    throw OdError_InvalidIndex();
  start = pImpl->m_lineStarts[index];
  end = pImpl->m_lineEnds[index];
}

void OdDbHatch::evaluatedLines(OdGePoint2dArray& starts, OdGePoint2dArray& ends) const
{
  assertReadEnabled();
  if (OdDbHatchImpl::getImpl(this)->m_bSolidFill) throw OdError(eInvalidInput);
  const OdDbHatchImpl* pImpl = evaluatedImpl(this);
  starts = pImpl->m_lineStarts;
  ends = pImpl->m_lineEnds;
}
