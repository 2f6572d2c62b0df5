// Text of the SVG and JavaScript writers, handed to the output stream in blocks.
#include "TextSink.h"

#include <charconv>

#include "ConsoleOutput.h"

namespace
{
// Room for any integer, any "%g" text ("-1.23457e+308") and any coordinate
// text the writers accept (49 characters).
constexpr std::size_t kNumberRoom = 50;
}  // namespace

TextSink::TextSink(std::ostream& target) : Target(target), Block(new char[kBlockSize]) {}

TextSink::~TextSink()
{
  flush();
}

void TextSink::flush()
{
  if (Used != 0) Target.write(Block.get(), static_cast<std::streamsize>(Used));
  Used = 0;
  Target.flush();
}

TextSink& TextSink::appendLong(const char* text, std::size_t length)
{
  if (length > kBlockSize)
  {
    flush();
    Target.write(text, static_cast<std::streamsize>(length));
    return *this;
  }
  char* p = reserve(length);
  std::memcpy(p, text, length);
  commit(p + length);
  return *this;
}

TextSink& TextSink::operator<<(long long value)
{
  char* p = reserve(kNumberRoom);
  commit(std::to_chars(p, p + kNumberRoom, value).ptr);
  return *this;
}

TextSink& TextSink::operator<<(unsigned long value)
{
  char* p = reserve(kNumberRoom);
  commit(std::to_chars(p, p + kNumberRoom, value).ptr);
  return *this;
}

TextSink& TextSink::operator<<(double value)
{
  char* p = reserve(kNumberRoom);
  commit(writer_text::toCharsGeneral(p, p + kNumberRoom, value).ptr);
  return *this;
}

TextSink& TextSink::operator<<(const CoordinateText& coordinate)
{
  // The writers' coordinate buffers hold 49 characters and the terminator.
  char* p = reserve(kNumberRoom);
  char* end =
      writer_text::coordinateText(p, p + kNumberRoom - 1, coordinate.Value, coordinate.Decimals);
  if (!end)
  {
    *p = '0';
    end = p + 1;
    printLine(coordinate.Error);
  }
  commit(end);
  return *this;
}
