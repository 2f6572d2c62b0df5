// The parser of rich text (RTF): groups, control words with their parameters, escapes and characters of text.
#include "DbRtfParser.h"

#include <climits>

#include "OdInputLimits.h"

namespace
{
// Longer than every control word the decoders know: a longer word is read
// whole and passed on cut to this length, which no known word matches.
const int kMaxKeywordLength = 32;

bool isLetter(OdChar ch)
{
  return (ch >= L'a' && ch <= L'z') || (ch >= L'A' && ch <= L'Z');
}

bool isDigit(OdChar ch)
{
  return ch >= L'0' && ch <= L'9';
}

// The value of a hexadecimal digit, -1 for any other character.
int hexValue(OdChar ch)
{
  if (isDigit(ch)) return int(ch - L'0');
  if (ch >= L'a' && ch <= L'f') return int(ch - L'a') + 10;
  if (ch >= L'A' && ch <= L'F') return int(ch - L'A') + 10;
  return -1;
}
}  // namespace

OdDbRtfParser::~OdDbRtfParser() = default;

void OdDbRtfParser::begin() {}

void OdDbRtfParser::end() {}

void OdDbRtfParser::pushState() {}

void OdDbRtfParser::popState() {}

OdResult OdDbRtfParser::parse(const OdChar* input)
{
  setInput(input);
  m_depth = 0;
  m_internalState = kNormal;
  m_destination = kMainText;
  m_binaryCount = 0;
  begin();

  int accumulator = 0;
  int digitsToGo = 2;
  // Groups open for real: a "}" without an open group is counted in the depth
  // but closes nothing, so this, not the depth, bounds the states kept.
  int openGroups = 0;
  OdChar ch = 0;
  for (;;)
  {
    bool surrogate = false;
    OdChar second = 0;
    if (!readChar(ch, &surrogate, &second)) break;
    if (!surrogate) second = 0;
    OdResult result = eOk;
    if (m_internalState == kBinary)
    {
      result = parseChar(ch, second);
      if (result != eOk) return result;
      continue;
    }
    if ((ch >= 1 && ch <= 8) || (ch >= 10 && ch <= 31)) continue;
    if (ch == 9 && m_destination != kMainText) continue;
    if (ch == L'\\' || ch == L'{' || ch == L'}')
    {
      // A half-read escape never carries over into a later one.
      accumulator = 0;
      digitsToGo = 2;
    }
    if (ch == L'\\')
    {
      result = parseKeyword();
      if (result != eOk) return result;
      continue;
    }
    if (ch == L'{')
    {
      if (openGroups >= OdInputLimits::kMaxRtfGroupNesting) return eOutOfRange;
      ++openGroups;
      pushState();
      ++m_depth;
      m_internalState = kNormal;
      continue;
    }
    if (ch == L'}')
    {
      if (openGroups > 0) --openGroups;
      if (m_depth > INT_MIN) --m_depth;
      popState();
      continue;
    }

    if (m_internalState == kNormal)
    {
      result = parseChar(ch, second);
    }
    else
    {
      const int digit = hexValue(ch);
      if (digit < 0) return eInvalidIndex;
      accumulator = accumulator * 16 + digit;
      if (--digitsToGo == 0)
      {
        const OdChar value = OdChar(accumulator);
        accumulator = 0;
        digitsToGo = 2;
        m_internalState = kNormal;
        result = parseChar(value);
      }
    }
    if (result != eOk) return result;
  }
  end();
  return m_depth != 0 ? eOutOfRange : eOk;
}

OdResult OdDbRtfParser::parseKeyword()
{
  OdChar ch = 0;
  if (!readChar(ch)) return eEndOfFile;
  OdChar keyword[kMaxKeywordLength + 1] = {0};
  if (!isLetter(ch))
  {
    keyword[0] = ch;
    onKeyword(keyword, false, 0);
    return eOk;
  }

  int length = 0;
  bool more = true;
  while (more && isLetter(ch))
  {
    if (length < kMaxKeywordLength) keyword[length++] = ch;
    more = readChar(ch);
  }
  keyword[length] = 0;

  bool hasParameter = false;
  bool negative = false;
  long long magnitude = 0;
  if (more && ch == L'-')
  {
    negative = true;
    if (!readChar(ch)) return eEndOfFile;
  }
  while (more && isDigit(ch))
  {
    hasParameter = true;
    if (magnitude <= INT_MAX) magnitude = magnitude * 10 + (ch - L'0');
    more = readChar(ch);
  }
  if (magnitude > INT_MAX) magnitude = INT_MAX;
  const int parameter = negative ? -int(magnitude) : int(magnitude);

  // The delimiter belongs to the next item, except a blank, which belongs to
  // the control word.
  if (more && ch != L' ') unreadChar();
  onKeyword(keyword, hasParameter, hasParameter ? parameter : 0);
  return eOk;
}

OdResult OdDbRtfParser::parseChar(OdChar ch, OdChar second)
{
  if (m_internalState == kBinary && --m_binaryCount < 1) m_internalState = kNormal;
  if (m_destination != kSkipped) onChar(ch, second);
  return eOk;
}
