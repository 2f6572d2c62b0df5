// OdGiTextStyle: how text is drawn: the font (a shape font file with an optional
// big font, or a TrueType typeface), the size and shape of the characters and
// the drawing flags.
#ifndef OD_ODGITEXTSTYLE_H
#define OD_ODGITEXTSTYLE_H

#include "OdDbBaseDatabase.h"
#include "OdFont.h"
#include "OdString.h"

// A plain value: copies copy every field and share the font objects. The fonts
// are found and loaded by the font services kept in the system registry under
// odrxFontServicesKey(); the style only keeps their results.
class OdGiTextStyle
{
 public:
  enum Flags
  {
    kUpsideDown = 0x0002,
    kVertical = 0x0004,
    kUnderlined = 0x0008,
    kOverlined = 0x0010,
    kShapeFont = 0x0020,    // the font is a shape font
    kFontsLoaded = 0x0040,  // fonts loaded and file paths cached
    kBackward = 0x0080,
    kServicesFlag = 0x0100,         // set by the font services while they load a style
    kFragmentFlag = 0x0200,         // set by multi-line text for its fragments
    kUseCharacterSpacing = 0x0400,  // the character spacing replaces the tracking percent
    kCharacterSpacingMode = 0x0800  // qualifies kUseCharacterSpacing
  };

  // Text size 0.2, width factor 1.0, no obliquing, tracking 1.0, no flags, no
  // file names; the font is the default font of the font services when they are
  // registered, else null.
  OdGiTextStyle();
  OdGiTextStyle(const OdGiTextStyle& source);
  OdGiTextStyle& operator=(const OdGiTextStyle& source);
  ~OdGiTextStyle();

  // Applies, in this order, setFileName, setBigFontFileName, setTextSize,
  // setXScale, setObliquingAngle, setTrackingPercent, setBackward,
  // setUpsideDown, setVertical, setOverlined and setUnderlined, then marks the
  // fonts as not loaded.
  void set(const OdString& fileName, const OdString& bigFontFileName, bool backward,
           bool upsideDown, bool vertical, double textSize, double xScale, double obliquingAngle,
           double trackingPercent, bool overlined, bool underlined);

  // ---- Fonts ----

  // A shape (or other) font file: empties the typeface and the TrueType font
  // flags, marks the style as a shape font and the fonts as not loaded.
  void setFileName(const OdString& fileName);
  const OdString& fileName() const { return m_fileName; }
  // Marks the style as a shape font and the fonts as not loaded.
  void setBigFontFileName(const OdString& bigFontFileName);
  const OdString& bigFontFileName() const { return m_bigFontFileName; }

  // A TrueType typeface: empties both file names, clears the shape-font mark and
  // the loaded mark. Bold and italic go to bits 25 and 24, the low byte of the
  // character set to bits 8-15 and the low byte of pitch and family to bits 0-7
  // of the font flags word.
  void setFont(const OdString& typeface, bool bold, bool italic, int charset, int pitchAndFamily);
  // Reads the typeface and its attributes back.
  void font(OdString& typeface, bool& bold, bool& italic, int& charset, int& pitchAndFamily) const;
  const OdString& typeface() const { return m_typeface; }
  // Pitch and family in bits 0-7, character set in bits 8-15, italic bit 24, bold bit 25.
  OdUInt32 fontFlags() const { return m_fontFlags; }

  // The loaded fonts (shared references; null when not loaded). The font
  // services fill them while they load the style.
  void setFont(OdFont* pFont) { m_pFont = pFont; }
  OdFont* getFont() const { return m_pFont.get(); }
  void setBigFont(OdFont* pBigFont) { m_pBigFont = pBigFont; }
  OdFont* getBigFont() const { return m_pBigFont.get(); }

  // Loads the fonts through the font services unless they are loaded already,
  // caches both file paths, then marks the style as a shape font when the
  // loaded font is one. Throws
  // OdError eNotInitializedYet when no font services are registered and
  // OdError_NotThatKindOfClass when the registry entry is something else.
  void loadFontFiles(OdDbBaseDatabase* pDb);
  // The full path of the font file (of the big font file): the cached one once
  // the fonts are loaded, else asked of the font services and cached. Errors as
  // loadFontFiles.
  OdString getFontFilePath(OdDbBaseDatabase* pDb);
  OdString getBigFontFilePath(OdDbBaseDatabase* pDb);

