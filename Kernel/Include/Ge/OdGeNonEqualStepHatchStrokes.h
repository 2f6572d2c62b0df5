// OdGeNonEqualStepHatchStrokes: hatch stroke positions from an ascending list.
#ifndef OD_GE_ODGENONEQUALSTEPHATCHSTROKES_H
#define OD_GE_ODGENONEQUALSTEPHATCHSTROKES_H

#include "Ge/OdGeDoubleArray.h"
#include "Ge/OdGeHatchStrokes.h"
#include "OdaCommon.h"

// Strokes at the given positions, which must be in ascending order. Answers
// depend on the arguments only; `current` merely records which list entry the
// last answer came from (-1 for none).
class OdGeNonEqualStepHatchStrokes : public OdGeHatchStrokes
{
public:
  // `base` is kept for the caller (usually the first offset); the list is shared.
  OdGeNonEqualStepHatchStrokes(double base, const OdGeDoubleArray& offsets)
    : m_base(base), m_offsets(offsets)
  {
  }

  // The first offset not below `from`, or +infinity.
  double firstStroke(double from) override;
  // The first offset greater than `current`, or +infinity.
  double nextStroke(double current) override;

  double base() const { return m_base; }
  const OdGeDoubleArray& offsets() const { return m_offsets; }
  OdInt32 current() const { return m_current; }

private:
  double m_base;
  OdGeDoubleArray m_offsets;
  OdInt32 m_current = -1;
};

#endif  // OD_GE_ODGENONEQUALSTEPHATCHSTROKES_H
