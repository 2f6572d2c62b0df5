// Tests of the surface fronts (planes, spheres, cones, NURBS surfaces), points on
// surfaces, and the NURBS curve and 3d polyline fronts.
#include <gtest/gtest.h>

#include <cmath>

#include "../../geometry/OdGe_NurbCurve3dImpl.h"
#include "Ge/OdGeCone.h"
#include "Ge/OdGeInterval.h"
#include "Ge/OdGeLine3d.h"
#include "Ge/OdGeLineSeg3d.h"
#include "Ge/OdGeKnotVector.h"
#include "Ge/OdGeNurbCurve3d.h"
#include "Ge/OdGeNurbSurface.h"
#include "Ge/OdGePlane.h"
#include "Ge/OdGePointOnSurface.h"
#include "Ge/OdGePolyline3d.h"
#include "Ge/OdGeSphere.h"
#include "GeCoreTestSupport.h"
#include "OdError.h"
#include "OdString.h"

namespace
{
const double kPi = 3.14159265358979323846;
}  // namespace

TEST(GePlaneFront, Constants)
{
  EXPECT_EQ(3.0, OdGePlane::kXYPlane.signedDistanceTo(OdGePoint3d(1, 2, 3)));
  EXPECT_EQ(1.0, OdGePlane::kYZPlane.signedDistanceTo(OdGePoint3d(1, 2, 3)));
  EXPECT_EQ(2.0, OdGePlane::kZXPlane.signedDistanceTo(OdGePoint3d(1, 2, 3)));
  OdGePoint3d origin;
  OdGeVector3d axis1, axis2;
  OdGePlane::kZXPlane.getCoordSystem(origin, axis1, axis2);
  EXPECT_TRUE(axis1.isEqualTo(OdGeVector3d(0, 0, 1)));
  EXPECT_TRUE(axis2.isEqualTo(OdGeVector3d(1, 0, 0)));
  EXPECT_EQ(OdGe::kPlane, OdGePlane::kXYPlane.type());
  EXPECT_TRUE(OdGePlane::kXYPlane.isKindOf(OdGe::kSurface));
}

TEST(GePlaneFront, SetVariantsAgree)
{
  const OdGePlane byNormal(OdGePoint3d(0, 0, 2), OdGeVector3d(0, 0, 5));
  const OdGePlane byPoints(OdGePoint3d(1, 0, 2), OdGePoint3d(0, 0, 2), OdGePoint3d(0, 1, 2));
  const OdGePlane byAxes(OdGePoint3d(3, 3, 2), OdGeVector3d(2, 0, 0), OdGeVector3d(0, 3, 0));
  const OdGePlane byCoefficients(0, 0, -2, 4);
  for (const OdGePlane* pPlane : {&byNormal, &byPoints, &byAxes, &byCoefficients})
  {
    EXPECT_TRUE(pPlane->isOn(OdGePoint3d(7, -4, 2)));
    EXPECT_FALSE(pPlane->isOn(OdGePoint3d(7, -4, 2.001)));
    double a, b, c, d;
    pPlane->getCoefficients(a, b, c, d);
    EXPECT_NEAR(0.0, std::fabs(c) * 2 + d * (c > 0 ? 1 : -1), 1e-12);
    EXPECT_NEAR(1.0, std::fabs(c), 1e-12);
  }
  EXPECT_TRUE(byCoefficients.pointOnPlane().isEqualTo(OdGePoint3d(0, 0, 2)));
  OdGePoint3d origin;
  OdGeVector3d axis1, axis2;
  byAxes.getCoordSystem(origin, axis1, axis2);
  EXPECT_TRUE(axis1.isEqualTo(OdGeVector3d(2, 0, 0)));

  GeErrorRecorder recorder;
  OdGePlane plane;
  plane.set(OdGePoint3d(1, 1, 1), OdGeVector3d(0, 0, 0));
  plane.set(0, 0, 0, 1);
  plane.set(OdGePoint3d(), OdGeVector3d(1, 0, 0), OdGeVector3d(2, 0, 0));
  EXPECT_EQ(std::vector<int>({5, 5, 5}), GeErrorRecorder::codes());
  EXPECT_TRUE(plane.normal().isEqualTo(OdGeVector3d(0, 0, 1)));
}

