// OdValue: construction, copying, typed access and the run-time class.
#include "OdValue.h"

#include "OdRxObjectWithImpl.h"
#include "OdValueImpl.h"
#include "RxDefineMembers.h"

OdRxObjectPtr OdValue::pseudoConstructor()
{
  OdValue* pValue = new OdRxObjectImpl<OdRxObjectWithImpl<OdValue, OdValueImpl>, OdRxObjectWithImpl<OdValue, OdValueImpl> >;
  return OdRxObjectPtr(pValue, kOdRxObjAttach);
}

ODRX_USER_CONS_DEFINE_MEMBERS(OdValue, OdRxObject)

// ---- OdValueImpl ----

void OdValueImpl::assign(const OdValueImpl& source)
{
  if (this == &source)
    return;
  OdFieldVariant::assign(source);
  m_dataType = source.m_dataType;
  m_unitType = source.m_unitType;
  m_format = source.m_format;
  m_formattedText = source.m_formattedText;
  m_flags = source.m_flags;
}

void OdValueImpl::putText(const OdString& text)
{
  setString(text);
  m_dataType = OdValue::kTypeText;
  m_flags &= ~OdUInt32(OdValue::kValueUnset);
}

void OdValueImpl::putInteger(OdInt32 value)
{
  setInt32(value);
  m_dataType = OdValue::kTypeInteger;
  m_flags &= ~OdUInt32(OdValue::kValueUnset);
}

void OdValueImpl::putReal(double value)
{
  setDouble(value);
  m_dataType = OdValue::kTypeReal;
  m_flags &= ~OdUInt32(OdValue::kValueUnset);
}

void OdValueImpl::putDate(OdInt64 seconds)
{
  setInt64(seconds);
  m_dataType = OdValue::kTypeDate;
  m_flags &= ~OdUInt32(OdValue::kValueUnset);
}

void OdValueImpl::putPoint2d(double x, double y)
{
  setPoint2d(OdGePoint2d(x, y));
  m_dataType = OdValue::kTypePoint2d;
  m_flags &= ~OdUInt32(OdValue::kValueUnset);
}

void OdValueImpl::putPoint3d(double x, double y, double z)
{
  setPoint3d(OdGePoint3d(x, y, z));
  m_dataType = OdValue::kTypePoint3d;
  m_flags &= ~OdUInt32(OdValue::kValueUnset);
}

void OdValueImpl::putId(const OdDbObjectId& id)
{
  setObjectId(id);
  m_dataType = OdValue::kTypeObjectId;
  m_flags &= ~OdUInt32(OdValue::kValueUnset);
}

void OdValueImpl::matchPayloadToType()
{
  const int kind = varType();
  switch (m_dataType)
  {
    case OdValue::kTypeInteger:
      if (kind != kInt32) setInt32(0);
      break;
    case OdValue::kTypeReal:
      if (kind != kDouble) setDouble(0.0);
      break;
    case OdValue::kTypeText:
      if (kind != kString) setString(OdString());
      break;
    case OdValue::kTypeDate:
      if (kind != kInt64) setInt64(0);
      break;
    case OdValue::kTypePoint2d:
      if (kind != kPoint2d) setPoint2d(OdGePoint2d());
      break;
    case OdValue::kTypePoint3d:
      if (kind != kPoint3d) setPoint3d(OdGePoint3d());
      break;
    case OdValue::kTypeObjectId:
      if (kind != kObjectId) setObjectId(OdDbObjectId());
      break;
    case OdValue::kTypeBuffer:
      if (kind != kBuffer) setBuffer(OdBinaryData());
      break;
    default:
      break;
  }
}

// ---- OdValue ----

OdValue::OdValue() : m_pImpl(new OdValueImpl) {}

OdValue::OdValue(OdValueImpl* pImpl) : m_pImpl(pImpl) {}

OdValue::OdValue(const OdValue& source) : OdStaticRxObject<OdRxObject>(), m_pImpl(new OdValueImpl)
{
  m_pImpl->assign(*source.m_pImpl);
}

OdValue::OdValue(const OdString& text) : OdValue()
{
  set(text);
}

OdValue::OdValue(OdInt32 value) : OdValue()
{
  set(value);
}

OdValue::OdValue(double value) : OdValue()
{
  set(value);
}

OdValue::OdValue(OdInt64 seconds) : OdValue()
{
  set(seconds);
}

OdValue::OdValue(double x, double y) : OdValue()
{
  set(x, y);
}

OdValue::OdValue(double x, double y, double z) : OdValue()
{
  set(x, y, z);
}

