// Tests of the geometry context: tolerances, hooks, entity kind names and the
// not-implemented error.
#include <cmath>

#include <gtest/gtest.h>

#include "GeCoreTestSupport.h"
#include "Ge/OdError_GeNotImplemted.h"
#include "Ge/OdGe.h"
#include "Ge/OdGeContext.h"
#include "Ge/OdGeVector3d.h"
#include "OdDoubleCompare.h"
#include "OdError.h"
#include "OdString.h"

TEST(GeContext, TolerancesAreSetBeforeMain)
{
  EXPECT_EQ(OdGeContext::defaultTol.equalVector(), 1e-10);
  EXPECT_EQ(OdGeContext::defaultTol.equalPoint(), 1e-10);
  EXPECT_EQ(OdGeContext::zeroTol.equalVector(), 0.0);
  EXPECT_EQ(OdGeContext::zeroTol.equalPoint(), 0.0);
  EXPECT_EQ(OdGeContext::errorFunc, &odgeThrowError);
  EXPECT_EQ(OdGeContext::orthoVectorFunc, &odgeOrthoVector);
}

TEST(GeContext, TolFromOneValueHoldsItTwice)
{
  const OdGeTol one(0.5);
  EXPECT_EQ(one.equalVector(), 0.5);
  EXPECT_EQ(one.equalPoint(), 0.5);
  const OdGeTol two(1e-3, 1e-6);
  EXPECT_EQ(two.equalVector(), 1e-3);
  EXPECT_EQ(two.equalPoint(), 1e-6);
}

TEST(GeContext, DefaultHookThrowsTheCode)
{
  for (OdResult code : {eNotImplementedYet, eInvalidInput, eDegenerateGeometry})
  {
    try
    {
      OdGeContext::errorFunc(code);
      FAIL() << "the default hook returned";
    }
    catch (const OdError& e)
    {
      EXPECT_EQ(e.code(), code);
    }
  }
}

TEST(GeContext, EntityKindNames)
{
  EXPECT_EQ(odgeEntityKindName(OdGe::kEntity2d), OdString(L"kEntity2d"));
  EXPECT_EQ(odgeEntityKindName(OdGe::kSpunSurface), OdString(L"kSpunSurface"));
  EXPECT_EQ(odgeEntityKindName(static_cast<OdGeEntityKind>(82)), OdString(L"???"));
  EXPECT_EQ(odgeEntityKindName(static_cast<OdGeEntityKind>(-1)), OdString(L"???"));
  // The numbers other parts of the library rely on.
  const struct
  {
    int number;
    OdGeEntityKind kind;
    const wchar_t* name;
  } kinds[] = {{11, OdGe::kCircArc3d, L"kCircArc3d"},   {15, OdGe::kCurve3d, L"kCurve3d"},
               {17, OdGe::kEllipArc3d, L"kEllipArc3d"}, {19, OdGe::kLine3d, L"kLine3d"},
               {23, OdGe::kLineSeg3d, L"kLineSeg3d"},   {29, OdGe::kSphere, L"kSphere"},
               {42, OdGe::kNurbCurve3d, L"kNurbCurve3d"}, {47, OdGe::kCompositeCrv3d, L"kCompositeCrv3d"},
               {67, OdGe::kObject, L"kObject"},         {80, OdGe::kHelix, L"kHelix"}};
  for (const auto& k : kinds)
  {
    EXPECT_EQ(static_cast<int>(k.kind), k.number);
    EXPECT_EQ(odgeEntityKindName(k.kind), OdString(k.name));
  }
}

TEST(GeContext, OrthoVectorRule)
{
  const struct
  {
    OdGeVector3d in;
    OdGeVector3d out;
  } cases[] = {
    {OdGeVector3d(0, 0, 5), OdGeVector3d(1, 0, 0)},
    {OdGeVector3d(3, 0, 0), OdGeVector3d(0, 1, 0)},
    // Both normalised components about 0.0099990, below 1/64: first branch.
    {OdGeVector3d(0.01, 0.01, 1), OdGeVector3d(1, 0, -0.01).normal()},
    // Normalised x about 0.019996, above 1/64: second branch.
    {OdGeVector3d(0.02, 0, 1), OdGeVector3d(0, 1, 0)},
  };
  for (const auto& c : cases)
  {
    OdGeVector3d out;
    odgeOrthoVector(c.in, out);
    expectNear(out, c.out);
    EXPECT_NEAR(out.dotProduct(c.in), 0.0, 1e-12);
  }
  // The signed zeros of the closed forms.
  OdGeVector3d out;
  odgeOrthoVector(OdGeVector3d(0, 0, 5), out);
  EXPECT_TRUE(std::signbit(out.z));
  odgeOrthoVector(OdGeVector3d(3, 0, 0), out);
  EXPECT_TRUE(std::signbit(out.x));
}