TEST(GePlaneFront, Intersections)
{
  OdGeLine3d line;
  ASSERT_TRUE(OdGePlane::kXYPlane.intersectWith(OdGePlane::kYZPlane, line));
  EXPECT_TRUE(line.direction().isParallelTo(OdGeVector3d(0, 1, 0)));
  EXPECT_TRUE(line.isOn(OdGePoint3d(0, 7, 0)));
  const OdGePlane shifted(OdGePoint3d(3, 0, 5), OdGeVector3d(1, 0, 1));
  ASSERT_TRUE(OdGePlane::kXYPlane.intersectWith(shifted, line));
  EXPECT_TRUE(OdGePlane::kXYPlane.isOn(line.pointOnLine()));
  EXPECT_TRUE(shifted.isOn(line.pointOnLine()));
  const OdGePlane parallel(OdGePoint3d(0, 0, 4), OdGeVector3d(0, 0, -1));
  EXPECT_FALSE(OdGePlane::kXYPlane.intersectWith(parallel, line));

  OdGePoint3d pt;
  const OdGeLineSeg3d seg(OdGePoint3d(1, 1, -1), OdGePoint3d(1, 1, 3));
  ASSERT_TRUE(OdGePlane::kXYPlane.intersectWith(seg, pt));
  EXPECT_TRUE(pt.isEqualTo(OdGePoint3d(1, 1, 0)));
  const OdGeLineSeg3d above(OdGePoint3d(1, 1, 1), OdGePoint3d(1, 1, 3));
  EXPECT_FALSE(OdGePlane::kXYPlane.intersectWith(above, pt));
  EXPECT_TRUE(OdGePlane::kXYPlane.intersectWith(
      OdGeLine3d(OdGePoint3d(1, 1, 1), OdGeVector3d(0, 1, 1)), pt));
  EXPECT_TRUE(pt.isEqualTo(OdGePoint3d(1, 0, 0)));

  EXPECT_TRUE(OdGePlane().setEnvelope(OdGeInterval(0.0, 1.0), OdGeInterval(2.0, 3.0)));
}

TEST(GePlaneFront, AssignmentAcrossKinds)
{
  OdGeCone cone;
  OdGeSurface& asSurface = cone;
  asSurface = OdGePlane::kXYPlane;
  EXPECT_EQ(OdGe::kPlane, cone.type());
  OdGeCone other(0.5, std::sqrt(0.75), OdGePoint3d(1, 2, 3), 4, OdGeVector3d(0, 0, 1));
  OdGeCone target;
  const void* pImpl = target.impl();
  target = other;
  EXPECT_EQ(pImpl, target.impl());
  EXPECT_EQ(4.0, target.baseRadius());
}

TEST(GeSphereFront, RadiusSignAndPoles)
{
  OdGeSphere sphere(2, OdGePoint3d(1, 1, 1));
  EXPECT_EQ(2.0, sphere.radius());
  EXPECT_TRUE(sphere.isOuterNormal());
  EXPECT_TRUE(sphere.northPole().isEqualTo(OdGePoint3d(1, 1, 3)));
  EXPECT_TRUE(sphere.southPole().isEqualTo(OdGePoint3d(1, 1, -1)));
  EXPECT_EQ(&sphere, &sphere.setRadius(-2));
  EXPECT_EQ(2.0, sphere.radius());
  EXPECT_FALSE(sphere.isOuterNormal());
  EXPECT_TRUE(sphere.northPole().isEqualTo(OdGePoint3d(1, 1, 3)));
  sphere.reverseNormal();
  EXPECT_TRUE(sphere.isOuterNormal());
  EXPECT_TRUE(sphere.isClosed());
  sphere.setVAngles(0, kPi);
  EXPECT_FALSE(sphere.isClosed());
  double start, end;
  sphere.getUAngles(start, end);
  EXPECT_NEAR(-kPi / 2, start, 1e-15);
  EXPECT_EQ(OdGe::kSphere, sphere.type());
}

