// The example system services: file streams, file tests and sizes, and message texts.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "RxSystemServicesImpl.h"
#include "OdError.h"
#include "OdStaticRxObject.h"
#include "OdString.h"
#include "../../../runtime/RuntimeTestSupport.h"

namespace
{
const OdUInt32 kRead = OdFile::kRead;
const OdUInt32 kReadWrite = OdFile::kRead | OdFile::kWrite;

// A fresh temporary directory per test, removed with its files afterwards.
class ServicesFiles : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    char pattern[] = "/tmp/services-test-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(pattern));
    m_dir = pattern;
  }
  void TearDown() override
  {
    for (const std::string& file : m_files) std::remove(file.c_str());
    rmdir(m_dir.c_str());
  }
  std::string path(const char* name)
  {
    m_files.push_back(m_dir + "/" + name);
    return m_files.back();
  }
  static OdString wide(const std::string& s) { return OdString(s.c_str()); }
  void writeFile(const std::string& file, const std::string& contents)
  {
    std::FILE* f = std::fopen(file.c_str(), "wb");
    ASSERT_NE(nullptr, f);
    std::fwrite(contents.data(), 1, contents.size(), f);
    std::fclose(f);
  }

  std::string m_dir;
  std::vector<std::string> m_files;
  OdStaticRxObject<RxSystemServicesImpl> m_services;
};
}  // namespace

TEST_F(ServicesFiles, WrittenFileReadsBack)
{
  const std::string file = path("round.bin");
  std::string payload;
  for (int i = 0; i < 70000; ++i) payload += static_cast<char>(i * 31);
  {
    OdStreamBufPtr out = m_services.createFile(wide(file), kReadWrite, 16, OdFile::kCreateAlways);
    ASSERT_FALSE(out.isNull());
    EXPECT_EQ(text(wide(file)), text(out->fileName()));
    out->putBytes(payload.data(), static_cast<OdUInt32>(payload.size()));
    out->putByte(0x5A);
    EXPECT_EQ(payload.size() + 1, out->length());
    // Reading back through the same stream after writing.
    out->seek(-1, OdStreamBuf::kSeekFromEnd);
    EXPECT_EQ(0x5A, out->getByte());
    EXPECT_TRUE(out->isEof());
  }  // releasing the stream closes the file
  EXPECT_EQ(static_cast<OdInt64>(payload.size() + 1), m_services.fileSize(wide(file)));

  OdStreamBufPtr in =
      m_services.createFile(wide(file), kRead, OdFile::kShareDenyNone, OdFile::kOpenExisting);
  ASSERT_FALSE(in.isNull());
  ASSERT_EQ(payload.size() + 1, in->length());
  std::string back(payload.size(), '\0');
  in->getBytes(&back[0], static_cast<OdUInt32>(back.size()));
  EXPECT_EQ(payload, back);
  EXPECT_FALSE(in->isEof());
  EXPECT_EQ(0x5A, in->getByte());
  EXPECT_TRUE(in->isEof());
  in->seek(10, OdStreamBuf::kSeekFromStart);
  in->seek(-3, OdStreamBuf::kSeekFromCurrent);
  EXPECT_EQ(7u, in->tell());
  EXPECT_EQ(static_cast<OdUInt8>(payload[7]), in->getByte());
  // The reading stream does not write.
  EXPECT_EQ(eNotApplicable, errorCode([&] { in->putByte(1); }));
  EXPECT_EQ(eNotApplicable, errorCode([&] { in->truncate(); }));
}

TEST_F(ServicesFiles, ReadingPastTheEndFailsWithoutOverrunningTheBuffer)
{
  const std::string file = path("short.bin");
  writeFile(file, "abcdef");
  OdStreamBufPtr in =
      m_services.createFile(wide(file), kRead, OdFile::kShareDenyNone, OdFile::kOpenExisting);
  char buffer[16] = {};
  in->seek(4, OdStreamBuf::kSeekFromStart);
  EXPECT_EQ(eEndOfFile, errorCode([&] { in->getBytes(buffer, sizeof(buffer)); }));
  EXPECT_EQ(std::string("ef"), std::string(buffer));
  EXPECT_TRUE(in->isEof());
  EXPECT_EQ(eEndOfFile, errorCode([&] { in->getByte(); }));
  // A reading stream cannot be positioned beyond its end, nor before its start.
  EXPECT_EQ(eEndOfFile, errorCode([&] { in->seek(7, OdStreamBuf::kSeekFromStart); }));
  EXPECT_EQ(eFileInternalErr, errorCode([&] { in->seek(-7, OdStreamBuf::kSeekFromEnd); }));
  EXPECT_EQ(6u, in->seek(0, OdStreamBuf::kSeekFromEnd));

  const std::string empty = path("empty.bin");
  writeFile(empty, "");
  OdStreamBufPtr none =
      m_services.createFile(wide(empty), kRead, OdFile::kShareDenyNone, OdFile::kOpenExisting);
  EXPECT_EQ(0u, none->length());
  EXPECT_TRUE(none->isEof());
  EXPECT_EQ(eEndOfFile, errorCode([&] { none->getBytes(buffer, 1); }));
}

