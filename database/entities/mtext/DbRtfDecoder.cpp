// The rich-text (RTF) decoder: keyword table, colour and font tables, and the property state of each open group.
#include "DbRtfDecoder.h"

#include <algorithm>
#include <cwchar>

namespace
{
// Font names longer than this are cut: no font has such a name, and every
// font change writes the name again into the converted text.
const int kMaxFontNameLength = 255;

// The destinations of the destination rows, as the parser numbers them.
const int kToSkipped = 1;
const int kToColorTable = 2;
const int kToFontTable = 3;

const bool kFixed = true;
const bool kParam = false;

// The special actions.
enum Special
{
  kActionBinary = 0,
  kActionHexEscape = 1,
  kActionSkipUnknown = 2,
  kActionPlain = 3,
  kActionParagraphDefaults = 4,
  kActionDefaultFont = 5,
  kActionAnsiCodePage = 6
};

const OdDbRtfKeyword kKeywords[] = {
    // Character properties.
    {L"b", 1, kParam, OdDbRtfKeyword::kProperty, kRtfBold},
    {L"i", 1, kParam, OdDbRtfKeyword::kProperty, kRtfItalic},
    {L"ul", 1, kParam, OdDbRtfKeyword::kProperty, kRtfUnderline},
    {L"ulnone", 0, kFixed, OdDbRtfKeyword::kProperty, kRtfUnderline},
    {L"strike", 1, kParam, OdDbRtfKeyword::kProperty, kRtfStrike},
    {L"cf", 0, kParam, OdDbRtfKeyword::kProperty, kRtfColorIndex},
    {L"f", 0, kParam, OdDbRtfKeyword::kProperty, kRtfFontNumber},
    {L"fs", 0, kParam, OdDbRtfKeyword::kProperty, kRtfFontSize},
    // Paragraph properties.
    {L"li", 0, kParam, OdDbRtfKeyword::kProperty, kRtfLeftIndent},
    {L"ri", 0, kParam, OdDbRtfKeyword::kProperty, kRtfRightIndent},
    {L"fi", 0, kParam, OdDbRtfKeyword::kProperty, kRtfFirstIndent},
    {L"ql", 0, kFixed, OdDbRtfKeyword::kProperty, kRtfJustification},
    {L"qr", 1, kFixed, OdDbRtfKeyword::kProperty, kRtfJustification},
    {L"qc", 2, kFixed, OdDbRtfKeyword::kProperty, kRtfJustification},
    {L"qj", 3, kFixed, OdDbRtfKeyword::kProperty, kRtfJustification},
    {L"sb", 0, kParam, OdDbRtfKeyword::kProperty, kRtfSpaceBefore},
    {L"sa", 0, kParam, OdDbRtfKeyword::kProperty, kRtfSpaceAfter},
    {L"sl", 0, kParam, OdDbRtfKeyword::kProperty, kRtfLineSpacing},
    {L"slmult", 0, kParam, OdDbRtfKeyword::kProperty, kRtfLineSpacingMultiple},
    {L"listtext", 1, kFixed, OdDbRtfKeyword::kProperty, kRtfListText},
    // Colour table entries.
    {L"red", 0, kParam, OdDbRtfKeyword::kProperty, kRtfRed},
    {L"green", 0, kParam, OdDbRtfKeyword::kProperty, kRtfGreen},
    {L"blue", 0, kParam, OdDbRtfKeyword::kProperty, kRtfBlue},
    // Font table entries.
    {L"fcharset", 0, kParam, OdDbRtfKeyword::kProperty, kRtfCharset},
    {L"fnil", 0, kFixed, OdDbRtfKeyword::kProperty, kRtfFamily},
    {L"froman", 1, kFixed, OdDbRtfKeyword::kProperty, kRtfFamily},
    {L"fswiss", 2, kFixed, OdDbRtfKeyword::kProperty, kRtfFamily},
    {L"fmodern", 3, kFixed, OdDbRtfKeyword::kProperty, kRtfFamily},
    {L"fscript", 4, kFixed, OdDbRtfKeyword::kProperty, kRtfFamily},
    {L"fdecor", 5, kFixed, OdDbRtfKeyword::kProperty, kRtfFamily},
    {L"ftech", 6, kFixed, OdDbRtfKeyword::kProperty, kRtfFamily},
    {L"fbidi", 7, kFixed, OdDbRtfKeyword::kProperty, kRtfFamily},
    {L"fprq", 0, kParam, OdDbRtfKeyword::kProperty, kRtfPitch},
    // Characters.
    {L"par", 0, kFixed, OdDbRtfKeyword::kCharacter, 10},
    {L"tab", 0, kFixed, OdDbRtfKeyword::kCharacter, 9},
    {L"ldblquote", 0, kFixed, OdDbRtfKeyword::kCharacter, 8220},
    {L"rdblquote", 0, kFixed, OdDbRtfKeyword::kCharacter, 8221},
    {L"{", 0, kFixed, OdDbRtfKeyword::kCharacter, 123},
    {L"}", 0, kFixed, OdDbRtfKeyword::kCharacter, 125},
    {L"\\", 0, kFixed, OdDbRtfKeyword::kCharacter, 92},
    {L"u", 0, kParam, OdDbRtfKeyword::kCharacter, 0},
    // Destinations.
    {L"colortbl", 0, kFixed, OdDbRtfKeyword::kDestination, kToColorTable},
    {L"fonttbl", 0, kFixed, OdDbRtfKeyword::kDestination, kToFontTable},
    {L"author", 0, kFixed, OdDbRtfKeyword::kDestination, kToSkipped},
    {L"buptim", 0, kFixed, OdDbRtfKeyword::kDestination, kToSkipped},
    {L"comment", 0, kFixed, OdDbRtfKeyword::kDestination, kToSkipped},
    {L"creatim", 0, kFixed, OdDbRtfKeyword::kDestination, kToSkipped},
    {L"doccomm", 0, kFixed, OdDbRtfKeyword::kDestination, kToSkipped},
    {L"footer", 0, kFixed, OdDbRtfKeyword::kDestination, kToSkipped},
    {L"footerf", 0, kFixed, OdDbRtfKeyword::kDestination, kToSkipped},
    {L"footerl", 0, kFixed, OdDbRtfKeyword::kDestination, kToSkipped},
    {L"footerr", 0, kFixed, OdDbRtfKeyword::kDestination, kToSkipped},
    {L"footnote", 0, kFixed, OdDbRtfKeyword::kDestination, kToSkipped},
    {L"ftncn", 0, kFixed, OdDbRtfKeyword::kDestination, kToSkipped},
    {L"ftnsep", 0, kFixed, OdDbRtfKeyword::kDestination, kToSkipped},
    {L"ftnsepc", 0, kFixed, OdDbRtfKeyword::kDestination, kToSkipped},
    {L"header", 0, kFixed, OdDbRtfKeyword::kDestination, kToSkipped},
    {L"headerf", 0, kFixed, OdDbRtfKeyword::kDestination, kToSkipped},
    {L"headerl", 0, kFixed, OdDbRtfKeyword::kDestination, kToSkipped},
    {L"headerr", 0, kFixed, OdDbRtfKeyword::kDestination, kToSkipped},
    {L"info", 0, kFixed, OdDbRtfKeyword::kDestination, kToSkipped},
    {L"keywords", 0, kFixed, OdDbRtfKeyword::kDestination, kToSkipped},
    {L"operator", 0, kFixed, OdDbRtfKeyword::kDestination, kToSkipped},
    {L"pict", 0, kFixed, OdDbRtfKeyword::kDestination, kToSkipped},
    {L"printim", 0, kFixed, OdDbRtfKeyword::kDestination, kToSkipped},
    {L"private1", 0, kFixed, OdDbRtfKeyword::kDestination, kToSkipped},
    {L"revtim", 0, kFixed, OdDbRtfKeyword::kDestination, kToSkipped},
    {L"rxe", 0, kFixed, OdDbRtfKeyword::kDestination, kToSkipped},
    {L"stylesheet", 0, kFixed, OdDbRtfKeyword::kDestination, kToSkipped},
    {L"tc", 0, kFixed, OdDbRtfKeyword::kDestination, kToSkipped},
    {L"title", 0, kFixed, OdDbRtfKeyword::kDestination, kToSkipped},
    {L"txe", 0, kFixed, OdDbRtfKeyword::kDestination, kToSkipped},
    {L"xe", 0, kFixed, OdDbRtfKeyword::kDestination, kToSkipped},
    // Special actions.
    {L"bin", 0, kParam, OdDbRtfKeyword::kSpecial, kActionBinary},
    {L"'", 0, kParam, OdDbRtfKeyword::kSpecial, kActionHexEscape},
    {L"*", 0, kParam, OdDbRtfKeyword::kSpecial, kActionSkipUnknown},
    {L"plain", 0, kParam, OdDbRtfKeyword::kSpecial, kActionPlain},
    {L"pard", 0, kParam, OdDbRtfKeyword::kSpecial, kActionParagraphDefaults},
    {L"deff", 0, kParam, OdDbRtfKeyword::kSpecial, kActionDefaultFont},
    {L"ansicpg", 0, kParam, OdDbRtfKeyword::kSpecial, kActionAnsiCodePage},
};


bool lessByKeyword(const OdDbRtfKeyword* a, const OdDbRtfKeyword* b)
{
  return std::wcscmp(a->m_keyword, b->m_keyword) < 0;
}
}  // namespace

