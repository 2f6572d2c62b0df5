// OdGeLengthScaledCurve3d: another curve whose lengths are multiplied by a
// constant.
#ifndef OD_GE_ODGELENGTHSCALEDCURVE3D_H
#define OD_GE_ODGELENGTHSCALEDCURVE3D_H

#include "Ge/OdGeCurve3d.h"

class OdGeLengthScaledCurve3dImpl;

// Parameters and the interval are the source curve's own; `length` is the
// source's length times the scale and `paramAtLength` walks length / scale on
// the source. Kind kCurve3d. The source curve is not owned and is read at every
// call. Point operations (evalPoint, hasStartPoint, hasEndPoint, paramOf) and
// editing operations throw OdError(eNotImplementedYet).
class OdGeLengthScaledCurve3d : public OdGeCurve3d
{
 public:
  // The scale is taken as given; a zero scale makes paramAtLength divide by 0.
  OdGeLengthScaledCurve3d(const OdGeCurve3d& curve, double scale);
  OdGeLengthScaledCurve3d(const OdGeLengthScaledCurve3d& source);

  // Copies the other's source curve and scale, in place.
  OdGeLengthScaledCurve3d& operator=(const OdGeLengthScaledCurve3d& source);

 private:
  OdGeLengthScaledCurve3dImpl* scaledImpl() const;
};

#endif  // OD_GE_ODGELENGTHSCALEDCURVE3D_H
