// Tests of the two curve adaptors: the caching curve (a source curve's chord
// polyline sampled once) and the length-scaled curve.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "../../geometry/OdGeCurve3dImpl.h"
#include "Ge/OdGeCachingCurve3d.h"
#include "Ge/OdGeInterval.h"
#include "Ge/OdGeLengthScaledCurve3d.h"
#include "Ge/OdGeLineSeg3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePlane.h"
#include "Ge/OdGePolyline3d.h"
#include "GeCoreTestSupport.h"
#include "OdError.h"

namespace
{
const double kPi = 3.14159265358979323846;

int errorCode(const std::function<void()>& call)
{
  try
  {
    call();
  }
  catch (const OdError& error)
  {
    return error.code();
  }
  return -1;
}

// A source whose sampling hands out fixed samples, to fill a cache exactly.
class FixedSamplesImpl : public OdGeCurve3dImpl
{
  ODGE_DECLARE_POOLED(FixedSamplesImpl)
 public:
  FixedSamplesImpl(const OdGePoint3dArray& points, const OdGeDoubleArray& params)
      : m_points(points), m_params(params)
  {
  }
  OdGeEntity3dImpl* copy() const override { return new FixedSamplesImpl(*this); }
  bool isEqualTo(const OdGeEntity3dImpl* pOther, const OdGeTol&) const override
  {
    return pOther == this;
  }
  using OdGeCurve3dImpl::appendSamplePoints;
  void appendSamplePoints(const OdGeInterval*, double, OdGePoint3dArray& points,
                          OdGeDoubleArray* pParams) const override
  {
    points.append(m_points);
    if (pParams) pParams->append(m_params);
  }

 private:
  OdGePoint3dArray m_points;
  OdGeDoubleArray m_params;
};

// A circle arc of radius r about the origin, parameterised by angle.
class ArcImpl : public OdGeCurve3dImpl
{
  ODGE_DECLARE_POOLED(ArcImpl)
 public:
  ArcImpl(double radius, double from, double to) : m_radius(radius), m_range(from, to) {}
  OdGeEntity3dImpl* copy() const override { return new ArcImpl(*this); }
  void getInterval(OdGeInterval& range) const override { range = m_range; }
  OdGePoint3d evalPoint(double t, int numDeriv, OdGeVector3dArray& derivs) const override
  {
    derivs.clear();
    if (numDeriv >= 1) derivs.append(OdGeVector3d(-std::sin(t), std::cos(t), 0.0) * m_radius);
    return OdGePoint3d(m_radius * std::cos(t), m_radius * std::sin(t), 0.0);
  }
  using OdGeCurve3dImpl::evalPoint;
  bool hasStartPoint(OdGePoint3d& p) const override
  {
    p = OdGeCurve3dImpl::evalPoint(m_range.lowerBound());
    return true;
  }
  bool hasEndPoint(OdGePoint3d& p) const override
  {
    p = OdGeCurve3dImpl::evalPoint(m_range.upperBound());
    return true;
  }

 private:
  double m_radius;
  OdGeInterval m_range;
};

class TestCurve : public OdGeCurve3d
{
 public:
  explicit TestCurve(OdGeCurve3dImpl* pImpl) { connectTo(pImpl); }
};

TestCurve fixedSamples(std::initializer_list<OdGePoint3d> points,
                       std::initializer_list<double> params)
{
  OdGePoint3dArray p;
  for (const OdGePoint3d& point : points) p.append(point);
  OdGeDoubleArray t;
  for (double param : params) t.append(param);
  return TestCurve(new FixedSamplesImpl(p, t));
}
}  // namespace

