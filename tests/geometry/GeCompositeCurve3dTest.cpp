// Tests of the composite 3d curve: members, arc-length parameter mapping,
// wrapping of closed chains, sampling and the operations answered member by
// member.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "../../geometry/OdGeCurve3dImpl.h"
#include "Ge/OdGeCircArc3d.h"
#include "Ge/OdGeCompositeCurve3d.h"
#include "Ge/OdGeInterval.h"
#include "Ge/OdGeLineSeg3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "GeCoreTestSupport.h"
#include "OdError.h"
#include "OdString.h"

namespace
{
const double kPi = 3.14159265358979323846;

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

// A circular arc in a plane parallel to xy, parameterised by angle, with the
// closed forms a real arc has for its length, parameter at a length and
// parameter of a point.
class ArcImpl : public OdGeCurve3dImpl
{
  ODGE_DECLARE_POOLED(ArcImpl)
 public:
  ArcImpl(const OdGePoint3d& center, double radius, double startAng, double endAng)
      : m_center(center), m_radius(radius), m_range(startAng, endAng)
  {
  }
  OdGeEntity3dImpl* copy() const override { return new ArcImpl(*this); }
  bool isEqualTo(const OdGeEntity3dImpl* pOther, const OdGeTol& tol) const override
  {
    const ArcImpl* pArc = dynamic_cast<const ArcImpl*>(pOther);
    return pArc && pArc->m_center.isEqualTo(m_center, tol) &&
           std::fabs(pArc->m_radius - m_radius) <= tol.equalPoint() &&
           pArc->m_range.isEqualTo(m_range);
  }
  OdGeEntity3dImpl& transformBy(const OdGeMatrix3d& xfm) override
  {
    // The tests only move arcs.
    m_center.transformBy(xfm);
    return *this;
  }
  void getInterval(OdGeInterval& range) const override { range = m_range; }
  OdGePoint3d evalPoint(double t, int numDeriv, OdGeVector3dArray& derivs) const override
  {
    derivs.clear();
    if (numDeriv >= 1) derivs.append(OdGeVector3d(-std::sin(t), std::cos(t), 0.0) * m_radius);
    return m_center + OdGeVector3d(std::cos(t), std::sin(t), 0.0) * m_radius;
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
  double length(double fromParam, double toParam, double) const override
  {
    return m_radius * (toParam - fromParam);
  }
  using OdGeCurve3dImpl::length;
  double paramAtLength(double datum, double len, bool pos, double) const override
  {
    return pos ? datum + len / m_radius : datum - len / m_radius;
  }
  double paramOf(const OdGePoint3d& point, const OdGeTol&) const override
  {
    double angle = std::atan2(point.y - m_center.y, point.x - m_center.x);
    while (angle < m_range.lowerBound()) angle += 2 * kPi;
    while (angle > m_range.lowerBound() + 2 * kPi) angle -= 2 * kPi;
    return angle;
  }

 private:
  OdGePoint3d m_center;
  double m_radius;
  OdGeInterval m_range;
};

class ArcCurve : public OdGeCurve3d
{
 public:
  ArcCurve(const OdGePoint3d& center, double radius, double startAng, double endAng)
  {
    connectTo(new ArcImpl(center, radius, startAng, endAng));
  }
};

OdSharedPtr<OdGeCurve3d> segment(const OdGePoint3d& from, const OdGePoint3d& to)
{
  return OdSharedPtr<OdGeCurve3d>(new OdGeLineSeg3d(from, to));
}

OdGeCurve3dPtrArray chain(std::initializer_list<OdGePoint3d> vertices)
{
  OdGeCurve3dPtrArray list;
  const OdGePoint3d* prev = nullptr;
  for (const OdGePoint3d& p : vertices)
  {
    if (prev) list.append(segment(*prev, p));
    prev = &p;
  }
  return list;
}

// A rectangle of sides 3 and 2 from the origin: a closed chain of length 10.
OdGeCompositeCurve3d rectangle()
{
  return OdGeCompositeCurve3d(chain({{0, 0, 0}, {3, 0, 0}, {3, 2, 0}, {0, 2, 0}, {0, 0, 0}}));
}

// A segment, a quarter arc and a segment, meeting end to end.
OdGeCompositeCurve3d linesAndArc()
{
  OdGeCurve3dPtrArray list;
  list.append(segment(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0)));
  list.append(OdSharedPtr<OdGeCurve3d>(new ArcCurve(OdGePoint3d(1, 1, 0), 1.0, -kPi / 2, 0.0)));
  list.append(segment(OdGePoint3d(2, 1, 0), OdGePoint3d(2, 3, 0)));
  return OdGeCompositeCurve3d(list);
}
}  // namespace

