// Console output of the libraries.
#include "OdConsole.h"

#include <cstdarg>
#include <cstdio>

#include "OdArray.h"
#include "OdCharConverter.h"
#include "OdString.h"

namespace
{
// Installed by the host before output starts; not locked.
ODPRINTCONSOLESTRING g_pPrintConsoleString = nullptr;

void printFormatted(std::FILE* pStream, const OdChar* format, va_list args)
{
  OdString text;
  text.formatV(format, args);
  if (g_pPrintConsoleString)
  {
    // "%ls" keeps a '%' inside the text from being read as a conversion.
    g_pPrintConsoleString(L"%ls", text.c_str());
    return;
  }
  OdArray<char> utf8;
  odWideToUtf8(text.c_str(), text.getLength(), utf8);
  if (!utf8.isEmpty()) std::fprintf(pStream, "%s", utf8.getPtr());
}
}  // namespace

ODPRINTCONSOLESTRING odSetPrintConsoleStringFunc(ODPRINTCONSOLESTRING func)
{
  ODPRINTCONSOLESTRING pPrevious = g_pPrintConsoleString;
  g_pPrintConsoleString = func;
  return pPrevious;
}

void odrxSetPrintCallback(ODPRINTCONSOLESTRING func)
{
  g_pPrintConsoleString = func;
}

void odPrintConsoleString(const OdChar* format, ...)
{
  va_list args;
  va_start(args, format);
  try
  {
    printFormatted(stdout, format, args);
  }
  catch (...)
  {
    va_end(args);
    throw;
  }
  va_end(args);
}

void odPrintErrorMessage(const OdChar* format, ...)
{
  va_list args;
  va_start(args, format);
  try
  {
    printFormatted(stderr, format, args);
  }
  catch (...)
  {
    va_end(args);
    throw;
  }
  va_end(args);
}
