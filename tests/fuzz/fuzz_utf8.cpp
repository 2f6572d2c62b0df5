// UTF-8 <-> wide conversions on arbitrary bytes and arbitrary 32-bit units.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "OdCharConverter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  FuzzedDataProvider in(data, size);
  const bool terminated = in.ConsumeBool();
  const bool wide = in.ConsumeBool();
  if (!wide)
  {
    std::vector<char> bytes = in.ConsumeRemainingBytes<char>();
    if (terminated)
    {
      // Length 0: the conversion reads up to the terminator.
      bytes.push_back(0);
      OdArray<wchar_t> out;
      odUtf8ToWide(bytes.data(), 0, out);
      if (out.isEmpty() || out[out.length() - 1] != 0) __builtin_trap();
    }
    else if (!bytes.empty())
    {
      // Exactly sized heap block, so that a read past the count is caught.
      char* block = new char[bytes.size()];
      std::memcpy(block, bytes.data(), bytes.size());
      OdArray<wchar_t> out;
      odUtf8ToWide(block, static_cast<int>(bytes.size()), out);
      if (out.isEmpty() || out[out.length() - 1] != 0) __builtin_trap();
      // Back to UTF-8: the whole wide text, counted.
      OdArray<char> back;
      if (out.length() > 1) odWideToUtf8(out.getPtr(), static_cast<int>(out.length() - 1), back);
      delete[] block;
    }
    return 0;
  }
  std::vector<wchar_t> units;
  while (in.remaining_bytes() >= 4) units.push_back(static_cast<wchar_t>(in.ConsumeIntegral<std::uint32_t>()));
  if (terminated)
  {
    for (wchar_t& u : units)
      if (u == 0) u = 1;
    units.push_back(0);
    OdArray<char> out;
    odWideToUtf8(units.data(), 0, out);
    if (out.isEmpty() || out[out.length() - 1] != 0) __builtin_trap();
  }
  else if (!units.empty())
  {
    wchar_t* block = new wchar_t[units.size()];
    std::memcpy(block, units.data(), units.size() * sizeof(wchar_t));
    OdArray<char> out;
    odWideToUtf8(block, static_cast<int>(units.size()), out);
    if (out.isEmpty() || out[out.length() - 1] != 0) __builtin_trap();
    OdArray<wchar_t> back;
    odUtf8ToWide(out.getPtr(), static_cast<int>(out.length()), back);
    delete[] block;
  }
  return 0;
}
