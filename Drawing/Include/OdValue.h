// OdValue: the typed value of fields and table cells, with its unit, format and last formatted text.
#ifndef OD_ODVALUE_H
#define OD_ODVALUE_H

#include "OdResult.h"
#include "OdStaticRxObject.h"
#include "OdString.h"
#include "RxObject.h"

class OdValueImpl;
class OdDbDatabase;
class OdDbDwgFiler;
class OdDbDxfFiler;
class OdDbObjectId;
class OdResBuf;
typedef OdSmartPtr<OdResBuf> OdResBufPtr;

// A handle on its implementation. addRef and release do nothing: a value lives
// as a member or on the stack; createObject makes a counted one on the heap.
//
// The data type and the stored payload are kept apart. Typed getters answer
// false (and leave their outputs alone) unless the data type is theirs; code
// that reads the payload through the data type (formatting, the writers)
// throws OdError_InvalidVariantType when the stored kind does not match it.
class OdValue : public OdStaticRxObject<OdRxObject>
{
 public:
  ODRX_DECLARE_MEMBERS(OdValue);

  // Codes filed unchanged.
  enum DataType
  {
    kTypeNone = 0,
    kTypeInteger = 1,    // 32-bit signed integer
    kTypeReal = 2,       // double
    kTypeText = 4,       // OdString
    kTypeDate = 8,       // signed seconds since 1 January 1970 00:00, universal time
    kTypePoint2d = 16,   // x, y
    kTypePoint3d = 32,   // x, y, z
    kTypeObjectId = 64,  // object id
    kTypeBuffer = 512    // byte buffer; only the DWG and DXF forms produce it
  };
  // Any other code is kept and filed unchanged.
  enum UnitType
  {
    kUnitNone = 0,
    kUnitAngle = 2
  };
  enum Flags
  {
    kValueUnset = 1,  // holds nothing: formats as empty text
    kHasFormat = 4    // a format was set
  };
  enum FormatFlags
  {
    kFormatPlain = 2,          // the plain form of expressions
    kFormatFullPrecision = 4   // precision 16
  };

  // No value: data type kTypeNone, flags 3.
  OdValue();
  // Adopts pImpl (deleted by the destructor unless it is cleared first).
  explicit OdValue(OdValueImpl* pImpl);
  OdValue(const OdValue& source);
  explicit OdValue(const OdString& text);
  explicit OdValue(OdInt32 value);
  explicit OdValue(double value);
  // A date: seconds since 1 January 1970 00:00, universal time.
  explicit OdValue(OdInt64 seconds);
  OdValue(double x, double y);
  OdValue(double x, double y, double z);
  explicit OdValue(const OdDbObjectId& id);
  // setFromResBuf of the chain.
  explicit OdValue(const OdResBuf* pChain);
  ~OdValue() override;

  // Copies payload, data type, unit, format, formatted text and flags.
  OdValue& operator=(const OdValue& source);
  OdValue& operator=(const OdString& text);
  OdValue& operator=(OdInt32 value);
  OdValue& operator=(double value);
  OdValue& operator=(OdInt64 seconds);
  OdValue& operator=(const OdDbObjectId& id);

  DataType dataType() const;
  // True unless the data type is kTypeNone.
  bool isValid() const;
  // Makes the data type kTypeNone; payload, flags, unit and texts stay.
  bool reset();

  UnitType unitType() const;
  void setUnitType(UnitType unitType);

  OdString getFormat() const;
  // Stores the format and sets kHasFormat.
  void setFormat(const OdString& format);

  // Each stores the payload, sets the matching data type, clears kValueUnset
  // and answers true.
  bool set(const OdString& text);
  bool set(OdInt32 value);
  bool set(double value);
  bool set(OdInt64 seconds);
  bool set(double x, double y);
  bool set(double x, double y, double z);
  bool set(const OdDbObjectId& id);

  // Each answers true and fills its outputs when the data type is its own.
  bool get(OdString& text) const;
  bool get(OdInt32& value) const;
  bool get(double& value) const;
  bool get(OdInt64& seconds) const;
  bool get(double& x, double& y) const;
  bool get(double& x, double& y, double& z) const;
  bool get(OdDbObjectId& id) const;

  // The payload, or empty text, 0, 0.0, date 0 or the null id for another type.
  OdString toText() const;
  OdInt32 toInteger() const;
  double toReal() const;
  OdInt64 toDate() const;
  OdDbObjectId toObjectId() const;

  // The names table data use for text values.
  bool getString(OdString& text) const { return get(text); }
  bool setString(const OdString& text) { return set(text); }

  // ---- Formatting ----

  // The value as text by `format`; false (with an empty or partial result) for
  // data types that cannot be formatted and for bad unit codes. pDb may be null.
  bool format(const OdString& format, OdString& result, OdDbDatabase* pDb) const;
  // The text of a successful formatting by `format`, else empty.
  OdString format(const OdString& format, int flags, OdDbDatabase* pDb) const;
  // Formats by the value's own format and keeps the text as its formatted text.
  OdString format(int flags, OdDbDatabase* pDb);
  OdString format(OdDbDatabase* pDb);

  // ---- Filing ----

  // The two version families differ: up to 25 only data type and payload
  // are stored; from 26 flags, unit, format and formatted text as well.
  virtual OdResult readDwgFields(OdDbDwgFiler* pFiler);
  virtual void writeDwgFields(OdDbDwgFiler* pFiler) const;
  // Reads the value's own groups (through group 304 from version 26); answers
  // eInvalidResBuf for a binary chunk of a value that is not a date.
  virtual OdResult readDxfFields(OdDbDxfFiler* pFiler);
  virtual void writeDxfFields(OdDbDxfFiler* pFiler) const;

  // The names the table data use for the four above.
  OdResult dwgInFields(OdDbDwgFiler* pFiler) { return readDwgFields(pFiler); }
  void dwgOutFields(OdDbDwgFiler* pFiler) const { writeDwgFields(pFiler); }
  OdResult dxfInFields(OdDbDxfFiler* pFiler) { return readDxfFields(pFiler); }
  void dxfOutFields(OdDbDxfFiler* pFiler) const { writeDxfFields(pFiler); }

  // The value as a result-buffer chain: 93 flags, 90 type, the payload (unless
  // unset), 94 unit, 300 format, 302 formatted text.
  bool toResBuf(OdResBufPtr& pChain) const;
  // Reads a chain element by element; kValueUnset ends cleared.
  bool setFromResBuf(const OdResBuf* pChain);

 protected:
  OdValueImpl* m_pImpl;

  friend class OdValueImpl;
};

typedef OdSmartPtr<OdValue> OdValuePtr;

#endif  // OD_ODVALUE_H
