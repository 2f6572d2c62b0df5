// Number parsing on arbitrary text, narrow and wide; both must agree on ASCII.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "OdNumberText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  // 0-terminated copies; the parser reads up to the terminator.
  char* narrow = new char[size + 1];
  wchar_t* wide = new wchar_t[size + 1];
  for (std::size_t i = 0; i < size; ++i)
  {
    const char c = data[i] ? static_cast<char>(data[i]) : '0';
    narrow[i] = c;
    wide[i] = static_cast<wchar_t>(static_cast<unsigned char>(c));
  }
  narrow[size] = 0;
  wide[size] = 0;

  char* endA = nullptr;
  const double a = odStrToDoubleAnsi(narrow, &endA);
  if (endA < narrow || endA > narrow + size) __builtin_trap();
  wchar_t* endW = nullptr;
  const double w = odStrToDouble(wide, &endW);
  if (endW < wide || endW > wide + size) __builtin_trap();
  // Bytes above 0x7F are outside ASCII in both forms, so the results agree.
  if (std::memcmp(&a, &w, sizeof a) != 0 && !(a != a && w != w)) __builtin_trap();
  if (endA - narrow != endW - wide) __builtin_trap();
  odStrToDoubleAnsi(narrow, nullptr);

  // Wide text with units outside ASCII that fold to ASCII digits in the low byte.
  if (size >= 4)
  {
    std::vector<wchar_t> units;
    FuzzedDataProvider in(data, size);
    while (in.remaining_bytes() >= 4) units.push_back(static_cast<wchar_t>(in.ConsumeIntegral<std::uint32_t>()));
    for (wchar_t& u : units)
      if (u == 0) u = L'1';
    units.push_back(0);
    wchar_t* end = nullptr;
    odStrToDouble(units.data(), &end);
    if (end < units.data() || end > units.data() + units.size() - 1) __builtin_trap();
  }
  delete[] narrow;
  delete[] wide;
  return 0;
}
