// The format codes of values: taking codes out of a format string and the measurement and code formatters.
#ifndef OD_DBVALUEFORMAT_H
#define OD_DBVALUEFORMAT_H

#include "OdString.h"

class OdDbDatabase;

// A code is "%" and two letters, taken from a working copy of the format and
// removed when taken. Inside brackets a backslash escapes the next character.

// The number written directly behind the first `code` (unsigned decimal,
// wrapping in 32 bits), removing code and digits; `defaultValue` (code kept)
// when the code is absent or no digit follows it.
int oddbValueTakeNumberCode(OdString& format, const OdChar* code, int defaultValue);
// A bracketed text behind `code` (escapes resolved), or the one character whose
// code is the number behind it; `defaultText` otherwise.
OdString oddbValueTakeTextCode(OdString& format, const OdChar* code, const OdString& defaultText);
// "%ps[prefix,suffix]": inserts the prefix at the start of `result` and appends
// the suffix to `suffix`.
void oddbValueTakePrefixSuffix(OdString& format, OdString& result, OdString& suffix);
bool oddbValueIsEscaped(const OdString& text, int position);
int oddbValueFindUnescaped(const OdString& text, OdChar character, int start);
OdString oddbValueUnescape(const OdString& text);

// The measurement formatters append to `result` (a "%ps" prefix goes to its
// start) and answer false for a missing or out-of-range units code. `flags` are
// OdValue::FormatFlags; pDb may be null (defaults are used then).
bool oddbValueFormatDistance(OdString& result, const OdString& format, int flags, OdDbDatabase* pDb, double value);
// A 2d point is passed with z = 0.
bool oddbValueFormatPoint(OdString& result, const OdString& format, const double point[3], int flags,
                          OdDbDatabase* pDb);
// The angle in radians.
bool oddbValueFormatAngle(OdString& result, const OdString& format, int flags, OdDbDatabase* pDb, double value);
// The plain full-precision text of a real that expressions read.
OdString oddbValueExpressionText(double value);

// Codes of integers and texts: each works on the format copy `format` and
// leaves `result` empty when its number is missing or unknown.
void oddbValueFormatBytes(OdString& result, const OdString& format, OdInt32 value);
void oddbValueFormatBoolean(OdString& result, const OdString& format, bool value);
void oddbValueFormatLineweight(OdString& result, const OdString& format, OdInt32 value);
void oddbValueApplyTextCase(OdString& result, const OdString& format);
void oddbValueFormatFilePath(OdString& text, const OdString& format);

#endif  // OD_DBVALUEFORMAT_H
