// The diagnostic trace hook: library trace text goes to a host-installed function.
#ifndef OD_ODTRACE_H
#define OD_ODTRACE_H

#include "OdaCommon.h"

// Receives one finished piece of trace text.
typedef void (*OdTraceFunc)(const OdChar* debugString);

// Installs the trace function and answers the previous one; null switches tracing
// off (the initial state).
OdTraceFunc odSetTraceFunction(OdTraceFunc traceFunction);

// Formats the arguments with the wide printf format and hands the text to the trace
// function; does nothing (the arguments are not formatted) while none is installed.
void odTrace(const OdChar* format, ...);

#endif  // OD_ODTRACE_H
