// MText layout: placement of paragraphs and lines, fragments of the words, merging and drawing them.
#include <algorithm>
#include <cmath>

#include "DbMTextCodesMeasure.h"
#include "DbMTextLayout.h"
#include "OdFont.h"
#include "Ge/OdGeMatrix3d.h"
#include "Gi/OdGiGeometry.h"
#include "Gi/OdGiWorldGeometry.h"
#include "Gi/OdGiContext.h"
#include "OdDbDatabase.h"
#include "OdDbHostAppServices.h"
#include "Gi/OdGiSubEntityTraits.h"
#include "Gi/OdGiWorldDraw.h"

namespace
{
const double kTiny = 1e-10;

bool hasChars(const TextProps* r) { return r->m_textStart && r->m_textLength > 0; }

OdString trimmedRight(const OdString& text)
{
  int n = text.getLength();
  while (n > 0 && (text[n - 1] == L' ' || text[n - 1] == L'\t')) --n;
  return text.left(n);
}

// The decoration lines of a fragment drawn from `source` (measured) at its location.
void setDecorations(OdDbMTextFragment& f, const TextProps& source)
{
  TextRun run;
  run.m_style = source.m_style;
  run.m_position = f.location;
  run.setUnderlineFrom(source);
  run.setOverlineFrom(source);
  run.setStrikeFrom(source);
  f.underlined = run.m_hasUnderline;
  f.overlined = run.m_hasOverline;
  f.struckThrough = run.m_hasStrike;
  f.underlinePoints[0] = run.m_underlineStart;
  f.underlinePoints[1] = run.m_underlineEnd;
  f.overlinePoints[0] = run.m_overlineStart;
  f.overlinePoints[1] = run.m_overlineEnd;
  f.strikePoints[0] = run.m_strikeStart;
  f.strikePoints[1] = run.m_strikeEnd;
  // The lines are drawn apart from the text.
  f.style = run.m_style;
}

void transformFragment(OdDbMTextFragment& f, const OdGeMatrix3d& m)
{
  f.location.transformBy(m);
  for (OdGePoint3d* p : {&f.underlinePoints[0], &f.underlinePoints[1], &f.overlinePoints[0],
                         &f.overlinePoints[1], &f.strikePoints[0], &f.strikePoints[1], &f.box[0], &f.box[1],
                         &f.box[2], &f.box[3]})
    p->transformBy(m);
}

bool sameFragmentFormat(const OdDbMTextFragment& a, const OdDbMTextFragment& b)
{
  const OdGiTextStyle& s = a.style;
  const OdGiTextStyle& t = b.style;
  return s.textSize() == t.textSize() && s.xScale() == t.xScale() && s.obliquingAngle() == t.obliquingAngle() &&
         s.trackingPercent() == t.trackingPercent() && s.getFont() == t.getFont() &&
         s.getBigFont() == t.getBigFont() && s.flags() == t.flags() && a.color == b.color &&
         a.underlined == b.underlined && a.overlined == b.overlined && a.struckThrough == b.struckThrough &&
         std::fabs(a.location.y - b.location.y) <= kTiny && std::fabs(a.location.z - b.location.z) <= kTiny;
}
}  // namespace

void OdMTextLayout::emitWord(const OdMTextWord& word, bool lastWord, bool paragraphStart, double x, double y,
                             OdDbMTextFragmentArray& fragments)
{
  if (word.runs.isEmpty()) return;
  const TextProps* first = word.runs.first();
  OdDbMTextFragment f;
  f.style = first->m_style;
  f.color = first->m_color;
  f.location = OdGePoint3d(x, y, m_data.location.z);
  f.paragraphStart = paragraphStart;
  if (first->m_lineBreak || first->m_paragraphBreak || first->m_columnBreak)
  {
    f.columnBreak = first->m_columnBreak;
    fragments.push_back(f);
    return;
  }
  if (first->m_isStacked)
  {
    TextProps stacked = *first;
    stacked.m_position = f.location;
    TextRun upper, lower;
    stacked.splitStack(upper, lower);
    bool firstPart = true;
    for (const TextRun* half : {&upper, &lower})
    {
      if (half->m_text.isEmpty()) continue;
      OdDbMTextFragment part = f;
      part.paragraphStart = paragraphStart && firstPart;
      firstPart = false;
      part.style = half->m_style;
      part.text = half->m_text;
      part.location = half->m_position;
      part.underlined = half->m_hasUnderline;
      part.underlinePoints[0] = half->m_underlineStart;
      part.underlinePoints[1] = half->m_underlineEnd;
      fragments.push_back(part);
    }
    return;
  }
  OdString text;
  for (const TextProps* r : word.runs)
    if (hasChars(r)) text += r->fragmentText();
  f.tab = first->m_tab;
  f.field = first->m_isField;
  f.text = text;
  const bool decorated = first->m_style.isUnderlined() || first->m_style.isOverlined() ||
                         (first->m_style.flags() & 0x0200) != 0 || first->m_hasStrike;
  if (decorated && (!text.isEmpty() || f.tab))
  {
    TextProps measured = *first;
    OdString joined = lastWord ? trimmedRight(text) : text;
    if (f.tab)
    {
      // The tab's line covers the tab's advance.
      measured.m_underlineFrom = measured.m_overlineFrom = 0.0;
      measured.m_underlineTo = measured.m_overlineTo = first->m_extWidth;
      setDecorations(f, measured);
    }
    else if (!joined.isEmpty())
    {
      measured.m_text = joined;
      measured.m_textStart = measured.m_text.c_str();
      measured.m_textLength = measured.m_text.getLength();
      measured.measure(m_pDb, false);
      setDecorations(f, measured);
    }
  }
  fragments.push_back(f);
}

