// The program's report of a segmentation fault.
#ifndef CX_CRASHHANDLER_H
#define CX_CRASHHANDLER_H

// Writes "Error: signal <n>:" and at most 10 frames of the call stack to
// standard error and ends the process with status 1 at once, without exit-time
// handlers (the heap may be broken).
[[noreturn]] void crashSignalHandler(int signal);

// Installs crashSignalHandler for SIGSEGV.
void installCrashHandler();

#endif  // CX_CRASHHANDLER_H
