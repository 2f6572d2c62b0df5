// Tests of the printed parameter help table and program history.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>

#include "ParameterHelp.h"
#include "ParamsTestUtil.h"
#include "ProgramHistory.h"

namespace
{
// "d.dd" padded to ten columns, then a description.
bool isEntryHead(const std::string& line)
{
  return line.size() > 10 && std::isdigit(static_cast<unsigned char>(line[0])) && line[1] == '.' &&
         std::isdigit(static_cast<unsigned char>(line[2])) && std::isdigit(static_cast<unsigned char>(line[3])) &&
         line.substr(4, 6) == std::string(6, ' ') && line[10] != ' ';
}

// month/day/two-digit year, each of month and day one or two digits.
bool isEntryDate(const std::string& line)
{
  const auto slash1 = line.find('/');
  const auto slash2 = line.find('/', slash1 + 1);
  if (slash1 == std::string::npos || slash2 == std::string::npos || slash1 < 1 || slash1 > 2 ||
      slash2 - slash1 < 2 || slash2 - slash1 > 3 || line.size() < slash2 + 3)
    return false;
  for (size_t i = 0; i < slash2 + 3; ++i)
  {
    if (i != slash1 && i != slash2 && !std::isdigit(static_cast<unsigned char>(line[i])))
      return false;
  }
  return line.size() == slash2 + 3 || line[slash2 + 3] == ' ';
}

std::vector<std::string> capturedHelp()
{
  testing::internal::CaptureStdout();
  EXPECT_EQ(0, printParameterHelp());
  return splitLines(testing::internal::GetCapturedStdout());
}
}  // namespace

TEST(ParameterHelpTest, TableShape)
{
  int heads = 0;
  int raster = 0;
  for (const ParameterHelpRow& row : g_parameterHelpTable)
  {
    heads += row.keyword.empty() ? 1 : 0;
    raster += row.marker == "*R " ? 1 : 0;
    EXPECT_EQ(3u, row.marker.size()) << row.keyword;
    EXPECT_LE(row.description.size(), 54u) << row.keyword;
  }
  EXPECT_EQ(14, heads);
  EXPECT_EQ(28, raster);
  EXPECT_EQ("Z", g_parameterHelpTable[kParameterHelpRowCount - 1].keyword);
}

TEST(ParameterHelpTest, PrintedLayout)
{
  const std::vector<std::string> lines = capturedHelp();
  // Banner, then per row one line, plus an empty line and an underline per
  // section head, plus the two empty lines after "Z".
  ASSERT_EQ(2u + 235u + 2u * 14u + 2u, lines.size());
  EXPECT_EQ(std::string(24, ' ') + "Parameters", lines[0]);
  EXPECT_EQ(std::string(75, '='), lines[1]);
  EXPECT_EQ("", lines[2]);
  EXPECT_EQ(std::string(24, ' ') + "Input/Output Parameters", lines[3]);
  EXPECT_EQ(std::string(24, ' ') + std::string(23, '-'), lines[4]);
  EXPECT_EQ("I" + std::string(18, ' ') + "     Input File", lines[5]);
  EXPECT_EQ("Z" + std::string(18, ' ') + "     Reset All Parameters", lines[lines.size() - 3]);
  EXPECT_EQ("", lines[lines.size() - 2]);
  EXPECT_EQ("", lines[lines.size() - 1]);

  bool sawJpg = false, sawDeny = false, sawBw = false, sawSpCont = false, sawRcc = false;
  for (size_t i = 0; i < lines.size(); ++i)
  {
    const std::string& line = lines[i];
    sawJpg |= line == "JPG" + std::string(16, ' ') + "*R   Alias for JPEG Output (-F=JPG)";
    sawDeny |= line == "DENY=CO" + std::string(12, ' ') + "     Prevent PDF Copying";
    sawBw |= line == "BW" + std::string(17, ' ') + "     Force to Black & White ";
    sawSpCont |= line == std::string(36, ' ') + "2:Paperspace)";
    sawRcc |= line.find("RCC") == 0 && line.substr(24) == "CCITT Compression (0:Group III 1D; 2:Group IV";
    // Every section head is followed by an underline exactly as long as its title.
    if (line.empty() && i + 2 < lines.size() && i > 1 && i + 3 < lines.size())
    {
      const std::string& title = lines[i + 1];
      ASSERT_GT(title.size(), 24u);
      EXPECT_EQ(std::string(24, ' ') + std::string(title.size() - 24, '-'), lines[i + 2]);
    }
  }
  EXPECT_TRUE(sawJpg);
  EXPECT_TRUE(sawDeny);
  EXPECT_TRUE(sawBw);
  EXPECT_TRUE(sawSpCont);
  EXPECT_TRUE(sawRcc);
  // The table keeps its own letters.
  bool tableKeepsCase = false;
  for (const ParameterHelpRow& row : g_parameterHelpTable)
    tableKeepsCase |= row.keyword == "DENY=Co";
  EXPECT_TRUE(tableKeepsCase);
}

TEST(ProgramHistoryTest, TitleAndTwoLineEntries)
{
  testing::internal::CaptureStdout();
  printProgramHistory();
  const std::vector<std::string> lines = splitLines(testing::internal::GetCapturedStdout());
  ASSERT_EQ(1u + 2u * kProgramHistoryEntryCount, lines.size());
  EXPECT_EQ(std::string(25, ' ') + "Program History", lines[0]);
  double previous = 100.0;
  for (int i = 0; i < kProgramHistoryEntryCount; ++i)
  {
    const std::string& head = lines[1 + 2 * i];
    EXPECT_TRUE(isEntryHead(head)) << head;
    EXPECT_TRUE(isEntryDate(lines[2 + 2 * i])) << lines[2 + 2 * i];
    const double version = std::atof(head.substr(0, 4).c_str());
    EXPECT_LT(version, previous) << head;
    previous = version;
  }
}

TEST(ProgramHistoryTest, HistoryOptionPrintsAndChangesNothing)
{
  CConvertParameters params;
  testing::internal::CaptureStdout();
  parseArgs(params, {"a.dwg", "-HIS", "-PDF"});
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(0u, out.find(std::string(25, ' ') + "Program History\n"));
  EXPECT_EQ(1007, params.OutputFormat);
}
