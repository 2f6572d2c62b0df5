// Hatch data: the defaults of a new hatch, deep copies of its loops, loop and seed point access, the gradient definition.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "../../DbClassesTestSupport.h"
#include "Ge/OdGeLineSeg2d.h"
#include "Ge/OdGePlane.h"
#include "Ge/OdGeSegmentChain2d.h"
#include "OdDbHatch.h"
#include "OdDbHatchImpl.h"
#include "OdError.h"

namespace hatch_data_test
{
OdResult errorCode(const std::function<void()>& call)
{
  try
  {
    call();
  }
  catch (const OdError& e)
  {
    return e.code();
  }
  return eOk;
}

class HatchData : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addObjectCoreClasses(*s_classes).add<OdDbEntity>().add<OdDbHatch>();
  }
  static void TearDownTestSuite()
  {
    delete s_classes;
    s_classes = nullptr;
  }
  static ScopedClasses* s_classes;

  // A hatch with an edge loop (a line) and a polyline loop (a triangle).
  static OdDbHatchPtr twoLoops()
  {
    OdDbHatchPtr pHatch = OdDbHatch::createObject();
    OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(pHatch.get());
    OdDbHatchImpl::Loop edges;
    edges.m_nType = OdDbHatch::kExternal | 0x40 | 0x4000;
    edges.m_pEdges = new OdDbHatchImpl::EdgeArray;
    edges.m_pEdges->append(new OdGeLineSeg2d(OdGePoint2d(0, 0), OdGePoint2d(4, 0)));
    pImpl->m_loops.append(edges);
    OdDbHatchImpl::Loop chain;
    chain.m_nType = OdDbHatch::kPolyline;
    chain.m_pPolyline = new OdGeSegmentChain2d;
    chain.m_pPolyline->vertices().append(OdGePoint2d(0, 0));
    chain.m_pPolyline->vertices().append(OdGePoint2d(1, 0));
    chain.m_pPolyline->vertices().append(OdGePoint2d(0, 1));
    chain.m_pPolyline->bulges().append(0.0);
    chain.m_pPolyline->bulges().append(0.5);
    chain.m_pPolyline->bulges().append(0.0);
    chain.m_pPolyline->setClosed(true);
    pImpl->m_loops.append(chain);
    return pHatch;
  }
};
ScopedClasses* HatchData::s_classes = nullptr;

TEST_F(HatchData, NewHatchHasTheDefaults)
{
  OdDbHatchPtr pHatch = OdDbHatch::createObject();
  EXPECT_EQ(OdDbHatch::kUserDefined, pHatch->patternType());
  EXPECT_EQ(OdDbHatch::kNormal, pHatch->hatchStyle());
  EXPECT_EQ(1.0, pHatch->patternScale());
  EXPECT_EQ(0.0, pHatch->patternAngle());
  EXPECT_TRUE(pHatch->associative());
  EXPECT_FALSE(pHatch->isSolidFill());
  EXPECT_FALSE(pHatch->patternDouble());
  EXPECT_TRUE(pHatch->getGradientOneColorMode());
  EXPECT_TRUE(pHatch->isHatch());
  EXPECT_FALSE(pHatch->isGradient());
  EXPECT_EQ(OdDbHatch::kHatchObject, pHatch->hatchObjectType());
  EXPECT_EQ(0, pHatch->numLoops());
  EXPECT_EQ(0, pHatch->numSeedPoints());
  EXPECT_TRUE(pHatch->patternLines().isEmpty());
  EXPECT_TRUE(pHatch->patternName().isEmpty());
  EXPECT_EQ(OdGeVector3d::kZAxis, pHatch->normal());
  EXPECT_EQ(0.0, pHatch->elevation());
  EXPECT_TRUE(pHatch->isPlanar());

  const OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(pHatch.get());
  EXPECT_FALSE(pImpl->m_bLinesValid);
  EXPECT_FALSE(pImpl->m_bPatternSuppressed);
  EXPECT_TRUE(pImpl->m_pFillCache.isNull());
  EXPECT_TRUE(pImpl->m_offsetVector.isZeroLength());
  EXPECT_EQ(0.0, pImpl->m_dPixelSize);
}