TEST(GeSphereFront, FullSetNormalisesAndResetsFlag)
{
  OdGeSphere sphere;
  sphere.setFlag(true);
  EXPECT_EQ(1, sphere.getFlag());
  sphere.set(3, OdGePoint3d(), OdGeVector3d(0, 0, 4), OdGeVector3d(2, 0, 0), -1, 1, 0, 2);
  EXPECT_EQ(0, sphere.getFlag());
  EXPECT_TRUE(sphere.poleAxis().isEqualTo(OdGeVector3d(0, 0, 1)));
  EXPECT_TRUE(sphere.referenceAxis().isEqualTo(OdGeVector3d(1, 0, 0)));
  double start, end;
  sphere.getVAngles(start, end);
  EXPECT_EQ(0.0, start);
  EXPECT_EQ(2.0, end);

  OdGeSphere copy(sphere);
  EXPECT_NE(sphere.impl(), copy.impl());
  EXPECT_EQ(3.0, copy.radius());
  OdGeSphere target;
  const void* pImpl = target.impl();
  target = sphere;
  EXPECT_EQ(pImpl, target.impl());
  EXPECT_EQ(3.0, target.radius());
}

TEST(GeSphereFront, IntersectWithLines)
{
  const OdGeSphere sphere(2, OdGePoint3d(0, 0, 0));
  int num = -1;
  OdGePoint3d p1, p2;
  ASSERT_TRUE(sphere.intersectWith(OdGeLine3d::kXAxis, num, p1, p2));
  EXPECT_EQ(2, num);
  EXPECT_TRUE(p1.isEqualTo(OdGePoint3d(-2, 0, 0)));
  EXPECT_TRUE(p2.isEqualTo(OdGePoint3d(2, 0, 0)));
  const OdGeLineSeg3d half(OdGePoint3d(0, 0, 0), OdGePoint3d(5, 0, 0));
  ASSERT_TRUE(sphere.intersectWith(half, num, p1, p2));
  EXPECT_EQ(1, num);
  EXPECT_TRUE(p1.isEqualTo(OdGePoint3d(2, 0, 0)));
  const OdGeLine3d tangent(OdGePoint3d(0, 2, 0), OdGeVector3d(1, 0, 0));
  ASSERT_TRUE(sphere.intersectWith(tangent, num, p1, p2));
  EXPECT_EQ(1, num);
  EXPECT_FALSE(
      sphere.intersectWith(OdGeLine3d(OdGePoint3d(0, 3, 0), OdGeVector3d(1, 0, 0)), num, p1, p2));
  EXPECT_EQ(0, num);
}

TEST(GeConeFront, AnglesAndDerivedValues)
{
  const double c = std::cos(-kPi / 6), s = std::sin(-kPi / 6);
  OdGeCone cone(c, s, OdGePoint3d(0, 0, 0), 2, OdGeVector3d(0, 0, 1));
  EXPECT_NEAR(kPi / 6, cone.halfAngle(), 1e-12);
  double cosA, sinA;
  cone.getHalfAngle(cosA, sinA);
  EXPECT_GT(cosA, 0);
  EXPECT_NEAR(0.5, sinA, 1e-12);
  EXPECT_TRUE(cone.isClosed());
  EXPECT_EQ(&cone, &cone.setAngles(2, 1));
  double start, end;
  cone.getAngles(start, end);
  EXPECT_EQ(1.0, start);
  EXPECT_EQ(2.0, end);
  EXPECT_FALSE(cone.isClosed());
  cone.setBaseRadius(-3);
  EXPECT_EQ(3.0, cone.baseRadius());
  EXPECT_NEAR(3 * c * 2, cone.heightAt(2), 1e-12);
  EXPECT_TRUE(cone.apex().isEqualTo(OdGePoint3d(0, 0, 3 * c / 0.5)));
  EXPECT_TRUE(cone.isOuterNormal());
  cone.reverseNormal();
  EXPECT_FALSE(cone.isOuterNormal());
  EXPECT_TRUE(cone.refAxis().isPerpendicularTo(cone.axisOfSymmetry()));
  OdGeInterval height;
  cone.getHeight(height);
  EXPECT_TRUE(height.isUnbounded());

  GeErrorRecorder recorder;
  const OdGeCone cylinder(1, 0, OdGePoint3d(1, 1, 1), 1, OdGeVector3d(0, 0, 1));
  EXPECT_TRUE(cylinder.apex().isEqualTo(OdGePoint3d(1, 1, 1)));
  int num = 7;
  OdGePoint3d p1, p2;
  EXPECT_FALSE(cylinder.intersectWith(OdGeLine3d::kXAxis, num, p1, p2));
  EXPECT_EQ(std::vector<int>({5, 3}), GeErrorRecorder::codes());
}

