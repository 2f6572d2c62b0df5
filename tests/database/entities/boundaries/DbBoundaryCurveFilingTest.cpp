// Hatch boundary curves through DWG filers: each kind read back as written, version and round-trip forms of splines, hostile records.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "DbBoundaryCurveFiling.h"
#include "Ge/OdGeCircArc2d.h"
#include "Ge/OdGeEllipArc2d.h"
#include "Ge/OdGeKnotVector.h"
#include "Ge/OdGeLineSeg2d.h"
#include "Ge/OdGeNurbCurve2d.h"
#include "Ge/OdGeSegmentChain2d.h"
#include "OdCopyFilerBase.h"
#include "OdDbDwgCopyFiler.h"
#include "OdError.h"
#include "OdMemoryStreamImpl.h"
#include "OdRxClass.h"
#include "OdStaticRxObject.h"

namespace
{
typedef OdDbDwgCopyFiler<OdCopyFilerBase<OdDbDwgFiler, OdMemoryStreamImpl<OdMemoryStreamDummyBase> > >
    CopyFilerBase;

// A descriptor named like the hatch round-trip filer, known to nobody else.
class RoundTripFilerClass : public OdRxClass
{
 public:
  OdRxObjectPtr create() const override { return OdRxObjectPtr(); }
  OdString appName() const override { return OdString(); }
  AppNameChangeFuncPtr appNameChangeCallback() const override { return nullptr; }
  OdString dxfName() const override { return OdString(); }
  OdString name() const override { return OdString(L"HatchXDataFiler"); }
  OdInt32 getClassVersion(OdInt32* pMaint) const override
  {
    if (pMaint) *pMaint = 0;
    return 0;
  }
  OdUInt32 proxyFlags() const override { return 0; }
  OdRxClass* parent() const override { return OdDbDwgFiler::classDesc(); }
  OdRxModule* module() const override { return nullptr; }
  void setConstructor(OdPseudoConstructorType) override {}
  OdUInt32 customFlags() const override { return 0; }
};

OdStaticRxObject<RoundTripFilerClass> g_roundTripClass;

// A copy filer that reports a chosen file version and, when asked, the class
// of the hatch round-trip filer.
class TestFiler : public CopyFilerBase
{
 public:
  int m_version = 33;
  bool m_roundTrip = false;

  int dwgVersion(int* pMaint = nullptr) const override
  {
    if (pMaint) *pMaint = 0;
    return m_version;
  }
  OdRxClass* getRxClass() const override { return m_roundTrip ? &g_roundTripClass : CopyFilerBase::getRxClass(); }
  void rewind() { seek(0, OdDbDwgFiler::kSeekFromStart); }
};
typedef OdStaticRxObject<TestFiler> Filer;

// A filer that keeps no positions, as the hatch round-trip filer: what is left
// of its data cannot be asked, so counts are bounded only by the reads.
class PositionlessFiler : public TestFiler
{
 public:
  void seek(OdInt64, SeekType) override {}
  OdUInt64 tell() const override { return 0; }
  void rewind() { CopyFilerBase::seek(0, OdDbDwgFiler::kSeekFromStart); }
};

OdResult codeOf(const std::function<void()>& fn)
{
  try
  {
    fn();
  }
  catch (const OdError& e)
  {
    return e.code();
  }
  return eOk;
}

void expectNear(const OdGePoint2d& expected, const OdGePoint2d& actual)
{
  EXPECT_NEAR(expected.x, actual.x, 1e-9);
  EXPECT_NEAR(expected.y, actual.y, 1e-9);
}

// A cubic through four control points on [0, 1].
OdGeNurbCurve2d cubic(bool rational)
{
  OdGePoint2dArray points;
  points.append(OdGePoint2d(0, 0));
  points.append(OdGePoint2d(1, 2));
  points.append(OdGePoint2d(3, 2));
  points.append(OdGePoint2d(4, 0));
  const double knotValues[8] = {0, 0, 0, 0, 1, 1, 1, 1};
  OdGeKnotVector knots(8, knotValues);
  OdGeDoubleArray weights;
  if (rational)
  {
    weights.append(1.0);
    weights.append(0.5);
    weights.append(2.0);
    weights.append(1.0);
  }
  OdGeNurbCurve2d curve;
  curve.set(3, knots, points, weights, false);
  return curve;
}
}  // namespace

