// Date formatting with arbitrary format bytes, field values and capacities.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstring>
#include <ctime>
#include <string>

#include "OdDateTime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  FuzzedDataProvider in(data, size);
  struct tm t;
  std::memset(&t, 0, sizeof t);
  const bool wild = in.ConsumeBool();
  auto field = [&](int lo, int hi) { return wild ? in.ConsumeIntegral<int>() : in.ConsumeIntegralInRange<int>(lo, hi); };
  t.tm_sec = field(0, 60);
  t.tm_min = field(0, 59);
  t.tm_hour = field(0, 23);
  t.tm_mday = field(1, 31);
  t.tm_mon = field(0, 11);
  t.tm_year = field(-1900, 8099);
  t.tm_wday = field(0, 6);
  t.tm_yday = field(0, 365);
  t.tm_isdst = field(-1, 1);
  const std::size_t capacity = in.ConsumeIntegralInRange<std::size_t>(0, 300);
  const std::string format = in.ConsumeRemainingBytesAsString();
  // Exactly sized blocks: the format up to its terminator, the output to capacity.
  char* fmt = new char[std::strlen(format.c_str()) + 1];
  std::strcpy(fmt, format.c_str());
  char* out = capacity ? new char[capacity] : nullptr;
  const std::size_t n = odStrFTime(out, capacity, fmt, &t);
  if (n != 0 && (n >= capacity || std::strlen(out) != n)) __builtin_trap();
  delete[] out;
  delete[] fmt;
  return 0;
}
