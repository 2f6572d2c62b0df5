// The message table of result codes and its formatter.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cwchar>
#include <string>

#include "OdResult.h"
#include "OdResultMessages.h"
#include "OdString.h"

namespace
{
std::wstring format(OdUInt32 code, ...)
{
  va_list args;
  va_start(args, code);
  OdString first = odFormatResultMessage(code, &args);
  // The routine formats from its own copy: the same list gives the same text again.
  OdString second = odFormatResultMessage(code, &args);
  va_end(args);
  EXPECT_EQ(std::wstring(first.c_str()), std::wstring(second.c_str()));
  return first.c_str();
}

std::wstring plain(OdUInt32 code)
{
  return odFormatResultMessage(code, nullptr).c_str();
}
}  // namespace

TEST(OdResultMessagesTest, BoundariesOfTheTable)
{
  EXPECT_EQ(L"No error", plain(0));
  EXPECT_EQ(L"Invalid Definition ID", plain(855));
  EXPECT_EQ(L"Unknown message (code: 856)", plain(856));
  EXPECT_EQ(L"Unknown message (code: 856)", format(856, 1, 2));
}

TEST(OdResultMessagesTest, CodesUsedByTheRunTime)
{
  struct Case
  {
    OdResult code;
    const wchar_t* text;
  };
  const Case cases[] = {
    {eOk, L"No error"},
    {eNotImplementedYet, L"Not implemented yet"},
    {eInvalidInput, L"Invalid input"},
    {eOutOfMemory, L"Out of memory"},
    {eKeyNotFound, L"Key not found"},
    {eInvalidIndex, L"Invalid index"},
    {eInvalidKey, L"Invalid key"},
    {eEndOfFile, L"Unexpected end of file"},
    {eCantOpenFile, L"Can't open file"},
    {eFileWriteError, L"File write error"},
    {eNoFileName, L"No filename"},
    {eFileNotFound, L"File not found"},
    {eNotOpenForRead, L"Not opened for read"},
    {eNotThatKindOfClass, L"Not that kind of class"},
    {eInvalidVariantType, L"Invalid ResBuf"},
    {eOutOfRange, L"Out of range"},
    {eNotInitializedYet, L"Not initialized yet"},
    {eExtendedError, L"Extended error"},
    {eMsgInvalidDefinitionID, L"Invalid Definition ID"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.text, plain(c.code)) << "code " << c.code;
}

TEST(OdResultMessagesTest, PaddedRowsKeepTheirWidth)
{
  for (OdUInt32 code = 345; code <= 392; ++code)
    EXPECT_EQ(code <= 365 ? 27u : 31u, std::wcslen(OdResultMessageTable[code])) << "code " << code;
  EXPECT_EQ(L"OK" + std::wstring(29, L' '), plain(386));
}

TEST(OdResultMessagesTest, EveryRowHasText)
{
  for (OdUInt32 code = 0; code < kOdResultMessageCount; ++code)
  {
    ASSERT_NE(nullptr, OdResultMessageTable[code]);
    EXPECT_NE(0u, std::wcslen(OdResultMessageTable[code])) << "code " << code;
  }
}

TEST(OdResultMessagesTest, ArgumentsFillPlaceholders)
{
  EXPECT_EQ(L"Set to %d", plain(514));
  EXPECT_EQ(L"Set to 7", format(514, 7));
  EXPECT_EQ(L"Error unloading module \"Db.tx\"\nOdError: boom",
            format(eMsgErrorUnloadingModule, L"Db.tx", L"boom"));
  EXPECT_EQ(L"Has 3 vertices, but 2 bulges", format(686, 3, 2));
  EXPECT_EQ(L"Not 0.5..1.5", format(504, 0.5, 1.5));
}
