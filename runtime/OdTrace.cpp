// The process-wide trace hook.
#include "OdTrace.h"

#include <atomic>
#include <cstdarg>

#include "OdString.h"

namespace
{
std::atomic<OdTraceFunc> g_traceFunction{nullptr};
}  // namespace

OdTraceFunc odSetTraceFunction(OdTraceFunc traceFunction)
{
  return g_traceFunction.exchange(traceFunction);
}

void odTrace(const OdChar* format, ...)
{
  const OdTraceFunc traceFunction = g_traceFunction.load();
  if (!traceFunction || !format)
    return;
  OdString text;
  va_list args;
  va_start(args, format);
  text.formatV(format, args);
  va_end(args);
  traceFunction(text.c_str());
}
