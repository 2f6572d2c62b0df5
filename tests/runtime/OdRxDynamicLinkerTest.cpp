// The dynamic linker: module keys, the static module table, failed starts,
// locked modules, reactors, and class dependencies between modules.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RxSystemServicesImpl.h"
#include "OdAssert.h"
#include "OdError.h"
#include "OdRxClass.h"
#include "OdRxDLinkerReactor.h"
#include "OdRxDictionary.h"
#include "OdRxDynamicLinker.h"
#include "OdRxStaticModule.h"
#include "OdStaticRxObject.h"
#include "OdString.h"
#include "RxDefineMembers.h"
#include "RxInit.h"
#include "RxSystemRegistry.h"
#include "StaticModuleEntry.h"
#include "RuntimeTestSupport.h"

// Classes the test modules register while they start.
class LnkBase : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(LnkBase);
};
class LnkDerived : public LnkBase
{
 public:
  ODRX_DECLARE_MEMBERS(LnkDerived);
};
ODRX_NO_CONS_DEFINE_MEMBERS(LnkBase, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(LnkDerived, LnkBase)

namespace
{
// What a test module does when it starts and stops, and what happened to it.
struct ModuleScript
{
  std::function<void()> onInit;
  std::function<void()> onUninit;
  int created = 0;
  int deleted = 0;
  OdRxModule* pLast = nullptr;
};

const int kRows = 8;
ModuleScript g_scripts[kRows];
std::vector<std::wstring> g_events;

class TestModule : public OdRxModule
{
 public:
  ~TestModule() override { ++g_scripts[m_row].deleted; }
  void initApp() override
  {
    g_events.push_back(L"init:" + text(moduleName()));
    if (g_scripts[m_row].onInit) g_scripts[m_row].onInit();
  }
  void uninitApp() override
  {
    g_events.push_back(L"uninit:" + text(moduleName()));
    if (g_scripts[m_row].onUninit) g_scripts[m_row].onUninit();
  }
  int m_row = 0;
};

template <int Row>
OdRxModule* createTestModule(const OdString& name)
{
  OdRxStaticModule<TestModule, TestModule>* pModule =
      new OdRxStaticModule<TestModule, TestModule>(name);
  pModule->m_row = Row;
  ++g_scripts[Row].created;
  g_scripts[Row].pLast = pModule;
  return pModule;
}

// Rows 0-5 are in the table; 6 and 7 are entry functions no row holds.
const StaticModuleEntry kTable[] = {{L"ZU_Dwf7Import", &createTestModule<0>},
                                    {L"TxFailing", &createTestModule<1>},
                                    {L"AAA_Base", &createTestModule<2>},
                                    {L"ZZZ_Derived", &createTestModule<3>},
                                    {L"AAA_Derived", &createTestModule<4>},
                                    {L"ZZZ_Base", &createTestModule<5>},
                                    {nullptr, nullptr}};

// Writes every module event as "event:name".
class RecordingReactor : public OdRxDLinkerReactor
{
 public:
  explicit RecordingReactor(const wchar_t* tag = L"") : m_tag(tag) {}
  void moduleWillBeLoaded(const OdString& name) override { record(L"willLoad:", name); }
  void moduleLoaded(OdRxModule* pModule) override { record(L"loaded:", pModule->moduleName()); }
  void moduleLoadAborted(const OdString& name) override { record(L"loadAborted:", name); }
  void moduleWillBeUnloaded(OdRxModule* pModule) override
  {
    record(L"willUnload:", pModule->moduleName());
    if (onWillBeUnloaded) onWillBeUnloaded();
  }
  void moduleUnloaded(const OdString& name) override { record(L"unloaded:", name); }
  void moduleUnloadAborted(OdRxModule* pModule) override
  {
    record(L"unloadAborted:", pModule->moduleName());
  }

  std::function<void()> onWillBeUnloaded;

 private:
  void record(const wchar_t* event, const OdString& name)
  {
    g_events.push_back(m_tag + event + text(name));
  }
  std::wstring m_tag;
};

class ThrowingOnLoadedReactor : public OdRxDLinkerReactor
{
 public:
  void moduleLoaded(OdRxModule*) override { throw OdError(eNotApplicable); }
};

// Counts module look-ups and keeps the warnings.
class TestServices : public RxSystemServicesImpl
{
 public:
  OdRxModule* loadModuleByName(const OdString& name, bool silent) override
  {
    lookups.push_back(text(name));
    return RxSystemServicesImpl::loadModuleByName(name, silent);
  }
  void warning(const OdString& message) override { warnings.push_back(text(message)); }

  std::vector<std::wstring> lookups;
  std::vector<std::wstring> warnings;
};

std::vector<std::string> g_asserts;
void recordAssert(const char* expression, const char*, int)
{
  g_asserts.push_back(expression);
}

class OdRxDynamicLinkerTest : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    for (ModuleScript& script : g_scripts) script = ModuleScript();
    g_events.clear();
    m_pPreviousTable = odrxGetStaticModuleTable();
    odrxSetStaticModuleTable(kTable);
    ASSERT_TRUE(odrxStartRuntime(&m_services));
    m_pLinker = odrxGetDynamicLinker();
  }

  void TearDown() override
  {
    m_pLinker->removeReactor(&m_reactor);
    odrxStopRuntime();
    odrxSetStaticModuleTable(m_pPreviousTable);
  }

  OdStaticRxObject<TestServices> m_services;
  OdStaticRxObject<RecordingReactor> m_reactor;
  OdRxDynamicLinker* m_pLinker = nullptr;
  const StaticModuleEntry* m_pPreviousTable = nullptr;
};

