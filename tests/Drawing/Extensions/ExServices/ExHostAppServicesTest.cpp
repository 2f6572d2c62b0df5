// The example database host services: the printing progress meter, the pattern
// manager on demand, B-rep builders, warnings, reading and writing drawings.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "../../../runtime/RuntimeTestSupport.h"
#include "ExDatabaseFiles.h"
#include "ExHostAppServices.h"
#include "ExSystemServices.h"
#include "OdConsole.h"
#include "OdDbDatabase.h"
#include "OdError.h"
#include "OdModelerGeometryCreator.h"
#include "OdRxClass.h"
#include "OdRxDictionary.h"
#include "OdRxDynamicLinker.h"
#include "OdStaticRxObject.h"
#include "RxInit.h"
#include "RxObjectImpl.h"
#include "RxSystemRegistry.h"

namespace
{
std::vector<std::wstring> g_lines;

// The console printer: receives "%ls" and the finished text.
void recordLine(const OdChar* format, ...)
{
  va_list args;
  va_start(args, format);
  const OdChar* textOut = va_arg(args, const OdChar*);
  va_end(args);
  g_lines.push_back(textOut ? textOut : L"");
}

// A pattern manager that counts the services it is handed.
class TestPatternManager : public OdHatchPatternManager
{
 public:
  void setHostAppServices(OdDbBaseHostAppServices* pServices) override
  {
    ++s_calls;
    s_services = pServices;
  }
  OdResult lookupPattern(int, const OdString&, int, OdHatchPattern&) override { return eNotImplementedYet; }
  void addPattern(int, const OdString&, const OdHatchPattern&, int) override {}
  OdResult getPatternNames(int, int, OdArray<OdString>&) override { return eNotImplementedYet; }
  void clearPatterns() override {}
  static OdRxObjectPtr make()
  {
    return OdRxObjectPtr(new OdRxObjectImpl<TestPatternManager>, kOdRxObjAttach);
  }
  static int s_calls;
  static OdDbBaseHostAppServices* s_services;
};
int TestPatternManager::s_calls = 0;
OdDbBaseHostAppServices* TestPatternManager::s_services = nullptr;

// Not a pattern manager.
class OtherObject : public OdRxObject
{
 public:
  static OdRxObjectPtr make()
  {
    return OdRxObjectPtr(new OdRxObjectImpl<OtherObject>, kOdRxObjAttach);
  }
};

class TestCreator : public OdModelerGeometryCreator
{
 public:
  OdResult setupBrepBuilder(OdBrepBuilder& /*builder*/, int builderType) override
  {
    s_type = builderType;
    return eNotImplementedYet;
  }
  static OdRxObjectPtr make()
  {
    return OdRxObjectPtr(new OdRxObjectImpl<TestCreator>, kOdRxObjAttach);
  }
  static int s_type;
};
int TestCreator::s_type = -1;

OdRxObjectPtr makeNothing()
{
  return OdRxObjectPtr();
}

class ExHostServices : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    ASSERT_TRUE(odrxStartRuntime(&m_system));
    g_lines.clear();
    m_oldPrinter = odSetPrintConsoleStringFunc(&recordLine);
  }
  void TearDown() override
  {
    odSetPrintConsoleStringFunc(m_oldPrinter);
    while (odrxGetDynamicLinker()) odrxStopRuntime();
  }

  OdStaticRxObject<ExSystemServices> m_system;
  OdStaticRxObject<ExHostAppServices> m_services;
  ODPRINTCONSOLESTRING m_oldPrinter = nullptr;
};
}  // namespace

