// OdGeHatchStrokes: where the parallel stroke lines of a hatch lie.
#ifndef OD_GE_ODGEHATCHSTROKES_H
#define OD_GE_ODGEHATCHSTROKES_H

// A strategy object that the stroke generator asks for stroke positions along
// the sweep axis. Positions grow; +infinity means that there is no further
// stroke. Callers own the object (usually on the stack).
class OdGeHatchStrokes
{
public:
  // The first stroke position not below `from`.
  virtual double firstStroke(double from) = 0;
  // The stroke position that follows `current`.
  virtual double nextStroke(double current) = 0;
  virtual ~OdGeHatchStrokes() = default;
};

#endif  // OD_GE_ODGEHATCHSTROKES_H
