// Result buffers filed through DWG filers.
#ifndef OD_DBDWGRESBUF_H
#define OD_DBDWGRESBUF_H

#include "OdResBuf.h"

class OdDbDatabase;
class OdDbDwgFiler;

// Reads one result buffer: a 16-bit group code, then a value of the kind the
// code has. OdError eInvalidGroupCode (67) for a code that carries no value
// other than -6..0 and 5011; filer errors pass on. The buffer read so far is
// released on failure.
OdResBufPtr oddbDwgInResBuf(OdDbDwgFiler* pFiler);

// Writes one result buffer in the form oddbDwgInResBuf reads: the 16-bit
// group code, then the value by the code's kind; references go out as filer
// references of the id the buffer names (resolved through the filer's
// database), so that the filer can translate them. A code without value
// kind writes the code alone.
void oddbDwgOutResBuf(OdDbDwgFiler* pFiler, const OdResBuf* pRb);
// The same with the buffer's handles resolved to ids through pDb (the
// filer's database when null): for filers that carry no database of their
// own, such as a bare id filer walking a resident object.
void oddbDwgOutResBuf(OdDbDwgFiler* pFiler, const OdResBuf* pRb, OdDbDatabase* pDb);

#endif  // OD_DBDWGRESBUF_H
