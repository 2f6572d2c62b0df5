// The rich-text (RTF) decoder: keyword table, colour and font tables, and the property state of each open group.
#ifndef OD_DBRTFDECODER_H
#define OD_DBRTFDECODER_H

#include <memory>
#include <vector>

#include "DbRtfParser.h"
#include "OdString.h"

// The character, paragraph and spacing properties of one open group.
struct OdDbRtfState
{
  // Character properties.
  bool m_bold = false;
  bool m_underline = false;
  bool m_italic = false;
  bool m_strike = false;
  int m_colorIndex = 0;
  int m_fontNumber = -1;
  int m_fontSize = 12;  // half-points
  // Paragraph properties (twips; justification 0 left, 1 right, 2 centre, 3 justified).
  int m_leftIndent = 0;
  int m_rightIndent = 0;
  int m_firstIndent = 0;
  int m_justification = 0;
  // Spacing properties (twips).
  int m_spaceBefore = 0;
  int m_spaceAfter = 0;
  int m_lineSpacing = 0;
  bool m_lineSpacingMultiple = false;
  bool m_listText = false;
  // What to restore when the group opened after this state closes.
  int m_savedDestination = 0;
  int m_savedInternalState = 0;
  // The state of the group opened inside this one.
  std::unique_ptr<OdDbRtfState> m_pNext;
  // The state this one was copied from (not owned); null for the base state.
  OdDbRtfState* m_pPrevious = nullptr;

  // The value of property 0..15 as an int (bools 0 or 1).
  int property(int number) const;
  // Stores property 0..15 (bools store whether the value is non-zero);
  // answers whether the stored value changed.
  bool setProperty(int number, int value);
  // The properties of other, without the links and saved values.
  void copyProperties(const OdDbRtfState& other);
};

// One entry of the colour table.
struct OdDbRtfColorEntry
{
  OdUInt8 m_red = 0;
  OdUInt8 m_green = 0;
  OdUInt8 m_blue = 0;
};

// One entry of the font table.
struct OdDbRtfFontEntry
{
  int m_number = -1;
  int m_charset = 1;
  int m_family = 0;
  int m_pitch = 0;
  OdString m_name;
};

// One row of the keyword table.
struct OdDbRtfKeyword
{
  // The kinds of rows.
  enum Kind
  {
    kCharacter = 0,
    kDestination = 1,
    kProperty = 2,
    kSpecial = 3
  };
  const OdChar* m_keyword;
  int m_defaultValue;
  bool m_alwaysUseDefault;
  int m_kind;
  // The character code, the destination, the property number or the special action.
  int m_index;
};

// Properties as the decoder reports them through onPropertyChanged; 16 and up
// live in the colour and font tables.
enum OdDbRtfProperty
{
  kRtfBold = 0,
  kRtfItalic = 1,
  kRtfUnderline = 2,
  kRtfStrike = 3,
  kRtfColorIndex = 4,
  kRtfFontNumber = 5,
  kRtfFontSize = 6,
  kRtfLeftIndent = 7,
  kRtfRightIndent = 8,
  kRtfFirstIndent = 9,
  kRtfJustification = 10,
  kRtfSpaceBefore = 11,
  kRtfSpaceAfter = 12,
  kRtfLineSpacing = 13,
  kRtfLineSpacingMultiple = 14,
  kRtfListText = 15,
  kRtfRed = 16,
  kRtfGreen = 17,
  kRtfBlue = 18,
  kRtfCharset = 19,
  kRtfFamily = 20,
  kRtfPitch = 21
};

// Turns parsed rich text into events: characters of the main text and changes
// of the character and paragraph properties, keeping the colour and font
// tables on the way. Unknown control words are ignored; destinations it has
// no use for are skipped.
class OdDbRtfDecoder : public OdDbRtfParser
{
 public:
  OdDbRtfDecoder();
  ~OdDbRtfDecoder() override;

  // The rows of the keyword table, in table order.
  static const OdDbRtfKeyword* keywordTable(int& count);

 protected:
  void begin() override;
  void pushState() override;
  void popState() override;
  void onKeyword(const OdChar* keyword, bool hasParameter, int parameter) override;
  void onChar(OdChar ch, OdChar second) override;
  // A property of the main text changed (0..15).
  virtual void onPropertyChanged(int property) = 0;
  // A character of the main text; second is the second half of a surrogate
  // pair, 0 when there is none.
  virtual void outputChar(OdChar ch, OdChar second) = 0;

  // The state of the innermost open group.
  OdDbRtfState* currentState() const { return m_pCurrent; }

  std::vector<const OdDbRtfKeyword*> m_keywordIndex;
  OdDbRtfState m_baseState;
  OdDbRtfState* m_pCurrent = nullptr;
  bool m_skipUnknown = false;
  bool m_dropNextChar = false;
  std::vector<OdDbRtfColorEntry> m_colorTable;
  std::vector<OdDbRtfFontEntry> m_fontTable;
  int m_defaultFont = -1;
  int m_ansiCodePage = 0;

 private:
  void applyProperty(int property, int value);
  void applySpecial(int action, int parameter);
  void applyDefaultFont();
  void freeStatesAfterBase();
};

#endif  // OD_DBRTFDECODER_H
