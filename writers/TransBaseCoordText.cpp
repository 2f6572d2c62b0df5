// Translator base: short decimal texts for the coordinates of SVG and JavaScript output.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <system_error>

#include "ConsoleOutput.h"
#include "TRANS_BASE2.h"

namespace
{
// Fixed notation with `decimals` decimals, then ".00" (or one trailing "0")
// and a bare "." cut. False when the value has no text that fits the buffer.
bool formatCoordinate(double value, int decimals, char (&out)[50])
{
  if (!std::isfinite(value)) return false;
  // to_chars ignores the C locale: under a decimal-comma locale the C library's
  // printf would write "1,25" and break every path of the output.
  char text[64];
  const std::to_chars_result r =
      std::to_chars(text, text + sizeof(text) - 1, value, std::chars_format::fixed, decimals);
  if (r.ec != std::errc() || r.ptr - text >= static_cast<std::ptrdiff_t>(sizeof(out))) return false;
  *r.ptr = '\0';
  std::size_t len = static_cast<std::size_t>(r.ptr - text);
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
