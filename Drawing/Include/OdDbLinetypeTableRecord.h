// OdDbLinetypeTableRecord: a named line pattern of a drawing.
#ifndef OD_ODDBLINETYPETABLERECORD_H
#define OD_ODDBLINETYPETABLERECORD_H

#include "Ge/OdGeVector2d.h"
#include "OdDbSymbolTableRecord.h"

// A description, an alignment and a pattern of dashes: strokes (positive
// length), gaps (negative) and dots (0), each optionally carrying a shape of a
// shape-file text style or a text. The standard records "Continuous", "ByLayer"
// and "ByBlock" keep their names (letter case aside) and, with the current
// linetype, cannot be erased. Getters need the record open for read
// (eNotOpenForRead), setters open for write (eNotOpenForWrite). Dash indexes
// out of 0..numDashes()-1 throw OdError_InvalidIndex; for dashLengthAt to
// setShapeScaleAt that test comes before the open-state test. Angles are in
// radians.
class OdDbLinetypeTableRecord : public OdDbSymbolTableRecord
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbLinetypeTableRecord);

  OdDbLinetypeTableRecord();
  ~OdDbLinetypeTableRecord() override;

  OdString description() const;
  void setDescription(const OdString& description);

  // The stored length, else the sum of the absolute dash lengths (then kept
  // as the stored length, also when open for read only).
  double patternLength() const;
  // A length of magnitude 1e-10 or less lets the sum of the dashes count.
  void setPatternLength(double patternLength);

  int numDashes() const;
  // 0..127, else eInvalidInput; every dash becomes the all-zero dash.
  void setNumDashes(int count);

  double dashLengthAt(int index) const;
  void setDashLengthAt(int index, double length);
  OdDbObjectId shapeStyleAt(int index) const;
  void setShapeStyleAt(int index, const OdDbObjectId& styleId);
  // The shape number of a shape dash, 0 for other dashes.
  OdUInt16 shapeNumberAt(int index) const;
  // Makes the dash a shape dash (not a text dash), also for number 0.
  void setShapeNumberAt(int index, OdUInt16 shapeNumber);
  OdGeVector2d shapeOffsetAt(int index) const;
  void setShapeOffsetAt(int index, const OdGeVector2d& offset);
  double shapeScaleAt(int index) const;
  void setShapeScaleAt(int index, double scale);
  double shapeRotationAt(int index) const;
  void setShapeRotationAt(int index, double rotation);
  bool isRotationAbsoluteAt(int index) const;
  void setRotationAbsoluteAt(int index, bool absolute);
  bool isUprightAt(int index) const;
  void setUprightAt(int index, bool upright);
  OdString textAt(int index) const;
  // A non-empty text makes the dash a text dash (not a shape dash); an empty
  // one ends its text state.
  void setTextAt(int index, const OdString& text);

  // Alignment 'S': the pattern is scaled to fit the curve ('A' otherwise).
  bool isScaledToFit() const;
  void setIsScaledToFit(bool scaledToFit);

  // Erasing the standard records or the current linetype answers
  // eObjectCantBeErased.
  OdResult subErase(bool erasing) override;

  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;
  OdResult readDxfFieldsR12(OdDbDxfFiler* pFiler) override;
  void writeDxfFieldsR12(OdDbDxfFiler* pFiler) const override;

 protected:
  explicit OdDbLinetypeTableRecord(OdDbObjectImpl* pImpl);

  // The linetype pattern for the drawing pipeline: an OdGiLinetypeTraits
  // receives the dashes, the pattern length and the annotation-scaled scale
  // (unless a DGN line style serves the record), and the answer carries the
  // OdGiLinetypeTraits::LinetypeFlags.
  OdUInt32 setAttributesImpl(OdGiDrawableTraits* pTraits) const override;
};

typedef OdSmartPtr<OdDbLinetypeTableRecord> OdDbLinetypeTableRecordPtr;

#endif  // OD_ODDBLINETYPETABLERECORD_H
