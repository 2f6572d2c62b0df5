// Colours in DWG data: the index form up to R15 and the full record after,
// through file and copy filers, with bad indices repaired only from files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../runtime/RuntimeTestSupport.h"
#include "DbColorFiling.h"
#include "OdAuditInfo.h"
#include "OdCmColor.h"
#include "OdDbFilerController.h"
#include "OdDwgStream.h"
#include "OdStaticRxObject.h"

namespace
{
const int kR14 = 21, kR15 = 23, kR18 = 25, kR21 = 27, kR32 = 33;

// The in-memory bit stream under a chosen version and filer kind, with a
// controller that may carry audit info.
class ColourStream : public OdDwgStream
{
 public:
  ColourStream(int version, FilerType kind) : m_version(version), m_kind(kind) {}
  // Lives on the stack of each test.
  void addRef() override {}
  void release() override {}

  FilerType filerType() const override { return m_kind; }
  int dwgVersion(int* pMaintReleaseVer = nullptr) const override
  {
    if (pMaintReleaseVer) *pMaintReleaseVer = 0;
    return m_version;
  }
  OdDbFilerController* controller() const override
  {
    return const_cast<OdStaticRxObject<OdDbFilerController>*>(&m_controller);
  }
  void setAuditInfo(OdAuditInfo* pAuditInfo) { m_controller.setAuditInfo(pAuditInfo); }

  // Rereads what was written.
  void rewindForRead()
  {
    const OdUInt64 end = tell();
    openRead(&m_data);
    setEndBit(end);
  }
  void startWrite() { openWrite(&m_data); }

 private:
  int m_version;
  FilerType m_kind;
  OdBinaryData m_data;
  OdStaticRxObject<OdDbFilerController> m_controller;
};

// Keeps every finding reported to it.
class RecordingAudit : public OdAuditInfo
{
 public:
  std::vector<std::vector<OdString>> findings;
  using OdAuditInfo::printError;
  void printError(const OdString& name, const OdString& value, const OdString& validation,
                  const OdString& defaultValue) override
  {
    findings.push_back({name, value, validation, defaultValue});
  }
};

OdCmColor colour(OdUInt32 word, const OdChar* colorName = L"", const OdChar* bookName = L"")
{
  OdCmColor color;
  color.setColor(word);
  color.setNames(colorName, bookName);
  return color;
}

// A hand-made full record.
void writeRecord(ColourStream& s, OdUInt32 word, OdUInt8 flags, const OdChar* colorName = L"",
                 const OdChar* bookName = L"")
{
  s.startWrite();
  s.writeInt16(0);
  s.writeInt32(OdInt32(word));
  s.writeUInt8(flags);
  if (flags & 1) s.writeString(colorName);
  if (flags & 2) s.writeString(bookName);
  s.rewindForRead();
}

std::string trace(int version, OdDbFiler::FilerType kind, OdUInt32 word)
{
  char text[64];
  std::snprintf(text, sizeof text, "version %d kind %d word %08X", version, int(kind), word);
  return text;
}
}  // namespace

TEST(OdCmColorDwgTest, RoundTripPerVersionAndKind)
{
  struct Case
  {
    OdUInt32 word;
    const OdChar* colorName;
    const OdChar* bookName;
  };
  const Case cases[] = {
      {0xC0000000, L"", L""},           {0xC1000000, L"", L""},    {0xC3000005, L"", L""},
      {0xC30000FF, L"", L""},           {0xC8000000, L"", L""},    {0xC4001234, L"", L""},
      {0xC2102030, L"", L""},           {0xC2102030, L"Sky", L""}, {0xC2FF0000, L"Rot", L"Book"},
      {0xC3000005, L"Named", L"Index"},
  };
  for (int version : {kR14, kR15, kR18, kR21, kR32})
  {
    for (OdDbFiler::FilerType kind : {OdDbFiler::kFileFiler, OdDbFiler::kCopyFiler})
    {
      for (const Case& c : cases)
      {
        SCOPED_TRACE(trace(version, kind, c.word));
        const OdCmColor source = colour(c.word, c.colorName, c.bookName);
        ColourStream stream(version, kind);
        stream.startWrite();
        source.dwgOut(&stream);
        const OdUInt64 written = stream.tell();
        stream.rewindForRead();
        OdCmColor read;
        read.dwgIn(&stream);
        EXPECT_EQ(written, stream.tell());

        OdCmColor expected;
        if (version <= kR15)
          expected.setColorIndex(source.colorIndex());  // the index alone
        else if (source.isByColor())
          expected = source;  // word and names
        else
          expected.setColor(source.color());  // names belong to true colours only
        EXPECT_TRUE(expected == read)
            << std::hex << read.color() << " " << read.colorName().toAnsiCStr();
      }
    }
  }
}

