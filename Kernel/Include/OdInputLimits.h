// The limits that every reader and every walk over file data keeps to, one
// constant per kind for the whole library.
#ifndef OD_ODINPUTLIMITS_H
#define OD_ODINPUTLIMITS_H

#include <cstdint>

namespace OdInputLimits
{
// Blocks referenced inside blocks, counted from the top-level reference.
constexpr int kMaxBlockNesting = 256;
// External references attached inside external references.
constexpr int kMaxXrefNesting = 32;
// Nested block visits made for one top-level reference.
constexpr std::int64_t kMaxNestedBlockVisits = 10000000;
// Owners walked up from one object when ownership read from a file is checked
// for cycles; a longer chain counts as damage.
constexpr int kMaxOwnerChain = 1024;
// Bytes of one value line of a text DXF file.
constexpr std::uint32_t kMaxDxfValueLine = 64u * 1024u * 1024u;
// The largest handle a file may give an object or the handle seed. Handing
// out handles from above it would soon wrap the next handle round to 0, the
// null handle; half the handle range stays free, more than any drawing uses.
constexpr std::uint64_t kMaxFileHandle = 0x7FFFFFFFFFFFFFFFull;
// Groups open at once in rich text (RTF); every open group holds a copy of the
// character and paragraph properties.
constexpr int kMaxRtfGroupNesting = 256;
// Brace groups open at once in MText contents; deeper groups are ignored.
constexpr int kMaxMTextGroupNesting = 256;
// Characters of MText contents laid out and drawn; the contents kept with the
// entity are not cut, only what lies beyond this is not shown.
constexpr int kMaxMTextLayoutCharacters = 1000000;
// Points sampled from one boundary curve of a hatch; a curve that would need
// more is sampled more coarsely.
constexpr std::uint32_t kMaxHatchCurvePoints = 100000;
// Straight boundary segments of one hatch; a hatch with more is not evaluated.
constexpr std::uint32_t kMaxHatchBoundarySegments = 10000000;
}  // namespace OdInputLimits

#endif  // OD_ODINPUTLIMITS_H