// The state ----------------------------------------------------------------------------------

int OdDbRtfState::property(int number) const
{
  switch (number)
  {
    case kRtfBold: return m_bold ? 1 : 0;
    case kRtfItalic: return m_italic ? 1 : 0;
    case kRtfUnderline: return m_underline ? 1 : 0;
    case kRtfStrike: return m_strike ? 1 : 0;
    case kRtfColorIndex: return m_colorIndex;
    case kRtfFontNumber: return m_fontNumber;
    case kRtfFontSize: return m_fontSize;
    case kRtfLeftIndent: return m_leftIndent;
    case kRtfRightIndent: return m_rightIndent;
    case kRtfFirstIndent: return m_firstIndent;
    case kRtfJustification: return m_justification;
    case kRtfSpaceBefore: return m_spaceBefore;
    case kRtfSpaceAfter: return m_spaceAfter;
    case kRtfLineSpacing: return m_lineSpacing;
    case kRtfLineSpacingMultiple: return m_lineSpacingMultiple ? 1 : 0;
    case kRtfListText: return m_listText ? 1 : 0;
    default: return 0;
  }
}

bool OdDbRtfState::setProperty(int number, int value)
{
  auto store = [](auto& field, auto newValue)
  {
    const bool changed = field != newValue;
    field = newValue;
    return changed;
  };
  const bool flag = value != 0;
  switch (number)
  {
    case kRtfBold: return store(m_bold, flag);
    case kRtfItalic: return store(m_italic, flag);
    case kRtfUnderline: return store(m_underline, flag);
    case kRtfStrike: return store(m_strike, flag);
    case kRtfColorIndex: return store(m_colorIndex, value);
    case kRtfFontNumber: return store(m_fontNumber, value);
    case kRtfFontSize: return store(m_fontSize, value);
    case kRtfLeftIndent: return store(m_leftIndent, value);
    case kRtfRightIndent: return store(m_rightIndent, value);
    case kRtfFirstIndent: return store(m_firstIndent, value);
    case kRtfJustification: return store(m_justification, value);
    case kRtfSpaceBefore: return store(m_spaceBefore, value);
    case kRtfSpaceAfter: return store(m_spaceAfter, value);
    case kRtfLineSpacing: return store(m_lineSpacing, value);
    case kRtfLineSpacingMultiple: return store(m_lineSpacingMultiple, flag);
    case kRtfListText: return store(m_listText, flag);
    default: return false;
  }
}

