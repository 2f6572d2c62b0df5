// Stands in for the fast extents calculator of the graphics library: a context that gathers the box of what is drawn.
#include "DbFastExtentsStandIn.h"

#include "DbFastGeomExtents.h"

#include <cmath>

#include "Ge/OdGeCircArc3d.h"
#include "Ge/OdGeEllipArc3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGeNurbCurve3d.h"
#include "Gi/OdGiContext.h"
#include "Gi/OdGiDrawable.h"
#include "Gi/OdGiPolyline.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePoint2d.h"
#include "OdStaticRxObject.h"

namespace
{
const double kPi = 3.14159265358979323846;

// The drawing context of a world draw that was given none.
class NoDatabaseContext : public OdGiContext
{
 public:
  OdDbBaseDatabase* database() const override { return nullptr; }
  OdGiDrawablePtr openDrawable(OdDbStub*) override { return OdGiDrawablePtr(); }
};

OdGiContext* sharedDummyContext()
{
  static OdStaticRxObject<NoDatabaseContext> s_context;
  return &s_context;
}
}  // namespace

OdGiWorldDrawImplStandIn::OdGiWorldDrawImplStandIn() : m_pContext(sharedDummyContext())
{
  m_color.setColorMethod(OdCmEntityColor::kByLayer);
}

void OdGiWorldDrawImplStandIn::resetTraits()
{
  m_color = OdCmEntityColor();
  m_color.setColorMethod(OdCmEntityColor::kByLayer);
  m_layer = nullptr;
  m_lineType = nullptr;
  m_fillType = kOdGiFillNever;
  m_lineWeight = OdDb::kLnWtByLwDefault;
  m_lineTypeScale = 1.0;
  m_thickness = 0.0;
  m_plotStyleNameType = OdDb::kPlotStyleNameByLayer;
  m_plotStyleNameId = nullptr;
  m_material = nullptr;
}

void OdGiWorldDrawImplStandIn::setContext(OdGiContext* pContext)
{
  m_pContext = pContext ? pContext : sharedDummyContext();
}

OdRxObject* OdGiWorldDrawImplStandIn::queryInterface(const OdRxClass* pClass) const
{
  OdRxObject* pAnswer = OdGiWorldDraw_::queryInterface(pClass);
  return pAnswer ? pAnswer : OdGiSubEntityTraits::queryInterface(pClass);
}

OdGiSubEntityTraits& OdGiWorldDrawImplStandIn::subEntityTraits() const
{
  return const_cast<OdGiWorldDrawImplStandIn&>(*this);
}

OdUInt32 OdGiWorldDrawImplStandIn::numberOfIsolines() const
{
  return m_pContext->numberOfIsolines();
}

void OdGiFastExtCalcStandIn::restart()
{
  resetExtents();
  while (hasModelTransform()) popModelTransform();
  resetTraits();
}

void OdGiFastExtCalcStandIn::draw(const OdGiDrawable* pDrawable)
{
  if (!pDrawable) return;
  if (!pDrawable->worldDraw(this)) pDrawable->viewportDraw(this);
}

void OdGiFastExtCalcStandIn::addModelPoint(const OdGePoint3d& point)
{
  OdGePoint3d world(point);
  if (hasModelTransform()) world.transformBy(getModelToWorldTransform());
  // Points that are not finite would spoil the box for good.
  if (std::isfinite(world.x) && std::isfinite(world.y) && std::isfinite(world.z)) m_extents.addPoint(world);
}

void OdGiFastExtCalcStandIn::addModelPoints(OdInt32 count, const OdGePoint3d* points)
{
  if (count <= 0 || !points) return;
  for (OdInt32 i = 0; i < count; ++i) addModelPoint(points[i]);
}

void OdGiFastExtCalcStandIn::addArcBox(const OdGePoint3d& center, const OdGeVector3d& u,
                                       const OdGeVector3d& v, double start, double sweep)
{
  // Under the (affine) model transform the curve c + u cos t + v sin t keeps
  // that form with transformed c, u and v.
  if (!hasModelTransform())
  {
    oddbAddEllipticArcExtents(m_extents, center, u, v, start, sweep);
    return;
  }
  const OdGeMatrix3d xform = getModelToWorldTransform();
  OdGePoint3d c(center);
  OdGeVector3d wu(u), wv(v);
  c.transformBy(xform);
  wu.transformBy(xform);
  wv.transformBy(xform);
  oddbAddEllipticArcExtents(m_extents, c, wu, wv, start, sweep);
}

void OdGiFastExtCalcStandIn::circle(const OdGePoint3d& center, double radius, const OdGeVector3d& normal)
{
  if (normal.isZeroLength() || !std::isfinite(radius)) return;
  const OdGeVector3d unitNormal = normal.normal();
  const OdGeVector3d u = unitNormal.perpVector().normal() * std::fabs(radius);
  addArcBox(center, u, unitNormal.crossProduct(u), 0.0, 2.0 * kPi);
}

void OdGiFastExtCalcStandIn::circle(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3)
{
  const OdGeCircArc3d arc(p1, p2, p3);
  circle(arc.center(), arc.radius(), arc.normal());
}

void OdGiFastExtCalcStandIn::circularArc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                                         const OdGeVector3d& startVector, double sweepAngle, OdGiArcType)
{
  if (normal.isZeroLength() || startVector.isZeroLength() || !std::isfinite(radius) ||
      !std::isfinite(sweepAngle))
    return;
  // The start vector is made perpendicular to the normal first. The world's
  // z axis, the normal of most arcs, is a unit vector already.
  const bool bUnitZ = normal.x == 0.0 && normal.y == 0.0 && normal.z == 1.0;
  const OdGeVector3d unitNormal = bUnitZ ? normal : normal.normal();
  const OdGeVector3d inPlane = startVector - unitNormal * startVector.dotProduct(unitNormal);
  if (inPlane.isZeroLength()) return;
  const OdGeVector3d unitStart = inPlane.normal();
  const OdGeVector3d u = unitStart * std::fabs(radius);
  const OdGeVector3d v = unitNormal.crossProduct(unitStart) * std::fabs(radius);
  addArcBox(center, u, v, 0.0, sweepAngle);
}