TEST_F(OdRxDynamicLinkerTest, KeysDropTheFolderAddTxAndIgnoreCase)
{
  OdRxModulePtr pModule = m_pLinker->loadModule(L"ZU_Dwf7Import", false);
  ASSERT_FALSE(pModule.isNull());
  // The row matched as its name + ".tx", and the entry function got that name.
  EXPECT_EQ(L"ZU_Dwf7Import.tx", text(pModule->moduleName()));
  EXPECT_EQ(1, pModule->refCount());
  EXPECT_EQ(pModule.get(), m_pLinker->loadModule(L"zu_dwf7import", false).get());
  EXPECT_EQ(pModule.get(), m_pLinker->getModule(L"ZU_DWF7IMPORT.TX").get());
  EXPECT_EQ(pModule.get(), m_pLinker->getModule(L"some/folder\\zu_dwf7import").get());
  EXPECT_EQ(1, g_scripts[0].created);
  EXPECT_TRUE(odrxIsModuleLoaded(L"zu_dwf7import.tx"));
  // The key is taken as given, not normalised.
  EXPECT_FALSE(odrxIsModuleLoaded(L"ZU_Dwf7Import"));

  // Modules added directly are keyed the same way; names with a "." keep it.
  struct Case
  {
    const wchar_t* name;
    const wchar_t* key;
  };
  const Case cases[] = {{L"mods/Foo", L"Foo.tx"},
                        {L"C:\\mods/sub\\Bar", L"Bar.tx"},
                        {L"WinBitmap.txv", L"WinBitmap.txv"},
                        {L"RU_Vo.dll", L"RU_Vo.dll"},
                        {L"dir/.hidden", L".hidden"}};
  for (const Case& c : cases)
  {
    OdRxModule* pAdded = createTestModule<6>(c.name);
    EXPECT_EQ(pAdded, m_pLinker->addModule(pAdded, false)) << c.name;
    EXPECT_TRUE(odrxIsModuleLoaded(c.key)) << c.name;
    EXPECT_EQ(pAdded, m_pLinker->getModule(c.name).get()) << c.name;
    EXPECT_TRUE(m_pLinker->unloadModule(c.key)) << c.name;
  }
  EXPECT_EQ(5, g_scripts[6].deleted);
  pModule.release();
  EXPECT_TRUE(m_pLinker->unloadModule(L"ZU_Dwf7Import"));
}

TEST_F(OdRxDynamicLinkerTest, RowNamesCompareWithCase)
{
  // A first load in another case finds no row.
  EXPECT_TRUE(m_pLinker->loadModule(L"zu_dwf7import", true).isNull());
  EXPECT_EQ(0, g_scripts[0].created);
  EXPECT_EQ(0u, m_pLinker->numModules());
}

