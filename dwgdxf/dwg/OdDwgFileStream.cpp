// The file stream: object references read as handles of the file.
#include "OdDwgFileStream.h"

#include "OdDbDatabase.h"
#include "OdDwgBitData.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDwgFileStream, OdDwgStream)

OdDbFiler::FilerType OdDwgFileStream::filerType() const
{
  return kFileFiler;
}

int OdDwgFileStream::dwgVersion(int* pMaintReleaseVer) const
{
  return OdDbFiler::dwgVersion(pMaintReleaseVer);
}

OdDbFilerController* OdDwgFileStream::controller() const
{
  return m_pController;
}

void OdDwgFileStream::attachRead(OdBinaryData* pArray, OdDbFilerController* pController)
{
  m_pController = pController;
  openRead(pArray);
}

void OdDwgFileStream::attachReadBits(OdDwgBitData* pBits, OdDbFilerController* pController)
{
  m_pController = pController;
  openReadBits(pBits);
}

void OdDwgFileStream::attachWrite(OdBinaryData* pArray, OdDbFilerController* pController)
{
  m_pController = pController;
  openWrite(pArray);
}

void OdDwgFileStream::locateStreams() {}

OdInt16 OdDwgFileStream::readObjectType()
{
  return readInt16();
}

void OdDwgFileStream::writeObjectType(OdInt16 type)
{
  writeInt16(type);
}

OdDbObjectId OdDwgFileStream::idFromHandle(const OdDbHandle& handle)
{
  OdDbDatabase* pDb = database();
  if (OdUInt64(handle) == 0 || !pDb) return OdDbObjectId::kNull;
  return pDb->idFromHandle(handle, false);
}

int OdDwgFileStream::readHandleReference(OdUInt64& handle)
{
  return (readHandle(handle) >> 4) & 3;
}

OdDbObjectId OdDwgFileStream::readReferenceCode(int* pKind)
{
  OdUInt64 handle = 0;
  const int kind = readHandleReference(handle);
  const OdDbObjectId id = idFromHandle(OdDbHandle(handle));
  if (pKind) *pKind = kind;
  return id;
}

namespace
{
OdDbObjectId readRecordedReference(OdDwgFileStream& stream)
{
  int kind = 0;
  const OdDbObjectId id = stream.readReferenceCode(&kind);
  stream.addReference(id, OdDbDwgFiler::ReferenceType(kind));
  return id;
}
}  // namespace

OdDbObjectId OdDwgFileStream::readSoftOwnershipId()
{
  return readRecordedReference(*this);
}

OdDbObjectId OdDwgFileStream::readHardOwnershipId()
{
  return readRecordedReference(*this);
}

OdDbObjectId OdDwgFileStream::readHardPointerId()
{
  return readRecordedReference(*this);
}

OdDbObjectId OdDwgFileStream::readSoftPointerId()
{
  return readReferenceCode(nullptr);
}
