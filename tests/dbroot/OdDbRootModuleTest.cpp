// Start and stop of the root module: the shared classes, the registry entries
// and the view extension come and go with the module's holds.
#include <gtest/gtest.h>

#include "DbServicesTestSupport.h"
#include "Gi/OdGiDefaultContext.h"
#include "Gi/OdGiSelfGiDrawablePE.h"
#include "Gs/OdGsView.h"
#include "OdAbstractViewPE.h"
#include "OdDbBaseHatchPE.h"
#include "OdDbBaseLayoutPE.h"
#include "OdDbBaseMaterialPE.h"
#include "OdDbFontServices.h"
#include "OdDbRootModuleObject.h"
#include "OdDbUnderlayItem.h"
#include "OdFontTable.h"
#include "OdRxClass.h"
#include "OdRxDynamicLinker.h"
#include "OdShxFont.h"
#include "OdTrueTypeEngine.h"
#include "RxSystemRegistry.h"

namespace
{
using dbservices::RuntimeFixture;

class DbRootModuleTest : public RuntimeFixture
{
 protected:
  void TearDown() override
  {
    // A failing test may leave the module running.
    for (int i = 0; i < 4 && OdDbFontServices::classDesc(); ++i)
    {
      try
      {
        oddbUninitDbRoot();
      }
      catch (const OdError&)
      {
        break;
      }
    }
    RuntimeFixture::TearDown();
  }

  static bool registryHas(const wchar_t* key)
  {
    return !odrxGetSystemRegistry()->getAt(OdString(key)).isNull();
  }

  static bool started()
  {
    return OdShxFont::classDesc() && OdGiDefaultContext::classDesc() && OdDbBaseHatchPE::classDesc() &&
           OdGiSelfGiDrawablePE::classDesc() && OdDbUnderlayItem::classDesc() &&
           registryHas(L"TT_FONT_ENGINE") && registryHas(L"OdDbFontServices") && odGetFontTable();
  }

  static bool stopped()
  {
    return !OdShxFont::classDesc() && !OdGiDefaultContext::classDesc() &&
           !OdDbBaseHatchPE::classDesc() && !OdGiSelfGiDrawablePE::classDesc() &&
           !OdDbUnderlayItem::classDesc() && !registryHas(L"TT_FONT_ENGINE") &&
           !registryHas(L"OdDbFontServices") && !odGetFontTable();
  }
};

TEST_F(DbRootModuleTest, HoldsCountUntilTheLastStop)
{
  ASSERT_TRUE(stopped());
  oddbInitDbRoot();
  oddbInitDbRoot();
  EXPECT_TRUE(started());
  EXPECT_NE(odrxListModules().find(L"VE_DoVori.dll"), -1);

  oddbUninitDbRoot();
  EXPECT_TRUE(started()) << "one hold is left";

  oddbUninitDbRoot();
  EXPECT_TRUE(stopped());
  EXPECT_EQ(odrxListModules().find(L"VE_DoVori.dll"), -1);
  EXPECT_EQ(errorCode([] { oddbUninitDbRoot(); }), eNotInitializedYet);
}

TEST_F(DbRootModuleTest, RegistryEntriesHaveTheirClasses)
{
  oddbInitDbRoot();
  OdRxObjectPtr pEngine = odrxGetSystemRegistry()->getAt(L"TT_FONT_ENGINE");
  ASSERT_FALSE(pEngine.isNull());
  EXPECT_TRUE(pEngine->getRxClass()->isDerivedFrom(OdTrueTypeEngine::classDesc()));
  OdRxObjectPtr pServices = odrxGetSystemRegistry()->getAt(L"OdDbFontServices");
  ASSERT_FALSE(pServices.isNull());
  EXPECT_TRUE(pServices->getRxClass()->isDerivedFrom(OdDbFontServices::classDesc()));
  oddbUninitDbRoot();
}

TEST_F(DbRootModuleTest, GsViewsAnswerTheStaticViewExtension)
{
  oddbInitDbRoot();
  OdRxObjectPtr pFirst = OdGsView::classDesc()->getProtocolExtension(OdAbstractViewPE::classDesc());
  ASSERT_FALSE(pFirst.isNull());
  EXPECT_STREQ(L"OdAbstractViewPeForGsView", pFirst->getRxClass()->name().c_str());
  oddbUninitDbRoot();
  EXPECT_TRUE(OdGsView::classDesc()->getProtocolExtension(OdAbstractViewPE::classDesc()).isNull());

  // A second start hands out the same object.
  oddbInitDbRoot();
  EXPECT_EQ(pFirst.get(),
            OdGsView::classDesc()->getProtocolExtension(OdAbstractViewPE::classDesc()).get());
  oddbUninitDbRoot();
}

TEST_F(DbRootModuleTest, SharedBasesThrowNotImplemented)
{
  oddbInitDbRoot();
  struct Layout : OdBaseLayoutPEImpl
  {
    OdDbStub* layoutBlockId(const OdRxObject*) const override { return nullptr; }
  };
  OdStaticRxObject<Layout> layout;
  OdStaticRxObject<OdBaseMaterialPEImpl> material;
  EXPECT_EQ(errorCode([&] { layout.isModelLayout(nullptr); }), eNotImplementedYet);
  EXPECT_EQ(errorCode([&] { material.name(nullptr); }), eNotImplementedYet);
  EXPECT_EQ(errorCode([&] { material.isStandardMaterial(nullptr); }), eNotImplementedYet);
  oddbUninitDbRoot();
}

TEST_F(DbRootModuleTest, ARegisteredClassStopsTheStartAndItIsUndone)
{
  // First in the list, and half way through it.
  for (auto reg : {std::make_pair(&OdShxFont::registerClass, &OdShxFont::unregisterClass),
                   std::make_pair(&OdDbBaseHatchPE::registerClass, &OdDbBaseHatchPE::unregisterClass)})
  {
    reg.first();
    EXPECT_EQ(errorCode([] { oddbInitDbRoot(); }), eExtendedError);
    reg.second();
    EXPECT_TRUE(stopped());
    EXPECT_EQ(errorCode([] { oddbUninitDbRoot(); }), eNotInitializedYet);
  }
  // Nothing stale stops a later start.
  oddbInitDbRoot();
  EXPECT_TRUE(started());
  oddbUninitDbRoot();
}
}  // namespace