double OdMTextLayout::emitJustifiedWord(const OdMTextWord& word, int kind, double extra, bool paragraphStart,
                                       double x, double y, OdDbMTextFragmentArray& fragments)
{
  bool first = paragraphStart;
  auto emitPiece = [&](const TextProps& format, const OdString& text) -> double {
    TextProps piece = format;
    piece.m_text = text;
    piece.m_textStart = piece.m_text.c_str();
    piece.m_textLength = piece.m_text.getLength();
    piece.measure(m_pDb, false);
    OdMTextWord one;
    one.runs.push_back(&piece);
    emitWord(one, false, first, x, y, fragments);
    first = false;
    return piece.m_extWidth;
  };
  if (kind == 5)
  {
    for (const TextProps* r : word.runs)
    {
      if (!hasChars(r) || r->m_isStacked || r->m_tab)
      {
        OdMTextWord one;
        one.runs.push_back(const_cast<TextProps*>(r));
        emitWord(one, false, first, x, y, fragments);
        first = false;
        x += r->m_extWidth + (r->m_isStacked ? extra : 0.0);
        continue;
      }
      const OdString text = r->fragmentText();
      for (int k = 0; k < text.getLength(); ++k) x += emitPiece(*r, text.mid(k, 1)) + extra;
    }
    return x;
  }
  // Pieces cut after each run whose text ends in blanks.
  OdString pending;
  const TextProps* pFormat = nullptr;
  for (const TextProps* r : word.runs)
  {
    if (!hasChars(r) || r->m_isStacked || r->m_tab)
    {
      if (pFormat) x += emitPiece(*pFormat, pending);
      pending.empty();
      pFormat = nullptr;
      OdMTextWord one;
      one.runs.push_back(const_cast<TextProps*>(r));
      emitWord(one, false, first, x, y, fragments);
      first = false;
      x += r->m_extWidth;
      continue;
    }
    if (!pFormat) pFormat = r;
    const OdString text = r->fragmentText();
    pending += text;
    int trailing = 0;
    while (trailing < text.getLength() && text[text.getLength() - 1 - trailing] == L' ') ++trailing;
    if (trailing > 0)
    {
      x += emitPiece(*pFormat, pending) + trailing * extra;
      pending.empty();
      pFormat = nullptr;
    }
  }
  if (pFormat && !pending.isEmpty()) x += emitPiece(*pFormat, pending);
  return x;
}

