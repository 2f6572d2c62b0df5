// Text forms of header values: transparency text, short number text and the
// one-character text of the dimension decimal separator.
#ifndef OD_DBHEADERTEXTFORMS_H
#define OD_DBHEADERTEXTFORMS_H

#include "OdaCommon.h"

class OdDbDatabase;
class OdResBuf;
class OdString;

// The 32-bit transparency a user's text stands for. The buffer must hold text
// (group code 5005, else OdError_InvalidResBuf). Trimmed and case ignored:
// "BYLAYER" 0x00000000, "BYBLOCK" 0x01000000, "." 0x03000000, decimal digits n
// from 0 to 90 (percent transparent) 0x02000000 plus the alpha
// int((100 - n) / 100 * 255). An empty text throws OdError eInvalidInput, any
// other text or a number above 90 OdError eOutOfRange.
OdUInt32 oddbParseTransparencyText(const OdResBuf* pValue);

// The setter callbacks of HPTRANSPARENCY and CETRANSPARENCY by name: the text
// converted as above, then the typed setter. A null database changes nothing.
void oddbSysVarSetHPTRANSPARENCY(OdDbDatabase* pDb, const OdResBuf* pValue);
void oddbSysVarSetCETRANSPARENCY(OdDbDatabase* pDb, const OdResBuf* pValue);

// The shortest text of a number as linetype definitions write it: six
// decimals, a point whatever the locale, no leading or trailing zeros ("-0."
// becomes "-."), no final point when dropTrailingPoint is set or the point is
// all that is left, "0" for nothing. 0.5 gives ".5", 12 "12." or "12".
OdString oddbFormatNumberShort(double value, bool dropTrailingPoint);

// The converter of DIMDSEP. Direction 1: a one-character text (read raw in the
// drawing's code page) becomes the character code as a 16-bit integer, group
// code 5003; an empty text or more than one character throws OdError
// eInvalidInput and leaves the buffer alone, a buffer without text
// OdError_InvalidResBuf. Any other direction: the 16-bit code becomes a
// one-character text (empty for 0), group code 5005.
void oddbSysVarConvertDIMDSEP(OdDbDatabase* pDb, OdResBuf* pValue, OdInt32 direction);

#endif  // OD_DBHEADERTEXTFORMS_H
