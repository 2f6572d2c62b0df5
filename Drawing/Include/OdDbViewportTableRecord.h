// OdDbViewportTableRecord: one tiled view of model space with its drawing aids.
#ifndef OD_ODDBVIEWPORTTABLERECORD_H
#define OD_ODDBVIEWPORTTABLERECORD_H

#include "OdDbAbstractViewTableRecord.h"

// A tiled viewport: its place on the screen (corners within the unit square
// (0,0)..(1,1)), snap and grid, the UCS icon and UCS follow settings, on top
// of the view it shows. The records named "*Active" (any letter case) make
// up the current configuration; names may repeat in the viewport table.
class OdDbViewportTableRecord : public OdDbAbstractViewTableRecord
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbViewportTableRecord);

  OdDbViewportTableRecord();
  ~OdDbViewportTableRecord() override;

  // OdError eInvalidInput (nothing changed) for a coordinate outside [0, 1].
  OdGePoint2d lowerLeftCorner() const;
  void setLowerLeftCorner(const OdGePoint2d& point);
  OdGePoint2d upperRightCorner() const;
  void setUpperRightCorner(const OdGePoint2d& point);
  bool isUcsFollowModeOn() const;
  void setUcsFollowModeOn(bool on);
  OdInt16 circleSides() const;
  void setCircleSides(OdInt16 sides);
  bool isFastZoomOn() const;
  void setFastZoomOn(bool on);
  bool isUcsIconVisible() const;
  void setUcsIconVisible(bool visible);
  bool isUcsIconAtOrigin() const;
  void setUcsIconAtOrigin(bool atOrigin);
  bool isGridOn() const;
  void setGridOn(bool on);
  // Spacing in x and y; the audit refuses negative values.
  OdGePoint2d gridIncrement() const;
  void setGridIncrement(const OdGePoint2d& increment);
  bool isSnapOn() const;
  void setSnapOn(bool on);
  bool isIsometricSnap() const;
  void setIsometricSnap(bool isometric);
  OdInt16 snapIsoPair() const;
  void setSnapIsoPair(OdInt16 pair);
  // Radians.
  double snapAngle() const;
  void setSnapAngle(double angle);
  OdGePoint2d snapBase() const;
  void setSnapBase(const OdGePoint2d& base);
  // Spacing in x and y; the audit refuses values not above 1e-13.
  OdGePoint2d snapIncrement() const;
  void setSnapIncrement(const OdGePoint2d& increment);
  // Whether the viewport keeps its own UCS.
  bool isUcsSavedWithViewport() const;
  void setUcsPerViewport(bool ucsPerViewport);
  // The four grid options of the grid flags word.
  bool gridOption1() const;
  void setGridOption1(bool value);
  bool gridOption2() const;
  void setGridOption2(bool value);
  bool gridOption3() const;
  void setGridOption3(bool value);
  bool gridOption4() const;
  void setGridOption4(bool value);
  OdInt16 gridMajor() const;
  void setGridMajor(OdInt16 count);
  // A run-time value of the graphics side: no write check, no undo; only
  // page filers carry it.
  OdUInt64 transientHandle() const;
  void setTransientHandle(OdUInt64 handle);

  // The drawing defaults of a new viewport (metric: millimetre sizes), with
  // no write check; the corners' lower left and the snap base stay.
  void resetToDefaults(bool metric);

  // The abstract copy, then the drawing aids (not the transient handle).
  void copyFrom(const OdRxObject* pSource) override;
  // Hands a changed current viewport's UCS to the drawing (TILEMODE on) and
  // gives a new record the "2dWireframe" visual style.
  void subClose() override;

  // Corners outside (0,0)..(1,1) or not ordered are reset by every reader.
  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;
  OdResult readDxfFieldsR12(OdDbDxfFiler* pFiler) override;
  void writeDxfFieldsR12(OdDbDxfFiler* pFiler) const override;

 protected:
  explicit OdDbViewportTableRecord(OdDbObjectImpl* pImpl);
};

typedef OdSmartPtr<OdDbViewportTableRecord> OdDbViewportTableRecordPtr;

#endif  // OD_ODDBVIEWPORTTABLERECORD_H
