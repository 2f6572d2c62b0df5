// Assertion hooks, the ODA_ASSERT macro and the reports of array index checks.
#define ODA_DIAGNOSTICS 1

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OdArray.h"
#include "OdAssert.h"
#include "OdError.h"

namespace
{
struct Report
{
  std::string expression;
  std::string file;
  int line;
};
std::vector<Report> g_reports;
std::vector<std::string> g_groups;

void recordReport(const char* expression, const char* file, int line)
{
  g_reports.push_back({expression, file, line});
}

bool rejectAll(const char* group, const char*, int)
{
  g_groups.push_back(group ? group : "(null)");
  return false;
}

class OdAssertTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    g_reports.clear();
    g_groups.clear();
    m_previous = odrxSetAssertFunction(&recordReport);
  }
  void TearDown() override
  {
    odrxSetAssertFunction(m_previous);
    odrxSetAssertFilter(nullptr);
  }
  OdAssertFuncPtr m_previous = nullptr;
};

// An element type of this file only, so the reporting index checks compiled
// here are the only instantiation of this array type.
struct Probe
{
  int v;
};
}  // namespace

TEST_F(OdAssertTest, ReportReachesTheInstalledFunctionOnce)
{
  odReportAssert("x > 0", "file.cpp", 12);
  ASSERT_EQ(1u, g_reports.size());
  EXPECT_EQ("x > 0", g_reports[0].expression);
  EXPECT_EQ("file.cpp", g_reports[0].file);
  EXPECT_EQ(12, g_reports[0].line);
}

TEST_F(OdAssertTest, SettersAnswerThePreviousHookAndNullRestoresTheDefault)
{
  EXPECT_EQ(&recordReport, odrxSetAssertFunction(nullptr));
  odReportAssert("quiet", "f", 1);  // the default function does nothing
  EXPECT_TRUE(g_reports.empty());
  EXPECT_NE(nullptr, odrxSetAssertFunction(&recordReport));

  EXPECT_NE(nullptr, odrxSetAssertFilter(&rejectAll));
  odReportAssert("suppressed", "f", 2);
  EXPECT_TRUE(g_reports.empty());
  ASSERT_EQ(1u, g_groups.size());
  EXPECT_EQ("", g_groups[0]);  // ungrouped reports ask with the empty group
  EXPECT_EQ(&rejectAll, odrxSetAssertFilter(nullptr));

  // The default filter lets through only ungrouped reports.
  odReportAssertInGroup("GROUP", "grouped", "f", 3);
  EXPECT_TRUE(g_reports.empty());
  odReportAssertInGroup("", "ungrouped", "f", 4);
  EXPECT_EQ(1u, g_reports.size());
}

TEST_F(OdAssertTest, AssertMacroReportsOnlyFailures)
{
  int calls = 0;
  ODA_ASSERT(++calls == 1);
  EXPECT_TRUE(g_reports.empty());
  ODA_ASSERT(calls == 2);
  ASSERT_EQ(1u, g_reports.size());
  EXPECT_EQ("calls == 2", g_reports[0].expression);
  EXPECT_EQ(__FILE__, g_reports[0].file);
}

TEST_F(OdAssertTest, ArrayIndexChecksReportBeforeThrowing)
{
  OdArray<Probe, OdMemoryAllocator<Probe> > a;
  a.append(Probe{1});
  EXPECT_THROW(a[1], OdError_InvalidIndex);
  ASSERT_EQ(1u, g_reports.size());
  EXPECT_EQ("Invalid Execution.", g_reports[0].expression);
  EXPECT_EQ("Kernel/Include/OdArray", g_reports[0].file);
  EXPECT_EQ(733, g_reports[0].line);

  EXPECT_THROW(a.insertAt(3, Probe{2}), OdError_InvalidIndex);
  EXPECT_THROW(a.removeSubArray(1, 0), OdError_InvalidIndex);
  ASSERT_EQ(3u, g_reports.size());
  EXPECT_EQ(739, g_reports[1].line);
  EXPECT_EQ(739, g_reports[2].line);
}
