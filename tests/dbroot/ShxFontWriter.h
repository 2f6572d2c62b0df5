// Test helper: writes the bytes of SHX shape, unicode and big font files from shape definitions.
#ifndef CX_TESTS_SHXFONTWRITER_H
#define CX_TESTS_SHXFONTWRITER_H

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "OdFlatMemStream.h"
#include "OdStreamBuf.h"

// Usage:
//   ShxFontWriter w(ShxFontWriter::kShapes);
//   w.fontInfo("Test", {10, 2, 0, 0});          // above, below, modes, 0
//   w.shape('A', "A", {1, 0x14, 2, 0x40});      // program; the 0 end is added
//   std::vector<std::uint8_t> bytes = w.bytes();
// Font information goes first (code 0). Shapes are written in the order added;
// codes may repeat. For big fonts the font information bytes are height,
// below, modes, width, 0 and escape ranges are added with range().
class ShxFontWriter
{
 public:
  enum Kind
  {
    kShapes,    // classic shape font ("shapes 1.0")
    kShapes11,  // "shapes 1.1" header
    kUnicode,   // "unifont 1.0": records carry their definitions
    kBigFont    // "bigfont 1.0": ranges, absolute offsets
  };
  typedef std::vector<std::uint8_t> Bytes;

  explicit ShxFontWriter(Kind kind) : m_kind(kind)
  {
    switch (kind)
    {
      case kShapes:
        m_header = "CX-TEST shapes 1.0\r\n";
        break;
      case kShapes11:
        m_header = "CX-TEST shapes 1.1\r\n";
        break;
      case kUnicode:
        m_header = "CX-TEST unifont 1.0\r\n";
        break;
      case kBigFont:
        m_header = "CX-TEST bigfont 1.0\r\n";
        break;
    }
  }

  // The header text before the 0x1A byte. Texts shorter than 22 bytes are
  // padded with spaces so that 0x1A is the 23rd byte.
  ShxFontWriter& header(const std::string& text)
  {
    m_header = text;
    return *this;
  }
  // First and last code of a classic header (default: lowest and highest code).
  ShxFontWriter& codeRange(std::uint16_t first, std::uint16_t last)
  {
    m_first = first;
    m_last = last;
    m_bCodeRange = true;
    return *this;
  }
  // The font information record (code 0): name, then the given bytes.
  ShxFontWriter& fontInfo(const std::string& name, const Bytes& values)
  {
    Bytes def(name.begin(), name.end());
    def.push_back(0);
    def.insert(def.end(), values.begin(), values.end());
    m_info = def;
    m_bInfo = true;
    return *this;
  }
  // A shape: name, 0, the program, and a closing 0.
  ShxFontWriter& shape(std::uint16_t code, const std::string& name, const Bytes& program)
  {
    Bytes def(name.begin(), name.end());
    def.push_back(0);
    def.insert(def.end(), program.begin(), program.end());
    def.push_back(0);
    return rawShape(code, def);
  }
  // A definition given byte for byte (name and program as they are).
  ShxFontWriter& rawShape(std::uint16_t code, const Bytes& definition)
  {
    m_shapes.push_back(std::make_pair(code, definition));
    return *this;
  }
  // A big font's escape range.
  ShxFontWriter& range(std::uint16_t first, std::uint16_t last)
  {
    m_ranges.push_back(std::make_pair(first, last));
    return *this;
  }
  // A big font's index record length field (default: the definition's length).
  ShxFontWriter& bigFontLengthField(std::uint16_t value)
  {
    m_lengthField = value;
    m_bLengthField = true;
    return *this;
  }

  Bytes bytes() const
  {
    Bytes out(m_header.begin(), m_header.end());
    while (out.size() < 22) out.insert(out.end() - (endsWithCrLf() ? 2 : 0), ' ');
    out.push_back(0x1A);

    std::vector<std::pair<std::uint16_t, Bytes> > all;
    if (m_bInfo) all.push_back(std::make_pair(std::uint16_t(0), m_info));
    all.insert(all.end(), m_shapes.begin(), m_shapes.end());

    if (m_kind == kUnicode)
    {
      word(out, std::uint16_t(all.size()));
      for (const auto& s : all)
      {
        word(out, s.first);
        word(out, std::uint16_t(s.second.size()));
        out.insert(out.end(), s.second.begin(), s.second.end());
      }
      return out;
    }
    if (m_kind == kBigFont)
    {
      word(out, 0);  // first header word
      word(out, std::uint16_t(all.size()));
      word(out, std::uint16_t(m_ranges.size()));
      for (const auto& r : m_ranges)
      {
        word(out, r.first);
        word(out, r.second);
      }
      std::uint32_t offset = std::uint32_t(out.size() + 8 * all.size());
      for (const auto& s : all)
      {
        word(out, s.first);
        word(out, m_bLengthField ? m_lengthField : std::uint16_t(s.second.size()));
        word(out, std::uint16_t(offset & 0xFFFF));
        word(out, std::uint16_t(offset >> 16));
        offset += std::uint32_t(s.second.size());
      }
      for (const auto& s : all) out.insert(out.end(), s.second.begin(), s.second.end());
      return out;
    }
    std::uint16_t first = 0xFFFF;
    std::uint16_t last = 0;
    for (const auto& s : all)
    {
      if (s.first != 0 && s.first < first) first = s.first;
      if (s.first > last) last = s.first;
    }
    if (m_bCodeRange)
    {
      first = m_first;
      last = m_last;
    }
    word(out, first);
    word(out, last);
    word(out, std::uint16_t(all.size()));
    for (const auto& s : all)
    {
      word(out, s.first);
      word(out, std::uint16_t(s.second.size()));
    }
    for (const auto& s : all) out.insert(out.end(), s.second.begin(), s.second.end());
    return out;
  }

  // A read-only stream over the bytes; the vector must outlive the stream.
  static OdStreamBufPtr stream(Bytes& bytes)
  {
    return OdFlatMemStream::createNew(bytes.empty() ? nullptr : bytes.data(), bytes.size());
  }

 private:
  static void word(Bytes& out, std::uint16_t value)
  {
    out.push_back(std::uint8_t(value & 0xFF));
    out.push_back(std::uint8_t(value >> 8));
  }
  bool endsWithCrLf() const
  {
    return m_header.size() >= 2 && m_header.compare(m_header.size() - 2, 2, "\r\n") == 0;
  }

  Kind m_kind;
  std::string m_header;
  bool m_bCodeRange = false;
  std::uint16_t m_first = 0;
  std::uint16_t m_last = 0;
  bool m_bInfo = false;
  Bytes m_info;
  std::vector<std::pair<std::uint16_t, Bytes> > m_shapes;
  std::vector<std::pair<std::uint16_t, std::uint16_t> > m_ranges;
  bool m_bLengthField = false;
  std::uint16_t m_lengthField = 0;
};

#endif  // CX_TESTS_SHXFONTWRITER_H
