// Translator base: short decimal texts for the coordinates of SVG and JavaScript output.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "ConsoleOutput.h"
#include "TRANS_BASE2.h"

namespace
{
// Fixed notation with `decimals` decimals, then ".00" (or one trailing "0")
// and a bare "." cut. False when the value has no text that fits the buffer.
bool formatCoordinate(double value, int decimals, char (&out)[50])
{
  if (!std::isfinite(value)) return false;
  char text[64];
  const int n = std::snprintf(text, sizeof(text), "%.*f", decimals, value);
  if (n < 0 || n >= static_cast<int>(sizeof(out))) return false;
  std::size_t len = static_cast<std::size_t>(n);
  // Without a decimal point (no decimals asked) there is nothing to trim:
  // cutting a "0" there would turn 10 into 1.
  if (!std::strchr(text, '.'))
    ;
  else if (std::strstr(text, ".00"))
    len = len >= 3 ? len - 3 : 0;
  else if (len > 0 && text[len - 1] == '0')
    --len;
  text[len] = '\0';
  if (len > 0 && text[len - 1] == '.') text[--len] = '\0';
  std::memcpy(out, text, len + 1);
  return true;
}
}  // namespace

const char* TRANS_BASE2::p2x(double value)
{
  try
  {
    if (!formatCoordinate(value, CoordinatePrecision, XText))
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
    if (!formatCoordinate(value, CoordinatePrecision, YText))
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
