// OdDbMText: multi-line text with embedded format codes, placed in a reference rectangle.
#ifndef OD_ODDBMTEXT_H
#define OD_ODDBMTEXT_H

#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeVector3d.h"
#include "OdDbEntity.h"
#include "OdString.h"

class OdDbMTextImpl;
class OdDbField;

// Registered as "AcDbMText" (DXF "MTEXT"). The location, direction and
// normal are world coordinates. Getters need the object open for read,
// setters open for write (with undo); a refused argument throws OdError
// eInvalidInput (eNotApplicable for a mode or column setting that does not
// apply) and changes nothing.
class OdDbMText : public OdDbEntity
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbMText);

  // Attachment points, row by row from top left to bottom right.
  enum AttachmentPoint
  {
    kTopLeft = 1,
    kTopCenter = 2,
    kTopRight = 3,
    kMiddleLeft = 4,
    kMiddleCenter = 5,
    kMiddleRight = 6,
    kBottomLeft = 7,
    kBottomCenter = 8,
    kBottomRight = 9
  };
  // Column kinds.
  enum ColumnType
  {
    kNoColumns = 0,
    kStaticColumns = 1,
    kDynamicColumns = 2
  };

  OdDbMText();
  ~OdDbMText() override;

  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;

  OdGePoint3d location() const;
  void setLocation(const OdGePoint3d& location);
  // The unit normal; a vector not longer than the vector tolerance is refused.
  OdGeVector3d normal() const;
  void setNormal(const OdGeVector3d& normal);
  // The unit X direction of the text; the setter normalises.
  OdGeVector3d direction() const;
  void setDirection(const OdGeVector3d& direction);
  // The angle of the direction in the text plane, 0 to 2 pi.
  double rotation() const;
  void setRotation(double angle);
  // With columns the total width of the columns and gutters; the setter
  // stores values not above 1e-10 as 0.
  double width() const;
  void setWidth(double width);
  // A null stored style reads as the drawing's first text style.
  OdDbObjectId textStyle() const;
  void setTextStyle(const OdDbObjectId& styleId);
  // Heights not above 0 are refused.
  double textHeight() const;
  void setTextHeight(double height);
  // 1 to 9 (AttachmentPoint).
  int attachment() const;
  void setAttachment(int attachment);
  // 1 left to right, 3 top to bottom, 5 by the text style.
  int flowDirection() const;
  void setFlowDirection(int direction);
  // The raw contents with format codes.
  OdString contents() const;
  // Stores the contents ("\U+" escapes decoded), removes the field "TEXT"
  // and answers the length of the stored contents.
  int setContents(const OdString& text);
  // 1 at least, 2 exact.
  int lineSpacingStyle() const;
  void setLineSpacingStyle(int style);
  // 0.25 to 4.
  double lineSpacingFactor() const;
  void setLineSpacingFactor(double factor);
  // 0 left, 1 centre, 2 right: the column of the attachment.
  int horizontalMode() const;
  void setHorizontalMode(int mode);
  // 3 top, 2 middle, 1 bottom: the row of the attachment.
  int verticalMode() const;
  void setVerticalMode(int mode);
  // The size of the laid-out text.
  double actualWidth() const;
  double actualHeight() const;
  // The reference rectangle height; values not above 1e-10 are stored as 0.
  double definedHeight() const;
  void setDefinedHeight(double height);

  // Columns.
  int columnType() const;
  // Type 0 sets the reference width to the total width of the columns.
  void setColumnType(int type);
  void setDynamicColumns(double width, double gutter, bool autoHeight);
  void setStaticColumns(double width, double gutter, int count);
  int columnCount() const;
  // 1 to 100; eNotApplicable without columns.
  void setColumnCount(int count);
  bool columnAutoHeight() const;
  void setColumnAutoHeight(bool autoHeight);
  double columnWidth() const;
  void setColumnWidth(double width);
  double columnGutter() const;
  void setColumnGutter(double gutter);
  bool columnFlowReversed() const;
  void setColumnFlowReversed(bool reversed);
  // Heights of dynamic columns without auto height.
  double columnHeight(int index) const;
  void setColumnHeight(int index, double height);

  // The text frame: bit 0x10 of the background flags.
  bool showBorders() const;
  void setShowBorders(bool show);

  // Fields: a composite text field sets the contents to its text.
  OdDbObjectId setField(const OdString& propName, OdDbField* pField) override;
  OdResult removeField(const OdDbObjectId& fieldId) override;
  OdDbObjectId removeFieldByName(const OdString& propName) override;
  // The contents become the text of the field "TEXT", which is removed.
  void convertFieldToText();
  // The contents from rich text; 0 (contents unchanged) when the text does
  // not convert, else the new contents length.
  int setContentsFromRtf(const OdString& rtf);

  // Format codes.
  static OdString nonBreakSpace();
  static OdString overlineOn();
  static OdString overlineOff();
  static OdString underlineOn();
  static OdString underlineOff();
  static OdString strikethroughOn();
  static OdString strikethroughOff();
  static OdString colorChange();
  static OdString fontChange();
  static OdString heightChange();
  static OdString widthChange();
  static OdString obliqueChange();
  static OdString trackChange();
  static OdString paragraphFormat();
  static OdString paragraphBreak();
  static OdString stackStart();
  static OdString alignChange();
  static OdString blockBegin();
  static OdString blockEnd();

 protected:
  explicit OdDbMText(OdDbEntityImpl* pImpl);

  // Lays the contents out when needed and draws the fragments.
  bool worldDrawImpl(OdGiWorldDraw* pWd) const override;
};

typedef OdSmartPtr<OdDbMText> OdDbMTextPtr;

#endif  // OD_ODDBMTEXT_H
