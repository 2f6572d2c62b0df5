// OdValueImpl: what an OdValue holds: payload, data type, unit, format, formatted text and flags.
#ifndef OD_ODVALUEIMPL_H
#define OD_ODVALUEIMPL_H

#include "OdFieldVariant.h"
#include "OdString.h"
#include "OdValue.h"

class OdDbDatabase;

class OdValueImpl : public OdFieldVariant
{
 public:
  OdValueImpl() = default;
  OdValueImpl(const OdValueImpl&) = delete;
  OdValueImpl& operator=(const OdValueImpl&) = delete;
  ~OdValueImpl() override = default;

  static OdValueImpl* getImpl(const OdValue* pValue) { return pValue->m_pImpl; }
  static OdValueImpl* getImpl(const OdValue& value) { return value.m_pImpl; }

  // Copies payload (a buffer is shared), data type, unit, format, formatted
  // text and flags.
  void assign(const OdValueImpl& source);

  // The value as text by `format` (see OdValue::format); the result starts
  // empty. pDb may be null.
  bool formatValue(const OdString& format, OdString& result, int flags, OdDbDatabase* pDb) const;

  // Stores a typed payload: payload, data type, kValueUnset cleared.
  void putText(const OdString& text);
  void putInteger(OdInt32 value);
  void putReal(double value);
  void putDate(OdInt64 seconds);
  void putPoint2d(double x, double y);
  void putPoint3d(double x, double y, double z);
  void putId(const OdDbObjectId& id);

  // Gives the payload the zero of the data type when its kind does not match
  // the type (values read from damaged files), so that they can be written again.
  void matchPayloadToType();

  bool isUnset() const { return (m_flags & OdValue::kValueUnset) != 0; }

  OdUInt32 m_dataType = OdValue::kTypeNone;
  OdUInt32 m_unitType = OdValue::kUnitNone;
  OdString m_format;
  OdString m_formattedText;
  // Bit 1 is set at construction and only carried.
  OdUInt32 m_flags = 3;
};

#endif  // OD_ODVALUEIMPL_H
