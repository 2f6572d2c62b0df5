// MText layout: grouping runs into words, breaking lines, line pitch, placement and fragments.
#include "DbMTextLayout.h"

#include <algorithm>
#include <cmath>

#include "Ge/OdGeMatrix3d.h"
#include "OdDbDatabase.h"
#include "OdInputLimits.h"
#include "OdMTextIterator.h"

namespace
{
const double kTiny = 1e-10;
bool g_mergeFragments = true;

bool hasChars(const TextProps* r) { return r->m_textStart && r->m_textLength > 0; }
bool isMark(const TextProps* r) { return r->m_lineBreak || r->m_paragraphBreak || r->m_columnBreak; }
// Runs the layout made itself, or that the parser set apart, never merge into the previous run.
bool staysSeparate(const TextProps* r) { return r->m_reservedFlag1; }
double finiteOr0(double v) { return std::isfinite(v) ? v : 0.0; }
double runAdvance(const TextProps* r) { return finiteOr0(r->m_extWidth); }
double visibleEnd(const TextProps* r) { return hasChars(r) ? finiteOr0(r->m_extMax.x) : runAdvance(r); }
double textSize(const TextProps* r) { return r->m_style.textSize(); }
// The blank after the last visible character of a run.
double runTrailing(const TextProps* r, bool vertical)
{
  const double t = finiteOr0(r->m_trailingSpaces);
  if (t != 0.0 && !vertical) return t;
  return std::max(0.0, runAdvance(r) - visibleEnd(r));
}

void measureRun(TextProps* r, OdDbDatabase* pDb)
{
  if (hasChars(r) || r->m_isStacked) r->measure(pDb, false);
}
}  // namespace

void oddbSetMTextFragmentMerging(bool on) { g_mergeFragments = on; }
bool oddbMTextFragmentMerging() { return g_mergeFragments; }

// ---------------------------------------------------------------------------
// Words and lines

bool OdMTextWord::isTab() const { return !runs.isEmpty() && runs.first()->m_tab; }
bool OdMTextWord::isLineBreak() const { return !runs.isEmpty() && isMark(runs.first()); }

void OdMTextWord::measure(bool first)
{
  advance = width = leadOffset = leftOverhang = height = 0.0;
  vAlign = 0;
  if (runs.isEmpty()) return;
  for (const TextProps* r : runs)
  {
    double a = runAdvance(r);
    if (vertical && r->m_isStacked) a -= finiteOr0(r->m_endPos);
    advance += a;
  }
  width = advance;
  for (unsigned i = runs.size(); i-- > 0;)
  {
    if (runs[i]->m_tab) continue;
    width = advance - runTrailing(runs[i], vertical);
    break;
  }
  const TextProps* f = runs.first();
  if (first)
    leadOffset = hasChars(f) ? finiteOr0(f->m_extMin.x) : 0.0;
  else
  {
    const double bearing = hasChars(f) ? finiteOr0(f->m_extMin.x) : 0.0;
    leftOverhang = bearing < 0.0 ? -bearing : 0.0;
  }
  height = finiteOr0(f->m_lineHeight);
  vAlign = f->m_alignment == 2 ? 1 : (f->m_alignment == 3 ? 2 : 0);
}