TEST(GeCompositeCurve3d, DefaultIsTheUnitSegment)
{
  const OdGeCompositeCurve3d composite;
  OdGeInterval range;
  composite.getInterval(range);
  EXPECT_TRUE(range.isBounded());
  EXPECT_EQ(0.0, range.lowerBound());
  EXPECT_EQ(1.0, range.upperBound());
  expectNear(composite.evalPoint(0.5), OdGePoint3d(0.5, 0, 0));
  OdGeCurve3dPtrArray list;
  composite.getCurveList(list);
  ASSERT_EQ(1u, list.size());
  EXPECT_EQ(OdGe::kLineSeg3d, list[0]->type());
  EXPECT_TRUE(composite.isKindOf(OdGe::kCurve3d));
  EXPECT_FALSE(composite.isKindOf(OdGe::kSplineEnt3d));
}

TEST(GeCompositeCurve3d, ParameterLocatesTheMember)
{
  const OdGeCompositeCurve3d composite(chain({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}));
  OdGeInterval range;
  composite.getInterval(range);
  EXPECT_EQ(0.0, range.lowerBound());
  EXPECT_EQ(7.0, range.upperBound());
  EXPECT_EQ(0.0, range.tolerance());
  struct Case
  {
    double param;
    int member;
    double local;
  };
  // A joint belongs to the end of the member before it.
  const Case cases[] = {{0.0, 0, 0.0}, {1.5, 0, 0.5}, {3.0, 0, 1.0}, {3.5, 1, 0.125},
                        {7.0, 1, 1.0}, {7.0 + 5e-11, 1, 1.0}, {-1.5, 0, -0.5}};
  for (const Case& c : cases)
  {
    int seg = -7;
    EXPECT_NEAR(c.local, composite.globalToLocalParam(c.param, seg), 1e-9) << c.param;
    EXPECT_EQ(c.member, seg) << c.param;
  }
  expectNear(composite.evalPoint(3.5), OdGePoint3d(3, 0.5, 0));
  OdGeVector3dArray derivs;
  composite.evalPoint(3.5, 1, derivs);
  ASSERT_EQ(1u, derivs.size());
  // The member's own derivative, not rescaled to arc length.
  expectNear(derivs[0], OdGeVector3d(0, 4, 0));

  int seg = -7;
  EXPECT_EQ(eInvalidInput, errorCode([&] { composite.globalToLocalParam(7.001, seg); }));
  EXPECT_EQ(eInvalidInput, errorCode([&] { composite.evalPoint(7.001); }));
  GeErrorRecorder recorder;
  EXPECT_EQ(0.0, composite.globalToLocalParam(7.001, seg));
  EXPECT_EQ(-7, seg);
  EXPECT_EQ(eInvalidIndex, errorCode([&] { composite.evalPoint(std::nan("")); }));
  EXPECT_EQ(std::vector<int>({5, 5}), GeErrorRecorder::codes());
}

TEST(GeCompositeCurve3d, ZeroLengthMemberGivesWay)
{
  const OdGeCompositeCurve3d composite(chain({{1, 1, 1}, {1, 1, 1}, {3, 1, 1}}));
  int seg = -1;
  EXPECT_NEAR(0.0, composite.globalToLocalParam(0.0, seg), 1e-12);
  EXPECT_EQ(1, seg);
  expectNear(composite.evalPoint(0.0), OdGePoint3d(1, 1, 1));
  expectNear(composite.evalPoint(2.0), OdGePoint3d(3, 1, 1));
}

