// OdDbAbstractViewportDataForDbVpTabRec: the view protocol extension of viewport records.
#ifndef OD_ODDBABSTRACTVIEWPORTDATAFORDBVPTABREC_H
#define OD_ODDBABSTRACTVIEWPORTDATAFORDBVPTABREC_H

#include "OdDbAbstractViewportDataForAbstractViewTabRec.h"
#include "OdDbObject.h"

class OdGsView;

// Adds the viewport rectangle (the record's corners) and the extents of the
// drawing to the view of a viewport record (OdError_NotThatKindOfClass for
// another object).
class OdDbAbstractViewportDataForDbVpTabRec : public OdDbAbstractViewportDataForAbstractViewTabRec
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbAbstractViewportDataForDbVpTabRec);

  OdGePoint2d lowerLeftCorner(const OdRxObject* pView) const override;
  OdGePoint2d upperRightCorner(const OdRxObject* pView) const override;
  void setViewport(OdRxObject* pView, const OdGePoint2d& lowerLeft,
                   const OdGePoint2d& upperRight) const override;
  bool hasViewport(const OdRxObject* pView) const override;
  // The drawing's extents (EXTMIN..EXTMAX) in eye coordinates; false while
  // they hold no box.
  bool viewExtents(const OdRxObject* pView, OdGeBoundBlock3d& extents) const override;

  // The drawing aids, from the record's fields.
  bool isUcsSavedWithViewport(const OdRxObject* pView) const override;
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

  // The UCS of the view: the record's own while UCS-per-viewport is on or the
  // record has no database, else the drawing's (UCSNAME; UCSORG, UCSXDIR,
  // UCSYDIR; ELEVATION).
  OdDbStub* namedUcs(const OdRxObject* pView) const override;
  void ucs(const OdRxObject* pView, OdGePoint3d& origin, OdGeVector3d& xAxis,
           OdGeVector3d& yAxis) const override;
  double elevation(const OdRxObject* pView) const override;

  // The extents of model space as seen through the record's view, in eye
  // coordinates: from a graphics-system view when one measures them, else
  // the box LIMMIN..LIMMAX (z 0); false for equal limits. OdError
  // eNoDatabase without a database.
  bool computeViewExtents(const OdRxObject* pView, OdGeBoundBlock3d& extents) const;
  // The model-space layout opened in the mode; OdError eNoDatabase without
  // a database, the open errors of the block record and the layout.
  OdDbObjectPtr layout(const OdRxObject* pView, int openMode) const;
  // The graphics-system view attached to the record (a plain pointer, not
  // filed); setting needs the record open for read only.
  OdGsView* gsView(const OdRxObject* pView) const;
  void setGsView(OdRxObject* pView, OdGsView* pGsView) const;
};

// The extents of model space that a graphics-system view sees through the
// record's view (steps that need the graphics system's view class); false
// while no view can measure them, so that the limits stand in.
bool oddbViewportRecordGsExtents(const OdRxObject* pView, OdGeBoundBlock3d& extents);

// Registers the view protocol extension classes and attaches the viewport
// records' extension to their class as its OdAbstractViewPE and its
// OdDbAbstractViewportData; the second
// detaches and unregisters them. Database module start and stop.
void oddbRegisterViewportClasses();
void oddbUnregisterViewportClasses();

#endif  // OD_ODDBABSTRACTVIEWPORTDATAFORDBVPTABREC_H