TEST(GeCachingCurve3d, TwoSamples)
{
  const TestCurve source = fixedSamples({{0, 0, 0}, {10, 0, 0}}, {0.0, 1.0});
  const OdGeCachingCurve3d cache(source, 1e-3);
  EXPECT_EQ(OdGe::kExternalCurve3d, cache.type());
  EXPECT_TRUE(cache.isKindOf(OdGe::kCurve3d));
  EXPECT_EQ(&source, cache.sourceCurve());
  expectNear(cache.evalPoint(0.25), OdGePoint3d(2.5, 0, 0));
  // With two samples no parameter is out of range: the chord extends.
  expectNear(cache.evalPoint(1.5), OdGePoint3d(15, 0, 0));
  OdGeVector3dArray derivs;
  for (double t : {-3.0, 0.5, 2.0})
  {
    cache.evalPoint(t, 1, derivs);
    ASSERT_EQ(1u, derivs.size());
    expectNear(derivs[0], OdGeVector3d(10, 0, 0));
  }
  cache.evalPoint(0.5, 3, derivs);
  ASSERT_EQ(3u, derivs.size());
  expectNear(derivs[1], OdGeVector3d());
  expectNear(derivs[2], OdGeVector3d());
  derivs.clear();
  cache.evalPoint(0.5, 0, derivs);
  EXPECT_TRUE(derivs.isEmpty());

  EXPECT_NEAR(2.0, cache.length(0.2, 0.4), 1e-12);
  EXPECT_NEAR(10.0, cache.length(), 1e-12);
  struct Case
  {
    double datum, length;
    bool forward;
    double param;
  };
  const Case cases[] = {{0.0, 2.5, true, 0.25}, {1.0, 2.5, false, 0.75}, {0.0, 15.0, true, 1.0},
                        {1.0, 15.0, false, 0.0}, {0.4, 5e-11, true, 0.4}, {0.5, -2.0, true, 0.3}};
  for (const Case& c : cases)
    EXPECT_NEAR(c.param, cache.paramAtLength(c.datum, c.length, c.forward), 1e-12)
        << c.datum << " " << c.length;

  OdGeInterval range;
  cache.getInterval(range);
  EXPECT_EQ(0.0, range.lowerBound());
  EXPECT_EQ(1.0, range.upperBound());
  OdGePoint3d p;
  ASSERT_TRUE(cache.hasEndPoint(p));
  expectNear(p, OdGePoint3d(10, 0, 0));
}

TEST(GeCachingCurve3d, ManySamples)
{
  // Chords of lengths 1, 2 and 2 at uneven parameters.
  const TestCurve source =
      fixedSamples({{0, 0, 0}, {1, 0, 0}, {1, 2, 0}, {1, 2, 2}}, {0.0, 1.0, 2.0, 4.0});
  const OdGeCachingCurve3d cache(source, 0.0);
  expectNear(cache.evalPoint(1.5), OdGePoint3d(1, 1, 0));
  expectNear(cache.evalPoint(3.0), OdGePoint3d(1, 2, 1));
  EXPECT_NEAR(1.0 + 2.0 + 1.0, cache.length(0.0, 3.0), 1e-12);
  EXPECT_NEAR(0.5 + 2.0 + 1.0, cache.length(0.5, 3.0), 1e-12);
  EXPECT_NEAR(2.0, cache.paramAtLength(0.5, 2.5, true), 1e-12);
  EXPECT_NEAR(3.0, cache.paramAtLength(0.5, 3.5, true), 1e-12);
  EXPECT_NEAR(0.5, cache.paramAtLength(3.0, 3.5, false), 1e-12);
  EXPECT_NEAR(4.0, cache.paramAtLength(0.0, 99.0, true), 1e-12);
  EXPECT_NEAR(0.0, cache.paramAtLength(4.0, 99.0, false), 1e-12);
  // Within the default tolerance of the ends, then beyond it.
  expectNear(cache.evalPoint(-5e-11), OdGePoint3d(-5e-11, 0, 0), 1e-15);
  for (double t : {-1e-9, 4.001})
    EXPECT_EQ(eDegenerateGeometry, errorCode([&] { cache.evalPoint(t); })) << t;
  EXPECT_EQ(eDegenerateGeometry, errorCode([&] { cache.length(0.0, 5.0); }));
  EXPECT_NEAR(4.0, cache.paramAtLength(4.0, 1.0, true), 1e-12);
}

