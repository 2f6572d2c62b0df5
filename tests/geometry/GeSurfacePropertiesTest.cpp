// Tests of the closure, rationality and pole flags of surfaces.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "../../geometry/OdGeNurbSurfaceImpl.h"
#include "../../geometry/OdGeSurfaceImpl.h"
#include "Ge/OdGeInterval.h"
#include "Ge/OdGeNurbSurface.h"
#include "Ge/OdGePlane.h"
#include "Ge/OdGeSurfaceProperties.h"

namespace
{
const double kPi = 3.14159265358979323846;

// Point and first partial derivatives (u, v) at a parameter.
struct Sample
{
  OdGePoint3d point;
  OdGeVector3d du;
  OdGeVector3d dv;
};
using Evaluator = std::function<Sample(double u, double v)>;

// Shared evaluation of the analytic test surfaces.
template <class Base>
class AnalyticImpl : public Base
{
 public:
  AnalyticImpl(Evaluator eval, OdGeInterval u, OdGeInterval v) : m_eval(eval), m_u(u), m_v(v) {}

  void getEnvelope(OdGeInterval& u, OdGeInterval& v) const override
  {
    u = m_u;
    v = m_v;
  }
  OdGePoint3d evalPoint(const OdGePoint2d& param) const override
  {
    return m_eval(param.x, param.y).point;
  }
  OdGePoint3d evalPoint(const OdGePoint2d& param, int, OdGeVector3dArray& derivs) const override
  {
    const Sample s = m_eval(param.x, param.y);
    derivs.clear();
    derivs.append(s.du);
    derivs.append(s.dv);
    return s.point;
  }
  using Base::evalPoint;

 private:
  Evaluator m_eval;
  OdGeInterval m_u;
  OdGeInterval m_v;
};

class TestSurface : public OdGeSurface
{
 public:
  TestSurface(Evaluator eval, OdGeInterval u, OdGeInterval v)
  {
    connectTo(new AnalyticImpl<OdGeSurfaceImpl>(eval, u, v));
  }
};

// A NURBS-kind implementation: a 2 x 3 control net with the given weights over
// an analytic shape.
class TestNurbImpl : public AnalyticImpl<OdGeNurbSurfaceImpl>
{
  ODGE_DECLARE_POOLED(TestNurbImpl)
 public:
  TestNurbImpl(Evaluator eval, const OdGeDoubleArray& weights)
      : AnalyticImpl<OdGeNurbSurfaceImpl>(eval, OdGeInterval(0.0, 1.0), OdGeInterval(0.0, 1.0)),
        m_weights(weights)
  {
  }
  int numControlPointsInU() const override { return 2; }
  int numControlPointsInV() const override { return 3; }
  bool getWeights(OdGeDoubleArray& weights) const override
  {
    weights = m_weights;
    return true;
  }

 private:
  OdGeDoubleArray m_weights;
};

class TestNurbSurface : public OdGeNurbSurface
{
 public:
  TestNurbSurface(Evaluator eval, std::initializer_list<double> weights)
  {
    OdGeDoubleArray w;
    for (double x : weights) w.append(x);
    connectTo(new TestNurbImpl(eval, w));
  }
};

const OdGeInterval kFullTurn(0.0, 2 * kPi);
const OdGeInterval kUnit(0.0, 1.0);

Sample cylinder(double u, double v)
{
  return {OdGePoint3d(std::cos(u), std::sin(u), v), OdGeVector3d(-std::sin(u), std::cos(u), 0),
          OdGeVector3d(0, 0, 1)};
}

// Closed in u with a corner at the seam: the tangents at both ends point apart.
Sample teardrop(double u, double v)
{
  return {OdGePoint3d(u * (2 * kPi - u), std::sin(u), v),
          OdGeVector3d(2 * kPi - 2 * u, std::cos(u), 0), OdGeVector3d(0, 0, 1)};
}

// Apex at v = 0.
Sample coneApexLow(double u, double v)
{
  return {OdGePoint3d(v * std::cos(u), v * std::sin(u), v),
          OdGeVector3d(-v * std::sin(u), v * std::cos(u), 0),
          OdGeVector3d(std::cos(u), std::sin(u), 1)};
}

// Apex at v = 1.
Sample coneApexHigh(double u, double v)
{
  const double r = 1 - v;
  return {OdGePoint3d(r * std::cos(u), r * std::sin(u), v),
          OdGeVector3d(-r * std::sin(u), r * std::cos(u), 0),
          OdGeVector3d(-std::cos(u), -std::sin(u), 1)};
}

Sample flat(double u, double v)
{
  return {OdGePoint3d(u, v, 0), OdGeVector3d(1, 0, 0), OdGeVector3d(0, 1, 0)};
}
}  // namespace

