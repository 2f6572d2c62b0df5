// Gradient colouring of a hatch fill mesh: the gradient parameter of a point,
// the blend of the two end colours and the refinement of round and curved kinds.
#ifndef OD_DBHATCHGRADIENTCOLOR_H
#define OD_DBHATCHGRADIENTCOLOR_H

#include "Ge/OdGePoint2d.h"
#include "OdCmEntityColor.h"

class OdDbHatchFillCache;

// The 2d box of the mesh that the gradient spans.
struct OdDbHatchGradientBox
{
  double x0 = 0.0;
  double y0 = 0.0;
  double x1 = 0.0;
  double y1 = 0.0;
  double width() const { return x1 - x0; }
  double height() const { return y1 - y0; }
  OdGePoint2d middle() const { return OdGePoint2d((x0 + x1) / 2.0, (y0 + y1) / 2.0); }
};

// Kinds are those of OdDbHatch::OdDbHatchGradientKind.

// The gradient's parameter in [0, 1] at point, for the kind, angle and shift
// over box; 1 - t when inverted. A value that is not a number gives 0. Throws
// OdError(eInvalidInput) for an unknown kind.
double oddbHatchGradientParameter(int kind, bool inverted, const OdDbHatchGradientBox& box,
                                  double angle, double shift, const OdGePoint2d& point);

// The blend of colour 1 (t = 0) and colour 2 (t = 1), each channel rounded half up.
OdCmEntityColor oddbHatchBlendGradientColor(double t, int r1, int g1, int b1, int r2, int g2, int b2);

// Refines the mesh where the kind needs it (every kind but linear) and sets
// one colour per vertex. Throws OdError(eInvalidInput) for an unknown kind.
// The end colours are red, green and blue in 0 .. 255.
void oddbHatchApplyGradient(OdDbHatchFillCache& cache, int kind, bool inverted, double angle,
                            double shift, const int rgb1[3], const int rgb2[3]);

#endif  // OD_DBHATCHGRADIENTCOLOR_H
