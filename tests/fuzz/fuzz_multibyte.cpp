// Code page <-> wide conversions and escape decoding with arbitrary page ids.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "OdCharConverter.h"
#include "OdString.h"

namespace
{
int pickId(FuzzedDataProvider& in)
{
  switch (in.ConsumeIntegralInRange<int>(0, 3))
  {
  case 0:
    return in.ConsumeIntegral<int>();
  case 1:
    return in.ConsumeIntegralInRange<int>(38, 42);
  default:
    return in.ConsumeIntegralInRange<int>(-2, 48);
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  FuzzedDataProvider in(data, size);
  const int id = pickId(in);
  const int mode = in.ConsumeIntegralInRange<int>(0, 2);
  if (mode == 0)
  {
    std::vector<char> bytes = in.ConsumeRemainingBytes<char>();
    if (bytes.empty()) return 0;
    char* block = new char[bytes.size()];
    std::memcpy(block, bytes.data(), bytes.size());
    OdArray<wchar_t> out;
    odMultiByteToWide(id, block, static_cast<int>(bytes.size()), out);
    if (out.isEmpty() || out[out.length() - 1] != 0) __builtin_trap();
    OdArray<char> back;
    odWideToMultiByte(id, out.getPtr(), static_cast<int>(out.length() - 1), back);
    delete[] block;
    return 0;
  }
  std::vector<wchar_t> units;
  while (in.remaining_bytes() >= 2)
  {
    // Mostly BMP units and ASCII (to make escapes), sometimes any 32-bit value.
    const std::uint8_t kind = in.ConsumeIntegral<std::uint8_t>();
    if (kind < 128)
      units.push_back(static_cast<wchar_t>(kind));
    else if (kind < 250)
      units.push_back(static_cast<wchar_t>(in.ConsumeIntegral<std::uint16_t>()));
    else
      units.push_back(static_cast<wchar_t>(in.ConsumeIntegral<std::uint32_t>()));
  }
  if (units.empty()) return 0;
  if (mode == 1)
  {
    wchar_t* block = new wchar_t[units.size()];
    std::memcpy(block, units.data(), units.size() * sizeof(wchar_t));
    OdArray<char> out;
    odWideToMultiByte(id, block, static_cast<int>(units.size()), out);
    if (out.isEmpty() || out[out.length() - 1] != 0) __builtin_trap();
    OdArray<wchar_t> back;
    odMultiByteToWide(id, out.getPtr(), static_cast<int>(out.length() - 1), back);
    delete[] block;
    return 0;
  }
  for (wchar_t& u : units)
    if (u == 0) u = L'\\';
  const OdString text(units.data(), static_cast<int>(units.size()));
  const OdString decoded = odDecodeUnicodeEscapes(text);
  if (decoded.getLength() > text.getLength()) __builtin_trap();
  return 0;
}