void OdMTextLine::addWord(const OdMTextWord& word)
{
  const bool hadWords = !words.isEmpty();
  bool separated = false;
  OdMTextWord* pBuilding = nullptr;
  const TextProps* pPrevious = nullptr;
  for (TextProps* r : word.runs)
  {
    const bool keep = hasChars(r) || r->m_isStacked || r->m_tab || isMark(r);
    if (!keep) continue;
    // A run drawn in another format, a tab or what follows a tab starts a word of its own.
    bool separating = staysSeparate(r) || r->m_isStacked || r->m_tab || (pPrevious && pPrevious->m_tab);
    const TextProps* pLast = pPrevious;
    if (!pLast && hadWords && !words.last().runs.isEmpty()) pLast = words.last().runs.last();
    if (pLast && (pLast->m_isStacked || !r->sameFormat(*pLast, true))) separating = true;
    if (separating)
    {
      separated = true;
      words.push_back(OdMTextWord());
      pBuilding = &words.last();
    }
    else if (!pBuilding)
    {
      if (hadWords && !separated && !words.last().runs.isEmpty())
        pBuilding = &words.last();
      else
      {
        words.push_back(OdMTextWord());
        pBuilding = &words.last();
      }
    }
    pBuilding->vertical = word.vertical;
    pBuilding->runs.push_back(r);
    if (r->m_isStacked) pBuilding = nullptr;
    pPrevious = r;

    const double size = textSize(r);
    maxTextSize = std::max(maxTextSize, vertical ? size * r->m_style.xScale() : size);
    if (r->m_isStacked) stackHeight = std::max(stackHeight, finiteOr0(r->m_extHeight));
    if (hasChars(r))
    {
      if (!r->m_isStacked) descent = std::min(descent, finiteOr0(r->m_extMin.y));
      trailingBlank = runTrailing(r, vertical);
    }
    const double rise = std::max(finiteOr0(r->m_lineHeight), size);
    if (rise > ascent)
    {
      ascent = rise;
      ascentTextSize = size;
    }
    if (hasChars(r) || r->m_isStacked) visibleWidth = advance + visibleEnd(r);
    advance += runAdvance(r);
    if (r->m_columnBreak) endsWithColumnBreak = true;
  }
}

double OdMTextLine::width() const
{
  double sum = 0.0;
  const TextProps* pLastText = nullptr;
  for (const OdMTextWord& w : words)
    for (const TextProps* r : w.runs)
    {
      sum += runAdvance(r);
      if (hasChars(r)) pLastText = r;
    }
  sum -= leadOffset;
  if (pLastText) sum -= std::max(0.0, runAdvance(pLastText) - visibleEnd(pLastText));
  return sum;
}

double OdMTextLine::carryForFactor(double f) const
{
  const double A = ascent, S = stackHeight, T = maxTextSize, H0 = ascentTextSize;
  if (S > std::max(A, T))
  {
    const double x = f * (H0 / 3.0 - (S - A));
    const double y = f * (4.0 * T / 3.0 - S);
    const double r = (x > 0.0 && y > 0.0) ? std::max(x, y) : 0.0;
    return (f - 1.0) * S + r;
  }
  if (A <= T) return f * T / 3.0 + (f - 1.0) * T;
  if (T <= S) return f * H0 / 3.0 + (f - 1.0) * A;
  return std::max(f * H0 / 3.0 + (f - 1.0) * A, (f - 1.0) * T + f * T / 3.0 - (A - T));
}

void OdMTextLine::measurePitch(bool first, const OdMTextRendererData& data, const OdMTextLine* pPrevious,
                               const ParagraphProps& paragraph, bool adjust)
{
  if (adjust && !words.isEmpty() && !words.first().runs.isEmpty())
  {
    const TextProps* r = words.first().runs.first();
    leadOffset = (r->m_isStacked || !hasChars(r)) ? 0.0 : finiteOr0(r->m_extMin.x);
  }
  const double h = data.textHeight;
  const double f = data.lineSpacingFactor;
  const double A = ascent, T = maxTextSize, S = stackHeight;
  const double prevGap = (!first && pPrevious) ? pPrevious->lineGap : 0.0;
  spacingStyle = paragraph.lineSpacingStyle();
  const double d = paragraph.lineSpacingFactor();
  switch (spacingStyle)
  {
    case 1:
      pitch = h * d + prevGap;
      lineGap = h * d * 2.0 / 3.0;
      return;
    case 3:
      pitch = std::max(A, S) + prevGap;
      lineGap = T * 2.0 / 3.0 * d + std::max(A, S) * (d - 1.0);
      return;
    case 2:
    {
      const double e = h * d;
      const double g = (d - 1.0) * 4.0 * h / 3.0;
      if (first || !pPrevious)
        pitch = e <= T ? T : (h < T ? T + (e - T) * 4.0 / 3.0 : g + h);
      else
      {
        const double L = pPrevious->maxTextSize;
        const double m = e <= L ? 2.0 / 3.0 * L
                                : (h < L ? 5.0 * h / 3.0 * d - L - (e - L) * 4.0 / 3.0 : (1.0 + d) * h / 3.0);
        const double g2 = e <= T ? 0.0 : (h < T ? (e - T) * 4.0 / 3.0 : g);
        pitch = m + g2 + std::max(T, S);
      }
      lineGap = (1.0 + d) * h / 3.0;
      return;
    }
    default: break;
  }
  if (data.lineSpacingStyle == 2)
    pitch = (first || !pPrevious) ? h : h * 5.0 / 3.0 * f;
  else if (first || !pPrevious)
    pitch = std::max(A, S);
  else
    pitch = h / 3.0 * f + pPrevious->carryForFactor(f) + std::max(S, A);
  lineGap = (f - 1.0) * (T / 2.0 + h / 2.0) + (T / 3.0 + h / 3.0);
}

