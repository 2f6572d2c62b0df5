// The buffered file streams: the reader's block cache, the access bits of the
// streams and the system names of files under the current locale.
#include <gtest/gtest.h>
#include <langinfo.h>
#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "../../../runtime/RuntimeTestSupport.h"
#include "OdError.h"
#include "OdFileBuf.h"
#include "OdString.h"
#include "RxObjectImpl.h"

namespace
{
class FileBufTest : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    char pattern[] = "/tmp/filebuf-test-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(pattern));
    m_dir = pattern;
  }
  void TearDown() override
  {
    for (const std::string& file : m_files) std::remove(file.c_str());
    rmdir(m_dir.c_str());
  }
  std::string path(const std::string& name)
  {
    m_files.push_back(m_dir + "/" + name);
    return m_files.back();
  }
  static OdString wide(const std::string& s) { return OdString(s.c_str()); }
  static void writeFile(const std::string& file, const std::string& contents)
  {
    std::FILE* f = std::fopen(file.c_str(), "wb");
    ASSERT_NE(nullptr, f);
    std::fwrite(contents.data(), 1, contents.size(), f);
    std::fclose(f);
  }
  static bool exists(const std::string& file) { return ::access(file.c_str(), F_OK) == 0; }
  static std::string pattern(std::size_t size)
  {
    std::string data(size, '\0');
    for (std::size_t i = 0; i < size; ++i) data[i] = static_cast<char>((i * 7 + i / 8192) & 0xFF);
    return data;
  }
  static OdSmartPtr<OdRdFileBuf> reader(const std::string& file)
  {
    OdSmartPtr<OdRdFileBuf> s(new OdRxObjectImpl<OdRdFileBuf>, kOdRxObjAttach);
    s->open(wide(file), OdFile::kShareDenyNone, OdFile::kRead, OdFile::kOpenExisting);
    return s;
  }

  std::string m_dir;
  std::vector<std::string> m_files;
};
}  // namespace

TEST_F(FileBufTest, ReaderServesJumpsAcrossBlocksAndReloadsEvictedOnes)
{
  // Twelve blocks and a bit: more than the eight the cache holds.
  const std::string data = pattern(12 * 8192 + 100);
  const std::string file = path("blocks.bin");
  writeFile(file, data);
  OdSmartPtr<OdRdFileBuf> in = reader(file);
  ASSERT_EQ(data.size(), in->length());

  // One read over every block boundary, then jumps back and forth so that early
  // blocks are evicted and must be read again.
  std::string all(data.size(), '\0');
  in->getBytes(&all[0], static_cast<OdUInt32>(all.size()));
  EXPECT_EQ(data, all);
  EXPECT_TRUE(in->isEof());
  const OdInt64 offsets[] = {
      0, 8191, 8192, 5 * 8192 + 17, 100, 11 * 8192 - 3, 1, 12 * 8192 + 99, 3 * 8192, 0};
  for (OdInt64 offset : offsets)
  {
    EXPECT_EQ(static_cast<OdUInt64>(offset), in->seek(offset, OdStreamBuf::kSeekFromStart));
    EXPECT_EQ(static_cast<OdUInt8>(data[offset]), in->getByte()) << offset;
    EXPECT_EQ(static_cast<OdUInt64>(offset + 1), in->tell());
  }
  // A read of several bytes across a boundary after a jump.
  in->seek(2 * 8192 - 5, OdStreamBuf::kSeekFromStart);
  char piece[10];
  in->getBytes(piece, sizeof(piece));
  EXPECT_EQ(data.substr(2 * 8192 - 5, 10), std::string(piece, sizeof(piece)));
  in->seek(-20, OdStreamBuf::kSeekFromCurrent);
  EXPECT_EQ(static_cast<OdUInt64>(2 * 8192 - 15), in->tell());
  EXPECT_EQ(static_cast<OdUInt8>(data[2 * 8192 - 15]), in->getByte());
}

