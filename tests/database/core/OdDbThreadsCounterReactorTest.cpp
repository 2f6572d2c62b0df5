// The database module's reactor on the running-thread counter: which thread groups reach the modeler.
#include <gtest/gtest.h>

#include <vector>

#include "../StreamClassesTestSupport.h"
#include "OdModelerTools.h"
#include "OdRxDictionary.h"
#include "OdStaticRxObject.h"
#include "RxSystemRegistry.h"
#include "ThreadsCounter.h"

namespace
{
using dbservices::DwgModuleFixture;

// Records the thread groups the modeler hears of.
class RecordingModelerTools : public OdModelerTools
{
 public:
  void reservedOperation1() override {}
  void addThreads(OdInt32 nThreads, const OdUInt32* threadIds) override
  {
    m_added.push_back(nThreads);
    if (nThreads > 0) m_firstIds.push_back(threadIds[0]);
  }
  void removeThreads(OdInt32 nThreads, const OdUInt32*) override { m_removed.push_back(nThreads); }
  bool enableMultithreading() override { return true; }
  bool disableMultithreading() override { return true; }
  bool isMultithreadingEnabled() override { return false; }
  void reservedOperation2() override {}
  void reservedOperation3() override {}

  std::vector<OdInt32> m_added;
  std::vector<OdInt32> m_removed;
  std::vector<OdUInt32> m_firstIds;
};

const wchar_t kServiceName[] = L"OdModelerTools";

class ThreadsCounterReactorTest : public DwgModuleFixture
{
 protected:
  void SetUp() override
  {
    DwgModuleFixture::SetUp();
    odrxGetServiceDictionary()->putAt(OdString(kServiceName), &m_tools);
  }
  void TearDown() override
  {
    odrxGetServiceDictionary()->remove(OdString(kServiceName));
    DwgModuleFixture::TearDown();
  }
  OdStaticRxObject<RecordingModelerTools> m_tools;
};
}  // namespace

TEST_F(ThreadsCounterReactorTest, OnlyModelerThreadGroupsReachTheModeler)
{
  struct Case
  {
    unsigned attributes;
    bool reaches;
  };
  const Case kCases[] = {{0x1, true},  {0x2, true},   {0x4, true},  {0x10, true}, {0x17, true},
                         {0x8, false}, {0x20, false}, {0x0, false}, {0x28, false}, {0x9, true}};
  OdUInt32 id = 9000;
  for (const Case& c : kCases)
  {
    SCOPED_TRACE(c.attributes);
    m_tools.m_added.clear();
    m_tools.m_removed.clear();
    const OdUInt32 ids[2] = {id, id + 1};
    id += 2;
    odRunningThreadCount().addThreads(2, ids, c.attributes);
    odRunningThreadCount().removeThreads(2, ids);
    if (c.reaches)
    {
      EXPECT_EQ(std::vector<OdInt32>{2}, m_tools.m_added);
      EXPECT_EQ(ids[0], m_tools.m_firstIds.back());
      EXPECT_EQ(std::vector<OdInt32>{2}, m_tools.m_removed);
    }
    else
    {
      EXPECT_TRUE(m_tools.m_added.empty());
      EXPECT_TRUE(m_tools.m_removed.empty());
    }
  }
}

TEST_F(ThreadsCounterReactorTest, TheModuleStopTakesTheReactorOff)
{
  odrxGetDynamicLinker()->unloadModule(OdString(dbservices::kDwgModuleName));
  const OdUInt32 ids[1] = {9500};
  odRunningThreadCount().addThreads(1, ids, 0x1);
  odRunningThreadCount().removeThreads(1, ids);
  EXPECT_TRUE(m_tools.m_added.empty());
  EXPECT_TRUE(m_tools.m_removed.empty());
  ASSERT_NE(nullptr, odrxLoadModule(OdString(dbservices::kDwgModuleName), &OdDwgModule::createModule));
}