void OdMTextLayout::placeLine(const OdMTextParagraph& paragraph, const OdMTextLine& line, bool firstLine,
                              double x, double& y, bool centred, bool right, OdDbMTextFragmentArray& fragments)
{
  const ParagraphProps& fmt = paragraph.format;
  const double Lw = line.width();
  const double I = firstLine ? fmt.firstLineStart() : fmt.leftIndent();
  const int kind = fmt.isAlignmentSet() ? fmt.alignment() : 0;
  const bool justify = kind == 5 || (kind == 4 && !line.lastOfParagraph);
  const double w = m_data.width;
  if (justify)
  {
    if (centred)
      x -= w / 2.0;
    else if (right)
      x -= w;
    else
      x += line.xOffset;
  }
  else if (centred)
    x -= fmt.hasNegativeFirstLineIndent() ? (Lw - I) / 2.0 : Lw / 2.0;
  else if (right)
    x -= Lw;
  else
    x += line.xOffset;
  y -= line.pitch;
  if (justify)
  {
    const double wp = w - fmt.rightIndent();
    const double E = wp - Lw - I;
    // Characters and blanks, the last word's trailing blanks cut off.
    int characters = 0, blanks = 0;
    for (unsigned i = 0; i < line.words.size(); ++i)
    {
      OdString text;
      for (const TextProps* r : line.words[i].runs)
      {
        if (r->m_isStacked)
          characters += std::max(r->m_stack.m_upper.length(), r->m_stack.m_lower.length());
        else if (hasChars(r))
          text += r->fragmentText();
      }
      if (i + 1 == line.words.size()) text = trimmedRight(text);
      characters += text.getLength();
      for (int k = 0; k < text.getLength(); ++k)
        if (text[k] == L' ') ++blanks;
    }
    double extra = 0.0;
    if (kind == 5 && characters > 1) extra = E / (characters - 1);
    if (kind == 4 && blanks > 0) extra = E / blanks;
    if (extra > kTiny && std::isfinite(extra))
    {
      const unsigned before = fragments.size();
      for (unsigned i = 0; i < line.words.size(); ++i)
        x = emitJustifiedWord(line.words[i], kind, extra, firstLine && i == 0, x, y, fragments);
      if (fragments.size() > before)
      {
        fragments.last().lineEnd = true;
        fragments.last().text = trimmedRight(fragments.last().text);
      }
      return;
    }
    if (kind == 5 || (kind == 4 && wp < Lw))
    {
      x += wp / 2.0;
      centred = true;
    }
    if (centred)
      x -= Lw / 2.0;
    else if (right)
      x -= Lw;
  }

  OdDbMTextFragmentArray scratch;
  OdDbMTextFragmentArray& out = oddbMTextFragmentMerging() ? scratch : fragments;
  const unsigned lineFirst = fragments.size();
  for (unsigned i = 0; i < line.words.size(); ++i)
  {
    OdMTextWord word = line.words[i];
    word.measure(i == 0);
    word.advance += word.leftOverhang;
    x -= word.leadOffset;
    double wy = y;
    if (word.vAlign != 0)
    {
      const double cap = line.maxTextSize;
      wy += (word.vAlign == 1 ? 0.5 : 1.0) * (cap - word.height);
    }
    emitWord(word, i + 1 == line.words.size(), firstLine && i == 0, x, wy, out);
    x += word.advance;
  }
  if (&out == &scratch) mergeFragments(scratch, fragments);
  // Blanks at the end of the line carry no lines; the last visible text's
  // lines end at its last visible character; the last fragment ends the line.
  if (fragments.size() <= lineFirst) return;
  for (unsigned i = fragments.size(); i-- > lineFirst;)
  {
    OdDbMTextFragment& f = fragments[i];
    if (!f.tab && trimmedRight(f.text).isEmpty())
    {
      f.underlined = f.overlined = false;
      continue;
    }
    if (i + 1 < fragments.size() && (f.underlined || f.overlined) && !f.tab)
    {
      TextProps props;
      props.m_style = f.style;
      props.m_style.setUnderlined(f.underlined);
      props.m_style.setOverlined(f.overlined);
      props.m_text = trimmedRight(f.text);
      props.m_textStart = props.m_text.c_str();
      props.m_textLength = props.m_text.getLength();
      props.measure(m_pDb, false);
      const bool struck = f.struckThrough;
      const OdGePoint3d strike[2] = {f.strikePoints[0], f.strikePoints[1]};
      f.text = props.m_text;
      setDecorations(f, props);
      f.struckThrough = struck;
      f.strikePoints[0] = strike[0];
      f.strikePoints[1] = strike[1];
    }
    break;
  }
  OdDbMTextFragment& last = fragments.last();
  last.lineEnd = true;
  last.text = trimmedRight(last.text);
}