// ---------------------------------------------------------------------------
// The layout

OdMTextLayout::OdMTextLayout(OdDbDatabase* pDb, OdMTextRendererData& data) : m_pDb(pDb), m_data(data) {}

OdString OdMTextLayout::prepareContents(const OdString& contents)
{
  const OdChar mark[] = {0xFFFE, 0xEFFE, 0};
  OdString text = contents;
  const bool marked = text.find(L"\\\\") >= 0;
  if (marked) text.replace(L"\\\\", mark);
  const OdChar nbsp[] = {0x00A0, 0};
  text.replace(L"\\~", nbsp);
  if (marked) text.replace(mark, L"\\\\");
  return text;
}

TextProps* OdMTextLayout::newRun(const TextProps& from)
{
  m_runs.push_back(from);
  return &m_runs.back();
}

bool OdMTextLayout::wrapping() const
{
  return !(m_data.columnLayout == 0 && m_data.textHeight >= 10.0 * m_data.width);
}

void OdMTextLayout::parse(const OdGiTextStyle& baseStyle, const OdCmEntityColor& color)
{
  m_runs.clear();
  m_formats.clear();
  m_paragraphs.clear();
  m_contents = prepareContents(m_data.contents);
  // Every word costs a run record of several hundred bytes: huge contents are
  // laid out only up to the limit.
  if (m_contents.getLength() > OdInputLimits::kMaxMTextLayoutCharacters)
    m_contents = m_contents.left(OdInputLimits::kMaxMTextLayoutCharacters);
  TextProps base;
  base.m_style = baseStyle;
  base.m_style.setUpsideDown(false);
  base.m_style.setBackward(false);
  base.m_style.setVertical(m_data.verticalLayout != 0);
  base.m_style.setTextSize(m_data.textHeight);
  base.m_color = color;
  const int codePage = m_pDb ? int(m_pDb->getDWGCODEPAGE()) : 0;
  OdMTextIterator it(m_pDb, m_contents, codePage, baseStyle.getFont(), baseStyle.getBigFont());
  OdList<TextProps> list;
  TextPropsStack stack;
  stack.push_back(base);
  it.process(list, stack, m_formats, m_data.iteratorOption != 0);
  for (const TextProps& r : list)
  {
    TextProps* p = newRun(r);
    // Width factors outside [0.25, 4] are laid out at the nearest bound; the stored value is kept.
    const double xs = p->m_style.xScale();
    if (!(xs >= 0.25))
      p->m_style.setXScale(0.25);
    else if (xs > 4.0)
      p->m_style.setXScale(4.0);
  }
}

