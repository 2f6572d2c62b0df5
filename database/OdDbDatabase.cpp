// The drawing database: object ids by handle.
#include "OdDbDatabase.h"

#include <cstring>

#include "OdDbDatabaseImpl.h"
#include "OdDbSecurityParams.h"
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

bool OdDbDatabase::keepsStoredThumbnail() const
{
  return m_pImpl->m_keepStoredPreview;
}

void OdDbDatabase::setKeepStoredThumbnail(bool keep)
{
  m_pImpl->m_keepStoredPreview = keep;
}

const void* OdDbDatabase::thumbnailBitmap(OdUInt32& dataLength) const
{
  OdDbPreviewImage& preview = m_pImpl->m_preview;
  if (!preview.png.isEmpty()) preview.pngToBmp();
  dataLength = preview.bmp.size();
  return preview.bmp.isEmpty() ? nullptr : preview.bmp.getPtr();
}

void OdDbDatabase::setThumbnailBitmap(const void* pBmp, OdUInt32 dataLength)
{
  OdDbPreviewImage& preview = m_pImpl->m_preview;
  const OdUInt8* pBytes = static_cast<const OdUInt8*>(pBmp);
  if (!pBytes) dataLength = 0;
  OdUInt8Array bitmap;
  bitmap.resize(dataLength);
  if (dataLength) std::memcpy(bitmap.begin(), pBytes, dataLength);
  preview.bmp = bitmap;
  preview.header.resize(0);
  preview.header.resize(80, 0);
}

void OdDbDatabase::setSecurityParams(const OdDbSecurityParams& params)
{
  m_pImpl->m_securityParams = params;
}

bool OdDbDatabase::securityParams(OdDbSecurityParams& params) const
{
  params = m_pImpl->m_securityParams;
  return params.nFlags != 0 && !params.password.isEmpty();
}

bool OdDbDatabase::hostCreationFlag() const
{
  return m_pImpl->m_hostCreationFlag != 0;
}

OdDbObjectId OdDbDatabase::xrefBlockId() const
{
  return m_pImpl->m_xrefBlockId;
}
