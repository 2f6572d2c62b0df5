// The default drawing context: text and shapes laid out with the fonts of a text style.
#include "Gi/OdGiDefaultContext.h"

#include <cmath>

#include "Ge/OdGeExtents3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePoint2d.h"
#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeScale3d.h"
#include "Ge/OdGeVector3d.h"
#include "Gi/OdGiCommonDraw.h"
#include "Gi/OdGiConveyorEntryPoint.h"
#include "Gi/OdGiGeometry.h"
#include "Gi/OdGiSubEntityTraits.h"
#include "Gi/OdGiTextExtentsCache.h"
#include "Gi/OdGiTextStyle.h"
#include "Gi/OdGiXformImpl.h"
#include "AddExtrusion.h"
#include "OdDbBaseDatabasePE.h"
#include "OdDbStub.h"
#include "OdError.h"
#include "OdShxFont.h"
#include "OdTextCharProps.h"
#include "OdTextIterator.h"
#include "OdTrueTypeFont.h"
#include "RxDefineMembers.h"
#include "SequenceHandle.h"
#include "TextExtentsDraw.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdGiDefaultContext, OdGiContext)

namespace
{
const double kMaxObliquing = 1.4835298641951802;  // 85 degrees
const double kTwoPi = 6.283185307179586;

// Style flags read here beyond the named ones of OdGiTextStyle.
const OdUInt16 kStyleStrikethrough = 0x0200;

// The font's height above the base line, 1 when it is about 0 (or not a number).
double aboveOf(const OdFont* pFont)
{
  const double above = pFont ? pFont->getAbove() : 1.0;
  return (std::fabs(above) <= 1e-10 || !std::isfinite(above)) ? 1.0 : above;
}

// The per-character props common to both text forms.
OdTextCharProps makeProps(const OdGiDefaultContext& ctx, const OdGiTextStyle& style,
                          OdUInt32 flags, bool styleLines)
{
  OdTextCharProps props;
  props.setFlags(0);
  props.setTextQuality(50);
  props.setLastChar(0);
  props.setFlag(OdTextCharProps::kNoFaceData, ctx.textFlagSource() != 0);
  props.setFlag(OdTextCharProps::kVertical, style.isVertical());
  // Set explicitly: the fonts multiply (SHX) or offset (TrueType) each advance
  // by it, and its default of 0 would collapse the text.
  props.setTrackingFactor((style.flags() & OdGiTextStyle::kUseCharacterSpacing)
                              ? 1.0
                              : style.trackingPercent());
  props.setFlag(OdTextCharProps::kMeasuring, (flags & OdGiDefaultContext::kMeasuring) != 0);
  if (styleLines)
  {
    props.setFlag(OdTextCharProps::kUnderlined, style.isUnderlined());
    props.setFlag(OdTextCharProps::kOverlined, style.isOverlined());
    props.setFlag(OdTextCharProps::kStrikethrough, (style.flags() & kStyleStrikethrough) != 0);
  }
  return props;
}

// One font of the loop: its matrix (advanced character by character), the x
// and y scale that spacing is measured in, and its sequence handle.
struct FontSlot
{
  OdFont* pFont = nullptr;
  OdShxFont* pShx = nullptr;
  OdTrueTypeFont* pTtf = nullptr;
  OdGeMatrix3d matrix;
  double xScale = 1.0;
  double yScale = 1.0;
  SequenceHandlePtr pHandle;