TEST(GeContext, OrthoVectorOfZeroReportsInvalidInput)
{
  OdGeVector3d out;
  try
  {
    odgeOrthoVector(OdGeVector3d(0, 0, 0), out);
    FAIL() << "no error";
  }
  catch (const OdError& e)
  {
    EXPECT_EQ(e.code(), eInvalidInput);
  }
  GeErrorRecorder recorder;
  odgeOrthoVector(OdGeVector3d(0, 0, 0), out);
  ASSERT_FALSE(GeErrorRecorder::codes().empty());
  EXPECT_EQ(GeErrorRecorder::codes().front(), eInvalidInput);
  EXPECT_TRUE(std::isfinite(out.x) && std::isfinite(out.y) && std::isfinite(out.z));
}

TEST(GeContext, NotImplementedErrorDescription)
{
  for (const char* method : {"isOn", "set"})
  {
    try
    {
      odgeReportNotImplemented(method, OdGe::kLineSeg3d);
      FAIL() << "nothing thrown";
    }
    catch (const OdError_GeNotImplemted& e)
    {
      EXPECT_EQ(e.code(), eNotImplementedYet);
      OdString expected(L"Not implemented yet method ");
      expected += OdString(method);
      expected += L" for Ge type kLineSeg3d";
      EXPECT_EQ(e.description(), expected);
    }
  }
}

TEST(GeContext, NotImplementedErrorIsCaughtAsOdError)
{
  try
  {
    odgeReportNotImplemented("distanceTo", OdGe::kSphere);
    FAIL() << "nothing thrown";
  }
  catch (const OdError& e)
  {
    EXPECT_EQ(e.code(), eNotImplementedYet);
    EXPECT_EQ(e.description(), OdString(L"Not implemented yet method distanceTo for Ge type kSphere"));
  }
}

TEST(GeContext, NotImplementedWithReturningHookRaisesNothing)
{
  GeErrorRecorder recorder;
  EXPECT_NO_THROW(odgeReportNotImplemented("set", OdGe::kLineSeg3d));
  ASSERT_EQ(GeErrorRecorder::codes().size(), 1u);
  EXPECT_EQ(GeErrorRecorder::codes()[0], eNotImplementedYet);
}

namespace
{
void throwInvalidInput(OdResult)
{
  throw OdError(eInvalidInput);
}
}  // namespace

TEST(GeContext, NotImplementedPassesOtherCodesOn)
{
  void (*previous)(OdResult) = OdGeContext::errorFunc;
  OdGeContext::errorFunc = &throwInvalidInput;
  try
  {
    odgeReportNotImplemented("set", OdGe::kLineSeg3d);
    ADD_FAILURE() << "nothing thrown";
  }
  catch (const OdError_GeNotImplemted&)
  {
    ADD_FAILURE() << "re-raised as not implemented";
  }
  catch (const OdError& e)
  {
    EXPECT_EQ(e.code(), eInvalidInput);
  }
  OdGeContext::errorFunc = previous;
}

TEST(GeContext, NotImplementedMessageIsReadLiterally)
{
  // Conversions other than the one for the code's text must not read arguments.
  const OdError_GeNotImplemted e = odgeThrowNotImplemented(OdString(L"%ls: 100%% at %d %s %ls"));
  EXPECT_EQ(e.code(), eNotImplementedYet);
  EXPECT_EQ(e.description(), OdString(L"Not implemented yet: 100% at %d %s %ls"));
  // A method name with a percent sign stays as it is.
  try
  {
    odgeReportNotImplemented("a%sb", OdGe::kPlane);
  }
  catch (const OdError& err)
  {
    EXPECT_EQ(err.description(), OdString(L"Not implemented yet method a%sb for Ge type kPlane"));
  }
}

TEST(GeContext, DoubleComparisons)
{
  EXPECT_TRUE(odIsZero(1e-10));
  EXPECT_TRUE(odIsZero(-1e-10));
  EXPECT_FALSE(odIsZero(1.0000001e-10));
  EXPECT_FALSE(odIsZero(std::nan("")));
  EXPECT_TRUE(odIsZero(0.5, 0.5));
  EXPECT_TRUE(odDoubleEqual(1.0, 1.0 + 5e-11));
  EXPECT_FALSE(odDoubleEqual(1.0, 1.001, 1e-4));
}

TEST(GeContext, InitModuleWritesTheTolerancesAgain)
{
  const OdGeTol savedDefault = OdGeContext::defaultTol;
  OdGeContext::defaultTol = OdGeTol(1e-3);
  OdGeContext::zeroTol = OdGeTol(1.0);
  odgeInitModule();
  EXPECT_EQ(OdGeContext::defaultTol.equalVector(), 1e-10);
  EXPECT_EQ(OdGeContext::defaultTol.equalPoint(), 1e-10);
  EXPECT_EQ(OdGeContext::zeroTol.equalVector(), 0.0);
  EXPECT_EQ(OdGeContext::zeroTol.equalPoint(), 0.0);
  OdGeContext::defaultTol = savedDefault;
}
