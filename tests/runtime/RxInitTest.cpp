// Start-up and shut-down of the run time: what is registered, in which order,
// counted starts, locked modules at the last stop, and starting again.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "RxSystemServicesImpl.h"
#include "DbLibraryStart.h"
#include "Gs/OdGsModule.h"
#include "OdEdCommandStack.h"
#include "OdError.h"
#include "OdRxClass.h"
#include "OdRxDictionary.h"
#include "OdRxDictionaryIterator.h"
#include "OdRxDynamicLinker.h"
#include "OdRxIterator.h"
#include "OdRxOverrule.h"
#include "OdRxProtocolReactorManagerFactory.h"
#include "OdRxStaticModule.h"
#include "OdStaticRxObject.h"
#include "OdStreamBuf.h"
#include "OdString.h"
#include "RxInit.h"
#include "RxSystemRegistry.h"
#include "StaticModuleEntry.h"
#include "RuntimeTestSupport.h"

namespace
{
std::vector<std::wstring> words(const wchar_t* list)
{
  std::wistringstream in(list);
  std::vector<std::wstring> result;
  std::wstring word;
  while (in >> word) result.push_back(word);
  return result;
}

// The classes the start-up enters in the class dictionary, in their order.
const wchar_t kEnteredClasses[] =
    L"RxFS OdEdCommandContext OdEdCommand OdEdCommandStackReactor GroupHolder OdEdCommandStack "
    L"OdEdUserIO OdEdBaseUserIO OdEdInputTracker OdEdIntegerTracker OdEdRealTracker "
    L"OdEdStringTracker OdEdPointTracker OdEdPointDefTracker OdEdColorTracker OdSSetTracker "
    L"OdGiContext OdGiMetafile OdGiRasterImage OdGiRasterImageParam OdRasterConvertPE "
    L"OdRasterProcessingServices OdGiCommonDraw OdGiWorldDraw OdGiViewportDraw OdGiGeometry "
    L"OdGiViewportGeometry OdGiWorldGeometry GsDrawable OdGiDrawableTraits OdGiSubEntityTraits "
    L"OdGiMaterialTraits OdGiLayerTraits OdGiLinetypeTraits OdGiTextStyleTraits OdGiLightTraits "
    L"OdGiViewportTraits OdGiVisualStyleTraits OdGiStandardLightTraits OdGiPointLightTraits "
    L"OdGiSpotLightTraits OdGiDistantLightTraits OdGiWebLightTraits OdGiRenderEnvironmentTraits "
    L"OdGiRenderSettingsTraits OdGiMentalRayRenderSettingsTraits OdGiRapidRTRenderSettingsTraits "
    L"OdGiSolidBackgroundTraits OdGiGradientBackgroundTraits OdGiImageBackgroundTraits "
    L"OdGiGroundPlaneBackgroundTraits OdGiSkyBackgroundTraits OdGiIBLBackgroundTraits "
    L"OdGiViewport OdGsDevice OdGsView OdGsModel OdGsCache OdGiSelfGdiDrawable OdStreamBuf "
    L"OdMemoryStream OdFlatMemStream OdFont OdGiMaterialTexture OdGiImageTexture "
    L"OdGiImageFileTexture OdGiRasterImageTexture OdGiProceduralTexture OdGiWoodTexture "
    L"OdGiMarbleTexture OdGiVariant OdGiGenericTexture OdGiFaceStyle OdGiEdgeStyle "
    L"OdGiDisplayStyle OdGiVisualStyle OdGiToneOperatorParameters "
    L"OdGiPhotographicExposureParameters OdGiFill OdGiHatchPattern OdGsLight OdGsModule "
    L"OdPsPlotStyleServices OdPsPlotStyleTable OdPsPlotStyle OdEdLispEngineReactor "
    L"OdEdLispEngine OdEdLispModule OdRxProtocolReactor OdRxProtocolReactorIterator "
    L"OdRxProtocolReactorList OdRxProtocolReactorListIterator OdRxProtocolReactorManager "
    L"OdRxProtocolReactorManagerFactory ExRasterModule OdRxOverrule OdGiDrawableOverrule "
    L"OdRxThreadPoolService OdSelectionSetIterator OdSelectionSet OdFontServices OdTfWriter "
    L"OdTfReader OdTfIOFactory OdTfStorage OdUnitsFormatter OdGiLightTraitsVpDep";

// Registered before the class dictionary exists.
const wchar_t kEarlyClasses[] =
    L"OdRxClass OdRxIterator OdRxDictionaryIterator OdRxDictionary FilePx TFSQL OdRxModule "
    L"OdRxDLinkerReactor OdRxDynamicLinker";

class LockModule : public OdRxModule
{
 public:
  void initApp() override {}
  void uninitApp() override {}
};

OdRxModule* createLockModule(const OdString& name)
{
  return new OdRxStaticModule<LockModule, LockModule>(name);
}

const StaticModuleEntry kTable[] = {{L"TxLocked", &createLockModule}, {nullptr, nullptr}};

OdString parentName(const wchar_t* className)
{
  OdRxObjectPtr pEntry = odrxGetClassDictionary()->getAt(className);
  const OdRxClass* pClass = dynamic_cast<const OdRxClass*>(pEntry.get());
  return pClass && pClass->parent() ? pClass->parent()->name() : OdString(L"<none>");
}

class RxInitTest : public ::testing::Test
{
 protected:
  void SetUp() override { ASSERT_EQ(nullptr, odrxGetDynamicLinker()); }
  void TearDown() override
  {
    while (odrxGetDynamicLinker()) odrxStopRuntime();
  }