  void set(OdFont* pF, const OdGeMatrix3d& m, double sx, double sy)
  {
    pFont = pF;
    pShx = dynamic_cast<OdShxFont*>(pF);
    pTtf = dynamic_cast<OdTrueTypeFont*>(pF);
    matrix = m;
    xScale = sx;
    yScale = sy;
  }
  SequenceHandle* handle()
  {
    if (!pShx) return nullptr;
    if (pHandle.isNull()) pHandle = odCreateSequenceHandle(pFont);
    return pHandle.get();
  }
};

// Draws one character with the slot's font under the slot's matrix; fills the
// advance in font units.
class CharDrawer
{
 public:
  virtual ~CharDrawer() {}
  virtual void draw(FontSlot& slot, int code, int second, OdGePoint2d& advance,
                    const OdTextCharProps& props) = 0;
};

// The character loop shared by both text forms: walks the iterator, picks the
// font, adds the extra spacing and advances the matrices.
void runCharacterLoop(OdTextIterator& it, const OdGiTextStyle& style, OdTextCharProps& props,
                      bool raw, FontSlot& font, FontSlot& bigFont, CharDrawer& drawer)
{
  const double size = style.textSize();
  const double widthFactor = style.xScale();
  const bool hasBigFont = bigFont.pFont != nullptr;
  // Bounded: every iteration consumes at least one character.
  for (;;)
  {
    const int code = it.nextChar();
    if (code == 0)
    {
      if (it.percentVSeen() && !it.isAtEnd()) continue;
      break;
    }
    if (!raw)
    {
      props.setFlag(OdTextCharProps::kUnderlined, it.underlined());
      props.setFlag(OdTextCharProps::kOverlined, it.overlined());
      props.setFlag(OdTextCharProps::kStrikethrough, it.strikethrough());
    }
    const bool last = it.isAtEnd();
    FontSlot& used = (hasBigFont && it.isBigFontChar()) ? bigFont : font;
    FontSlot& other = (&used == &font) ? bigFont : font;
    int second = 0;
    bool lastAfterPair = last;
    if (code >= 0xD800 && code <= 0xDFFF && used.pTtf && used.pTtf->supportsSurrogatePairs() &&
        !last)
    {
      second = it.nextChar();
      lastAfterPair = it.isAtEnd();
    }
    OdGePoint2d advance(0.0, 0.0);
    drawer.draw(used, code, second, advance, props);
    props.setLastChar(OdUInt32(second ? second : code));

    if ((style.flags() & OdGiTextStyle::kUseCharacterSpacing) && !lastAfterPair)
    {
      const bool replace = (style.flags() & OdGiTextStyle::kCharacterSpacingMode) != 0;
      if (style.isVertical())
      {
        const double s = -(style.characterSpacing() * size * widthFactor / used.yScale);
        advance.y = replace ? s : advance.y + s;
      }
      else
      {
        const double s = style.characterSpacing() * size * widthFactor / used.xScale;
        advance.x = replace ? s : advance.x + s;
      }
    }
    used.matrix.postMultBy(OdGeMatrix3d::translation(OdGeVector3d(advance.x, advance.y, 0.0)));
    if (other.pFont)
    {
      const double ratio = used.xScale / other.xScale;
      other.matrix.postMultBy(
          OdGeMatrix3d::translation(OdGeVector3d(advance.x * ratio, advance.y * ratio, 0.0)));
    }
    if (lastAfterPair) break;
  }
}

// Restores what drawing text through a draw object changes, on every exit.
class DrawStateGuard
{
 public:
  explicit DrawStateGuard(OdGiCommonDraw& draw)
      : m_traits(draw.subEntityTraits()), m_geometry(draw.rawGeometry())
  {
    m_lineType = m_traits.lineType();
    m_thickness = m_traits.thickness();
  }
  ~DrawStateGuard()
  {
    // Destructors must not throw; a failing sink leaves the rest restored.
    try
    {
      if (m_bThicknessSet) m_traits.setThickness(m_thickness);
    }
    catch (...)
    {
    }
    try
    {
      if (m_bLineTypeSet) m_traits.setLineType(m_lineType);
    }
    catch (...)
    {
    }
    try
    {
      if (m_bPushed) m_geometry.popModelTransform();
    }
    catch (...)
    {
    }
  }
  void clearLineType()
  {
    m_traits.setLineType(nullptr);
    m_bLineTypeSet = true;
  }
  double thickness() const { return m_thickness; }
  void setThickness(double thickness)
  {
    m_bThicknessSet = true;
    m_traits.setThickness(thickness);
  }
  void pushModelTransform(const OdGeMatrix3d& xfm)
  {
    m_geometry.pushModelTransform(xfm);
    m_bPushed = true;
  }

 private:
  OdGiSubEntityTraits& m_traits;
  OdGiGeometry& m_geometry;
  OdDbStub* m_lineType = nullptr;
  double m_thickness = 0.0;
  bool m_bLineTypeSet = false;
  bool m_bThicknessSet = false;
  bool m_bPushed = false;
};

// One pushed model transform, popped on every exit.
class ScopedModelTransform
{
 public:
  ScopedModelTransform(OdGiGeometry& geometry, const OdGeMatrix3d& xfm) : m_geometry(geometry)
  {
    m_geometry.pushModelTransform(xfm);
  }
  ~ScopedModelTransform()
  {
    try
    {
      m_geometry.popModelTransform();
    }
    catch (...)
    {
    }
  }
  ScopedModelTransform(const ScopedModelTransform&) = delete;
  ScopedModelTransform& operator=(const ScopedModelTransform&) = delete;

