// OdCopyFilerImpl: the reads and writes of the in-process copy filers.
#ifndef OD_ODCOPYFILERIMPL_H
#define OD_ODCOPYFILERIMPL_H

#include <cstdint>
#include <cstring>
#include <vector>

#include "OdDbDwgFiler.h"
#include "OdError.h"
#include "OdStreamBuf.h"

// Values go to the stream at fixed widths in the machine's byte order: bool
// and 8-bit values 1 byte, 16/32/64-bit integers 2/4/8, doubles 8 as held in
// memory, handles 8, object ids their 8-byte record address (no reference
// kind: the reader knows it from the order of its calls), 2d values two and 3d
// values three doubles, strings a 16-bit count and 4 bytes per character. The
// data only make sense inside this process while the ids they hold live.
//
// TBase is OdCopyFilerBase or OdCopyFilerBase2: it supplies stream(). A read
// past the end throws OdError(eEndOfFile) before it consumes anything.
template <class TBase>
class OdCopyFilerImpl : public TBase
{
 public:
  using TBase::TBase;

  // Objects file every field as for a DWG file.
  OdDbFiler::FilerType filerType() const override { return OdDbFiler::kCopyFiler; }

  void seek(OdInt64 offset, OdDbDwgFiler::SeekType origin) override
  {
    if (origin != OdDbDwgFiler::kSeekFromStart && origin != OdDbDwgFiler::kSeekFromCurrent &&
        origin != OdDbDwgFiler::kSeekFromEnd)
      throw OdError(eInvalidInput);
    this->stream().seek(offset, OdStreamBuf::SeekOrigin(int(origin)));
  }
  OdUInt64 tell() const override { return this->stream().tell(); }

  bool readBool() override { return this->stream().getByte() != 0; }
  OdString readString() override
  {
    const OdUInt16 count = OdUInt16(this->readInt16());
    if (!count) return OdString();
    std::vector<OdUInt32> units(count);
    this->stream().getBytes(units.data(), OdUInt32(count) * 4u);
    int length = 0;
    while (length < int(count) && units[length]) ++length;
    OdString text;
    OdChar* pBuf = text.getBuffer(length);
    for (int i = 0; i < length; ++i) pBuf[i] = OdChar(units[i]);
    text.releaseBuffer(length);
    return text;
  }
  void readBytes(void* pDest, OdUInt32 count) override { this->stream().getBytes(pDest, count); }
  OdInt8 readInt8() override { return OdInt8(this->stream().getByte()); }
  OdUInt8 readUInt8() override { return this->stream().getByte(); }
  OdInt16 readInt16() override { return readValue<OdInt16>(); }
  OdInt32 readInt32() override { return readValue<OdInt32>(); }
  OdInt64 readInt64() override { return readValue<OdInt64>(); }
  double readDouble() override { return readValue<double>(); }
  OdDbHandle readDbHandle() override { return OdDbHandle(readValue<OdUInt64>()); }
  OdDbObjectId readSoftOwnershipId() override { return readId(); }
  OdDbObjectId readHardOwnershipId() override { return readId(); }
  OdDbObjectId readHardPointerId() override { return readId(); }
  OdDbObjectId readSoftPointerId() override { return readId(); }
  OdGePoint2d readPoint2d() override
  {
    double v[2] = {0.0, 0.0};
    this->stream().getBytes(v, sizeof(v));
    return OdGePoint2d(v[0], v[1]);
  }
  OdGePoint3d readPoint3d() override
  {
    double v[3] = {0.0, 0.0, 0.0};
    this->stream().getBytes(v, sizeof(v));
    return OdGePoint3d(v[0], v[1], v[2]);
  }
  OdGeVector2d readVector2d() override
  {
    double v[2] = {0.0, 0.0};
    this->stream().getBytes(v, sizeof(v));
    return OdGeVector2d(v[0], v[1]);
  }
  OdGeVector3d readVector3d() override
  {
    double v[3] = {0.0, 0.0, 0.0};
    this->stream().getBytes(v, sizeof(v));
    return OdGeVector3d(v[0], v[1], v[2]);
  }
  OdGeScale3d readScale3d() override
  {
    double v[3] = {1.0, 1.0, 1.0};
    this->stream().getBytes(v, sizeof(v));
    return OdGeScale3d(v[0], v[1], v[2]);
  }

