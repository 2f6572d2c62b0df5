// Result codes returned by library operations and carried by errors; 0 is success.
#ifndef OD_ODRESULT_H
#define OD_ODRESULT_H

// The texts of the codes live in the message table behind the system services.
enum OdResult
{
  eOk = 0,
  eNotImplementedYet = 3,
  eNotApplicable = 4,
  eInvalidInput = 5,
  eOutOfMemory = 9,
  eInvalidIndex = 28,
  eInvalidKey = 38,
  eEndOfFile = 46,
  eCantOpenFile = 48,
  eFileWriteError = 50,
  eNoFileName = 51,
  eFileInternalErr = 55,
  eFileNotFound = 57,
  eNotOpenForRead = 61,
  eNotOpenForWrite = 62,
  eInvalidVariantType = 68,
  eOutOfRange = 145,
  eNotInitializedYet = 255,
  eNotHandled = 294,
  eCodepageNotFound = 298,
  eExtendedError = 313
};

#endif  // OD_ODRESULT_H
