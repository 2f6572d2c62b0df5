// Tone-operator parameters: creation through their classes, defaults, range checks and copying.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "Gi/OdGiPhotographicExposureParameters.h"
#include "OdRxClass.h"
#include "OdRxDictionary.h"
#include "OdRxDynamicLinker.h"
#include "OdStaticRxObject.h"
#include "RuntimeTestSupport.h"
#include "RxInit.h"
#include "RxSystemRegistry.h"
#include "RxSystemServicesImpl.h"

namespace
{
class ToneOperatorParametersTest : public ::testing::Test
{
 protected:
  void SetUp() override { ASSERT_TRUE(odrxStartRuntime(&m_services)); }
  void TearDown() override
  {
    while (odrxGetDynamicLinker()) odrxStopRuntime();
  }

  // A new object made by the class registered under the name.
  static OdRxObjectPtr createByName(const wchar_t* name)
  {
    OdRxObjectPtr pEntry = odrxGetClassDictionary()->getAt(name);
    const OdRxClass* pClass = dynamic_cast<const OdRxClass*>(pEntry.get());
    return pClass ? pClass->create() : OdRxObjectPtr();
  }

  OdStaticRxObject<RxSystemServicesImpl> m_services;
};

void expectBasicDefaults(const OdGiToneOperatorParameters& p)
{
  EXPECT_TRUE(p.enabled());
  EXPECT_FALSE(p.option71());
  EXPECT_FALSE(p.option72());
  OdCmEntityColor white;
  white.setRGB(255, 255, 255);
  EXPECT_EQ(white, p.color());
  EXPECT_EQ(0, p.option73());
  EXPECT_EQ(65.0, p.brightness());
  EXPECT_EQ(50.0, p.contrast());
  EXPECT_EQ(1.0, p.midToneFactor());
  EXPECT_EQ(2u, p.mode74());
}

TEST_F(ToneOperatorParametersTest, BothClassesCreateObjectsWithTheDefaults)
{
  OdRxObjectPtr pPlain = createByName(L"OdGiToneOperatorParameters");
  const OdGiToneOperatorParameters* pBasic =
      dynamic_cast<const OdGiToneOperatorParameters*>(pPlain.get());
  ASSERT_NE(nullptr, pBasic);
  EXPECT_EQ(nullptr, dynamic_cast<const OdGiPhotographicExposureParameters*>(pBasic));
  expectBasicDefaults(*pBasic);

  OdRxObjectPtr pObject = createByName(L"OdGiPhotographicExposureParameters");
  const OdGiPhotographicExposureParameters* pPhoto =
      dynamic_cast<const OdGiPhotographicExposureParameters*>(pObject.get());
  ASSERT_NE(nullptr, pPhoto);
  expectBasicDefaults(*pPhoto);
  EXPECT_EQ(8.8, pPhoto->exposure());
  EXPECT_EQ(6500.0, pPhoto->colorTemperature());
  // Seen as the base class: the same object.
  OdRxObject* pAsBase = pObject->queryInterface(OdGiToneOperatorParameters::classDesc());
  EXPECT_EQ(pObject.get(), pAsBase);
  if (pAsBase) pAsBase->release();
}

// Each range-checked setter at and beyond its bounds: an accepted value is
// stored, a refused one (NaN and infinities included) leaves the default.
TEST_F(ToneOperatorParametersTest, RangeCheckedSettersRefuseValuesOutsideTheirRange)
{
  typedef OdGiPhotographicExposureParameters P;
  struct Case
  {
    const char* what;
    std::function<bool(P&, double)> set;
    std::function<double(const P&)> get;
    double value;
    bool accepted;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  auto brightness = [](P& p, double v) { return p.setBrightness(v); };
  auto contrast = [](P& p, double v) { return p.setContrast(v); };
  auto midTone = [](P& p, double v) { return p.setMidToneFactor(v); };
  auto mode = [](P& p, double v) { return p.setMode74(OdUInt32(v)); };
  auto exposure = [](P& p, double v) { return p.setExposure(v); };
  auto kelvin = [](P& p, double v) { return p.setColorTemperature(v); };
  auto getBrightness = [](const P& p) { return p.brightness(); };
  auto getContrast = [](const P& p) { return p.contrast(); };
  auto getMidTone = [](const P& p) { return p.midToneFactor(); };
  auto getMode = [](const P& p) { return double(p.mode74()); };
  auto getExposure = [](const P& p) { return p.exposure(); };
  auto getKelvin = [](const P& p) { return p.colorTemperature(); };
  const std::vector<Case> cases = {
      {"brightness 0", brightness, getBrightness, 0.0, true},
      {"brightness 200", brightness, getBrightness, 200.0, true},
      {"brightness -0.5", brightness, getBrightness, -0.5, false},
      {"brightness 200.5", brightness, getBrightness, 200.5, false},
      {"brightness NaN", brightness, getBrightness, nan, false},
      {"brightness inf", brightness, getBrightness, inf, false},
      {"contrast 100", contrast, getContrast, 100.0, true},
      {"contrast 101", contrast, getContrast, 101.0, false},
      {"contrast -1", contrast, getContrast, -1.0, false},
      {"mid-tone 0.01", midTone, getMidTone, 0.01, true},
      {"mid-tone 20", midTone, getMidTone, 20.0, true},
      {"mid-tone 0", midTone, getMidTone, 0.0, false},
      {"mid-tone 20.5", midTone, getMidTone, 20.5, false},
      {"mid-tone NaN", midTone, getMidTone, nan, false},
      {"mode 0", mode, getMode, 0.0, true},
      {"mode 3", mode, getMode, 3.0, false},
      {"exposure -6", exposure, getExposure, -6.0, true},
      {"exposure 21", exposure, getExposure, 21.0, true},
      {"exposure -6.5", exposure, getExposure, -6.5, false},
      {"exposure -inf", exposure, getExposure, -inf, false},
      {"colour temperature 1000", kelvin, getKelvin, 1000.0, true},
      {"colour temperature 20000", kelvin, getKelvin, 20000.0, true},
      {"colour temperature 999", kelvin, getKelvin, 999.0, false},
      {"colour temperature NaN", kelvin, getKelvin, nan, false},
  };
  for (const Case& c : cases)
  {
    OdStaticRxObject<P> params;
    const double before = c.get(params);
    EXPECT_EQ(c.accepted, c.set(params, c.value)) << c.what;
    EXPECT_EQ(c.accepted ? c.value : before, c.get(params)) << c.what;
  }
}

TEST_F(ToneOperatorParametersTest, CopyingTakesTheExposureOnlyBetweenPhotographicObjects)
{
  OdStaticRxObject<OdGiPhotographicExposureParameters> source;
  source.setEnabled(false);
  source.setOption71(true);
  source.setOption72(true);
  OdCmEntityColor green;
  green.setRGB(0, 255, 0);
  source.setColor(green);
  source.setOption73(1);
  source.setBrightness(120.0);
  source.setContrast(30.0);
  source.setMidToneFactor(2.5);
  source.setMode74(0);
  source.setExposure(10.0);
  source.setColorTemperature(5000.0);

  auto expectBasicCopied = [&](const OdGiToneOperatorParameters& p)
  {
    EXPECT_FALSE(p.enabled());
    EXPECT_TRUE(p.option71());
    EXPECT_TRUE(p.option72());
    EXPECT_EQ(green, p.color());
    EXPECT_EQ(1, p.option73());
    EXPECT_EQ(120.0, p.brightness());
    EXPECT_EQ(30.0, p.contrast());
    EXPECT_EQ(2.5, p.midToneFactor());
    EXPECT_EQ(0u, p.mode74());
  };

  OdStaticRxObject<OdGiPhotographicExposureParameters> photo;
  photo.copyFrom(&source);
  expectBasicCopied(photo);
  EXPECT_EQ(10.0, photo.exposure());
  EXPECT_EQ(5000.0, photo.colorTemperature());

  OdStaticRxObject<OdGiToneOperatorParameters> plain;
  plain.copyFrom(&source);
  expectBasicCopied(plain);

  // From plain parameters a photographic object keeps its own exposure.
  OdStaticRxObject<OdGiPhotographicExposureParameters> other;
  other.setExposure(-2.0);
  other.copyFrom(&plain);
  expectBasicCopied(other);
  EXPECT_EQ(-2.0, other.exposure());
  EXPECT_EQ(6500.0, other.colorTemperature());

  // Anything else is refused and nothing changes.
  OdStaticRxObject<OdGiToneOperatorParameters> target;
  EXPECT_EQ(eNotApplicable, errorCode([&] { target.copyFrom(&m_services); }));
  EXPECT_EQ(eNotApplicable, errorCode([&] { target.copyFrom(nullptr); }));
  expectBasicDefaults(target);
}
}  // namespace