TEST_F(ExHostServices, MeterAtLimitHundredPrintsEveryStep)
{
  OdDbHostAppProgressMeter* pMeter = m_services.newProgressMeter();
  ASSERT_EQ(static_cast<OdDbHostAppProgressMeter*>(&m_services), pMeter);
  m_services.setMeterPrefix(OdString(L"> "));
  pMeter->start(OdString(L"Loading"));
  pMeter->setLimit(100);
  for (int i = 0; i < 100; ++i) pMeter->meterProgress();
  pMeter->stop();
  m_services.releaseProgressMeter(pMeter);

  ASSERT_EQ(103u, g_lines.size());
  EXPECT_EQ(L"> ------- Started Loading\n", g_lines[0]);
  EXPECT_EQ(L"> Meter Limit: 100\n", g_lines[1]);
  EXPECT_EQ(L"> Progress: 1.00%\n", g_lines[2]);
  EXPECT_EQ(L"> Progress: 10.00%\n", g_lines[11]);
  EXPECT_EQ(L"> Progress: 100.00%\n", g_lines[101]);
  EXPECT_EQ(L"> ------- Stopped\n", g_lines[102]);
}

TEST_F(ExHostServices, MeterAtLimitThousandPrintsPastSevenTenths)
{
  m_services.setLimit(1000);
  g_lines.clear();
  std::vector<int> printedAt;
  for (int count = 1; count <= 1000; ++count)
  {
    const std::size_t before = g_lines.size();
    m_services.meterProgress();
    if (g_lines.size() != before) printedAt.push_back(count);
  }
  ASSERT_GE(printedAt.size(), 5u);
  EXPECT_EQ((std::vector<int>{7, 14, 22, 29, 37}),
            std::vector<int>(printedAt.begin(), printedAt.begin() + 5));
  EXPECT_EQ(994, printedAt.back());  // the step to 1000 prints nothing
  EXPECT_EQ(L"Progress: 0.70%\n", g_lines.front());
}

TEST_F(ExHostServices, DisabledOutputStillCountsAndLimitZeroPrintsNoProgress)
{
  m_services.setLimit(100);
  m_services.meterProgress();  // 1 %, printed
  m_services.setOutputDisabled(true);
  EXPECT_TRUE(m_services.outputDisabled());
  g_lines.clear();
  m_services.start(OdString(L"x"));
  m_services.meterProgress();
  m_services.meterProgress();
  m_services.stop();
  m_services.setLimit(100);  // resets the counts silently
  for (int i = 0; i < 50; ++i) m_services.meterProgress();
  EXPECT_TRUE(g_lines.empty());
  // Back on: the next step prints, measured from the last printed count (0).
  m_services.setOutputDisabled(false);
  m_services.meterProgress();
  ASSERT_EQ(1u, g_lines.size());
  EXPECT_EQ(L"Progress: 51.00%\n", g_lines[0]);

  g_lines.clear();
  m_services.setLimit(0);
  for (int i = 0; i < 10; ++i) m_services.meterProgress();
  ASSERT_EQ(1u, g_lines.size());
  EXPECT_EQ(L"Meter Limit: 0\n", g_lines[0]);
}

TEST_F(ExHostServices, PatternManagerIsMadeOnceThroughTheRegisteredClass)
{
  ASSERT_EQ(nullptr, OdHatchPatternManager::classDesc());
  EXPECT_EQ(eNotInitializedYet, errorCode([&] { m_services.hatchPatternManager(); }));

  OdHatchPatternManager::registerClass();
  struct Unregister
  {
    ~Unregister() { OdHatchPatternManager::unregisterClass(); }
  } unregister;
  // A class that makes nothing, then one whose objects are something else.
  OdHatchPatternManager::classDesc()->setConstructor(&makeNothing);
  EXPECT_EQ(eNotInitializedYet, errorCode([&] { m_services.hatchPatternManager(); }));
  OdHatchPatternManager::classDesc()->setConstructor(&OtherObject::make);
  EXPECT_EQ(eNotThatKindOfClass, errorCode([&] { m_services.hatchPatternManager(); }));

  OdHatchPatternManager::classDesc()->setConstructor(&TestPatternManager::make);
  TestPatternManager::s_calls = 0;
  OdHatchPatternManagerPtr first = m_services.hatchPatternManager();
  OdHatchPatternManagerPtr second = m_services.hatchPatternManager();
  ASSERT_FALSE(first.isNull());
  EXPECT_EQ(first.get(), second.get());
  EXPECT_EQ(first.get(), m_services.patternManager());
  EXPECT_EQ(1, TestPatternManager::s_calls);
  EXPECT_EQ(static_cast<OdDbBaseHostAppServices*>(&m_services), TestPatternManager::s_services);
}

