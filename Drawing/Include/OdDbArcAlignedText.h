// OdDbArcAlignedText: one line of text whose characters follow a circular arc, usually that of an arc entity.
#ifndef OD_ODDBARCALIGNEDTEXT_H
#define OD_ODDBARCALIGNEDTEXT_H

#include "OdDbEntity.h"

class OdGePoint3d;
class OdGeVector3d;

// The entity keeps the arc's geometry (centre, radius, start and end angle in
// radians counter-clockwise about the normal, normal), the text, a text style
// and its own font settings. Attached to an arc entity (arcId) it is one of
// that arc's persistent reactors: it copies the arc's geometry whenever the
// arc is modified and lets go of the arc when the arc is erased. The
// characters are laid out when first drawn and the layout is kept until the
// entity is modified. Registered as "AcDbArcAlignedText", DXF
// "ARCALIGNEDTEXT". Getters need the object open for read, setters open for
// write (with undo); setters store their values unchanged unless said
// otherwise.
class OdDbArcAlignedText : public OdDbEntity
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbArcAlignedText);

  OdDbArcAlignedText();
  ~OdDbArcAlignedText() override;

  OdString textString() const;
  void setTextString(const OdString& text);
  // The arc followed; setting it moves this entity's persistent reactor from
  // the old arc to the new one and copies the new arc's geometry. Throws
  // OdError_WithId for an id that does not open for write and
  // OdError_NotThatKindOfClass for an object that is no arc; nothing changes
  // then.
  OdDbObjectId arcId() const;
  void setArcId(const OdDbObjectId& arcId);

  OdGePoint3d center() const;
  void setCenter(const OdGePoint3d& center);
  // Not normalised.
  OdGeVector3d normal() const;
  void setNormal(const OdGeVector3d& normal);
  double radius() const;
  void setRadius(double radius);
  // Not normalised.
  double startAngle() const;
  void setStartAngle(double angle);
  double endAngle() const;
  void setEndAngle(double angle);
  // The radial distance between the arc and the text.
  double offsetFromArc() const;
  void setOffsetFromArc(double offset);
  // Distances kept free at the start-angle end (right) and at the end-angle
  // end (left) of the arc; the setters store absolute values.
  double rightOffset() const;
  void setRightOffset(double offset);
  double leftOffset() const;
  void setLeftOffset(double offset);
  // 0 means the size of the text style.
  double textSize() const;
  void setTextSize(double size);
  // 0 or less stores 1.0.
  double xScale() const;
  void setXScale(double xScale);
  // Extra distance between characters (not used by the fit alignment).
  double charSpacing() const;
  void setCharSpacing(double spacing);
  bool isReversedCharOrder() const;
  void setReversedCharOrder(bool reversed);
  bool wizardFlag() const;
  void setWizardFlag(bool flag);
  // 1 fit, 2 left, 3 right, 4 centre.
  OdInt16 alignment() const;
  void setAlignment(OdInt16 alignment);
  // 1: the text lies on the convex side of the arc; anything else: inside.
  OdInt16 textPosition() const;
  void setTextPosition(OdInt16 position);
  // 1: character tops point away from the centre; anything else: towards it.
  OdInt16 textDirection() const;
  void setTextDirection(OdInt16 direction);
  bool isUnderlined() const;
  void setUnderlined(bool underlined);

  // A TrueType font request; setting it clears the big-font file name and the
  // shape-font mark.
  void font(OdString& typeface, bool& bold, bool& italic, int& charset, int& pitchAndFamily) const;
  void setFont(const OdString& typeface, bool bold, bool italic, int charset, int pitchAndFamily);
  // The font name; setting it names a shape (SHX) font file, marks the font
  // as one and clears bold, italic, character set and pitch and family.
  OdString fileName() const;
  void setFileName(const OdString& fileName);
  // Setting it marks the font as a shape font.
  OdString bigFontFileName() const;
  void setBigFontFileName(const OdString& fileName);
  bool isShxFont() const;

  // The text style; a null one stands for the first style of the drawing.
  OdDbObjectId textStyle() const;
  // Both setters then take the font settings of the style, keeping the
  // entity's own text size. By name: a missing style or a shape-file style
  // stores the null id; OdError eNoDatabase when the entity is in no drawing.
  void setTextStyle(const OdDbObjectId& styleId);
  void setTextStyle(const OdString& styleName);

  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;

  // The layout is dropped when a modified entity is closed.
  void subClose() override;
  // As a persistent reactor of its arc: an erased arc is let go of (the
  // geometry stays), a modified one is copied. OdError eInvalidOpenState
  // unless open for notify.
  void erased(const OdDbObject* pObject, bool erasing = true) override;
  void modified(const OdDbObject* pObject) override;

 protected:
  explicit OdDbArcAlignedText(OdDbEntityImpl* pImpl);

  // One text output per character along the arc, with an underline segment
  // each when underlined. Always true.
  bool worldDrawImpl(OdGiWorldDraw* pWd) const override;
  // Uniformly scaled orthogonal matrices only (else
  // eCannotTransformByNonUniformScalingMatrix, nothing changed): the centre,
  // radius and normal follow; angles, sizes and offsets stay.
  OdResult applyTransformImpl(const OdGeMatrix3d& xform) override;
  // What the drawing gives; eCannotExplodeEntity when it gives nothing.
  OdResult explodeImpl(OdRxObjectPtrArray& entitySet) const override;
};

typedef OdSmartPtr<OdDbArcAlignedText> OdDbArcAlignedTextPtr;

#endif  // OD_ODDBARCALIGNEDTEXT_H
