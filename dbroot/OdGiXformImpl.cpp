// The transform node and the run-time classes of the conveyor node interfaces.
#include "Gi/OdGiXformImpl.h"

#include <cmath>
#include <vector>

#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeVector3d.h"
#include "OdError.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdGiConveyorNode, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdGiXform, OdGiConveyorNode)

namespace
{
// Segments of a full circle drawn as a polyline under a general transform.
const int kSegmentsPerCircle = 64;
const double kTwoPi = 6.283185307179586;
}  // namespace

void OdGiXformImpl::setTransform(const OdGeMatrix3d& xfm)
{
  m_xfm = xfm;
  if (xfm.isEqualTo(OdGeMatrix3d::kIdentity))
    m_kind = kIdentity;
  else if (xfm.isUniScaledOrtho())
    m_kind = kUniform;
  else
    m_kind = kGeneral;
  updateSources();
}

const OdGeVector3d* OdGiXformImpl::xformVector(const OdGeVector3d* pVector,
                                               OdGeVector3d& storage) const
{
  if (!pVector) return nullptr;
  storage = m_xfm * *pVector;
  return &storage;
}

void OdGiXformImpl::polylineProc(OdInt32 numPoints, const OdGePoint3d* vertexList,
                                 const OdGeVector3d* pNormal, const OdGeVector3d* pExtrusion,
                                 OdGsMarker baseSubEntMarker)
{
  if (numPoints <= 0 || !vertexList) return;
  std::vector<OdGePoint3d> points(vertexList, vertexList + numPoints);
  for (OdGePoint3d& point : points) point = m_xfm * point;
  OdGeVector3d normal, extrusion;
  const OdGeVector3d* pN = nullptr;
  if (pNormal)
  {
    // Normals map through the inverse transpose; for the plane of planar text
    // the cross product of the mapped axes gives the same direction.
    normal = (m_xfm * OdGeVector3d::kXAxis).crossProduct(m_xfm * OdGeVector3d::kYAxis);
    if (pNormal->isEqualTo(OdGeVector3d::kZAxis) && !normal.isZeroLength())
      normal.normalize();
    else
      normal = m_xfm * *pNormal;
    pN = &normal;
  }
  destGeometry().polylineProc(numPoints, points.data(), pN, xformVector(pExtrusion, extrusion),
                              baseSubEntMarker);
}

void OdGiXformImpl::arcAsPolyline(const OdGePoint3d& center, double radius,
                                  const OdGeVector3d& normal, const OdGeVector3d& startVector,
                                  double sweepAngle, const OdGeVector3d* pExtrusion)
{
  if (!std::isfinite(radius) || !std::isfinite(sweepAngle)) return;
  OdGeVector3d n = normal;
  if (n.isZeroLength()) n = OdGeVector3d::kZAxis;
  n.normalize();
  OdGeVector3d u = startVector - n * startVector.dotProduct(n);
  if (u.isZeroLength()) u = n.perpVector();
  u.normalize();
  const OdGeVector3d v = n.crossProduct(u);
  double sweep = sweepAngle;
  if (std::fabs(sweep) > kTwoPi) sweep = sweep > 0 ? kTwoPi : -kTwoPi;
  const int count = std::max(2, int(std::ceil(std::fabs(sweep) / kTwoPi * kSegmentsPerCircle)));
  std::vector<OdGePoint3d> points(size_t(count) + 1);
  for (int i = 0; i <= count; ++i)
  {
    const double a = sweep * i / count;
    points[size_t(i)] = m_xfm * (center + u * (radius * std::cos(a)) + v * (radius * std::sin(a)));
  }
  OdGeVector3d extrusion;
  destGeometry().polylineProc(OdInt32(points.size()), points.data(), nullptr,
                              xformVector(pExtrusion, extrusion), kNullSubentIndex);
}

void OdGiXformImpl::circleProc(const OdGePoint3d& center, double radius,
                               const OdGeVector3d& normal, const OdGeVector3d* pExtrusion)
{
  if (m_kind == kGeneral)
  {
    arcAsPolyline(center, radius, normal, normal.perpVector(), kTwoPi, pExtrusion);
    return;
  }
  OdGeVector3d n = m_xfm * normal;
  if (!n.isZeroLength()) n.normalize();
  if (m_xfm.det() < 0.0) n = -n;
  OdGeVector3d extrusion;
  destGeometry().circleProc(m_xfm * center, radius * m_xfm.scale(), n,
                            xformVector(pExtrusion, extrusion));
}

