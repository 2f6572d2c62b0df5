// OdDbObjectId: how the drawing database names an object.
#ifndef OD_ODDBOBJECTID_H
#define OD_ODDBOBJECTID_H

#include "OdDbHandle.h"

struct OdDbStub;
class OdDbDatabase;

// One pointer to the object's stub record; the null id has none. Ids are values:
// copying one copies the pointer.
class OdDbObjectId
{
public:
  OdDbObjectId() = default;
  OdDbObjectId(OdDbStub* pStub) : m_pStub(pStub) {}

  static const OdDbObjectId kNull;

  bool isNull() const { return m_pStub == nullptr; }
  void setNull() { m_pStub = nullptr; }

  // The handle of the stub; the null handle for a null id.
  OdDbHandle getHandle() const;
  // The database the stub belongs to; null for a null id.
  OdDbDatabase* database() const;

  operator OdDbStub*() const { return m_pStub; }

  bool operator==(const OdDbObjectId& other) const { return m_pStub == other.m_pStub; }
  bool operator!=(const OdDbObjectId& other) const { return m_pStub != other.m_pStub; }
  bool operator<(const OdDbObjectId& other) const;

private:
  OdDbStub* m_pStub = nullptr;
};

#endif  // OD_ODDBOBJECTID_H
