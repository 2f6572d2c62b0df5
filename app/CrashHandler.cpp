// The program's report of a segmentation fault.
#include "CrashHandler.h"

#include <execinfo.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

void crashSignalHandler(int signal)
{
  void* frames[10];
  const int count = backtrace(frames, 10);
  std::fprintf(stderr, "Error: signal %d:\n", signal);
  backtrace_symbols_fd(frames, count, STDERR_FILENO);
  std::exit(1);
}

void installCrashHandler()
{
  std::signal(SIGSEGV, crashSignalHandler);
}
