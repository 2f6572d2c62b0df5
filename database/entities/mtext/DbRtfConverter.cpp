// The converter of rich text (RTF) into MText contents: the decoder's events written as MText format codes.
#include "DbRtfConverter.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <new>

#include "OdCmEntityColor.h"
#include "OdCodePage.h"
#include "OdError.h"
#include "OdNumberText.h"

namespace
{
// Half of a font size in points to the MText height factor (12 points give 1).
const double kHeightPerPoint = 0.08333333333333333;
// Twips to the values of indent and spacing codes (240 twips give 1).
const double kUnitsPerTwip = 0.004166666666666667;
const double kRatioTolerance = 1e-10;

std::wstring fixed5(double value)
{
  return odFormatDouble(value, 'f', 5, 0).c_str();
}

std::wstring twipsText(int twips)
{
  return twips == 0 ? std::wstring(L"0") : fixed5(twips * kUnitsPerTwip);
}

std::wstring unsignedText(int value)
{
  return std::to_wstring(unsigned(value));
}

// The character set named in a font code: the number after its last "|c"
// (low 16 bits); 1 when the code has none.
int charsetOfFontCode(const OdString& fontCode)
{
  const std::wstring code = fontCode.c_str();
  const std::size_t at = code.rfind(L"|c");
  if (at == std::wstring::npos || at == 0) return 1;
  long long value = 0;
  for (std::size_t i = at + 2; i < code.size() && code[i] >= L'0' && code[i] <= L'9'; ++i)
    if (value <= INT_MAX) value = value * 10 + (code[i] - L'0');
  return int(value & 0xFFFF);
}
}  // namespace

OdDbRtfConverter::OdDbRtfConverter()
{
  m_output.reserve(64);
  m_codeSets.resize(1);
}

OdDbRtfConverter::~OdDbRtfConverter() = default;

OdResult OdDbRtfConverter::convert(const OdChar* rtf)
{
  try
  {
    m_output.clear();
    return parse(rtf);
  }
  catch (const std::bad_alloc&)
  {
    throw OdError(eOutOfMemory);
  }
}

void OdDbRtfConverter::begin()
{
  OdDbRtfDecoder::begin();
  m_output = L"{";
  m_mode = kPlain;
  m_codeSets.assign(1, OdDbRtfCodeSet());
  OdDbRtfCodeSet& set = top();
  set.m_current[OdDbRtfCodeSet::kUnderline] = L"\\l";
  set.m_current[OdDbRtfCodeSet::kStrike] = L"\\k";
  set.m_current[OdDbRtfCodeSet::kColor] = L"\\C256;";
  set.m_current[OdDbRtfCodeSet::kHeight] = (L"\\H" + fixed5(1.0) + L"x;").c_str();
  m_narrowText.clear();
  m_firstFontOfNumber.clear();
  m_indexedFonts = 0;
  m_paragraphStartPending = true;
  m_paragraphStart = m_output.size();
}

void OdDbRtfConverter::end()
{
  switchMode(kCodes);  // codes still queued are dropped
  m_output += L'}';
}

void OdDbRtfConverter::outputChar(OdChar ch, OdChar second)
{
  switch (ch)
  {
    case 0:
      return;  // contents hold no NUL
    case 10:
      switchMode(kPlain);
      m_output += L"\\P";
      m_paragraphStartPending = true;
      m_paragraphStart = m_output.size();
      return;
    case 92:
      switchMode(kPlain);
      m_output += L"\\\\";
      return;
    case 123:
      switchMode(kPlain);
      m_output += L"\\{";
      return;
    case 125:
      switchMode(kPlain);
      m_output += L"\\}";
      return;
    default:
      break;
  }
  if (ch <= 255)  // negative codes too: they are taken as bytes
  {
    switchMode(kNarrowText);
    m_narrowText += char(ch & 0xFF);
    return;
  }
  switchMode(kPlain);
  m_output += ch;
  if (second) m_output += second;
}

const OdDbRtfFontEntry& OdDbRtfConverter::findFont(int number)
{
  if (m_fontTable.empty())
  {
    m_fontTable.push_back(OdDbRtfFontEntry());
    return m_fontTable.front();
  }
  // The first entry of each number, indexed as the table grows: a long table
  // and many font changes cost no more than each alone.
  for (; m_indexedFonts < m_fontTable.size(); ++m_indexedFonts)
    m_firstFontOfNumber.emplace(m_fontTable[m_indexedFonts].m_number, m_indexedFonts);
  const auto found = m_firstFontOfNumber.find(number);
  return found == m_firstFontOfNumber.end() ? m_fontTable.front() : m_fontTable[found->second];
}

