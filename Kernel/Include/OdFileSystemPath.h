// How file names reach the operating system.
#ifndef OD_ODFILESYSTEMPATH_H
#define OD_ODFILESYSTEMPATH_H

#include "OdArray.h"
#include "OdString.h"

// The path under which the system knows a file name, terminated: UTF-8 when the
// current locale's character set is UTF-8 or plain ASCII ("C", "POSIX"), else
// the locale's own multibyte encoding, so that names decoded from the command
// line under that locale name the same files. Empty when the name is empty, has
// a 0 unit inside its length, or holds a character the locale cannot encode
// (such a name must never be given to the system as some other name).
OdArray<char> odFileSystemPath(const OdString& fileName);

#endif  // OD_ODFILESYSTEMPATH_H
