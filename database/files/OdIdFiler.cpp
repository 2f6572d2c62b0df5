// The id filer: drops every value so that derived filers see only references.
#include "OdIdFiler.h"

OdResult OdIdFiler::filerStatus() const
{
  return eOk;
}

void OdIdFiler::resetFilerStatus() {}

OdDbFiler::FilerType OdIdFiler::filerType() const
{
  return kIdFiler;
}

int OdIdFiler::dwgVersion(int* pMaintReleaseVer) const
{
  if (pMaintReleaseVer) *pMaintReleaseVer = 1;
  return 33;
}

void OdIdFiler::setController(OdDbFilerController* pController)
{
  m_pController = pController;
}

OdDbFilerController* OdIdFiler::controller() const
{
  return m_pController;
}

void OdIdFiler::seek(OdInt64, SeekType) {}

OdUInt64 OdIdFiler::tell() const
{
  return 0;
}

bool OdIdFiler::readBool()
{
  return false;
}

OdString OdIdFiler::readString()
{
  return OdString();
}

void OdIdFiler::readBytes(void*, OdUInt32) {}

OdInt8 OdIdFiler::readInt8()
{
  return 0;
}

OdUInt8 OdIdFiler::readUInt8()
{
  return 0;
}

OdInt16 OdIdFiler::readInt16()
{
  return 0;
}

OdInt32 OdIdFiler::readInt32()
{
  return 0;
}

OdInt64 OdIdFiler::readInt64()
{
  return 0;
}

double OdIdFiler::readDouble()
{
  return 0.0;
}

OdDbHandle OdIdFiler::readDbHandle()
{
  return OdDbHandle();
}

OdDbObjectId OdIdFiler::readSoftOwnershipId()
{
  return OdDbObjectId::kNull;
}

OdDbObjectId OdIdFiler::readHardOwnershipId()
{
  return OdDbObjectId::kNull;
}

OdDbObjectId OdIdFiler::readHardPointerId()
{
  return OdDbObjectId::kNull;
}

OdDbObjectId OdIdFiler::readSoftPointerId()
{
  return OdDbObjectId::kNull;
}

OdGePoint2d OdIdFiler::readPoint2d()
{
  return OdGePoint2d(0.0, 0.0);
}

OdGePoint3d OdIdFiler::readPoint3d()
{
  return OdGePoint3d::kOrigin;
}

OdGeVector2d OdIdFiler::readVector2d()
{
  return OdGeVector2d(0.0, 0.0);
}

OdGeVector3d OdIdFiler::readVector3d()
{
  return OdGeVector3d(0.0, 0.0, 0.0);
}

OdGeScale3d OdIdFiler::readScale3d()
{
  return OdGeScale3d(1.0, 1.0, 1.0);
}

void OdIdFiler::writeBool(bool) {}
void OdIdFiler::writeString(const OdString&) {}
void OdIdFiler::writeBytes(const void*, OdUInt32) {}
void OdIdFiler::writeInt8(OdInt8) {}
void OdIdFiler::writeUInt8(OdUInt8) {}
void OdIdFiler::writeInt16(OdInt16) {}
void OdIdFiler::writeInt32(OdInt32) {}
void OdIdFiler::writeInt64(OdInt64) {}
void OdIdFiler::writeDouble(double) {}
void OdIdFiler::writeDbHandle(const OdDbHandle&) {}
void OdIdFiler::writePoint2d(const OdGePoint2d&) {}
void OdIdFiler::writePoint3d(const OdGePoint3d&) {}
void OdIdFiler::writeVector2d(const OdGeVector2d&) {}
void OdIdFiler::writeVector3d(const OdGeVector3d&) {}
void OdIdFiler::writeScale3d(const OdGeScale3d&) {}
