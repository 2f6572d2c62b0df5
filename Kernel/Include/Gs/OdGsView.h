// OdGsView: the interface of one view of a graphics device.
#ifndef OD_ODGSVIEW_H
#define OD_ODGSVIEW_H

#include "OdSmartPtr.h"
#include "RxObject.h"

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
};

#endif  // OD_ODGSVIEW_H