TEST_F(ServicesFiles, FilesThatCannotBeOpenedThrowWithTheirName)
{
  const std::string missing = path("missing.bin");
  try
  {
    m_services.createFile(wide(missing), kRead, OdFile::kShareDenyNone, OdFile::kOpenExisting);
    FAIL() << "opened a missing file";
  }
  catch (const OdError_CantOpenFile& e)
  {
    EXPECT_EQ(eCantOpenFile, e.code());
    EXPECT_EQ(text(wide(missing)), text(e.getFileName()));
  }
  EXPECT_EQ(eNoFileName, errorCode([&] { m_services.createFile(OdString(), kRead, 0x40, 3); }));
  EXPECT_EQ(eCantOpenFile, errorCode([&] { m_services.createFile(wide(m_dir), kRead, 0x40, 3); }));
  EXPECT_EQ(eCantOpenFile, errorCode(
                               [&] {
                                 m_services.createFile(wide(missing), kReadWrite, 0x40,
                                                       OdFile::kTruncateExisting);
                               }));
  EXPECT_EQ(eNotApplicable,
            errorCode([&] { m_services.createFile(wide(missing), kReadWrite, 0x40, 0); }));
  EXPECT_EQ(eNotApplicable,
            errorCode([&] { m_services.createFile(wide(missing), kReadWrite, 0x40, 6); }));
  // A name with a 0 inside is not cut short to another file's name.
  const std::string cut = path("cut");
  writeFile(cut, "x");
  OdString withNul = wide(cut) + OdString(L"\0.bin", 5);
  EXPECT_EQ(eCantOpenFile, errorCode([&] { m_services.createFile(withNul, kRead, 0x40, 3); }));
  EXPECT_FALSE(m_services.accessFile(withNul, kRead));
  EXPECT_EQ(-1, m_services.fileSize(withNul));
}

TEST_F(ServicesFiles, CreationDispositionsKeepOrReplaceExistingData)
{
  const std::string file = path("existing.bin");
  writeFile(file, "keep me");
  // A new file must not exist yet; the existing one stays as it was.
  EXPECT_EQ(
      eCantOpenFile,
      errorCode([&] { m_services.createFile(wide(file), kReadWrite, 0x40, OdFile::kCreateNew); }));
  EXPECT_EQ(7, m_services.fileSize(wide(file)));
  // Open-or-create opens an existing file without emptying it.
  {
    OdStreamBufPtr s = m_services.createFile(wide(file), kReadWrite, 0x40, OdFile::kOpenAlways);
    EXPECT_EQ(7u, s->length());
    s->seek(0, OdStreamBuf::kSeekFromEnd);
    s->putBytes("!", 1);
  }
  EXPECT_EQ(8, m_services.fileSize(wide(file)));
  // Replacing empties it; truncating cuts at the position.
  {
    OdStreamBufPtr s =
        m_services.createFile(wide(file), kReadWrite, 0x40, OdFile::kTruncateExisting);
    EXPECT_EQ(0u, s->length());
    s->putBytes("0123456789", 10);
    s->seek(4, OdStreamBuf::kSeekFromStart);
    s->truncate();
    EXPECT_EQ(4u, s->length());
  }
  EXPECT_EQ(4, m_services.fileSize(wide(file)));
  const std::string fresh = path("fresh.bin");
  EXPECT_FALSE(
      m_services.createFile(wide(fresh), OdFile::kWrite, 0x40, OdFile::kCreateNew).isNull());
  EXPECT_EQ(0, m_services.fileSize(wide(fresh)));
}

TEST_F(ServicesFiles, AccessFileRefusesDirectoriesAndMissingFiles)
{
  const std::string file = path("present.txt");
  writeFile(file, "data");
  EXPECT_TRUE(m_services.accessFile(wide(file), kRead));
  EXPECT_TRUE(m_services.accessFile(wide(file), kReadWrite));
  EXPECT_TRUE(m_services.accessFile(wide(file), 0));  // existence only
  EXPECT_FALSE(m_services.accessFile(wide(m_dir), kRead));
  EXPECT_FALSE(m_services.accessFile(wide(m_dir), 0));
  EXPECT_FALSE(m_services.accessFile(wide(path("absent.txt")), kRead));
  EXPECT_FALSE(m_services.accessFile(OdString(), kRead));
  EXPECT_EQ(-1, m_services.fileSize(wide(path("absent.txt"))));
  EXPECT_EQ(-1, m_services.reserved1(wide(file)));
  EXPECT_EQ(-1, m_services.reserved2(wide(file)));
  EXPECT_EQ(0, m_services.systemCodePage());
}

TEST(ServicesMessages, FormatMessageAtTheTableBoundaries)
{
  OdStaticRxObject<RxSystemServicesImpl> services;
  EXPECT_EQ(std::wstring(L"No error"), text(services.formatMessage(0)));
  EXPECT_EQ(std::wstring(L"Invalid Definition ID"), text(services.formatMessage(855)));
  EXPECT_EQ(std::wstring(L"Unknown message (code: 856)"), text(services.formatMessage(856)));
  EXPECT_EQ(std::wstring(L"File not found"), text(services.formatMessage(eFileNotFound)));
  // Placeholders stay without arguments and are filled with them.
  EXPECT_EQ(std::wstring(L"%d objects audited"), text(services.formatMessage(463)));
  EXPECT_EQ(std::wstring(L"12 objects audited"), text(services.formatMessageArgs(463, 12)));
}
