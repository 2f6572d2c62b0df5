// OdDbAbstractViewportDataForDbViewTabRec: the view protocol extension of named view records.
#ifndef OD_ODDBABSTRACTVIEWPORTDATAFORDBVIEWTABREC_H
#define OD_ODDBABSTRACTVIEWPORTDATAFORDBVIEWTABREC_H

#include "OdDbAbstractViewportDataForAbstractViewTabRec.h"

// A named view has no viewport settings: the drawing aids answer fixed values
// and their setters change nothing (both accept any object, null too). The
// UCS counts only while the view record keeps it. Other operations need a
// view record (OdError_NotThatKindOfClass otherwise).
class OdDbAbstractViewportDataForDbViewTabRec : public OdDbAbstractViewportDataForAbstractViewTabRec
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbAbstractViewportDataForDbViewTabRec);

  // The view record's UCS saved flag.
  bool hasUcs(const OdRxObject* pView) const override;
  // False: a named view has no extents of its own.
  bool viewExtents(const OdRxObject* pView, OdGeBoundBlock3d& extents) const override;

  bool isUcsSavedWithViewport(const OdRxObject* pView) const override;
  // False clears the UCS saved flag (the record must be open for write);
  // true changes nothing.
  void setUcsPerViewport(OdRxObject* pView, bool ucsPerViewport) const override;
  bool isUcsFollowModeOn(const OdRxObject* pView) const override;
  void setUcsFollowModeOn(OdRxObject* pView, bool on) const override;
  OdInt16 circleSides(const OdRxObject* pView) const override;
  void setCircleSides(OdRxObject* pView, OdInt16 sides) const override;
  bool isGridOn(const OdRxObject* pView) const override;
  void setGridOn(OdRxObject* pView, bool on) const override;
  OdGePoint2d gridIncrement(const OdRxObject* pView) const override;
  void setGridIncrement(OdRxObject* pView, const OdGePoint2d& increment) const override;
  bool gridOption1(const OdRxObject* pView) const override;
  void setGridOption1(OdRxObject* pView, bool value) const override;
  bool gridOption2(const OdRxObject* pView) const override;
  void setGridOption2(OdRxObject* pView, bool value) const override;
  bool gridOption3(const OdRxObject* pView) const override;
  void setGridOption3(OdRxObject* pView, bool value) const override;
  bool gridOption4(const OdRxObject* pView) const override;
  void setGridOption4(OdRxObject* pView, bool value) const override;
  OdInt16 gridMajor(const OdRxObject* pView) const override;
  void setGridMajor(OdRxObject* pView, OdInt16 count) const override;
  bool isUcsIconVisible(const OdRxObject* pView) const override;
  void setUcsIconVisible(OdRxObject* pView, bool visible) const override;
  bool isUcsIconAtOrigin(const OdRxObject* pView) const override;
  void setUcsIconAtOrigin(OdRxObject* pView, bool atOrigin) const override;
  bool isSnapOn(const OdRxObject* pView) const override;
  void setSnapOn(OdRxObject* pView, bool on) const override;
  bool isIsometricSnap(const OdRxObject* pView) const override;
  void setIsometricSnap(OdRxObject* pView, bool isometric) const override;
  double snapAngle(const OdRxObject* pView) const override;
  void setSnapAngle(OdRxObject* pView, double angle) const override;
  OdGePoint2d snapBase(const OdRxObject* pView) const override;
  void setSnapBase(OdRxObject* pView, const OdGePoint2d& base) const override;
  OdGePoint2d snapIncrement(const OdRxObject* pView) const override;
  void setSnapIncrement(OdRxObject* pView, const OdGePoint2d& increment) const override;
  OdInt16 snapIsoPair(const OdRxObject* pView) const override;
  void setSnapIsoPair(OdRxObject* pView, OdInt16 pair) const override;
  OdUInt64 transientHandle(const OdRxObject* pView) const override;
  void setTransientHandle(OdRxObject* pView, OdUInt64 handle) const override;
};

#endif  // OD_ODDBABSTRACTVIEWPORTDATAFORDBVIEWTABREC_H
