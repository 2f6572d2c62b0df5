// OdDwgStream: the bit-coded stream in which DWG objects of R13 and later keep their fields.
#ifndef OD_ODDWGSTREAM_H
#define OD_ODDWGSTREAM_H

#include "OdBinaryData.h"
#include "OdDbDwgFiler.h"

struct OdDwgBitData;

// Packs values bit by bit into a caller-owned byte array, most significant bit of
// each byte first. Positions count bits. Every read checks that its bits lie
// before the end bit and throws OdError_DwgObjectImproperlyRead (83) otherwise;
// positions outside 0..end bit throw OdError eOutOfRange (145). Object references
// are kept in memory form (a kind code and the id's stub address), which only
// the writing process can read back.
class OdDwgStream : public OdDbDwgFiler
{
 public:
  ODRX_DECLARE_MEMBERS(OdDwgStream);

  OdDwgStream() = default;

  // 1, the kind of the copy filers.
  FilerType filerType() const override;
  // 33 with maintenance release 4.
  int dwgVersion(int* pMaintReleaseVer = nullptr) const override;

  // Offset in bits; origin start, current position or end bit.
  void seek(OdInt64 offset, SeekType origin) override;
  OdUInt64 tell() const override;

  bool readBool() override;
  // A 16-bit bit-coded length, then the narrow bytes; a final 0 byte is dropped.
  OdString readString() override;
  void readBytes(void* pDest, OdUInt32 count) override;
  OdInt8 readInt8() override;
  OdUInt8 readUInt8() override;
  OdInt16 readInt16() override;
  OdInt32 readInt32() override;
  OdInt64 readInt64() override;
  double readDouble() override;
  // The code nibble of the handle is ignored.
  OdDbHandle readDbHandle() override;
  OdDbObjectId readSoftOwnershipId() override;
  OdDbObjectId readHardOwnershipId() override;
  OdDbObjectId readHardPointerId() override;
  OdDbObjectId readSoftPointerId() override;
  // Coordinates are clamped to +-1e100 (not those of readScale3d).
  OdGePoint2d readPoint2d() override;
  OdGePoint3d readPoint3d() override;
  OdGeVector2d readVector2d() override;
  OdGeVector3d readVector3d() override;
  OdGeScale3d readScale3d() override;

  void writeBool(bool value) override;
  // The low 16 bits of the narrow length, then as many bytes.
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

  // Reads the whole array (null reads nothing).
  virtual void openRead(OdBinaryData* pArray);
  // Reads the first bitCount bits of the record (at most its bytes' bits).
  virtual void openReadBits(OdDwgBitData* pBits);
  // Writes into the array from bit 0. An empty array gets 4096 bytes at once
  // and doubles when it grows; a non-empty one is written over.
  virtual void openWrite(OdBinaryData* pArray);
  virtual OdUInt64 bitPosition() const;
  // While writing: cuts the array to the bytes up to the current position and
  // detaches it. Otherwise nothing.
  virtual void truncateToUsed();
  // Reads an object reference; its kind goes to pKind when that is not null.
  virtual OdDbObjectId readReferenceCode(int* pKind);
  // Eight raw bytes; zeros, subnormals, infinities and NaNs read as +0.0.
  virtual double readRawDouble();
  virtual void writeRawDouble(double value);
  // Copies the bits from the position to the end bit; answers their count.
  OdUInt64 copyBitsTo(OdDwgBitData* pBits) override;
  // Writes the record's bits; OdError_InvalidIndex when its bytes are too few.
  void writeBits(const OdDwgBitData& bits) override;

  bool atEnd() const { return bitPosition() >= m_endBit; }
  OdUInt64 endBit() const { return m_endBit; }
  bool isWriting() const { return m_writing; }
  // Moves the end bit, for a reader that learns where its data ends; an end
  // beyond the array is ignored.
  void setEndBit(OdUInt64 endBit);
  // The attached array; null when none is attached.
  OdBinaryData* buffer() const { return m_pBuffer; }

  // A handle: header byte (code in the high nibble, byte count in the low one),
  // then the value's bytes, most significant first. Answers the header byte;
  // a byte count above 8 throws OdError_DwgObjectImproperlyRead.
  OdUInt8 readHandle(OdUInt64& value);
  void writeHandle(int code, OdUInt64 value);
  // A double kept as the difference of its bit pattern from a default.
  double readDoubleWithDefault(double defaultValue);
  void writeDoubleWithDefault(double value, double defaultValue);
  OdGePoint3d readPoint3dWithDefault(const OdGePoint3d& defaultValue);
  void writePoint3dWithDefault(const OdGePoint3d& value, const OdGePoint3d& defaultValue);
  // A line's two points, the end against the start; one bit for a flat pair.
  void readPointPair(OdGePoint3d& start, OdGePoint3d& end);
  void writePointPair(const OdGePoint3d& start, const OdGePoint3d& end);
  OdUInt8 readRawUInt8();
  OdUInt16 readRawInt16();
  OdUInt32 readRawInt32();
  void writeRawUInt8(OdUInt8 value);
  void writeRawInt16(OdUInt16 value);
  void writeRawInt32(OdUInt32 value);
  // Two bits, high bit first.
  int readBitPair();
  void writeBitPair(int code);

  // A handle reference with the DWG code of the kind: soft pointer 4, hard
  // pointer 5, soft ownership 2, hard ownership 3, any other kind 0.
  void writeHandleReference(int kind, OdUInt64 handle);
  void writeHandleReference(int kind, const OdDbObjectId& id);
  // A soft pointer to `target` written relative to `base` when that is shorter.
  void writeRelativeHandle(OdUInt64 base, OdUInt64 target);
  // Appends nBits of string data, their size in 15-bit groups and a flag bit
  // (a single 0 bit when nBits is 0).
  void appendStringData(const OdBinaryData& bytes, OdUInt64 nBits);
  // Reads the string trailer backwards from endPos: answers the position of
  // its size field (endPos - 1 without strings) and gives the data's size in
  // bits; the data lies just before the answer.
  OdUInt64 locateStringData(OdUInt64 endPos, OdUInt64& size);

 protected:
  // The code page narrow strings are read in; 0 for none.
  int stringCodePage() const;
  void checkRead(OdUInt64 nBits) const;
  void ensureBytes(OdUInt64 nBytes);
  void setPosition(OdUInt64 bitPos);
  void updateEnd();
  void writeRawBit(bool value);

  bool m_writing = false;
  OdUInt64 m_endBit = 0;
  OdBinaryData* m_pBuffer = nullptr;
  OdUInt32 m_bytePos = 0;
  OdUInt8 m_bitMask = 0;
  int m_bitIndex = 0;
};

// Cast the filer to OdDwgStream (OdError_NotThatKindOfClass for another class)
// and copy its remaining bits into `bits`, or write `bits` into it.
OdUInt64 odDwgCopyBits(OdDbDwgFiler* pFiler, OdDwgBitData& bits);
void odDwgWriteBits(OdDbDwgFiler* pFiler, const OdDwgBitData& bits);

#endif  // OD_ODDWGSTREAM_H