void OdMTextLayout::groupWords()
{
  m_data.columnLayout = 0;
  m_paragraphs.clear();
  unsigned formatIndex = 0;
  auto format = [&]() -> const ParagraphProps& {
    static const ParagraphProps none;
    return formatIndex < m_formats.size() ? m_formats[formatIndex] : none;
  };
  OdMTextWord word;
  OdArray<OdMTextWord> list;
  auto closeWord = [&]() {
    if (!word.isEmpty()) list.push_back(word);
    word = OdMTextWord();
  };
  auto closeParagraph = [&]() {
    OdMTextParagraph paragraph;
    paragraph.format = format();
    breakLines(paragraph, list);
    m_paragraphs.push_back(paragraph);
    list.clear();
  };
  // The list may grow while it is walked (pieces of split runs go behind).
  for (auto it = m_runs.begin(); it != m_runs.end(); ++it)
  {
    TextProps* r = &*it;
    if (r->m_isStacked)
    {
      measureRun(r, m_pDb);
      word.runs.push_back(r);
      continue;
    }
    if (!hasChars(r))
    {
      if (!r->m_tab && !isMark(r)) continue;
      closeWord();
      if (r->m_paragraphBreak || r->m_columnBreak)
      {
        if (list.isEmpty() || r->m_columnBreak)
        {
          OdMTextWord alone;
          alone.runs.push_back(r);
          list.push_back(alone);
        }
        closeParagraph();
        ++formatIndex;
        continue;
      }
      word.runs.push_back(r);
      if (r->m_lineBreak) closeWord();
      continue;
    }
    if (r->m_textStart[0] == L' ') closeWord();
    measureRun(r, m_pDb);
    if (r->m_isCjk && !word.isEmpty() && hasChars(word.runs.last())) closeWord();
    TextProps* pLast = word.isEmpty() ? nullptr : word.runs.last();
    if (pLast && hasChars(pLast) && !pLast->m_tab && !pLast->m_isStacked && r->m_textStart[0] != L' ' &&
        !staysSeparate(r) && r->sameFormat(*pLast, true))
    {
      m_texts.push_back(pLast->fragmentText() + r->fragmentText());
      pLast->m_text = m_texts.back();
      pLast->m_textStart = m_texts.back().c_str();
      pLast->m_textLength = m_texts.back().getLength();
      measureRun(pLast, m_pDb);
      word.merged = true;
    }
    else
      word.runs.push_back(r);
    if (r->m_textStart[r->m_textLength - 1] == L' ' || r->m_isCjk || r->m_isLineEnd) closeWord();
  }
  closeWord();
  if (!list.isEmpty()) closeParagraph();
  m_data.layoutColumnCount = 1;
}

namespace
{
// Advance and width of the text runs of a word that follow its tab.
void textAfterTab(const OdMTextWord& word, double& advance, double& width, OdString& text)
{
  advance = width = 0.0;
  const TextProps* pLast = nullptr;
  for (unsigned i = 1; i < word.runs.size(); ++i)
  {
    advance += runAdvance(word.runs[i]);
    if (hasChars(word.runs[i])) text += word.runs[i]->fragmentText();
    pLast = word.runs[i];
  }
  width = pLast ? advance - runTrailing(pLast, false) : 0.0;
}
}  // namespace

bool OdMTextLayout::resolveTab(OdArray<OdMTextWord>& words, unsigned index, const ParagraphProps& format, double x,
                               double xPrime, double wrapWidth, bool lineEmpty, bool& hangingDone)
{
  OdMTextWord& word = words[index];
  TabStop stop;
  format.nextTabStop(stop, false, x, xPrime);
  bool explicitStop = stop.m_set;
  if (m_data.width > 0.0 && stop.m_position > wrapWidth && (lineEmpty || stop.m_set))
  {
    format.nextTabStop(stop, true, x, xPrime);
    explicitStop = false;
  }
  TextProps* pTab = word.runs.first();
  if (m_data.width > 0.0 && stop.m_position > wrapWidth && lineEmpty)
  {
    // No stop on the line: the tab goes.
    pTab->m_extWidth = pTab->m_endPos = pTab->m_extMax.x = pTab->m_trailingSpaces = 0.0;
    return word.runs.size() > 1;
  }
  double position = stop.m_position;
  const double lineStart = format.leftIndent();
  if (format.hasNegativeFirstLineIndent() && !hangingDone &&
      ((lineStart > x && lineStart < position) || (explicitStop && !stop.m_set && position < lineStart)))
  {
    position = lineStart;
    hangingDone = true;
  }
  else if (explicitStop && stop.m_kind != 0)
  {
    double advance = 0.0, width = 0.0;
    OdString text;
    textAfterTab(word, advance, width, text);
    if (stop.m_kind == 1 || stop.m_kind == 2)
    {
      // The text up to the next tab or break, as long as each word fits.
      double end = position + advance, total = width;
      for (unsigned j = index + 1; j < words.size(); ++j)
      {
        OdMTextWord& next = words[j];
        if (next.isTab() || next.isLineBreak()) break;
        next.measure(false);
        if (end + next.width > wrapWidth) break;
        total = end - position + next.width;
        end += next.advance;
      }
      position -= stop.m_kind == 1 ? total / 2.0 : total;
    }
    else if (stop.m_kind == 3 || stop.m_kind == 4)
    {
      const int dot = text.find(stop.m_kind == 3 ? L'.' : L',');
      if (dot > 0 && index < words.size())
      {
        TextProps head = *word.runs[word.runs.size() > 1 ? 1 : 0];
        m_texts.push_back(text.left(dot));
        head.m_text = m_texts.back();
        head.m_textStart = m_texts.back().c_str();
        head.m_textLength = m_texts.back().getLength();
        measureRun(&head, m_pDb);
        position -= runAdvance(&head);
      }
      else if (dot < 0)
        position -= advance;
    }
    else if (stop.m_kind == 5)
      position -= advance;
  }
  if (!std::isfinite(position) || position <= x + kTiny) position = x;
  const double w = position - x;
  pTab->m_extWidth = pTab->m_endPos = w;
  pTab->m_extMax.x = w;
  pTab->m_trailingSpaces = 0.0;
  return true;
}

