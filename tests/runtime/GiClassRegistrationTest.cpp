// Graphics-interface classes at run-time start: names, parents, creation and queryInterface.
#include <gtest/gtest.h>

#include "Ge/OdGeMatrix3d.h"
#include "Gi/OdGiContext.h"
#include "Gi/OdGiDrawable.h"
#include "Gi/OdGiHatchPattern.h"
#include "Gi/OdGiRasterImageParam.h"
#include "Gi/OdGiSubEntityTraits.h"
#include "Gi/OdGiViewport.h"
#include "Gi/OdGiViewportDraw.h"
#include "Gi/OdGiViewportGeometry.h"
#include "Gi/OdGiWorldDraw.h"
#include "Gi/OdGiWorldDraw_.h"
#include "Gi/OdGiWorldGeometry.h"
#include "OdRasterProcessingServices.h"
#include "OdRxClass.h"
#include "OdRxDictionary.h"
#include "OdRxDynamicLinker.h"
#include "OdStaticRxObject.h"
#include "OdString.h"
#include "RxInit.h"
#include "RxSystemRegistry.h"
#include "RxSystemServicesImpl.h"
#include "GiNullWorldDraw.h"
#include "RuntimeTestSupport.h"

namespace
{
class GiClassRegistrationTest : public ::testing::Test
{
 protected:
  void SetUp() override { ASSERT_TRUE(odrxStartRuntime(&m_services)); }
  void TearDown() override
  {
    while (odrxGetDynamicLinker()) odrxStopRuntime();
  }

  static const OdRxClass* lookUp(const wchar_t* name)
  {
    OdRxObjectPtr pEntry = odrxGetClassDictionary()->getAt(name);
    return dynamic_cast<const OdRxClass*>(pEntry.get());
  }