TEST(GeCompositeCurve3d, ClosedChainsWrapInOneStep)
{
  const OdGeCompositeCurve3d closed = rectangle();
  EXPECT_TRUE(closed.isClosed());
  double period = 99.0;
  EXPECT_FALSE(closed.isPeriodic(period));
  EXPECT_EQ(99.0, period);
  struct Case
  {
    double param;
    double same;
  };
  const Case cases[] = {{12.0, 2.0},    {-3.0, 7.0},     {20.0, 10.0},     {-10.0, 0.0},
                        {1e15 + 2, 2.0}, {-1e15 + 7, 7.0}, {123456789.5, 9.5}};
  for (const Case& c : cases)
    expectNear(closed.evalPoint(c.param), closed.evalPoint(c.same), 1e-9);
  // Far-off parameters land on the chain at once.
  for (double far : {1e300, -1e300, 1.7e308})
  {
    const OdGePoint3d p = closed.evalPoint(far);
    EXPECT_TRUE(p.x >= -1e-9 && p.x <= 3 + 1e-9 && p.y >= -1e-9 && p.y <= 2 + 1e-9) << far;
  }
  for (double bad : {std::numeric_limits<double>::infinity(), std::nan("")})
    EXPECT_EQ(eInvalidInput, errorCode([&] { closed.evalPoint(bad); })) << bad;

  // Open chains do not wrap.
  const OdGeCompositeCurve3d open(chain({{0, 0, 0}, {3, 0, 0}, {3, 2, 0}, {0, 2, 0}, {0, 0, 1}}));
  EXPECT_EQ(eInvalidInput, errorCode([&] { open.evalPoint(12.0); }));

  // A closed chain of no length has no period: nothing to wrap by.
  const OdGeCompositeCurve3d point(chain({{5, 5, 5}, {5, 5, 5}}));
  EXPECT_TRUE(point.isClosed());
  expectNear(point.evalPoint(0.0), OdGePoint3d(5, 5, 5));
  EXPECT_EQ(eInvalidInput, errorCode([&] { point.evalPoint(5.0); }));
  EXPECT_EQ(eInvalidInput, errorCode([&] { point.evalPoint(1e300); }));

  // paramOf wraps into the stored interval.
  OdGeCompositeCurve3d shifted = rectangle();
  EXPECT_NEAR(2.0, shifted.paramOf(OdGePoint3d(2, 0, 0)), 1e-12);
  EXPECT_TRUE(shifted.setInterval(OdGeInterval(5.0, 15.0)));
  EXPECT_NEAR(12.0, shifted.paramOf(OdGePoint3d(2, 0, 0)), 1e-12);
  EXPECT_FALSE(shifted.setInterval(OdGeInterval(true, 0.0)));
}

TEST(GeCompositeCurve3d, LengthIsTheParameter)
{
  const OdGeCompositeCurve3d composite = linesAndArc();
  EXPECT_EQ(-3.0, composite.length(5.0, 2.0));
  EXPECT_EQ(-1.0, composite.paramAtLength(2.0, 3.0, false));
  EXPECT_EQ(5.0, composite.paramAtLength(2.0, 3.0, true));
  EXPECT_NEAR(3.0 + kPi / 2, composite.length(), 1e-12);
}

