// Hatch drawing: the fill mesh as a shell, the pattern as two-point polylines, and the boundary extents.
#include <cmath>

#include "DbHatchDraw.h"
#include "DbHatchEval.h"
#include "DbHatchFillCache.h"
#include "Ge/OdGeCircArc2d.h"
#include "Ge/OdGeEllipArc2d.h"
#include "Ge/OdGeExtents2d.h"
#include "Ge/OdGeExtents3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGeNurbCurve2d.h"
#include "Ge/OdGeSegmentChain2d.h"
#include "Gi/OdGiClipBoundary.h"
#include "Gi/OdGiCommonDraw.h"
#include "Gi/OdGiContext.h"
#include "Gi/OdGiEdgeData.h"
#include "Gi/OdGiGeometry.h"
#include "Gi/OdGiSubEntityTraits.h"
#include "Gi/OdGiVertexData.h"
#include "Gi/OdGiViewportDraw.h"
#include "Gi/OdGiViewportGeometry.h"
#include "Gi/OdGiWorldDraw.h"
#include "Gi/OdGiWorldGeometry.h"
#include "OdCmColor.h"
#include "OdDbDatabase.h"
#include "OdDbHatch.h"
#include "OdDbHatchImpl.h"
#include "OdDbHostAppServices.h"
#include "OdError.h"

namespace
{
enum
{
  kDrawPattern = 0x2,
  kDrawGradient = 0x8,
  kDrawFill = 0x1000010,
  kDrawCullRequest = 0x20000,
  kDrawCullTest = 0x40000,
  kDrawCulled = 0x80000
};

// Adds bits to the draw flags for its lifetime.
class DrawFlagsScope
{
 public:
  DrawFlagsScope(OdGiSubEntityTraits& traits, OdUInt32 bits) : m_traits(traits), m_old(traits.drawFlags())
  {
    if ((m_old | bits) != m_old) m_traits.setDrawFlags(m_old | bits);
  }
  ~DrawFlagsScope()
  {
    if (m_traits.drawFlags() != m_old) m_traits.setDrawFlags(m_old);
  }

 private:
  OdGiSubEntityTraits& m_traits;
  OdUInt32 m_old;
};

// While active, hides the fill mesh and the gradient flag so that an explode
// draw builds a plain solid mesh; puts mesh, flag and deviation back after.
class FillCacheSuppressor
{
 public:
  FillCacheSuppressor(bool active, const OdDbHatchImpl* pImpl)
      : m_bActive(active),
        m_pFillCache(&pImpl->m_pFillCache),
        m_pFillDeviation(&pImpl->m_dFillDeviation),
        m_dSavedDeviation(pImpl->m_dFillDeviation),
        m_pGradient(const_cast<bool*>(&pImpl->m_bGradient))
  {
    if (!m_bActive) return;
    m_pSaved = *m_pFillCache;
    *m_pFillCache = OdSharedPtr<OdDbHatchFillCache>();
    *m_pGradient = false;
  }
  ~FillCacheSuppressor()
  {
    if (!m_bActive) return;
    *m_pFillCache = m_pSaved;
    *m_pGradient = true;
    *m_pFillDeviation = m_dSavedDeviation;
  }

 private:
  bool m_bActive;
  OdSharedPtr<OdDbHatchFillCache> m_pSaved;
  OdSharedPtr<OdDbHatchFillCache>* m_pFillCache;
  double* m_pFillDeviation;
  double m_dSavedDeviation;
  bool* m_pGradient;
};

OdDbDatabase* drawDatabase(const OdGiCommonDraw* pDraw)
{
  OdGiContext* pContext = pDraw->context();
  return pContext ? dynamic_cast<OdDbDatabase*>(pContext->database()) : nullptr;
}

// The polygon fill mode of the drawing context (0: the mesh only). Contexts
// do not offer one yet.
int hatchFillModeOf(const OdGiCommonDraw*)
{
  return 0;
}

void addArcExtents(OdGeExtents2d& ext, const OdGeCurve2d& arc)
{
  if (arc.type() == OdGe::kCircArc2d)
    static_cast<const OdGeCircArc2d&>(arc).addToExtents(ext);
  else if (arc.type() == OdGe::kEllipArc2d)
    static_cast<const OdGeEllipArc2d&>(arc).addToExtents(ext);
}
}  // namespace

