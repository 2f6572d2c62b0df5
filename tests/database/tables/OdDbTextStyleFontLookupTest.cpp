// Font names from drawings: looked up by their file name only, and never read from
// something that is not a regular file.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "../../runtime/RuntimeTestSupport.h"
#include "OdFontTable.h"
#include "OdTrueTypeFontDescriptor.h"

namespace text_style_font_lookup_test
{
TEST(TextStyleFontLookupTest, OnlyTheFileNameOfAFontNameIsLookedUp)
{
  struct Case
  {
    const wchar_t* name;
    const wchar_t* lookup;
  };
  const Case kCases[] = {
      {L"romans.shx", L"romans.shx"},
      {L"/dev/zero", L"zero"},
      {L"../../etc/passwd", L"passwd"},
      {L"C:\\Fonts\\txt.shx", L"txt.shx"},
      {L"C:txt.shx", L"txt.shx"},
      {L"fonts/mixed\\simplex", L"simplex"},
      {L"folder/", L""},
      {L"", L""},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(c.lookup, text(odFontFileNameOnly(OdString(c.name)))) << text(OdString(c.name));
}

TEST(TextStyleFontLookupTest, DevicesFifosAndFoldersAreNeverReadAsFonts)
{
  char folder[] = "/tmp/fontlookupXXXXXX";
  ASSERT_NE(nullptr, mkdtemp(folder));
  const std::string fifo = std::string(folder) + "/pipe.shx";
  const std::string regular = std::string(folder) + "/plain.shx";
  ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
  if (FILE* pFile = std::fopen(regular.c_str(), "wb")) std::fclose(pFile);

  struct Case
  {
    std::string path;
    bool special;
  };
  const Case kCases[] = {
      {"/dev/zero", true}, {"/dev/null", true}, {folder, true},
      {fifo, true},        {regular, false},    {std::string(folder) + "/missing.shx", false},
  };
  for (const Case& c : kCases)
  {
    const OdString path(c.path.c_str());
    EXPECT_EQ(c.special, odIsSpecialFile(path)) << c.path;
    // Reading a FIFO without a writer would block; a device would never end.
    if (c.special)
    {
      EXPECT_TRUE(OdFontTable::createTrueTypeFont(path, OdTrueTypeFontDescriptor()).isNull());
    }
  }
  // An SHX font path that is no file answers the default font, if any.
  OdFontTable* pTable = odGetFontTable();
  EXPECT_EQ(pTable ? pTable->defaultFont().get() : nullptr,
            OdFontTable::createFont(OdString(fifo.c_str())).get());

  std::remove(fifo.c_str());
  std::remove(regular.c_str());
  rmdir(folder);
}
}  // namespace text_style_font_lookup_test
