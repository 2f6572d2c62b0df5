// OdDbTextImpl: the data of a single-line text and the bodies of its filing, alignment, drawing and transform.
#ifndef OD_ODDBTEXTIMPL_H
#define OD_ODDBTEXTIMPL_H

#include "Ge/OdGePoint2d.h"
#include "Ge/OdGePoint3d.h"
#include "OdDb2dEntityImpl.h"
#include "OdDbEntityImpl.h"
#include "OdDbText.h"
#include "TextStyleRef.h"

class OdGeMatrix3d;
class OdGiCommonDraw;
class OdGiGeometry;
class OdGiTextStyle;

// The text's plane data (normal, thickness), then, in the text's plane
// coordinates, its elevation and two points, and the shape of its characters.
// No setter here checks access or records undo: the public setters do that.
class OdDbTextImpl : public TextStyleRef<OdDbEntityImpl>, public OdDb2dEntityImpl
{
 public:
  // Mirror bits of the generation flags.
  enum GenerationFlags : OdUInt8
  {
    kMirroredInX = 0x02,
    kMirroredInY = 0x04,
    kMirrorBits = 0x06
  };

  OdDbTextImpl();

  static OdDbTextImpl* getImpl(const OdDbText* pText)
  {
    return static_cast<OdDbTextImpl*>(OdDbEntityImpl::getImpl(pText));
  }

  // The string that stands for the entity: the text string.
  virtual OdString displayString() const { return m_textString; }
  // Stores a world position (the elevation with it).
  virtual void setPositionWithContext(const OdGePoint3d& position);
  // Decodes "\U+XXXX" escapes, stores the text and removes a field stored
  // under "TEXT" (pEntity may be null).
  virtual void setTextString(const OdString& text, OdDbObject* pEntity);
  // The transform of the data (see OdDbText::applyTransformImpl): bMirrorText
  // lets mirrored text read mirrored, bCopy marks a transformed copy, bKeep
  // keeps a text turned by exactly 90 degrees as it is. Always eOk.
  virtual OdResult transformBy(const OdGeMatrix3d& xform, bool bMirrorText, bool bCopy, bool bKeep);
  virtual bool isMTextBased() const { return false; }
  // Whether drawing scales the text for annotation scales.
  virtual bool annotativeForDrawing(const OdDbObject* pObject) { return isAnnotative(pObject); }
  // R12 DXF, where a text and its attribute data share one group list: a
  // group of the derived data read here answers true. Attributes also keep
  // 73 for their field length and take the vertical mode from 74, and a
  // definition keeps a height of 0.
  virtual bool readR12AttributeGroup(OdDbDxfFiler* pFiler, int groupCode)
  {
    (void)pFiler;
    (void)groupCode;
    return false;
  }
  virtual bool hasR12AttributeGroups() const { return false; }
  virtual bool takesTextSizeForNoHeight() const { return true; }

  // Height, width factor, oblique angle and style, each reported and, when
  // fixing, repaired.
  void audit(OdAuditInfo* pAuditInfo) override;
  OdResult downgradeForSave(OdDbObject* pObject, int saveType, int version) override;
  OdResult upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                            OdAuditInfo* pAuditInfo = nullptr) override;
  double thickness() const override { return m_thickness; }
  void setThickness(double thickness) override { m_thickness = thickness; }

  // Plane points: a world point from a plane point with the elevation, and
  // back (the z of the plane point is the elevation).
  OdGePoint3d toWorld(const OdGePoint2d& point) const;
  OdGePoint3d toPlane(const OdGePoint3d& worldPoint) const;
  // Store plane points (x, y) and their z as the elevation.
  void setPositionRaw(const OdGePoint3d& planePoint);
  void setAlignmentPointRaw(const OdGePoint3d& planePoint);
  // A value above 1e16 stores 0.
  void setRotationRaw(double rotation);
  // Keeps only the two mirror bits.
  void setMirrorFlags(int flags) { m_generationFlags = OdUInt8(flags & kMirrorBits); }
  bool isMirroredInX() const { return (m_generationFlags & kMirroredInX) != 0; }
  bool isMirroredInY() const { return (m_generationFlags & kMirroredInY) != 0; }

  // The style the text is measured with: the record's, with the text's size,
  // width factor and mirror flags, oblique 0. False when the record does not
  // open (the style keeps its defaults then).
  bool measuringStyle(OdGiTextStyle& style, OdDbDatabase* pDb);
  // The text box at the size factor: the string's extents in the text's own
  // style (its oblique included), the box height and width (negative for an
  // upside-down or backward style, min y and min x with them) and the descent.
  void textBox(OdGePoint3d& minPoint, OdGePoint3d& maxPoint, double& boxHeight, double& boxWidth,
               double& descent, double sizeFactor);
  // Draws the text string (or the text of its field) into the geometry.
  void drawText(OdGiGeometry& geometry, const OdGiCommonDraw* pDraw, bool bAnnotative, const OdDbText* pEntity);
  void drawTextString(OdGiGeometry& geometry, const OdGiCommonDraw* pDraw, const OdString& text,
                      const OdString& markedText, bool bAnnotative, const OdDbText* pEntity);
  // Recomputes the alignment when the style record changed since the last time.
  void refreshAlignmentForStyle(const OdDbText* pEntity);
  // Applies the strike-through round-trip record; true when it may go.
  bool readRoundTripXrecord(const OdResBuf* pChain, int version);
  // The data of another text (entity properties, text fields, style).
  static void copyTextDataFrom(OdDbTextImpl* pTarget, OdDbTextImpl* pSource);

  double m_elevation = 0.0;
  double m_height = 0.0;
  double m_rotation = 0.0;
  double m_widthFactor = 1.0;
  double m_oblique = 0.0;
  OdGePoint2d m_position;
  OdGePoint2d m_alignmentPoint;
  OdString m_textString;
  OdInt32 m_styleStamp = 0;
  OdUInt8 m_generationFlags = 0;
  OdUInt8 m_horizontalMode = 0;
  OdUInt8 m_verticalMode = 0;
};

#endif  // OD_ODDBTEXTIMPL_H
