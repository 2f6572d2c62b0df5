// OdDbDictionaryVar: one named drawing variable kept outside the header.
#ifndef OD_ODDBDICTIONARYVAR_H
#define OD_ODDBDICTIONARYVAR_H

#include "OdDbObject.h"
#include "OdString.h"

class OdDbDatabase;
class OdGePoint2d;
class OdGePoint3d;

// A drawing's variables are the entries of the dictionary
// "AcDbVariableDictionary" in the named objects dictionary, one per variable
// name. Each holds a schema number (the version of the value's layout, filed
// as one byte) and the value as text; numbers, flags and points are converted
// to and from that text without regard to the locale.
//
// Reads need the object open (OdError eNotOpenForRead); changes need it open
// for write (OdError_WithId eNotOpenForWrite).
class OdDbDictionaryVar : public OdDbObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbDictionaryVar);

  // A variable with its own, separately allocated implementation.
  OdDbDictionaryVar();
  ~OdDbDictionaryVar() override;

  OdInt16 schemaNumber() const;
  void setSchemaNumber(OdInt16 schemaNumber);

  OdString valueText() const;
  // Stores the text unchanged.
  void setValueText(const OdString& value);
  // Signed decimal text.
  void setValueInt(int value);
  // "1" or "0".
  void setValueBool(bool value);
  // Fixed notation with 6 decimals ("1.500000"); points join their coordinates
  // with ";". A coordinate of absolute value 1e100 or more stores nothing and
  // throws OdError_InvalidSysvarValue naming the variable (its name in
  // "AcDbVariableDictionary", empty when it is not found there); a variable in
  // no database throws OdError eInvalidInput instead.
  void setValueDouble(double value);
  void setValuePoint2d(const OdGePoint2d& value);
  void setValuePoint3d(const OdGePoint3d& value);

  // The conversions never throw on bad text. readIntValue: false for an empty
  // value, otherwise the integer at the start of the text (leading spaces and
  // a sign allowed, 0 when there is no digit) and true. readBoolValue: that
  // integer is not 0. readDoubleValue: false for an empty value, otherwise the
  // whole text read as a real and true. The point reads take one number per
  // coordinate, each followed by one separator character of any kind; false as
  // soon as a coordinate has no number (the coordinates after it keep their
  // values).
  bool readIntValue(int& value) const;
  bool readBoolValue(bool& value) const;
  bool readDoubleValue(double& value) const;
  bool readPoint2dValue(OdGePoint2d& value) const;
  bool readPoint3dValue(OdGePoint3d& value) const;

  // After the object part: the schema number's low byte, then the text.
  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;

 protected:
  explicit OdDbDictionaryVar(OdDbObjectImpl* pImpl);
};

typedef OdSmartPtr<OdDbDictionaryVar> OdDbDictionaryVarPtr;

// The variable `name` of the drawing, opened in `openMode` (an OdDbOpenMode).
// A missing variable is null unless the mode is kOpenForWrite: then it is
// created, with "AcDbVariableDictionary" when that is missing too (creating
// needs the class registered: OdError eNotInitializedYet otherwise). Throws
// OdError_WithId when the named objects dictionary does not open and
// OdError_NotThatKindOfClass when it, "AcDbVariableDictionary" or the entry is
// of another class.
OdDbDictionaryVarPtr oddbGetDictionaryVar(OdDbDatabase* pDb, const OdString& name, int openMode);

#endif  // OD_ODDBDICTIONARYVAR_H