void OdDbRtfState::copyProperties(const OdDbRtfState& other)
{
  for (int number = kRtfBold; number <= kRtfListText; ++number) setProperty(number, other.property(number));
}

// The decoder --------------------------------------------------------------------------------

OdDbRtfDecoder::OdDbRtfDecoder() : m_pCurrent(&m_baseState) {}

OdDbRtfDecoder::~OdDbRtfDecoder()
{
  freeStatesAfterBase();
}

const OdDbRtfKeyword* OdDbRtfDecoder::keywordTable(int& count)
{
  count = int(sizeof(kKeywords) / sizeof(kKeywords[0]));
  return kKeywords;
}

void OdDbRtfDecoder::freeStatesAfterBase()
{
  // One at a time from the innermost, so that no chain of destructors recurses.
  while (m_pCurrent && m_pCurrent != &m_baseState)
  {
    OdDbRtfState* pPrevious = m_pCurrent->m_pPrevious;
    pPrevious->m_pNext.reset();
    m_pCurrent = pPrevious;
  }
  m_baseState.m_pNext.reset();
  m_pCurrent = &m_baseState;
}

void OdDbRtfDecoder::begin()
{
  freeStatesAfterBase();
  m_baseState.copyProperties(OdDbRtfState());
  m_skipUnknown = false;
  m_dropNextChar = false;
  m_colorTable.assign(1, OdDbRtfColorEntry());
  m_fontTable.clear();
  m_defaultFont = -1;
  m_ansiCodePage = 0;
}