  OdStaticRxObject<RxSystemServicesImpl> m_services;
};

TEST_F(GiClassRegistrationTest, ClassesAreRegisteredUnderTheirNamesWithTheirParents)
{
  struct Case
  {
    const wchar_t* name;
    OdRxClass* (*classDesc)();
    OdRxClass* (*parentDesc)();
  };
  const Case cases[] = {
      {L"OdGiContext", &OdGiContext::classDesc, &OdRxObject::classDesc},
      {L"OdGiCommonDraw", &OdGiCommonDraw::classDesc, &OdRxObject::classDesc},
      {L"OdGiWorldDraw", &OdGiWorldDraw::classDesc, &OdGiCommonDraw::classDesc},
      {L"OdGiViewportDraw", &OdGiViewportDraw::classDesc, &OdGiCommonDraw::classDesc},
      {L"OdGiGeometry", &OdGiGeometry::classDesc, &OdRxObject::classDesc},
      {L"OdGiWorldGeometry", &OdGiWorldGeometry::classDesc, &OdGiGeometry::classDesc},
      {L"OdGiViewportGeometry", &OdGiViewportGeometry::classDesc, &OdGiGeometry::classDesc},
      {L"OdGiDrawableTraits", &OdGiDrawableTraits::classDesc, &OdRxObject::classDesc},
      {L"OdGiSubEntityTraits", &OdGiSubEntityTraits::classDesc, &OdGiDrawableTraits::classDesc},
      {L"OdGiViewport", &OdGiViewport::classDesc, &OdRxObject::classDesc},
      {L"OdGiRasterImage", &OdGiRasterImage::classDesc, &OdRxObject::classDesc},
      {L"OdGiRasterImageParam", &OdGiRasterImageParam::classDesc, &OdGiRasterImage::classDesc},
      {L"OdRasterProcessingServices", &OdRasterProcessingServices::classDesc,
       &OdRxModule::classDesc},
      {L"OdGiFill", &OdGiFill::classDesc, &OdRxObject::classDesc},
      {L"OdGiHatchPattern", &OdGiHatchPattern::classDesc, &OdGiFill::classDesc},
  };
  for (const Case& c : cases)
  {
    const OdRxClass* pClass = lookUp(c.name);
    ASSERT_NE(nullptr, pClass) << c.name;
    EXPECT_EQ(c.classDesc(), pClass) << c.name;
    EXPECT_EQ(c.parentDesc(), pClass->parent()) << c.name;
    EXPECT_EQ(0, pClass->getClassVersion()) << c.name;
    EXPECT_EQ(0u, pClass->customFlags()) << c.name;
    EXPECT_TRUE(pClass->dxfName().isEmpty()) << c.name;
  }
}

TEST_F(GiClassRegistrationTest, EveryGraphicsInterfaceClassHasItsParent)
{
  const wchar_t* const pairs[][2] = {
      {L"OdGiMaterialTraits", L"OdGiDrawableTraits"},
      {L"OdGiLightTraits", L"OdGiDrawableTraits"},
      {L"OdGiViewportTraits", L"OdGiDrawableTraits"},
      {L"OdGiStandardLightTraits", L"OdGiLightTraits"},
      {L"OdGiPointLightTraits", L"OdGiStandardLightTraits"},
      {L"OdGiSpotLightTraits", L"OdGiStandardLightTraits"},
      {L"OdGiDistantLightTraits", L"OdGiStandardLightTraits"},
      {L"OdGiWebLightTraits", L"OdGiPointLightTraits"},
      {L"OdGiMentalRayRenderSettingsTraits", L"OdGiRenderSettingsTraits"},
      {L"OdGiRapidRTRenderSettingsTraits", L"OdGiRenderSettingsTraits"},
      {L"OdGiIBLBackgroundTraits", L"OdGiDrawableTraits"},
      {L"OdGiImageTexture", L"OdGiMaterialTexture"},
      {L"OdGiProceduralTexture", L"OdGiMaterialTexture"},
      {L"OdGiImageFileTexture", L"OdGiImageTexture"},
      {L"OdGiRasterImageTexture", L"OdGiImageTexture"},
      {L"OdGiWoodTexture", L"OdGiProceduralTexture"},
      {L"OdGiMarbleTexture", L"OdGiProceduralTexture"},
      {L"OdGiGenericTexture", L"OdGiProceduralTexture"},
      {L"OdGiPhotographicExposureParameters", L"OdGiToneOperatorParameters"},
      {L"OdGiLightTraitsVpDep", L"OdGiDrawableTraits"},
  };
  for (const auto& pair : pairs)
  {
    const OdRxClass* pClass = lookUp(pair[0]);
    ASSERT_NE(nullptr, pClass) << pair[0];
    ASSERT_NE(nullptr, pClass->parent()) << pair[0];
    EXPECT_EQ(std::wstring(pair[1]), text(pClass->parent()->name())) << pair[0];
  }
}

TEST_F(GiClassRegistrationTest, HatchPatternsAreMadeByTheirDescriptor)
{
  const OdRxClass* pClass = lookUp(L"OdGiHatchPattern");
  ASSERT_NE(nullptr, pClass);
  OdGiHatchPatternPtr pPattern = OdGiHatchPatternPtr(pClass->create());
  ASSERT_FALSE(pPattern.isNull());
  EXPECT_TRUE(pPattern->patternLines().isEmpty());
  EXPECT_EQ(0.0, pPattern->deviation());

  // Seen as a fill: the same object with one more reference.
  OdRxObject* pFill = pPattern->queryInterface(OdGiFill::classDesc());
  EXPECT_EQ(static_cast<OdRxObject*>(pPattern.get()), pFill);
  EXPECT_EQ(2, pPattern->refCount());
  pFill->release();
  EXPECT_EQ(nullptr, pPattern->queryInterface(OdGiContext::classDesc()));
  EXPECT_EQ(1, pPattern->refCount());
}

TEST_F(GiClassRegistrationTest, RegisteringTwiceAndUnregisteringTwiceAreRefused)
{
  OdRxClass* pFirst = OdGiFill::classDesc();
  EXPECT_EQ(eExtendedError, errorCode([] { OdGiFill::registerClass(); }));
  EXPECT_EQ(pFirst, OdGiFill::classDesc());

  // Drawables are registered by the database modules, not by the run time.
  ASSERT_EQ(nullptr, OdGiDrawable::classDesc());
  EXPECT_EQ(eNotInitializedYet, errorCode([] { OdGiDrawable::unregisterClass(); }));
  OdGiDrawable::registerClass();
  EXPECT_EQ(L"AcGiDrawable", text(OdGiDrawable::classDesc()->name()));
  OdGiDrawable::unregisterClass();
  EXPECT_EQ(nullptr, OdGiDrawable::classDesc());
}

// A joined world draw: every operation a stub, only its identity matters here.
class JoinedDraw : public GiNullWorldDraw
{
 public:
  OdGiRegenType regenType() const override { return kOdGiForExtents; }
  OdUInt32 numberOfIsolines() const override { return 0; }
  OdGeMatrix3d getModelToWorldTransform() const override;
  OdGeMatrix3d getWorldToModelTransform() const override;
};

TEST_F(GiClassRegistrationTest, JoinedDrawAnswersForBothInterfaces)
{
  OdStaticRxObject<JoinedDraw> joined;
  OdGiWorldDraw* pDraw = &joined;
  EXPECT_EQ(OdGiWorldDraw::classDesc(), pDraw->getRxClass());
  struct Case
  {
    OdRxClass* (*classDesc)();
    bool bAnswers;
  };
  const Case cases[] = {{&OdGiWorldDraw::classDesc, true},    {&OdGiCommonDraw::classDesc, true},
                        {&OdGiWorldGeometry::classDesc, true}, {&OdGiGeometry::classDesc, true},
                        {&OdGiViewportDraw::classDesc, false}, {&OdGiFill::classDesc, false}};
  for (const Case& c : cases)
  {
    OdRxObject* pAnswer = pDraw->queryInterface(c.classDesc());
    EXPECT_EQ(c.bAnswers, pAnswer != nullptr) << text(c.classDesc()->name());
    if (pAnswer) pAnswer->release();
  }
  OdRxObject* pGeometry = pDraw->queryInterface(OdGiWorldGeometry::classDesc());
  EXPECT_EQ(static_cast<OdRxObject*>(static_cast<OdGiWorldGeometry*>(&joined)), pGeometry);
}
}  // namespace

OdGeMatrix3d JoinedDraw::getModelToWorldTransform() const { return OdGeMatrix3d(); }
OdGeMatrix3d JoinedDraw::getWorldToModelTransform() const { return OdGeMatrix3d(); }