TEST(BoundaryCurveFiling, LineSegmentReadsBackItsEnds)
{
  Filer filer;
  oddbWriteLineSeg2d(&filer, OdGeLineSeg2d(OdGePoint2d(1, 2), OdGePoint2d(-3, 4.5)));
  filer.rewind();
  OdGeLineSeg2d seg;
  oddbReadLineSeg2d(&filer, seg);
  expectNear(OdGePoint2d(1, 2), seg.startPoint());
  expectNear(OdGePoint2d(-3, 4.5), seg.endPoint());
}

TEST(BoundaryCurveFiling, CircularArcsKeepTheirTurningSense)
{
  for (const bool clockwise : {false, true})
  {
    SCOPED_TRACE(clockwise ? "clockwise" : "counter-clockwise");
    const OdGeCircArc2d source(OdGePoint2d(5, -1), 2.5, 0.25, 2.0, OdGeVector2d::kXAxis, clockwise);
    Filer filer;
    oddbWriteCircArc2d(&filer, source);
    filer.rewind();
    // The values in their order, the turning sense last.
    expectNear(OdGePoint2d(5, -1), filer.readPoint2d());
    EXPECT_EQ(2.5, filer.readDouble());
    EXPECT_EQ(0.25, filer.readDouble());
    EXPECT_EQ(2.0, filer.readDouble());
    EXPECT_EQ(!clockwise, filer.readBool());

    filer.rewind();
    OdGeCircArc2d arc;
    oddbReadCircArc2d(&filer, arc);
    EXPECT_EQ(clockwise, arc.isClockWise());
    EXPECT_TRUE(arc.refVec().isEqualTo(OdGeVector2d::kXAxis));
    EXPECT_NEAR(2.5, arc.radius(), 1e-12);
    expectNear(source.startPoint(), arc.startPoint());
    expectNear(source.endPoint(), arc.endPoint());
  }
}

// The reader takes the x axis as reference vector: arcs measured from another
// vector must come back as the same curve, not rotated.
TEST(BoundaryCurveFiling, CircularArcsWithAnotherReferenceVectorReadBackUnrotated)
{
  for (const bool clockwise : {false, true})
  {
    for (const OdGeVector2d& refVec : {OdGeVector2d(0, 1), OdGeVector2d(-0.6, -0.8), OdGeVector2d(0.8, -0.6)})
    {
      SCOPED_TRACE(testing::Message() << (clockwise ? "clockwise" : "counter-clockwise") << " from ("
                                      << refVec.x << ", " << refVec.y << ")");
      const OdGeCircArc2d source(OdGePoint2d(1, 2), 3.0, 0.5, 2.5, refVec, clockwise);
      Filer filer;
      oddbWriteCircArc2d(&filer, source);
      filer.rewind();
      OdGeCircArc2d arc;
      oddbReadCircArc2d(&filer, arc);
      EXPECT_EQ(clockwise, arc.isClockWise());
      expectNear(source.startPoint(), arc.startPoint());
      expectNear(source.endPoint(), arc.endPoint());
      expectNear(source.evalPoint(1.0), arc.evalPoint(1.0));
    }
  }
}

TEST(BoundaryCurveFiling, EllipticalArcsReadBackTheSameCurve)
{
  for (const bool clockwise : {false, true})
  {
    SCOPED_TRACE(clockwise ? "clockwise" : "counter-clockwise");
    const OdGeVector2d major = OdGeVector2d(0.6, 0.8);
    const OdGeVector2d minor = clockwise ? OdGeVector2d(major.y, -major.x) : major.perpVector();
    const OdGeEllipArc2d source(OdGePoint2d(1, 1), major, minor, 5.0, 2.0, 0.5, 4.0);
    Filer filer;
    oddbWriteEllipArc2d(&filer, source);
    filer.rewind();
    OdGeEllipArc2d arc;
    oddbReadEllipArc2d(&filer, arc);
    EXPECT_EQ(source.isClockWise(), arc.isClockWise());
    EXPECT_NEAR(5.0, arc.majorRadius(), 1e-12);
    EXPECT_NEAR(2.0, arc.minorRadius(), 1e-12);
    expectNear(source.startPoint(), arc.startPoint());
    expectNear(source.endPoint(), arc.endPoint());
    expectNear(source.evalPoint(1.0), arc.evalPoint(1.0));
  }
}