TEST_F(HatchData, CopiedLoopArrayOwnsItsGeometry)
{
  OdDbHatchPtr pFirst = twoLoops();
  // Copies of the array share it until written; the write makes deep copies.
  OdDbHatchImpl::LoopArray copy = OdDbHatchImpl::getImpl(pFirst.get())->m_loops;
  OdDbHatchImpl::Loop& copiedEdges = copy[0];
  ASSERT_NE(nullptr, copiedEdges.m_pEdges);
  static_cast<OdGeLineSeg2d*>((*copiedEdges.m_pEdges)[0])->set(OdGePoint2d(7, 7), OdGePoint2d(8, 8));

  OdDbHatch::EdgeArray firstEdges;
  pFirst->getLoopAt(0, firstEdges);
  ASSERT_EQ(1u, firstEdges.length());
  EXPECT_EQ(OdGePoint2d(0, 0), static_cast<OdGeLineSeg2d*>(firstEdges[0])->startPoint());

  pFirst.release();
  ASSERT_NE(nullptr, copy[1].m_pPolyline);
  EXPECT_EQ(3u, copy[1].m_pPolyline->vertices().length());
  EXPECT_EQ(0.5, copy[1].m_pPolyline->bulges()[1]);
}

TEST_F(HatchData, LoopAccessChecksIndexAndForm)
{
  OdDbHatchPtr pHatch = twoLoops();
  OdDbHatch::EdgeArray edges;
  OdGePoint2dArray vertices;
  OdGeDoubleArray bulges;
  struct Case
  {
    const char* name;
    std::function<void()> call;
    OdResult code;
  };
  const Case cases[] = {
      {"type at -1", [&] { pHatch->loopTypeAt(-1); }, eInvalidIndex},
      {"type at count", [&] { pHatch->loopTypeAt(2); }, eInvalidIndex},
      {"edges of a polyline loop", [&] { pHatch->getLoopAt(1, edges); }, eNotApplicable},
      {"chain of an edge loop", [&] { pHatch->getLoopAt(0, vertices, bulges); }, eNotApplicable},
      {"edges at count", [&] { pHatch->getLoopAt(2, edges); }, eInvalidIndex},
      {"remove at count", [&] { pHatch->removeLoopAt(2); }, eInvalidIndex},
      {"ids at -1", [&] { OdDbObjectIdArray ids; pHatch->getAssocObjIdsAt(-1, ids); }, eInvalidIndex},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.code, errorCode(c.call));
  }
  // Undefined type bits are kept as they are.
  EXPECT_EQ(OdDbHatch::kExternal | 0x40 | 0x4000, pHatch->loopTypeAt(0));

  pHatch->removeLoopAt(0);
  pHatch->removeLoopAt(0);
  EXPECT_EQ(eNotApplicable, errorCode([&] { pHatch->removeLoopAt(0); }));
}

TEST_F(HatchData, SeedPointsAndPlane)
{
  OdDbHatchPtr pHatch = OdDbHatch::createObject();
  EXPECT_EQ(eNotApplicable, errorCode([&] { pHatch->removeSeedPointAt(0); }));
  pHatch->appendSeedPoint(OdGePoint2d(1, 2));
  pHatch->appendSeedPoint(OdGePoint2d(3, 4));
  EXPECT_EQ(eInvalidIndex, errorCode([&] { pHatch->getSeedPointAt(2); }));
  EXPECT_EQ(eInvalidIndex, errorCode([&] { pHatch->setSeedPointAt(-1, OdGePoint2d()); }));
  pHatch->setSeedPointAt(1, OdGePoint2d(5, 6));
  EXPECT_EQ(OdGePoint2d(5, 6), pHatch->getSeedPointAt(1));
  pHatch->removeSeedPointAt(0);
  ASSERT_EQ(1, pHatch->numSeedPoints());
  EXPECT_EQ(OdGePoint2d(5, 6), pHatch->getSeedPointAt(0));

  // The normal is kept as given; the plane passes through elevation * normal.
  pHatch->setNormal(OdGeVector3d(0, 0, 2));
  pHatch->setElevation(3.0);
  EXPECT_EQ(OdGeVector3d(0, 0, 2), pHatch->normal());
  OdGePlane plane;
  OdDb::Planarity planarity = OdDb::kNonPlanar;
  EXPECT_EQ(eOk, pHatch->getPlane(plane, planarity));
  EXPECT_EQ(OdDb::kPlanar, planarity);
  EXPECT_NEAR(6.0, plane.pointOnPlane().z, 1e-12);
}