void OdDbRtfDecoder::pushState()
{
  m_pCurrent->m_savedDestination = m_destination;
  m_pCurrent->m_savedInternalState = m_internalState;
  std::unique_ptr<OdDbRtfState> pNew(new OdDbRtfState);
  pNew->copyProperties(*m_pCurrent);
  pNew->m_pPrevious = m_pCurrent;
  m_pCurrent->m_pNext = std::move(pNew);
  m_pCurrent = m_pCurrent->m_pNext.get();
}

void OdDbRtfDecoder::popState()
{
  OdDbRtfState* pRestored = m_pCurrent->m_pPrevious;
  if (!pRestored) return;
  if (pRestored->m_savedDestination != m_destination && m_destination == kFontTable) applyDefaultFont();

  // The closed state stays alive until its properties are compared.
  std::unique_ptr<OdDbRtfState> pClosed = std::move(pRestored->m_pNext);
  m_pCurrent = pRestored;
  m_destination = pRestored->m_savedDestination;
  m_internalState = pRestored->m_savedInternalState;
  if (m_destination == kSkipped) return;
  for (int number = kRtfBold; number <= kRtfListText; ++number)
  {
    const bool changed = number == kRtfFontNumber
                             ? pClosed->m_fontNumber == -1 || pClosed->m_fontNumber != pRestored->m_fontNumber
                             : pClosed->property(number) != pRestored->property(number);
    if (changed) onPropertyChanged(number);
  }
}

void OdDbRtfDecoder::onKeyword(const OdChar* keyword, bool hasParameter, int parameter)
{
  if (m_keywordIndex.empty())
  {
    for (const OdDbRtfKeyword& row : kKeywords) m_keywordIndex.push_back(&row);
    std::sort(m_keywordIndex.begin(), m_keywordIndex.end(), lessByKeyword);
  }
  const OdDbRtfKeyword probe{keyword, 0, false, 0, 0};
  auto it = std::lower_bound(m_keywordIndex.begin(), m_keywordIndex.end(), &probe, lessByKeyword);
  if (it == m_keywordIndex.end() || std::wcscmp((*it)->m_keyword, keyword) != 0)
  {
    if (m_skipUnknown) m_destination = kSkipped;
    m_skipUnknown = false;
    return;
  }
  m_skipUnknown = false;
  const OdDbRtfKeyword& row = **it;
  switch (row.m_kind)
  {
    case OdDbRtfKeyword::kCharacter:
      if (row.m_alwaysUseDefault)
      {
        parseChar(OdChar(row.m_index));
      }
      else
      {
        // Unicode characters are 16-bit values, negative ones written as
        // themselves minus 65536.
        int value = parameter;
        if (value < 0) value += 65536;
        parseChar(OdChar(value & 0xFFFF));
        if (m_destination != kSkipped) m_dropNextChar = true;
      }
      break;
    case OdDbRtfKeyword::kDestination:
      if (m_destination != kSkipped) m_destination = row.m_index;
      break;
    case OdDbRtfKeyword::kProperty:
      applyProperty(row.m_index, row.m_alwaysUseDefault || !hasParameter ? row.m_defaultValue : parameter);
      break;
    case OdDbRtfKeyword::kSpecial:
      applySpecial(row.m_index, parameter);
      break;
    default:
      break;
  }
}