TEST(OdCmColorDwgTest, FullRecordKeepsTheWordAsRead)
{
  // Index 256 held by the index method stays so through a copy filer.
  {
    ColourStream stream(kR18, OdDbFiler::kCopyFiler);
    writeRecord(stream, 0xC3000100, 0);
    OdCmColor read;
    read.dwgIn(&stream);
    EXPECT_EQ(0xC3000100u, read.color());
    EXPECT_EQ(OdCmEntityColor::kByACI, read.colorMethod());
    EXPECT_TRUE(read.isByLayer());
    EXPECT_EQ(256, read.colorIndex());
  }
  // From a file without audit the index goes through the index rule and its
  // repair: 256 becomes by layer proper, 768 is repaired to by layer.
  for (OdUInt32 word : {0xC3000100u, 0xC3000300u})
  {
    ColourStream stream(kR21, OdDbFiler::kFileFiler);
    writeRecord(stream, word, 0);
    OdCmColor read;
    read.dwgIn(&stream);
    EXPECT_EQ(0xC0000000u, read.color()) << std::hex << word;
  }
  // During an audit the file's index is left for the audit to find; the
  // palette look-up stays inside the palette.
  {
    RecordingAudit audit;
    ColourStream stream(kR21, OdDbFiler::kFileFiler);
    stream.setAuditInfo(&audit);
    writeRecord(stream, 0xC3000300, 0);
    OdCmColor read;
    read.dwgIn(&stream);
    EXPECT_EQ(0xC3000300u, read.color());
    EXPECT_EQ(OdCmEntityColor::mLUT[0][0], read.red());
    EXPECT_TRUE(audit.findings.empty());
  }
  // Names are read as the flags announce them, on any word; a record that
  // announces none leaves the colour unnamed.
  {
    ColourStream stream(kR32, OdDbFiler::kCopyFiler);
    writeRecord(stream, 0xC3000005, 3, L"Five", L"Book");
    OdCmColor read;
    read.dwgIn(&stream);
    EXPECT_EQ(OdString(L"Five"), read.colorName());
    EXPECT_EQ(OdString(L"Book"), read.bookName());
    writeRecord(stream, 0xC2010203, 0);
    read.dwgIn(&stream);
    EXPECT_TRUE(colour(0xC2010203) == read);
  }
  // A word without a colour method is read as by layer.
  {
    ColourStream stream(kR18, OdDbFiler::kFileFiler);
    writeRecord(stream, 0x12345678, 0);
    OdCmColor read = colour(0xC3000009);
    read.dwgIn(&stream);
    EXPECT_EQ(0xC0000000u, read.color());
  }
  // Truncated records fail as the stream fails, never past its end.
  {
    ColourStream stream(kR18, OdDbFiler::kFileFiler);
    stream.startWrite();
    stream.writeInt16(0);
    stream.writeInt32(OdInt32(0xC2010203));
    stream.writeUInt8(1);  // announces a name that is not there
    stream.rewindForRead();
    OdCmColor read;
    EXPECT_THROW(read.dwgIn(&stream), OdError);
  }
}

TEST(OdCmColorDwgTest, BadIndexRepairedFromFilesOnly)
{
  struct Case
  {
    OdInt16 index;
    bool repaired;
  };
  const Case cases[] = {{300, true}, {258, true}, {-1, true}, {257, false}, {0, false}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.index);
    RecordingAudit audit;
    ColourStream file(kR15, OdDbFiler::kFileFiler);
    file.setAuditInfo(&audit);
    file.startWrite();
    file.writeInt16(c.index);
    file.rewindForRead();
    OdCmColor read = colour(0xC3000009);
    read.dwgIn(&file);
    if (c.repaired)
    {
      EXPECT_EQ(0xC0000000u, read.color());
      ASSERT_EQ(1u, audit.findings.size());
      OdString value;
      value.format(L"Color index %d", int(c.index));
      EXPECT_EQ(value, audit.findings[0][1]);
      EXPECT_EQ(OdString(L"Not 1..255, ByBlock, or ByLayer"), audit.findings[0][2]);
      EXPECT_EQ(OdString(L"Set to ByLayer"), audit.findings[0][3]);
      EXPECT_EQ(1, audit.numErrors());
      EXPECT_EQ(1, audit.numFixes());

      // Through a copy filer the index reaches the index rule unrepaired.
      ColourStream copy(kR15, OdDbFiler::kCopyFiler);
      copy.startWrite();
      copy.writeInt16(c.index);
      copy.rewindForRead();
      OdCmColor copied = colour(0xC3000009);
      EXPECT_EQ(eInvalidInput, errorCode([&] { copied.dwgIn(&copy); }));
      EXPECT_EQ(0xC3000009u, copied.color());
    }
    else
    {
      OdCmColor expected;
      expected.setColorIndex(c.index);
      EXPECT_EQ(expected.color(), read.color());
      EXPECT_TRUE(audit.findings.empty());
      EXPECT_EQ(0, audit.numErrors());
    }
  }

  // Without audit info the repair happens all the same.
  ColourStream file(kR14, OdDbFiler::kFileFiler);
  file.startWrite();
  file.writeInt16(1000);
  file.rewindForRead();
  OdCmColor read;
  read.dwgIn(&file);
  EXPECT_EQ(0xC0000000u, read.color());
}

TEST(OdCmColorDwgTest, BareEntityColourWordIsFiledUnchanged)
{
  for (OdUInt32 word : {0xC2010203u, 0xC3000300u, 0x12345678u, 0u})
  {
    ColourStream stream(kR18, OdDbFiler::kFileFiler);
    stream.startWrite();
    OdCmEntityColor source;
    source.setRGB(1, 2, 3);
    OdCmEntityColor raw;
    // Written as the plain 32-bit value it is filed as.
    stream.writeInt32(OdInt32(word));
    oddbWriteEntityColor(&stream, source);
    stream.rewindForRead();
    oddbReadEntityColor(&stream, raw);
    EXPECT_EQ(word, raw.color());
    oddbReadEntityColor(&stream, raw);
    EXPECT_EQ(0xC2010203u, raw.color());
  }
}
