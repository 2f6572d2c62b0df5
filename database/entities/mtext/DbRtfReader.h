// The reading side of rich text (RTF): the character reader and the parser of groups, control words and text.
#ifndef OD_DBRTFREADER_H
#define OD_DBRTFREADER_H

#include "OdResult.h"
#include "OdaCommon.h"

// The root of the rich-text classes: only the virtual destructor.
class OdDbRtfVBase
{
 public:
  virtual ~OdDbRtfVBase();
};

// Hands out the characters of a NUL-terminated wide string one by one. The
// string is not owned and must outlive the reading.
class OdDbRtfReader : private OdDbRtfVBase
{
 public:
  ~OdDbRtfReader() override;

  // Starts reading the input at its first character; null reads as empty.
  void setInput(const OdChar* input);
  // The next character; false at the terminating NUL, where the position
  // stays. A character in 0xD800-0xDFFF sets *pSurrogate (when asked for) and
  // takes the character after it as *pSecond (when asked for) unless that is
  // the NUL, which leaves *pSecond 0.
  bool readChar(OdChar& ch, bool* pSurrogate = nullptr, OdChar* pSecond = nullptr);
  // One character back; nothing at the start.
  void unreadChar();

 protected:
  const OdChar* m_pInput = nullptr;
  OdUInt32 m_position = 0;
};

// Splits rich text into groups, control words and characters and hands them
// to the deriving class. The parse keeps to the nesting limit of rich-text
// groups; control words longer than any known one are read whole but passed
// on cut short, and numeric parameters saturate at the int range.
class OdDbRtfParser : public OdDbRtfReader
{
 public:
  ~OdDbRtfParser() override;

  // Parses the whole input: eOk; eInvalidIndex for a character other than a
  // hexadecimal digit after "\'"; eEndOfFile when the input ends right after
  // "\" or after the "-" of a parameter; eOutOfRange when the input ends with
  // groups open, had more "}" than "{", or nests groups deeper than the limit.
  // Parsing stops at the first error without calling end. An OdError thrown
  // by the deriving class passes through.
  OdResult parse(const OdChar* input);

 protected:
  // The internal states.
  enum InternalState
  {
    kNormal = 0,
    kBinary = 1,
    kHexadecimal = 2
  };
  // The destinations of characters.
  enum Destination
  {
    kMainText = 0,
    kSkipped = 1,
    kColorTable = 2,
    kFontTable = 3
  };

  virtual void begin();
  virtual void end();
  virtual void pushState();
  virtual void popState();
  // A control word or symbol; parameter is 0 when hasParameter is false.
  virtual void onKeyword(const OdChar* keyword, bool hasParameter, int parameter) = 0;
  // A character of text; second is the second half of a surrogate pair, 0
  // when there is none.
  virtual void onChar(OdChar ch, OdChar second) = 0;

  // One character of text: counts binary characters down, then hands the
  // character on unless the destination is skipped.
  OdResult parseChar(OdChar ch, OdChar second = 0);

  int m_depth = 0;
  int m_internalState = kNormal;
  int m_destination = kMainText;
  int m_binaryCount = 0;

 private:
  OdResult parseKeyword();
};

#endif  // OD_DBRTFREADER_H
