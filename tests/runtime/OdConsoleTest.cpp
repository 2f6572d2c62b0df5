// Console output of the libraries and the two output palettes.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "OdColorPalette.h"
#include "OdConsole.h"

namespace
{
std::wstring g_format;
std::wstring g_text;
int g_calls = 0;

void recordPrint(const OdChar* format, ...)
{
  ++g_calls;
  g_format = format;
  va_list args;
  va_start(args, format);
  g_text = va_arg(args, const wchar_t*);
  va_end(args);
}
}  // namespace

TEST(ServicesConsole, CallbackReceivesTheWholeTextThroughPercentLs)
{
  ODPRINTCONSOLESTRING pPrevious = odSetPrintConsoleStringFunc(&recordPrint);
  testing::internal::CaptureStdout();
  odPrintConsoleString(L"%ls: %d%% done\n", L"load", 50);
  std::fflush(stdout);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(&recordPrint, odSetPrintConsoleStringFunc(pPrevious));
  EXPECT_EQ(1, g_calls);
  EXPECT_EQ(std::wstring(L"%ls"), g_format);
  EXPECT_EQ(std::wstring(L"load: 50% done\n"), g_text);
  EXPECT_TRUE(out.empty());
}

TEST(ServicesConsole, WithoutCallbackTextGoesToStandardOutputAsUtf8)
{
  ODPRINTCONSOLESTRING pPrevious = odSetPrintConsoleStringFunc(nullptr);
  testing::internal::CaptureStdout();
  odPrintConsoleString(L"a\u00e9\u20ac%d", 7);
  std::fflush(stdout);
  const std::string out = testing::internal::GetCapturedStdout();
  odSetPrintConsoleStringFunc(pPrevious);
  EXPECT_EQ(std::string("a\xC3\xA9\xE2\x82\xAC"
                        "7"),
            out);
}

TEST(ServicesPalette, DarkAndLightPalettesSwapBlackAndWhite)
{
  const ODCOLORREF* dark = odcmDarkPalette();
  const ODCOLORREF* light = odcmLightPalette();
  // Entries 1-6: red, yellow, green, cyan, blue, magenta as 0x00BBGGRR.
  const ODCOLORREF primaries[] = {0x0000FF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF0000, 0xFF00FF};
  for (int i = 1; i <= 6; ++i)
  {
    EXPECT_EQ(primaries[i - 1], dark[i]) << i;
    EXPECT_EQ(primaries[i - 1], light[i]) << i;
  }
  EXPECT_EQ(0x000000u, dark[0]);
  EXPECT_EQ(0xFFFFFFu, dark[7]);
  EXPECT_EQ(0xFFFFFFu, light[0]);
  EXPECT_EQ(0x000000u, light[7]);
  // Darker shades in the light palette; greys at the end of both.
  EXPECT_EQ(0x0000CCu, dark[12]);
  EXPECT_EQ(0x0000A5u, light[12]);
  EXPECT_EQ(0x333333u, dark[250]);
  EXPECT_EQ(0xFFFFFFu, dark[255]);
  EXPECT_EQ(0xB3B3B3u, light[255]);
  EXPECT_EQ(0x1F007Fu, light[244]);  // 0x7F001F as red, green, blue
}
