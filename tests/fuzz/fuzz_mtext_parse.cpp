// MText format-code parse on arbitrary contents in every mode, then written back and parsed again.
#include <cstdint>
#include <string>

#include "DbMTextCodesWriter.h"
#include "OdCharConverter.h"
#include "OdMTextIterator.h"

namespace
{
void parse(const OdString& contents, unsigned mode, OdList<TextProps>& fragments)
{
  OdMTextIterator it(nullptr, contents, 0, nullptr, nullptr);
  it.setProcessFields((mode & 1) != 0);
  it.setBreakWideChars((mode & 2) != 0);
  it.setProcessPercentCodes((mode & 4) != 0);
  it.setProcessCompartmentBreaks((mode & 8) != 0);
  it.setKeepCodes((mode & 16) != 0);
  TextPropsStack stack;
  TextProps base;
  base.m_style.setFont(static_cast<OdFont*>(nullptr));
  base.m_style.setTextSize(2.5);
  stack.push_back(base);
  OdArray<ParagraphProps> paragraphs;
  it.process(fragments, stack, paragraphs, (mode & 32) != 0);
  if (stack.empty() || paragraphs.isEmpty()) __builtin_trap();
  for (const TextProps& f : fragments)
  {
    if (f.m_textLength < 0 || f.m_sourceLength < 0) __builtin_trap();
    if (!(f.m_style.textSize() > 0.0) || !(f.m_style.textSize() <= 1e10)) __builtin_trap();
  }
  for (const ParagraphProps& p : paragraphs)
    if (p.m_tabs.size() > 1000) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  // A length of 0 would make the converter read to a terminator.
  if (size < 2) return 0;
  const unsigned mode = data[0];
  const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  OdArray<wchar_t> wide;
  odUtf8ToWide(bytes.c_str(), int(bytes.size()), wide);
  std::wstring text;
  for (wchar_t c : wide)
    if (c) text.push_back(c);
  const OdString contents(text.c_str(), int(text.size()));

  OdList<TextProps> fragments;
  parse(contents, mode, fragments);

  // Written back from the fragments, the contents parse again.
  TextProps base;
  base.m_style.setFont(static_cast<OdFont*>(nullptr));
  base.m_style.setTextSize(2.5);
  OdString written;
  const TextProps* open = nullptr;
  for (const TextProps& f : fragments)
  {
    if (f.m_isStacked)
      written += buildStackCode(OdString(), f.m_stack);
    else
      appendFragmentCodes(written, f, open, base);
  }
  OdList<TextProps> again;
  parse(written, mode & ~32u, again);

  OdMTextIterator heights(nullptr, contents, 0, nullptr, nullptr);
  rescaleHeightCodes(heights, 2.5);
  return 0;
}
