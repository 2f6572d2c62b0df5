// Correctly rounded conversion of doubles to decimal digits, and the start-up check
// of the conversion tables.
#ifndef OD_ODDECIMALCONVERSION_H
#define OD_ODDECIMALCONVERSION_H

// Where odDoubleToDigits writes its digits. The caller sets `heapBlock` to null.
// Results of up to 79 digits go into `digits`; longer ones go into a block from
// odrxAlloc whose address is stored in `heapBlock`, and the caller releases it with
// odrxFree once the digits have been used.
struct OdDigitArea
{
  char digits[80];
  char* heapBlock;
};

// Turns `value` into decimal digits d1...dn such that value ~ 0.d1...dn * 10^decimalPoint.
// The digits are NUL-terminated, have no trailing zeros and d1 is not '0'.
//  - negative: 1 when the sign bit is set (also for -0 and a NaN with the sign bit).
//  - infinity gives "Infinity" and NaN gives "NaN", both with decimalPoint 9999.
//  - zero gives "0" with decimalPoint 1.
// Modes: 0 shortest text that reads back as the same double; 1 shortest by the
// Steele & White stopping rule; 2 max(1, ndigits) significant digits, correctly
// rounded; 3 correctly rounded through ndigits digits after the decimal point
// (ndigits may be negative); 4 and 5 as 2 and 3 but shorter when fewer digits
// already read back as the same double; 6-9 as 2-5 without the floating-point
// shortcut; any other mode as 0. In modes 3 and 5 a value that rounds to zero gives
// no digits and decimalPoint = -ndigits. Ties round half to even.
// Returns the digits (inside `area` or its heap block); `end`, when not null,
// receives the position of the terminating NUL. Throws std::bad_alloc when memory
// for the work values or the digits cannot be had.
char* odDoubleToDigits(OdDigitArea& area, int mode, int ndigits, double value,
                       int& decimalPoint, int& negative, char** end);

// Confirms that the tables of the decimal conversions have been built by static
// initialisation; throws OdError(eNotInitializedYet) otherwise. Called by the
// run-time start-up.
void odCheckDecimalTables();

#endif  // OD_ODDECIMALCONVERSION_H