TEST_F(ExHostServices, BrepBuilderThroughTheServiceDictionary)
{
  alignas(16) unsigned char storage[64] = {};
  OdBrepBuilder& builder = *reinterpret_cast<OdBrepBuilder*>(storage);
  const OdString key(L"OdModelerGeometryCreator");
  OdRxDictionaryPtr pServices = odrxGetServiceDictionary();
  ASSERT_FALSE(pServices.isNull());
  pServices->remove(key);
  EXPECT_EQ(eNoInterface, m_services.makeBrepBuilder(builder, 1));
  EXPECT_EQ(eNoInterface, m_services.brepBuilder(builder, 1));

  // An entry that is no class.
  pServices->putAt(key, pServices.get());
  EXPECT_EQ(eNotThatKindOfClass, errorCode([&] { m_services.makeBrepBuilder(builder, 1); }));

  OdModelerGeometryCreator::registerClass();
  struct Unregister
  {
    OdRxDictionaryPtr dict;
    OdString key;
    ~Unregister()
    {
      dict->remove(key);
      OdModelerGeometryCreator::unregisterClass();
    }
  } unregister{pServices, key};
  OdRxClass* pClass = OdModelerGeometryCreator::classDesc();
  pServices->putAt(key, pClass);
  // A class that makes nothing, one that makes other objects, then a creator.
  pClass->setConstructor(&makeNothing);
  EXPECT_EQ(eNoInterface, m_services.makeBrepBuilder(builder, 1));
  pClass->setConstructor(&OtherObject::make);
  EXPECT_EQ(eNotThatKindOfClass, errorCode([&] { m_services.makeBrepBuilder(builder, 1); }));
  pClass->setConstructor(&TestCreator::make);
  EXPECT_EQ(eNotImplementedYet, m_services.makeBrepBuilder(builder, 2));
  EXPECT_EQ(2, TestCreator::s_type);
}

TEST_F(ExHostServices, ReadingByNameOpensThroughTheSystemServices)
{
  char pattern[] = "/tmp/exhost-read-XXXXXX";
  const int fd = mkstemp(pattern);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(4, write(fd, "AC10", 4));
  close(fd);
  const OdString existing(pattern);
  const OdString missing = existing + OdString(L".missing");
  try
  {
    m_services.readFileByName(missing);
    ADD_FAILURE() << "a missing file was read";
  }
  catch (const OdError_CantOpenFile& e)
  {
    EXPECT_EQ(text(missing), text(e.getFileName()));
  }
  // The file opens; without the database module no database is made to read
  // it into.
  EXPECT_EQ(eNotThatKindOfClass, errorCode([&] { m_services.readFileByName(existing); }));
  std::remove(pattern);
}

TEST_F(ExHostServices, WarningsShowNothingAndWritingIsRefusedBeforeOpening)
{
  m_services.warning(OdString(L"text"));
  m_services.warning(eInvalidInput);
  m_services.warning("group", eInvalidInput);
  m_services.warning(OdError(eInvalidInput));
  EXPECT_TRUE(g_lines.empty());

  EXPECT_EQ(
      eNullObjectPointer,
      errorCode([&] { writeDatabaseFile(nullptr, OdString(L"/tmp/x.dwg"), 0, 0, false, 16); }));
  char pattern[] = "/tmp/exhost-write-XXXXXX";
  const int fd = mkstemp(pattern);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(4, write(fd, "keep", 4));
  close(fd);
  OdDbDatabasePtr pDb(new OdDbDatabase, kOdRxObjAttach);
  EXPECT_EQ(eNotImplementedYet,
            errorCode([&] { writeDatabaseFile(pDb.get(), OdString(pattern), 0, 0, false, 16); }));
  EXPECT_EQ(4, m_system.fileSize(OdString(pattern)));
  std::remove(pattern);
}