void oddbHatchLoopOutlinePoints(const OdDbHatchImpl::Loop& loop, double deviation, OdGePoint2dArray& points)
{
  points.clear();
  if (loop.isPolyline())
  {
    if (loop.m_pPolyline) oddbHatchSampleChain(*loop.m_pPolyline, deviation, loop.m_pPolyline->isClosed(), points);
    return;
  }
  if (!loop.m_pEdges) return;
  for (unsigned i = 0; i < loop.m_pEdges->size(); ++i)
  {
    const OdGeCurve2d* pEdge = (*loop.m_pEdges)[i];
    if (!pEdge) continue;
    OdGePoint2dArray edgePoints;
    oddbHatchSampleCurve(*pEdge, deviation, edgePoints);
    for (unsigned k = 0; k < edgePoints.size(); ++k)
      if (points.isEmpty() || k > 0 || !points.last().isEqualTo(edgePoints[k])) points.append(edgePoints[k]);
  }
}

bool oddbHatchBoundaryExtents(OdGeExtents2d& ext, const OdDbHatch* pHatch)
{
  ext = OdGeExtents2d();
  const int loops = pHatch->numLoops();
  for (int i = 0; i < loops; ++i)
  {
    const OdInt32 type = pHatch->loopTypeAt(i);
    if (type & OdDbHatch::kPolyline)
    {
      OdGePoint2dArray vertices;
      OdGeDoubleArray bulges;
      pHatch->getLoopAt(i, vertices, bulges);
      const unsigned n = vertices.size();
      for (unsigned k = 0; k < n; ++k) ext.addPoint(vertices[k]);
      const unsigned spans = (type & OdDbHatch::kNotClosed) ? (n ? n - 1 : 0) : n;
      for (unsigned k = 0; k < spans && k < bulges.size(); ++k)
      {
        const OdGePoint2d& a = vertices[k];
        const OdGePoint2d& b = vertices[(k + 1) % n];
        if (std::fabs(bulges[k]) > 1e-10 && std::isfinite(bulges[k]) && !a.isEqualTo(b))
        {
          try
          {
            addArcExtents(ext, OdGeCircArc2d(a, b, bulges[k]));
          }
          catch (const OdError&)
          {
          }
        }
      }
      continue;
    }
    OdDbHatch::EdgeArray edges;
    try
    {
      pHatch->getLoopAt(i, edges);
    }
    catch (const OdError&)
    {
      continue;
    }
    for (unsigned k = 0; k < edges.size(); ++k)
    {
      const OdGeCurve2d* pEdge = edges[k];
      if (!pEdge) continue;
      switch (pEdge->type())
      {
        case OdGe::kCircArc2d:
        case OdGe::kEllipArc2d:
          addArcExtents(ext, *pEdge);
          break;
        case OdGe::kLineSeg2d:
        {
          OdGePoint2d p;
          if (pEdge->hasStartPoint(p)) ext.addPoint(p);
          if (pEdge->hasEndPoint(p)) ext.addPoint(p);
          break;
        }
        case OdGe::kNurbCurve2d:
        {
          const OdGeNurbCurve2d& nurb = static_cast<const OdGeNurbCurve2d&>(*pEdge);
          for (int c = 0; c < nurb.numControlPoints(); ++c) ext.addPoint(nurb.controlPointAt(c));
          break;
        }
        default:
          break;
      }
    }
  }
  return ext.isValidExtents();
}

OdGeMatrix3d OdDbHatchImpl::planeMatrix() const
{
  OdGeMatrix3d matrix;
  if (std::fabs(m_dElevation) > 1e-10) matrix.setToTranslation(OdGeVector3d(0.0, 0.0, m_dElevation));
  if (!m_vNormal.isEqualTo(OdGeVector3d::kZAxis)) matrix = OdGeMatrix3d::planeToWorld(m_vNormal) * matrix;
  return matrix;
}

void OdDbHatchImpl::discardEvaluation(OdDbHatchScaleContextData*) const
{
  m_lineStarts.clear();
  m_lineEnds.clear();
  m_pFillCache = OdSharedPtr<OdDbHatchFillCache>();
  m_bLinesValid = false;
}

