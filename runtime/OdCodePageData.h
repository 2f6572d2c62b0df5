// Built-in byte-to-Unicode tables of the single-byte halves of the code pages.
#ifndef OD_ODCODEPAGEDATA_H
#define OD_ODCODEPAGEDATA_H

#include "OdaCommon.h"

// The shared all-zero table of pages that have no 128-entry table of their own.
const OdUInt16* odCodePageNoTable();

// The Unicode values of the bytes 0x80-0xFF of page `id` (0 = no character);
// odCodePageNoTable() for pages without a table of their own. No remap.
const OdUInt16* odCodePageHighHalf(int id);

#endif  // OD_ODCODEPAGEDATA_H
