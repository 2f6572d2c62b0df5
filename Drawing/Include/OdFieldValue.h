// OdFieldValue: the value of a field, of a field's named data and of an evaluator's result.
#ifndef OD_ODFIELDVALUE_H
#define OD_ODFIELDVALUE_H

#include "OdValue.h"

class OdGePoint3d;
class OdGeVector3d;

// An OdValue with a run-time class of its own; it adds no data.
class OdFieldValue : public OdValue
{
 public:
  ODRX_DECLARE_MEMBERS(OdFieldValue);

  // kTypeNone.
  OdFieldValue();
  OdFieldValue(const OdFieldValue& source);
  OdFieldValue(const OdValue& source);
  OdFieldValue(const OdString& text);
  OdFieldValue(const OdChar* text);
  OdFieldValue(OdInt32 value);
  OdFieldValue(double value);
  // A date: seconds since 1 January 1970 00:00, universal time.
  OdFieldValue(OdInt64 seconds);
  OdFieldValue(double x, double y);
  OdFieldValue(double x, double y, double z);
  OdFieldValue(const OdDbObjectId& id);
  OdFieldValue(const OdGePoint3d& point);
  OdFieldValue(const OdGeVector3d& vector);
  ~OdFieldValue() override;

  OdFieldValue& operator=(const OdFieldValue& source);
  using OdValue::operator=;

  using OdValue::get;
  using OdValue::set;
  // True and the coordinates for a kTypePoint3d value; else false, untouched.
  bool get(OdGePoint3d& point) const;
  bool get(OdGeVector3d& vector) const;
  // Stores the coordinates as a kTypePoint3d value.
  bool set(const OdGePoint3d& point);
  bool set(const OdGeVector3d& vector);
};

typedef OdSmartPtr<OdFieldValue> OdFieldValuePtr;

#endif  // OD_ODFIELDVALUE_H
