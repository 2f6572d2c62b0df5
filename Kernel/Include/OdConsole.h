// Console output of the libraries: formatted wide text to the host's console.
#ifndef OD_ODCONSOLE_H
#define OD_ODCONSOLE_H

#include "OdaCommon.h"

// A host's console printer: receives a wide printf format and its arguments.
typedef void (*ODPRINTCONSOLESTRING)(const OdChar* format, ...);

// Installs the host's console printer (null restores direct output) and returns
// the previous one. Meant to be called before output starts; not locked.
ODPRINTCONSOLESTRING odSetPrintConsoleStringFunc(ODPRINTCONSOLESTRING func);

// Formats the wide printf `format` ("%ls" for wide strings) with the arguments.
// With a printer installed, the printer receives "%ls" and the text; otherwise
// the text goes to standard output as UTF-8, with no line end added.
// Throws OdError(eOutOfMemory) when the text cannot be built.
void odPrintConsoleString(const OdChar* format, ...);

#endif  // OD_ODCONSOLE_H
