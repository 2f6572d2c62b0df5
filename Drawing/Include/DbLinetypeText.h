// Writing the linetypes of a drawing as linetype definition (LIN) text.
#ifndef OD_DBLINETYPETEXT_H
#define OD_DBLINETYPETEXT_H

#include "OdaCommon.h"

class OdDbDatabase;
class OdStreamBuf;

// Writes a byte-order mark, then for each linetype of the database's linetype
// table, in the table's order and without ByBlock, ByLayer, "Continuous" and
// erased records, a header line "*name,description" and a pattern line of the
// alignment ("A" or "S"), the dash lengths and the bracketed text or shape
// elements, each line ending in "\r\n". encodingCode chooses the text
// encoding: 1 narrow text in the system code page (no mark), 11 UTF-8, 21 and
// 22 UTF-16 little-endian, 23 UTF-16 big-endian, 31 and 32 UTF-32
// little-endian, 33 UTF-32 big-endian, any other code UTF-16 little-endian.
// A table or record that does not open throws OdError_WithId, one of the wrong
// class OdError_NotThatKindOfClass; what was written stays written. The
// database is only read.
void oddbWriteLinetypeDefinitions(OdDbDatabase* pDb, OdStreamBuf* pStream, OdUInt32 encodingCode);

#endif  // OD_DBLINETYPETEXT_H
