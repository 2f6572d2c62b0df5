// Fills and hatch patterns: equality with tolerance, copying, and the byte form.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "Gi/OdGiHatchPattern.h"
#include "OdError.h"
#include "OdString.h"
#include "RuntimeTestSupport.h"

namespace
{
class OdGiFillTest : public ::testing::Test
{
 protected:
  static OdHatchPatternLine line(double angle, double dash)
  {
    OdHatchPatternLine result;
    result.m_dLineAngle = angle;
    result.m_basePoint.set(1.0, 2.0);
    result.m_patternOffset.set(0.5, 3.0);
    result.m_dashes.append(dash);
    result.m_dashes.append(-0.25);
    return result;
  }

  static OdGiHatchPatternPtr pattern()
  {
    OdGiHatchPatternPtr pPattern = OdGiHatchPattern::createObject();
    pPattern->patternLines().append(line(0.5, 1.0));
    pPattern->patternLines().append(line(1.5, 2.0));
    pPattern->setDeviation(0.01);
    return pPattern;
  }

  ScopedClass m_fill{&OdGiFill::classDesc, &OdGiFill::registerClass, &OdGiFill::unregisterClass};
  ScopedClass m_pattern{&OdGiHatchPattern::classDesc, &OdGiHatchPattern::registerClass,
                        &OdGiHatchPattern::unregisterClass};
};

TEST_F(OdGiFillTest, CreatedThroughTheDescriptorWithDefaults)
{
  OdGiHatchPatternPtr pPattern = OdGiHatchPattern::createObject();
  EXPECT_EQ(0.0, pPattern->deviation());
  EXPECT_TRUE(pPattern->patternLines().isEmpty());
  EXPECT_FALSE(pPattern->isDeviceScaled());
  EXPECT_EQ(1, pPattern->refCount());
  EXPECT_EQ(0.0, OdGiFill::createObject()->deviation());
}

TEST_F(OdGiFillTest, FillSavesAsNineBytesAndLoadsBack)
{
  OdGiFillPtr pFill = OdGiFill::createObject();
  pFill->setDeviation(0.5);
  OdUInt8Array bytes;
  pFill->saveTo(bytes);
  ASSERT_EQ(9u, bytes.size());
  EXPECT_EQ(0, bytes[0]);
  // 0.5 is 0x3FE0000000000000, little-endian.
  const OdUInt8 expected[8] = {0, 0, 0, 0, 0, 0, 0xE0, 0x3F};
  EXPECT_EQ(0, std::memcmp(expected, bytes.asArrayPtr() + 1, 8));

  OdGiFillPtr pLoaded = OdGiFill::createObject();
  pLoaded->loadFrom(bytes.asArrayPtr());
  EXPECT_TRUE(pLoaded->isEqual(pFill));
  EXPECT_EQ(0.5, pLoaded->deviation());
}

TEST_F(OdGiFillTest, HatchPatternRoundTrip)
{
  OdGiHatchPatternPtr pEmpty = OdGiHatchPattern::createObject();
  OdUInt8Array bytes;
  pEmpty->saveTo(bytes);
  EXPECT_EQ(18u, bytes.size());

  OdGiHatchPatternPtr pPattern = pattern();
  pPattern->setDeviceScaled(true);
  bytes.clear();
  pPattern->saveTo(bytes);
  // 1 + 4 + 4 + 2 x (40 + 4 + 2 x 8) + 9.
  ASSERT_EQ(138u, bytes.size());
  EXPECT_EQ(1, bytes[0]);
  EXPECT_EQ(1, bytes[1]);
  EXPECT_EQ(2, bytes[5]);

  OdGiHatchPatternPtr pLoaded = OdGiHatchPattern::createObject();
  pLoaded->loadFrom(bytes.asArrayPtr());
  EXPECT_TRUE(pLoaded->isEqual(pPattern));
  EXPECT_TRUE(pLoaded->isDeviceScaled());
  ASSERT_EQ(2u, pLoaded->patternLines().size());
  EXPECT_EQ(2.0, pLoaded->patternLines()[1].m_dashes[0]);
  EXPECT_EQ(0.01, pLoaded->deviation());

  // Loading fewer lines shrinks the array.
  pEmpty->saveTo(bytes = OdUInt8Array());
  pLoaded->loadFrom(bytes.asArrayPtr());
  EXPECT_TRUE(pLoaded->patternLines().isEmpty());
  EXPECT_FALSE(pLoaded->isDeviceScaled());
}

TEST_F(OdGiFillTest, BadVersionBytesAreRefused)
{
  OdGiHatchPatternPtr pPattern = pattern();
  const OdUInt8 two[9] = {2, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(eInvalidInput, errorCode([&] { pPattern->loadFrom(two); }));
  EXPECT_TRUE(pPattern->isEqual(pattern()));

  OdGiFillPtr pFill = OdGiFill::createObject();
  pFill->setDeviation(3.0);
  EXPECT_EQ(eInvalidInput, errorCode([&] { pFill->loadFrom(two); }));
  EXPECT_EQ(3.0, pFill->deviation());

  // A hatch pattern whose fill part has a bad version: the lines stay.
  OdUInt8Array bytes;
  pattern()->saveTo(bytes);
  bytes[bytes.size() - 9] = 7;
  OdGiHatchPatternPtr pLoaded = OdGiHatchPattern::createObject();
  EXPECT_EQ(eInvalidInput, errorCode([&] { pLoaded->loadFrom(bytes.asArrayPtr()); }));
  EXPECT_EQ(2u, pLoaded->patternLines().size());
}

TEST_F(OdGiFillTest, EqualityUsesTheToleranceAndTheClass)
{
  struct Case
  {
    double dashDelta;
    bool bEqual;
  };
  const Case cases[] = {{0.0, true}, {5e-11, true}, {-5e-11, true}, {2e-10, false}, {-2e-10, false}};
  for (const Case& c : cases)
  {
    OdGiHatchPatternPtr pA = pattern();
    OdGiHatchPatternPtr pB = pattern();
    pB->patternLines()[1].m_dashes[1] += c.dashDelta;
    EXPECT_EQ(c.bEqual, pA->isEqual(pB)) << c.dashDelta;
    EXPECT_EQ(!c.bEqual, pA->isNotEqual(pB)) << c.dashDelta;
  }

  OdGiHatchPatternPtr pA = pattern();
  OdGiHatchPatternPtr pB = pattern();
  pB->setDeviceScaled(true);
  EXPECT_FALSE(pA->isEqual(pB));
  pB = pattern();
  pB->patternLines()[0].m_dashes.append(1.0);
  EXPECT_FALSE(pA->isEqual(pB));
  pB = pattern();
  pB->patternLines()[0].m_basePoint.y += 1e-9;
  EXPECT_FALSE(pA->isEqual(pB));

  // A fill and a hatch pattern with the same deviation differ by class.
  OdGiFillPtr pFill = OdGiFill::createObject();
  pFill->setDeviation(pA->deviation());
  EXPECT_FALSE(pFill->isEqual(pA));
  EXPECT_TRUE(pFill->isNotEqual(pA));
  EXPECT_FALSE(pA->isEqual(pFill));

  // A NaN deviation equals nothing, not even itself.
  OdGiFillPtr pNan = OdGiFill::createObject();
  pNan->setDeviation(std::numeric_limits<double>::quiet_NaN());
  EXPECT_FALSE(pNan->isEqual(pFill));
  EXPECT_FALSE(pNan->isEqual(pNan));
  EXPECT_TRUE(pNan->isNotEqual(pFill));
  EXPECT_FALSE(pFill->isEqual(nullptr));
}

TEST_F(OdGiFillTest, CopyAndClone)
{
  OdGiHatchPatternPtr pSource = pattern();
  pSource->setDeviceScaled(true);
  OdGiHatchPatternPtr pClone = OdGiHatchPatternPtr(pSource->clone());
  ASSERT_FALSE(pClone.isNull());
  EXPECT_TRUE(pClone->isEqual(pSource));
  // The lines are shared until one side changes.
  EXPECT_EQ(pSource->patternLines().asArrayPtr(), pClone->patternLines().asArrayPtr());
  pClone->patternLines()[0].m_dLineAngle = 3.0;
  EXPECT_EQ(0.5, pSource->patternLines()[0].m_dLineAngle);

  // A fill copies the deviation from a hatch pattern (which is a fill).
  OdGiFillPtr pFill = OdGiFill::createObject();
  pFill->copyFrom(pSource);
  EXPECT_EQ(0.01, pFill->deviation());

  // A hatch pattern cannot copy a plain fill, nor a null source.
  EXPECT_EQ(eNotApplicable, errorCode([&] { pSource->copyFrom(pFill); }));
  EXPECT_EQ(eNotApplicable, errorCode([&] { pFill->copyFrom(nullptr); }));
  EXPECT_EQ(eNotApplicable, errorCode([&] { pFill->copyFrom(OdGiFill::classDesc()); }));
}
}  // namespace
