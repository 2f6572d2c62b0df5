// Formatting of result-code messages from the built-in message table.
#include "OdResultMessages.h"

#include "OdString.h"

OdString odFormatResultMessage(OdUInt32 code, va_list* args)
{
  OdString text;
  if (code >= kOdResultMessageCount)
  {
    text.format(L"Unknown message (code: %d)", static_cast<int>(code));
  }
  else if (args)
  {
    // Format from a copy so that the caller's list stays where it was.
    va_list copy;
    va_copy(copy, *args);
    try
    {
      text.formatV(OdResultMessageTable[code], copy);
    }
    catch (...)
    {
      va_end(copy);
      throw;
    }
    va_end(copy);
  }
  else
  {
    text = OdResultMessageTable[code];
  }
  return text;
}

OdString odResultMessage(OdUInt32 code, ...)
{
  va_list args;
  va_start(args, code);
  try
  {
    OdString text = odFormatResultMessage(code, &args);
    va_end(args);
    return text;
  }
  catch (...)
  {
    va_end(args);
    throw;
  }
}
