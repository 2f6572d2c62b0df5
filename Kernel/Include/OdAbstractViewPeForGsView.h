// OdAbstractViewPeForGsView: the view extension of the graphics system's views.
#ifndef OD_ODABSTRACTVIEWPEFORGSVIEW_H
#define OD_ODABSTRACTVIEWPEFORGSVIEW_H

#include "OdAbstractViewPE.h"

// Attached to OdGsView's class as its OdAbstractViewPE (one static object).
// Every operation casts its object to OdGsView first (OdError_NotThatKindOfClass
// for other objects, OdError(eInvalidInput) for null). Default lighting and
// viewExtents need the graphics system's OdGsViewImpl class: OdError
// eNotInitializedYet while it is not registered; views of other classes answer
// lighting on, type 1, no extents. Registered as "OdAbstractViewPeForGsView"
// without constructor.
class OdAbstractViewPeForGsView : public OdAbstractViewPE
{
 public:
  ODRX_DECLARE_MEMBERS(OdAbstractViewPeForGsView);

  OdGePoint2d lowerLeftCorner(const OdRxObject* pView) const override;
  OdGePoint2d upperRightCorner(const OdRxObject* pView) const override;
  void setViewport(OdRxObject* pView, const OdGePoint2d& lowerLeft,
                   const OdGePoint2d& upperRight) const override;
  // Always true.
  bool hasViewport(const OdRxObject* pView) const override;
  OdGePoint3d target(const OdRxObject* pView) const override;
  // Position minus target.
  OdGeVector3d direction(const OdRxObject* pView) const override;
  OdGeVector3d upVector(const OdRxObject* pView) const override;
  double fieldWidth(const OdRxObject* pView) const override;
  double fieldHeight(const OdRxObject* pView) const override;
  bool isPerspective(const OdRxObject* pView) const override;
  // Angle in [0, 2pi) about the direction from up x direction to the
  // direction's perpendicular vector.
  double viewTwist(const OdRxObject* pView) const override;
  // The eye goes to target + direction; for a target very far from the
  // origin compared with the direction's length the eye is moved out along
  // the direction so that it stays apart from the target in doubles. The
  // offset is not used.
  void setView(OdRxObject* pView, const OdGePoint3d& target, const OdGeVector3d& direction,
               const OdGeVector3d& upVector, double fieldWidth, double fieldHeight,
               bool isPerspective, const OdGePoint2d& viewOffset = OdGePoint2d()) const override;
  void setLensLength(OdRxObject* pView, double lensLength) const override;
  double lensLength(const OdRxObject* pView) const override;
  bool isFrontClipOn(const OdRxObject* pView) const override;
  void setFrontClipOn(OdRxObject* pView, bool enable) const override;
  bool isBackClipOn(const OdRxObject* pView) const override;
  void setBackClipOn(OdRxObject* pView, bool enable) const override;
  // Always false; set does nothing.
  bool isFrontClipAtEye(const OdRxObject* pView) const override;
  void setFrontClipAtEye(OdRxObject* pView, bool atEye) const override;
  double frontClipDistance(const OdRxObject* pView) const override;
  void setFrontClipDistance(OdRxObject* pView, double distance) const override;
  double backClipDistance(const OdRxObject* pView) const override;
  void setBackClipDistance(OdRxObject* pView, double distance) const override;
  // Modes outside 0 to 6 are ignored; a view's mode outside 1 to 6 reads as 0.
  void setRenderMode(OdRxObject* pView, int renderMode) const override;
  int renderMode(const OdRxObject* pView) const override;
  void setBackground(OdRxObject* pView, OdDbStub* backgroundId) const override;
  OdDbStub* background(const OdRxObject* pView) const override;
  void setVisualStyle(OdRxObject* pView, OdDbStub* visualStyleId) const override;
  OdDbStub* visualStyle(const OdRxObject* pView) const override;
  bool isDefaultLightingOn(const OdRxObject* pView) const override;
  void setDefaultLightingOn(OdRxObject* pView, bool on) const override;
  // Types 0 and 2 as they are, anything else 1.
  int defaultLightingType(const OdRxObject* pView) const override;
  void setDefaultLightingType(OdRxObject* pView, int lightingType) const override;
  // Replaces the frozen layers by the ids, in order.
  void setFrozenLayers(OdRxObject* pView, const OdArray<OdDbStub*>& layerIds) const override;
  // The common copy; then a source clipping in front at its eye gives the
  // destination a front clip distance of the direction's length.
  void setViewFrom(OdRxObject* pDestination, const OdRxObject* pSource) const override;
  bool viewExtents(const OdRxObject* pView, OdGeBoundBlock3d& extents) const override;
  // With a drawing context and a viewport object behind the view, that
  // object's extension decides with this view's eye system.
  bool adjustedExtents(const OdRxObject* pView, OdGeBoundBlock3d& extents, bool bExtentsKnown,
                       bool knownResult, const OdGeMatrix3d* pWorldToEye = nullptr) const override;
  OdGeMatrix3d worldToEye(const OdRxObject* pView) const override;
  // The option of the view's drawing context; false without one.
  bool contextFlag(const OdRxObject* pView) const override;
  // Asks the source's own extension when only the destination is a graphics view.
  bool keepsOwnShading(const OdRxObject* pDestination, const OdRxObject* pSource) const override;
  // The id when it belongs to the database of the view's viewport object (or
  // of its drawing context); else null.
  OdDbStub* idInViewDatabase(const OdRxObject* pView, OdDbStub* id) const override;
};

#endif  // OD_ODABSTRACTVIEWPEFORGSVIEW_H
