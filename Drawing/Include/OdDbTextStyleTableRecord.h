// OdDbTextStyleTableRecord: a named text style of a drawing (fonts, height, width and slant).
#ifndef OD_ODDBTEXTSTYLETABLERECORD_H
#define OD_ODDBTEXTSTYLETABLERECORD_H

#include "OdDbSymbolTableRecord.h"

class OdGiTextStyle;

// A style names a font file (a shape font or a TrueType file) with an optional
// big font file, or describes a TrueType font by typeface, bold, italic,
// character set and pitch and family; a shape-file style only names the shape
// file its shapes come from. Getters need the record open for read, setters
// open for write (with undo). Angles are radians, counter-clockwise. The
// TrueType description travels in the record's "ACAD" extended data
// (1000 typeface, 1071 description word). The first text style of a drawing
// and its current one (TEXTSTYLE) cannot be erased.
class OdDbTextStyleTableRecord : public OdDbSymbolTableRecord
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbTextStyleTableRecord);

  OdDbTextStyleTableRecord();
  ~OdDbTextStyleTableRecord() override;

  bool isShapeFile() const;
  void setIsShapeFile(bool shapeFile);
  bool isVertical() const;
  void setIsVertical(bool vertical);
  bool isBackwards() const;
  void setIsBackwards(bool backwards);
  bool isUpsideDown() const;
  void setIsUpsideDown(bool upsideDown);

  // Fixed text height; 0 lets each text choose its own.
  double textSize() const;
  void setTextSize(double size);
  // Width factor; a value not above 0 stores 1.0.
  double xScale() const;
  void setXScale(double xScale);
  // Normalised into [0, 2 pi); kept when at most 85 degrees or at least 275
  // degrees, else 0.
  double obliquingAngle() const;
  void setObliquingAngle(double angle);
  // The last height used with this style.
  double priorSize() const;
  void setPriorSize(double size);

  // The font file; setting it empties the TrueType description.
  OdString fileName() const;
  void setFileName(const OdString& fileName);
  OdString bigFontFileName() const;
  void setBigFontFileName(const OdString& fileName);
  // The TrueType description: charset and pitchAndFamily keep their low 8 bits.
  // Setting it leaves the font file names as they are.
  void setFont(const OdString& typeface, bool bold, bool italic, int charset, int pitchAndFamily);
  void font(OdString& typeface, bool& bold, bool& italic, int& charset, int& pitchAndFamily) const;

  // Erasing the first text style or the current one answers
  // eObjectCantBeErased.
  OdResult subErase(bool erasing) override;
  void subClose() override;
  OdResult dxfIn(OdDbDxfFiler* pFiler) override;

  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;
  OdResult readDxfFieldsR12(OdDbDxfFiler* pFiler) override;
  void writeDxfFieldsR12(OdDbDxfFiler* pFiler) const override;

 protected:
  explicit OdDbTextStyleTableRecord(OdDbObjectImpl* pImpl);
};

typedef OdSmartPtr<OdDbTextStyleTableRecord> OdDbTextStyleTableRecordPtr;

// Fills giStyle from the text style record styleId (fonts loaded through the
// record's database); leaves it unchanged when the id is no text style.
void oddbGetGiTextStyle(const OdDbObjectId& styleId, OdGiTextStyle& giStyle);
// Fills giStyle from the record, loading the record's fonts first when it is in
// a database; the style's name becomes the record's name.
void fillGiTextStyle(const OdDbTextStyleTableRecord* pRecord, OdGiTextStyle& giStyle);
// The number of the named shape of a shape-file style's shape font; 0 when the
// id is no shape-file style, its font no shape font or the shape is absent.
OdUInt16 oddbGetShapeNumber(const OdDbObjectId& styleId, const OdString& shapeName);
// The name of the numbered shape under the same conditions; empty otherwise.
OdString oddbGetShapeName(const OdDbObjectId& styleId, OdUInt16 shapeNumber);

#endif  // OD_ODDBTEXTSTYLETABLERECORD_H
