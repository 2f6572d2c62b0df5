// OdShxFont: a compiled SHX shape font (classic or unicode), kept whole in memory.
#ifndef OD_ODSHXFONT_H
#define OD_ODSHXFONT_H

#include <map>
#include <memory>

#include "OdFont.h"
#include "OdMutex.h"
#include "OdShxGlyph.h"
#include "OdString.h"

class OdGePoint2d;
class OdGePoint3d;
class OdGiCommonDraw;
class OdGiConveyorGeometry;
class OdStreamBuf;
class OdTextCharProps;
class SequenceHandle;
class OdShxFont;

typedef OdSmartPtr<OdShxFont> OdShxFontPtr;

// Header kinds: the flags a header sets (0 for a file that is no SHX font).
//   1 big font, 2 unicode font, 0x108 "shapes 1.1", 4 "1.0", 8 "1.1".
// Reads the header from byte 0 (23 bytes, or up to 41 until a 0x1A byte) and
// leaves the stream just after it. A stream shorter than 23 bytes throws
// OdError(eEndOfFile).
OdUInt32 odShxHeaderKind(OdStreamBuf* pStream);

// A new, initialized font for the stream: a big font for a big-font header,
// else a shape font; null when the header is of no known kind or cannot be read.
// The font is returned whatever its initialization answers; an OdError its
// initialization throws (eEndOfFile for a cut big font) passes on.
OdShxFontPtr odShxCreateFont(OdStreamBuf* pStream);

// Each character is a shape definition: a name ending in a 0 byte, then a byte
// program of pen commands that is interpreted in place on first use and cached
// per character. Coordinates are definition units; getAbove() is the height of
// a capital letter. The recursive mutex (the OdMutex base) guards the index
// lookups and the glyph cache.
class OdShxFont : public OdFont, public OdMutex
{
 public:
  ODRX_DECLARE_MEMBERS(OdShxFont);

  // Slots of a character's glyph cache.
  enum GlyphSlot
  {
    kPlainSlot = 0,
    kMeasuringSlot = 1,
    kVerticalSlot = 2,
    kVerticalMeasuringSlot = 3,
    kScaledSlot = 4,  // drawn under a carried scale: never stays valid
    kNumGlyphSlots = 5
  };

  // One character of the index: where its definition starts in data() and the
  // cache of its glyphs (null until a glyph is first made).
  struct IndexEntry
  {
    OdUInt32 offset = 0;
    std::unique_ptr<OdShxGlyph[]> cache;
  };
  typedef std::map<OdUInt16, IndexEntry> Index;

  OdShxFont();
  ~OdShxFont() override;

  // ---- OdFont ----

  // Loads a classic or unicode shape file: eOk, or eFileInternalErr for a header
  // of no known kind or an index or font information that does not fit the
  // file. A stream shorter than a header throws OdError(eEndOfFile).
  OdResult initialize(OdStreamBuf* pStream) override;
  // Draws the character without a sequence handle (see drawCharacterInSequence).
  OdResult drawCharacter(int character, OdGePoint2d& advance, OdGiCommonDraw* pDraw,
                         const OdTextCharProps& props) override;
  OdResult drawCharacter(int character, OdGePoint2d& advance, OdGiConveyorGeometry* pGeometry,
                         const OdTextCharProps& props) override;
  double getAbove() const override { return m_above; }
  double getBelow() const override { return m_below; }
  // Every code of the index, ascending.
  OdUInt32 getAvailableChars(OdArray<int>& chars) override;
  bool hasCharacter(int character) override;
  // Bit 1 (value 2) of the modes byte.
  bool supportsVerticalMode() override { return (m_modes & 2) != 0; }
  OdString getFileName() const override { return m_fileName; }
  // Writes the file name into the descriptor's file-name field only.
  void getFaceDescriptor(OdTrueTypeFontDescriptor& descriptor) const override;

  // ---- Shape names ----

  // The name of the character's definition: its bytes up to the first 0 byte
  // (or the end of the data), as narrow text of the default code page; empty
  // for a code not in the index. An offset outside the data throws
  // OdError_InvalidIndex.
  virtual OdString getShapeName(OdUInt16 code);
  // The lowest code whose shape name equals the name without regard to case;
  // 0 when none does.
  virtual OdUInt32 findShapeByName(const OdString& name);
  // Advance and text-line segments of a character without drawing it: the
  // advance (x times the tracking factor) and, for the underline (flag 0x4)
  // and overline (flag 0x8) flags, two points each into the given arrays. A
  // missing character leaves the advance otherwise untouched.
  virtual void getCharLines(int character, OdGePoint2d& advance, OdGePoint3d* pOverline,
                            OdGePoint3d* pUnderline, const OdTextCharProps& props);

