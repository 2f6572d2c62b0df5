// The drawing database: object ids by handle.
#include "OdDbDatabase.h"

#include "OdDbDatabaseImpl.h"
#include "OdDbStub.h"
#include "OdError.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbDatabase, OdRxObject)

const OdDbObjectId OdDbObjectId::kNull;

OdDbHandle OdDbObjectId::getHandle() const
{
  return m_pStub ? m_pStub->handle : OdDbHandle();
}

OdDbDatabase* OdDbObjectId::database() const
{
  return m_pStub ? static_cast<OdDbDatabase*>(m_pStub->database) : nullptr;
}

bool OdDbObjectId::operator<(const OdDbObjectId& other) const
{
  return OdUInt64(getHandle()) < OdUInt64(other.getHandle());
}

OdDbDatabase::OdDbDatabase() : m_pImpl(new OdDbDatabaseImpl) {}

OdDbDatabase::~OdDbDatabase()
{
  delete m_pImpl;
}

OdString OdDbDatabase::getFilename() const
{
  return m_pImpl->m_fileName;
}

OdDbObjectId OdDbDatabase::idFromHandle(const OdDbHandle& handle, bool create)
{
  OdDbStub* pStub = m_pImpl->m_stubs.findStub(handle);
  if (pStub || !create)
    return OdDbObjectId(pStub);
  if (handle.isNull())
    throw OdError(eInvalidInput);
  return OdDbObjectId(m_pImpl->m_stubs.createStub(this, handle));
}
