// The trace hook: silent by default, formatted text to an installed function.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OdTrace.h"

namespace
{
std::vector<std::wstring> g_traces;

void recordTrace(const OdChar* text)
{
  g_traces.push_back(text);
}

TEST(OdTrace, FormatsIntoInstalledFunctionOnly)
{
  g_traces.clear();
  const OdTraceFunc previous = odSetTraceFunction(nullptr);
  odTrace(L"not seen %d\n", 1);
  EXPECT_TRUE(g_traces.empty());

  EXPECT_EQ(nullptr, odSetTraceFunction(&recordTrace));
  odTrace(L"%ls() called %d\n", L"initApp", 42);
  odTrace(L"truncate() failed");
  ASSERT_EQ(2u, g_traces.size());
  EXPECT_EQ(std::wstring(L"initApp() called 42\n"), g_traces[0]);
  EXPECT_EQ(std::wstring(L"truncate() failed"), g_traces[1]);

  EXPECT_EQ(&recordTrace, odSetTraceFunction(previous));
  odTrace(L"after %d", 3);
  EXPECT_EQ(2u, g_traces.size());
}
}  // namespace
