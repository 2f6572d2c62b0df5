// OdGeEqualStepHatchStrokes: evenly spaced hatch stroke positions.
#ifndef OD_GE_ODGEEQUALSTEPHATCHSTROKES_H
#define OD_GE_ODGEEQUALSTEPHATCHSTROKES_H

#include "Ge/OdGeHatchStrokes.h"

// The family base + k * step (k any integer). Only a positive step gives
// increasing positions; the stroke generator stops on any answer that does not
// advance, so a zero or negative step yields no run of strokes.
class OdGeEqualStepHatchStrokes : public OdGeHatchStrokes
{
public:
  OdGeEqualStepHatchStrokes(double base, double step) : m_base(base), m_step(step) {}

  // base - floor((base - from) / step) * step: the smallest member not below
  // `from` (up to rounding).
  double firstStroke(double from) override;
  // current + step.
  double nextStroke(double current) override;

  double base() const { return m_base; }
  double step() const { return m_step; }

private:
  double m_base;
  double m_step;
};

#endif  // OD_GE_ODGEEQUALSTEPHATCHSTROKES_H
