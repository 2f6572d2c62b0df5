// Hatch strokes and patterns: loop types, fill rules, stroke generation along
// a sweep line and the evaluation of a hatch pattern into dashes.
#ifndef OD_GE_ODGEHATCH_H
#define OD_GE_ODGEHATCH_H

#include "OdArray.h"
#include "OdHatchPatternLine.h"
#include "OdResult.h"

class OdGeHatchDashTaker;
class OdGeHatchStrokes;
class OdGeLineSeg2d;
class OdGeTol;
struct OdGeFillShell;
struct OdGeSwLnPair;

namespace OdGeHatch
{
// Bits of the type word of a boundary loop.
enum LoopType
{
  kDefault = 0,
  kExternal = 0x1,
  kPolyline = 0x2,
  kDerived = 0x4,
  kTextbox = 0x8,          // cuts a hole that parity does not fill
  kOutermost = 0x10,
  kNotClosed = 0x20,       // left out of a solid fill
  kSelfIntersecting = 0x40,
  kTextIsland = 0x80,
  kDuplicate = 0x100       // left out of a solid fill under kNormal
};

// Which nested loops a hatch fills.
enum FillRule
{
  kNormal = 0,  // alternate areas, every level
  kOuter = 1,   // the outermost area only (loops flagged kExternal or kOutermost)
  kIgnore = 2   // the outer boundary only, islands ignored
};
}  // namespace OdGeHatch

// Clips stroke lines against a boundary of straight segments, each tagged with
// its loop (loopIndex) whose type word is loopTypes[loop]. axis 0 makes the
// strokes x = c, axis 1 the strokes y = c, at the positions that `strokes`
// gives. strokesOut is emptied first and receives each inside interval as a
// segment running upwards (axis 0) or rightwards (axis 1); with pairsOut the
// bounding input segments of each stroke are appended there. With makeShell no
// strokes are made: the inside is triangulated into *shell (appended) instead.
// A fill rule other than the three yields nothing. Throws OdError
// (eInvalidInput) for a coordinate that is not finite, a null strokes object
// in stroke mode or a null shell in shell mode; OdError_InvalidIndex for a
// loop index outside loopTypes or a loopIndex array shorter than segments.
template <int axis>
void odgeGenerateHatchStrokes(const OdArray<OdGeLineSeg2d>& segments, const OdArray<int>& loopIndex,
                              const OdArray<int>& loopTypes, OdGeHatchStrokes* strokes,
                              int fillRule, bool makeShell, OdArray<OdGeLineSeg2d>& strokesOut,
                              const OdGeTol& tol, OdArray<OdGeSwLnPair>* pairsOut = nullptr,
                              OdGeFillShell* shell = nullptr);
extern template void odgeGenerateHatchStrokes<0>(const OdArray<OdGeLineSeg2d>&,
                                                 const OdArray<int>&, const OdArray<int>&,
                                                 OdGeHatchStrokes*, int, bool,
                                                 OdArray<OdGeLineSeg2d>&, const OdGeTol&,
                                                 OdArray<OdGeSwLnPair>*, OdGeFillShell*);
extern template void odgeGenerateHatchStrokes<1>(const OdArray<OdGeLineSeg2d>&,
                                                 const OdArray<int>&, const OdArray<int>&,
                                                 OdGeHatchStrokes*, int, bool,
                                                 OdArray<OdGeLineSeg2d>&, const OdGeTol&,
                                                 OdArray<OdGeSwLnPair>*, OdGeFillShell*);

// Lays the dashes of every pattern family over the boundary (segments with
// their loops and loop types as above) and hands each dash, in boundary
// coordinates, to taker. Before each family the number of dashes is estimated
// from the boundary's extents; above maxDashes the call ends with
// eHatchTooDense (the dashes of earlier families were given); so does a run
// whose work (strokes made and dash values visited, a few units per allowed
// dash) exceeds what maxDashes allows. Answers eOk,
// eHatchTooDense, eExtendedError when the taker stopped, or the code of an
// OdError from the stroke generation (eInvalidInput for a null taker).
OdResult odgeEvaluateHatchPattern(const OdHatchPattern& pattern,
                                  const OdArray<OdGeLineSeg2d>& segments,
                                  const OdArray<int>& loopIndex, const OdArray<int>& loopTypes,
                                  const OdGeTol& tol, int fillRule, unsigned int maxDashes,
                                  OdGeHatchDashTaker* taker);

#endif  // OD_GE_ODGEHATCH_H