TEST(GeCachingCurve3d, EmptyAndSingleSample)
{
  const TestCurve none = fixedSamples({}, {});
  const OdGeCachingCurve3d empty(none, 1e-3);
  OdGePoint3d p;
  EXPECT_FALSE(empty.hasStartPoint(p));
  EXPECT_FALSE(empty.hasEndPoint(p));
  OdGeInterval range;
  EXPECT_EQ(eInvalidIndex, errorCode([&] { empty.getInterval(range); }));
  EXPECT_EQ(eDegenerateGeometry, errorCode([&] { empty.evalPoint(0.0); }));
  EXPECT_EQ(eDegenerateGeometry, errorCode([&] { empty.length(0.0, 1.0); }));
  EXPECT_EQ(eDegenerateGeometry, errorCode([&] { empty.paramAtLength(0.0, 1.0); }));

  const TestCurve one = fixedSamples({{3, 4, 5}}, {2.0});
  const OdGeCachingCurve3d single(one, 1e-3);
  expectNear(single.evalPoint(2.0), OdGePoint3d(3, 4, 5));
  expectNear(single.evalPoint(7.0), OdGePoint3d(3, 4, 5));
  EXPECT_EQ(0.0, single.length(2.0, 2.0));
  EXPECT_EQ(eInvalidIndex, errorCode([&] { single.paramAtLength(2.0, 1.0); }));

  // Two samples at one parameter: no division by the empty span.
  const TestCurve stacked = fixedSamples({{0, 0, 0}, {1, 0, 0}}, {1.0, 1.0});
  const OdGeCachingCurve3d flat(stacked, 1e-3);
  expectNear(flat.evalPoint(1.0), OdGePoint3d(0, 0, 0));
  EXPECT_EQ(0.0, flat.length(1.0, 1.0));
}

TEST(GeCachingCurve3d, AgreesWithItsSource)
{
  const double radius = 5.0;
  const TestCurve arc(new ArcImpl(radius, 0.0, 1.5 * kPi));
  for (double eps : {1e-2, 1e-4})
  {
    const OdGeCachingCurve3d cache(arc, eps);
    for (double t = 0.0; t <= 1.5 * kPi; t += 0.0731)
      EXPECT_LE(cache.evalPoint(t).distanceTo(arc.evalPoint(t)), eps + 1e-12) << t;
    // The chords run inside the arc, shorter by at most the relative sag.
    const double exact = radius * 1.5 * kPi;
    EXPECT_LE(cache.length(), exact);
    EXPECT_GE(cache.length(), exact * (1.0 - 2.0 * eps / radius));
    // Length and parameter at a length are inverse.
    for (double len : {1.0, 7.5, 20.0})
    {
      const double t = cache.paramAtLength(0.3, len, true);
      EXPECT_NEAR(len, cache.length(0.3, t), 1e-9) << len;
    }
  }
}