TEST_F(OdRxDynamicLinkerTest, MissingAndEmptyNames)
{
  EXPECT_TRUE(m_pLinker->loadModule(OdString(), true).isNull());
  EXPECT_EQ(eFileNotFound, errorCode([&] { m_pLinker->loadModule(OdString(), false); }));

  EXPECT_TRUE(m_pLinker->loadModule(L"ThreadPool", true).isNull());
  EXPECT_TRUE(m_pLinker->loadApp(L"ThreadPool", true).isNull());
  EXPECT_EQ(0u, m_pLinker->numModules());
  EXPECT_TRUE(odrxListModules().isEmpty());
  EXPECT_TRUE(odrxLockedModulesReport().isEmpty());

  try
  {
    m_pLinker->loadModule(L"ThreadPool", false);
    FAIL() << "no error";
  }
  catch (const OdError& error)
  {
    EXPECT_EQ(eFileNotFound, error.code());
    EXPECT_NE(std::wstring::npos, text(error.description()).find(L"ThreadPool.tx"));
  }
  EXPECT_EQ(0u, m_pLinker->numModules());

  // A name with a folder is first asked for as given, silently.
  m_services.lookups.clear();
  EXPECT_TRUE(m_pLinker->loadModule(L"mods/Foo", true).isNull());
  EXPECT_EQ((std::vector<std::wstring>{L"mods/Foo", L"mods/Foo.tx"}), m_services.lookups);
}

TEST_F(OdRxDynamicLinkerTest, LoadAppAddsTheModuleExtension)
{
  OdRxModulePtr pModule = m_pLinker->loadApp(L"  ZU_Dwf7Import ", false);
  ASSERT_FALSE(pModule.isNull());
  EXPECT_EQ(L"ZU_Dwf7Import.tx", text(pModule->moduleName()));
}

TEST_F(OdRxDynamicLinkerTest, SilentFailedStartLeavesAPlaceholder)
{
  g_scripts[1].onInit = [] { throw OdError(eInvalidInput); };
  m_pLinker->addReactor(&m_reactor);

  EXPECT_TRUE(m_pLinker->loadModule(L"TxFailing", true).isNull());
  EXPECT_EQ((std::vector<std::wstring>{L"willLoad:TxFailing.tx", L"init:TxFailing.tx",
                                       L"loadAborted:TxFailing.tx"}),
            g_events);
  EXPECT_EQ(1, g_scripts[1].deleted);
  EXPECT_EQ(nullptr, odrxGetLoadingModule());

  // The failure is remembered: no second try, not even through the services.
  m_services.lookups.clear();
  EXPECT_TRUE(m_pLinker->loadModule(L"txfailing", false).isNull());
  EXPECT_TRUE(m_services.lookups.empty());
  EXPECT_EQ(1, g_scripts[1].created);
  EXPECT_EQ(1u, m_pLinker->numModules());
  EXPECT_EQ(L"TxFailing.tx\n", text(odrxListModules()));
  EXPECT_TRUE(m_pLinker->getModule(L"TxFailing").isNull());

  OdString key;
  EXPECT_TRUE(m_pLinker->moduleNameAt(0, key).isNull());
  EXPECT_EQ(L"TxFailing.tx", text(key));

  // Unloading only forgets the failure.
  EXPECT_TRUE(m_pLinker->unloadModule(L"TxFailing"));
  EXPECT_EQ(0u, m_pLinker->numModules());
}

TEST_F(OdRxDynamicLinkerTest, FailedStartThrowsTheModulesErrorWhenNotSilent)
{
  g_scripts[1].onInit = [] { throw OdError_FileNotFound(OdString(L"inner.dat")); };
  try
  {
    m_pLinker->loadModule(L"TxFailing", false);
    FAIL() << "no error";
  }
  catch (const OdError_FileNotFound& error)
  {
    // The module's own error, class and text unchanged.
    EXPECT_EQ(L"inner.dat", text(error.getFileName()));
  }
  EXPECT_EQ(1, g_scripts[1].deleted);
  EXPECT_EQ(0u, m_pLinker->numModules());
  EXPECT_EQ(nullptr, odrxGetLoadingModule());
  // Nothing is remembered: the next load tries again.
  g_scripts[1].onInit = nullptr;
  EXPECT_FALSE(m_pLinker->loadModule(L"TxFailing", false).isNull());
  EXPECT_EQ(2, g_scripts[1].created);
}

TEST_F(OdRxDynamicLinkerTest, FailedNestedStartGivesTheOuterModuleBack)
{
  g_scripts[1].onInit = [] { throw OdError(eInvalidInput); };
  OdRxModule* pLoadingAfterFailure = nullptr;
  g_scripts[3].onInit = [&]
  {
    EXPECT_TRUE(odrxGetDynamicLinker()->loadModule(L"TxFailing", true).isNull());
    pLoadingAfterFailure = odrxGetLoadingModule();
  };
  ASSERT_FALSE(m_pLinker->loadModule(L"ZZZ_Derived", false).isNull());
  EXPECT_EQ(g_scripts[3].pLast, pLoadingAfterFailure);
  EXPECT_EQ(nullptr, odrxGetLoadingModule());
}

