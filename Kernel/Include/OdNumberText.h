// Locale-independent text of doubles: '.' is always the decimal point, digits are
// correctly rounded, exponents have three digits, and infinity and NaN read
// "Infinity" and "NaN".
#ifndef OD_ODNUMBERTEXT_H
#define OD_ODNUMBERTEXT_H

class OdString;

// Formats `value` like printf's conversion `letter` with `precision`:
//  'e', 'E'  one digit, '.', `precision` digits, then the letter, a sign and three
//            exponent digits ("1.500e+000");
//  'f'       fixed form with `precision` digits after the point; no more
//            significant digits are shown than the shortest text that reads back
//            as the same double, zeros fill the rest;
//  'g', 'G'  `precision` significant digits, in exponent form when the decimal
//            exponent is below -4 or not below `precision`.
// `style` is used by 'g' and 'G' only: 0 removes trailing zeros, 1 keeps zeros up
// to `precision` significant digits, 2 removes them but keeps ".0" after a value
// that would otherwise end without a point.
// A precision below 0 counts as 0, and for 'g' and 'G' below 1 as 1. Any other
// letter formats as 'g'. Infinity and NaN give "Infinity" and "NaN" ('e' and 'f'
// put a '-' before them when the sign bit is set, 'g' and 'G' do not).
// Throws OdError(eOutOfMemory) when the text cannot be allocated.
OdString odFormatDouble(double value, char letter, int precision, int style);

// Writes the text of odFormatDouble, NUL-terminated, into `buffer`, which must hold
// at least max(precision + 9, 10) characters for 'e' and 'E', max(precision + 8, 10)
// for 'g', 'G' and other letters, and precision + 312 for 'f' (precision taken as
// adjusted above).
void odFormatDoubleAnsi(char* buffer, double value, char letter, int precision, int style);

// Parses a decimal number: white space (0x09-0x0D, 0x20), an optional sign, digits
// with an optional '.', and an optional exponent ('e' or 'E', optional sign, at
// least one digit). The result is the correctly rounded double, +-infinity beyond
// the range and +-0 below it. `end`, when not null, receives the position after the
// last character used, or `text` itself when no number was found (the result is
// then 0). There is no syntax for infinity, NaN or hexadecimal numbers. Wide
// characters outside ASCII never count as digits, signs or points.
double odStrToDouble(const wchar_t* text, wchar_t** end);
double odStrToDoubleAnsi(const char* text, char** end);

#endif  // OD_ODNUMBERTEXT_H
