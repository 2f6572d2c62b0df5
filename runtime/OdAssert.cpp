// Process-wide assertion hooks and the report entry points.
#include "OdAssert.h"

#include <atomic>

namespace
{
void defaultAssertFunction(const char*, const char*, int)
{
}

bool defaultAssertFilter(const char* group, const char*, int)
{
  return group == nullptr || *group == '\0';
}

// Set at start-up, read on every report; atomics keep a late install well-defined.
std::atomic<OdAssertFuncPtr> g_assertFunction{&defaultAssertFunction};
std::atomic<OdAssertFilterFuncPtr> g_assertFilter{&defaultAssertFilter};
}  // namespace

OdAssertFuncPtr odrxSetAssertFunction(OdAssertFuncPtr pFunc)
{
  return g_assertFunction.exchange(pFunc ? pFunc : &defaultAssertFunction);
}

OdAssertFilterFuncPtr odrxSetAssertFilter(OdAssertFilterFuncPtr pFilter)
{
  return g_assertFilter.exchange(pFilter ? pFilter : &defaultAssertFilter);
}

void odReportAssertInGroup(const char* group, const char* expression, const char* fileName,
                           int nLineNo)
{
  if (g_assertFilter.load()(group, fileName, nLineNo))
    g_assertFunction.load()(expression, fileName, nLineNo);
}

void odReportAssert(const char* expression, const char* fileName, int nLineNo)
{
  odReportAssertInGroup("", expression, fileName, nLineNo);
}