TEST_F(OdRxDynamicLinkerTest, ModuleWhoseReactorThrowsAfterEntryLeavesNoDanglingEntry)
{
  OdStaticRxObject<ThrowingOnLoadedReactor> thrower;
  m_pLinker->addReactor(&thrower);
  g_events.clear();
  EXPECT_TRUE(m_pLinker->loadModule(L"ZU_Dwf7Import", true).isNull());
  EXPECT_EQ(1, g_scripts[0].deleted);
  // The module had started, so it is stopped before it is destroyed.
  EXPECT_EQ((std::vector<std::wstring>{L"init:ZU_Dwf7Import.tx", L"uninit:ZU_Dwf7Import.tx"}), g_events);
  // Only the memory of the failure stays; listing the map touches no module.
  EXPECT_EQ(L"ZU_Dwf7Import.tx\n", text(odrxListModules()));
  EXPECT_TRUE(m_pLinker->getModule(L"ZU_Dwf7Import").isNull());
  EXPECT_TRUE(m_pLinker->unloadModule(L"ZU_Dwf7Import"));

  OdRxModule* pModule = createTestModule<6>(L"Direct.tx");
  EXPECT_EQ(eNotApplicable, errorCode([&] { m_pLinker->addModule(pModule, false); }));
  EXPECT_EQ(1, g_scripts[6].deleted);
  EXPECT_EQ(0u, m_pLinker->numModules());
  m_pLinker->removeReactor(&thrower);
  EXPECT_TRUE(m_pLinker->unloadUnreferenced());
}

TEST_F(OdRxDynamicLinkerTest, LockedModuleIsNotUnloaded)
{
  m_pLinker->addReactor(&m_reactor);
  OdRxModulePtr pModule = m_pLinker->loadModule(L"ZU_Dwf7Import", false);
  OdRxModulePtr pSecond = m_pLinker->getModule(L"ZU_Dwf7Import");
  EXPECT_EQ(2, pModule->refCount());
  EXPECT_EQ(L"ZU_Dwf7Import.tx:2\n", text(odrxListModules()));
  EXPECT_EQ(L"Locked modules:\nZU_Dwf7Import.tx:2\n", text(odrxLockedModulesReport()));

  g_events.clear();
  EXPECT_FALSE(m_pLinker->unloadModule(L"ZU_Dwf7Import"));
  EXPECT_FALSE(m_pLinker->unloadUnreferenced());
  EXPECT_TRUE(g_events.empty());
  pSecond.release();
  pModule.release();

  EXPECT_TRUE(m_pLinker->unloadModule(L"zu_dwf7import.tx"));
  EXPECT_EQ((std::vector<std::wstring>{L"willUnload:ZU_Dwf7Import.tx", L"uninit:ZU_Dwf7Import.tx",
                                       L"unloaded:ZU_Dwf7Import.tx"}),
            g_events);
  EXPECT_EQ(1, g_scripts[0].deleted);
  EXPECT_FALSE(m_pLinker->unloadModule(L"ZU_Dwf7Import"));
}

TEST_F(OdRxDynamicLinkerTest, FailedStopIsReportedAndTheModuleGoesAnyway)
{
  g_scripts[0].onUninit = [] { throw OdError(eInvalidInput); };
  m_pLinker->addReactor(&m_reactor);
  ASSERT_FALSE(m_pLinker->loadModule(L"ZU_Dwf7Import", false).isNull());
  g_events.clear();

  EXPECT_TRUE(m_pLinker->unloadModule(L"ZU_Dwf7Import"));
  EXPECT_EQ((std::vector<std::wstring>{L"willUnload:ZU_Dwf7Import.tx", L"uninit:ZU_Dwf7Import.tx",
                                       L"unloadAborted:ZU_Dwf7Import.tx"}),
            g_events);
  ASSERT_EQ(1u, m_services.warnings.size());
  EXPECT_EQ(L"Error unloading module \"ZU_Dwf7Import.tx\"\nOdError: Invalid input",
            m_services.warnings[0]);
  EXPECT_EQ(1, g_scripts[0].deleted);
  EXPECT_EQ(0u, m_pLinker->numModules());
}

