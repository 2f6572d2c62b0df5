// Assertion reports: failed internal checks are handed to a host-installed function
// and execution continues; a report is never fatal by itself.
#ifndef OD_ODASSERT_H
#define OD_ODASSERT_H

// Called for a report that passed the filter: expression text, source file, line.
typedef void (*OdAssertFuncPtr)(const char* expression, const char* fileName, int nLineNo);

// Decides whether a report is passed on: group name (empty for ungrouped reports),
// source file, line. Answers true to let the report through.
typedef bool (*OdAssertFilterFuncPtr)(const char* group, const char* fileName, int nLineNo);

// Installs the report function and answers the previous one. Null restores the
// default, which does nothing.
OdAssertFuncPtr odrxSetAssertFunction(OdAssertFuncPtr pFunc);

// Installs the report filter and answers the previous one. Null restores the
// default, which lets through reports with a null or empty group and no others.
OdAssertFilterFuncPtr odrxSetAssertFilter(OdAssertFilterFuncPtr pFilter);

// Asks the filter with the empty group and, when it agrees, calls the report
// function with the expression, the file and the line. Returns to the caller.
void odReportAssert(const char* expression, const char* fileName, int nLineNo);

// As odReportAssert, asking the filter with the given group.
void odReportAssertInGroup(const char* group, const char* expression, const char* fileName,
                           int nLineNo);

// Checks compiled into modules built with ODA_DIAGNOSTICS; elsewhere they vanish
// (their expressions are not evaluated).
#ifdef ODA_DIAGNOSTICS
#define ODA_ASSERT(exp) ((exp) ? (void)0 : odReportAssert(#exp, __FILE__, __LINE__))
#define ODA_FAIL() odReportAssert("Invalid Execution.", __FILE__, __LINE__)
#else
#define ODA_ASSERT(exp) ((void)0)
#define ODA_FAIL() ((void)0)
#endif

#endif  // OD_ODASSERT_H
