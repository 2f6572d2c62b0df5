// The decimal-to-double core shared by the narrow and wide number parsers.
#ifndef OD_ODDECIMALCONVERSIONIMPL_H
#define OD_ODDECIMALCONVERSIONIMPL_H

// The double nearest to digits * 10^exponent10, ties to even; +infinity beyond the
// range of doubles and +0 below it. `digits` holds `count` characters '0'-'9'
// (count >= 1) whose first and last are not '0'. Never sets errno. Throws
// std::bad_alloc when the work values cannot be allocated.
double odDecimalDigitsToDouble(const char* digits, int count, int exponent10);

#endif  // OD_ODDECIMALCONVERSIONIMPL_H