OdValue::OdValue(const OdDbObjectId& id) : OdValue()
{
  set(id);
}

OdValue::OdValue(const OdResBuf* pChain) : OdValue()
{
  setFromResBuf(pChain);
}

OdValue::~OdValue()
{
  delete m_pImpl;
}

OdValue& OdValue::operator=(const OdValue& source)
{
  m_pImpl->assign(*source.m_pImpl);
  return *this;
}

OdValue& OdValue::operator=(const OdString& text)
{
  set(text);
  return *this;
}

OdValue& OdValue::operator=(OdInt32 value)
{
  set(value);
  return *this;
}

OdValue& OdValue::operator=(double value)
{
  set(value);
  return *this;
}

OdValue& OdValue::operator=(OdInt64 seconds)
{
  set(seconds);
  return *this;
}

OdValue& OdValue::operator=(const OdDbObjectId& id)
{
  set(id);
  return *this;
}

OdValue::DataType OdValue::dataType() const
{
  return DataType(m_pImpl->m_dataType);
}

bool OdValue::isValid() const
{
  return m_pImpl->m_dataType != kTypeNone;
}

bool OdValue::reset()
{
  m_pImpl->m_dataType = kTypeNone;
  return true;
}

OdValue::UnitType OdValue::unitType() const
{
  return UnitType(m_pImpl->m_unitType);
}

void OdValue::setUnitType(UnitType unitType)
{
  m_pImpl->m_unitType = OdUInt32(unitType);
}

OdString OdValue::getFormat() const
{
  return m_pImpl->m_format;
}

void OdValue::setFormat(const OdString& format)
{
  m_pImpl->m_format = format;
  m_pImpl->m_flags |= kHasFormat;
}

bool OdValue::set(const OdString& text)
{
  m_pImpl->putText(text);
  return true;
}

bool OdValue::set(OdInt32 value)
{
  m_pImpl->putInteger(value);
  return true;
}

bool OdValue::set(double value)
{
  m_pImpl->putReal(value);
  return true;
}

bool OdValue::set(OdInt64 seconds)
{
  m_pImpl->putDate(seconds);
  return true;
}

bool OdValue::set(double x, double y)
{
  m_pImpl->putPoint2d(x, y);
  return true;
}

bool OdValue::set(double x, double y, double z)
{
  m_pImpl->putPoint3d(x, y, z);
  return true;
}

bool OdValue::set(const OdDbObjectId& id)
{
  m_pImpl->putId(id);
  return true;
}

bool OdValue::get(OdString& text) const
{
  if (m_pImpl->m_dataType != kTypeText)
    return false;
  text = m_pImpl->getString();
  return true;
}

bool OdValue::get(OdInt32& value) const
{
  if (m_pImpl->m_dataType != kTypeInteger)
    return false;
  value = m_pImpl->getInt32();
  return true;
}

bool OdValue::get(double& value) const
{
  if (m_pImpl->m_dataType != kTypeReal)
    return false;
  value = m_pImpl->getDouble();
  return true;
}

bool OdValue::get(OdInt64& seconds) const
{
  if (m_pImpl->m_dataType != kTypeDate)
    return false;
  seconds = m_pImpl->getInt64();
  return true;
}

bool OdValue::get(double& x, double& y) const
{
  if (m_pImpl->m_dataType != kTypePoint2d)
    return false;
  const OdGePoint2d point = m_pImpl->getPoint2d();
  x = point.x;
  y = point.y;
  return true;
}

bool OdValue::get(double& x, double& y, double& z) const
{
  if (m_pImpl->m_dataType != kTypePoint3d)
    return false;
  const OdGePoint3d point = m_pImpl->getPoint3d();
  x = point.x;
  y = point.y;
  z = point.z;
  return true;
}

bool OdValue::get(OdDbObjectId& id) const
{
  if (m_pImpl->m_dataType != kTypeObjectId)
    return false;
  id = m_pImpl->getObjectId();
  return true;
}

OdString OdValue::toText() const
{
  OdString text;
  get(text);
  return text;
}

OdInt32 OdValue::toInteger() const
{
  OdInt32 value = 0;
  get(value);
  return value;
}

double OdValue::toReal() const
{
  double value = 0.0;
  get(value);
  return value;
}

OdInt64 OdValue::toDate() const
{
  OdInt64 seconds = 0;
  get(seconds);
  return seconds;
}

OdDbObjectId OdValue::toObjectId() const
{
  OdDbObjectId id;
  get(id);
  return id;
}
