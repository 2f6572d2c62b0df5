// File stream: round trips through temporary files, line reading, byte counts, failures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "SFILE.h"

namespace
{
// A unique file in the temporary folder, removed at the end of the test.
class TempFile
{
 public:
  explicit TempFile(const char* tag)
  {
    m_path = ::testing::TempDir() + "sfile_" + tag + "_" + std::to_string(::getpid()) + ".txt";
  }
  ~TempFile() { std::remove(m_path.c_str()); }
  const char* path() const { return m_path.c_str(); }
  void write(const std::string& bytes) const
  {
    std::ofstream out(m_path, std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  std::string read() const
  {
    std::ifstream in(m_path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

 private:
  std::string m_path;
};
}  // namespace

TEST(SFILETest, FreshStreamIsClosed)
{
  SFILE f;
  EXPECT_FALSE(f.IsOpened());
  EXPECT_FALSE(f.IsAtEnd());
  EXPECT_FALSE(f.IsForWriting());
  EXPECT_EQ(0u, f.GetByteCount());
  EXPECT_TRUE(f.GetPath().isEmpty());
  f.Close();  // closing a closed stream does nothing
  EXPECT_FALSE(f.IsOpened());
}

TEST(SFILETest, WriteReadRoundTripAndByteCounts)
{
  TempFile tmp("roundtrip");
  SFILE out;
  ASSERT_EQ(0, out.OpenW(OdString(tmp.path()), false, true));
  EXPECT_TRUE(out.IsOpened());
  EXPECT_TRUE(out.IsForWriting());
  EXPECT_EQ(OdString(tmp.path()), out.GetPath());
  EXPECT_EQ(1, out.Write("hello"));  // length 0: up to the NUL
  EXPECT_EQ(5u, out.GetByteCount());
  EXPECT_EQ(1, out.Write("xyz123", 3));
  EXPECT_EQ(8u, out.GetByteCount());
  EXPECT_EQ(1, out.WriteLine(" end"));
  EXPECT_EQ(13u, out.GetByteCount());
  out.Close();
  EXPECT_EQ(0u, out.GetByteCount());
  EXPECT_EQ("helloxyz end\n", tmp.read());

  SFILE in;
  ASSERT_EQ(0, in.Open(tmp.path(), true, false));
  char block[32] = {};
  EXPECT_EQ(1, in.ReadBlock(block, 5));
  EXPECT_EQ(5, in.GetReadCount());
  EXPECT_EQ(std::string("hello"), std::string(block, 5));
  EXPECT_EQ(1, in.ReadBlock(block, 32));
  EXPECT_EQ(8, in.GetReadCount());  // only what was left
  EXPECT_EQ(0, in.ReadBlock(block, 32));
  EXPECT_TRUE(in.IsAtEnd());
  EXPECT_EQ(0, in.GetReadCount());
}

TEST(SFILETest, ReadLineSkipsLineEndsAndEmptyLines)
{
  TempFile tmp("lines");
  tmp.write("\r\n\nfirst\r\nsecond\n\n\r\nthird");
  SFILE f;
  ASSERT_EQ(0, f.Open(tmp.path(), false, false));
  char line[64];
  std::vector<std::string> got;
  while (f.ReadLine(line, 63) > 0) got.push_back(line);
  EXPECT_EQ((std::vector<std::string>{"first", "second", "third"}), got);
  EXPECT_TRUE(f.IsAtEnd());
  EXPECT_EQ(0, f.ReadLine(line, 63));
}

TEST(SFILETest, ReadLineCutsLongLinesAndContinues)
{
  TempFile tmp("longline");
  tmp.write("abcdefgh\nij");
  SFILE f;
  ASSERT_EQ(0, f.Open(tmp.path(), false, false));
  char line[6];
  EXPECT_EQ(5, f.ReadLine(line, 5));
  EXPECT_STREQ("abcde", line);
  EXPECT_EQ(3, f.ReadLine(line, 5));
  EXPECT_STREQ("fgh", line);
  EXPECT_EQ(2, f.ReadLine(line, 5));
  EXPECT_STREQ("ij", line);
  EXPECT_EQ(11u, f.GetByteCount());
  // A buffer without room for a character is refused rather than overrun.
  EXPECT_EQ(0, f.ReadLine(line, 0));
  EXPECT_EQ(0, f.ReadLine(nullptr, 5));
}

TEST(SFILETest, ReadRecordSkipsLeadingLineEnds)
{
  TempFile tmp("record");
  tmp.write("\r\nab\ncdXY");
  SFILE f;
  ASSERT_EQ(0, f.Open(tmp.path(), true, false));
  char rec[5];
  EXPECT_EQ(4, f.ReadRecord(rec, 4));
  EXPECT_STREQ("ab\nc", rec);
  EXPECT_EQ(3, f.ReadRecord(rec, 4));  // short last record
  EXPECT_STREQ("dXY", rec);
  EXPECT_EQ(0, f.ReadRecord(rec, 4));
  EXPECT_TRUE(f.IsAtEnd());
}

TEST(SFILETest, OpenFailures)
{
  SFILE f;
  EXPECT_EQ(1, f.Open("/nonexistent-folder-for-sfile/missing.txt", false, false));
  EXPECT_FALSE(f.IsOpened());
  // An unwritable output folder is a failure, and the stream stays usable.
  EXPECT_EQ(1, f.OpenW(OdString("/nonexistent-folder-for-sfile/out.svg"), false, true));
  EXPECT_FALSE(f.IsOpened());
  EXPECT_EQ(0, f.Write("lost"));
  EXPECT_EQ(0, f.WriteLine("lost"));
  EXPECT_EQ(0u, f.GetByteCount());
  char buf[8];
  EXPECT_EQ(0, f.ReadLine(buf, 7));
  EXPECT_EQ(0, f.ReadBlock(buf, 7));
  EXPECT_EQ(1, f.Open(nullptr, false, true));
  EXPECT_EQ(1, f.Open("", false, true));
  f.Close();

  TempFile tmp("reopen");
  EXPECT_EQ(0, f.Open(tmp.path(), false, true));
  EXPECT_EQ(1, f.Write("ok"));
  f.Close();
  EXPECT_EQ("ok", tmp.read());
}

TEST(SFILETest, ReopeningClosesTheOpenFileAndResetsTheCounter)
{
  TempFile a("reopen_a"), b("reopen_b");
  SFILE f;
  ASSERT_EQ(0, f.Open(a.path(), false, true));
  f.Write("aaaa");
  ASSERT_EQ(0, f.Open(b.path(), false, true));
  EXPECT_EQ(0u, f.GetByteCount());
  f.Write("b");
  f.Close();
  EXPECT_EQ("aaaa", a.read());
  EXPECT_EQ("b", b.read());
}

TEST(SFILETest, SavedPositionAndBlankToEnd)
{
  TempFile tmp("blank");
  SFILE f;
  ASSERT_EQ(0, f.Open(tmp.path(), true, true));
  f.Write("0123456789");
  // Nothing happens before a position was saved.
  f.RestorePosition();
  f.BlankToEnd();
  f.Write("X");
  f.GetStream().seekp(4);
  f.SavePosition();
  f.Write("ab");
  f.BlankToEnd();
  f.Close();
  EXPECT_EQ("0123ab     ", tmp.read());

  ASSERT_EQ(0, f.Open(tmp.path(), true, true));
  f.Write("abcdef");
  f.SavePosition();
  f.Write("zz");
  f.RestorePosition();
  f.Write("Q");
  f.Close();
  EXPECT_EQ("abcdefQz", tmp.read());
}

TEST(SFILETest, PrependFile)
{
  TempFile self("prepend_self"), other("prepend_other");
  SFILE f;
  ASSERT_EQ(0, f.OpenW(OdString(self.path()), true, true));
  f.Write("B\0b", 3);  // every byte value copies, NUL included
  other.write("A");
  EXPECT_EQ(0, f.PrependFile(other.path()));
  EXPECT_FALSE(f.IsOpened());
  EXPECT_EQ(std::string("AB\0b", 4), self.read());
  EXPECT_EQ(std::string("AB\0b", 4), other.read());
}

TEST(SFILETest, PrependFileFailureTruncatesNothing)
{
  TempFile self("prepend_fail");
  SFILE f;
  ASSERT_EQ(0, f.OpenW(OdString(self.path()), true, true));
  f.Write("keep");
  EXPECT_EQ(1, f.PrependFile("/nonexistent-folder-for-sfile/other.txt"));
  EXPECT_EQ("keep", self.read());

  SFILE never;
  EXPECT_EQ(1, never.PrependFile(self.path()));  // no path of its own
  EXPECT_EQ("keep", self.read());
}

TEST(SFILETest, LongPathIsKeptWhole)
{
  std::string name =
      ::testing::TempDir() + std::string(200, 'p') + "_" + std::to_string(::getpid());
  std::string longName = name + std::string(100, 'q') + ".txt";
  SFILE f;
  f.OpenW(OdString(longName.c_str()), false, true);  // may fail: names over 255 bytes
  EXPECT_EQ(OdString(longName.c_str()), f.GetPath());
  f.Close();
  std::remove(longName.c_str());
}

TEST(SFILETest, WidePathsOpenTheFileNamedInUtf8)
{
  // "plan-é-日本" : characters outside any single narrow code page.
  const std::string utf8Name = ::testing::TempDir() + "sfile_plan-\xC3\xA9-\xE6\x97\xA5\xE6\x9C\xAC_" +
                               std::to_string(::getpid()) + ".txt";
  const OdString wideName = OdString(::testing::TempDir().c_str()) + L"sfile_plan-\u00E9-\u65E5\u672C_" +
                            OdString(std::to_string(::getpid()).c_str()) + L".txt";
  SFILE out;
  ASSERT_EQ(0, out.OpenW(wideName, false, true));
  out.Close();
  std::ifstream check(utf8Name);
  EXPECT_TRUE(check.good());
  std::remove(utf8Name.c_str());
}