OdMTextWord OdMTextLayout::splitWord(OdMTextParagraph& paragraph, const OdMTextWord& word, double wrapWidth)
{
  OdMTextWord piece;
  double remaining = wrapWidth;
  auto closePiece = [&]() {
    if (piece.isEmpty()) return;
    OdMTextLine line;
    line.addWord(piece);
    line.xOffset = paragraph.lines.isEmpty() ? paragraph.format.firstLineStart() : paragraph.format.leftIndent();
    paragraph.lines.push_back(line);
    piece = OdMTextWord();
    remaining = wrapWidth;
  };
  for (TextProps* r : word.runs)
  {
    if (r->m_isStacked || !hasChars(r))
    {
      const double a = runAdvance(r);
      if (!piece.isEmpty() && a > remaining) closePiece();
      piece.runs.push_back(r);
      if (a > remaining)
        closePiece();
      else
        remaining -= a;
      continue;
    }
    TextProps rest = *r;
    while (rest.m_textLength > 0)
    {
      const int n = rest.m_textLength;
      measureRun(&rest, m_pDb);
      const double adv = runAdvance(&rest);
      // The estimate divides by the run's advance: for a zero or unusable advance the run is taken whole.
      int k = n;
      if (adv > 0.0 && std::isfinite(adv) && std::isfinite(remaining))
      {
        const double estimate = std::floor(1.5 * remaining / (adv / n));
        k = estimate < 1.0 ? 1 : (estimate >= double(n) ? n : int(estimate));
      }
      TextProps* p = newRun(rest);
      p->m_reservedFlag1 = true;
      p->m_textLength = k;
      measureRun(p, m_pDb);
      if (runAdvance(p) < remaining)
      {
        if (k == n)
        {
          piece.runs.push_back(p);
          remaining -= runAdvance(p);
          rest.m_textLength = 0;
          break;
        }
        k = n;
        p->m_textLength = k;
        measureRun(p, m_pDb);
      }
      while (visibleEnd(p) > remaining && k > 1)
      {
        --k;
        p->m_textLength = k;
        measureRun(p, m_pDb);
      }
      if (visibleEnd(p) > remaining && !piece.isEmpty())
      {
        closePiece();
        continue;
      }
      piece.runs.push_back(p);
      closePiece();
      rest.m_textStart += k;
      rest.m_textLength -= k;
    }
  }
  return piece;
}

