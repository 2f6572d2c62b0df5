// SHX glyph cache and character drawing: glyphs made once per character and replayed.
#include <cmath>

#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeVector3d.h"
#include "Gi/OdGiCommonDraw.h"
#include "Gi/OdGiConveyorGeometry.h"
#include "Gi/OdGiGeometry.h"
#include "OdShxFont.h"
#include "OdShxShapeInterpreter.h"
#include "OdTextCharProps.h"
#include "RxObjectImpl.h"
#include "SequenceHandle.h"

namespace
{
bool isOne(double scale)
{
  return std::fabs(scale - 1.0) <= 1e-10;
}

// Codes outside the 16-bit range of an SHX index are characters the font lacks.
OdUInt16 shxCode(int character)
{
  return character >= 0 && character <= 0xFFFF ? OdUInt16(character) : OdUInt16('?');
}

OdGePoint3d to3d(const OdGePoint2d& point)
{
  return OdGePoint3d(point.x, point.y, 0.0);
}

// Heights of the text lines relative to the font's above value.
const double kUnderlineY = -0.2;
const double kOverlineY = 1.2;
const double kStrikeY = 0.5;
const double kLineStartX = -0.15;

// Sends the underline, overline and strike-through segments the flags ask for,
// each as a two-point polyline, in that order.
template <class Sink>
void sendTextLines(Sink sink, double above, double advanceX, const OdTextCharProps& props)
{
  const double x0 = kLineStartX * above;
  const double x1 = x0 + advanceX;
  OdGePoint3d line[2];
  const OdUInt16 kinds[3] = {OdTextCharProps::kUnderlined, OdTextCharProps::kOverlined,
                             OdTextCharProps::kStrikethrough};
  const double heights[3] = {kUnderlineY, kOverlineY, kStrikeY};
  for (int i = 0; i < 3; ++i)
  {
    if (!props.hasFlag(kinds[i])) continue;
    line[0].set(x0, heights[i] * above, 0.0);
    line[1].set(x1, heights[i] * above, 0.0);
    sink(line);
  }
}
}  // namespace

SequenceHandlePtr odCreateSequenceHandle(OdFont*)
{
  return OdRxObjectImpl<SequenceHandle>::createObject();
}

OdShxGlyph* OdShxFont::getGlyph(OdUInt16 code, const OdTextCharProps& props, bool keepCached,
                                SequenceHandle* pHandle, OdResult* pResult)
{
  if (pResult != nullptr) *pResult = eOk;
  OdMutexAutoLock<OdMutex> lock(*this);
  double& xScale = pHandle != nullptr ? pHandle->m_xScale : m_carriedXScale;
  double& yScale = pHandle != nullptr ? pHandle->m_yScale : m_carriedYScale;
  if (code == 0)
  {
    xScale = 1.0;
    yScale = 1.0;
    return nullptr;
  }
  IndexEntry* pEntry = findShape(code);
  if (pEntry == nullptr)
  {
    code = code == 160 ? OdUInt16(' ') : OdUInt16('?');
    pEntry = findShape(code);
    if (pEntry == nullptr) return nullptr;
  }

  const bool measuring = props.hasFlag(OdTextCharProps::kMeasuring);
  int slot = (props.hasFlag(OdTextCharProps::kVertical) ? kVerticalSlot : kPlainSlot) +
             (measuring ? 1 : 0);
  if (!pEntry->cache) pEntry->cache.reset(new OdShxGlyph[kNumGlyphSlots]);
  OdShxGlyph* pSlot = &pEntry->cache[slot];
  OdShxGlyph* pScratch = pHandle != nullptr ? &pHandle->m_scratch : nullptr;

  OdShxGlyph* pTarget;
  if (!isOne(xScale) || !isOne(yScale))
  {
    // Drawn under a scale a previous character left: never shared.
    slot = kScaledSlot;
    pTarget = pScratch != nullptr ? pScratch : &pEntry->cache[kScaledSlot];
  }
  else if (pSlot->valid)
  {
    if (!measuring || keepCached) return pSlot;
    pTarget = pScratch != nullptr ? pScratch : pSlot;
  }
  else
  {
    pTarget = (measuring && !keepCached && pScratch != nullptr) ? pScratch : pSlot;
  }

  // Regenerate. The record is not valid until the program has run through.
  pTarget->valid = false;
  pTarget->clearGeometry();
  OdShxShapeInterpreter interpreter(m_data, measuring);
  interpreter.m_props = props;
  if (!measuring)
  {
    interpreter.m_storeGeometry = true;
    interpreter.m_pOutput = pTarget;
  }
  interpreter.setEmptyExtents();
  interpreter.m_fontFlags = m_flags;
  interpreter.m_xScale = xScale;
  interpreter.m_yScale = yScale;
  OdGePoint2d endPoint(0.0, 0.0);
  const OdResult result = interpreter.drawShape(*this, code, endPoint, false);

  // A program that failed part way still ends somewhere: its partial geometry
  // gets extents and an advance, but the record is not reused.
  if (interpreter.m_hasGeometry)
  {
    pTarget->extMin = interpreter.m_extMin;
    pTarget->extMax = interpreter.m_extMax;
  }
  else
  {
    pTarget->extMin.set(0.0, 0.0);
    pTarget->extMax = measuring ? endPoint : OdGePoint2d(0.0, 0.0);
  }
  pTarget->advance = endPoint;
  pTarget->valid = result == eOk && slot != kScaledSlot && isOne(interpreter.m_xScale) &&
                   isOne(interpreter.m_yScale);
  xScale = interpreter.m_xScale;
  yScale = interpreter.m_yScale;
  if (pResult != nullptr) *pResult = result;
  return pTarget;
}

