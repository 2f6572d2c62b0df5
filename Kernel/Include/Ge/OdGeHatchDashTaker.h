// OdGeHatchDashTaker: the receiver of the dashes of an evaluated hatch pattern.
#ifndef OD_GE_ODGEHATCHDASHTAKER_H
#define OD_GE_ODGEHATCHDASHTAKER_H

class OdGePoint2d;

// Implemented by the caller of odgeEvaluateHatchPattern, which owns it.
class OdGeHatchDashTaker
{
public:
  // One dash from start to end in boundary coordinates (start == end for a
  // dot). Answer true to go on, false to stop the evaluation.
  virtual bool addDash(const OdGePoint2d& start, const OdGePoint2d& end) = 0;

protected:
  ~OdGeHatchDashTaker() = default;
};

#endif  // OD_GE_ODGEHATCHDASHTAKER_H
