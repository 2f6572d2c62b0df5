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
}  // namespace OdInputLimits

#endif  // OD_ODINPUTLIMITS_H