TEST_F(FileBufTest, ReaderEndOfFileCases)
{
  struct Case
  {
    std::size_t size;
  } cases[] = {{1}, {8191}, {8192}, {16384}, {20000}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.size);
    const std::string data = pattern(c.size);
    const std::string file = path("end" + std::to_string(c.size));
    writeFile(file, data);
    OdSmartPtr<OdRdFileBuf> in = reader(file);
    // A read that ends exactly at the end succeeds and leaves the end reached.
    std::string back(c.size, '\0');
    in->getBytes(&back[0], static_cast<OdUInt32>(c.size));
    EXPECT_EQ(data, back);
    EXPECT_TRUE(in->isEof());
    EXPECT_EQ(c.size, in->tell());
    EXPECT_EQ(eEndOfFile, errorCode([&] { in->getByte(); }));
    EXPECT_EQ(c.size, in->tell());
    // A seek to the end itself succeeds, also for a length that is a whole
    // number of blocks, and finds no byte there.
    in->seek(0, OdStreamBuf::kSeekFromStart);
    EXPECT_EQ(c.size, in->seek(0, OdStreamBuf::kSeekFromEnd));
    EXPECT_TRUE(in->isEof());
    EXPECT_EQ(c.size, in->tell());
    EXPECT_EQ(eEndOfFile, errorCode([&] { in->getByte(); }));
    EXPECT_EQ(eEndOfFile, errorCode([&] { in->seek(1, OdStreamBuf::kSeekFromEnd); }));
    EXPECT_EQ(
        eFileInternalErr,
        errorCode([&] { in->seek(-static_cast<OdInt64>(c.size) - 1, OdStreamBuf::kSeekFromEnd); }));
    // Still usable after the failures.
    in->seek(-1, OdStreamBuf::kSeekFromEnd);
    EXPECT_EQ(static_cast<OdUInt8>(data.back()), in->getByte());
  }
}

TEST_F(FileBufTest, ReaderRefusesWritingAndTheWriteBit)
{
  const std::string file = path("r.bin");
  writeFile(file, "abc");
  OdSmartPtr<OdRdFileBuf> in(new OdRxObjectImpl<OdRdFileBuf>, kOdRxObjAttach);
  EXPECT_EQ(eCantOpenFile, errorCode(
                               [&] {
                                 in->open(wide(file), 0x40, OdFile::kRead | OdFile::kWrite,
                                          OdFile::kOpenExisting);
                               }));
  in->open(wide(file), 0x40, OdFile::kRead, OdFile::kOpenExisting);
  EXPECT_EQ(eNotApplicable, errorCode([&] { in->putBytes("x", 1); }));
  EXPECT_EQ('a', in->getByte());
  in->close();
  EXPECT_TRUE(in->fileName().isEmpty());
  EXPECT_EQ(static_cast<OdUInt64>(-1), in->length());
  EXPECT_EQ(eNotOpenForRead, errorCode([&] { in->getByte(); }));

  OdSmartPtr<OdWrFileBuf> out(new OdRxObjectImpl<OdWrFileBuf>, kOdRxObjAttach);
  EXPECT_EQ(eCantOpenFile,
            errorCode([&] { out->open(wide(file), 0x40, OdFile::kRead, OdFile::kOpenExisting); }));
}

TEST_F(FileBufTest, DeleteBitRemovesTheFileWhenTheStreamGoes)
{
  const std::string file = path("temp.bin");
  {
    OdSmartPtr<OdWrFileBuf> out(new OdRxObjectImpl<OdWrFileBuf>, kOdRxObjAttach);
    out->open(wide(file), 0x40,
              OdFile::kRead | OdFile::kWrite | OdFile::kDeleteWithStream | OdFile::kLargeBuffer,
              OdFile::kCreateAlways);
    out->putBytes("12345", 5);
    out->close();
    // Closing keeps the file; the stream object's end removes it.
    EXPECT_TRUE(exists(file));
  }
  EXPECT_FALSE(exists(file));

  const std::string kept = path("kept.bin");
  {
    OdSmartPtr<OdWrFileBuf> out(new OdRxObjectImpl<OdWrFileBuf>, kOdRxObjAttach);
    out->open(wide(kept), 0x40, OdFile::kWrite, OdFile::kCreateAlways);
  }
  EXPECT_TRUE(exists(kept));
}

TEST_F(FileBufTest, WritingAfterReadingOnOneStream)
{
  const std::string file = path("rw.bin");
  writeFile(file, "abcdefgh");
  OdSmartPtr<OdWrFileBuf> s(new OdRxObjectImpl<OdWrFileBuf>, kOdRxObjAttach);
  s->open(wide(file), 0x40, OdFile::kRead | OdFile::kWrite, OdFile::kOpenExisting);
  EXPECT_EQ('a', s->getByte());
  EXPECT_EQ('b', s->getByte());
  s->putBytes("XY", 2);
  EXPECT_EQ('e', s->getByte());
  s->close();
  OdSmartPtr<OdRdFileBuf> in = reader(file);
  char back[8];
  in->getBytes(back, 8);
  EXPECT_EQ(std::string("abXYefgh"), std::string(back, 8));
}

TEST_F(FileBufTest, ShareModeDecidesUpdateOpeningOfExistingFiles)
{
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the super-user";
  const std::string file = path("readonly.bin");
  writeFile(file, "ro");
  ASSERT_EQ(0, chmod(file.c_str(), 0444));
  OdSmartPtr<OdRdFileBuf> in(new OdRxObjectImpl<OdRdFileBuf>, kOdRxObjAttach);
  EXPECT_EQ(eCantOpenFile,
            errorCode([&] { in->open(wide(file), 48, OdFile::kRead, OdFile::kOpenExisting); }));
  in->open(wide(file), 64, OdFile::kRead, OdFile::kOpenExisting);
  EXPECT_EQ('r', in->getByte());
}