TEST(GeCompositeCurve3d, LinesAndArcsJoinWithoutGaps)
{
  const OdGeCompositeCurve3d composite = linesAndArc();
  const double total = 3.0 + kPi / 2;
  OdGeInterval range;
  composite.getInterval(range);
  EXPECT_NEAR(total, range.upperBound(), 1e-12);
  struct Case
  {
    double param;
    OdGePoint3d point;
    int member;
    double local;
  };
  const double c45 = std::cos(kPi / 4);
  const Case cases[] = {
      {0.0, {0, 0, 0}, 0, 0.0},
      {0.5, {0.5, 0, 0}, 0, 0.5},
      {1.0, {1, 0, 0}, 0, 1.0},
      {1.0 + kPi / 4, {1 + c45, 1 - c45, 0}, 1, -kPi / 4},
      {1.0 + kPi / 2, {2, 1, 0}, 1, 0.0},
      {2.0 + kPi / 2, {2, 2, 0}, 2, 0.5},
      {total, {2, 3, 0}, 2, 1.0},
  };
  for (const Case& c : cases)
  {
    expectNear(composite.evalPoint(c.param), c.point, 1e-12);
    int seg = -1;
    const double local = composite.globalToLocalParam(c.param, seg);
    EXPECT_EQ(c.member, seg) << c.param;
    EXPECT_NEAR(c.local, local, 1e-12) << c.param;
    EXPECT_NEAR(c.param, composite.localToGlobalParam(local, seg), 1e-12) << c.param;
  }
  // Continuous across the joints.
  for (double joint : {1.0, 1.0 + kPi / 2})
    expectNear(composite.evalPoint(joint - 1e-9), composite.evalPoint(joint + 1e-9), 1e-8);

  // paramOf asks every member and keeps the nearest.
  const OdGeTol tol;
  EXPECT_NEAR(0.5, composite.paramOf(OdGePoint3d(0.5, -1, 0), tol), 1e-12);
  EXPECT_NEAR(2.0 + kPi / 2, composite.paramOf(OdGePoint3d(2.5, 2, 0), tol), 1e-12);
  const OdGePoint3d offArc(1 + 2 * std::cos(-kPi / 3), 1 + 2 * std::sin(-kPi / 3), 0);
  EXPECT_NEAR(1.0 + kPi / 6, composite.paramOf(offArc, tol), 1e-12);
  EXPECT_EQ(eInvalidIndex, errorCode([&] { composite.localToGlobalParam(0.0, 3); }));
  EXPECT_EQ(eInvalidIndex, errorCode([&] { composite.localToGlobalParam(0.0, -1); }));

  OdGePoint3d end;
  ASSERT_TRUE(composite.hasEndPoint(end));
  expectNear(end, OdGePoint3d(2, 3, 0));
  EXPECT_FALSE(composite.isClosed());
}

TEST(GeCompositeCurve3d, HalfDiscAgainstClosedForms)
{
  // A half circle of radius 2 closed by its diameter.
  const double r = 2.0;
  OdGeCurve3dPtrArray list;
  list.append(OdSharedPtr<OdGeCurve3d>(new OdGeCircArc3d(
      OdGePoint3d(0, 0, 0), OdGeVector3d(0, 0, 1), OdGeVector3d(1, 0, 0), r, 0.0, kPi)));
  list.append(segment(OdGePoint3d(-r, 0, 0), OdGePoint3d(r, 0, 0)));
  const OdGeCompositeCurve3d halfDisc(list);
  EXPECT_TRUE(halfDisc.isClosed());
  EXPECT_NEAR(kPi * r + 2 * r, halfDisc.length(), 1e-9);
  expectNear(halfDisc.evalPoint(kPi * r / 2), OdGePoint3d(0, r, 0), 1e-9);
  expectNear(halfDisc.evalPoint(kPi * r + r), OdGePoint3d(0, 0, 0), 1e-9);
  // One full turn later is the same point.
  expectNear(halfDisc.evalPoint(kPi * r / 2 + 3 * (kPi * r + 2 * r)), OdGePoint3d(0, r, 0), 1e-9);
  EXPECT_NEAR(kPi * r / 4, halfDisc.paramOf(OdGePoint3d(r, r, 0) * 0.9), 1e-9);
  double value = 0.0;
  // The area of the sample polygon: the arc's chords stay within its step rule
  // (at least 1000 steps a turn), so the area falls short by well under 1e-4.
  ASSERT_TRUE(halfDisc.area(0.0, 0.0, value, OdGeTol(1e-6)));
  EXPECT_LE(value, kPi * r * r / 2);
  EXPECT_NEAR(kPi * r * r / 2, value, 1e-4);
}

