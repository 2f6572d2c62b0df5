// OdFlatFiler: a DWG filer over a byte stream, every value at its full width.
#ifndef OD_ODFLATFILER_H
#define OD_ODFLATFILER_H

#include "OdDbDwgFiler.h"
#include "OdStreamBuf.h"

// Values are little-endian, points and vectors their doubles in x, y, z order.
// There is no controller, database or object reference: those operations throw
// OdError eNotApplicable (4). Read doubles that are zeros, subnormals,
// infinities or NaNs become +0.0. End of data and write errors are the stream's.
class OdFlatFiler : public OdDbDwgFiler
{
 public:
  OdFlatFiler() = default;

  // The stream read or written; a filer without one must not be used.
  void attachStream(OdStreamBuf* pStream) { m_pStream = pStream; }
  OdStreamBuf* stream() const { return m_pStream.get(); }

  // 1, the kind of the copy filers.
  FilerType filerType() const override;
  OdDbFilerController* controller() const override;

  void seek(OdInt64 offset, SeekType origin) override;
  // The stream position, low 32 bits.
  OdUInt64 tell() const override;

  bool readBool() override;
  // A 16-bit length, then as many bytes; a length with bit 15 set throws
  // OdError_DwgObjectImproperlyRead.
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
  OdGeScale3d readScale3d() override;

  void writeBool(bool value) override;
  // The low 16 bits of the narrow length, then all its bytes.
  void writeString(const OdString& value) override;
  void writeBytes(const void* pSource, OdUInt32 count) override;
  void writeInt8(OdInt8 value) override;
  void writeUInt8(OdUInt8 value) override;
  void writeInt16(OdInt16 value) override;
  void writeInt32(OdInt32 value) override;
  void writeInt64(OdInt64 value) override;
  void writeDouble(double value) override;
  void writeDbHandle(const OdDbHandle& value) override;
  void writeSoftOwnershipId(const OdDbObjectId& id) override;
  void writeHardOwnershipId(const OdDbObjectId& id) override;
  void writeSoftPointerId(const OdDbObjectId& id) override;
  void writeHardPointerId(const OdDbObjectId& id) override;
  void writePoint2d(const OdGePoint2d& value) override;
  void writePoint3d(const OdGePoint3d& value) override;
  void writeVector2d(const OdGeVector2d& value) override;
  void writeVector3d(const OdGeVector3d& value) override;
  void writeScale3d(const OdGeScale3d& value) override;

 private:
  OdUInt64 readLittleEndian(int nBytes);
  void writeLittleEndian(OdUInt64 value, int nBytes);

  OdSmartPtr<OdStreamBuf> m_pStream;
};

#endif  // OD_ODFLATFILER_H
