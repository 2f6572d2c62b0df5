// OdGeContext: the process-wide settings of the geometry library and its hooks.
#ifndef OD_GE_ODGECONTEXT_H
#define OD_GE_ODGECONTEXT_H

#include "OdResult.h"
#include "Ge/OdGeTol.h"

class OdGeVector3d;

// Plain globals, read without locking on every thread and written only while
// the library starts. Geometry code that meets a bad argument calls errorFunc
// with the code (5 "Invalid input", 147 "Degenerate geometry", 3 "Not
// implemented yet") and, should a host hook return, goes on with the fallback
// result its operation documents.
struct OdGeContext
{
  // The tolerance of every operation whose tolerance argument is omitted:
  // (1e-10, 1e-10).
  static OdGeTol defaultTol;
  // (0, 0): exact tests, a vector is zero only when all its components are 0.
  static OdGeTol zeroTol;
  // Reports a bad argument; the default, odgeThrowError, throws OdError(code).
  static void (*errorFunc)(OdResult code);
  // Fills `out` with a unit vector perpendicular to `in`; the default is
  // odgeOrthoVector.
  static void (*orthoVectorFunc)(const OdGeVector3d& in, OdGeVector3d& out);
};

// The default error hook: throws OdError(code). Never returns.
[[noreturn]] void odgeThrowError(OdResult code);

// The default perpendicular rule: u = v normalised with the default tolerance
// (code 5 through the hook when its length is 1e-10 or less); when |u.x| and
// |u.y| are both below 1/64, out = (u.z, 0, -u.x), otherwise (-u.y, u.x, 0);
// out is then normalised.
void odgeOrthoVector(const OdGeVector3d& v, OdGeVector3d& out);

// The start of the library's global state: writes the default and zero
// tolerances and starts the implementation-pool registry's locking (see
// odgeInitPoolRegistry). Runs once among the static initialisers, before main;
// further calls only write the tolerances again.
void odgeInitModule();

// The pool registry's part of the start: switches the registry's locking on and
// registers the exit actions that switch it off and destroy its mutex. The pool
// registry defines it; the library's own fallback does nothing, for programs
// that never use pooled geometry objects. It is called from odgeInitModule, so
// the registry's flag and mutex must be constant-initialised (no dynamic
// initialiser that could run after it).
void odgeInitPoolRegistry();

#endif  // OD_GE_ODGECONTEXT_H