  // ---- Loading ----

  // Fills the font from a stream without header: count records {16-bit code,
  // 32-bit offset into the data}, then dataSize bytes of definitions; above,
  // below, modes and the flags word take the given values. A stream that ends
  // early throws OdError(eEndOfFile).
  void initializeRaw(OdStreamBuf* pStream, int count, int dataSize, int above, int below, int modes,
                     int flags);

  // ---- Index and glyphs ----

  // The index entry of the code, or null when the code is not in the index.
  IndexEntry* findShape(OdUInt16 code);

  // The glyph of the code for the given text properties, made by running its
  // shape program unless a valid cached one can be reused; null for code 0
  // (which resets the carried scale to 1) and when neither the code nor its
  // replacement (space for 160, '?' for others) exists. The carried scale is
  // the handle's, or the font's own without a handle. keepCached lets a
  // measuring request use and fill the shared cache. *pResult (when given)
  // receives eOk, or eKeyNotFound when the shape program failed part way: the
  // glyph then holds what was drawn before the failure and is not valid.
  // Reads past the end of the font data throw OdError_InvalidIndex.
  OdShxGlyph* getGlyph(OdUInt16 code, const OdTextCharProps& props, bool keepCached,
                       SequenceHandle* pHandle, OdResult* pResult = nullptr);
  OdShxGlyph* getGlyphNoHandle(OdUInt16 code, const OdTextCharProps& props, bool keepCached,
                               OdResult* pResult = nullptr)
  {
    return getGlyph(code, props, keepCached, nullptr, pResult);
  }

  // Draws one character into the conveyor geometry (null: only measures):
  // contours as polylines, arcs through three points, circles, then the
  // underline, overline and strike-through segments the flags ask for. The
  // advance receives the glyph's advance with x times the tracking factor.
  // Answers eOk, eCharacterNotFound (advance (0, 0)) for a missing character,
  // or eKeyNotFound when the shape program failed part way (what it drew
  // before the failure is still sent).
  OdResult drawCharacterInSequence(int character, OdGePoint2d& advance,
                                   OdGiConveyorGeometry* pGeometry, const OdTextCharProps& props,
                                   SequenceHandle* pHandle);
  // The same through a draw object's geometry. For extents drawing
  // (kOdGiForExtents) only a diagonal of the glyph's extents is sent.
  OdResult drawCharacterInSequence(int character, OdGePoint2d& advance, OdGiCommonDraw* pDraw,
                                   const OdTextCharProps& props, SequenceHandle* pHandle);

  // ---- Properties ----

  void setFileName(const OdString& fileName) { m_fileName = fileName; }
  // The font that supplies subshapes a big font lacks (see OdShxBigFont).
  OdFont* companionFont() const { return m_pCompanion.get(); }
  void setCompanionFont(OdFont* pFont) { m_pCompanion = pFont; }
  // The definitions (the whole file for shape and unicode fonts).
  const OdArray<OdUInt8>& data() const { return m_data; }
  OdUInt8 modes() const { return m_modes; }
  // Nominal height and width of a big font's characters (0 otherwise).
  OdUInt8 heightByte() const { return m_heightByte; }
  OdUInt8 widthByte() const { return m_widthByte; }
  // First and last code as a classic header gives them.
  OdUInt16 firstCode() const { return m_firstCode; }
  OdUInt16 lastCode() const { return m_lastCode; }

 protected:
  // Parses the index from position `start` of data(); false when it does not
  // fit the data.
  bool parseIndex(OdUInt32 start);
  // Adds an entry unless the code is present already (the first one wins).
  void addEntry(OdUInt16 code, OdUInt32 offset);
  // Reads the name-skipped font information at `offset`: above, below, modes.
  void readFontInfo(OdUInt32 offset);
  // above 1, below 0, and, when the font has an 'A' and font information was
  // found, above = ceil of the top of 'A'.
  void fixAbove(bool bHasInfo);

  OdUInt16 m_firstCode = 0;
  OdUInt16 m_lastCode = 0;
  OdSmartPtr<OdFont> m_pCompanion;
  OdArray<OdUInt8> m_data;
  Index m_index;
  double m_above = 0.0;
  double m_below = 0.0;
  OdUInt8 m_modes = 0;
  OdUInt8 m_heightByte = 0;
  OdUInt8 m_widthByte = 0;
  double m_carriedXScale = 1.0;
  double m_carriedYScale = 1.0;
  OdMutex m_secondMutex;
  OdString m_fileName;
};

#endif  // OD_ODSHXFONT_H
