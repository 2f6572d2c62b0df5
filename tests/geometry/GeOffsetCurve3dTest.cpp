// Tests of the offset curve: evaluation with derivatives, sampling and the front.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "../../geometry/OdGeCurve3dImpl.h"
#include "Ge/OdGeInterval.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGeOffsetCurve3d.h"
#include "GeCoreTestSupport.h"
#include "OdError.h"
#include "OdString.h"

namespace
{
const double kPi = 3.14159265358979323846;

// A base curve given by its point and first three derivatives.
class PolyCurveImpl : public OdGeCurve3dImpl
{
 public:
  using Eval = std::function<OdGeVector3d(double, int)>;  // order 0 = position
  PolyCurveImpl(Eval eval, const OdGeInterval& range, int maxDerivs = 3)
      : m_eval(std::move(eval)), m_range(range), m_maxDerivs(maxDerivs)
  {
  }
  OdGeEntity3dImpl* copy() const override { return new PolyCurveImpl(*this); }
  bool isEqualTo(const OdGeEntity3dImpl* pOther, const OdGeTol&) const override
  {
    return pOther == this;
  }
  void getInterval(OdGeInterval& range) const override { range = m_range; }
  OdGePoint3d evalPoint(double t, int numDeriv, OdGeVector3dArray& derivs) const override
  {
    derivs.clear();
    for (int i = 1; i <= numDeriv && i <= m_maxDerivs; ++i) derivs.append(m_eval(t, i));
    return OdGePoint3d() + m_eval(t, 0);
  }
  using OdGeCurve3dImpl::evalPoint;
  bool isPeriodic(double& period) const override
  {
    period = 2 * kPi;
    return true;
  }

 private:
  Eval m_eval;
  OdGeInterval m_range;
  int m_maxDerivs;
};

class PolyCurve : public OdGeCurve3d
{
 public:
  PolyCurve(PolyCurveImpl::Eval eval, const OdGeInterval& range, int maxDerivs = 3)
  {
    connectTo(new PolyCurveImpl(std::move(eval), range, maxDerivs));
  }
};

OdGeVector3d circle5(double t, int order)
{
  // Derivative k of 5 (cos t, sin t, 0) is 5 (cos(t + k pi/2), sin(t + k pi/2), 0).
  const double a = t + order * kPi / 2;
  return OdGeVector3d(5 * std::cos(a), 5 * std::sin(a), 0);
}

OdGeVector3d xSegment(double t, int order)
{
  return order == 0 ? OdGeVector3d(t, 0, 0) : (order == 1 ? OdGeVector3d(1, 0, 0) : OdGeVector3d());
}

int errorCode(const std::function<void()>& call, OdString* pText = nullptr)
{
  try
  {
    call();
  }
  catch (const OdError& error)
  {
    if (pText) *pText = error.description();
    return error.code();
  }
  return -1;
}
}  // namespace

TEST(GeOffsetCurve3d, PointsBesideASegment)
{
  const PolyCurve seg(&xSegment, OdGeInterval(0.0, 1.0));
  OdGeOffsetCurve3d left(seg, OdGeVector3d(0, 0, 1), 2.0);
  EXPECT_EQ(OdGe::kOffsetCurve3d, left.type());
  EXPECT_TRUE(left.isKindOf(OdGe::kCurve3d));
  expectNear(left.evalPoint(0.0), OdGePoint3d(0, 2, 0));
  OdGeOffsetCurve3d right(seg, OdGeVector3d(0, 0, 7), -2.0);
  expectNear(right.normal(), OdGeVector3d(0, 0, 1));
  expectNear(right.evalPoint(0.5), OdGePoint3d(0.5, -2, 0));
  // A normal along the tangent leaves the base point; a long normal scales.
  const OdGeOffsetCurve3d along(seg, OdGeVector3d(1, 0, 0), 2.0);
  expectNear(along.evalPoint(0.5), OdGePoint3d(0.5, 0, 0));
  left.setNormal(OdGeVector3d(0, 0, 3));
  expectNear(left.evalPoint(1.0), OdGePoint3d(1, 6, 0));

  OdGePoint3d end;
  ASSERT_TRUE(right.hasEndPoint(end));
  expectNear(end, OdGePoint3d(1, -2, 0));
  EXPECT_NEAR(1.0, right.length(), 1e-12);

  // The interval stays the one taken at construction.
  const PolyCurve longer(&xSegment, OdGeInterval(0.0, 5.0));
  right.setCurve(const_cast<PolyCurve&>(longer));
  EXPECT_EQ(&longer, right.curve());
  OdGeInterval range;
  right.getInterval(range);
  EXPECT_EQ(1.0, range.upperBound());

  const PolyCurve line(&xSegment, OdGeInterval());
  const OdGeOffsetCurve3d unbounded(line, OdGeVector3d(0, 0, 1), 1.0);
  EXPECT_FALSE(unbounded.hasStartPoint(end));

  EXPECT_EQ(eInvalidInput, errorCode([&] { OdGeOffsetCurve3d(seg, OdGeVector3d(), 1.0); }));
  OdString text;
  errorCode([&] { right.paramDirection(); }, &text);
  EXPECT_EQ(OdString(L"Not implemented yet method paramDirection for Ge type kOffsetCurve3d"),
            text);
  errorCode([&] { right.transformation(); }, &text);
  EXPECT_EQ(OdString(L"Not implemented yet method transformation for Ge type kOffsetCurve3d"),
            text);
}

