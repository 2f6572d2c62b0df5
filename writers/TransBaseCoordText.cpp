// Translator base: short decimal texts for the coordinates of SVG and JavaScript output.
#include <cstring>

#include "ConsoleOutput.h"
#include "TRANS_BASE2.h"

// The text ignores the C locale: under a decimal-comma locale the C library's
// printf would write "1,25" and break every path of the output.

const char* TRANS_BASE2::p2x(double value)
{
  try
  {
    char* end =
        writer_text::coordinateText(XText, XText + sizeof(XText) - 1, value, CoordinatePrecision);
    if (end)
      *end = '\0';
    else
    {
      // NaN, infinities and numbers too long for the buffer have no usable
      // text; write 0 so the output stays well formed.
      std::strcpy(XText, "0");
      printLine("Error in p2x");
    }
  }
  catch (...)
  {
    printLine("Error in p2x");
  }
  return XText;
}

const char* TRANS_BASE2::p2y(double value)
{
  try
  {
    char* end =
        writer_text::coordinateText(YText, YText + sizeof(YText) - 1, value, CoordinatePrecision);
    if (end)
      *end = '\0';
    else
    {
      std::strcpy(YText, "0");
      printLine("Error in p2y");
    }
  }
  catch (...)
  {
    printLine("Error in p2y");
  }
  return YText;
}
