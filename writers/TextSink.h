// Text of the SVG and JavaScript writers, gathered in memory and handed to the
// output stream in large blocks.
//
// A path of a drawing is millions of short tokens; written one by one into a
// stream, each pays the stream's per-call work (sentry, virtual put, locale
// look-ups). Here a token is a copy into a block, numbers are written straight
// into it, and the stream sees one call per block. The text is exactly what
// the stream would have received: numbers are written as a stream writes them
// by default (integers in decimal, doubles as printf "%g"), independent of any
// locale.
//
// While a sink is alive nothing else may write to its stream, or the texts
// would change places; the sink hands over what is left, and flushes the
// stream, when it goes.
#ifndef CX_TEXTSINK_H
#define CX_TEXTSINK_H

#include <cstddef>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "WriterNumberText.h"

class TextSink
{
 public:
  explicit TextSink(std::ostream& target);
  ~TextSink();
  TextSink(const TextSink&) = delete;
  TextSink& operator=(const TextSink&) = delete;

  TextSink& operator<<(const char* text) { return append(text, std::strlen(text)); }
  TextSink& operator<<(const std::string& text) { return append(text.data(), text.size()); }
  TextSink& operator<<(std::string_view text) { return append(text.data(), text.size()); }
  TextSink& operator<<(char c)
  {
    if (Used == kBlockSize) flush();
    Block[Used++] = c;
    return *this;
  }
  TextSink& operator<<(int value) { return operator<<(static_cast<long long>(value)); }
  TextSink& operator<<(long value) { return operator<<(static_cast<long long>(value)); }
  TextSink& operator<<(long long value);
  TextSink& operator<<(unsigned long value);
  // Six significant digits, as printf "%g".
  TextSink& operator<<(double value);
  // The coordinate text; "0" and the error line when the value has none.
  TextSink& operator<<(const CoordinateText& coordinate);
  // A stream writes these as characters, not as numbers: refused so that no
  // byte value is taken for a count by mistake.
  TextSink& operator<<(signed char) = delete;
  TextSink& operator<<(unsigned char) = delete;
  TextSink& operator<<(wchar_t) = delete;

  // Hands the gathered text to the stream and flushes it.
  void flush();

 private:
  static constexpr std::size_t kBlockSize = std::size_t{1} << 16;

  TextSink& append(const char* text, std::size_t length)
  {
    if (length > kBlockSize - Used) return appendLong(text, length);
    std::memcpy(Block.get() + Used, text, length);
    Used += length;
    return *this;
  }
  TextSink& appendLong(const char* text, std::size_t length);
  // Room for `size` more characters (at most the block), written in place and
  // then counted by `commit` with the end of what was written.
  char* reserve(std::size_t size)
  {
    if (size > kBlockSize - Used) flush();
    return Block.get() + Used;
  }
  void commit(const char* end) { Used = static_cast<std::size_t>(end - Block.get()); }

  std::ostream& Target;
  std::unique_ptr<char[]> Block;
  std::size_t Used = 0;
};

#endif  // CX_TEXTSINK_H