TEST(GeSurfaceProperties, ClosureAndPoles)
{
  struct Case
  {
    const char* name;
    Evaluator eval;
    int propsInU;
    int propsInV;
  } cases[] = {
      {"cylinder", cylinder, 2 | 4 | 16, 1 | 16},
      {"teardrop", teardrop, 2 | 16, 1 | 16},
      {"apex low", coneApexLow, 2 | 4 | 16, 1 | 32},
      {"apex high", coneApexHigh, 2 | 4 | 16, 1 | 64},
  };
  for (const Case& c : cases)
  {
    const TestSurface surface(c.eval, kFullTurn, kUnit);
    int propsU = -1, propsV = -1;
    ASSERT_TRUE(odgeSurfaceProperties(surface, propsU, propsV)) << c.name;
    EXPECT_EQ(c.propsInU, propsU) << c.name;
    EXPECT_EQ(c.propsInV, propsV) << c.name;
  }
}

TEST(GeSurfaceProperties, BothEdgesCollapse)
{
  // A sphere-like surface: both v edges are poles.
  const TestSurface sphere(
      [](double u, double v)
      {
        const double r = std::sin(v);
        return Sample{
            OdGePoint3d(r * std::cos(u), r * std::sin(u), -std::cos(v)),
            OdGeVector3d(-r * std::sin(u), r * std::cos(u), 0),
            OdGeVector3d(std::cos(v) * std::cos(u), std::cos(v) * std::sin(u), std::sin(v))};
      },
      kFullTurn, OdGeInterval(0.0, kPi));
  int propsU = 0, propsV = 0;
  ASSERT_TRUE(odgeSurfaceProperties(sphere, propsU, propsV));
  EXPECT_EQ(128, propsV & 0xF0);
  EXPECT_EQ(2 | 4, propsU & 0x7);
}

TEST(GeSurfaceProperties, UnboundedEnvelopeLeavesOutputs)
{
  int propsU = 77, propsV = 88;
  EXPECT_FALSE(odgeSurfaceProperties(OdGePlane::kXYPlane, propsU, propsV));
  const TestSurface halfOpen(flat, OdGeInterval(true, 0.0), kUnit);
  EXPECT_FALSE(odgeSurfaceProperties(halfOpen, propsU, propsV));
  EXPECT_EQ(77, propsU);
  EXPECT_EQ(88, propsV);
}

TEST(GeSurfaceProperties, RationalBits)
{
  int propsU = 0, propsV = 0;
  const TestNurbSurface uniform(flat, {2, 2, 2, 2, 2, 2});
  ASSERT_TRUE(odgeSurfaceProperties(uniform, propsU, propsV));
  EXPECT_EQ(0, propsU & 8);
  EXPECT_EQ(0, propsV & 8);
  EXPECT_EQ(1 | 16, propsU);

  const TestNurbSurface alongU(flat, {1, 1, 1, 2, 2, 2});
  ASSERT_TRUE(odgeSurfaceProperties(alongU, propsU, propsV));
  EXPECT_EQ(8, propsU & 8);
  EXPECT_EQ(0, propsV & 8);

  const TestNurbSurface alongV(flat, {1, 3, 1, 1, 3, 1});
  ASSERT_TRUE(odgeSurfaceProperties(alongV, propsU, propsV));
  EXPECT_EQ(0, propsU & 8);
  EXPECT_EQ(8, propsV & 8);

  // Too few weights (a non-rational surface reports none): no bit, no overrun.
  const TestNurbSurface noWeights(flat, {});
  ASSERT_TRUE(odgeSurfaceProperties(noWeights, propsU, propsV));
  EXPECT_EQ(0, (propsU | propsV) & 8);

  // Only NURBS surfaces are examined for weights.
  const TestSurface plain(flat, kUnit, kUnit);
  ASSERT_TRUE(odgeSurfaceProperties(plain, propsU, propsV));
  EXPECT_EQ(0, (propsU | propsV) & 8);
}