  void writeBool(bool value) override { this->stream().putByte(value ? 1 : 0); }
  // More than 65,535 characters do not fit the count: OdError(eInvalidInput),
  // nothing written.
  void writeString(const OdString& value) override
  {
    const int length = value.getLength();
    if (length > 0xFFFF) throw OdError(eInvalidInput);
    this->writeInt16(OdInt16(OdUInt16(length)));
    if (!length) return;
    std::vector<OdUInt32> units(length);
    const OdChar* pChars = value.c_str();
    for (int i = 0; i < length; ++i) units[i] = OdUInt32(pChars[i]);
    this->stream().putBytes(units.data(), OdUInt32(length) * 4u);
  }
  void writeBytes(const void* pSource, OdUInt32 count) override { this->stream().putBytes(pSource, count); }
  void writeInt8(OdInt8 value) override { this->stream().putByte(OdUInt8(value)); }
  void writeUInt8(OdUInt8 value) override { this->stream().putByte(value); }
  void writeInt16(OdInt16 value) override { writeValue(value); }
  void writeInt32(OdInt32 value) override { writeValue(value); }
  void writeInt64(OdInt64 value) override { writeValue(value); }
  void writeDouble(double value) override { writeValue(value); }
  void writeDbHandle(const OdDbHandle& value) override { writeValue(OdUInt64(value)); }
  void writeSoftOwnershipId(const OdDbObjectId& id) override { writeId(id); }
  void writeHardOwnershipId(const OdDbObjectId& id) override { writeId(id); }
  void writeSoftPointerId(const OdDbObjectId& id) override { writeId(id); }
  void writeHardPointerId(const OdDbObjectId& id) override { writeId(id); }
  void writePoint2d(const OdGePoint2d& value) override
  {
    const double v[2] = {value.x, value.y};
    this->stream().putBytes(v, sizeof(v));
  }
  void writePoint3d(const OdGePoint3d& value) override
  {
    const double v[3] = {value.x, value.y, value.z};
    this->stream().putBytes(v, sizeof(v));
  }
  void writeVector2d(const OdGeVector2d& value) override
  {
    const double v[2] = {value.x, value.y};
    this->stream().putBytes(v, sizeof(v));
  }
  void writeVector3d(const OdGeVector3d& value) override
  {
    const double v[3] = {value.x, value.y, value.z};
    this->stream().putBytes(v, sizeof(v));
  }
  void writeScale3d(const OdGeScale3d& value) override
  {
    const double v[3] = {value.sx, value.sy, value.sz};
    this->stream().putBytes(v, sizeof(v));
  }

  // An 8-byte address, for the undo filers' class and pointer values.
  OdUInt64 rdAddress() { return readValue<OdUInt64>(); }
  void wrAddress(OdUInt64 address) { writeValue(address); }

 protected:
  template <class T>
  T readValue()
  {
    T value{};
    this->stream().getBytes(&value, sizeof(T));
    return value;
  }
  template <class T>
  void writeValue(T value)
  {
    this->stream().putBytes(&value, sizeof(T));
  }
  OdDbObjectId readId()
  {
    return OdDbObjectId(reinterpret_cast<OdDbStub*>(static_cast<std::uintptr_t>(readValue<OdUInt64>())));
  }
  void writeId(const OdDbObjectId& id)
  {
    const OdDbStub* pStub = id;
    writeValue(OdUInt64(reinterpret_cast<std::uintptr_t>(pStub)));
  }
};

#endif  // OD_ODCOPYFILERIMPL_H