void OdMTextLayout::placeParagraph(const OdMTextParagraph& paragraph, double& x0, double& y, bool& centred,
                                   bool& right, OdDbMTextFragmentArray& fragments)
{
  const ParagraphProps& fmt = paragraph.format;
  const double w = m_data.width;
  double x = x0;
  y -= fmt.spaceBefore();
  if (fmt.isAlignmentSet())
  {
    switch (fmt.alignment())
    {
      case 2:
        if (right)
          x -= w / 2.0;
        else if (!centred)
          x += w / 2.0;
        centred = true;
        right = false;
        x -= (fmt.rightIndent() - fmt.leftIndent()) / 2.0;
        break;
      case 3:
        if (centred)
          x += w / 2.0;
        else if (!right)
          x += w;
        right = true;
        centred = false;
        x -= fmt.rightIndent();
        break;
      case 1:
        if (centred)
          x -= w / 2.0;
        else if (right)
          x -= w;
        centred = right = false;
        break;
      default: break;
    }
  }
  else if (!fmt.hasNegativeFirstLineIndent())
  {
    if (right)
      x -= fmt.rightIndent();
    else if (centred)
      x -= (fmt.rightIndent() - fmt.leftIndent()) / 2.0;
  }
  for (unsigned i = 0; i < paragraph.lines.size(); ++i)
    placeLine(paragraph, paragraph.lines[i], i == 0, x, y, centred, right, fragments);
  y -= fmt.spaceAfter();
}

void OdMTextLayout::layoutHorizontal(const OdGiTextStyle& baseStyle, const OdCmEntityColor& color,
                                     OdDbMTextFragmentArray& fragments)
{
  m_data.verticalLayout = 0;
  parse(baseStyle, color);
  groupWords();
  computeExtents();
  const double H = m_data.actualHeight;
  const int attachment = m_data.attachment;
  const double x0 = m_data.location.x;
  double y = m_data.location.y;
  if (attachment >= 4 && attachment <= 6) y += H / 2.0;
  if (attachment >= 7 && attachment <= 9) y += H;
  // Lines are aligned one by one against the location's x.
  bool centred = attachment == 2 || attachment == 5 || attachment == 8;
  bool right = attachment == 3 || attachment == 6 || attachment == 9;
  const unsigned start = fragments.size();
  for (const OdMTextParagraph& p : m_paragraphs)
  {
    bool c = centred, r = right;
    double x = x0;
    placeParagraph(p, x, y, c, r, fragments);
  }
  if (fragments.size() > start) fragments.last().lineEnd = false;

  OdGeVector3d xAxis = m_data.direction, zAxis = m_data.normal;
  if (xAxis.isZeroLength()) xAxis = OdGeVector3d::kXAxis;
  if (zAxis.isZeroLength()) zAxis = OdGeVector3d::kZAxis;
  xAxis.normalize();
  zAxis.normalize();
  OdGeVector3d yAxis = zAxis.crossProduct(xAxis);
  if (yAxis.isZeroLength()) return;
  yAxis.normalize();
  OdGeMatrix3d C;
  C.setCoordSystem(OdGePoint3d::kOrigin, xAxis, yAxis, zAxis);
  const OdGePoint3d plane(m_data.location.x, m_data.location.y, m_data.location.z);
  const OdGeMatrix3d M = OdGeMatrix3d::translation(plane.asVector()) * C *
                         OdGeMatrix3d::translation(-plane.asVector());
  if (!M.isEqualTo(OdGeMatrix3d::kIdentity))
    for (unsigned i = start; i < fragments.size(); ++i) transformFragment(fragments[i], M);
  if (m_pDb) computeFieldBoxes(m_pDb, m_data, fragments);
}

void OdMTextLayout::computeFieldBoxes(OdDbDatabase* pDb, const OdMTextRendererData& data,
                                     OdDbMTextFragmentArray& fragments)
{
  OdGeVector3d xAxis = data.direction, zAxis = data.normal;
  if (xAxis.isZeroLength()) xAxis = OdGeVector3d::kXAxis;
  if (zAxis.isZeroLength()) zAxis = OdGeVector3d::kZAxis;
  xAxis.normalize();
  zAxis.normalize();
  OdGeVector3d yAxis = zAxis.crossProduct(xAxis);
  if (yAxis.isZeroLength()) return;
  yAxis.normalize();
  for (OdDbMTextFragment& f : fragments)
  {
    if (f.tab || f.text.isEmpty() || !f.field) continue;
    const OdString text = trimmedRight(f.text);
    OdGePoint3d lo, hi, end;
    odMTextTextExtents(pDb, f.style, text.c_str(), text.getLength(), kMTextExtentsDecorations, lo, hi, end);
    const double x0 = std::min(lo.x, 0.0);
    const double x1 = end.x;
    double bottom = 0.0, top = 0.0;
    const OdFont* pFont = f.style.getFont();
    if (!pFont || pFont->isShxFont() || !(pFont->getAbove() > 0.0))
    {
      const OdString probe(L"Ay/");
      odMTextTextExtents(pDb, f.style, probe.c_str(), probe.getLength(), kMTextExtentsDecorations, lo, hi, end);
      bottom = lo.y;
      top = hi.y;
    }
    else
    {
      const double h = f.style.textSize();
      bottom = -std::fabs(h * pFont->getBelow() / pFont->getAbove());
      top = bottom + h * pFont->getHeight() / pFont->getAbove();
    }
    OdGePoint3d corners[4] = {OdGePoint3d(x0, bottom, 0.0), OdGePoint3d(x0, top, 0.0), OdGePoint3d(x1, top, 0.0),
                              OdGePoint3d(x1, bottom, 0.0)};
    const double angle = f.style.obliquingAngle();
    const double limit = 1.4835298641951802;
    if (angle != 0.0 && (angle < limit || angle > 2.0 * M_PI - limit))
      for (OdGePoint3d& p : corners) p.x += std::tan(angle) * p.y;
    OdGeMatrix3d cs;
    cs.setCoordSystem(f.location, xAxis, yAxis, zAxis);
    for (int i = 0; i < 4; ++i) f.box[i] = corners[i].transformBy(cs);
  }
}

