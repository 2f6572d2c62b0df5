// Tests of the elliptic cone and cylinder fronts and the external bounded surface.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "../../geometry/OdGeSurfaceImpl.h"
#include "Ge/OdGeEllipCone.h"
#include "Ge/OdGeEllipCylinder.h"
#include "Ge/OdGeExternalBoundedSurface.h"
#include "Ge/OdGeInterval.h"
#include "GeCoreTestSupport.h"
#include "OdError.h"
#include "OdString.h"

namespace
{
const double kPi = 3.14159265358979323846;

// A plain surface (u, v) -> (u, v, u v) behind a public front.
class SaddleImpl : public OdGeSurfaceImpl
{
 public:
  OdGeEntity3dImpl* copy() const override { return new SaddleImpl(*this); }
  OdGePoint3d evalPoint(const OdGePoint2d& uv) const override
  {
    return OdGePoint3d(uv.x, uv.y, uv.x * uv.y);
  }
  using OdGeSurfaceImpl::evalPoint;
};

class Saddle : public OdGeSurface
{
 public:
  Saddle() { connectTo(new SaddleImpl()); }
};

OdString errorText(const std::function<void()>& call, int* pCode = nullptr)
{
  try
  {
    call();
  }
  catch (const OdError& error)
  {
    if (pCode) *pCode = error.code();
    return error.description();
  }
  return OdString(L"(nothing)");
}
}  // namespace

TEST(GeEllipCylinderFront, DefaultsSettersAndOrientation)
{
  OdGeEllipCylinder cylinder;
  EXPECT_EQ(OdGe::kEllipCylinder, cylinder.type());
  EXPECT_TRUE(cylinder.isKindOf(OdGe::kSurface));
  EXPECT_EQ(2.0, cylinder.minorRadius());
  EXPECT_EQ(2.0, cylinder.majorRadius());
  EXPECT_EQ(1.0, cylinder.radiusRatio());
  double start = 0, end = 0;
  cylinder.getAngles(start, end);
  EXPECT_EQ(-kPi, start);
  EXPECT_EQ(kPi, end);
  EXPECT_TRUE(cylinder.isClosed());
  OdGeInterval height;
  cylinder.getHeight(height);
  EXPECT_FALSE(height.isBoundedBelow());
  EXPECT_FALSE(height.isBoundedAbove());
  expectNear(cylinder.axisOfSymmetry(), OdGeVector3d(0, 1, 0));
  expectNear(cylinder.majorAxis(), OdGeVector3d(1, 0, 0));
  expectNear(cylinder.minorAxis(), OdGeVector3d(0, 0, -1));

  // Orientation rides on the major radius's sign; the radius stays 2.
  EXPECT_TRUE(cylinder.isOuterNormal());
  cylinder.setIsOuterNormal(false);
  EXPECT_EQ(2.0, cylinder.majorRadius());
  EXPECT_FALSE(cylinder.isOuterNormal());
  cylinder.reverseNormal();
  EXPECT_TRUE(cylinder.isOuterNormal());
  cylinder.reverseNormal();
  cylinder.setMajorRadius(5.0);
  EXPECT_EQ(5.0, cylinder.majorRadius());
  EXPECT_FALSE(cylinder.isOuterNormal());
  cylinder.setMinorRadius(-1.0);
  EXPECT_EQ(1.0, cylinder.minorRadius());
  EXPECT_EQ(10.0, cylinder.heightAt(2.0));

  cylinder.setAngles(1.0, -1.0);
  cylinder.getAngles(start, end);
  EXPECT_EQ(-1.0, start);
  EXPECT_EQ(1.0, end);
  EXPECT_FALSE(cylinder.isClosed());

  // The full set keeps the major axis direction and squares the axis to it.
  cylinder.set(1.0, 3.0, OdGePoint3d(1, 2, 3), OdGeVector3d(1, 0, 1), OdGeVector3d(2, 0, 0),
               OdGeInterval(4.0, -2.0), 0.0, 2.0 * kPi);
  expectNear(cylinder.majorAxis(), OdGeVector3d(1, 0, 0));
  expectNear(cylinder.axisOfSymmetry(), OdGeVector3d(0, 0, 1));
  expectNear(cylinder.origin(), OdGePoint3d(1, 2, 3));
  cylinder.getHeight(height);
  EXPECT_EQ(-2.0, height.lowerBound());
  EXPECT_EQ(4.0, height.upperBound());
  EXPECT_TRUE(cylinder.isClosed());

  int code = 0;
  errorText(
      [&]
      {
        OdGeEllipCylinder(1.0, 1.0, OdGePoint3d(), OdGeVector3d(0, 0, 1), OdGeVector3d(),
                          OdGeInterval(), 0, 1);
      },
      &code);
  EXPECT_EQ(eInvalidInput, code);
  EXPECT_EQ(OdString(L"Not implemented yet method evalPoint for Ge type kEllipCylinder"),
            errorText([&] { cylinder.evalPoint(OdGePoint2d(0, 0)); }));
}