TEST(BoundaryCurveFiling, SplinesCarryFitDataOnlyInNewerFilesOutsideTheRoundTripFiler)
{
  struct Case
  {
    const char* name;
    int version;
    bool roundTrip;
    bool rational;
    bool fitDataKept;
  };
  const Case cases[] = {
      {"newest file", 33, false, false, true},
      {"first version with fit data", 29, false, true, true},
      {"version 27", 27, false, false, false},
      {"round-trip filer", 33, true, true, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdGeNurbCurve2d source = cubic(c.rational);
    OdGePoint2dArray fit;
    fit.append(OdGePoint2d(0, 0));
    fit.append(OdGePoint2d(2, 1.5));
    fit.append(OdGePoint2d(4, 0));
    // The definition stays; the fit data ride along with it.
    int degree = 0;
    bool rational = false, periodic = false;
    OdGeKnotVector knots;
    OdGePoint2dArray controlPoints;
    OdGeDoubleArray weights;
    source.getDefinitionData(degree, rational, periodic, knots, controlPoints, weights);
    source.set(degree, knots, controlPoints, weights, periodic, fit, OdGeVector2d(1, 1),
               OdGeVector2d(1, -1));

    Filer filer;
    filer.m_version = c.version;
    filer.m_roundTrip = c.roundTrip;
    oddbWriteNurbCurve2d(&filer, source);
    const OdUInt64 written = filer.tell();
    filer.rewind();
    // The round-trip filer's degree is 16 bits wide.
    EXPECT_EQ(3, c.roundTrip ? int(filer.readInt16()) : filer.readInt32());
    filer.rewind();

    OdGeNurbCurve2d curve;
    oddbReadNurbCurve2d(&filer, curve);
    EXPECT_EQ(written, filer.tell());
    EXPECT_EQ(3, curve.degree());
    EXPECT_EQ(c.rational, curve.isRational());
    ASSERT_EQ(4, curve.numControlPoints());
    ASSERT_EQ(8, curve.numKnots());
    for (int i = 0; i < 4; ++i) expectNear(source.controlPointAt(i), curve.controlPointAt(i));
    if (c.rational)
    {
      EXPECT_EQ(0.5, curve.weightAt(1));
    }
    expectNear(source.evalPoint(0.3), curve.evalPoint(0.3));
    if (c.fitDataKept)
    {
      ASSERT_EQ(3, curve.numFitPoints());
      OdGePoint2d point;
      EXPECT_TRUE(curve.getFitPointAt(1, point));
      expectNear(OdGePoint2d(2, 1.5), point);
      OdGeVector2d start, end;
      curve.getFitTangents(start, end);
      EXPECT_TRUE(start.isEqualTo(OdGeVector2d(1, 1)));
      EXPECT_TRUE(end.isEqualTo(OdGeVector2d(1, -1)));
    }
    else
    {
      EXPECT_EQ(0, curve.numFitPoints());
    }
  }
}

TEST(BoundaryCurveFiling, PolylineBoundariesReadBackTheirVerticesAndBulges)
{
  struct Case
  {
    const char* name;
    bool closed;
    OdGePoint2dArray vertices;
    OdGeDoubleArray bulges;
    unsigned expectedVertices;
    bool expectBulges;
  };
  OdGePoint2dArray square, squareRepeated, single;
  for (const OdGePoint2d& p : {OdGePoint2d(0, 0), OdGePoint2d(1, 0), OdGePoint2d(1, 1), OdGePoint2d(0, 1)})
    square.append(p);
  squareRepeated = square;
  squareRepeated.append(OdGePoint2d(0, 0));
  single.append(OdGePoint2d(2, 2));
  OdGeDoubleArray fourBulges, fiveBulges, flatBulges;
  for (double b : {0.5, 0.0, -0.25, 0.0}) fourBulges.append(b);
  fiveBulges = fourBulges;
  fiveBulges.append(0.75);
  for (int i = 0; i < 4; ++i) flatBulges.append(1e-12);

  const Case cases[] = {
      {"closed, last repeats first", true, squareRepeated, OdGeDoubleArray(), 4, false},
      {"closed with bulges, last repeats first", true, squareRepeated, fiveBulges, 4, true},
      {"closed single vertex", true, single, OdGeDoubleArray(), 0, false},
      {"open keeps the repeat", false, squareRepeated, OdGeDoubleArray(), 5, false},
      {"closed with bulges", true, square, fourBulges, 4, true},
      {"bulges too small to count", false, square, flatBulges, 4, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdGeSegmentChain2d source;
    source.vertices() = c.vertices;
    source.bulges() = c.bulges;
    source.setClosed(c.closed);
    Filer filer;
    oddbWriteSegmentChain2d(&filer, source);
    filer.rewind();

    // A chain used before keeps nothing of its old vertices or bulges.
    OdGeSegmentChain2d chain;
    chain.vertices().append(OdGePoint2d(9, 9));
    chain.bulges().append(0.9);
    chain.bulges().append(0.9);
    oddbReadSegmentChain2d(&filer, chain);
    EXPECT_EQ(c.closed, chain.isClosed());
    ASSERT_EQ(c.expectedVertices, chain.vertices().length());
    for (unsigned i = 0; i < c.expectedVertices; ++i) expectNear(c.vertices[i], chain.vertices()[i]);
    EXPECT_EQ(c.expectBulges, chain.hasBulges());
    ASSERT_EQ(c.expectBulges ? c.expectedVertices : 0u, chain.bulges().length());
    for (unsigned i = 0; i < chain.bulges().length(); ++i) EXPECT_EQ(c.bulges[i], chain.bulges()[i]);
  }
}

// Without a measure of the data left, huge counts run out of data on the
// reads instead of sizing arrays for them first.
TEST(BoundaryCurveFiling, HugeCountsFromAFilerWithoutPositionsEndOnTheData)
{
  struct Case
  {
    const char* name;
    bool spline;
    bool rational;
  };
  const Case cases[] = {{"chain", false, true}, {"chain without bulges", false, false},
                        {"rational spline", true, true}, {"spline", true, false}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdStaticRxObject<PositionlessFiler> filer;
    if (c.spline)
    {
      filer.writeInt32(3);
      filer.writeBool(c.rational);
      filer.writeBool(false);
      filer.writeInt32(0x7ffffff0 + 4);
      filer.writeInt32(0x7ffffff0);
      filer.writeDouble(0.0);
    }
    else
    {
      filer.writeBool(c.rational);
      filer.writeBool(false);
      filer.writeInt32(0x7fffffff);
      filer.writePoint2d(OdGePoint2d(0, 0));
    }
    filer.rewind();
    OdGeSegmentChain2d chain;
    OdGeNurbCurve2d curve;
    EXPECT_EQ(eEndOfFile, codeOf([&] {
                if (c.spline)
                  oddbReadNurbCurve2d(&filer, curve);
                else
                  oddbReadSegmentChain2d(&filer, chain);
              }));
  }
}

TEST(BoundaryCurveFiling, ChainWithTooFewBulgesIsNotWritten)
{
  OdGeSegmentChain2d chain;
  chain.vertices().append(OdGePoint2d(0, 0));
  chain.vertices().append(OdGePoint2d(1, 0));
  chain.vertices().append(OdGePoint2d(1, 1));
  chain.bulges().append(0.5);
  Filer filer;
  EXPECT_EQ(eInvalidIndex, codeOf([&] { oddbWriteSegmentChain2d(&filer, chain); }));
}

// Hand-made records that no writer makes. Each is written value by value and
// must fail with the code given (a read past the copy filer's data is its own
// end-of-file error), the curve left as it was.
TEST(BoundaryCurveFiling, HostileRecordsAreReadErrors)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  enum Kind
  {
    kChain,
    kSpline,
    kArc,
    kEllipse,
    kLine
  };
  // A spline header: degree, rational, periodic, knot and control point counts.
  auto splineHeader = [](int degree, bool rational, OdInt32 knots, OdInt32 points) {
    return [=](OdDbDwgFiler& f) {
      f.writeInt32(degree);
      f.writeBool(rational);
      f.writeBool(false);
      f.writeInt32(knots);
      f.writeInt32(points);
    };
  };
  struct Case
  {
    const char* name;
    Kind kind;
    std::function<void(OdDbDwgFiler&)> write;
    OdResult expected;
  };
  const Case cases[] = {
      {"negative vertex count", kChain,
       [](OdDbDwgFiler& f) {
         f.writeBool(false);
         f.writeBool(true);
         f.writeInt32(-1);
       },
       eObjectImproperlyRead},
      {"vertex count beyond the data", kChain,
       [](OdDbDwgFiler& f) {
         f.writeBool(true);
         f.writeBool(false);
         f.writeInt32(0x7fffffff);
         f.writePoint2d(OdGePoint2d(0, 0));
         f.writeDouble(0.0);
       },
       eObjectImproperlyRead},
      {"truncated vertices", kChain,
       [](OdDbDwgFiler& f) {
         f.writeBool(false);
         f.writeBool(false);
         f.writeInt32(2);
         f.writePoint2d(OdGePoint2d(0, 0));
         f.writeDouble(1.0);
       },
       eEndOfFile},
      {"NaN vertex", kChain,
       [=](OdDbDwgFiler& f) {
         f.writeBool(false);
         f.writeBool(false);
         f.writeInt32(1);
         f.writePoint2d(OdGePoint2d(nan, 0));
       },
       eObjectImproperlyRead},
      {"infinite bulge", kChain,
       [=](OdDbDwgFiler& f) {
         f.writeBool(true);
         f.writeBool(false);
         f.writeInt32(1);
         f.writePoint2d(OdGePoint2d(0, 0));
         f.writeDouble(inf);
       },
       eObjectImproperlyRead},
      {"degree 0", kSpline, splineHeader(0, false, 1, 1), eObjectImproperlyRead},
      {"degree 26", kSpline, splineHeader(26, false, 54, 27), eObjectImproperlyRead},
      {"negative degree", kSpline, splineHeader(-3, false, 1, 4), eObjectImproperlyRead},
      {"too few control points", kSpline, splineHeader(3, false, 7, 3), eObjectImproperlyRead},
      {"knots do not match", kSpline, splineHeader(3, false, 9, 4), eObjectImproperlyRead},
      {"negative knot count", kSpline, splineHeader(3, false, -1, 4), eObjectImproperlyRead},
      {"negative control point count", kSpline, splineHeader(3, false, 8, -4), eObjectImproperlyRead},
      {"huge consistent counts", kSpline, splineHeader(3, true, 0x7ffffff4, 0x7ffffff0),
       eObjectImproperlyRead},
      {"largest counts that overflow 32 bits", kSpline, splineHeader(25, false, 0x7fffffff, 0x7fffffe5),
       eObjectImproperlyRead},
      {"NaN knot", kSpline,
       [=](OdDbDwgFiler& f) {
         f.writeInt32(1);
         f.writeBool(false);
         f.writeBool(false);
         f.writeInt32(4);
         f.writeInt32(2);
         for (double k : {0.0, 0.0, nan, 1.0}) f.writeDouble(k);
         f.writePoint2d(OdGePoint2d(0, 0));
         f.writePoint2d(OdGePoint2d(1, 0));
         f.writeInt32(0);
       },
       eObjectImproperlyRead},
      {"unordered knots", kSpline,
       [](OdDbDwgFiler& f) {
         f.writeInt32(1);
         f.writeBool(false);
         f.writeBool(false);
         f.writeInt32(4);
         f.writeInt32(2);
         for (double k : {0.0, 1.0, 0.0, 1.0}) f.writeDouble(k);
         f.writePoint2d(OdGePoint2d(0, 0));
         f.writePoint2d(OdGePoint2d(1, 0));
         f.writeInt32(0);
       },
       eObjectImproperlyRead},
      {"infinite weight", kSpline,
       [=](OdDbDwgFiler& f) {
         f.writeInt32(1);
         f.writeBool(true);
         f.writeBool(false);
         f.writeInt32(4);
         f.writeInt32(2);
         for (double k : {0.0, 0.0, 1.0, 1.0}) f.writeDouble(k);
         f.writePoint2d(OdGePoint2d(0, 0));
         f.writeDouble(inf);
         f.writePoint2d(OdGePoint2d(1, 0));
         f.writeDouble(1.0);
         f.writeInt32(0);
       },
       eObjectImproperlyRead},
      {"fit point count beyond the data", kSpline,
       [](OdDbDwgFiler& f) {
         f.writeInt32(1);
         f.writeBool(false);
         f.writeBool(false);
         f.writeInt32(4);
         f.writeInt32(2);
         for (double k : {0.0, 0.0, 1.0, 1.0}) f.writeDouble(k);
         f.writePoint2d(OdGePoint2d(0, 0));
         f.writePoint2d(OdGePoint2d(1, 0));
         f.writeInt32(0x40000000);
         f.writePoint2d(OdGePoint2d(0, 0));
       },
       eObjectImproperlyRead},
      {"negative fit point count", kSpline,
       [](OdDbDwgFiler& f) {
         f.writeInt32(1);
         f.writeBool(false);
         f.writeBool(false);
         f.writeInt32(4);
         f.writeInt32(2);
         for (double k : {0.0, 0.0, 1.0, 1.0}) f.writeDouble(k);
         f.writePoint2d(OdGePoint2d(0, 0));
         f.writePoint2d(OdGePoint2d(1, 0));
         f.writeInt32(-2);
       },
       eObjectImproperlyRead},
      {"truncated spline", kSpline,
       [](OdDbDwgFiler& f) {
         f.writeInt32(1);
         f.writeBool(false);
         f.writeBool(false);
         f.writeInt32(4);
         f.writeInt32(2);
         f.writeDouble(0.0);
       },
       eEndOfFile},
      {"infinite arc radius", kArc,
       [=](OdDbDwgFiler& f) {
         f.writePoint2d(OdGePoint2d(0, 0));
         f.writeDouble(inf);
         f.writeDouble(0.0);
         f.writeDouble(1.0);
         f.writeBool(true);
       },
       eObjectImproperlyRead},
      {"NaN arc angle", kArc,
       [=](OdDbDwgFiler& f) {
         f.writePoint2d(OdGePoint2d(0, 0));
         f.writeDouble(1.0);
         f.writeDouble(nan);
         f.writeDouble(1.0);
         f.writeBool(true);
       },
       eObjectImproperlyRead},
      {"zero ellipse axis", kEllipse,
       [](OdDbDwgFiler& f) {
         f.writePoint2d(OdGePoint2d(0, 0));
         f.writeVector2d(OdGeVector2d(0, 0));
         f.writeDouble(0.5);
         f.writeDouble(0.0);
         f.writeDouble(1.0);
         f.writeBool(true);
       },
       eObjectImproperlyRead},
      {"ellipse ratio NaN", kEllipse,
       [=](OdDbDwgFiler& f) {
         f.writePoint2d(OdGePoint2d(0, 0));
         f.writeVector2d(OdGeVector2d(1, 0));
         f.writeDouble(nan);
         f.writeDouble(0.0);
         f.writeDouble(1.0);
         f.writeBool(true);
       },
       eObjectImproperlyRead},
      {"infinite line end", kLine,
       [=](OdDbDwgFiler& f) {
         f.writePoint2d(OdGePoint2d(0, 0));
         f.writePoint2d(OdGePoint2d(-inf, 0));
       },
       eObjectImproperlyRead},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    Filer filer;
    c.write(filer);
    filer.rewind();
    OdResult code = eOk;
    switch (c.kind)
    {
      case kChain:
      {
        OdGeSegmentChain2d chain;
        chain.vertices().append(OdGePoint2d(7, 7));
        code = codeOf([&] { oddbReadSegmentChain2d(&filer, chain); });
        ASSERT_EQ(1u, chain.vertices().length());
        EXPECT_EQ(OdGePoint2d(7, 7), chain.vertices()[0]);
        EXPECT_FALSE(chain.isClosed());
        break;
      }
      case kSpline:
      {
        OdGeNurbCurve2d curve = cubic(false);
        code = codeOf([&] { oddbReadNurbCurve2d(&filer, curve); });
        EXPECT_EQ(4, curve.numControlPoints());
        break;
      }
      case kArc:
      {
        OdGeCircArc2d arc;
        code = codeOf([&] { oddbReadCircArc2d(&filer, arc); });
        break;
      }
      case kEllipse:
      {
        OdGeEllipArc2d arc;
        code = codeOf([&] { oddbReadEllipArc2d(&filer, arc); });
        break;
      }
      case kLine:
      {
        OdGeLineSeg2d seg;
        code = codeOf([&] { oddbReadLineSeg2d(&filer, seg); });
        break;
      }
    }
    EXPECT_EQ(c.expected, code);
  }
}
