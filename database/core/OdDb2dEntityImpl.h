// OdDb2dEntityImpl: the planar part (normal and thickness) of planar entity implementations.
#ifndef OD_ODDB2DENTITYIMPL_H
#define OD_ODDB2DENTITYIMPL_H

#include "Ge/OdGeVector3d.h"
#include "OdResult.h"

class OdDbAuditInfo;
class OdDbObjectId;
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

  // Stores the vector divided by its length. A vector whose length is not
  // above the vector tolerance of the global default tolerance (1e-10 unless
  // changed) throws OdError eInvalidInput and keeps the old normal. For the
  // public normal setters.
  void setNormal(const OdGeVector3d& normal);
  // Stores a normal read from a file: one whose length is far from 1 is
  // replaced by the normal check's answer (reported to the audit information
  // when there is one), any other is normalised. Never throws for the value.
  void setNormalChecked(const OdGeVector3d& normal, OdDbAuditInfo* pAuditInfo, const OdDbObjectId& objectId);

  OdGeVector3d m_normal = OdGeVector3d(0.0, 0.0, 1.0);
  double m_thickness = 0.0;
};

#endif  // OD_ODDB2DENTITYIMPL_H