TEST(GeEllipCylinderFront, CopiesAndAssignment)
{
  OdGeEllipCylinder a(1.0, 2.0, OdGePoint3d(1, 1, 1), OdGeVector3d(0, 0, 1));
  a.reverseNormal();
  const OdGeEllipCylinder b(a);
  EXPECT_NE(a.impl(), b.impl());
  EXPECT_EQ(1.0, b.minorRadius());
  EXPECT_TRUE(b.isNormalReversed());
  OdGeEllipCylinder c;
  const void* pImpl = c.impl();
  c = a;
  EXPECT_EQ(pImpl, c.impl());
  expectNear(c.origin(), OdGePoint3d(1, 1, 1));
  EXPECT_TRUE(c.isNormalReversed());
}

TEST(GeEllipConeFront, DefaultConeAndHeightCut)
{
  OdGeEllipCone cone;
  EXPECT_EQ(OdGe::kEllipCone, cone.type());
  double c = 0, s = 0;
  cone.getHalfAngle(c, s);
  EXPECT_EQ(0.7071067811865476, c);
  EXPECT_EQ(-0.7071067811865475, s);
  EXPECT_NEAR(-kPi / 4, cone.halfAngle(), 1e-15);
  expectNear(cone.majorAxis(), OdGeVector3d(-1, 0, 0));
  expectNear(cone.minorAxis(), OdGeVector3d(0, 0, 1));
  expectNear(cone.apex(), OdGePoint3d(0, 1, 0), 1e-15);
  OdGeInterval height;
  cone.getHeight(height);
  EXPECT_EQ(0.0, height.lowerBound());
  EXPECT_NEAR(1.0, height.upperBound(), 1e-15);
  EXPECT_TRUE(cone.isClosed());
  EXPECT_TRUE(cone.isOuterNormal());
  EXPECT_NEAR(0.7071067811865476 * 3.0, cone.heightAt(3.0), 1e-15);

  // A bounded height is cut at the apex; a half-open one changes nothing; an
  // unbounded one spans base to apex.
  cone.setHeight(OdGeInterval(-2.0, 5.0));
  cone.getHeight(height);
  EXPECT_EQ(-2.0, height.lowerBound());
  EXPECT_NEAR(1.0, height.upperBound(), 1e-15);
  cone.setHeight(OdGeInterval(true, 0.5));
  cone.getHeight(height);
  EXPECT_EQ(-2.0, height.lowerBound());
  cone.setHeight(OdGeInterval());
  cone.getHeight(height);
  EXPECT_EQ(0.0, height.lowerBound());
  EXPECT_NEAR(1.0, height.upperBound(), 1e-15);

  // Apex behind the base: the range runs from the apex to the base.
  OdGeEllipCone widening(0.8, 0.6, OdGePoint3d(), 1.0, 2.0, OdGeVector3d(0, 0, 1));
  expectNear(widening.apex(), OdGePoint3d(0, 0, -2.0 * 0.8 / 0.6), 1e-14);
  widening.setHeight(OdGeInterval());
  widening.getHeight(height);
  EXPECT_NEAR(-2.0 * 0.8 / 0.6, height.lowerBound(), 1e-14);
  EXPECT_EQ(0.0, height.upperBound());
  EXPECT_EQ(0.5, widening.radiusRatio());

  EXPECT_EQ(OdString(L"Not implemented yet method setMinorRadius for Ge type kEllipCone"),
            errorText([&] { widening.setMinorRadius(3.0); }));
  GeErrorRecorder recorder;
  EXPECT_EQ(&widening, &widening.setMajorRadius(3.0));
  EXPECT_EQ(2.0, widening.majorRadius());

  OdGeEllipCone copy;
  const void* pImpl = copy.impl();
  copy = widening;
  EXPECT_EQ(pImpl, copy.impl());
  EXPECT_EQ(2.0, copy.majorRadius());
}