void OdDbRtfConverter::onPropertyChanged(int property)
{
  OdDbRtfState& state = *currentState();
  switch (property)
  {
    case kRtfBold:
    case kRtfItalic:
    case kRtfFontNumber:
    {
      if (state.m_fontNumber == -1) state.m_fontNumber = 0;
      switchMode(kCodes);
      const OdDbRtfFontEntry& font = findFont(state.m_fontNumber);
      if (font.m_name.isEmpty()) return;
      const int family = font.m_family;
      const int pitchAndFamily = family >= 1 && family <= 5 ? font.m_pitch + family * 16 : font.m_pitch;
      const std::wstring code = L"\\f" + std::wstring(font.m_name.c_str()) + L"|b" + (state.m_bold ? L"1" : L"0") +
                                L"|i" + (state.m_italic ? L"1" : L"0") + L"|c" + unsignedText(font.m_charset) +
                                L"|p" + unsignedText(pitchAndFamily) + L";";
      top().m_pending[OdDbRtfCodeSet::kFont] = code.c_str();
      return;
    }
    case kRtfUnderline:
      switchMode(kCodes);
      top().m_pending[OdDbRtfCodeSet::kUnderline] = state.m_underline ? L"\\L" : L"\\l";
      return;
    case kRtfStrike:
      switchMode(kCodes);
      top().m_pending[OdDbRtfCodeSet::kStrike] = state.m_strike ? L"\\K" : L"\\k";
      return;
    case kRtfColorIndex:
    {
      switchMode(kCodes);
      if (state.m_colorIndex < 0 || std::size_t(state.m_colorIndex) >= m_colorTable.size())
        throw OdError(eInvalidIndex);
      const OdDbRtfColorEntry& color = m_colorTable[std::size_t(state.m_colorIndex)];
      std::wstring code = L"\\C256;";
      if (color.m_red != 0 || color.m_green != 0 || color.m_blue != 0)
      {
        const OdUInt8 index = OdCmEntityColor::lookUpACI(color.m_red, color.m_green, color.m_blue);
        const OdUInt32 rgb = (OdUInt32(color.m_red) << 16) | (OdUInt32(color.m_green) << 8) | color.m_blue;
        if ((OdCmEntityColor::lookUpRGB(index) & 0xFFFFFF) == rgb)
          code = L"\\C" + std::to_wstring(unsigned(index)) + L";";
        else
          code = L"\\c" + std::to_wstring(color.m_red + color.m_green * 256u + color.m_blue * 65536u) + L";";
      }
      top().m_pending[OdDbRtfCodeSet::kColor] = code.c_str();
      return;
    }
    case kRtfFontSize:
    {
      switchMode(kCodes);
      OdDbRtfCodeSet& set = top();
      const double factor = (state.m_fontSize / 2) * kHeightPerPoint;
      if (!(factor > 0.0))
      {
        // A size below one point keeps the height in force: a zero height
        // factor would make every later ratio infinite.
        set.m_heightRatio = 1.0;
        set.m_pending[OdDbRtfCodeSet::kHeight].empty();
        return;
      }
      set.m_heightRatio = factor / set.m_heightFactor;
      set.m_pending[OdDbRtfCodeSet::kHeight] = (L"\\H" + fixed5(set.m_heightRatio) + L"x;").c_str();
      return;
    }
    case kRtfLeftIndent:
    case kRtfRightIndent:
    case kRtfFirstIndent:
    case kRtfJustification:
      switchMode(kCodes);
      top().m_pending[OdDbRtfCodeSet::kIndents] = L"\\p";
      return;
    case kRtfSpaceBefore:
    case kRtfSpaceAfter:
    case kRtfLineSpacing:
    case kRtfLineSpacingMultiple:
      switchMode(kCodes);
      top().m_pending[OdDbRtfCodeSet::kSpacing] = L"\\px";
      return;
    case kRtfListText:
      if (state.m_listText)
      {
        m_codeSets.push_back(top());
        switchMode(kPlain);
        m_output += L'{';
      }
      else
      {
        switchMode(kCodes);
        m_mode = kPlain;
        m_output += L'}';
        if (m_codeSets.size() > 1) m_codeSets.pop_back();
      }
      return;
    default:
      return;
  }
}

void OdDbRtfConverter::switchMode(int mode)
{
  if (mode == m_mode) return;
  if (m_mode == kCodes) writeQueuedCodes();
  if (m_mode == kNarrowText) writeNarrowText();
  m_mode = mode;
}

