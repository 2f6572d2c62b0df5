// OdDbHandle: the 64-bit identifier of a database object, and its text form.
#ifndef OD_ODDBHANDLE_H
#define OD_ODDBHANDLE_H

#include "OdaCommon.h"

class OdString;

// The value of one hexadecimal digit: '0'-'9' give 0-9, 'A'-'F' and 'a'-'f'
// give 10-15, every other code gives 0.
OdUInt32 odHexDigitValue(OdUInt32 code);

// A handle is unsigned; 0 is the null handle. Its text is upper-case hexadecimal
// without leading zeros ("0" for the null handle), at most 16 digits.
class OdDbHandle
{
public:
  OdDbHandle() = default;
  OdDbHandle(OdUInt64 value) : m_value(value) {}

  operator OdUInt64() const { return m_value; }
  bool isNull() const { return m_value == 0; }

  // Reads a handle text: leading tabs and spaces are skipped, then every further
  // character must be a hexadecimal digit (either case), else the result is 0;
  // more than 16 digits keep the low 64 bits. A null text gives 0.
  static OdDbHandle fromString(const OdChar* text);
  static OdDbHandle fromAnsiString(const char* text);

  // Writes the text and a terminating zero into `buffer`, which holds at least 17
  // characters.
  void getIntoBuffer(OdChar* buffer) const;
  OdString toString() const;

private:
  OdUInt64 m_value = 0;
};

#endif  // OD_ODDBHANDLE_H