namespace
{
// Switches to a Latin-1 locale for one test and back afterwards.
class Latin1Locale
{
 public:
  Latin1Locale() : m_old(std::setlocale(LC_ALL, nullptr))
  {
    const char* names[] = {"de_DE.ISO-8859-1",
                           "de_DE.iso88591",
                           "en_US.ISO-8859-1",
                           "en_US.iso88591",
                           "fr_FR.ISO-8859-1",
                           "de_DE",
                           "en_US"};
    for (const char* name : names)
    {
      if (std::setlocale(LC_ALL, name) && isLatin1())
      {
        m_active = true;
        return;
      }
    }
    // None installed: compile one into a private folder when the locale
    // sources are there (the dependency script installs them).
    if (std::system("command -v localedef >/dev/null 2>&1") == 0)
    {
      char folder[] = "/tmp/cx-locale-XXXXXX";
      if (mkdtemp(folder))
      {
        m_folder = folder;
        const std::string command = "localedef -i de_DE -f ISO-8859-1 '" + m_folder +
                                    "/de_DE.ISO-8859-1' >/dev/null 2>&1";
        if (std::system(command.c_str()) == 0)
        {
          const char* oldPath = std::getenv("LOCPATH");
          m_hadLocPath = oldPath != nullptr;
          if (oldPath) m_oldLocPath = oldPath;
          setenv("LOCPATH", m_folder.c_str(), 1);
          if (std::setlocale(LC_ALL, "de_DE.ISO-8859-1") && isLatin1())
          {
            m_active = true;
            return;
          }
        }
      }
    }
    std::setlocale(LC_ALL, m_old.c_str());
  }
  ~Latin1Locale()
  {
    std::setlocale(LC_ALL, m_old.c_str());
    if (!m_folder.empty())
    {
      if (m_hadLocPath)
        setenv("LOCPATH", m_oldLocPath.c_str(), 1);
      else
        unsetenv("LOCPATH");
      std::system(("rm -rf '" + m_folder + "'").c_str());
    }
  }
  bool active() const { return m_active; }

 private:
  static bool isLatin1()
  {
    const std::string codeset = nl_langinfo(CODESET);
    return codeset == "ISO-8859-1" || codeset == "ISO8859-1";
  }
  std::string m_old;
  std::string m_folder;
  std::string m_oldLocPath;
  bool m_hadLocPath = false;
  bool m_active = false;
};
}  // namespace

TEST_F(FileBufTest, NamesUseTheLocaleEncodingWhenItIsNotUtf8)
{
  // "C"/POSIX and UTF-8 locales: UTF-8 names.
  const OdString name(L"/tmp/\x00E9t\x00E9.bin");
  const OdArray<char> utf8 = odFileSystemPath(name);
  ASSERT_FALSE(utf8.isEmpty());
  EXPECT_EQ(std::string("/tmp/\xC3\xA9t\xC3\xA9.bin"), std::string(utf8.getPtr()));

  Latin1Locale locale;
  if (!locale.active()) GTEST_SKIP() << "no Latin-1 locale installed";
  const OdArray<char> latin1 = odFileSystemPath(name);
  ASSERT_FALSE(latin1.isEmpty());
  EXPECT_EQ(std::string("/tmp/\xE9t\xE9.bin"), std::string(latin1.getPtr()));
  // A character Latin-1 has not: no name at all rather than another file's.
  const OdString foreign(L"/tmp/\x20AC.bin");
  EXPECT_TRUE(odFileSystemPath(foreign).isEmpty());

  // The file is created and found under its Latin-1 name.
  const std::string file = path("caf\xE9.bin");
  const OdString wideName = wide(m_dir) + OdString(L"/caf\x00E9.bin");
  {
    OdSmartPtr<OdWrFileBuf> out(new OdRxObjectImpl<OdWrFileBuf>, kOdRxObjAttach);
    out->open(wideName, 0x40, OdFile::kWrite, OdFile::kCreateAlways);
    out->putBytes("latin", 5);
  }
  EXPECT_TRUE(exists(file));
  OdSmartPtr<OdRdFileBuf> in(new OdRxObjectImpl<OdRdFileBuf>, kOdRxObjAttach);
  EXPECT_EQ(eCantOpenFile, errorCode(
                               [&] {
                                 in->open(wide(m_dir) + OdString(L"/\x20AC.bin"), 0x40,
                                          OdFile::kRead, OdFile::kOpenExisting);
                               }));
}
