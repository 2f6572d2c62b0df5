// OdDbShapeImpl: the data of a shape entity, its name lookup and its audit.
#ifndef OD_ODDBSHAPEIMPL_H
#define OD_ODDBSHAPEIMPL_H

#include "Ge/OdGePoint3d.h"
#include "OdDb2dEntityImpl.h"
#include "OdDbEntityImpl.h"
#include "OdDbShape.h"

class OdGeMatrix3d;

class OdDbShapeImpl : public OdDbEntityImpl, public OdDb2dEntityImpl
{
 public:
  static OdDbShapeImpl* getImpl(const OdDbShape* pShape)
  {
    return static_cast<OdDbShapeImpl*>(OdDbEntityImpl::getImpl(pShape));
  }

  // Reports a shape without a style or without a number; a repairing audit
  // erases it.
  void audit(OdAuditInfo* pAuditInfo) override;
  double thickness() const override { return m_thickness; }
  void setThickness(double thickness) override { m_thickness = thickness; }

  // The name of the number in the style's font, looked up when none is kept.
  const OdString& resolvedName() const;
  // The shape's axes follow the matrix (no write check: the caller does it).
  void transformShapeBy(const OdGeMatrix3d& xform);

  OdGePoint3d m_position;  // in the plane's coordinates
  double m_size = 1.0;
  double m_rotation = 0.0;
  double m_widthFactor = 1.0;
  double m_oblique = 0.0;
  OdUInt16 m_shapeNumber = 0;
  OdDbObjectId m_styleId;
  // Found from the style and the number on demand; never filed.
  mutable OdString m_cachedName;
};

#endif  // OD_ODDBSHAPEIMPL_H