 private:
  OdGiGeometry& m_geometry;
};

// Characters through a draw object, each under its font's pushed matrix.
class DrawableCharDrawer : public CharDrawer
{
 public:
  explicit DrawableCharDrawer(OdGiCommonDraw& draw) : m_draw(draw) {}
  void draw(FontSlot& slot, int code, int second, OdGePoint2d& advance,
            const OdTextCharProps& props) override
  {
    ScopedModelTransform push(m_draw.rawGeometry(), slot.matrix);
    if (slot.pShx)
      slot.pShx->drawCharacterInSequence(code, advance, &m_draw, props, slot.handle());
    else if (slot.pTtf && second)
      slot.pTtf->drawCharacterPair(code, second, advance, &m_draw, props);
    else
      slot.pFont->drawCharacter(code, advance, &m_draw, props);
  }

 private:
  OdGiCommonDraw& m_draw;
};

// Characters into a conveyor: the transform node takes the character's matrix.
class ConveyorCharDrawer : public CharDrawer
{
 public:
  ConveyorCharDrawer(OdGiXformImpl& xform, OdGiConveyorEntryPoint& entry, const OdGeMatrix3d& cs)
      : m_xform(xform), m_entry(entry), m_cs(cs)
  {
  }
  void draw(FontSlot& slot, int code, int second, OdGePoint2d& advance,
            const OdTextCharProps& props) override
  {
    m_xform.setTransform(m_cs * slot.matrix);
    OdGiConveyorGeometry* pGeometry = &m_entry.geometry();
    if (slot.pShx)
      slot.pShx->drawCharacterInSequence(code, advance, pGeometry, props, slot.handle());
    else if (slot.pTtf && second)
      slot.pTtf->drawCharacterPair(code, second, advance, pGeometry, props);
    else
      slot.pFont->drawCharacter(code, advance, pGeometry, props);
  }

 private:
  OdGiXformImpl& m_xform;
  OdGiConveyorEntryPoint& m_entry;
  const OdGeMatrix3d& m_cs;
};

// The characters the call covers: null for nothing to draw.
bool textLength(const OdChar* msg, OdInt32 length, int& count)
{
  if (!msg || length == 0 || length < -1) return false;
  if (length == -1)
  {
    count = -1;
    return msg[0] != 0;
  }
  count = length;
  return true;
}
}  // namespace

void OdGiDefaultContext::defaultTextStyle(OdGiTextStyle& textStyle)
{
  textStyle.set(OdString(L"simplex.shx"), OdString(), false, false, false, 1.0, 1.0, 0.0, 0.0,
                false, false);
}

void OdGiDefaultContext::drawShape(OdGiCommonDraw* pDraw, OdGePoint3d& position, int shapeNumber,
                                   const OdGiTextStyle* pTextStyle)
{
  const OdChar text[2] = {OdChar(shapeNumber), 0};
  drawText(pDraw, position, text, 1, pTextStyle, kShapeNumber);
}

void OdGiDefaultContext::drawShape(OdGiConveyorGeometry* pGeometry, const OdGePoint3d& position,
                                   const OdGeVector3d& direction, const OdGeVector3d& upVector,
                                   int shapeNumber, const OdGiTextStyle* pTextStyle,
                                   const OdGeVector3d* pExtrusion)
{
  const OdChar text[2] = {OdChar(shapeNumber), 0};
  drawText(pGeometry, position, direction, upVector, text, 1, true, pTextStyle, pExtrusion);
}