TEST(GePointOnSurfaceFront, WithoutSurface)
{
  OdGePointOnSurface pnt;
  EXPECT_EQ(nullptr, pnt.surface());
  EXPECT_TRUE(pnt.parameter().isEqualTo(OdGePoint2d(0, 0)));
  EXPECT_EQ(OdGe::kPointOnSurface, pnt.type());
  try
  {
    pnt.point();
    ADD_FAILURE();
  }
  catch (const OdError& error)
  {
    EXPECT_EQ(eNotInitializedYet, error.code());
  }
  GeErrorRecorder recorder;
  EXPECT_TRUE(pnt.point().isEqualTo(OdGePoint3d::kOrigin));
  EXPECT_TRUE(pnt.point3d().isEqualTo(OdGePoint3d::kOrigin));
  EXPECT_EQ(std::vector<int>({255, 255}), GeErrorRecorder::codes());
}

TEST(GePointOnSurfaceFront, StoresAndEvaluates)
{
  const OdGePlane plane(OdGePoint3d(1, 0, 0), OdGeVector3d(2, 0, 0), OdGeVector3d(0, 0, 3));
  OdGePointOnSurface pnt(plane, OdGePoint2d(1, 1));
  EXPECT_EQ(&plane, pnt.surface());
  EXPECT_TRUE(pnt.point().isEqualTo(OdGePoint3d(3, 0, 3)));
  EXPECT_TRUE(static_cast<OdGePoint3d>(pnt).isEqualTo(OdGePoint3d(3, 0, 3)));
  const OdGePoint2d param(0.1 + 0.2, 1.0 / 3.0);
  pnt.setParameter(param);
  EXPECT_EQ(param.x, pnt.parameter().x);
  EXPECT_EQ(param.y, pnt.parameter().y);
  EXPECT_TRUE(pnt.point(OdGePoint2d(0, 2)).isEqualTo(OdGePoint3d(1, 0, 6)));
  EXPECT_TRUE(pnt.parameter().isEqualTo(OdGePoint2d(0, 2)));

  const void* pImpl = pnt.impl();
  pnt = pnt;
  EXPECT_EQ(pImpl, pnt.impl());
  EXPECT_EQ(&plane, pnt.surface());
  OdGePointOnSurface other;
  other = pnt;
  EXPECT_EQ(&plane, other.surface());
  EXPECT_TRUE(other.parameter().isEqualTo(OdGePoint2d(0, 2)));
  const OdGePointOnSurface copy(other);
  EXPECT_NE(other.impl(), copy.impl());
  EXPECT_TRUE(copy.point().isEqualTo(OdGePoint3d(1, 0, 6)));
}

TEST(GePointOnSurfaceFront, UnprovidedFamiliesStoreArgumentsFirst)
{
  const OdGePlane plane;
  const OdGeSphere sphere;
  OdGePointOnSurface pnt(plane);
  try
  {
    pnt.normal(OdGePoint2d(4, 5));
    ADD_FAILURE();
  }
  catch (const OdError& error)
  {
    EXPECT_EQ(OdString(L"Not implemented yet method normal for Ge type kPointOnSurface"),
              error.description());
  }
  EXPECT_TRUE(pnt.parameter().isEqualTo(OdGePoint2d(4, 5)));
  EXPECT_THROW(pnt.uDeriv(1, sphere, OdGePoint2d(6, 7)), OdError);
  EXPECT_EQ(&sphere, pnt.surface());
  EXPECT_TRUE(pnt.parameter().isEqualTo(OdGePoint2d(6, 7)));
  GeErrorRecorder recorder;
  EXPECT_TRUE(
      pnt.inverseTangentVector(OdGeVector3d(1, 0, 0), OdGePoint2d(8, 9)).isEqualTo(OdGeVector2d()));
  EXPECT_TRUE(pnt.parameter().isEqualTo(OdGePoint2d(8, 9)));
  pnt.vDeriv(2);
  pnt.mixedPartial();
  pnt.tangentVector(OdGeVector2d(1, 0));
  EXPECT_EQ(std::vector<int>({3, 3, 3, 3}), GeErrorRecorder::codes());
}

