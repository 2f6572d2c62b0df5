// Texts of result codes: the 856-row message table and the routine that fills it in.
#ifndef OD_ODRESULTMESSAGES_H
#define OD_ODRESULTMESSAGES_H

#include <cstdarg>

#include "OdaCommon.h"

class OdString;

// Number of rows of the message table; codes 0 to 855 have a text.
const OdUInt32 kOdResultMessageCount = 856;

// Row `code` is the text of result code `code`; some rows hold printf-style
// placeholders ("%d", "%g", "%ls", ...). Read-only.
extern const OdChar* const OdResultMessageTable[kOdResultMessageCount];

// The message text of a code. Codes below 856 give their table row, formatted
// with *args when args is not null and unchanged otherwise; larger codes give
// "Unknown message (code: %d)" with the code. The caller's list is not advanced
// (the routine formats from its own copy). Throws OdError code 9 when memory
// runs out.
OdString odFormatResultMessage(OdUInt32 code, va_list* args);
// The same with the arguments given directly: the message of `code` formatted
// with the values that follow.
OdString odResultMessage(OdUInt32 code, ...);

#endif  // OD_ODRESULTMESSAGES_H