void OdMTextLayout::breakLines(OdMTextParagraph& paragraph, OdArray<OdMTextWord>& words)
{
  const ParagraphProps& fmt = paragraph.format;
  const bool wrap = wrapping();
  const double wrapWidth = m_data.width - fmt.rightIndent();
  const double lineStart = fmt.leftIndent();
  double x = fmt.firstLineStart();
  double xPrime = x;
  OdMTextLine line;
  line.xOffset = x;
  auto closeLine = [&]() {
    paragraph.lines.push_back(line);
    line = OdMTextLine();
    line.xOffset = lineStart;
    x = xPrime = lineStart;
  };
  auto place = [&](const OdMTextWord& w) {
    line.addWord(w);
    xPrime = x + w.width;
    x += w.advance;
    if (w.advance - w.width > m_data.textHeight && !w.runs.isEmpty())
    {
      const TextProps* pLast = w.runs.last();
      const double m = x - (runAdvance(pLast) - visibleEnd(pLast));
      xPrime = m > xPrime + kTiny ? m : x;
    }
  };
  bool lastEndedLine = false;
  const OdMTextWord* pLastWord = nullptr;
  bool hangingDone = false;
  for (unsigned index = 0; index < words.size(); ++index)
  {
    OdMTextWord& w = words[index];
    pLastWord = &w;
    lastEndedLine = w.isLineBreak();
    if (w.isTab() && !resolveTab(words, index, fmt, x, xPrime, wrapWidth, line.isEmpty(), hangingDone)) continue;
    w.measure(line.isEmpty());
    const bool overflow = wrap && m_data.width > 0.0 && x + w.width > wrapWidth;
    if (w.isLineBreak())
    {
      if (std::fabs(x) <= kTiny && !paragraph.lines.isEmpty() && line.isEmpty() &&
          paragraph.lines.last().words.size() == 1 && !paragraph.lines.last().words[0].runs.isEmpty() &&
          !isMark(paragraph.lines.last().words[0].runs.last()))
      {
        paragraph.lines.last().addWord(w);
        continue;
      }
      line.addWord(w);
      closeLine();
      continue;
    }
    if (!overflow)
    {
      place(w);
      continue;
    }
    if (w.advance != 0.0 && line.isEmpty())
    {
      if (m_data.splitLongWords)
      {
        OdMTextWord tail = splitWord(paragraph, w, wrapWidth);
        line.xOffset = paragraph.lines.isEmpty() ? fmt.firstLineStart() : lineStart;
        x = xPrime = line.xOffset;
        if (!tail.isEmpty())
        {
          tail.measure(true);
          place(tail);
        }
      }
      else
      {
        line.addWord(w);
        closeLine();
      }
      continue;
    }
    const bool onlyTab = line.words.size() == 1 && line.words[0].isTab();
    if ((onlyTab && !w.isTab()) || w.width == 0.0)
    {
      place(w);
      continue;
    }
    if (line.words.size() == 1 && line.words[0].runs.size() == 1 && hasChars(line.words[0].runs[0]) &&
        line.words[0].runs[0]->m_textStart[0] == L' ' && !paragraph.lines.isEmpty())
    {
      const double xo = line.xOffset;
      line = OdMTextLine();
      line.xOffset = xo;
      line.addWord(w);
      closeLine();
      continue;
    }
    closeLine();
    if (w.isTab() && !resolveTab(words, index, fmt, x, xPrime, wrapWidth, true, hangingDone)) continue;
    w.measure(true);
    if (m_data.splitLongWords && w.width > wrapWidth)
    {
      OdMTextWord tail = splitWord(paragraph, w, wrapWidth);
      x = xPrime = lineStart;
      if (!tail.isEmpty())
      {
        tail.measure(true);
        place(tail);
      }
      continue;
    }
    place(w);
  }
  if (!line.isEmpty())
    paragraph.lines.push_back(line);
  else if (lastEndedLine && pLastWord && !pLastWord->runs.first()->m_paragraphBreak &&
           !pLastWord->runs.first()->m_columnBreak)
  {
    OdMTextLine extra;
    extra.xOffset = lineStart;
    extra.addWord(*pLastWord);
    paragraph.lines.push_back(extra);
  }
  if (!paragraph.lines.isEmpty()) paragraph.lines.last().lastOfParagraph = true;
}

void OdMTextLayout::computeExtents()
{
  double widest = 0.0, sum = 0.0, lastDescent = 0.0;
  const OdMTextLine* pPrevious = nullptr;
  bool first = true;
  for (OdMTextParagraph& p : m_paragraphs)
    for (OdMTextLine& line : p.lines)
    {
      line.measurePitch(first, m_data, pPrevious, p.format, true);
      if (first) m_data.firstLineAscent = line.ascent;
      first = false;
      widest = std::max(widest, line.width());
      sum += line.pitch;
      lastDescent = line.descent;
      pPrevious = &line;
    }
  if (!m_paragraphs.isEmpty())
  {
    const OdMTextParagraph& last = m_paragraphs.last();
    if (last.lines.size() > 1 && last.lines.last().width() == 0.0) sum -= last.lines.last().pitch;
  }
  if (pPrevious)
  {
    if (pPrevious->spacingStyle == 1)
      sum += pPrevious->lineGap;
    else if (m_data.lineSpacingStyle == 2)
      sum += m_data.textHeight / 3.0;
    else if (lastDescent < 0.0)
      sum -= lastDescent;
  }
  m_data.actualWidth = widest;
  m_data.actualHeight = sum;
  m_data.lastLineDescent = std::fabs(lastDescent);
}
