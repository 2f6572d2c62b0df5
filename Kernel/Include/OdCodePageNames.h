// Names of code page ids, the double-byte test and the digits of multibyte text escapes.
#ifndef OD_ODCODEPAGENAMES_H
#define OD_ODCODEPAGENAMES_H

#include "OdString.h"

// Code page ids run from 0 ("undefined") to 45 ("cnt").

// The name of a code page id; throws OdError(eInvalidInput) outside 0..45.
OdString odCodePageName(int id);
// The id of a name (case ignored, exact otherwise); 0 for an unknown name.
int odCodePageId(const OdString& name);
// True for the double-byte code pages 22, 24, 25, 26, 31 and 38 to 42.
bool odIsMultiByteCodePage(int id);
// The code page of the digit n of a "\M+nXXXX" escape: '1' 38, '2' 41, '3' 40,
// '4' 42, '5' 39; 0 for any other character.
int odCodePageFromMifDigit(char digit);
// The escape digit of a code page ('1' to '5'); '0' for pages without one.
char odMifDigitFromCodePage(int id);

#endif  // OD_ODCODEPAGENAMES_H
