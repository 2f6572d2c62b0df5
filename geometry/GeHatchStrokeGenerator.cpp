// Hatch strokes along a sweep line: the boundary's segments become sweep
// records, and every strip between two sweep events is paired once under the
// fill rule and cut at the stroke positions that fall into it.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "Ge/OdGeFillShell.h"
#include "Ge/OdGeHatch.h"
#include "Ge/OdGeHatchStrokes.h"
#include "Ge/OdGeLineSeg2d.h"
#include "OdError.h"
#include "OdGeSwLnEventCatcherImpl.h"
#include "OdGeSweepLine.h"

using namespace OdGeHatch;

OdGeSwLnEventCatcherImpl::OdGeSwLnEventCatcherImpl(
    bool makeShell, const OdArray<OdGeSwLnSegment>& records, const OdArray<int>& recordLoop,
    const OdArray<int>& loopTypes, int fillRule, OdGeHatchStrokes* strokes,
    OdArray<OdGeLineSeg2d>& strokesOut, OdArray<OdGeSwLnPair>* pairsOut,
    const OdArray<int>& recordInput, OdGeFillShell* shell, const OdGeTol& tol, bool axis,
    bool extend)
  : m_makeShell(makeShell), m_records(records), m_recordLoop(recordLoop), m_loopTypes(loopTypes),
    m_fillRule(fillRule), m_strokes(strokes), m_strokesOut(strokesOut), m_pairsOut(pairsOut),
    m_recordInput(recordInput), m_shell(shell), m_tol(tol), m_axis(axis), m_extend(extend)
{
}

void OdGeSwLnEventCatcherImpl::catchEvent(const double* point, const OdGeSwLnActiveList& active,
                                          const OdGeSwLnEvent&)
{
  const double cur = point[0];
  if (!m_first && !active.empty())
  {
    if (m_makeShell)
      shellStrip(active, m_previous, cur);
    else
      strokeStrip(active, m_previous, cur);
  }
  m_first = false;
  m_previous = cur;
}

void OdGeSwLnEventCatcherImpl::copyActive(const OdGeSwLnActiveList& active)
{
  m_active.clear();
  for (OdGeSwLnActiveList::iterator it = active.begin(); it != active.end(); ++it)
    m_active.append(*it);
}

void OdGeSwLnEventCatcherImpl::pairRecords(const OdInt32* active, unsigned n,
                                           const int* recordLoop, const OdArray<int>& loopTypes,
                                           int fillRule, bool shellMode,
                                           OdArray<OdGeSwLnPair>& pairs, OdArray<int>& textBoxes)
{
  pairs.clear();
  textBoxes.clear();
  if (fillRule != kNormal && fillRule != kOuter && fillRule != kIgnore)
    return;
  // An odd count cannot bound intervals pairwise; the middle record is the
  // likeliest stray (a stroke grazing a vertex).
  const unsigned skip =
      (!shellMode && fillRule != kIgnore && (n & 1u)) ? n / 2 : ~0u;
  const int* types = loopTypes.getPtr();
  const unsigned numTypes = loopTypes.size();
  bool inside = false;
  OdInt32 start = -1;
  for (unsigned i = 0; i < n; ++i)
  {
    const OdInt32 r = active[i];
    const int loop = recordLoop[r];
    if (loop < 0 || static_cast<unsigned>(loop) >= numTypes)
      throw OdError_InvalidIndex();
    const int t = types[loop];
    bool textBox = false;
    switch (fillRule)
    {
    case kNormal:
      if (shellMode && (t & (kNotClosed | kDuplicate)))
        continue;
      textBox = (t & kTextbox) != 0;
      break;
    case kOuter:
      if (!(t & (kExternal | kOutermost)) || (shellMode && (t & kNotClosed)))
        continue;
      textBox = (t & kTextbox) != 0;
      break;
    default:  // kIgnore
    {
      if (shellMode && (t & kNotClosed))
        continue;
      const int masked = t & (kExternal | kTextbox | kOutermost);
      if (masked == (kExternal | kTextbox))
        textBox = true;
      else if (masked != kExternal && masked != (kExternal | kOutermost))
        continue;
      break;
    }
    }
    if (textBox)
    {
      unsigned j = 0;
      const unsigned numBoxes = textBoxes.size();
      while (j < numBoxes && textBoxes[j] != loop)
        ++j;
      if (j < numBoxes)
      {
        textBoxes[j] = textBoxes[numBoxes - 1];
        textBoxes.removeLast();
        if (numBoxes == 1)
          start = r;
      }
      else
      {
        if (numBoxes == 0 && inside)
          pairs.append(OdGeSwLnPair{start, r});
        textBoxes.append(loop);
      }
      continue;
    }
    if (i == skip)
      continue;
    if (inside && textBoxes.isEmpty())
      pairs.append(OdGeSwLnPair{start, r});
    inside = !inside;
    start = r;
  }
}

