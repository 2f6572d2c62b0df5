// Console output of the driver: every message goes to standard output, which the
// log option may have redirected into a file.
#include "ConsoleOutput.h"

#include <iostream>

#include "OdAnsiString.h"
#include "OdString.h"

bool g_verbose = false;
const std::string g_versionText = "V19.02.04";

void setVerbose()
{
  g_verbose = true;
}

namespace
{
// Streaming a null char pointer is undefined behaviour; callers sometimes pass
// texts taken from optional settings, so null prints as nothing.
const char* orEmpty(const char* text)
{
  return text ? text : "";
}

template <typename T>
void writeValue(const char* label, const T& value)
{
  std::cout << orEmpty(label) << ": " << value << std::endl;
}
}  // namespace

void printLine(const char* text)
{
  std::cout << orEmpty(text) << std::endl;
}

void printLine(const std::string& text)
{
  std::cout << text << std::endl;
}

void printVerbose(const char* text)
{
  if (g_verbose)
    printLine(text);
}

void printVerbose(const std::string& text)
{
  if (g_verbose)
    printLine(text);
}

void printValue(const char* label, const char* value)
{
  writeValue(label, orEmpty(value));
}

void printValue(const char* label, const std::string& value)
{
  writeValue(label, value);
}

void printValue(const char* label, const OdAnsiString& value)
{
  writeValue(label, orEmpty(value.c_str()));
}

void printValue(const char* label, const OdString& value)
{
  const OdAnsiString narrow(value);
  writeValue(label, orEmpty(narrow.c_str()));
}

void printValue(const char* label, int value)
{
  writeValue(label, value);
}

void printValue(const char* label, long value)
{
  writeValue(label, value);
}

void printValue(const char* label, double value)
{
  writeValue(label, value);
}

void printVerboseValue(const char* label, const char* value)
{
  if (g_verbose)
    printValue(label, value);
}

void printVerboseValue(const char* label, const std::string& value)
{
  if (g_verbose)
    printValue(label, value);
}

void printVerboseValue(const char* label, const OdAnsiString& value)
{
  if (g_verbose)
    printValue(label, value);
}

void printVerboseValue(const char* label, const OdString& value)
{
  if (g_verbose)
    printValue(label, value);
}

void printVerboseValue(const char* label, int value)
{
  if (g_verbose)
    printValue(label, value);
}

void printVerboseValue(const char* label, long value)
{
  if (g_verbose)
    printValue(label, value);
}

void printVerboseValue(const char* label, double value)
{
  if (g_verbose)
    printValue(label, value);
}

void printVerboseValue(const char* label, const wchar_t* value)
{
  // The wide text goes through the narrow stream: standard output, once written
  // narrow, refuses wide output, and only the narrow stream follows the log file.
  if (g_verbose)
    printValue(label, OdString(value ? value : L""));
}