void OdGiFastExtCalcStandIn::circularArc(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3,
                                         OdGiArcType)
{
  addArc(OdGeCircArc3d(p1, p2, p3));
}

void OdGiFastExtCalcStandIn::addArc(const OdGeCircArc3d& arc)
{
  const OdGeVector3d u = arc.refVec().normal() * arc.radius();
  addArcBox(arc.center(), u, arc.normal().normal().crossProduct(u), arc.startAng(),
            arc.endAng() - arc.startAng());
}

void OdGiFastExtCalcStandIn::polyline(OdInt32 numVertices, const OdGePoint3d* vertexList, const OdGeVector3d*,
                                      OdGsMarker)
{
  addModelPoints(numVertices, vertexList);
}

void OdGiFastExtCalcStandIn::polygon(OdInt32 numVertices, const OdGePoint3d* vertexList)
{
  addModelPoints(numVertices, vertexList);
}

void OdGiFastExtCalcStandIn::polygon(OdInt32 numVertices, const OdGePoint3d* vertexList, const OdGeVector3d*)
{
  addModelPoints(numVertices, vertexList);
}

void OdGiFastExtCalcStandIn::mesh(OdInt32 numRows, OdInt32 numColumns, const OdGePoint3d* vertexList,
                                  const OdGiEdgeData*, const OdGiFaceData*, const OdGiVertexData*)
{
  if (numRows > 0 && numColumns > 0 && numRows <= 0x7FFFFFFF / numColumns)
    addModelPoints(numRows * numColumns, vertexList);
}

void OdGiFastExtCalcStandIn::shell(OdInt32 numVertices, const OdGePoint3d* vertexList, OdInt32, const OdInt32*,
                                   const OdGiEdgeData*, const OdGiFaceData*, const OdGiVertexData*)
{
  addModelPoints(numVertices, vertexList);
}

void OdGiFastExtCalcStandIn::text(const OdGePoint3d& position, const OdGeVector3d&, const OdGeVector3d&, double,
                                  double, double, const OdString&)
{
  addModelPoint(position);
}

void OdGiFastExtCalcStandIn::text(const OdGePoint3d& position, const OdGeVector3d&, const OdGeVector3d&,
                                  const OdChar*, OdInt32, bool, const OdGiTextStyle*)
{
  addModelPoint(position);
}

void OdGiFastExtCalcStandIn::nurbs(const OdGeNurbCurve3d& nurbsCurve)
{
  // The curve lies in the hull of its control points.
  const int count = nurbsCurve.numControlPoints();
  for (int i = 0; i < count; ++i) addModelPoint(nurbsCurve.controlPointAt(i));
}

void OdGiFastExtCalcStandIn::ellipArc(const OdGeEllipArc3d& ellipArc, const OdGePoint3d* endPointOverrides,
                                      OdGiArcType)
{
  addArcBox(ellipArc.center(), ellipArc.majorAxis().normal() * ellipArc.majorRadius(),
            ellipArc.minorAxis().normal() * ellipArc.minorRadius(), ellipArc.startAng(),
            ellipArc.endAng() - ellipArc.startAng());
  if (endPointOverrides) addModelPoints(2, endPointOverrides);
}

void OdGiFastExtCalcStandIn::worldLine(const OdGePoint3d points[2])
{
  for (int i = 0; i < 2; ++i)
    if (std::isfinite(points[i].x) && std::isfinite(points[i].y) && std::isfinite(points[i].z))
      m_extents.addPoint(points[i]);
}

void OdGiFastExtCalcStandIn::polypoint(OdInt32 numPoints, const OdGePoint3d* vertexList, const OdCmEntityColor*,
                                       const OdCmTransparency*, const OdGeVector3d*, const OdGsMarker*, OdInt32)
{
  addModelPoints(numPoints, vertexList);
}

void OdGiFastExtCalcStandIn::rowOfDots(OdInt32 numPoints, const OdGePoint3d& startPoint,
                                       const OdGeVector3d& dirToNextPoint)
{
  // The row is straight: its two end dots bound it.
  if (numPoints <= 0) return;
  addModelPoint(startPoint);
  addModelPoint(startPoint + dirToNextPoint * double(numPoints - 1));
}

void OdGiFastExtCalcStandIn::pline(const OdGiPolyline& polyline, OdUInt32 fromIndex, OdUInt32 numSegs)
{
  const OdUInt32 n = polyline.numVerts();
  const OdUInt32 last = numSegs == 0 || numSegs > n ? n : fromIndex + numSegs;
  const OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(polyline.normal());
  const double elevation = polyline.elevation();
  for (OdUInt32 i = fromIndex; i < last && i < n; ++i)
  {
    OdGePoint2d point;
    polyline.getPointAt(i, point);
    addModelPoint(toWorld * OdGePoint3d(point.x, point.y, elevation));
    // An infinite bulge bounds no arc (and the geometry library refuses one).
    if (polyline.segType(i) == OdGiPolyline::kArc && std::isfinite(polyline.getBulgeAt(i)))
    {
      OdGeCircArc3d arc;
      polyline.getArcSegAt(i, arc);
      addArc(arc);
    }
  }
}
