// The converter of rich text (RTF) into MText contents: the decoder's events written as MText format codes.
#ifndef OD_DBRTFCONVERTER_H
#define OD_DBRTFCONVERTER_H

#include <string>
#include <unordered_map>
#include <vector>

#include "DbRtfDecoder.h"
#include "OdString.h"

// The MText codes in force and queued at one list-text level.
struct OdDbRtfCodeSet
{
  // The code slots, in the order they are written.
  enum Slot
  {
    kSpacing = 0,
    kIndents = 1,
    kFont = 2,
    kUnderline = 3,
    kStrike = 4,
    kColor = 5,
    kHeight = 6,
    kSlotCount = 7
  };
  OdString m_current[kSlotCount];
  OdString m_pending[kSlotCount];
  double m_heightFactor = 1.0;
  double m_heightRatio = 1.0;
  // The spacing and indents last written (twips).
  int m_spaceBefore = 0;
  int m_spaceAfter = 0;
  int m_lineSpacing = 0;
  bool m_lineSpacingMultiple = false;
  int m_leftIndent = 0;
  int m_rightIndent = 0;
  int m_firstIndent = 0;
  int m_justification = 0;
};

// Converts one rich text into MText contents: "{", the text with the codes of
// font, bold and italic, underline, strike-through, colour, relative height,
// paragraph indents, justification and spacing, "\P" for paragraph breaks,
// and "}". Codes are queued while properties change and written only when
// text or a paragraph break follows.
class OdDbRtfConverter : public OdDbRtfDecoder
{
 public:
  OdDbRtfConverter();
  ~OdDbRtfConverter() override;

  // Empties the output and parses the rich text; answers the parse's code
  // (the output then holds what was converted before the failure). Running
  // out of memory throws OdError eOutOfMemory.
  OdResult convert(const OdChar* rtf);
  // The output, NUL-terminated; valid until the next conversion.
  const OdChar* result() const { return m_output.c_str(); }

 protected:
  void begin() override;
  void end() override;
  void onPropertyChanged(int property) override;
  void outputChar(OdChar ch, OdChar second) override;

 private:
  // The modes of the output.
  enum Mode
  {
    kPlain = 0,
    kCodes = 1,
    kNarrowText = 2
  };
  void switchMode(int mode);
  void writeQueuedCodes();
  void writeNarrowText();
  const OdDbRtfFontEntry& findFont(int number);
  OdDbRtfCodeSet& top() { return m_codeSets.back(); }

  std::wstring m_output;
  int m_mode = kPlain;
  std::vector<OdDbRtfCodeSet> m_codeSets;
  std::string m_narrowText;  // character codes 0-255 awaiting conversion, as bytes
  bool m_paragraphStartPending = false;
  std::size_t m_paragraphStart = 0;
  // Font numbers to the index of their first entry, for the entries indexed so far.
  std::unordered_map<int, std::size_t> m_firstFontOfNumber;
  std::size_t m_indexedFonts = 0;
};

// Converts rich text into MText contents. The result receives the output
// whatever code the parse answered; an OdError thrown during the conversion
// (eInvalidIndex for a colour index outside the colour table, eOutOfMemory) is
// answered as its code and leaves the result as it was.
OdResult oddbRtfToMText(OdString& result, const OdChar* rtf);

#endif  // OD_DBRTFCONVERTER_H