TEST_F(HatchData, ChangesOfLoopsStyleAndSeedsEmptyTheEvaluation)
{
  OdDbHatchPtr pHatch = twoLoops();
  OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(pHatch.get());
  const std::function<void()> changes[] = {
      [&] { pHatch->setHatchStyle(OdDbHatch::kOuter); },
      [&] { pHatch->appendSeedPoint(OdGePoint2d()); },
      [&] { pHatch->removeLoopAt(0); },
  };
  for (const auto& change : changes)
  {
    pImpl->m_lineStarts.append(OdGePoint2d());
    pImpl->m_lineEnds.append(OdGePoint2d());
    pImpl->m_bLinesValid = true;
    change();
    EXPECT_FALSE(pImpl->m_bLinesValid);
    EXPECT_TRUE(pImpl->m_lineStarts.isEmpty());
  }
  // The plane setters keep the evaluation.
  pImpl->m_bLinesValid = true;
  pHatch->setElevation(2.0);
  pHatch->setNormal(OdGeVector3d(0, 1, 0));
  EXPECT_TRUE(pImpl->m_bLinesValid);
}

TEST_F(HatchData, AssociativityWithoutDatabase)
{
  OdDbHatchPtr pHatch = twoLoops();
  OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(pHatch.get());
  pImpl->m_loops[0].m_sourceIds.append(OdDbObjectId());
  pImpl->m_loops[1].m_sourceIds.append(OdDbObjectId());
  OdDbObjectIdArray ids;
  pHatch->getAssocObjIds(ids);
  EXPECT_EQ(2u, ids.length());
  pHatch->setAssociative(false);
  EXPECT_FALSE(pHatch->associative());
  pHatch->getAssocObjIds(ids);
  EXPECT_TRUE(ids.isEmpty());
}

OdCmColor rgbColor(OdUInt8 r, OdUInt8 g, OdUInt8 b)
{
  OdCmColor color;
  color.setRGB(r, g, b);
  return color;
}

TEST_F(HatchData, GradientObjectTypeMakesAPredefinedSolid)
{
  OdDbHatchPtr pHatch = OdDbHatch::createObject();
  // Gradient setters refuse a hatch that is not a gradient.
  EXPECT_EQ(eNotApplicable, errorCode([&] { pHatch->setGradientAngle(0.5); }));
  EXPECT_EQ(eNotApplicable, errorCode([&] { pHatch->setGradient(0, OdString(L"LINEAR")); }));
  OdArray<OdCmColor> colors;
  OdGeDoubleArray values;
  EXPECT_EQ(eNotApplicable, errorCode([&] { pHatch->getGradientColors(colors, values); }));

  pHatch->setHatchObjectType(OdDbHatch::kGradientObject);
  EXPECT_TRUE(pHatch->isGradient());
  EXPECT_FALSE(pHatch->isHatch());
  EXPECT_TRUE(pHatch->isSolidFill());
  EXPECT_EQ(OdDbHatch::kPreDefined, pHatch->patternType());
  EXPECT_EQ(OdString(L"SOLID"), pHatch->patternName());

  // The gradient angle and the pattern angle are one field.
  pHatch->setGradientAngle(0.5);
  EXPECT_EQ(0.5, OdDbHatchImpl::getImpl(pHatch.get())->m_dPatternAngle);
  EXPECT_EQ(0.5, pHatch->gradientAngle());

  pHatch->setHatchObjectType(OdDbHatch::kHatchObject);
  EXPECT_FALSE(pHatch->isGradient());
  EXPECT_TRUE(pHatch->isSolidFill());
  EXPECT_EQ(OdString(L"SOLID"), pHatch->patternName());
}