  // ---- Size and shape ----

  // Text height, stored unchanged.
  void setTextSize(double size) { m_textSize = size; }
  double textSize() const { return m_textSize; }
  // Width factor; anything not above 0 (NaN included) stores 1.0.
  void setXScale(double factor);
  double xScale() const { return m_xScale; }
  // Radians, normalised to [0, 2pi); kept when at most 85 degrees or at least
  // 275 degrees, else (and for non-finite angles) 0.
  void setObliquingAngle(double angle);
  double obliquingAngle() const { return m_obliquingAngle; }
  // Character spacing factor clamped to 0.75..4 (NaN gives 1.0).
  void setTrackingPercent(double factor);
  double trackingPercent() const { return m_trackingPercent; }
  // Explicit spacing, used instead of the tracking percent under kUseCharacterSpacing.
  void setCharacterSpacing(double spacing) { m_characterSpacing = spacing; }
  double characterSpacing() const { return m_characterSpacing; }

  // ---- Flags ----

  void setBackward(bool on) { setFlag(kBackward, on); }
  bool isBackward() const { return hasFlag(kBackward); }
  void setUpsideDown(bool on) { setFlag(kUpsideDown, on); }
  bool isUpsideDown() const { return hasFlag(kUpsideDown); }
  void setVertical(bool on) { setFlag(kVertical, on); }
  bool isVertical() const { return hasFlag(kVertical); }
  void setUnderlined(bool on) { setFlag(kUnderlined, on); }
  bool isUnderlined() const { return hasFlag(kUnderlined); }
  void setOverlined(bool on) { setFlag(kOverlined, on); }
  bool isOverlined() const { return hasFlag(kOverlined); }
  void setServicesFlag(bool on) { setFlag(kServicesFlag, on); }
  bool servicesFlag() const { return hasFlag(kServicesFlag); }
  void setFragmentFlag(bool on) { setFlag(kFragmentFlag, on); }
  bool fragmentFlag() const { return hasFlag(kFragmentFlag); }
  bool isShxFont() const { return hasFlag(kShapeFont); }
  bool isTtfFont() const { return !isShxFont(); }
  bool fontsLoaded() const { return hasFlag(kFontsLoaded); }
  // The whole flag word (Flags).
  OdUInt16 flags() const { return m_flags; }
  void setFlags(OdUInt16 flags) { m_flags = flags; }

  // ---- Carried values ----

  // Code page of the text's characters (the drawing sets its own after loading).
  void setCodePage(OdUInt32 codePage) { m_codePage = codePage; }
  OdUInt32 codePage() const { return m_codePage; }
  // A name and an integer carried with the style for the code that fills it.
  void setStyleName(const OdString& name) { m_styleName = name; }
  const OdString& styleName() const { return m_styleName; }
  void setUserValue(OdInt32 value) { m_userValue = value; }
  OdInt32 userValue() const { return m_userValue; }

 private:
  void setFlag(OdUInt16 flag, bool on)
  {
    m_flags = on ? OdUInt16(m_flags | flag) : OdUInt16(m_flags & ~flag);
  }
  bool hasFlag(OdUInt16 flag) const { return (m_flags & flag) != 0; }

  OdUInt32 m_fontFlags;
  OdString m_fileName;
  OdString m_typeface;
  OdInt32 m_userValue;
  OdFontPtr m_pFont;
  OdFontPtr m_pBigFont;
  OdString m_fontFilePath;
  OdString m_bigFontFilePath;
  OdString m_bigFontFileName;
  double m_textSize;
  double m_xScale;
  double m_obliquingAngle;
  double m_trackingPercent;
  OdUInt16 m_flags;
  OdUInt32 m_codePage;
  OdString m_styleName;
  double m_characterSpacing;
};

#endif  // OD_ODGITEXTSTYLE_H
