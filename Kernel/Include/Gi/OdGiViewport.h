// OdGiViewport: the view a viewport drawing is made for.
#ifndef OD_ODGIVIEWPORT_H
#define OD_ODGIVIEWPORT_H

#include "OdSmartPtr.h"
#include "RxObject.h"

class OdDbStub;
class OdGeMatrix3d;
class OdGePoint2d;
class OdGePoint3d;
class OdGeVector3d;

// Transforms, camera, clipping and linetype scaling of a view.
class OdGiViewport : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdGiViewport);

  virtual OdGeMatrix3d getModelToEyeTransform() const = 0;
  virtual OdGeMatrix3d getEyeToModelTransform() const = 0;
  virtual OdGeMatrix3d getWorldToEyeTransform() const = 0;
  virtual OdGeMatrix3d getEyeToWorldTransform() const = 0;

  virtual bool isPerspective() const = 0;
  // Apply the perspective (or its inverse) to a point in place; false when
  // nothing was applied.
  virtual bool doPerspective(OdGePoint3d& point) const = 0;
  virtual bool doInversePerspective(OdGePoint3d& point) const = 0;

  // Pixels per unit square at a point, in x and y.
  virtual void getNumPixelsInUnitSquare(const OdGePoint3d& point, OdGePoint2d& pixelArea,
                                        bool includePerspective = true) const = 0;

  virtual OdGePoint3d getCameraLocation() const = 0;
  virtual OdGePoint3d getCameraTarget() const = 0;
  virtual OdGeVector3d getCameraUpVector() const = 0;
  // Camera target minus camera location.
  virtual OdGeVector3d viewDir() const = 0;

  virtual OdUInt32 viewportId() const = 0;
  virtual OdInt32 windowId() const = 0;
  virtual void getViewportDcCorners(OdGePoint2d& lowerLeft, OdGePoint2d& upperRight) const = 0;
  // True when either clip plane is on.
  virtual bool getFrontAndBackClipValues(bool& clipFront, bool& clipBack, double& front,
                                         double& back) const = 0;
  virtual double linetypeScaleMultiplier() const = 0;
  virtual double linetypeGenerationCriteria() const = 0;
  virtual bool layerVisible(OdDbStub* layerId) const = 0;

  // Colour set the host gave with the view; base null.
  virtual const OdRxObject* contextualColors() const;
};

typedef OdSmartPtr<OdGiViewport> OdGiViewportPtr;

#endif  // OD_ODGIVIEWPORT_H