TEST(GeOffsetCurve3d, CircleOffsetsAndDerivatives)
{
  const PolyCurve circle(&circle5, OdGeInterval(0.0, 2 * kPi));
  const OdGeOffsetCurve3d inner(circle, OdGeVector3d(0, 0, 1), 1.0);
  const OdGeOffsetCurve3d outer(circle, OdGeVector3d(0, 0, 1), -1.0);
  for (double t : {0.0, 0.7, 2.0, 4.5})
  {
    EXPECT_NEAR(4.0, inner.evalPoint(t).asVector().length(), 1e-12);
    EXPECT_NEAR(6.0, outer.evalPoint(t).asVector().length(), 1e-12);
    OdGeVector3dArray derivs;
    const OdGePoint3d p = inner.evalPoint(t, 3, derivs);
    ASSERT_EQ(3u, derivs.length());
    expectNear(p, OdGePoint3d(4 * std::cos(t), 4 * std::sin(t), 0), 1e-12);
    expectNear(derivs[0], OdGeVector3d(-4 * std::sin(t), 4 * std::cos(t), 0), 1e-12);
    expectNear(derivs[1], OdGeVector3d(-4 * std::cos(t), -4 * std::sin(t), 0), 1e-12);
    expectNear(derivs[2], OdGeVector3d(), 0.0);
  }
  OdGeVector3dArray untouched;
  untouched.append(OdGeVector3d(9, 9, 9));
  inner.evalPoint(1.0, 0, untouched);
  ASSERT_EQ(1u, untouched.length());
  EXPECT_EQ(9.0, untouched[0].x);

  // Sampling follows the base curve's density and lands on the offset.
  OdGePoint3dArray points;
  OdGeDoubleArray params;
  inner.getSamplePoints(0.0, kPi, 1e-3, points, params);
  ASSERT_GT(points.length(), 2u);
  ASSERT_EQ(points.length(), params.length());
  for (unsigned i = 0; i < points.length(); ++i)
    EXPECT_NEAR(4.0, points[i].asVector().length(), 1e-12);

  // Copies share the base curve; the front assigns in place.
  const OdGeOffsetCurve3d copy(inner);
  EXPECT_EQ(&circle, copy.curve());
  EXPECT_TRUE(copy.isEqualTo(inner));
  OdGeOffsetCurve3d assigned(circle, OdGeVector3d(0, 0, 1), 1.0 + 2e-10);
  EXPECT_FALSE(assigned.isEqualTo(inner, OdGeTol(1.0)));
  const void* pImpl = assigned.impl();
  assigned = inner;
  EXPECT_EQ(pImpl, assigned.impl());
  EXPECT_TRUE(assigned.isEqualTo(inner));
  double period = 0.0;
  EXPECT_TRUE(assigned.isPeriodic(period));
}

TEST(GeOffsetCurve3d, BaseWithoutDerivatives)
{
  const PolyCurve flat(&xSegment, OdGeInterval(0.0, 1.0), 0);
  const OdGeOffsetCurve3d offset(flat, OdGeVector3d(0, 0, 1), 1.0);
  EXPECT_EQ(28, errorCode([&] { offset.evalPoint(0.5); }));
  OdGeVector3dArray derivs;
  const PolyCurve firstOnly(&xSegment, OdGeInterval(0.0, 1.0), 1);
  const OdGeOffsetCurve3d offset1(firstOnly, OdGeVector3d(0, 0, 1), 1.0);
  expectNear(offset1.evalPoint(0.5, 0, derivs), OdGePoint3d(0.5, 1, 0));
  EXPECT_EQ(28, errorCode([&] { offset1.evalPoint(0.5, 1, derivs); }));
}
