// Tests of the code page file (double-byte pair tables) and of big-font maps.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "RxSystemServicesImpl.h"
#include "OdCharConverter.h"
#include "OdCodePage.h"
#include "OdError.h"
#include "OdStaticRxObject.h"
#include "OdStreamBuf.h"
#include "OdString.h"

namespace
{
void putUInt16(std::string& s, unsigned v)
{
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}

void putInt32(std::string& s, unsigned v)
{
  putUInt16(s, v & 0xFFFF);
  putUInt16(s, v >> 16);
}

// Ids in the order of the file's offset directory.
const int kDirectoryIds[38] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                               13, 14, 15, 16, 17, 18, 19, 20, 21, 23, 42, 27, 28,
                               29, 30, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41};

// A code page file whose page 38 maps 0x82A0 -> U+3042 and 0x889F -> U+4E9C.
std::string codePageFile(char lastHeaderByte = 'H')
{
  std::string s = "CPFILE";
  s += lastHeaderByte;
  s += '\0';
  const unsigned tableAt = 512;  // a page's offset is its table's position less 256
  for (int id : kDirectoryIds) putInt32(s, id == 38 ? tableAt - 256 : 0);
  s.resize(tableAt, '\0');
  putUInt16(s, 2);
  putUInt16(s, 0x82A0);
  putUInt16(s, 0x889F);
  putUInt16(s, 0x3042);
  putUInt16(s, 0x4E9C);
  return s;
}

class TempFile
{
 public:
  explicit TempFile(const std::string& contents)
  {
    char name[] = "/tmp/cx_codepage_XXXXXX";
    const int fd = mkstemp(name);
    m_path = name;
    FILE* f = fdopen(fd, "wb");
    fwrite(contents.data(), 1, contents.size(), f);
    fclose(f);
  }
  ~TempFile() { std::remove(m_path.c_str()); }
  OdString path() const { return OdString(m_path.c_str()); }

 private:
  std::string m_path;
};

std::wstring toWide(int id, const std::string& bytes)
{
  OdArray<wchar_t> out;
  odMultiByteToWide(id, bytes.data(), static_cast<int>(bytes.size()), out);
  return std::wstring(out.getPtr(), out.length() - 1);
}

std::string toNarrow(int id, const std::wstring& units)
{
  OdArray<char> out;
  odWideToMultiByte(id, units.data(), static_cast<int>(units.size()), out);
  return std::string(out.getPtr(), out.length() - 1);
}

// Installs file services for the test and leaves the table as it found it:
// no code page file, no pairs loaded.
class OdCodePageFileTest : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    m_pPrevious = odrxGetSystemServices();
    odrxSetSystemServices(&m_services);
  }
  void TearDown() override
  {
    odSetCodePageFile(OdString());
    odReleaseCodePages();
    odInitCodePages();
    odrxSetSystemServices(m_pPrevious);
  }

  OdStreamBufPtr open(const TempFile& file)
  {
    return m_services.createFile(file.path(), OdFile::kRead, OdFile::kShareDenyNone,
                                 OdFile::kOpenExisting);
  }

  OdStaticRxObject<RxSystemServicesImpl> m_services;
  OdRxSystemServices* m_pPrevious = nullptr;
};
}  // namespace

TEST_F(OdCodePageFileTest, PairsLoadFromTheFile)
{
  TempFile file(codePageFile());
  EXPECT_EQ(eOk, odSetCodePageFile(file.path()));

  EXPECT_EQ(std::wstring(1, 0x3042), toWide(38, "\x82\xA0"));
  EXPECT_EQ(std::wstring(1, 0x4E9C), toWide(22, "\x88\x9F"));
  // The escape written without the file reads back as the character now.
  EXPECT_EQ(std::wstring(1, 0x3042), toWide(30, "\\M+182A0"));
  // A pair the file does not map stays escaped.
  EXPECT_EQ(L"\\M+182A1", toWide(38, "\x82\xA1"));
  EXPECT_EQ("\x82\xA0", toNarrow(38, std::wstring(1, 0x3042)));
  EXPECT_EQ("\xB1", toNarrow(38, std::wstring(1, 0xFF71)));

  int value = 0;
  EXPECT_EQ(eOk, odCodePageToUnicode(0x889F, 38, value));
  EXPECT_EQ(0x4E9C, value);
  EXPECT_EQ(eCodepageNotFound, odCodePageToUnicode(0x889E, 38, value));
  EXPECT_TRUE(odEnsureCodePageTable(38));
  // Pages the file holds no table for stay unloaded.
  EXPECT_FALSE(odEnsureCodePageTable(39));
  EXPECT_FALSE(odEnsureCodePageTable(45));
}

TEST_F(OdCodePageFileTest, BadFilesAreRefused)
{
  EXPECT_EQ(eIncorrectInitFileVersion, odSetCodePageFile(OdString()));
  EXPECT_EQ(eIncorrectInitFileVersion, odSetCodePageFile(OdString(L"/nonexistent/cp.bin")));
  TempFile wrongHeader(codePageFile('X'));
  EXPECT_EQ(eIncorrectInitFileVersion, odSetCodePageFile(wrongHeader.path()));
  TempFile noTerminator(std::string("CPH"));
  EXPECT_EQ(eIncorrectInitFileVersion, odSetCodePageFile(noTerminator.path()));
  // A file that ends inside its offset directory is refused, not thrown through.
  std::string truncated = codePageFile();
  truncated.resize(8 + 4 * 20);
  TempFile shortDirectory(truncated);
  EXPECT_EQ(eIncorrectInitFileVersion, odSetCodePageFile(shortDirectory.path()));
  // With a path set to a bad file, conversions go on with the built-in tables.
  EXPECT_EQ(L"\\M+182A0", toWide(38, "\x82\xA0"));
  EXPECT_FALSE(odEnsureCodePageTable(38));
}

TEST_F(OdCodePageFileTest, TruncatedPairTableLeavesThePageUnloaded)
{
  std::string contents = codePageFile();
  contents.resize(contents.size() - 3);
  TempFile file(contents);
  EXPECT_EQ(eOk, odSetCodePageFile(file.path()));
  EXPECT_EQ(L"\\M+182A0", toWide(38, "\x82\xA0"));
  EXPECT_FALSE(odEnsureCodePageTable(38));
}

TEST_F(OdCodePageFileTest, BigFontMap)
{
  TempFile map(
      "mapfonta;2\r\n"
      "# a comment line\n"
      "C:\\fonts\\mapfontb.shx ; 5\n"
      "mapfontc;3 # joins the next line\n"
      "x\n"
      "mapfontd;4");
  OdStreamBufPtr pStream = open(map);
  ASSERT_FALSE(pStream.isNull());
  EXPECT_EQ(eOk, odLoadBigFontMap(*pStream));
  EXPECT_EQ(2, odBigFontCode(OdString(L"mapfonta")));
  // Spaces belong to the name.
  EXPECT_EQ(-1, odBigFontCode(OdString(L"mapfontb.shx")));
  EXPECT_EQ(5, odBigFontCode(OdString(L"mapfontb.shx ")));
  // The comment ended the line, so "x" became part of the number text.
  EXPECT_EQ(3, odBigFontCode(OdString(L"mapfontc")));
  // An entry without a final line break is dropped.
  EXPECT_EQ(-1, odBigFontCode(OdString(L"mapfontd")));
}