// A derived module's class holds its base module; the base goes after it,
// whichever comes first in key order.
class OdRxDynamicLinkerDependencyTest : public OdRxDynamicLinkerTest,
                                        public ::testing::WithParamInterface<int>
{
};

TEST_P(OdRxDynamicLinkerDependencyTest, UnloadUnreferencedStopsDependentsFirst)
{
  const bool baseFirst = GetParam() == 0;
  const int baseRow = baseFirst ? 2 : 5;
  const int derivedRow = baseFirst ? 3 : 4;
  const OdString baseName = baseFirst ? L"AAA_Base" : L"ZZZ_Base";
  const OdString derivedName = baseFirst ? L"ZZZ_Derived" : L"AAA_Derived";

  OdRxModule* pLoadingInBase = nullptr;
  OdRxModule* pLoadingAfterNestedLoad = nullptr;
  g_scripts[baseRow].onInit = [&]
  {
    pLoadingInBase = odrxGetLoadingModule();
    LnkBase::registerClass();
  };
  g_scripts[baseRow].onUninit = [] { LnkBase::unregisterClass(); };
  // The derived module starts its base itself, then registers its class.
  g_scripts[derivedRow].onInit = [&]
  {
    odrxGetDynamicLinker()->loadModule(baseName, false);
    pLoadingAfterNestedLoad = odrxGetLoadingModule();
    LnkDerived::registerClass();
  };
  g_scripts[derivedRow].onUninit = [] { LnkDerived::unregisterClass(); };

  ASSERT_FALSE(m_pLinker->loadModule(derivedName, false).isNull());
  OdRxModule* pBase = g_scripts[baseRow].pLast;
  OdRxModule* pDerived = g_scripts[derivedRow].pLast;
  EXPECT_EQ(pBase, pLoadingInBase);
  EXPECT_EQ(pDerived, pLoadingAfterNestedLoad);
  EXPECT_EQ(nullptr, odrxGetLoadingModule());
  EXPECT_EQ(pBase, LnkBase::classDesc()->module());
  EXPECT_EQ(pDerived, LnkDerived::classDesc()->module());
  EXPECT_EQ(1, pBase->refCount());
  EXPECT_EQ(0, pDerived->refCount());
  EXPECT_TRUE(odrxGetClassDictionary()->has(L"LnkDerived"));

  m_pLinker->addReactor(&m_reactor);
  g_events.clear();
  EXPECT_TRUE(m_pLinker->unloadUnreferenced());
  const std::wstring base = text(baseName) + L".tx";
  const std::wstring derived = text(derivedName) + L".tx";
  EXPECT_EQ((std::vector<std::wstring>{L"willUnload:" + derived, L"uninit:" + derived,
                                       L"unloaded:" + derived, L"willUnload:" + base,
                                       L"uninit:" + base, L"unloaded:" + base}),
            g_events);
  EXPECT_EQ(nullptr, LnkBase::classDesc());
  EXPECT_FALSE(odrxGetClassDictionary()->has(L"LnkDerived"));
}

INSTANTIATE_TEST_SUITE_P(KeyOrders, OdRxDynamicLinkerDependencyTest, ::testing::Values(0, 1));

TEST_F(OdRxDynamicLinkerTest, ReactorRemovedDuringAPassIsNotToldAgain)
{
  OdStaticRxObject<RecordingReactor> first(L"1.");
  OdStaticRxObject<RecordingReactor> second(L"2.");
  OdStaticRxObject<RecordingReactor> late(L"3.");
  first.onWillBeUnloaded = [&]
  {
    m_pLinker->removeReactor(&first);
    m_pLinker->addReactor(&late);
  };
  m_pLinker->addReactor(&first);
  m_pLinker->addReactor(&second);
  m_pLinker->addReactor(&first);  // already there: still told once
  ASSERT_FALSE(m_pLinker->loadModule(L"ZU_Dwf7Import", false).isNull());
  EXPECT_EQ((std::vector<std::wstring>{L"1.willLoad:ZU_Dwf7Import.tx",
                                       L"2.willLoad:ZU_Dwf7Import.tx", L"init:ZU_Dwf7Import.tx",
                                       L"1.loaded:ZU_Dwf7Import.tx", L"2.loaded:ZU_Dwf7Import.tx"}),
            g_events);

  g_events.clear();
  EXPECT_TRUE(m_pLinker->unloadModule(L"ZU_Dwf7Import"));
  // The one added during a pass hears from the next pass on.
  EXPECT_EQ(
      (std::vector<std::wstring>{L"1.willUnload:ZU_Dwf7Import.tx", L"2.willUnload:ZU_Dwf7Import.tx",
                                 L"uninit:ZU_Dwf7Import.tx", L"2.unloaded:ZU_Dwf7Import.tx",
                                 L"3.unloaded:ZU_Dwf7Import.tx"}),
      g_events);
  m_pLinker->removeReactor(&second);
  m_pLinker->removeReactor(&late);
  m_pLinker->removeReactor(&late);  // absent: nothing happens
}

