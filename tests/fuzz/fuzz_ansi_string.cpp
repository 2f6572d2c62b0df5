// Sequences of OdAnsiString operations with arbitrary indexes, counts and texts.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "OdAnsiString.h"
#include "OdAssert.h"
#include "OdError.h"
#include "OdString.h"

namespace
{
char pickChar(FuzzedDataProvider& in)
{
  static const char kSmall[] = "ab \t\n.%\\";
  const std::uint8_t k = in.ConsumeIntegral<std::uint8_t>();
  if (k < 200) return kSmall[k % (sizeof kSmall - 1)];
  const char c = static_cast<char>(in.ConsumeIntegral<std::uint8_t>());
  return c ? c : 'z';
}

std::string pickText(FuzzedDataProvider& in)
{
  std::string s;
  const int n = in.ConsumeIntegralInRange<int>(0, 12);
  for (int i = 0; i < n; ++i) s += pickChar(in);
  return s;
}

int pickIndex(FuzzedDataProvider& in, int length)
{
  switch (in.ConsumeIntegralInRange<int>(0, 3))
  {
  case 0:
    return in.ConsumeIntegral<int>();
  case 1:
    return in.ConsumeIntegralInRange<int>(-2, 2);
  default:
    return in.ConsumeIntegralInRange<int>(-1, length + 1);
  }
}

void check(const OdAnsiString& s)
{
  if (s.getLength() < 0 || std::strlen(s.c_str()) != static_cast<std::size_t>(s.getLength())) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  odrxSetAssertFunction([](const char*, const char*, int) {});
  FuzzedDataProvider in(data, size);
  OdAnsiString s(pickText(in).c_str());
  OdAnsiString other = s;
  int steps = 0;
  while (in.remaining_bytes() > 0 && ++steps < 64)
  {
    // Replacements can grow the text geometrically; keep it small enough to stay fast.
    if (s.getLength() > 2048) s = s.left(64);
    const int len = s.getLength();
    const std::string t = pickText(in);
    const int op = in.ConsumeIntegralInRange<int>(0, 27);
    try
    {
      switch (op)
      {
      case 0: s.getAt(pickIndex(in, len)); break;
      case 1: s.setAt(pickIndex(in, len), pickChar(in)); break;
      case 2: { const int i = pickIndex(in, len); s = s.mid(i, pickIndex(in, len)); } break;
      case 3: s = s.mid(pickIndex(in, len)); break;
      case 4: s = s.left(pickIndex(in, len)); break;
      case 5: s = s.right(pickIndex(in, len)); break;
      case 6: s.insert(pickIndex(in, len), pickChar(in)); break;
      case 7: s.insert(pickIndex(in, len), t.c_str()); break;
      case 8: { const int i = pickIndex(in, len); s.deleteChars(i, pickIndex(in, len)); } break;
      case 9: s.replace(pickChar(in), pickChar(in)); break;
      case 10: { const std::string u = pickText(in); s.replace(t.c_str(), u.c_str()); } break;
      case 11: s.find(pickChar(in), pickIndex(in, len)); break;
      case 12: s.find(t.c_str(), pickIndex(in, len)); break;
      case 13: s.reverseFind(pickChar(in)); break;
      case 14: s.setCodePage(in.ConsumeIntegral<int>()); break;
      case 15: s.trimLeft(); s.trimRight(); break;
      case 16: s.trimLeft(pickChar(in)); s.trimRight(pickChar(in)); break;
      case 17: s.trimLeft(t.c_str()); s.trimRight(t.c_str()); break;
      case 18: s.remove(pickChar(in)); break;
      case 19: s.findOneOf(t.c_str()); s.spanIncluding(t.c_str()); s.spanExcluding(t.c_str()); break;
      case 20: s.makeUpper(); s.makeLower(); s.makeReverse(); break;
      case 21: s += t.c_str(); s += pickChar(in); break;
      case 22: other = s; break;
      case 23: s.append(t.c_str(), in.ConsumeIntegralInRange<int>(0, static_cast<int>(t.size()))); break;
      case 24:
      {
        const int width = in.ConsumeIntegralInRange<int>(-300, 300);
        const int precision = in.ConsumeIntegralInRange<int>(-5, 400);
        const std::uint64_t bits = in.ConsumeIntegral<std::uint64_t>();
        double d;
        __builtin_memcpy(&d, &bits, sizeof d);
        const long long ll = in.ConsumeIntegral<long long>();
        s.format("[%*s|%.*f|%lld|%.*g|%x|%c]", width, t.c_str(), precision, d, ll, precision, d,
                 static_cast<unsigned>(ll), t.empty() ? 'q' : t[0]);
        static char expect[1 << 16];
        const int n = std::snprintf(expect, sizeof expect, "[%*s|%.*f|%lld|%.*g|%x|%c]", width, t.c_str(),
                                    precision, d, ll, precision, d, static_cast<unsigned>(ll),
                                    t.empty() ? 'q' : t[0]);
        if (n >= 0 && s != expect) __builtin_trap();
        break;
      }
      case 25:
      {
        // To wide and back through a fuzzed code page.
        const OdString wide(s);
        OdAnsiString back(wide, in.ConsumeIntegralInRange<int>(-1, 47));
        check(back);
        break;
      }
      case 26: s.getBufferSetLength(in.ConsumeIntegralInRange<int>(0, 40)); s.releaseBuffer(-1); break;
      case 27: s.freeExtra(); s.toDouble(); break;
      }
    }
    catch (const OdError&)
    {
    }
    check(s);
    check(other);
  }
  return 0;
}