TEST(GeExternalBoundedSurfaceFront, KindsSharingAndCopies)
{
  OdGeExternalBoundedSurface empty;
  EXPECT_EQ(OdGe::kExternalBoundedSurface, empty.type());
  EXPECT_EQ(3, empty.externalSurfaceKind());
  EXPECT_FALSE(empty.isDefined());
  EXPECT_FALSE(empty.isOwnerOfSurface());
  EXPECT_FALSE(empty.isPlane());
  EXPECT_FALSE(empty.isExternalSurface());
  EXPECT_EQ(0, empty.numContours());
  int code = 0;
  errorText([&] { empty.evalPoint(OdGePoint2d(0, 0)); }, &code);
  EXPECT_EQ(eNotImplementedYet, code);

  // A shared public surface evaluates through the held one.
  Saddle sphere;
  OdGeExternalBoundedSurface shared(&sphere, 2, false);
  EXPECT_EQ(2, shared.externalSurfaceKind());
  EXPECT_FALSE(shared.isOwnerOfSurface());
  expectNear(shared.evalPoint(OdGePoint2d(0.3, 0.7)), OdGePoint3d(0.3, 0.7, 0.21), 1e-15);
  void* pHeld = nullptr;
  EXPECT_EQ(OdString(L"Not implemented yet method getExternalSurface for Ge type "
                     L"kExternalBoundedSurface"),
            errorText([&] { shared.getExternalSurface(pHeld); }));
  const OdGeExternalBoundedSurface copy(shared);
  EXPECT_EQ(2, copy.externalSurfaceKind());
  expectNear(copy.evalPoint(OdGePoint2d(0.3, 0.7)), OdGePoint3d(0.3, 0.7, 0.21), 1e-15);

  // Copying a public surface in is not provided: nothing is held.
  EXPECT_EQ(OdString(L"Not implemented yet method set for Ge type kExternalBoundedSurface"),
            errorText([&] { shared.set(&sphere, 2, true); }));
  shared.set(nullptr, 3, true);
  EXPECT_EQ(3, shared.externalSurfaceKind());
  EXPECT_FALSE(shared.isOwnerOfSurface());

  // A kind-0 object that is of no known interface kind answers nothing.
  int token = 0;
  OdGeExternalBoundedSurface external(&token, 0, false);
  EXPECT_EQ(0, external.externalSurfaceKind());
  EXPECT_FALSE(external.isDefined());
  external.getExternalSurface(pHeld);
  EXPECT_EQ(&token, pHeld);
  EXPECT_EQ(OdString(L"Not implemented yet method isPlane for Ge type kExternalBoundedSurface"),
            errorText([&] { external.isPlane(); }));
  OdGeExternalBoundedSurface assigned;
  assigned = external;
  assigned.getExternalSurface(pHeld);
  EXPECT_EQ(&token, pHeld);
}
