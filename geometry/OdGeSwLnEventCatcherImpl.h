// OdGeSwLnEventCatcherImpl: turns the sweep's strips into hatch strokes or fill triangles.
#ifndef OD_GE_ODGESWLNEVENTCATCHERIMPL_H
#define OD_GE_ODGESWLNEVENTCATCHERIMPL_H

#include <utility>
#include <vector>

#include "Ge/OdGeSwLnPair.h"
#include "Ge/OdGeTol.h"
#include "OdArray.h"
#include "OdGeSwLnActiveList.h"
#include "OdGeSwLnEventCatcher.h"
#include "OdGeSwLnSegment.h"

class OdGeHatchStrokes;
class OdGeLineSeg2d;
struct OdGeFillShell;

// The right column of the last filled strip: y -> vertex index, sorted by y.
// Keys within the point tolerance count as one; the first one entered stays.
class OdGeHatchShellColumn
{
public:
  // The vertex entered under a key equal to y, or -1.
  int find(double y, double eps) const;
  // Enters y unless an equal key is present.
  void insert(double y, int vertex, double eps);
  void clear() { m_entries.clear(); }
  void swap(OdGeHatchShellColumn& other) { m_entries.swap(other.m_entries); }
  bool empty() const { return m_entries.empty(); }

private:
  std::vector<std::pair<double, int> > m_entries;
};

class OdGeSwLnEventCatcherImpl : public OdGeSwLnEventCatcher
{
public:
  OdGeSwLnEventCatcherImpl(bool makeShell, const OdArray<OdGeSwLnSegment>& records,
                           const OdArray<int>& recordLoop, const OdArray<int>& loopTypes,
                           int fillRule, OdGeHatchStrokes* strokes,
                           OdArray<OdGeLineSeg2d>& strokesOut, OdArray<OdGeSwLnPair>* pairsOut,
                           const OdArray<int>& recordInput, OdGeFillShell* shell,
                           const OdGeTol& tol, bool axis, bool extend);

  void catchEvent(const double* point, const OdGeSwLnActiveList& active,
                  const OdGeSwLnEvent& event) override;

  // The inside intervals of a strip: the active records (bottom to top)
  // paired under the fill rule. Stroke mode skips the middle one of an odd
  // number of records under kNormal and kOuter; shell mode leaves out loops
  // flagged kNotClosed (and kDuplicate under kNormal).
  static void pairRecords(const OdInt32* active, unsigned n, const int* recordLoop,
                          const OdArray<int>& loopTypes, int fillRule, bool shellMode,
                          OdArray<OdGeSwLnPair>& pairs, OdArray<int>& textBoxes);

private:
  void copyActive(const OdGeSwLnActiveList& active);
  // Whether neighbouring records keep their order at both ends of a strip
  // (and so, being straight, all across it).
  bool isOrdered(const OdInt32* active, unsigned n, double prev, double cur) const;
  // Sorts the copied active records by their ordinate at x.
  void sortActiveAt(double x);
  void emitStrokes(const double* positions, unsigned numPositions);
  void strokeStrip(const OdGeSwLnActiveList& active, double prev, double cur);
  void shellStrip(const OdGeSwLnActiveList& active, double prev, double cur);
  void shellRange(double prev, double cur, int depth);

  bool m_first = true;
  bool m_makeShell;
  const OdArray<OdGeSwLnSegment>& m_records;
  const OdArray<int>& m_recordLoop;
  const OdArray<int>& m_loopTypes;
  double m_previous = 0.0;
  int m_fillRule;
  OdGeHatchStrokes* m_strokes;
  OdArray<OdGeLineSeg2d>& m_strokesOut;
  OdArray<OdGeSwLnPair>* m_pairsOut;
  const OdArray<int>& m_recordInput;
  OdGeFillShell* m_shell;
  OdGeHatchShellColumn m_previousColumn;
  OdGeTol m_tol;
  bool m_axis;
  bool m_extend;

  // Scratch reused from strip to strip.
  OdArray<OdInt32> m_active;
  OdArray<OdGeSwLnPair> m_pairs;
  OdArray<int> m_textBoxes;
  OdArray<double> m_positions;
  OdGeHatchShellColumn m_column;
};

// One strip of the solid fill: the trapezoids between the paired records,
// from prev to cur, as triangles appended to shell; column holds the right
// column of the strip before it and receives this strip's.
void odgeHatchShellStrip(const OdGeSwLnSegment* records, const OdGeSwLnPair* pairs,
                         unsigned numPairs, double prev, double cur, OdGeFillShell& shell,
                         OdGeHatchShellColumn& previousColumn, OdGeHatchShellColumn& scratch,
                         const OdGeTol& tol);

// Flags the seams of the shell that lie on boundary segments parallel to the
// sweep line (which the sweep never sees).
void odgeHatchShellFlagParallelEdges(OdGeFillShell& shell, const OdArray<OdGeLineSeg2d>& segments,
                                     const OdGeTol& tol);

#endif  // OD_GE_ODGESWLNEVENTCATCHERIMPL_H
