// Double formatting with arbitrary values, letters, precisions and styles; the
// digits of 'e' with 16 decimals read back as the same double.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "OdNumberText.h"
#include "OdString.h"

namespace
{
// Capacity the buffer form asks for, with the precision adjusted the same way.
int capacityFor(char letter, int precision)
{
  if (precision < 0) precision = 0;
  if (letter == 'e' || letter == 'E') return precision + 9 > 10 ? precision + 9 : 10;
  if (letter == 'f') return precision + 312;
  if (precision < 1) precision = 1;
  return precision + 8 > 10 ? precision + 8 : 10;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  FuzzedDataProvider in(data, size);
  const std::uint64_t bits = in.ConsumeIntegral<std::uint64_t>();
  double value;
  std::memcpy(&value, &bits, sizeof value);
  static const char kLetters[] = {'e', 'E', 'f', 'g', 'G', 'x', 0, 'F'};
  const char letter = in.ConsumeBool() ? kLetters[in.ConsumeIntegralInRange<int>(0, 7)]
                                       : in.ConsumeIntegral<char>();
  const int precision = in.ConsumeBool() ? in.ConsumeIntegralInRange<int>(-5, 40)
                                         : in.ConsumeIntegralInRange<int>(-100000, 2000);
  const int style = in.ConsumeBool() ? in.ConsumeIntegralInRange<int>(0, 2) : in.ConsumeIntegral<int>();

  const OdString text = odFormatDouble(value, letter, precision, style);
  const int capacity = capacityFor(letter, precision);
  char* buffer = new char[static_cast<std::size_t>(capacity)];
  odFormatDoubleAnsi(buffer, value, letter, precision, style);
  const std::size_t n = std::strlen(buffer);
  if (static_cast<int>(n) != text.getLength()) __builtin_trap();
  for (std::size_t i = 0; i < n; ++i)
    if (text.getAt(static_cast<int>(i)) != static_cast<unsigned char>(buffer[i])) __builtin_trap();
  delete[] buffer;

  if (value - value == 0)  // finite
  {
    char digits[40];
    odFormatDoubleAnsi(digits, value, 'e', 16, 0);
    const double back = odStrToDoubleAnsi(digits, nullptr);
    if (std::memcmp(&back, &value, sizeof value) != 0) __builtin_trap();
  }
  return 0;
}