TEST_F(OdRxDynamicLinkerTest, LibraryEntryFunctionsStartTheirModuleOnce)
{
  OdRxModule* pModule = odrxLoadModule(L"RU_Vo.dll", &createTestModule<7>);
  ASSERT_NE(nullptr, pModule);
  EXPECT_EQ(1, g_scripts[7].created);
  EXPECT_EQ(L"RU_Vo.dll", text(pModule->moduleName()));
  EXPECT_EQ(0, pModule->refCount());
  EXPECT_TRUE(odrxIsModuleLoaded(L"RU_Vo.dll"));
  EXPECT_EQ(pModule, odrxLoadModule(L"RU_Vo.dll", &createTestModule<7>));
  EXPECT_EQ(1, g_scripts[7].created);

  // An entry function of the table loads its row's module, whatever the name.
  OdRxModule* pRowModule = odrxLoadModule(L"OtherName.dll", &createTestModule<0>);
  ASSERT_NE(nullptr, pRowModule);
  EXPECT_EQ(L"ZU_Dwf7Import.tx", text(pRowModule->moduleName()));
  EXPECT_EQ(nullptr, odrxLoadModule(L"Nothing.dll", nullptr));

  OdArray<OdString> names = odrxLoadedModuleNames();
  ASSERT_EQ(2u, names.length());
  EXPECT_EQ(L"RU_Vo.dll", text(names[0]));
  EXPECT_EQ(L"ZU_Dwf7Import.tx", text(names[1]));

  OdString name;
  EXPECT_EQ(pModule, m_pLinker->moduleNameAt(-3, name).get());
  EXPECT_EQ(L"RU_Vo.dll", text(name));
  EXPECT_EQ(pRowModule, m_pLinker->moduleNameAt(1, name).get());
  EXPECT_TRUE(m_pLinker->moduleNameAt(2, name).isNull());
  EXPECT_TRUE(name.isEmpty());
}

TEST_F(OdRxDynamicLinkerTest, TheRegistryAndServicesAreTheLinkers)
{
  EXPECT_EQ(&m_services, m_pLinker->systemServices().get());
  EXPECT_EQ(&m_services, odrxGetSystemServices());
  EXPECT_EQ(odrxGetSystemRegistry(), m_pLinker->systemRegistry().get());
  EXPECT_FALSE(m_pLinker->systemRegistry()->isCaseSensitive());
}

TEST(OdRxStaticModule, LockCountNeverDestroysAndReportsReleaseAtZero)
{
  g_scripts[6] = ModuleScript();
  OdRxModule* pModule = createTestModule<6>(L"Counted");
  pModule->addRef();
  pModule->addRef();
  pModule->release();
  pModule->release();
  EXPECT_EQ(0, pModule->refCount());
  EXPECT_EQ(0, g_scripts[6].deleted);
  EXPECT_EQ(nullptr, pModule->nativeHandle());

  g_asserts.clear();
  const OdAssertFuncPtr previous = odrxSetAssertFunction(&recordAssert);
  pModule->release();
  odrxSetAssertFunction(previous);
  EXPECT_EQ(std::vector<std::string>{"m_nLockCount"}, g_asserts);
  EXPECT_EQ(-1, pModule->refCount());
  pModule->deleteModule();
  EXPECT_EQ(1, g_scripts[6].deleted);
}

TEST(OdRxDynamicLinkerFree, WithoutALinkerEverythingIsEmpty)
{
  ASSERT_EQ(nullptr, odrxGetDynamicLinker());
  EXPECT_TRUE(odrxListModules().isEmpty());
  EXPECT_TRUE(odrxLockedModulesReport().isEmpty());
  EXPECT_EQ(0u, odrxLoadedModuleNames().length());
  EXPECT_FALSE(odrxIsModuleLoaded(L"RU_Vo.dll"));
  EXPECT_EQ(nullptr, odrxGetLoadingModule());
}
}  // namespace
