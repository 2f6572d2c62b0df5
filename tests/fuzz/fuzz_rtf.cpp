// Rich text (RTF) read and converted into MText contents from fuzzed text: every outcome ends with a code and bounded output.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "DbRtfConverter.h"
#include "OdString.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  // Bytes as characters, so the fuzzer finds the syntax quickly; a byte 0xFF
  // takes the next two bytes as one wide character above 255.
  std::wstring text;
  for (std::size_t i = 0; i < size; ++i)
  {
    if (data[i] == 0xFF && i + 2 < size)
    {
      text += wchar_t(data[i + 1] | (data[i + 2] << 8));
      i += 2;
    }
    else if (data[i] != 0)
    {
      text += wchar_t(data[i]);
    }
  }
  OdString contents;
  const OdResult code = oddbRtfToMText(contents, text.c_str());
  if (code != eOk && code != eInvalidIndex && code != eEndOfFile && code != eOutOfRange && code != eOutOfMemory)
    std::abort();
  // The output grows with the input only: a font name is bounded, so is each code.
  if (std::size_t(contents.getLength()) > 2 + 400 * (text.size() + 1)) std::abort();
  return 0;
}
