// OdGsView: the interface of one view of a graphics device.
#ifndef OD_ODGSVIEW_H
#define OD_ODGSVIEW_H

#include "OdSmartPtr.h"
#include "RxObject.h"

class OdDbStub;
class OdGeMatrix3d;
class OdGePoint2d;
class OdGePoint3d;
class OdGeVector3d;
class OdGiContext;
class OdGiDrawable;
class OdGiRasterImage;
class OdGsClientViewInfo;
class OdGsDCRect;
class OdGsDCRectDouble;
class OdGsDevice;
class OdGsModel;
class OdGsView;

typedef OdSmartPtr<OdGiRasterImage> OdGiRasterImagePtr;
typedef OdSmartPtr<OdGsView> OdGsViewPtr;

// Implemented by the graphics system's views, which replace every body given
// here; the camera, clipping, interaction and selection operations are declared
// by the graphics system itself.
class OdGsView : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdGsView);

  // The device the view belongs to, or null.
  virtual OdGsDevice* device() const = 0;

  virtual OdGiContext* userGiContext() const = 0;
  virtual void setUserGiContext(OdGiContext* pUserGiContext) = 0;

  // The view's rectangle on the device, in device pixels.
  virtual void setDeviceRect(const OdGsDCRect& screenRect) = 0;
  // Rounds each value half away from zero (clamped to the 64-bit range; a value
  // that is not a number gives the smallest one) and calls setDeviceRect.
  virtual void setDeviceRectDouble(const OdGsDCRectDouble& screenRect);
  virtual void getDeviceRect(OdGsDCRect& screenRect) const = 0;
  // getDeviceRect, each value converted to a double.
  virtual void getDeviceRectDouble(OdGsDCRectDouble& screenRect) const;

  // Adds a drawable (drawn through pModel, or directly when that is null);
  // erases one or all.
  virtual bool add(OdGiDrawable* pSceneGraph, OdGsModel* pModel) = 0;
  virtual bool erase(OdGiDrawable* pSceneGraph) = 0;
  virtual void eraseAll() = 0;

  virtual void invalidate() = 0;
  virtual bool isValid() const = 0;
  virtual void update() = 0;

  // An image of the given area of the view; throws OdError eNotImplementedYet here.
  virtual void getSnapShot(OdGiRasterImagePtr& pImage, const OdGsDCRect& region);
  // A new view like this one; null here (the view cannot be cloned).
  virtual OdGsViewPtr cloneView(bool bCloneViewParameters = true, bool bCloneGeometry = false);

  // What the view's creator handed to it. Here: info set to its defaults
  // (viewport id -1, window id 0, no viewport object, no contextual colours,
  // flags 0).
  virtual void clientViewInfo(OdGsClientViewInfo& viewInfo) const;

  // ---- Camera, clipping and display settings ----
  // The bodies here throw OdError eNotImplementedYet; the graphics system's
  // views answer them.

  enum Projection
  {
    kParallel = 0,
    kPerspective = 1
  };

  // Render modes 0 to 6 (stored as int: other values pass through unchanged).
  enum RenderMode : int
  {
    k2DOptimized = 0,
    kWireframe = 1,
    kHiddenLine = 2,
    kFlatShaded = 3,
    kGouraudShaded = 4,
    kFlatShadedWithWireframe = 5,
    kGouraudShadedWithWireframe = 6
  };

  // The view's rectangle on its device, in normalised device coordinates.
  virtual void setViewport(const OdGePoint2d& lowerLeft, const OdGePoint2d& upperRight);
  virtual void getViewport(OdGePoint2d& lowerLeft, OdGePoint2d& upperRight) const;

  // Sets the camera; field width and height are in world units.
  virtual void setView(const OdGePoint3d& position, const OdGePoint3d& target,
                       const OdGeVector3d& upVector, double fieldWidth, double fieldHeight,
                       Projection projection = kParallel);
  virtual OdGePoint3d position() const;
  virtual OdGePoint3d target() const;
  virtual OdGeVector3d upVector() const;
  virtual double lensLength() const;
  virtual void setLensLength(double lensLength);
  virtual bool isPerspective() const;
  virtual double fieldWidth() const;
  virtual double fieldHeight() const;

  // Front and back clipping, distances from the target along the view direction.
  virtual bool isFrontClipOn() const;
  virtual void setFrontClipOn(bool enable);
  virtual bool isBackClipOn() const;
  virtual void setBackClipOn(bool enable);
  virtual double frontClipDistance() const;
  virtual void setFrontClipDistance(double distance);
  virtual double backClipDistance() const;
  virtual void setBackClipDistance(double distance);

  // World to eye coordinates.
  virtual OdGeMatrix3d worldToEyeMatrix() const;

  virtual void setRenderMode(RenderMode mode);
  virtual RenderMode renderMode() const;

  // Layers (database ids) not drawn in this view.
  virtual void addFrozenLayer(OdDbStub* layerId);
  virtual void removeAllFrozenLayers();

  virtual void setVisualStyle(OdDbStub* visualStyleId);
  virtual OdDbStub* visualStyle() const;
  virtual void setBackground(OdDbStub* backgroundId);
  virtual OdDbStub* background() const;
};

#endif  // OD_ODGSVIEW_H
