// Data cells: creation and their typed setters and getters.
#include "OdDbDataCell.h"

#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeVector3d.h"
#include "OdDbDataCellImpl.h"
#include "OdRxObjectWithImpl.h"
#include "OdString.h"
#include "RxDefineMembers.h"

ODRX_USER_CONS_DEFINE_MEMBERS(OdDbDataCell, OdRxObject)

OdRxObjectPtr OdDbDataCell::pseudoConstructor()
{
  return OdRxObjectPtr(new OdRxObjectImpl<OdRxObjectWithImpl<OdDbDataCell, OdDbDataCellImpl> >, kOdRxObjAttach);
}

OdDbDataCell::OdDbDataCell(OdDbDataCellImpl* pImpl) : m_pImpl(pImpl) {}
OdDbDataCell::~OdDbDataCell() = default;

void OdDbDataCell::resetKind()
{
  m_pImpl->m_kind = kKindEmpty;
}

void OdDbDataCell::reservedSetter() {}

void OdDbDataCell::setBoolValue(bool value)
{
  m_pImpl->m_value.setBool(value);
  m_pImpl->m_kind = kKindBool;
}

void OdDbDataCell::setInt32Value(OdInt32 value)
{
  m_pImpl->m_value.setInt32(value);
  m_pImpl->m_kind = kKindInt32;
}

void OdDbDataCell::setDoubleValue(double value)
{
  m_pImpl->m_value.setDouble(value);
  m_pImpl->m_kind = kKindDouble;
}

void OdDbDataCell::setStringValue(const OdString& value)
{
  m_pImpl->m_value.setString(value);
  m_pImpl->m_kind = kKindString;
}

void OdDbDataCell::setPointValue(const OdGePoint3d& value)
{
  m_pImpl->m_value.setPoint3d(value);
  m_pImpl->m_kind = kKindPoint;
}

void OdDbDataCell::setVectorValue(const OdGeVector3d& value)
{
  m_pImpl->m_value.setPoint3d(OdGePoint3d(value.x, value.y, value.z));
  m_pImpl->m_kind = kKindVector;
}

void OdDbDataCell::setObjectIdValue(const OdDbObjectId& value)
{
  m_pImpl->m_value.setObjectId(value);
  m_pImpl->m_kind = kKindObjectId;
}

void OdDbDataCell::setHardOwnerIdValue(const OdDbObjectId& value)
{
  m_pImpl->m_value.setObjectId(value);
  m_pImpl->m_kind = kKindHardOwnerId;
}

void OdDbDataCell::setSoftOwnerIdValue(const OdDbObjectId& value)
{
  m_pImpl->m_value.setObjectId(value);
  m_pImpl->m_kind = kKindSoftOwnerId;
}

void OdDbDataCell::setHardPointerIdValue(const OdDbObjectId& value)
{
  m_pImpl->m_value.setObjectId(value);
  m_pImpl->m_kind = kKindHardPointerId;
}

void OdDbDataCell::setSoftPointerIdValue(const OdDbObjectId& value)
{
  m_pImpl->m_value.setObjectId(value);
  m_pImpl->m_kind = kKindSoftPointerId;
}

void OdDbDataCell::reservedGetter() const {}

void OdDbDataCell::boolValue(bool& value) const
{
  value = m_pImpl->m_value.getBool();
}

void OdDbDataCell::int32Value(OdInt32& value) const
{
  value = m_pImpl->m_value.getInt32();
}

void OdDbDataCell::doubleValue(double& value) const
{
  value = m_pImpl->m_value.getDouble();
}

void OdDbDataCell::stringValue(OdString& value) const
{
  value = m_pImpl->m_value.getString();
}

void OdDbDataCell::pointValue(OdGePoint3d& value) const
{
  value = m_pImpl->m_value.getPoint3d();
}

void OdDbDataCell::vectorValue(OdGeVector3d& value) const
{
  value = m_pImpl->m_value.getPoint3d().asVector();
}

void OdDbDataCell::objectIdValue(OdDbObjectId& value) const
{
  value = m_pImpl->m_value.getObjectId();
}

void OdDbDataCell::hardOwnerIdValue(OdDbObjectId& value) const
{
  value = m_pImpl->m_value.getObjectId();
}

void OdDbDataCell::softOwnerIdValue(OdDbObjectId& value) const
{
  value = m_pImpl->m_value.getObjectId();
}

void OdDbDataCell::hardPointerIdValue(OdDbObjectId& value) const
{
  value = m_pImpl->m_value.getObjectId();
}

void OdDbDataCell::softPointerIdValue(OdDbObjectId& value) const
{
  value = m_pImpl->m_value.getObjectId();
}

OdInt32 OdDbDataCell::kind() const
{
  return m_pImpl->m_kind;
}
