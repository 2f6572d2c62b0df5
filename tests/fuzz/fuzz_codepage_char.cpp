// Single character lookups between code pages and Unicode with arbitrary values.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>

#include "OdCharConverter.h"
#include "OdCodePage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  FuzzedDataProvider in(data, size);
  while (in.remaining_bytes() >= 9)
  {
    const int id = in.ConsumeBool() ? in.ConsumeIntegralInRange<int>(-2, 48) : in.ConsumeIntegral<int>();
    const int value = in.ConsumeIntegral<int>();
    int unicode = -1;
    if (odCodePageToUnicode(value, id, unicode) == eOk)
    {
      int code = -1;
      odUnicodeToCodePage(unicode, id, code);
    }
    int code = -1;
    odUnicodeToCodePage(value, id, code, in.ConsumeBool());
    odIsLeadByte(static_cast<OdUInt8>(value), id);
    odWindowsCodePage(id);
  }
  return 0;
}
