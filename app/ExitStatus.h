// The process exit status of one run of the converter.
#ifndef CX_EXITSTATUS_H
#define CX_EXITSTATUS_H

// The status that main returns for the driver's result: 0 for success and the
// driver's own code otherwise. A shell sees only the low 8 bits of a status, so
// a failure code whose low 8 bits are all zero (-256, 512, ...) would read as
// success there; such a code becomes 1.
inline int processExitStatus(int result)
{
  if (result != 0 && (result & 0xFF) == 0)
    return 1;
  return result;
}

#endif  // CX_EXITSTATUS_H