void OdGiDefaultContext::drawText(OdGiCommonDraw* pDraw, OdGePoint3d& position, const OdChar* msg,
                                  OdInt32 length, const OdGiTextStyle* pTextStyle, OdUInt32 flags)
{
  int count = 0;
  if (!pDraw || !pTextStyle || !textLength(msg, length, count)) return;
  const OdGiTextStyle& style = *pTextStyle;
  OdFont* pFont = style.getFont();
  if (!pFont) return;
  OdFont* pBigFont = style.getBigFont();
  const bool raw = (flags & kRawText) != 0;

  DrawStateGuard guard(*pDraw);
  guard.clearLineType();

  // Font matrices: font units to the style's size and width.
  const double k = style.textSize() / aboveOf(pFont);
  const double kb = pBigFont ? style.textSize() / aboveOf(pBigFont) : 1.0;
  const double wf = style.xScale();
  OdGeMatrix3d F = OdGeMatrix3d::scaling(OdGeScale3d(k * wf, k, k), OdGePoint3d::kOrigin);
  OdGeMatrix3d B = pBigFont
                       ? OdGeMatrix3d::scaling(OdGeScale3d(kb * wf, kb, kb), OdGePoint3d::kOrigin)
                       : OdGeMatrix3d();
  const double a = style.obliquingAngle();
  if (a != 0.0 && (a <= kMaxObliquing || kTwoPi - a <= kMaxObliquing))
  {
    OdGeMatrix3d shear;
    shear.entry[0][1] = std::tan(a);
    F.preMultBy(shear);
    B.preMultBy(shear);
  }
  if (style.isBackward() || style.isUpsideDown())
  {
    OdGeMatrix3d mirror;
    if (style.isBackward()) mirror.entry[0][0] = -1.0;
    if (style.isUpsideDown()) mirror.entry[1][1] = -1.0;
    F.preMultBy(mirror);
    B.preMultBy(mirror);
  }

  OdTextIterator it(msg, count, raw, int(style.codePage()), pFont, pBigFont);
  it.setAcceptPercentV((flags & kNoPercentV) == 0);

  const double t = guard.thickness();
  if (std::fabs(t) > 1e-10) guard.setThickness(t / k);

  OdGiGeometry& geometry = pDraw->rawGeometry();
  const OdGeMatrix3d modelToWorld = geometry.getModelToWorldTransform();
  F.preMultBy(modelToWorld);
  B.preMultBy(modelToWorld);
  const OdGeMatrix3d worldToModel = geometry.getWorldToModelTransform();
  if (!worldToModel.isEqualTo(OdGeMatrix3d::kIdentity)) guard.pushModelTransform(worldToModel);

  const bool extents = pDraw->regenType() == kOdGiForExtents;
  OdTextCharProps props = makeProps(*this, style, flags, raw || extents);
  if (OdGiContext* pCtx = pDraw->context())
  {
    props.setTextQuality(OdUInt16(std::min<OdUInt32>(pCtx->textQuality(), 100)));
    props.setFlag(0x100, pCtx->contextOption());
  }

  FontSlot font, bigFont;
  font.set(pFont, F, k * wf, k);
  if (pBigFont) bigFont.set(pBigFont, B, kb * wf, kb);
  DrawableCharDrawer drawer(*pDraw);

  if ((flags & kShapeNumber) && font.pShx)
  {
    // One shape, drawn where the text starts; the position does not advance.
    OdGePoint2d advance;
    drawer.draw(font, int(msg[0]), 0, advance, props);
  }
  else
    runCharacterLoop(it, style, props, raw, font, bigFont, drawer);

  position = font.matrix * OdGePoint3d::kOrigin;
}

void OdGiDefaultContext::drawTextOfHeight(OdGiCommonDraw* pDraw, OdGePoint3d& position,
                                          const OdString& msg, double height)
{
  if (!pDraw) return;
  OdGiTextStyle style;
  defaultTextStyle(style);
  style.setTextSize(height);
  style.setFlags(OdUInt16(style.flags() | OdGiTextStyle::kFontsLoaded));
  pDraw->rawGeometry().text(position, OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, msg.c_str(),
                            msg.getLength(), true, &style);
}