TEST(GePolyline3dFront, EvaluationAlongLength)
{
  const OdGePoint3d vertices[] = {{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 3, 0}};
  const OdGePolyline3d polyline(4, vertices);
  EXPECT_EQ(4, polyline.numFitPoints());
  EXPECT_EQ(OdGe::kPolyline3d, polyline.type());
  int seg = -1;
  EXPECT_TRUE(polyline.evalPointSeg(0, seg).isEqualTo(OdGePoint3d(0, 0, 0)));
  EXPECT_EQ(0, seg);
  EXPECT_TRUE(polyline.evalPointSeg(-1e-11, seg).isEqualTo(OdGePoint3d(0, 0, 0)));
  EXPECT_TRUE(polyline.evalPointSeg(1, seg).isEqualTo(OdGePoint3d(1, 0, 0)));
  EXPECT_TRUE(polyline.evalPointSeg(3.5, seg).isEqualTo(OdGePoint3d(2, 1.5, 0)));
  EXPECT_EQ(2, seg);
  EXPECT_TRUE(polyline.evalPointSeg(5, seg).isEqualTo(OdGePoint3d(2, 3, 0)));
  EXPECT_THROW(polyline.evalPointSeg(9, seg), OdError);
  EXPECT_THROW(polyline.fitPointAt(4), OdError);
  EXPECT_THROW(polyline.fitPointAt(-1), OdError);
  EXPECT_THROW(polyline.evalPointSeg(-1, seg), OdError);

  GeErrorRecorder recorder;
  EXPECT_TRUE(polyline.evalPointSeg(-1, seg).isEqualTo(OdGePoint3d::kOrigin));
  OdGePolyline3d copy(polyline);
  // Reported through the hook, then the index is still invalid.
  EXPECT_THROW(copy.setFitPointAt(7, OdGePoint3d(1, 1, 1)), OdError);
  // Parameters keep mapping by the old segment lengths.
  copy.setFitPointAt(0, OdGePoint3d(-2, 0, 0));
  EXPECT_TRUE(copy.evalPointSeg(1, seg).isEqualTo(OdGePoint3d(0, 0, 0)));
  EXPECT_TRUE(polyline.fitPointAt(0).isEqualTo(OdGePoint3d(0, 0, 0)));
  const OdGePolyline3d empty;
  EXPECT_TRUE(empty.evalPointSeg(0, seg).isEqualTo(OdGePoint3d::kOrigin));
  EXPECT_EQ(std::vector<int>({5, 5, 5}), GeErrorRecorder::codes());
}

TEST(GeNurbsFronts, ShellsAnswerNotImplemented)
{
  OdGeNurbCurve3d curve;
  EXPECT_EQ(OdGe::kNurbCurve3d, curve.type());
  EXPECT_TRUE(curve.isKindOf(OdGe::kSplineEnt3d));
  EXPECT_EQ(0, curve.storedFlag());
  curve.setStoredFlag(5);
  OdGeNurbCurve3d copy(curve);
  EXPECT_EQ(5, copy.storedFlag());
  try
  {
    curve.makeNonPeriodic();
    ADD_FAILURE();
  }
  catch (const OdError& error)
  {
    EXPECT_EQ(OdString(L"Not implemented yet method makeNonPeriodic for Ge type kNurbCurve3d"),
              error.description());
  }
  OdGeNurbSurface surface;
  EXPECT_EQ(OdGe::kNurbSurface, surface.type());
  double param = 0;
  EXPECT_FALSE(surface.parameterInDirection(OdGePoint3d(), 3, param));
  EXPECT_THROW(surface.parameterInDirection(OdGePoint3d(), 1, param), OdError);
  OdGeNurbSurface other;
  const void* pImpl = other.impl();
  other = surface;
  EXPECT_EQ(pImpl, other.impl());
}

TEST(GeNurbsFronts, FailedConstructionReturnsNode)
{
  {
    OdGeNurbCurve3d warmUp;
  }
  OdGeImplPool& pool = OdGeImplPoolOf<OdGe_NurbCurve3dImpl>::pool();
  const OdInt32 inUse = pool.m_nInUse;
  const OdInt32 freeCount = pool.m_nFree;
  // Knots that decrease are refused while the implementation is being built.
  OdGePoint3dArray controlPoints;
  controlPoints.append(OdGePoint3d(0, 0, 0));
  controlPoints.append(OdGePoint3d(1, 1, 0));
  const double knots[] = {0, 1, 0.5, 1};
  EXPECT_THROW(OdGeNurbCurve3d curve(1, OdGeKnotVector(4, knots), controlPoints), OdError);
  EXPECT_EQ(inUse, pool.m_nInUse);
  EXPECT_EQ(freeCount, pool.m_nFree);
}