namespace
{
bool isCulledByExtents(const OdDbHatchImpl* pImpl, const OdDbHatch* pHatch, OdGiCommonDraw* pDraw)
{
  OdGeExtents2d ext;
  if (!oddbHatchBoundaryExtents(ext, pHatch)) return false;
  OdGiClipBoundary boundary;
  boundary.m_vNormal = pImpl->m_vNormal;
  boundary.m_ptPoint = OdGePoint3d(0.0, 0.0, pImpl->m_dElevation);
  boundary.m_Points.append(ext.minPoint());
  boundary.m_Points.append(ext.maxPoint());
  boundary.m_xToClipSpace = pImpl->planeMatrix().inverse();
  OdGiSubEntityTraits& traits = pDraw->subEntityTraits();
  OdGiGeometry& geometry = pDraw->rawGeometry();
  bool culled = true;
  bool pushed = false;
  try
  {
    {
      DrawFlagsScope scope(traits, kDrawCullTest);
      geometry.pushClipBoundary(&boundary);
      pushed = true;
    }
    culled = (traits.drawFlags() & kDrawCulled) != 0;
  }
  catch (const OdError&)
  {
    culled = true;
  }
  if (pushed) geometry.popClipBoundary();
  return culled;
}
}  // namespace

void OdDbHatchImpl::drawGeometry(OdGiCommonDraw* pDraw, OdGiGeometry* pGeometry, const OdDbHatch* pHatch,
                                 bool viewportDraw) const
{
  // Per-scale records are not kept yet: every hatch draws from its own cache.
  OdDbHatchScaleContextData* pContext = nullptr;
  OdGiSubEntityTraits& traits = pDraw->subEntityTraits();
  if ((traits.drawFlags() & kDrawCullRequest) && isCulledByExtents(this, pHatch, pDraw)) return;
  const OdCmEntityColor ownColor = pHatch->entityColor();
  traits.setTrueColor(ownColor);
  OdDbDatabase* pDb = drawDatabase(pDraw);
  if (pDb && pDb->appServices() && pDb->appServices()->getHPLINETYPE() == 0)
    traits.setLineType(pDb->getLinetypeContinuousId());

  const OdGeMatrix3d plane = planeMatrix();
  const bool pushed = plane != OdGeMatrix3d::kIdentity;
  if (pushed) pGeometry->pushModelTransform(plane);
  struct PopOnExit
  {
    OdGiGeometry* pGeometry;
    bool pushed;
    ~PopOnExit()
    {
      if (pushed) pGeometry->popModelTransform();
    }
  } popOnExit{pGeometry, pushed};
  FillCacheSuppressor suppressor(m_bSolidFill && m_bGradient && pDraw->regenType() == kOdGiForExplode, this);

  double scale = 1.0;
  {
    DrawFlagsScope scope(traits, kDrawPattern);
    const OdGeMatrix3d toWorld = pGeometry->getModelToWorldTransform();
    scale = toWorld.scale();
  }
  const OdGePoint3d at = OdGePoint3d::kOrigin + m_vNormal * m_dElevation;
  double d = pDraw->deviation(kOdGiMaxDevForCurve, at);
  if (scale > 0.0 && std::isfinite(scale)) d /= scale;
  // A deviation that is not a positive number leaves the cache as it is.
  d = oddbHatchUsableDeviation(d);
  if (d > 0.0 && (std::fabs(m_dFillDeviation) <= 1e-10 || m_dFillDeviation > d))
  {
    m_dFillDeviation = d;
    discardEvaluation(pContext);
  }

  if (!m_bLinesValid)
  {
    const unsigned int maxLines = oddbHatchDensityLimit(pDb);
    m_bPatternSuppressed = false;
    (void)viewportDraw;
    evaluateHatch(maxLines, pContext, 0.0);
  }

  const OdCmColor background = oddbHatchBackground(this);
  if (m_bSolidFill || !background.isNone() || m_bPatternSuppressed)
  {
    const OdDbHatchFillCache* pCache = m_pFillCache.get();
    if (!pCache || pCache->m_faceList.isEmpty())
    {
      OdGeExtents2d ext;
      OdGiWorldDraw* pWorldDraw = viewportDraw ? nullptr : dynamic_cast<OdGiWorldDraw*>(pDraw);
      if (pWorldDraw && oddbHatchBoundaryExtents(ext, pHatch))
      {
        const OdGePoint3d corners[2] = {OdGePoint3d(ext.minPoint().x, ext.minPoint().y, m_dElevation),
                                        OdGePoint3d(ext.maxPoint().x, ext.maxPoint().y, m_dElevation)};
        pWorldDraw->geometry().setExtents(corners);
      }
      return;
    }
    traits.setFillType(kOdGiFillAlways);
    OdGiEdgeData edgeData;
    const unsigned nv = pCache->m_vertices.size();
    unsigned edgeCount = 0;
    for (unsigned f = 0; f < pCache->m_faceList.size(); f += 1 + unsigned(std::abs(pCache->m_faceList[f])))
      edgeCount += unsigned(std::abs(pCache->m_faceList[f]));
    if (pCache->m_edgeVisibility.size() == edgeCount) edgeData.setVisibility(pCache->m_edgeVisibility.getPtr());
    OdGiVertexData vertexData;
    // Vertex colours only when there is one per vertex; a gradient without
    // them draws as a plain fill in the entity colour.
    const bool gradient = m_bGradient && pCache->m_vertexColors.size() == nv && nv > 0 && !m_gradientColors.isEmpty();
    DrawFlagsScope scope(traits, gradient ? kDrawFill | kDrawGradient : kDrawFill);
    if (gradient)
    {
      vertexData.setTrueColors(pCache->m_vertexColors.getPtr());
      traits.setTrueColor(m_gradientColors[0].entityColor());
    }
    else if (!m_bSolidFill && !background.isNone())
    {
      OdCmEntityColor color;
      color.setColor(background.color());
      traits.setTrueColor(color);
    }
    else if (!pHatch->isDatabaseResident())
      traits.setTrueColor(traits.trueColor());
    (void)hatchFillModeOf(pDraw);
    pGeometry->shell(OdInt32(nv), pCache->m_vertices.getPtr(), OdInt32(pCache->m_faceList.size()),
                     pCache->m_faceList.getPtr(), &edgeData, nullptr, gradient ? &vertexData : nullptr);
  }

  if (!m_bSolidFill && !m_bPatternSuppressed)
  {
    const OdGePoint2dArray starts = m_lineStarts, ends = m_lineEnds;
    if (!background.isNone()) traits.setTrueColor(ownColor);
    DrawFlagsScope scope(traits, kDrawPattern);
    const unsigned n = starts.size() < ends.size() ? starts.size() : ends.size();
    for (unsigned i = 0; i < n; ++i)
    {
      traits.setSelectionMarker(OdGsMarker(i) + 1);
      const OdGePoint3d points[2] = {OdGePoint3d(starts[i].x, starts[i].y, 0.0),
                                     OdGePoint3d(ends[i].x, ends[i].y, 0.0)};
      pGeometry->polyline(2, points, nullptr, -1);
    }
  }
}