void OdGiDefaultContext::drawText(OdGiConveyorGeometry* pGeometry, const OdGePoint3d& position,
                                  const OdGeVector3d& direction, const OdGeVector3d& upVector,
                                  const OdChar* msg, OdInt32 length, bool raw,
                                  const OdGiTextStyle* pTextStyle, const OdGeVector3d* pExtrusion)
{
  int count = 0;
  if (!pGeometry || !pTextStyle || !textLength(msg, length, count)) return;
  const OdGiTextStyle& style = *pTextStyle;
  OdFont* pFont = style.getFont();
  if (!pFont) return;
  OdFont* pBigFont = style.getBigFont();

  // The text's plane: x along the direction, y along the up vector.
  OdGeVector3d normal = direction.crossProduct(upVector);
  if (!normal.isZeroLength()) normal.normalize();
  OdGeMatrix3d cs;
  cs.setCoordSystem(position, direction, upVector, normal);

  OdGiConveyorEntryPoint entry;
  OdStaticRxObject<OdGiXformImpl> xform;
  AddExtrusion extrusion(style.isShxFont() ? pExtrusion : nullptr);
  extrusion.output().setDestGeometry(*pGeometry);
  extrusion.input().addSourceNode(xform.output());
  xform.input().addSourceNode(entry);
  // The transform node's entry changes with its matrix; keep the entry point on it.
  ConveyorCharDrawer drawer(xform, entry, cs);

  const double k = 1.0 / aboveOf(pFont);
  const double kb = pBigFont ? 1.0 / aboveOf(pBigFont) : 1.0;
  FontSlot font, bigFont;
  font.set(pFont, OdGeMatrix3d::scaling(k, OdGePoint3d::kOrigin), k, k);
  if (pBigFont) bigFont.set(pBigFont, OdGeMatrix3d::scaling(kb, OdGePoint3d::kOrigin), kb, kb);

  OdTextIterator it(msg, count, raw, int(style.codePage()), pFont, pBigFont);
  OdTextCharProps props = makeProps(*this, style, 0, raw);
  props.setTextQuality(OdUInt16(std::min<OdUInt32>(textQuality(), 100)));
  props.setFlag(0x100, contextOption());

  runCharacterLoop(it, style, props, raw, font, bigFont, drawer);
}

void OdGiDefaultContext::textExtentsBox(const OdGiTextStyle& textStyle, const OdChar* msg,
                                        int length, OdUInt32 flags, OdGePoint3d& min,
                                        OdGePoint3d& max, OdGePoint3d* pEndPos)
{
  const OdGiTextExtentsCache::Key key(textStyle, msg, length, flags);
  OdGiTextExtentsCache::Value value;
  if (OdGiTextExtentsCache::instance().lookup(key, value))
  {
    min = value.minPoint;
    max = value.maxPoint;
    if (pEndPos) *pEndPos = value.endPosition;
    return;
  }

  OdStaticRxObject<TextExtentsDraw> draw;
  draw.setContext(this);
  OdGiTextStyle style(textStyle);
  style.setBackward(false);
  style.setUpsideDown(false);
  OdGePoint3d endPos = OdGePoint3d::kOrigin;
  drawText(&draw, endPos, msg, length, &style, flags);
  draw.extentsOrOrigin(value.minPoint, value.maxPoint);
  value.endPosition = endPos;
  OdGiTextExtentsCache::instance().insert(key, value);
  min = value.minPoint;
  max = value.maxPoint;
  if (pEndPos) *pEndPos = endPos;
}

void OdGiDefaultContext::shapeExtentsBox(const OdGiTextStyle& textStyle, int shapeNumber,
                                         OdGePoint3d& min, OdGePoint3d& max)
{
  OdStaticRxObject<TextExtentsDraw> draw;
  draw.setContext(this);
  OdGiTextStyle style(textStyle);
  style.setBackward(false);
  style.setUpsideDown(false);
  OdGePoint3d endPos = OdGePoint3d::kOrigin;
  drawShape(&draw, endPos, shapeNumber, &style);
  draw.extentsOrOrigin(min, max);
}

OdDbStub* OdGiDefaultContext::idFromHandle(const OdDbHandle& handle) const
{
  OdDbBaseDatabase* pDb = database();
  if (!pDb || !OdDbBaseDatabasePE::classDesc()) return nullptr;
  OdRxObject* pX = pDb->queryInterface(OdDbBaseDatabasePE::classDesc());
  if (!pX) return nullptr;
  OdDbBaseDatabasePEPtr pPE(static_cast<OdDbBaseDatabasePE*>(pX), kOdRxObjAttach);
  return pPE->getObjectId(pDb, handle);
}

OdDbHandle OdGiDefaultContext::handleOfId(const OdDbStub* pId) const
{
  return pId ? pId->handle : OdDbHandle();
}

OdDbBaseDatabase* OdGiDefaultContext::databaseOfId(const OdDbStub* pId) const
{
  return pId ? pId->database : nullptr;
}

OdDbStub* OdGiDefaultContext::ownerOfId(const OdDbStub* pId) const
{
  return pId ? pId->owner : nullptr;
}