TEST(GeCachingCurve3d, CopiesShareTheSamples)
{
  const TestCurve source = fixedSamples({{0, 0, 0}, {10, 0, 0}, {10, 5, 0}}, {0.0, 1.0, 2.0});
  const OdGeCachingCurve3d cache(source, 1e-3);
  const OdGeCachingCurve3d copy(cache);
  EXPECT_NE(cache.impl(), copy.impl());
  EXPECT_TRUE(copy.isEqualTo(cache));
  const TestCurve otherSource = fixedSamples({{0, 0, 0}, {10, 0, 0}}, {0.0, 1.0});
  OdGeCachingCurve3d other(otherSource, 1e-3);
  EXPECT_FALSE(other.isEqualTo(cache));
  const void* pImpl = other.impl();
  other = cache;
  EXPECT_EQ(pImpl, other.impl());
  EXPECT_EQ(&source, other.sourceCurve());
  EXPECT_TRUE(other.isEqualTo(cache));
  other = other;
  expectNear(other.evalPoint(1.5), OdGePoint3d(10, 2.5, 0));

  // A cache answers only from its samples.
  OdGeCachingCurve3d target(cache);
  OdGePlane plane;
  const std::function<void()> unprovided[] = {
      [&] { target.transformBy(OdGeMatrix3d()); },
      [&] { target.translateBy(OdGeVector3d(1, 0, 0)); },
      [&] { target.reverseParam(); },
      [&] { target.setInterval(OdGeInterval(0.0, 1.0)); },
      [&] { target.paramOf(OdGePoint3d()); },
      [&] { target.isPlanar(plane); },
      [&] {
        double period;
        target.isPeriodic(period);
      },
      [&] {
        OdGePoint3dArray points;
        target.getSamplePoints(0.0, 1.0, 1e-3, points, nullptr);
      },
  };
  for (const auto& call : unprovided) EXPECT_EQ(eNotImplementedYet, errorCode(call));
  GeErrorRecorder recorder;
  EXPECT_EQ(nullptr, target.project(plane, OdGeVector3d(0, 0, 1)));
  EXPECT_EQ(std::vector<int>({3}), GeErrorRecorder::codes());
}

TEST(GeLengthScaledCurve3d, ScalesLengthsNotParameters)
{
  const OdGeLineSeg3d segment(OdGePoint3d(0, 0, 0), OdGePoint3d(10, 0, 0));
  const OdGeLengthScaledCurve3d doubled(segment, 2.0);
  EXPECT_EQ(OdGe::kCurve3d, doubled.type());
  EXPECT_NEAR(20.0, doubled.length(), 1e-12);
  EXPECT_NEAR(4.0, doubled.length(0.1, 0.3), 1e-12);
  EXPECT_NEAR(0.5, doubled.paramAtLength(0.0, 10.0, true), 1e-12);
  EXPECT_NEAR(0.25, doubled.paramAtLength(0.5, 5.0, false), 1e-12);
  OdGeInterval range;
  doubled.getInterval(range);
  OdGeInterval own;
  segment.getInterval(own);
  EXPECT_EQ(own.lowerBound(), range.lowerBound());
  EXPECT_EQ(own.upperBound(), range.upperBound());

  const OdGeLengthScaledCurve3d same(segment, 1.0);
  EXPECT_EQ(segment.length(0.2, 0.7), same.length(0.2, 0.7));
  EXPECT_EQ(segment.paramAtLength(0.2, 3.0), same.paramAtLength(0.2, 3.0));

  EXPECT_TRUE(doubled.isEqualTo(OdGeLengthScaledCurve3d(segment, 2.0 + 5e-11)));
  EXPECT_FALSE(doubled.isEqualTo(OdGeLengthScaledCurve3d(segment, 2.001)));
  const OdGeLineSeg3d equalSegment(OdGePoint3d(0, 0, 0), OdGePoint3d(10, 0, 0));
  EXPECT_TRUE(doubled.isEqualTo(OdGeLengthScaledCurve3d(equalSegment, 2.0)));
  EXPECT_FALSE(doubled.isEqualTo(segment));

  OdGeLengthScaledCurve3d copy(doubled);
  EXPECT_TRUE(copy.isEqualTo(doubled));
  OdGeLengthScaledCurve3d other(segment, 3.0);
  const void* pImpl = other.impl();
  other = doubled;
  EXPECT_EQ(pImpl, other.impl());
  EXPECT_NEAR(20.0, other.length(), 1e-12);

  OdGePoint3d p;
  const std::function<void()> unprovided[] = {
      [&] { doubled.evalPoint(0.5); },
      [&] { doubled.hasStartPoint(p); },
      [&] { doubled.paramOf(p); },
      [&] { copy.transformBy(OdGeMatrix3d()); },
      [&] { copy.reverseParam(); },
  };
  for (const auto& call : unprovided) EXPECT_EQ(eNotImplementedYet, errorCode(call));
}
