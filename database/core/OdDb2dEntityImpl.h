// OdDb2dEntityImpl: the planar part (normal and thickness) of planar entity implementations.
#ifndef OD_ODDB2DENTITYIMPL_H
#define OD_ODDB2DENTITYIMPL_H

#include "Ge/OdGeVector3d.h"
#include "OdResult.h"

class OdGeMatrix3d;

// The second base of the line, circle, point, text, shape and trace
// implementations: the plane's normal (a unit vector) and the thickness
// along it.
class OdDb2dEntityImpl
{
 public:
  OdDb2dEntityImpl() = default;
  virtual ~OdDb2dEntityImpl() = default;

  // Transforms the normal as a vector and scales the thickness by the
  // transformed normal's length L; the normal becomes the transformed one
  // divided by L unless L is within 1e-10 of 0, when it stays as it was.
  // Always eOk.
  virtual OdResult transformBy(const OdGeMatrix3d& xform);

  OdGeVector3d m_normal = OdGeVector3d(0.0, 0.0, 1.0);
  double m_thickness = 0.0;
};

#endif  // OD_ODDB2DENTITYIMPL_H