  OdStaticRxObject<RxSystemServicesImpl> m_services;
};

TEST_F(RxInitTest, StartRegistersTheRootClassesInOrder)
{
  ASSERT_TRUE(odrxStartRuntime(&m_services));
  EXPECT_EQ(&m_services, odrxGetSystemServices());
  EXPECT_EQ(L"OdDbFontServices", text(odrxFontServicesKey()));

  OdRxDictionaryPtr pClasses = odrxGetClassDictionary();
  ASSERT_FALSE(pClasses.isNull());
  EXPECT_EQ(pClasses.get(), odrxClassDictionaryPtr());
  const std::vector<std::wstring> expected = words(kEnteredClasses);
  ASSERT_EQ(107u, expected.size());
  ASSERT_EQ(expected.size(), pClasses->numEntries());
  // Ids are handed out in the order of entry.
  for (OdUInt32 id = 0; id < expected.size(); ++id)
    EXPECT_EQ(expected[id], text(pClasses->keyAt(id))) << id;

  // The nine early classes exist but cannot be found, nor made, by name.
  for (const std::wstring& name : words(kEarlyClasses))
  {
    EXPECT_FALSE(pClasses->has(name.c_str())) << name;
    EXPECT_TRUE(odrxCreateObjectByClassName(name.c_str()).isNull()) << name;
  }
  EXPECT_NE(nullptr, OdRxClass::classDesc());
  EXPECT_FALSE(OdRxDictionary::createObject().isNull());

  // Parents come first, and a few are not OdRxObject.
  EXPECT_EQ(L"OdRxModule", text(parentName(L"OdGsModule")));
  EXPECT_EQ(L"OdRxModule", text(parentName(L"ExRasterModule")));
  EXPECT_EQ(L"OdRxModule", text(parentName(L"OdRxThreadPoolService")));
  EXPECT_EQ(L"OdEdInputTracker", text(parentName(L"OdSSetTracker")));
  EXPECT_EQ(L"OdGiPointLightTraits", text(parentName(L"OdGiWebLightTraits")));
  EXPECT_EQ(L"OdRxOverrule", text(parentName(L"OdGiDrawableOverrule")));
  EXPECT_EQ(L"OdRxIterator", text(OdRxDictionaryIterator::classDesc()->parent()->name()));

  OdRxDictionary* pRegistry = odrxGetSystemRegistry();
  ASSERT_NE(nullptr, pRegistry);
  EXPECT_EQ(3u, pRegistry->numEntries());
  EXPECT_FALSE(OdEdCommandStackPtr(pRegistry->getAt(L"ODRX_REGISTERED_COMMANDS")).isNull());
  OdRxDictionaryPtr pServices = odrxGetServiceDictionary();
  EXPECT_EQ(1u, pServices->numEntries());
  EXPECT_FALSE(
      OdRxProtocolReactorManagerFactoryPtr(pServices->getAt(L"ProtocolReactorManager")).isNull());
  // Each entry is held by its dictionary alone.
  EXPECT_EQ(2, pRegistry->getAt(L"ODRX_REGISTERED_COMMANDS")->refCount());
}

TEST_F(RxInitTest, StartsAreCountedAndTheLastStopShutsDown)
{
  ASSERT_TRUE(odrxStartRuntime(&m_services));
  OdRxDynamicLinker* pLinker = odrxGetDynamicLinker();
  OdRxDictionary* pRegistry = odrxGetSystemRegistry();
  EXPECT_FALSE(odrxStartRuntime(&m_services));
  EXPECT_EQ(pLinker, odrxGetDynamicLinker());
  EXPECT_EQ(2, pLinker->refCount());
  EXPECT_EQ(107u, odrxGetClassDictionary()->numEntries());

  odrxStopRuntime();
  EXPECT_EQ(pLinker, odrxGetDynamicLinker());
  EXPECT_EQ(pRegistry, odrxGetSystemRegistry());
  EXPECT_EQ(107u, odrxGetClassDictionary()->numEntries());
  EXPECT_NE(nullptr, OdGsModule::classDesc());

  odrxStopRuntime();
  EXPECT_EQ(nullptr, odrxGetDynamicLinker());
  EXPECT_EQ(nullptr, odrxGetSystemRegistry());
  EXPECT_EQ(nullptr, odrxGetSystemServices());
  EXPECT_EQ(nullptr, odrxClassDictionaryPtr());
  EXPECT_TRUE(odrxFontServicesKey().isEmpty());
  for (OdRxClass* pDesc :
       {OdRxClass::classDesc(), OdRxDictionary::classDesc(), OdRxModule::classDesc(),
        OdRxDynamicLinker::classDesc(), OdGsModule::classDesc(), OdStreamBuf::classDesc(),
        OdRxOverrule::classDesc(), OdEdCommandStack::classDesc()})
    EXPECT_EQ(nullptr, pDesc);
  EXPECT_EQ(eNotInitializedYet,
            []
            {
              try
              {
                odrxStopRuntime();
              }
              catch (const OdError& error)
              {
                return error.code();
              }
              return eOk;
            }());

  // Up again from scratch.
  ASSERT_TRUE(odrxStartRuntime(&m_services));
  EXPECT_EQ(107u, odrxGetClassDictionary()->numEntries());
  EXPECT_EQ(L"OdDbFontServices", text(odrxFontServicesKey()));
}

TEST_F(RxInitTest, LastStopRefusesWhileAModuleIsLocked)
{
  const StaticModuleEntry* pPreviousTable = odrxGetStaticModuleTable();
  odrxSetStaticModuleTable(kTable);
  ASSERT_TRUE(odrxStartRuntime(&m_services));
  OdRxModulePtr pModule = odrxGetDynamicLinker()->loadModule(L"TxLocked", false);
  ASSERT_FALSE(pModule.isNull());
  // A module nobody holds goes quietly with the stop; this one is held.
  ASSERT_NE(nullptr, odrxLoadModule(L"Free.dll", &createLockModule));

  try
  {
    odrxStopRuntime();
    ADD_FAILURE() << "the stop went through";
  }
  catch (const OdError& error)
  {
    EXPECT_EQ(L"Can't unload locked modules\nLocked modules:\nTxLocked.tx:1\n",
              text(error.description()));
  }
  // Everything else is still in place and the stop can be retried.
  ASSERT_NE(nullptr, odrxGetDynamicLinker());
  EXPECT_EQ(107u, odrxGetClassDictionary()->numEntries());
  EXPECT_FALSE(odrxIsModuleLoaded(L"Free.dll"));
  pModule.release();
  odrxStopRuntime();
  EXPECT_EQ(nullptr, odrxGetDynamicLinker());
  odrxSetStaticModuleTable(pPreviousTable);
}

int g_dbModulesCreated = 0;
OdRxModule* createDbModule(const OdString& name)
{
  ++g_dbModulesCreated;
  return createLockModule(name);
}

TEST_F(RxInitTest, DatabaseLibraryStartsTheRunTimeAndItsModule)
{
  oddbStartLibrary(&m_services);
  EXPECT_NE(nullptr, odrxGetDynamicLinker());
  EXPECT_EQ(0u, odrxGetDynamicLinker()->numModules());
  oddbStopLibrary();
  EXPECT_EQ(nullptr, odrxGetDynamicLinker());

  g_dbModulesCreated = 0;
  oddbStartLibrary(&m_services, &createDbModule);
  oddbStartLibrary(&m_services, &createDbModule);
  EXPECT_EQ(1, g_dbModulesCreated);
  EXPECT_TRUE(odrxIsModuleLoaded(L"RU_Vo.dll"));
  // Only the last stop lets the database module go.
  oddbStopLibrary();
  EXPECT_TRUE(odrxIsModuleLoaded(L"RU_Vo.dll"));
  oddbStopLibrary();
  EXPECT_EQ(nullptr, odrxGetDynamicLinker());
}
}  // namespace