OdResult OdShxFont::drawCharacterInSequence(int character, OdGePoint2d& advance,
                                            OdGiConveyorGeometry* pGeometry,
                                            const OdTextCharProps& props, SequenceHandle* pHandle)
{
  // The glyph is read under the lock so that no other thread regenerates it meanwhile.
  OdMutexAutoLock<OdMutex> lock(*this);
  OdResult result = eOk;
  const OdShxGlyph* pGlyph = getGlyph(shxCode(character), props, false, pHandle, &result);
  if (pGlyph == nullptr)
  {
    advance.set(0.0, 0.0);
    return eCharacterNotFound;
  }
  advance = pGlyph->advance;
  if (pGeometry != nullptr)
  {
    const OdGeVector3d normal = OdGeVector3d::kZAxis;
    const OdGePoint3d* pPoints = pGlyph->contours.points().asArrayPtr();
    for (int count : pGlyph->contours.counts())
    {
      pGeometry->polylineProc(count, pPoints, &normal, nullptr, kNullSubentIndex);
      pPoints += count;
    }
    for (const OdShxGlyph::Arc& arc : pGlyph->arcs)
      pGeometry->circArc3ptProc(to3d(arc.start), to3d(arc.middle), to3d(arc.end), kOdGiArcSimple,
                                nullptr);
    for (const OdShxGlyph::Circle& circle : pGlyph->circles)
      pGeometry->circleProc(to3d(circle.center), circle.radius, normal, nullptr);
    sendTextLines([pGeometry, &normal](const OdGePoint3d* pLine)
                  { pGeometry->polylineProc(2, pLine, &normal, nullptr, kNullSubentIndex); },
                  m_above, advance.x, props);
  }
  advance.x *= props.trackingFactor();
  return result;
}

