// OdGiDefaultContext: the drawing context that turns text and shapes into geometry.
#ifndef OD_ODGIDEFAULTCONTEXT_H
#define OD_ODGIDEFAULTCONTEXT_H

#include "Gi/OdGiContext.h"
#include "OdDbHandle.h"

class OdGiConveyorGeometry;

// Lays out text with the fonts of a text style (SHX shape and big fonts,
// TrueType fonts) and measures text and shapes by drawing them into an
// extents-only draw object. The fonts are taken from the style as loaded:
// callers load them (OdGiTextStyle::loadFontFiles) before drawing.
//
// Call flags of drawText: kRawText (control sequences are plain text),
// kMeasuring (extents only: pen-up moves count), kShapeNumber (the text is one
// shape number), kNoPercentV (%%v is ordinary text).
class OdGiDefaultContext : public OdGiContext
{
 public:
  ODRX_DECLARE_MEMBERS(OdGiDefaultContext);

  enum TextFlags
  {
    kRawText = 0x04,
    kMeasuring = 0x08,
    kShapeNumber = 0x10,
    kNoPercentV = 0x20
  };

  OdGiDefaultContext() = default;

  // "simplex.shx", no big font, size 1, width factor 1, no obliquing, the
  // lowest tracking, no backward, upside-down, vertical, underline or overline.
  void defaultTextStyle(OdGiTextStyle& textStyle) override;

  // The shape as one-character text in shape mode; the end position is the start.
  void drawShape(OdGiCommonDraw* pDraw, OdGePoint3d& position, int shapeNumber,
                 const OdGiTextStyle* pTextStyle) override;
  // The shape into a conveyor geometry (raw, one character).
  virtual void drawShape(OdGiConveyorGeometry* pGeometry, const OdGePoint3d& position,
                         const OdGeVector3d& direction, const OdGeVector3d& upVector,
                         int shapeNumber, const OdGiTextStyle* pTextStyle,
                         const OdGeVector3d* pExtrusion);

  // Draws the text through the draw object's geometry at the origin of its
  // model space; position receives the end position (where the next character
  // would go). A null text or a length of 0 draws nothing; -1 means up to the
  // NUL. The linetype, thickness and model transforms of the draw object are
  // restored on every exit, an exception from a font included.
  void drawText(OdGiCommonDraw* pDraw, OdGePoint3d& position, const OdChar* msg, OdInt32 length,
                const OdGiTextStyle* pTextStyle, OdUInt32 flags = 0) override;
  // The message, raw, in a default style of that height at the position.
  void drawTextOfHeight(OdGiCommonDraw* pDraw, OdGePoint3d& position, const OdString& msg,
                        double height) override;
  // The text into a conveyor geometry in the plane of direction and up vector
  // (which carry size, width factor and obliquing) at the position. SHX strokes
  // get the extrusion; TrueType glyphs arrive unchanged.
  virtual void drawText(OdGiConveyorGeometry* pGeometry, const OdGePoint3d& position,
                        const OdGeVector3d& direction, const OdGeVector3d& upVector,
                        const OdChar* msg, OdInt32 length, bool raw,
                        const OdGiTextStyle* pTextStyle, const OdGeVector3d* pExtrusion);

  // Extents of the text as drawn by drawText (backward and upside down left
  // out); the origin for nothing drawn. Answers are cached process-wide.
  void textExtentsBox(const OdGiTextStyle& textStyle, const OdChar* msg, int length,
                      OdUInt32 flags, OdGePoint3d& min, OdGePoint3d& max,
                      OdGePoint3d* pEndPos = nullptr) override;
  // Extents of a shape; not cached.
  void shapeExtentsBox(const OdGiTextStyle& textStyle, int shapeNumber, OdGePoint3d& min,
                       OdGePoint3d& max) override;

  // The id of a handle in the context's database (through its database
  // protocol extension); null without a database or extension.
  virtual OdDbStub* idFromHandle(const OdDbHandle& handle) const;
  // Read from the id's record; 0 or null for a null id.
  virtual OdDbHandle handleOfId(const OdDbStub* pId) const;
  virtual OdDbBaseDatabase* databaseOfId(const OdDbStub* pId) const;
  virtual OdDbStub* ownerOfId(const OdDbStub* pId) const;

  // Non-zero: TrueType glyphs are sent without face data. 0 here.
  virtual OdUInt32 textFlagSource() const { return 0; }
  // Vertical TrueType text centred on the vertical axis; false here.
  virtual bool verticalTrueTypeLayout() const { return false; }
};

typedef OdSmartPtr<OdGiDefaultContext> OdGiDefaultContextPtr;

#endif  // OD_ODGIDEFAULTCONTEXT_H
