// OdDbPoint: a single location of a drawing, drawn as a dot or as the drawing's point marker.
#ifndef OD_ODDBPOINT_H
#define OD_ODDBPOINT_H

#include "OdDbEntity.h"

class OdGePoint3d;
class OdGeVector3d;

// A position with a normal, a thickness and the rotation of its own X axis,
// which turns the marker figures. Registered as "AcDbPoint", DXF "POINT".
class OdDbPoint : public OdDbEntity
{
public:
  ODRX_DECLARE_MEMBERS(OdDbPoint);

  // Entity operations of this kind.
  bool isPlanar() const override;
  OdResult getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const override;

  OdDbPoint();
  ~OdDbPoint() override;

  OdGePoint3d position() const;
  void setPosition(const OdGePoint3d& position);
  double thickness() const;
  // Any value, negative included, is kept.
  void setThickness(double thickness);
  OdGeVector3d normal() const;
  // Stores the vector normalised; OdError eInvalidInput for a vector not
  // longer than the vector tolerance, the old normal kept.
  void setNormal(const OdGeVector3d& normal);
  double ecsRotation() const;
  // Kept as given, without normalising the angle.
  void setEcsRotation(double rotation);

protected:
  explicit OdDbPoint(OdDbEntityImpl* pImpl);

  // Hands layer "0" instead of the layer "Defpoints" to the traits.
  OdUInt32 setAttributesImpl(OdGiDrawableTraits* pTraits) const override;
  bool worldDrawImpl(OdGiWorldDraw* pWd) const override;
  void viewportDrawImpl(OdGiViewportDraw* pVd) const override;
  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;
  OdResult readDxfFieldsR12(OdDbDxfFiler* pFiler) override;
  void writeDxfFieldsR12(OdDbDxfFiler* pFiler) const override;

 protected:
  OdResult applyTransformImpl(const OdGeMatrix3d& xform) override;
};

typedef OdSmartPtr<OdDbPoint> OdDbPointPtr;

#endif  // OD_ODDBPOINT_H