bool OdGeSwLnEventCatcherImpl::isOrdered(const OdInt32* active, unsigned n, double prev,
                                         double cur) const
{
  const OdGeSwLnSegment* rec = m_records.getPtr();
  const double eps = m_tol.equalPoint();
  for (unsigned i = 1; i < n; ++i)
  {
    const OdGeSwLnSegment& lo = rec[active[i - 1]];
    const OdGeSwLnSegment& up = rec[active[i]];
    if (lo.yAt(prev) > up.yAt(prev) + eps || lo.yAt(cur) > up.yAt(cur) + eps)
      return false;
  }
  return true;
}

void OdGeSwLnEventCatcherImpl::sortActiveAt(double x)
{
  const OdGeSwLnSegment* rec = m_records.getPtr();
  OdInt32* a = m_active.begin();
  std::stable_sort(a, a + m_active.size(), [rec, x](OdInt32 l, OdInt32 r) {
    const double yl = rec[l].yAt(x), yr = rec[r].yAt(x);
    return yl < yr || (yl == yr && rec[l].slope < rec[r].slope);
  });
}

void OdGeSwLnEventCatcherImpl::emitStrokes(const double* pos, unsigned numPos)
{
  const OdGeSwLnSegment* rec = m_records.getPtr();
  const double ptol = m_tol.equalPoint();
  const unsigned numPairs = m_pairs.size();
  for (unsigned k = 0; k < numPairs; ++k)
  {
    const OdGeSwLnSegment& lower = rec[m_pairs[k].lower];
    const OdGeSwLnSegment& upper = rec[m_pairs[k].upper];
    for (unsigned i = 0; i < numPos; ++i)
    {
      const double s = pos[i];
      const double y0 = lower.yAt(s), y1 = upper.yAt(s);
      if (!(y1 > y0 && y1 - y0 > ptol))
        continue;
      if (m_axis)
        m_strokesOut.append(OdGeLineSeg2d(OdGePoint2d(y0, s), OdGePoint2d(y1, s)));
      else
        m_strokesOut.append(OdGeLineSeg2d(OdGePoint2d(s, y0), OdGePoint2d(s, y1)));
      if (m_pairsOut)
        m_pairsOut->append(OdGeSwLnPair{m_recordInput[static_cast<unsigned>(m_pairs[k].lower)],
                                        m_recordInput[static_cast<unsigned>(m_pairs[k].upper)]});
    }
  }
}

void OdGeSwLnEventCatcherImpl::strokeStrip(const OdGeSwLnActiveList& active, double prev,
                                           double cur)
{
  const double ptol = m_tol.equalPoint();
  const double ext = m_extend ? ptol : 0.0;
  const double s0 = m_strokes->firstStroke(prev);
  // Most strips hold no stroke: they cost this one test and nothing else.
  if (!(s0 < cur && s0 + ext >= prev))
    return;

  // The positions of this strip, once for all pairs. A position that does not
  // advance (a step that is not positive, or one lost in the magnitude of the
  // position) or leaves the finite range ends the run.
  m_positions.clear();
  const double limit = cur + ext;
  for (double s = s0; s < limit;)
  {
    m_positions.append(s);
    const double next = m_strokes->nextStroke(s);
    if (!(next > s) || next > DBL_MAX)
      break;
    s = next;
  }

  copyActive(active);
  if (isOrdered(m_active.getPtr(), m_active.size(), prev, cur))
  {
    pairRecords(m_active.getPtr(), m_active.size(), m_recordLoop.getPtr(), m_loopTypes,
                m_fillRule, false, m_pairs, m_textBoxes);
    emitStrokes(m_positions.getPtr(), m_positions.size());
    return;
  }
  // The sweep handed over records that change places inside the strip (ends
  // that differ only by rounding can hide a crossing from it). Each stroke
  // then orders the records where it runs.
  for (unsigned i = 0; i < m_positions.size(); ++i)
  {
    const double s = m_positions[i];
    sortActiveAt(s);
    pairRecords(m_active.getPtr(), m_active.size(), m_recordLoop.getPtr(), m_loopTypes,
                m_fillRule, false, m_pairs, m_textBoxes);
    emitStrokes(&s, 1);
  }
}

void OdGeSwLnEventCatcherImpl::shellStrip(const OdGeSwLnActiveList& active, double prev,
                                          double cur)
{
  const double eps = m_tol.equalPoint();
  if (!(prev < cur - eps))
    return;
  copyActive(active);
  shellRange(prev, cur, 0);
}

void OdGeSwLnEventCatcherImpl::shellRange(double prev, double cur, int depth)
{
  const double eps = m_tol.equalPoint();
  if (!isOrdered(m_active.getPtr(), m_active.size(), prev, cur))
  {
    // As for strokes: order the records in the middle of the strip, and where
    // two of them still change places, cut the strip at their crossing.
    sortActiveAt(prev + (cur - prev) / 2.0);
    const OdGeSwLnSegment* rec = m_records.getPtr();
    const OdInt32* a = m_active.getPtr();
    for (unsigned i = 1; i < m_active.size() && depth < 64; ++i)
    {
      const OdGeSwLnSegment& lo = rec[a[i - 1]];
      const OdGeSwLnSegment& up = rec[a[i]];
      const double d0 = up.yAt(prev) - lo.yAt(prev), d1 = up.yAt(cur) - lo.yAt(cur);
      if (!(d0 < -eps || d1 < -eps) || !(d0 != d1))
        continue;
      const double x = prev + (cur - prev) * d0 / (d0 - d1);
      if (x > prev + eps && x < cur - eps)
      {
        shellRange(prev, x, depth + 1);
        shellRange(x, cur, depth + 1);
        return;
      }
    }
  }
  pairRecords(m_active.getPtr(), m_active.size(), m_recordLoop.getPtr(), m_loopTypes,
              m_fillRule, true, m_pairs, m_textBoxes);
  odgeHatchShellStrip(m_records.getPtr(), m_pairs.getPtr(), m_pairs.size(), prev, cur, *m_shell,
                      m_previousColumn, m_column, m_tol);
}

