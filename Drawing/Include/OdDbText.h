// OdDbText: single-line text, one string drawn with a text style at a position and alignment point.
#ifndef OD_ODDBTEXT_H
#define OD_ODDBTEXT_H

#include "OdDbEntity.h"

class OdGePoint3d;
class OdGeVector3d;

// A string placed by a position (left on baseline) or an alignment point
// (every other justification), shaped by height, width factor, oblique angle,
// rotation and two mirror flags. Points are world points; the text keeps them
// in its plane's coordinate system with the elevation. Registered as
// "AcDbText", DXF "TEXT". Getters need the text open for read, setters open
// for write (with undo); a refused argument throws OdError eInvalidInput and
// changes nothing.
//
// Justification: horizontal mode 0 left, 1 centre, 2 right, 3 aligned,
// 4 middle, 5 fit; vertical mode 0 baseline, 1 bottom, 2 middle, 3 top.
class OdDbText : public OdDbEntity
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbText);

  OdDbText();
  ~OdDbText() override;

  OdGePoint3d position() const;
  void setPosition(const OdGePoint3d& position);
  // The alignment is not recomputed here (it is when the text is closed).
  OdGePoint3d alignmentPoint() const;
  void setAlignmentPoint(const OdGePoint3d& alignmentPoint);
  // Both modes 0, or horizontal mode 4.
  bool isDefaultAlignment() const;
  OdGeVector3d normal() const;
  // Stored normalised; OdError eInvalidInput for a vector not longer than the
  // tolerance.
  void setNormal(const OdGeVector3d& normal);
  double thickness() const;
  void setThickness(double thickness);
  // Reduced to -pi .. pi; OdError eInvalidInput beyond 85 degrees.
  double oblique() const;
  void setOblique(double oblique);
  // A value above 1e16 is stored as 0.
  double rotation() const;
  void setRotation(double rotation);
  // OdError eInvalidInput for a value not above 0.
  double height() const;
  void setHeight(double height);
  double widthFactor() const;
  void setWidthFactor(double widthFactor);
  bool isMirroredInX() const;
  void mirrorInX(bool mirror);
  bool isMirroredInY() const;
  void mirrorInY(bool mirror);
  // Kept as given; out-of-range modes make the alignment computation do nothing.
  int horizontalMode() const;
  void setHorizontalMode(int mode);
  int verticalMode() const;
  void setVerticalMode(int mode);
  OdString textString() const;
  // "\U+XXXX" escapes are decoded; a field stored under "TEXT" is removed.
  void setTextString(const OdString& text);
  // A null stored style reads as the drawing's first text style.
  OdDbObjectId textStyle() const;
  void setTextStyle(const OdDbObjectId& styleId);
  // OdError eNotImplementedYet after the write check.
  void unsupportedOperation();
  // The field under "TEXT" becomes plain text: its evaluated text is stored
  // and the field removed.
  void convertFieldToText();
  // The four corners of the text box: upper left, upper right, lower left,
  // lower right, in world coordinates.
  void getBoundingPoints(OdGePoint3dArray& points) const;

  bool isPlanar() const override;
  // The plane through the position with the normal; planar.
  OdResult getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const override;

  OdDbObjectId setField(const OdString& propName, OdDbField* pField) override;
  OdResult removeField(const OdDbObjectId& fieldId) override;
  OdDbObjectId removeFieldByName(const OdString& propName) override;

  // Places the position from the alignment point by the justification and the
  // string's extents in its style (or, for left on baseline, resets the
  // alignment point). pDb null: the text's drawing; OdError eNoDatabase
  // without either.
  virtual void recomputeAlignment(OdDbDatabase* pDb = nullptr);

 protected:
  explicit OdDbText(OdDbEntityImpl* pImpl);

  bool worldDrawImpl(OdGiWorldDraw* pWd) const override;
  void viewportDrawImpl(OdGiViewportDraw* pVd) const override;
  void subClose() override;
  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;
  OdResult readDxfFieldsR12(OdDbDxfFiler* pFiler) override;
  void writeDxfFieldsR12(OdDbDxfFiler* pFiler) const override;
  // A null style becomes TEXTSTYLE, a zero height TEXTSIZE.
  void applyDatabaseDefaultsImpl(OdDbDatabase* pDb, bool doSubents) override;
  // eCannotTransformByNonUniformScalingMatrix for a matrix that is not
  // uniformly scaled and orthogonal; MIRRTEXT decides how mirrors read.
  OdResult applyTransformImpl(const OdGeMatrix3d& xform) override;
  // Any matrix: the copy's width factor and oblique absorb a distortion.
  OdResult transformedCopyImpl(const OdGeMatrix3d& xform, OdDbEntityPtr& pCopy) const override;

 public:
  // The text's own group writer (subclass "AcDbText" and its groups), shared
  // with the attribute classes.
  void writeTextDxfGroups(OdDbDxfFiler* pFiler) const;
};

typedef OdSmartPtr<OdDbText> OdDbTextPtr;

#endif  // OD_ODDBTEXT_H