void OdDbRtfDecoder::applyProperty(int property, int value)
{
  switch (m_destination)
  {
    case kColorTable:
    {
      OdDbRtfColorEntry& entry = m_colorTable.back();  // never empty after begin
      const OdUInt8 byte = OdUInt8(value & 0xFF);
      if (property == kRtfRed) entry.m_red = byte;
      if (property == kRtfGreen) entry.m_green = byte;
      if (property == kRtfBlue) entry.m_blue = byte;
      return;
    }
    case kFontTable:
      if (property == kRtfFontNumber)
      {
        OdDbRtfFontEntry entry;
        entry.m_number = value;
        m_fontTable.push_back(entry);
        return;
      }
      if (m_fontTable.empty()) return;
      if (property == kRtfCharset) m_fontTable.back().m_charset = value;
      if (property == kRtfFamily) m_fontTable.back().m_family = value;
      if (property == kRtfPitch) m_fontTable.back().m_pitch = value;
      return;
    case kMainText:
      // The colour and font entry properties have no field in a state.
      if (property <= kRtfListText && m_pCurrent->setProperty(property, value)) onPropertyChanged(property);
      return;
    default:
      return;
  }
}

void OdDbRtfDecoder::applySpecial(int action, int parameter)
{
  if (m_destination == kSkipped && action != kActionBinary) return;
  switch (action)
  {
    case kActionBinary:
      // No characters at all for a count of zero or below.
      if (parameter > 0)
      {
        m_internalState = kBinary;
        m_binaryCount = parameter;
      }
      break;
    case kActionHexEscape: m_internalState = kHexadecimal; break;
    case kActionSkipUnknown: m_skipUnknown = true; break;
    case kActionPlain:
      applyProperty(kRtfBold, 0);
      applyProperty(kRtfUnderline, 0);
      applyProperty(kRtfItalic, 0);
      applyProperty(kRtfStrike, 0);
      applyProperty(kRtfColorIndex, 0);
      applyProperty(kRtfFontNumber, m_defaultFont);
      applyProperty(kRtfFontSize, 12);
      break;
    case kActionParagraphDefaults:
      applyProperty(kRtfLeftIndent, 0);
      applyProperty(kRtfRightIndent, 0);
      applyProperty(kRtfFirstIndent, 0);
      applyProperty(kRtfJustification, 0);
      break;
    case kActionDefaultFont:
      m_defaultFont = parameter;
      if (!m_fontTable.empty()) applyDefaultFont();
      break;
    case kActionAnsiCodePage: m_ansiCodePage = parameter; break;
    default: break;
  }
}

void OdDbRtfDecoder::applyDefaultFont()
{
  if (m_defaultFont == -1) return;
  m_baseState.m_fontNumber = m_defaultFont;
  for (OdDbRtfState* p = m_baseState.m_pNext.get(); p && p->m_fontNumber == -1; p = p->m_pNext.get())
    p->m_fontNumber = m_defaultFont;
}

void OdDbRtfDecoder::onChar(OdChar ch, OdChar second)
{
  if (m_dropNextChar)
  {
    m_dropNextChar = false;
    return;
  }
  switch (m_destination)
  {
    case kMainText: outputChar(ch, second); break;
    case kColorTable:
      if (ch == L';') m_colorTable.push_back(OdDbRtfColorEntry());
      break;
    case kFontTable:
    {
      if (ch == L';' || m_fontTable.empty()) break;
      OdString& name = m_fontTable.back().m_name;
      if (name.getLength() >= kMaxFontNameLength) break;
      OdChar text[3] = {ch, second, 0};
      name += text;
      break;
    }
    default: break;
  }
}
