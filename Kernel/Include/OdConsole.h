// Console output of the libraries: formatted wide text to the host's console.
#ifndef OD_ODCONSOLE_H
#define OD_ODCONSOLE_H

#include "OdaCommon.h"

// A host's console printer: receives a wide printf format and its arguments.
typedef void (*ODPRINTCONSOLESTRING)(const OdChar* format, ...);

// Installs the host's console printer (null restores direct output) and returns
// the previous one. Meant to be called before output starts; not locked.
ODPRINTCONSOLESTRING odSetPrintConsoleStringFunc(ODPRINTCONSOLESTRING func);

// Installs the host's console printer; null restores direct output. The same
// printer as odSetPrintConsoleStringFunc, for hosts that do not need the old one.
void odrxSetPrintCallback(ODPRINTCONSOLESTRING func);

// Formats the wide printf `format` ("%ls" for wide strings) with the arguments.
// With a printer installed, the printer receives "%ls" and the text; otherwise
// the text goes to standard output as UTF-8, with no line end added. Text that
// is already built is passed as the argument of the format "%ls", so that a '%'
// in it prints as it stands.
// Throws OdError(eOutOfMemory) when the text cannot be built.
void odPrintConsoleString(const OdChar* format, ...);

// As odPrintConsoleString, but without a printer the text goes to standard error.
void odPrintErrorMessage(const OdChar* format, ...);

#endif  // OD_ODCONSOLE_H
