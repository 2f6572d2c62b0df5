// The parser of rich text (RTF): groups, control words with their parameters, escapes and characters of text.
#ifndef OD_DBRTFPARSER_H
#define OD_DBRTFPARSER_H

#include "DbRtfReader.h"
#include "OdResult.h"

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

#endif  // OD_DBRTFPARSER_H