void OdDbRtfConverter::writeQueuedCodes()
{
  OdDbRtfCodeSet& set = top();
  const OdDbRtfState& state = *currentState();
  for (int slot = 0; slot < OdDbRtfCodeSet::kSlotCount; ++slot)
  {
    OdString& pending = set.m_pending[slot];
    if (pending.isEmpty()) continue;
    switch (slot)
    {
      case OdDbRtfCodeSet::kSpacing:
      {
        const bool lineChanged = state.m_lineSpacing != set.m_lineSpacing ||
                                 state.m_lineSpacingMultiple != set.m_lineSpacingMultiple;
        if (state.m_listText ||
            (state.m_spaceBefore == set.m_spaceBefore && state.m_spaceAfter == set.m_spaceAfter && !lineChanged))
          break;
        std::wstring items;
        auto item = [&items](const std::wstring& text)
        {
          if (!items.empty()) items += L',';
          items += text;
        };
        if (state.m_spaceBefore != set.m_spaceBefore) item(L"b" + twipsText(state.m_spaceBefore));
        if (state.m_spaceAfter != set.m_spaceAfter) item(L"a" + twipsText(state.m_spaceAfter));
        if (lineChanged)
          item(std::wstring(state.m_lineSpacingMultiple ? L"sm" : L"sa") + twipsText(state.m_lineSpacing));
        m_output += pending.c_str();
        m_output += items + L";";
        set.m_spaceBefore = state.m_spaceBefore;
        set.m_spaceAfter = state.m_spaceAfter;
        set.m_lineSpacing = state.m_lineSpacing;
        set.m_lineSpacingMultiple = state.m_lineSpacingMultiple;
        break;
      }
      case OdDbRtfCodeSet::kIndents:
      {
        if (state.m_listText ||
            (state.m_leftIndent == set.m_leftIndent && state.m_rightIndent == set.m_rightIndent &&
             state.m_firstIndent == set.m_firstIndent && state.m_justification == set.m_justification))
          break;
        static const wchar_t* const kJustification[] = {L"l", L"r", L"c", L"j"};
        std::wstring code = pending.c_str();
        code += L"i" + twipsText(state.m_firstIndent) + L",l" + twipsText(state.m_leftIndent) + L",r" +
                twipsText(state.m_rightIndent) + L",q";
        if (state.m_justification >= 0 && state.m_justification <= 3) code += kJustification[state.m_justification];
        code += L';';
        if (m_paragraphStartPending)
        {
          m_output.insert(std::min(m_paragraphStart, m_output.size()), code);
          m_paragraphStartPending = false;
        }
        else
        {
          m_output += code;
        }
        set.m_leftIndent = state.m_leftIndent;
        set.m_rightIndent = state.m_rightIndent;
        set.m_firstIndent = state.m_firstIndent;
        set.m_justification = state.m_justification;
        break;
      }
      case OdDbRtfCodeSet::kHeight:
        if (std::fabs(set.m_heightRatio - 1.0) > kRatioTolerance)
        {
          m_output += pending.c_str();
          set.m_heightFactor *= set.m_heightRatio;
        }
        break;
      default:
        if (pending != set.m_current[slot])
        {
          m_output += pending.c_str();
          set.m_current[slot] = pending;
        }
        break;
    }
    pending.empty();
  }
}

void OdDbRtfConverter::writeNarrowText()
{
  if (m_narrowText.empty()) return;
  bool high = false;
  for (char byte : m_narrowText) high = high || OdUInt8(byte) > 127;
  if (!high)
  {
    for (char byte : m_narrowText) m_output += OdChar(OdUInt8(byte));
  }
  else
  {
    int codePage = odCodePageFromCharset(charsetOfFontCode(top().m_current[OdDbRtfCodeSet::kFont]));
    if (codePage == 0 && m_ansiCodePage != 0) codePage = odCodePageIdFromWindows(m_ansiCodePage & 0xFFFF);
    const OdString wide(m_narrowText.data(), int(std::min<std::size_t>(m_narrowText.size(), INT_MAX)), codePage);
    m_output.append(wide.c_str(), std::size_t(wide.getLength()));
  }
  m_narrowText.clear();
}

OdResult oddbRtfToMText(OdString& result, const OdChar* rtf)
{
  try
  {
    OdDbRtfConverter converter;
    const OdResult code = converter.convert(rtf);
    result = converter.result();
    return code;
  }
  catch (const OdError& e)
  {
    return e.code();
  }
  catch (const std::bad_alloc&)
  {
    return eOutOfMemory;
  }
}