void OdMTextLayout::mergeFragments(const OdDbMTextFragmentArray& from, OdDbMTextFragmentArray& to)
{
  for (unsigned i = 0; i < from.size(); ++i)
  {
    OdDbMTextFragment current = from[i];
    while (i + 1 < from.size())
    {
      const OdDbMTextFragment& next = from[i + 1];
      if (current.tab || next.tab || current.field || next.field || next.lineEnd || next.paragraphStart ||
          current.text.isEmpty() || next.text.isEmpty() || !sameFragmentFormat(current, next))
        break;
      current.text += next.text;
      current.underlinePoints[1] = next.underlinePoints[1];
      if (current.overlined) current.overlinePoints[1] = next.overlinePoints[1];
      if (current.struckThrough) current.strikePoints[1] = next.strikePoints[1];
      ++i;
    }
    to.push_back(current);
  }
}

void OdMTextLayout::drawFragments(OdGiWorldDraw* pDraw, OdDbDatabase* pEntityDb, const OdMTextRendererData& data,
                                  const OdDbMTextFragmentArray& fragments)
{
  if (!pDraw || fragments.isEmpty()) return;
  OdGeVector3d xAxis = data.direction, zAxis = data.normal;
  if (xAxis.isZeroLength()) xAxis = OdGeVector3d::kXAxis;
  if (zAxis.isZeroLength()) zAxis = OdGeVector3d::kZAxis;
  xAxis.normalize();
  zAxis.normalize();
  OdDbDatabase* pDb = pDraw->context() ? dynamic_cast<OdDbDatabase*>(pDraw->context()->database()) : nullptr;
  if (!pDb) pDb = pEntityDb;
  OdGiSubEntityTraits& traits = pDraw->subEntityTraits();
  OdDbStub* savedLinetype = traits.lineType();
  if (pDb) traits.setLineType(pDb->getLinetypeContinuousId());
  const OdGiRegenType regen = pDraw->regenType();
  const bool explode = regen == kOdGiForExplode;
  const bool shadeFields = regen != kOdGiForExtents && pDb && pDb->appServices() &&
                           pDb->appServices()->getFIELDDISPLAY() != 0;
  OdGiWorldGeometry& geometry = pDraw->geometry();
  for (const OdDbMTextFragment& f : fragments)
  {
    if (pDraw->regenAbort()) break;
    if (!f.tab && !f.text.isEmpty())
    {
      if (shadeFields && f.field)
      {
        OdCmEntityColor grey;
        grey.setRGB(192, 192, 192);
        traits.setTrueColor(grey);
        const OdGiFillType fill = traits.fillType();
        traits.setFillType(kOdGiFillAlways);
        geometry.polygon(4, f.box);
        traits.setFillType(fill);
      }
      traits.setTrueColor(f.color);
      OdGiTextStyle style = f.style;
      // Drawn for explode, the text carries its underline and overline itself.
      if (explode)
      {
        style.setUnderlined(f.underlined);
        style.setOverlined(f.overlined);
      }
      geometry.text(f.location, zAxis, xAxis, f.text.c_str(), f.text.getLength(), true, &style);
    }
    if (explode) continue;
    if (f.underlined) geometry.polyline(2, f.underlinePoints, nullptr, -1);
    if (f.overlined) geometry.polyline(2, f.overlinePoints, nullptr, -1);
    if (f.struckThrough) geometry.polyline(2, f.strikePoints, nullptr, -1);
  }
  traits.setLineType(savedLinetype);
}
