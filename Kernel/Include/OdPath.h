// Path text helpers: removing "." and ".." segments and relative folder paths.
#ifndef OD_ODPATH_H
#define OD_ODPATH_H

#include "OdString.h"

// Removes "./" segments and folds every "name/../" into nothing, in place. The
// backslash flag picks the separator: false '/', true '\'. Answers false, leaving
// the remainder of the path as it is, when a ".." has no parent name before it
// (for example "/../a" or "a/../b"); true otherwise.
bool odNormalizePath(OdString& path, bool backslash);

// The path that leads from the folder base to the folder target, written to
// relativePath and always ending with the separator ("./" when both are the same
// folder). Components compare case-sensitively. Answers false, leaving
// relativePath untouched, when either path is empty or their first components
// differ (no common root).
bool odMakeRelativePath(const OdString& base, const OdString& target, OdString& relativePath,
                        bool backslash);

#endif  // OD_ODPATH_H
