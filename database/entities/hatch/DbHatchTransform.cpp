// Hatch transform: the plane change as one 2d matrix applied to loops, seed points, pattern and cache.
#include "DbHatchTransform.h"

#include <cmath>

#include "DbHatchEval.h"
#include "DbHatchFillCache.h"
#include "Ge/OdGeCircArc2d.h"
#include "Ge/OdGeEllipArc2d.h"
#include "Ge/OdGeLineSeg2d.h"
#include "Ge/OdGeMatrix2d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGeSegmentChain2d.h"
#include "OdDbHatch.h"
#include "OdError.h"

namespace
{
OdGeCurve2d* spanEdge(const OdGePoint2d& a, const OdGePoint2d& b, double bulge)
{
  if (std::fabs(bulge) < 1e-10 || !std::isfinite(bulge) || a.isEqualTo(b)) return new OdGeLineSeg2d(a, b);
  return new OdGeCircArc2d(a, b, bulge);
}

bool hasBulge(const OdGeSegmentChain2d& chain)
{
  const OdGeDoubleArray& bulges = chain.bulges();
  for (unsigned i = 0; i < bulges.size(); ++i)
    if (std::fabs(bulges[i]) > 1e-10) return true;
  return false;
}
}  // namespace

void oddbHatchTransformLoop(OdDbHatchImpl::Loop& loop, const OdGeMatrix2d& xform, bool keepPolyline)
{
  const bool uniform = xform.isUniScaledOrtho();
  if (loop.isPolyline())
  {
    if (keepPolyline || !loop.m_pPolyline) return;
    OdGeSegmentChain2d& chain = *loop.m_pPolyline;
    if (!hasBulge(chain) || uniform)
    {
      chain.transformBy(xform);
      return;
    }
    // Arcs under a non-uniform matrix are no longer arcs: the loop becomes
    // an edge loop whose arcs turn into elliptical arcs below.
    const OdGePoint2dArray& v = chain.vertices();
    const OdGeDoubleArray& b = chain.bulges();
    const unsigned n = v.size();
    OdDbHatchImpl::EdgeArray* pEdges = new OdDbHatchImpl::EdgeArray;
    try
    {
      for (unsigned i = 0; i + 1 < n; ++i) pEdges->append(spanEdge(v[i], v[i + 1], i < b.size() ? b[i] : 0.0));
      if (n > 1 && chain.isClosed()) pEdges->append(spanEdge(v[n - 1], v[0], n - 1 < b.size() ? b[n - 1] : 0.0));
    }
    catch (...)
    {
      for (unsigned i = 0; i < pEdges->size(); ++i) delete (*pEdges)[i];
      delete pEdges;
      throw;
    }
    delete loop.m_pPolyline;
    loop.m_pPolyline = nullptr;
    loop.m_pEdges = pEdges;
    loop.m_nType &= ~OdInt32(OdDbHatch::kPolyline);
  }
  if (!loop.m_pEdges) return;
  OdDbHatchImpl::EdgeArray& edges = *loop.m_pEdges;
  for (unsigned i = 0; i < edges.size(); ++i)
  {
    OdGeCurve2d* pEdge = edges[i];
    if (!pEdge) continue;
    if (pEdge->type() == OdGe::kCircArc2d && !uniform)
    {
      OdGeEllipArc2d* pEllipse = new OdGeEllipArc2d(static_cast<const OdGeCircArc2d&>(*pEdge));
      delete pEdge;
      edges[i] = pEdge = pEllipse;
    }
    pEdge->transformBy(xform);
  }
}

OdResult OdDbHatchImpl::transformBy(const OdGeMatrix3d& xform)
{
  const OdGeVector3d oldNormal = m_vNormal;
  const double oldElevation = m_dElevation;
  OdGeVector3d normal = xform * oldNormal;
  normal.normalize();
  m_vNormal = normal;
  OdGeMatrix3d m = OdGeMatrix3d::worldToPlane(normal) * xform * OdGeMatrix3d::planeToWorld(oldNormal) *
                   OdGeMatrix3d::translation(OdGeVector3d(0.0, 0.0, oldElevation));
  const double elevation = (m * OdGePoint3d::kOrigin).z;
  m_dElevation = elevation;
  m = OdGeMatrix3d::translation(OdGeVector3d(0.0, 0.0, -elevation)) * m;
  OdGeMatrix2d m2;
  m2.entry[0][0] = m.entry[0][0];
  m2.entry[0][1] = m.entry[0][1];
  m2.entry[0][2] = m.entry[0][3];
  m2.entry[1][0] = m.entry[1][0];
  m2.entry[1][1] = m.entry[1][1];
  m2.entry[1][2] = m.entry[1][3];

  const unsigned lines = m_lineStarts.size() < m_lineEnds.size() ? m_lineStarts.size() : m_lineEnds.size();
  for (unsigned i = 0; i < lines; ++i)
  {
    m_lineStarts[i].transformBy(m2);
    m_lineEnds[i].transformBy(m2);
  }
  if (!m_pFillCache.isNull())
    for (unsigned i = 0; i < m_pFillCache->m_vertices.size(); ++i) m_pFillCache->m_vertices[i].transformBy(m);
  for (unsigned i = 0; i < m_seedPoints.size(); ++i) m_seedPoints[i].transformBy(m2);
  if (!m_bSolidFill)
  {
    OdGeVector2d v(std::cos(m_dPatternAngle), std::sin(m_dPatternAngle));
    v.transformBy(m2);
    double angle = std::atan2(v.y, v.x);
    if (angle < 0.0) angle += 2.0 * M_PI;
    m_dPatternAngle = angle;
    m_dPatternScale *= v.length();
  }
  for (unsigned i = 0; i < m_patternLines.size(); ++i) oddbHatchTransformPatternLine(m_patternLines[i], m2);
  for (unsigned i = 0; i < m_loops.size(); ++i) oddbHatchTransformLoop(m_loops[i], m2, false);
  return eOk;
}

OdResult OdDbHatch::applyTransformImpl(const OdGeMatrix3d& xform)
{
  if (!xform.isUniScaledOrtho()) return eCannotTransformByNonUniformScalingMatrix;
  assertWriteEnabled();
  const OdResult result = OdDbHatchImpl::getImpl(this)->transformBy(xform);
  if (result == eOk) transformXData(xform);
  return result;
}

OdResult OdDbHatch::transformedCopyImpl(const OdGeMatrix3d& xform, OdDbEntityPtr& pCopy) const
{
  assertReadEnabled();
  OdDbHatchPtr pClone = OdDbHatchPtr(clone());
  OdDbHatchImpl::getImpl(pClone)->transformBy(xform);
  pClone->transformXData(xform);
  pCopy = pClone;
  return eOk;
}

void OdDbHatch::entityCoordinateSystem(OdGeMatrix3d& xform) const
{
  assertReadEnabled();
  xform = OdGeMatrix3d::planeToWorld(OdDbHatchImpl::getImpl(this)->m_vNormal);
}
