// OdGeLinearEnt2d: the public operations of straight 2d curves.
#ifndef OD_GE_ODGELINEARENT2D_H
#define OD_GE_ODGELINEARENT2D_H

#include "Ge/OdGeCurve2d.h"
#include "Ge/OdGeVector2d.h"

class OdGeLine2d;

// A base point and a direction kept as given (not normalised); parameter t stands
// for base + t * direction.
class OdGeLinearEnt2d : public OdGeCurve2d
{
 public:
  // Crossing of the carrier lines when it lies on both entities.
  bool intersectWith(const OdGeLinearEnt2d& line, OdGePoint2d& intPnt,
                     const OdGeTol& tol = OdGeContext::defaultTol) const;
  bool overlap(const OdGeLinearEnt2d& line, OdGeLinearEnt2d*& overlap,
               const OdGeTol& tol = OdGeContext::defaultTol) const;
  // Throws OdError(5) for a direction not longer than the vector tolerance.
  bool isParallelTo(const OdGeLinearEnt2d& line, const OdGeTol& tol = OdGeContext::defaultTol) const;
  bool isPerpendicularTo(const OdGeLinearEnt2d& line, const OdGeTol& tol = OdGeContext::defaultTol) const;
  // As isParallelTo: coincidence of the carrier lines is not tested.
  bool isColinearTo(const OdGeLinearEnt2d& line, const OdGeTol& tol = OdGeContext::defaultTol) const;
  // The line through `point` with this direction turned a quarter turn clockwise.
  void getPerpLine(const OdGePoint2d& point, OdGeLine2d& perpLine) const;
  // The base point.
  OdGePoint2d pointOnLine() const;
  // The unit direction (a zero direction comes back as it is).
  OdGeVector2d direction() const;
  // The unbounded carrier line.
  void getLine(OdGeLine2d& line) const;

  OdGeLinearEnt2d& operator=(const OdGeLinearEnt2d& line);

 protected:
  OdGeLinearEnt2d() {}
  OdGeLinearEnt2d(const OdGeLinearEnt2d& source) : OdGeCurve2d(source) {}
  explicit OdGeLinearEnt2d(OdGeEntity2dImpl* pImpl) : OdGeCurve2d(pImpl) {}
};

#endif  // OD_GE_ODGELINEARENT2D_H
