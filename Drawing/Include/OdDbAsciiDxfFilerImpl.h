// OdDbAsciiDxfFilerImpl: DXF groups as text lines, a code line and a value line.
#ifndef OD_ODDBASCIIDXFFILERIMPL_H
#define OD_ODDBASCIIDXFFILERIMPL_H

#include <memory>
#include <string>

#include "OdAnsiString.h"
#include "OdDbCommonDxfFilerImpl.h"

// Lines are written ended by CR LF and read ended by CR, LF or either pair.
// Reals are formatted independently of the C locale. Text is UTF-8 from file
// version 26 on, below it in the drawing's code page, with control characters
// escaped by carets. Create with OdRxObjectImpl<OdDbAsciiDxfFilerImpl>.
class DxfRecentTexts;
class DxfStreamWindow;

class OdDbAsciiDxfFilerImpl : public OdDbCommonDxfFilerImpl
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbAsciiDxfFilerImpl);
  OdDbAsciiDxfFilerImpl();
  ~OdDbAsciiDxfFilerImpl() override;

  void seek(OdInt64 offset, int origin) override;
  int precision() const override;
  // Also sets the magnitude below which reals are written as 0.0.
  void setPrecision(int precision) override;
  OdInt64 lineNumber() const override;
  void setLineNumber(OdInt64 lineNumber) override;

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
  // Codes 0 and 100 are written in the default narrow code page, unescaped.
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

  // Narrow text without conversion to wide characters (modeler data).
  void readAnsiString(OdAnsiString& value);
  void writeAnsiString(int code, const OdAnsiString& value);

  // The value line of a real as it is written (without the line end).
  std::string formatDouble(double value, int precision) const;
  static std::string formatVectorComponent(double value);

 protected:
  // Reads the next group (skipping comments) and leaves it pending.
  void readGroup();
  // Reads one line into the current line: in place in the read-ahead block
  // when it lies there whole, else copied out.
  void readLine(DxfStreamWindow& window, OdUInt32 maxLength);
  // Reads the group after the current one of a coordinate set; false at the
  // end of the stream, where no further coordinate can follow.
  bool readFollowingGroup();
  // Reads the x of the current group and the coordinates that follow it (y in
  // group code + 10, z in code + 20), up to `count`; a group that is not the
  // next coordinate stays for the next read. Answers how many were read.
  int readCoordinates(double* values, int count);
  void writeCode(int code);
  void writeLine(const std::string& text);
  void writeLine(const char* text, std::size_t length);
  void writeText(int code, const OdString& value);
  void writeReal(int code, double value, int precision);
  void writeVectorComponent(int code, double value);
  // The code page of text in the file: UTF-8 from version 26, else the
  // drawing's.
  int textCodePage() const;

 private:
  // The file's bytes, read ahead in blocks.
  std::unique_ptr<DxfStreamWindow> m_pWindow;
  std::string m_scratch;
  int m_pending = 0;
  OdInt64 m_lineCount = 0;
  OdInt16 m_currentCode = 0;
  // The current line, ended by a 0: in the read-ahead block, or in
  // m_currentLine when it did not lie there whole. Valid until the next read.
  const char* m_pLine = "";
  std::size_t m_lineLength = 0;
  std::string m_currentLine;
  // The current group's text, widened once however often it is asked for
  // (a record's name is read again after a step back); the code page it was
  // widened in, -1 before.
  OdString m_text;
  int m_textCodePage = -1;
  // Short texts decoded lately.
  std::unique_ptr<DxfRecentTexts> m_pRecentTexts;
  int m_precision = 16;
  double m_zeroThreshold = 5e-17;
};

#endif  // OD_ODDBASCIIDXFFILERIMPL_H