namespace
{
template <int axis>
void generateStrokes(const OdArray<OdGeLineSeg2d>& segments, const OdArray<int>& loopIndex,
                     const OdArray<int>& loopTypes, OdGeHatchStrokes* strokes, int fillRule,
                     bool makeShell, OdArray<OdGeLineSeg2d>& strokesOut, const OdGeTol& tol,
                     OdArray<OdGeSwLnPair>* pairsOut, OdGeFillShell* shell, bool extend)
{
  strokesOut.clear();
  if ((makeShell && !shell) || (!makeShell && !strokes))
    throw OdError(eInvalidInput);
  const unsigned n = segments.size();
  if (loopIndex.size() < n)
    throw OdError_InvalidIndex();
  OdArray<OdGeSwLnSegment> records;
  OdArray<int> recordLoop;
  OdArray<int> recordInput;
  records.reserve(n);
  recordLoop.reserve(n);
  if (pairsOut)
    recordInput.reserve(n);
  if (makeShell)
  {
    shell->vertices.setGrowLength(-100);
    shell->faces.setGrowLength(-100);
    shell->edgeFlags.setGrowLength(-100);
  }

  const double ptol = tol.equalPoint();
  const int* loops = loopIndex.getPtr();
  const unsigned numTypes = loopTypes.size();
  for (unsigned i = 0; i < n; ++i)
  {
    const OdGeLineSeg2d& seg = segments[i];
    OdGePoint2d p = seg.startPoint(), q = seg.endPoint();
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(q.x) || !std::isfinite(q.y))
      throw OdError(eInvalidInput);
    if (axis == 1)
    {
      p.set(p.y, p.x);
      q.set(q.y, q.x);
    }
    if (p.x > q.x)
      std::swap(p, q);
    if (!(q.x - p.x >= ptol))
      continue;
    const int loop = loops[i];
    if (loop < 0 || static_cast<unsigned>(loop) >= numTypes)
      throw OdError_InvalidIndex();
    records.append(OdGeSwLnSegment(p.x, p.y, q.x, q.y));
    recordLoop.append(loop);
    if (pairsOut)
      recordInput.append(static_cast<int>(i));
  }

  OdGeSwLnEventCatcherImpl catcher(makeShell, records, recordLoop, loopTypes, fillRule, strokes,
                                   strokesOut, pairsOut, recordInput, shell, tol, axis != 0,
                                   extend);
  if (!records.isEmpty())
    odgeSweepLine(catcher, records, tol);

  if (makeShell)
  {
    odgeHatchShellFlagParallelEdges(*shell, segments, tol);
    shell->vertices.setPhysicalLength(shell->vertices.size());
    shell->faces.setPhysicalLength(shell->faces.size());
    shell->edgeFlags.setPhysicalLength(shell->edgeFlags.size());
  }
}
}  // namespace

template <int axis>
void odgeGenerateHatchStrokes(const OdArray<OdGeLineSeg2d>& segments, const OdArray<int>& loopIndex,
                              const OdArray<int>& loopTypes, OdGeHatchStrokes* strokes,
                              int fillRule, bool makeShell, OdArray<OdGeLineSeg2d>& strokesOut,
                              const OdGeTol& tol, OdArray<OdGeSwLnPair>* pairsOut,
                              OdGeFillShell* shell)
{
  // Iso-line callers that want the bounding segments also want the strokes
  // that sit on a strip's far edge within the tolerance.
  const bool extend = !makeShell && pairsOut != nullptr;
  generateStrokes<axis>(segments, loopIndex, loopTypes, strokes, fillRule, makeShell, strokesOut,
                        tol, pairsOut, shell, extend);
}

template void odgeGenerateHatchStrokes<0>(const OdArray<OdGeLineSeg2d>&, const OdArray<int>&,
                                          const OdArray<int>&, OdGeHatchStrokes*, int, bool,
                                          OdArray<OdGeLineSeg2d>&, const OdGeTol&,
                                          OdArray<OdGeSwLnPair>*, OdGeFillShell*);
template void odgeGenerateHatchStrokes<1>(const OdArray<OdGeLineSeg2d>&, const OdArray<int>&,
                                          const OdArray<int>&, OdGeHatchStrokes*, int, bool,
                                          OdArray<OdGeLineSeg2d>&, const OdGeTol&,
                                          OdArray<OdGeSwLnPair>*, OdGeFillShell*);
