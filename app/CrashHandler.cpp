// The program's report of a segmentation fault.
#include "CrashHandler.h"

#include <execinfo.h>
#include <unistd.h>

#include <csignal>

namespace
{
void writeText(const char* text, size_t length)
{
  while (length > 0)
  {
    const ssize_t written = ::write(STDERR_FILENO, text, length);
    if (written <= 0)
      return;
    text += written;
    length -= static_cast<size_t>(written);
  }
}
}  // namespace

// Only async-signal-safe calls: the fault may have struck inside the allocator
// or the C library's stdio, whose locks are then held. The message is built by
// hand and written with write(2), and the process ends with _exit, so no
// exit-time handler or destructor runs on a broken heap (which could hang the
// process instead of ending it).
void crashSignalHandler(int signal)
{
  void* frames[10];
  const int count = backtrace(frames, 10);

  char line[48] = "Error: signal ";
  size_t length = 14;
  char digits[12];
  int digitCount = 0;
  unsigned int value = signal < 0 ? 0u - static_cast<unsigned int>(signal) : static_cast<unsigned int>(signal);
  do
  {
    digits[digitCount++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0 && digitCount < 11);
  if (signal < 0)
    line[length++] = '-';
  while (digitCount > 0)
    line[length++] = digits[--digitCount];
  line[length++] = ':';
  line[length++] = '\n';
  writeText(line, length);

  backtrace_symbols_fd(frames, count, STDERR_FILENO);
  ::_exit(1);
}

void installCrashHandler()
{
  // The first backtrace loads the unwinder, which allocates; doing that now
  // keeps the handler itself free of allocation.
  void* frame[1];
  backtrace(frame, 1);
  std::signal(SIGSEGV, crashSignalHandler);
}
