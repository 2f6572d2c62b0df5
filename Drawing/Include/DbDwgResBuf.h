// Result buffers filed through DWG filers.
#ifndef OD_DBDWGRESBUF_H
#define OD_DBDWGRESBUF_H

#include "OdResBuf.h"

class OdDbDwgFiler;

// Reads one result buffer: a 16-bit group code, then a value of the kind the
// code has. OdError eInvalidGroupCode (67) for a code that carries no value
// other than -6..0 and 5011; filer errors pass on. The buffer read so far is
// released on failure.
OdResBufPtr oddbDwgInResBuf(OdDbDwgFiler* pFiler);

#endif  // OD_DBDWGRESBUF_H