bool OdDbHatch::worldDrawImpl(OdGiWorldDraw* pWd) const
{
  assertReadEnabled();
  OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(this);
  OdGiWorldGeometry& geometry = pWd->geometry();
  if (pWd->regenType() == kOdGiForExtents)
  {
    const OdGeMatrix3d plane = pImpl->planeMatrix();
    const bool pushed = plane != OdGeMatrix3d::kIdentity;
    if (pushed) geometry.pushModelTransform(plane);
    OdGePoint2dArray outline;
    OdGePoint3dArray points;
    for (unsigned i = 0; i < pImpl->m_loops.size(); ++i)
    {
      oddbHatchLoopOutlinePoints(pImpl->m_loops[i], 0.0, outline);
      if (outline.isEmpty()) continue;
      points.resize(outline.size());
      for (unsigned k = 0; k < outline.size(); ++k) points[k].set(outline[k].x, outline[k].y, 0.0);
      geometry.polygon(OdInt32(points.size()), points.getPtr());
    }
    if (pushed) geometry.popModelTransform();
    return true;
  }
  OdDbDatabase* pDb = drawDatabase(pWd);
  if (pDb && !pDb->getFILLMODE()) return true;
  if (pImpl->isAnnotative(const_cast<OdDbHatch*>(this))) return false;
  pImpl->drawGeometry(pWd, &geometry, this, false);
  return true;
}

void OdDbHatch::viewportDrawImpl(OdGiViewportDraw* pVd) const
{
  assertReadEnabled();
  OdDbHatchImpl::getImpl(this)->drawGeometry(pVd, &pVd->geometry(), this, true);
}