OdResult OdShxFont::drawCharacterInSequence(int character, OdGePoint2d& advance,
                                            OdGiCommonDraw* pDraw, const OdTextCharProps& props,
                                            SequenceHandle* pHandle)
{
  const bool forExtents = pDraw != nullptr && pDraw->regenType() == kOdGiForExtents;
  OdMutexAutoLock<OdMutex> lock(*this);
  OdResult result = eOk;
  const OdShxGlyph* pGlyph = getGlyph(shxCode(character), props, forExtents, pHandle, &result);
  if (pGlyph == nullptr)
  {
    advance.set(0.0, 0.0);
    return eCharacterNotFound;
  }
  advance = pGlyph->advance;
  if (pDraw != nullptr)
  {
    OdGiGeometry& geometry = pDraw->rawGeometry();
    const OdGeVector3d normal = OdGeVector3d::kZAxis;
    // Extents drawing keeps one two-point buffer for the diagonal and the lines.
    OdGePoint3d buffer[2];
    if (!forExtents)
    {
      const OdGePoint3d* pPoints = pGlyph->contours.points().asArrayPtr();
      for (int count : pGlyph->contours.counts())
      {
        geometry.polyline(count, pPoints, &normal, kNullSubentIndex);
        pPoints += count;
      }
      for (const OdShxGlyph::Arc& arc : pGlyph->arcs)
        geometry.circularArc(to3d(arc.start), to3d(arc.middle), to3d(arc.end), kOdGiArcSimple);
      for (const OdShxGlyph::Circle& circle : pGlyph->circles)
        geometry.circle(to3d(circle.center), circle.radius, normal);
    }
    else if (!pGlyph->extMax.isEqualTo(OdGePoint2d::kOrigin))
    {
      buffer[0].set(pGlyph->extMin.x, pGlyph->extMin.y, 0.0);
      buffer[1].set(pGlyph->extMax.x, pGlyph->extMax.y, 0.0);
      geometry.polyline(2, buffer, &normal, kNullSubentIndex);
    }

    const bool pointExtents = forExtents && pGlyph->extMin.isEqualTo(pGlyph->extMax);
    if (pointExtents)
    {
      // Only the heights matter for extents: the underline lowers the first
      // point and the overline raises the second, so together they span the
      // lines' heights.
      const double above = m_above;
      if (props.hasFlag(OdTextCharProps::kUnderlined))
      {
        buffer[0].y = kUnderlineY * above;
        geometry.polyline(2, buffer, &normal, kNullSubentIndex);
      }
      if (props.hasFlag(OdTextCharProps::kOverlined))
      {
        buffer[1].y = kOverlineY * above;
        geometry.polyline(2, buffer, &normal, kNullSubentIndex);
      }
      OdTextCharProps strikeOnly;
      strikeOnly.setFlags(props.flags() & OdTextCharProps::kStrikethrough);
      sendTextLines([&geometry, &normal](const OdGePoint3d* pLine)
                    { geometry.polyline(2, pLine, &normal, kNullSubentIndex); },
                    m_above, advance.x, strikeOnly);
    }
    else
    {
      sendTextLines([&geometry, &normal](const OdGePoint3d* pLine)
                    { geometry.polyline(2, pLine, &normal, kNullSubentIndex); },
                    m_above, advance.x, props);
    }
  }
  advance.x *= props.trackingFactor();
  return result;
}

OdResult OdShxFont::drawCharacter(int character, OdGePoint2d& advance, OdGiCommonDraw* pDraw,
                                  const OdTextCharProps& props)
{
  return drawCharacterInSequence(character, advance, pDraw, props, nullptr);
}

OdResult OdShxFont::drawCharacter(int character, OdGePoint2d& advance,
                                  OdGiConveyorGeometry* pGeometry, const OdTextCharProps& props)
{
  return drawCharacterInSequence(character, advance, pGeometry, props, nullptr);
}

void OdShxFont::getCharLines(int character, OdGePoint2d& advance, OdGePoint3d* pOverline,
                             OdGePoint3d* pUnderline, const OdTextCharProps& props)
{
  OdMutexAutoLock<OdMutex> lock(*this);
  const OdShxGlyph* pGlyph = getGlyph(shxCode(character), props, false, nullptr);
  if (pGlyph != nullptr)
  {
    advance = pGlyph->advance;
    const double x0 = kLineStartX * m_above;
    const double x1 = x0 + advance.x;
    if (props.hasFlag(OdTextCharProps::kUnderlined) && pUnderline != nullptr)
    {
      pUnderline[0].set(x0, kUnderlineY * m_above, 0.0);
      pUnderline[1].set(x1, kUnderlineY * m_above, 0.0);
    }
    if (props.hasFlag(OdTextCharProps::kOverlined) && pOverline != nullptr)
    {
      pOverline[0].set(x0, kOverlineY * m_above, 0.0);
      pOverline[1].set(x1, kOverlineY * m_above, 0.0);
    }
  }
  advance.x *= props.trackingFactor();
}
