// OdGiDummyViewport: the viewport of a drawing made without a view.
#ifndef OD_ODGIDUMMYVIEWPORT_H
#define OD_ODGIDUMMYVIEWPORT_H

#include "Gi/OdGiViewport.h"

// Identity transforms, no perspective, camera at the origin looking along +z
// with +y up, no viewport or window (0xFFFFFFFF, -1), corners (0, 0) and
// (100, 100), no clipping, linetype factors 1.0, every layer visible.
// Not counted by itself: embed it or wrap it in OdStaticRxObject.
class OdGiDummyViewport : public OdGiViewport
{
 public:
  OdGeMatrix3d getModelToEyeTransform() const override;
  OdGeMatrix3d getEyeToModelTransform() const override;
  OdGeMatrix3d getWorldToEyeTransform() const override;
  OdGeMatrix3d getEyeToWorldTransform() const override;
  bool isPerspective() const override;
  bool doPerspective(OdGePoint3d& point) const override;
  bool doInversePerspective(OdGePoint3d& point) const override;
  void getNumPixelsInUnitSquare(const OdGePoint3d& point, OdGePoint2d& pixelArea,
                                bool includePerspective = true) const override;
  OdGePoint3d getCameraLocation() const override;
  OdGePoint3d getCameraTarget() const override;
  OdGeVector3d getCameraUpVector() const override;
  // getCameraTarget minus getCameraLocation.
  OdGeVector3d viewDir() const override;
  OdUInt32 viewportId() const override;
  OdInt32 windowId() const override;
  void getViewportDcCorners(OdGePoint2d& lowerLeft, OdGePoint2d& upperRight) const override;
  bool getFrontAndBackClipValues(bool& clipFront, bool& clipBack, double& front,
                                 double& back) const override;
  double linetypeScaleMultiplier() const override;
  double linetypeGenerationCriteria() const override;
  bool layerVisible(OdDbStub* layerId) const override;
};

#endif  // OD_ODGIDUMMYVIEWPORT_H
