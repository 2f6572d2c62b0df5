// Test helpers of the MText format codes: parse contents into fragments and describe them compactly.
#ifndef CX_TESTS_MTEXTPARSETESTSUPPORT_H
#define CX_TESTS_MTEXTPARSETESTSUPPORT_H

#include <functional>
#include <string>
#include <vector>

#include "OdCharConverter.h"
#include "OdMTextIterator.h"

namespace mtexttest
{
inline std::string utf8(const OdString& text)
{
  OdArray<char> out;
  if (!text.isEmpty()) odWideToUtf8(text.c_str(), text.getLength(), out);
  return out.isEmpty() ? std::string() : std::string(out.getPtr());
}

// The parsed contents; the contents string is kept, the fragments point into it.
struct Parsed
{
  OdString contents;
  std::vector<TextProps> fragments;
  OdArray<ParagraphProps> paragraphs;
  bool marker = false;

  // The fragments that hold text, a stack or a mark.
  std::vector<const TextProps*> meaningful() const
  {
    std::vector<const TextProps*> out;
    for (const TextProps& f : fragments)
      if (f.m_textLength > 0 || f.m_isStacked || f.m_lineBreak || f.m_tab || f.m_isField ||
          f.m_isLineEnd)
        out.push_back(&f);
    return out;
  }
  // The first fragment whose text is `text`.
  const TextProps* find(const char* text) const
  {
    for (const TextProps& f : fragments)
      if (utf8(f.fragmentText()) == text) return &f;
    return nullptr;
  }
};

inline TextProps baseProps(double height)
{
  TextProps base;
  base.m_style.setTextSize(height);
  base.m_color.setColorIndex(256);
  return base;
}

inline Parsed parse(const OdString& contents, double height = 1.0,
                    const std::function<void(OdMTextIterator&)>& configure = nullptr,
                    bool raw = false)
{
  Parsed result;
  result.contents = contents;
  OdMTextIterator it(nullptr, result.contents, 0, nullptr, nullptr);
  it.setProcessPercentCodes(false);
  if (configure) configure(it);
  OdList<TextProps> list;
  TextPropsStack stack;
  stack.push_back(baseProps(height));
  result.marker = it.process(list, stack, result.paragraphs, raw);
  result.fragments.assign(list.begin(), list.end());
  return result;
}

inline void keepCodes(OdMTextIterator& it) { it.setKeepCodes(true); }

// One fragment: 'text', S[upper sep lower ~align], F'field', P paragraph,
// N column, L line, T tab, E end-of-line marker.
inline std::string describe(const TextProps& f)
{
  if (f.m_isStacked)
  {
    std::string s = "S[" + utf8(f.m_stack.m_upper.toString()) +
                    std::string(1, char(f.m_stack.m_separator)) +
                    utf8(f.m_stack.m_lower.toString());
    if (f.m_stack.m_alignChar) s += "~" + std::string(1, char(f.m_stack.m_alignChar));
    return s + "]";
  }
  if (f.m_paragraphBreak) return "P";
  if (f.m_columnBreak) return "N";
  if (f.m_lineBreak) return "L";
  if (f.m_tab) return "T";
  if (f.m_isLineEnd) return "E";
  return std::string(f.m_isField ? "F'" : "'") + utf8(f.fragmentText()) + "'";
}

inline std::string describe(const Parsed& parsed)
{
  std::string out;
  for (const TextProps& f : parsed.fragments)
  {
    if (!out.empty()) out += " ";
    out += describe(f);
  }
  return out;
}
}  // namespace mtexttest

#endif  // CX_TESTS_MTEXTPARSETESTSUPPORT_H