void OdGiXformImpl::circle3ptProc(const OdGePoint3d& firstPoint, const OdGePoint3d& secondPoint,
                                  const OdGePoint3d& thirdPoint, const OdGeVector3d* pExtrusion)
{
  OdGeVector3d extrusion;
  // Three points map to three points; a general transform bends the circle
  // through them into an ellipse, which is close enough for the stages that
  // send this primitive.
  destGeometry().circle3ptProc(m_xfm * firstPoint, m_xfm * secondPoint, m_xfm * thirdPoint,
                               xformVector(pExtrusion, extrusion));
}

void OdGiXformImpl::circArcProc(const OdGePoint3d& center, double radius,
                                const OdGeVector3d& normal, const OdGeVector3d& startVector,
                                double sweepAngle, OdGiArcType arcType,
                                const OdGeVector3d* pExtrusion)
{
  if (m_kind == kGeneral)
  {
    arcAsPolyline(center, radius, normal, startVector, sweepAngle, pExtrusion);
    return;
  }
  OdGeVector3d n = m_xfm * normal;
  if (!n.isZeroLength()) n.normalize();
  double sweep = sweepAngle;
  if (m_xfm.det() < 0.0) n = -n;
  OdGeVector3d extrusion;
  destGeometry().circArcProc(m_xfm * center, radius * m_xfm.scale(), n, m_xfm * startVector,
                             sweep, arcType, xformVector(pExtrusion, extrusion));
}

void OdGiXformImpl::circArc3ptProc(const OdGePoint3d& firstPoint, const OdGePoint3d& secondPoint,
                                   const OdGePoint3d& thirdPoint, OdGiArcType arcType,
                                   const OdGeVector3d* pExtrusion)
{
  if (m_kind == kGeneral)
  {
    // The circle through the three points, drawn as a polyline from the first
    // through the second to the third, then mapped point by point.
    const OdGeVector3d a = secondPoint - firstPoint, b = thirdPoint - firstPoint;
    const OdGeVector3d axb = a.crossProduct(b);
    const double d = 2.0 * axb.dotProduct(axb);
    if (d < 1e-300 || !std::isfinite(d))
    {
      const OdGePoint3d pts[3] = {firstPoint, secondPoint, thirdPoint};
      polylineProc(3, pts, nullptr, pExtrusion, kNullSubentIndex);
      return;
    }
    const OdGeVector3d toCenter =
        (axb.crossProduct(a) * b.dotProduct(b) + b.crossProduct(axb) * a.dotProduct(a)) / d;
    const OdGePoint3d center = firstPoint + toCenter;
    const double radius = toCenter.length();
    OdGeVector3d n = axb.normal();
    const OdGeVector3d start = firstPoint - center;
    const OdGeVector3d end = thirdPoint - center;
    double sweep = start.angleTo(end, n);
    if (sweep <= 0.0) sweep += kTwoPi;
    arcAsPolyline(center, radius, n, start, sweep, pExtrusion);
    return;
  }
  OdGeVector3d extrusion;
  destGeometry().circArc3ptProc(m_xfm * firstPoint, m_xfm * secondPoint, m_xfm * thirdPoint,
                                arcType, xformVector(pExtrusion, extrusion));
}

void OdGiXformImpl::shellProc(OdInt32 numVertices, const OdGePoint3d* vertexList,
                              OdInt32 faceListSize, const OdInt32* faceList,
                              const OdGiEdgeData* pEdgeData, const OdGiFaceData* pFaceData,
                              const OdGiVertexData* pVertexData)
{
  if (numVertices <= 0 || !vertexList) return;
  std::vector<OdGePoint3d> points(vertexList, vertexList + numVertices);
  for (OdGePoint3d& point : points) point = m_xfm * point;
  destGeometry().shellProc(numVertices, points.data(), faceListSize, faceList, pEdgeData,
                           pFaceData, pVertexData);
}