TEST(GeCompositeCurve3d, SamplingTakesEachJointOnce)
{
  const OdGeCompositeCurve3d composite = linesAndArc();
  const double total = 3.0 + kPi / 2;
  OdGePoint3dArray points;
  OdGeDoubleArray params;
  composite.getSamplePoints(0.0, total, 1e-3, points, params);
  ASSERT_EQ(points.size(), params.size());
  ASSERT_GE(points.size(), 5u);
  expectNear(points.first(), OdGePoint3d(0, 0, 0));
  expectNear(points.last(), OdGePoint3d(2, 3, 0));
  int joints = 0;
  for (OdUInt32 i = 0; i < points.size(); ++i)
  {
    expectNear(points[i], composite.evalPoint(params[i]), 1e-9);
    if (i > 0)
    {
      EXPECT_GT(params[i], params[i - 1]);
      EXPECT_FALSE(points[i].isEqualTo(points[i - 1]));
    }
    if (points[i].isEqualTo(OdGePoint3d(1, 0, 0)) || points[i].isEqualTo(OdGePoint3d(2, 1, 0)))
      ++joints;
  }
  EXPECT_EQ(2, joints);

  // Within one member, and a part of two.
  points.clear();
  params.clear();
  composite.appendSamplePoints(0.25, 0.75, 1e-3, points, &params);
  ASSERT_EQ(2u, points.size());
  EXPECT_DOUBLE_EQ(0.75, params[1]);
  points.clear();
  params.clear();
  composite.appendSamplePoints(0.5, 2.0 + kPi / 2, 1e-3, points, &params);
  expectNear(points.first(), OdGePoint3d(0.5, 0, 0));
  expectNear(points.last(), OdGePoint3d(2, 2, 0));
  EXPECT_NEAR(2.0 + kPi / 2, params.last(), 1e-12);

  // A reversed range samples nothing, but runs of equal points already in the
  // array still collapse to their first point.
  OdGePoint3dArray held;
  OdGeDoubleArray heldParams;
  for (const OdGePoint3d& p : {OdGePoint3d(1, 1, 1), OdGePoint3d(1, 1, 1), OdGePoint3d(2, 2, 2),
                               OdGePoint3d(2, 2, 2), OdGePoint3d(2, 2, 2), OdGePoint3d(1, 1, 1)})
    held.append(p);
  for (double t : {0.0, 1.0, 2.0, 3.0, 4.0, 5.0}) heldParams.append(t);
  composite.appendSamplePoints(2.0, 1.0, 1e-3, held, &heldParams);
  ASSERT_EQ(3u, held.size());
  ASSERT_EQ(3u, heldParams.size());
  EXPECT_EQ(0.0, heldParams[0]);
  EXPECT_EQ(2.0, heldParams[1]);
  EXPECT_EQ(5.0, heldParams[2]);
  // A parameter array that does not run with the points cannot lose entries.
  OdGeDoubleArray shortParams;
  held.append(OdGePoint3d(1, 1, 1));
  EXPECT_EQ(eInvalidIndex,
            errorCode([&] { composite.appendSamplePoints(2.0, 1.0, 1e-3, held, &shortParams); }));
}

