// OdDbBinaryDxfFilerImpl: DXF groups in binary form, a one- or two-byte code
// followed by the value's bytes (little-endian).
#ifndef OD_ODDBBINARYDXFFILERIMPL_H
#define OD_ODDBBINARYDXFFILERIMPL_H

#include <memory>
#include <string>

#include "OdDbCommonDxfFilerImpl.h"
#include "OdResBuf.h"

// Each nextGroupCode reads a whole group into a result buffer, from which the
// read operations take the value; pushBackItem rewinds the stream to the
// group's start. Create with OdRxObjectImpl<OdDbBinaryDxfFilerImpl>; the
// result buffer class must be registered (OdError eNotInitializedYet).
class DxfRecentTexts;
class DxfStreamWindow;

class OdDbBinaryDxfFilerImpl : public OdDbCommonDxfFilerImpl
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbBinaryDxfFilerImpl);
  OdDbBinaryDxfFilerImpl();
  ~OdDbBinaryDxfFilerImpl() override;

  // Width in bytes (1 or 2) of the group codes to read; 1 reads the byte 255
  // followed by two bytes for a wide code.
  void setCodeWidth(int width)
  {
    m_codeWidth = width;
    m_groupCached = false;
  }
  int codeWidth() const { return m_codeWidth; }

  void seek(OdInt64 offset, int origin) override;
  int precision() const override;
  void setPrecision(int precision) override;

  bool atEndOfSubclass() override;
  bool atEndOfObject() override;
  bool atExtendedData() override;
  bool atSubclassMarker(const OdString& className) override;
  bool atEmbeddedObjectStart() override;
  int nextGroupCode() override;
  void pushBackItem() override;

  void readStringValue(OdString& value) override;
  bool readBool() override;
  OdInt8 readInt8() override;
  OdInt16 readInt16() override;
  OdInt32 readInt32() override;
  OdInt64 readInt64() override;
  OdUInt8 readUInt8() override;
  OdUInt16 readUInt16() override;
  OdUInt32 readUInt32() override;
  OdUInt64 readUInt64() override;
  OdDbHandle readHandle() override;
  OdDbObjectId readObjectId() override;
  double readAngle() override;
  double readDouble() override;
  void readPoint2d(OdGePoint2d& value) override;
  void readPoint3d(OdGePoint3d& value) override;
  void readVector2d(OdGeVector2d& value) override;
  void readVector3d(OdGeVector3d& value) override;
  void readScale3d(OdGeScale3d& value) override;
  void readBinaryChunk(OdBinaryData& value) override;

  void writeStringChars(int code, const OdString& value) override;
  void writeString(int code, const OdString& value) override;
  void writeBool(int code, bool value) override;
  void writeInt8(int code, OdInt8 value) override;
  void writeUInt8(int code, OdUInt8 value) override;
  void writeInt16(int code, OdInt16 value) override;
  void writeUInt16(int code, OdUInt16 value) override;
  void writeInt32(int code, OdInt32 value) override;
  void writeUInt32(int code, OdUInt32 value) override;
  void writeInt64(int code, OdInt64 value) override;
  void writeUInt64(int code, OdUInt64 value) override;
  void writeHandle(int code, OdDbHandle value) override;
  void writeObjectId(int code, OdDbObjectId value) override;
  void writeAngle(int code, double value, int precision = -1) override;
  void writeDouble(int code, double value, int precision = -1) override;
  void writePoint2d(int code, const OdGePoint2d& value, int precision = -1) override;
  void writePoint3d(int code, const OdGePoint3d& value, int precision = -1) override;
  void writeVector2d(int code, const OdGeVector2d& value, int precision = -1) override;
  void writeVector3d(int code, const OdGeVector3d& value, int precision = -1) override;
  void writeScale3d(int code, const OdGeScale3d& value, int precision = -1) override;
  void writeBinaryChunk(int code, const OdUInt8* pBytes, OdUInt32 nBytes) override;

 protected:
  void writeGroupCode(int code);
  OdInt16 readGroupCode(DxfStreamWindow& window);

 private:
  void writeRealValue(double value);
  void writeZeroEndedText(const OdString& value);
  double readRealValue(DxfStreamWindow& window);
  // Reads the group at the window's position into the current group.
  void readGroup(DxfStreamWindow& window, int version);
  // The first `count` coordinates of the current point group, from one group
  // (later versions) or from `count` groups in a row (old files). With
  // `stepCodes` a group in old files belongs to the point only when its code is
  // the point's plus 10 per coordinate; the first other one ends the point and
  // stays to be read.
  void readCoordinates(double* values, int count, bool stepCodes = true);
  // The current group's value, its text or handle decoded on first use.
  OdResBuf* currentValue();
  void decodePendingText();
  // Text bytes of a group widened from the file's code page.
  OdString decodeText(const std::string& bytes) const;

  // The file's bytes, read ahead in blocks.
  std::unique_ptr<DxfStreamWindow> m_pWindow;
  // Short texts decoded lately.
  std::unique_ptr<DxfRecentTexts> m_pRecentTexts;
  OdUInt64 m_groupStart = 0;
  // Where the current group ends, for a group pushed back and read again.
  OdUInt64 m_groupEnd = 0;
  int m_cachedVersion = 0;
  const OdStreamBuf* m_pCachedStream = nullptr;
  bool m_groupCached = false;
  OdInt16 m_currentCode = 0;
  OdResBufPtr m_pValue;
  // The bytes of a text or handle value not decoded yet: most groups of a
  // record that is skipped or read in part are never asked for their value.
  std::string m_pendingText;
  bool m_textPending = false;
  int m_pendingVersion = 0;
  // The value buffers by kind of value; m_pValue is the current group's.
  static const int kValueKinds = 19;
  OdResBufPtr m_values[kValueKinds];
  int m_codeWidth = 2;
};

#endif  // OD_ODDBBINARYDXFFILERIMPL_H
