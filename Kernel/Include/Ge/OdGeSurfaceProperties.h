// Closure, rationality and pole flags of a surface in its two parameter directions.
#ifndef OD_GE_ODGESURFACEPROPERTIES_H
#define OD_GE_ODGESURFACEPROPERTIES_H

#include "Ge/OdGeContext.h"

class OdGeSurface;

// Bits of the property flags of one parameter direction d.
enum OdGeSurfacePropertyBits
{
  kOdGeSurfaceOpen = 1,              // the two boundary curves across d differ
  kOdGeSurfaceClosed = 2,            // they coincide at the six test parameters
  kOdGeSurfaceSmoothlyClosed = 4,    // closed with agreeing first derivatives
  kOdGeSurfaceRational = 8,          // the weights vary along d (NURBS surfaces)
  kOdGeSurfaceNoPoles = 16,          // no boundary edge of d collapses
  kOdGeSurfacePoleAtStart = 32,      // the edge at the lower end of d collapses
  kOdGeSurfacePoleAtEnd = 64,        // the edge at the upper end of d collapses
  kOdGeSurfacePolesAtBothEnds = 128  // both edges collapse
};

// Computes the flags of both directions from six test parameters per
// direction, comparing points and derivative directions under `tol`. False
// (outputs untouched) when the parameter range is unbounded in u or v.
// Evaluation errors of the surface propagate.
bool odgeSurfaceProperties(const OdGeSurface& surface, int& propsInU, int& propsInV,
                           const OdGeTol& tol = OdGeContext::defaultTol);

#endif  // OD_GE_ODGESURFACEPROPERTIES_H