TEST(GeCompositeCurve3d, SharedMembersAndCachedLengths)
{
  OdGeCurve3dPtrArray list = chain({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}});
  OdGeLineSeg3d* pFirst = static_cast<OdGeLineSeg3d*>(list[0].get());
  OdGeCompositeCurve3d composite(list);
  OdGeCurve3dPtrArray shared;
  composite.getCurveList(shared);
  EXPECT_EQ(pFirst, shared[0].get());

  // The member grows behind the composite's back: the old lengths still locate.
  pFirst->set(OdGePoint3d(0, 0, 0), OdGePoint3d(10, 0, 0));
  int seg = -1;
  composite.globalToLocalParam(4.0, seg);
  EXPECT_EQ(1, seg);
  expectNear(composite.evalPoint(2.0), OdGePoint3d(2, 0, 0));
  // Until the next update.
  composite.setCurveList(list);
  composite.globalToLocalParam(4.0, seg);
  EXPECT_EQ(0, seg);

  // Copies and assignments copy the members.
  const OdGeCompositeCurve3d copy(composite);
  OdGeCurve3dPtrArray copied;
  copy.getCurveList(copied);
  EXPECT_NE(pFirst, copied[0].get());
  EXPECT_TRUE(copied[0]->isEqualTo(*pFirst));
  EXPECT_TRUE(copy.isEqualTo(composite));
  OdGeCompositeCurve3d assigned;
  const void* pImpl = assigned.impl();
  assigned = composite;
  EXPECT_EQ(pImpl, assigned.impl());
  EXPECT_TRUE(assigned.isEqualTo(composite));

  // A stored interval of another tolerance does not make composites differ; other
  // bounds do.
  EXPECT_TRUE(assigned.setInterval(OdGeInterval(0.0, 14.0, 1e-3)));
  EXPECT_TRUE(assigned.isEqualTo(composite));
  EXPECT_TRUE(assigned.setInterval(OdGeInterval(0.0, 15.0)));
  EXPECT_FALSE(assigned.isEqualTo(composite));
  EXPECT_FALSE(composite.isEqualTo(rectangle()));
}

TEST(GeCompositeCurve3d, TransformAndReverse)
{
  OdGeCompositeCurve3d composite = linesAndArc();
  composite.translateBy(OdGeVector3d(0, 0, 5));
  expectNear(composite.evalPoint(0.0), OdGePoint3d(0, 0, 5));
  expectNear(composite.evalPoint(1.0 + kPi / 2), OdGePoint3d(2, 1, 5));

  OdGeCompositeCurve3d straight(chain({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}));
  straight.reverseParam();
  expectNear(straight.evalPoint(0.0), OdGePoint3d(3, 4, 0));
  expectNear(straight.evalPoint(4.0), OdGePoint3d(3, 0, 0));
  expectNear(straight.evalPoint(7.0), OdGePoint3d(0, 0, 0));
}

TEST(GeCompositeCurve3d, EmptyChainAndUnprovidedOperations)
{
  OdGeCompositeCurve3d empty;
  empty.setCurveList(OdGeCurve3dPtrArray());
  OdGePoint3d p;
  EXPECT_FALSE(empty.hasStartPoint(p));
  EXPECT_FALSE(empty.hasEndPoint(p));
  EXPECT_EQ(eInvalidIndex, errorCode([&] { empty.paramOf(OdGePoint3d()); }));
  int seg = -1;
  EXPECT_EQ(eInvalidInput, errorCode([&] { empty.globalToLocalParam(0.0, seg); }));
  OdGeInterval range;
  empty.getInterval(range);
  EXPECT_EQ(0.0, range.upperBound());

  // A curve whose interval is not bounded cannot be measured.
  OdGeCurve3dPtrArray list;
  list.append(OdSharedPtr<OdGeCurve3d>(new ArcCurve(OdGePoint3d(), 1.0, 0.0, 1.0)));
  list.append(OdSharedPtr<OdGeCurve3d>());
  EXPECT_EQ(eInvalidInput, errorCode([&] { OdGeCompositeCurve3d bad(list); }));

  // isOn for a point other than the ends reaches the unprovided isOn for a
  // parameter.
  const OdGeCompositeCurve3d composite = linesAndArc();
  EXPECT_TRUE(composite.isOn(OdGePoint3d(0, 0, 0)));
  OdString text;
  EXPECT_EQ(eNotImplementedYet, errorCode([&] { composite.isOn(OdGePoint3d(0.5, 0, 0)); }, &text));
  EXPECT_GE(text.find(L"isOn"), 0);
  EXPECT_GE(text.find(L"kCompositeCrv3d"), 0);
  OdGeCurve3d* pieces[2] = {nullptr, nullptr};
  EXPECT_EQ(eNotImplementedYet, errorCode([&] { composite.getSplitCurves(1.0, pieces[0], pieces[1]); }, &text));
  EXPECT_GE(text.find(L"getSplitCurves"), 0);
}
