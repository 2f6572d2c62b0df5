// OdDbShape: one shape of a shape (SHX) font, placed with a size, rotation, width factor and slant.
#ifndef OD_ODDBSHAPE_H
#define OD_ODDBSHAPE_H

#include "OdDbEntity.h"

class OdGePoint3d;
class OdGeVector3d;

// The font comes from a shape-file text style (styleId); the entity holds the
// number of the shape in that font. DWG files keep the style and the number,
// DXF files the shape's name, which reading resolves against the shape-file
// styles of the drawing. Registered as "AcDbShape", DXF "SHAPE". Angles are
// radians, counter-clockwise about the normal. Getters need the object open
// for read, setters open for write (with undo).
class OdDbShape : public OdDbEntity
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbShape);

  OdDbShape();
  ~OdDbShape() override;

  // The insertion point in world coordinates; it is kept in the coordinates
  // of the shape's plane (the arbitrary-axis system of the normal), so set the
  // normal before the position.
  OdGePoint3d position() const;
  void setPosition(const OdGePoint3d& position);
  // Kept as given.
  double size() const;
  void setSize(double size);
  double rotation() const;
  void setRotation(double rotation);
  // A negative width factor mirrors the shape.
  double widthFactor() const;
  void setWidthFactor(double widthFactor);
  double oblique() const;
  void setOblique(double oblique);
  double thickness() const;
  void setThickness(double thickness);
  // The setter stores the vector normalised; OdError eInvalidInput for a
  // vector not longer than the vector tolerance, the old normal kept.
  OdGeVector3d normal() const;
  void setNormal(const OdGeVector3d& normal);
  // 0 means that no shape is set. Setting the number or the style forgets
  // the name found for them.
  OdUInt16 shapeNumber() const;
  void setShapeNumber(OdUInt16 shapeNumber);
  OdDbObjectId styleId() const;
  void setStyleId(const OdDbObjectId& styleId);
  // The name of the shape in the font of its style; empty when the style is
  // no shape file or its font has no such shape. Found on first use and kept.
  OdString name() const;
  // Finds the shape by name: in the entity's own style first, else in the
  // first shape-file style of the drawing that knows it (which becomes the
  // entity's style). eRecordNotInTable when none does: the number is then 0
  // and the name is kept to be reported.
  OdResult setName(const OdString& name);

  // A shape whose name cannot be found is not written to DXF files (the
  // host is warned); bag filers get its number instead.
  void dxfOut(OdDbDxfFiler* pFiler) const override;
  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;
  OdResult readDxfFieldsR12(OdDbDxfFiler* pFiler) override;
  void writeDxfFieldsR12(OdDbDxfFiler* pFiler) const override;

  // Always planar: the plane through the insertion point with the normal.
  bool isPlanar() const override;
  OdResult getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const override;

 protected:
  explicit OdDbShape(OdDbEntityImpl* pImpl);

  // The shape through the drawing context, in the frame of position, normal
  // and rotation; nothing without a shape-file style. Always true.
  bool worldDrawImpl(OdGiWorldDraw* pWd) const override;
  // The plane's axes of the normal, without translation.
  void entityCoordinateSystem(OdGeMatrix3d& xform) const override;
  // Any matrix, non-uniform scaling included: the shape's axes follow it.
  OdResult applyTransformImpl(const OdGeMatrix3d& xform) override;
};

typedef OdSmartPtr<OdDbShape> OdDbShapePtr;

#endif  // OD_ODDBSHAPE_H
