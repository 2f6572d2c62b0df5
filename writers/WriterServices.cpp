// Local stand-ins for driver services the writers need.
#include "WriterServices.h"

#include <cstdio>

namespace
{
bool s_inputIsDwf = false;

void appendWide(std::string& out, const wchar_t* text)
{
  for (; text && *text; ++text) out += static_cast<char>(*text < 128 ? *text : '?');
}
}  // namespace

namespace writer_services
{
bool inputIsDwf()
{
  return s_inputIsDwf;
}
void setInputIsDwf(bool on)
{
  s_inputIsDwf = on;
}

std::string escapeNonAscii(const OdString& text, const wchar_t* prefix, const wchar_t* suffix)
{
  std::string out;
  const int n = text.getLength();
  const OdChar* p = text.c_str();
  for (int i = 0; i < n; ++i)
  {
    const unsigned long c = static_cast<unsigned long>(p[i]);
    if (c < 128)
    {
      out += static_cast<char>(c);
      continue;
    }
    char digits[24];
    std::snprintf(digits, sizeof(digits), "%04lX", c);
    appendWide(out, prefix);
    out += digits;
    appendWide(out, suffix);
  }
  return out;
}
OdString withoutExtension(const OdString& path)
{
  const int slash = path.reverseFind(L'/');
  const int backslash = path.reverseFind(L'\\');
  const int separator = slash > backslash ? slash : backslash;
  const int dot = path.reverseFind(L'.');
  return dot > separator ? path.left(dot) : path;
}

std::string withoutExtension(const std::string& path)
{
  const std::string::size_type separator = path.find_last_of("/\\");
  const std::string::size_type dot = path.rfind('.');
  if (dot == std::string::npos || (separator != std::string::npos && dot < separator)) return path;
  return path.substr(0, dot);
}
}  // namespace writer_services
