// OdFieldValue: constructors, 3d-point access and the run-time class.
#include "OdFieldValue.h"

#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeVector3d.h"
#include "OdDbObjectId.h"
#include "RxDefineMembers.h"

ODRX_CONS_DEFINE_MEMBERS(OdFieldValue, OdValue, OdFieldValue)

OdFieldValue::OdFieldValue() = default;

OdFieldValue::OdFieldValue(const OdFieldValue& source) : OdValue(source) {}

OdFieldValue::OdFieldValue(const OdValue& source) : OdValue(source) {}

OdFieldValue::OdFieldValue(const OdString& text) : OdValue(text) {}

OdFieldValue::OdFieldValue(const OdChar* text) : OdValue(OdString(text)) {}

OdFieldValue::OdFieldValue(OdInt32 value) : OdValue(value) {}

OdFieldValue::OdFieldValue(double value) : OdValue(value) {}

OdFieldValue::OdFieldValue(OdInt64 seconds) : OdValue(seconds) {}

OdFieldValue::OdFieldValue(double x, double y) : OdValue(x, y) {}

OdFieldValue::OdFieldValue(double x, double y, double z) : OdValue(x, y, z) {}

OdFieldValue::OdFieldValue(const OdDbObjectId& id) : OdValue(id) {}

OdFieldValue::OdFieldValue(const OdGePoint3d& point) : OdValue(point.x, point.y, point.z) {}

OdFieldValue::OdFieldValue(const OdGeVector3d& vector) : OdValue(vector.x, vector.y, vector.z) {}

OdFieldValue::~OdFieldValue() = default;

OdFieldValue& OdFieldValue::operator=(const OdFieldValue& source)
{
  OdValue::operator=(source);
  return *this;
}

bool OdFieldValue::get(OdGePoint3d& point) const
{
  return OdValue::get(point.x, point.y, point.z);
}

bool OdFieldValue::get(OdGeVector3d& vector) const
{
  return OdValue::get(vector.x, vector.y, vector.z);
}

bool OdFieldValue::set(const OdGePoint3d& point)
{
  return OdValue::set(point.x, point.y, point.z);
}

bool OdFieldValue::set(const OdGeVector3d& vector)
{
  return OdValue::set(vector.x, vector.y, vector.z);
}
