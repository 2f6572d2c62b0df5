// Tests of the base64 encoder: known encodings, line breaking and failures.
#include <gtest/gtest.h>

#include <sstream>

#include "CommonRoutines.h"
#include "TestFiles.h"

namespace
{
std::string encodeFile(const std::string& path, int& result)
{
  std::ostringstream out;
  EXPECT_TRUE(beginBase64Output(&out));
  result = base64EncodeFile(path);
  return out.str();
}
}  // namespace

TEST(Base64, KnownEncodingsOfShortFiles)
{
  TempDir dir;
  struct Case
  {
    std::string bytes;
    const char* expected;
  };
  const Case cases[] = {
      {"", ""},  // nothing, not even an empty line
      {"M", "TQ==\n"},
      {"Ma", "TWE=\n"},
      {"Man", "TWFu\n"},
      {std::string("\0\xFF\x10", 3), "AP8Q\n"},
      {"Many", "TWFueQ==\n"},
  };
  for (const Case& c : cases)
  {
    const std::string file = dir.write("f.bin", c.bytes);
    int result = -1;
    EXPECT_EQ(encodeFile(file, result), c.expected) << c.expected;
    EXPECT_EQ(result, kBase64Ok);

    std::ostringstream out;
    beginBase64Output(&out);
    EXPECT_EQ(base64EncodeBuffer(c.bytes.data(), c.bytes.size()), kBase64Ok);
    EXPECT_EQ(out.str(), c.expected);
  }
}

TEST(Base64, LinesHoldSeventyTwoCharacters)
{
  TempDir dir;
  int result = -1;
  const std::string exact = encodeFile(dir.write("54", std::string(54, 'x')), result);
  EXPECT_EQ(result, kBase64Ok);
  EXPECT_EQ(exact.size(), 73u);
  EXPECT_EQ(exact.find('\n'), 72u);

  const std::string more = encodeFile(dir.write("55", std::string(55, 'x')), result);
  EXPECT_EQ(more.size(), 72u + 1 + 4 + 1);
  EXPECT_EQ(more.substr(73), "eA==\n");

  // Across several 256-byte reads the text is the same as from memory.
  std::string big;
  for (int i = 0; i < 1000; ++i)
    big += static_cast<char>(i * 7);
  const std::string fromFile = encodeFile(dir.write("big", big), result);
  std::ostringstream out;
  beginBase64Output(&out);
  EXPECT_EQ(base64EncodeBuffer(big.data(), big.size()), kBase64Ok);
  EXPECT_EQ(fromFile, out.str());
  EXPECT_EQ(fromFile.size(), 1336u + 1336u / 72 + 1);
}

TEST(Base64, FailuresAreReported)
{
  TempDir dir;
  int result = -1;
  EXPECT_EQ(encodeFile(dir.path() + "/missing.png", result), "");
  EXPECT_EQ(result, kBase64CannotOpen);

  // A folder opens for reading but every read fails: the encoder must report
  // it and go on living.
  CoutCapture capture;
  EXPECT_EQ(encodeFile(dir.path(), result), "");
  EXPECT_EQ(result, kBase64ReadError);
  EXPECT_NE(capture.text().find("Error reading file for base64 encoding: " + dir.path()),
            std::string::npos);

  std::ostringstream broken;
  broken.setstate(std::ios::badbit);
  beginBase64Output(&broken);
  EXPECT_EQ(base64EncodeFile(dir.write("x", "abc")), kBase64NoOutput);

  beginBase64Output(nullptr);
  EXPECT_EQ(base64EncodeFile(dir.write("y", "abc")), kBase64NoOutput);
  EXPECT_EQ(base64EncodeBuffer("abc", 3), kBase64NoOutput);
  EXPECT_EQ(base64EncodeFile(static_cast<const char*>(nullptr)), kBase64CannotOpen);
}

TEST(Base64, WriterNamesAndWidePaths)
{
  TempDir dir;
  const std::string file = dir.write("w.bin", "Man");
  std::ostringstream out;
  setBase64Stream(out);
  EXPECT_EQ(base64EncodeFile(OdString(file.c_str())), kBase64Ok);
  EXPECT_EQ(out.str(), "TWFu\n");
}
