// OdIdFiler: a DWG filer that keeps nothing and lets a derived filer see the ids.
#ifndef OD_ODIDFILER_H
#define OD_ODIDFILER_H

#include "OdDbDwgFiler.h"

// An object filed out through it runs all its writing code while every value is
// dropped; derived filers implement the four reference writes to visit the ids.
// Reads answer empty values.
class OdIdFiler : public OdDbDwgFiler
{
 public:
  OdIdFiler() = default;

  // 0, and a reset that does nothing.
  OdResult filerStatus() const override;
  void resetFilerStatus() override;
  // 7, the kind of the id filers.
  FilerType filerType() const override;
  // 33 with maintenance release 1.
  int dwgVersion(int* pMaintReleaseVer = nullptr) const override;
  void setController(OdDbFilerController* pController) override;
  OdDbFilerController* controller() const override;

  void seek(OdInt64 offset, SeekType origin) override;
  OdUInt64 tell() const override;

  bool readBool() override;
  OdString readString() override;
  void readBytes(void* pDest, OdUInt32 count) override;
  OdInt8 readInt8() override;
  OdUInt8 readUInt8() override;
  OdInt16 readInt16() override;
  OdInt32 readInt32() override;
  OdInt64 readInt64() override;
  double readDouble() override;
  OdDbHandle readDbHandle() override;
  OdDbObjectId readSoftOwnershipId() override;
  OdDbObjectId readHardOwnershipId() override;
  OdDbObjectId readHardPointerId() override;
  OdDbObjectId readSoftPointerId() override;
  OdGePoint2d readPoint2d() override;
  OdGePoint3d readPoint3d() override;
  OdGeVector2d readVector2d() override;
  OdGeVector3d readVector3d() override;
  // (1, 1, 1).
  OdGeScale3d readScale3d() override;

  void writeBool(bool value) override;
  void writeString(const OdString& value) override;
  void writeBytes(const void* pSource, OdUInt32 count) override;
  void writeInt8(OdInt8 value) override;
  void writeUInt8(OdUInt8 value) override;
  void writeInt16(OdInt16 value) override;
  void writeInt32(OdInt32 value) override;
  void writeInt64(OdInt64 value) override;
  void writeDouble(double value) override;
  void writeDbHandle(const OdDbHandle& value) override;
  void writePoint2d(const OdGePoint2d& value) override;
  void writePoint3d(const OdGePoint3d& value) override;
  void writeVector2d(const OdGeVector2d& value) override;
  void writeVector3d(const OdGeVector3d& value) override;
  void writeScale3d(const OdGeScale3d& value) override;

 private:
  OdDbFilerController* m_pController = nullptr;
};

#endif  // OD_ODIDFILER_H
