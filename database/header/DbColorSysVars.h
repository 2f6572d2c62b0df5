// The colour variables by name: their setter callbacks, the reading of a
// colour from a result buffer and the converter between a colour and its text.
#ifndef OD_DBCOLORSYSVARS_H
#define OD_DBCOLORSYSVARS_H

#include "OdaCommon.h"

class OdCmColor;
class OdDbDatabase;
class OdResBuf;
class OdString;

// The colour a result buffer holds for the variable `name`: a colour buffer
// (5011) gives its colour; a buffer of a 16-bit integer code gives the colour
// of that index (0 by block, 256 by layer, 257 none, 1 to 255 an index). An
// index outside 0 to 257 throws OdError_InvalidSysvarValue naming the
// variable; a buffer of any other kind OdError eInvalidResBuf (68).
OdCmColor oddbColorFromResBuf(const OdResBuf* pValue, const wchar_t* name);

// The setter callbacks of the header colours: nothing for a null database,
// else the colour of the buffer handed to the typed setter, whose errors pass
// on.
void oddbSysVarSetCECOLOR(OdDbDatabase* pDb, const OdResBuf* pValue);
void oddbSysVarSetINTERFERECOLOR(OdDbDatabase* pDb, const OdResBuf* pValue);
void oddbSysVarSetHPCOLOR(OdDbDatabase* pDb, const OdResBuf* pValue);
void oddbSysVarSetHPBACKGROUNDCOLOR(OdDbDatabase* pDb, const OdResBuf* pValue);

// The text form of a colour: "BYLAYER", "BYBLOCK", "RGB:r,g,b", the index in
// decimal (colours by index), "NONE"; empty for the other methods.
OdString oddbColorToText(const OdCmColor& color);
// The colour of a text, read without regard to letter case after double
// quotes at both ends are dropped: "." none, "BYLAYER", "BYBLOCK", "RGB:r,g,b"
// or "r,g,b" (three whole numbers 0 to 255), "RED", "YELLOW", "GREEN", "CYAN",
// "BLUE", "MAGENTA", "WHITE" (1 to 7), or an index 0 to 256 (read up to the
// first comma). Anything else throws OdError eInvalidInput (5).
OdCmColor oddbTextToColor(const OdString& text);

// The converter of every colour variable: direction 1 turns a text buffer into
// a colour buffer (5011), any other direction a colour buffer into a text
// buffer (5005). The database is not used. A buffer of the wrong kind throws
// eInvalidResBuf (68) and is left as it was; a text that is no colour throws
// eInvalidInput (5) after the buffer's code has become 5011.
void oddbSysVarConvertColor(OdDbDatabase* pDb, OdResBuf* pValue, OdInt32 direction);

#endif  // OD_DBCOLORSYSVARS_H
