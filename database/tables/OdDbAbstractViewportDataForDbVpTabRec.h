// OdDbAbstractViewportDataForDbVpTabRec: the view protocol extension of viewport records.
#ifndef OD_ODDBABSTRACTVIEWPORTDATAFORDBVPTABREC_H
#define OD_ODDBABSTRACTVIEWPORTDATAFORDBVPTABREC_H

#include "OdDbAbstractViewportDataForAbstractViewTabRec.h"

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
};

// Registers the view protocol extension classes and attaches the viewport
// records' extension to their class as its OdAbstractViewPE; the second
// detaches and unregisters them. Database module start and stop.
void oddbRegisterViewportClasses();
void oddbUnregisterViewportClasses();

#endif  // OD_ODDBABSTRACTVIEWPORTDATAFORDBVPTABREC_H