TEST_F(HatchData, GradientColoursAreTwoWithEndValues)
{
  OdDbHatchPtr pHatch = OdDbHatch::createObject();
  pHatch->setHatchObjectType(OdDbHatch::kGradientObject);
  const OdCmColor colors[3] = {rgbColor(255, 0, 0), rgbColor(0, 0, 255), rgbColor(0, 255, 0)};
  struct Case
  {
    const char* name;
    unsigned int count;
    double values[3];
    OdResult code;
  };
  const Case cases[] = {
      {"one colour", 1, {0.0, 1.0, 1.0}, eInvalidInput},
      {"second value not 1", 2, {0.0, 0.9, 0.0}, eInvalidInput},
      {"first value not 0", 2, {0.1, 1.0, 0.0}, eInvalidInput},
      {"three colours", 3, {0.0, 0.5, 1.0}, eNotImplementedYet},
      {"two colours", 2, {0.0, 1.0, 0.0}, eOk},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.code, errorCode([&] { pHatch->setGradientColors(c.count, colors, c.values); }));
  }
  OdArray<OdCmColor> stored;
  OdGeDoubleArray values;
  pHatch->getGradientColors(stored, values);
  ASSERT_EQ(2u, stored.length());
  ASSERT_EQ(2u, values.length());
  EXPECT_EQ(255, stored[0].red());
  EXPECT_EQ(1.0, values[1]);

  struct Blend
  {
    double value;
    int r, g, b;
  };
  // 127.5 rounds up.
  for (const Blend& blend : {Blend{0.0, 255, 0, 0}, Blend{0.5, 128, 0, 128}, Blend{1.0, 0, 0, 255}})
  {
    OdCmColor color;
    pHatch->evaluateGradientColorAt(blend.value, color);
    EXPECT_EQ(OdCmEntityColor::kByColor, color.colorMethod());
    EXPECT_EQ(blend.r, color.red());
    EXPECT_EQ(blend.g, color.green());
    EXPECT_EQ(blend.b, color.blue());
  }
  OdCmColor color;
  for (double outside : {-0.01, 1.01, std::nan("")})
    EXPECT_EQ(eInvalidInput, errorCode([&] { pHatch->evaluateGradientColorAt(outside, color); }));
}

TEST_F(HatchData, GradientEndColoursByIndexAndByLayer)
{
  OdDbHatchImpl impl;
  OdCmColor byIndex;
  byIndex.setColorIndex(1);
  OdCmColor byLayer;
  byLayer.setColorMethod(OdCmEntityColor::kByLayer);
  impl.m_gradientColors.append(byIndex);
  impl.m_gradientColors.append(byLayer);
  int r0, g0, b0, r1, g1, b1;
  impl.gradientEndColors(r0, g0, b0, r1, g1, b1);
  const OdUInt32 red = OdCmEntityColor::lookUpRGB(1);
  EXPECT_EQ(int((red >> 16) & 0xFF), r0);
  EXPECT_EQ(int((red >> 8) & 0xFF), g0);
  EXPECT_EQ(int(red & 0xFF), b0);
  EXPECT_EQ(0, r1 + g1 + b1);
  impl.m_gradientColors.removeLast();
  EXPECT_EQ(eInvalidIndex, errorCode([&] { impl.gradientColorAt(0.5); }));
}

TEST_F(HatchData, GradientKindFromName)
{
  struct Case
  {
    const wchar_t* name;
    int kind;
    bool inverted;
  };
  const Case cases[] = {
      {L"LINEAR", OdDbHatch::kGradientLinear, false},
      {L"INVLINEAR", OdDbHatch::kGradientLinear, true},
      {L"CYLINDER", OdDbHatch::kGradientCylinder, false},
      {L"INVCYLINDER", OdDbHatch::kGradientCylinder, true},
      {L"INVHEMISPHERICAL", OdDbHatch::kGradientHemispherical, true},
      {L"SPHERICAL", OdDbHatch::kGradientSpherical, false},
      {L"CURVED", OdDbHatch::kGradientCurved, false},
      {L"Linear", OdDbHatch::kGradientUnknown, false},
      {L"", OdDbHatch::kGradientUnknown, false},
      {L"invLINEAR", OdDbHatch::kGradientUnknown, false},
  };
  OdDbHatchImpl impl;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(OdString(c.name).c_str());
    impl.m_sGradientName = c.name;
    int kind = -1;
    bool inverted = false;
    impl.parseGradientName(kind, inverted);
    EXPECT_EQ(c.kind, kind);
    EXPECT_EQ(c.inverted, inverted);
  }
}
}  // namespace hatch_data_test
