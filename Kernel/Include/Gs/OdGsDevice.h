// OdGsDevice: the interface of a graphics output device, which owns views and draws them.
#ifndef OD_ODGSDEVICE_H
#define OD_ODGSDEVICE_H

#include "Gs/OdGsUpdateManager.h"
#include "OdColorPalette.h"
#include "OdSmartPtr.h"
#include "RxObject.h"

class OdGiContext;
class OdGiRasterImage;
class OdGsClientViewInfo;
class OdGsDCRect;
class OdGsDCRectDouble;
class OdGsFiler;
class OdGsModel;
class OdGsView;
class OdRxDictionary;

typedef OdSmartPtr<OdGiRasterImage> OdGiRasterImagePtr;
typedef OdSmartPtr<OdGsModel> OdGsModelPtr;
typedef OdSmartPtr<OdGsView> OdGsViewPtr;
typedef OdSmartPtr<OdRxDictionary> OdRxDictionaryPtr;

// Implemented by the graphics system's devices. The interface supplies the double
// forms of the size operations (through the integer ones) and neutral answers
// for model compatibility, device state and the update manager; everything else
// belongs to the device.
class OdGsDevice : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdGsDevice);

  // The device's properties, by name.
  virtual OdRxDictionaryPtr properties() = 0;

  virtual OdGiContext* userGiContext() const = 0;
  virtual void setUserGiContext(OdGiContext* pUserGiContext) = 0;

  // Marks the whole output, or one rectangle of it, for redrawing.
  virtual void invalidate() = 0;
  virtual void invalidateRect(const OdGsDCRect& screenRect) = 0;
  virtual bool isValid() const = 0;

  // Redraws what is invalid; writes the redrawn area when pUpdatedRect is set.
  virtual void update(OdGsDCRect* pUpdatedRect = nullptr) = 0;

  // The output rectangle, in device pixels.
  virtual void onSize(const OdGsDCRect& outputRect) = 0;
  // Rounds each value half away from zero (clamped to the 64-bit range; a value
  // that is not a number gives the smallest one) and calls onSize.
  virtual void onSizeDouble(const OdGsDCRectDouble& outputRect);
  virtual void getSize(OdGsDCRect& outputRect) const = 0;
  // getSize, each value converted to a double.
  virtual void getSizeDouble(OdGsDCRectDouble& outputRect) const;

  // Reserved for the graphics system; wrapping devices pass them on.
  virtual void reserved1() = 0;
  virtual void reserved2() = 0;
  virtual void reserved3() = 0;

  // A new view for this device (not yet added to it).
  virtual OdGsViewPtr createView(const OdGsClientViewInfo* pViewInfo = nullptr,
                                 bool bEnableLayerVisibilityPerView = false) = 0;
  virtual void addView(OdGsView* pView) = 0;
  // A new model suited to this device.
  virtual OdGsModelPtr createModel() = 0;
  // Whether pModel can be drawn by this device; false here.
  virtual bool isModelCompatible(OdGsModel* pModel) const;

  // Writes or reads the device's state; false here (nothing written or read).
  virtual bool saveDeviceState(OdGsFiler* pFiler) const;
  virtual bool loadDeviceState(OdGsFiler* pFiler);

  virtual void insertView(int viewIndex, OdGsView* pView) = 0;
  virtual bool eraseView(OdGsView* pView) = 0;
  virtual bool eraseViewAt(int viewIndex) = 0;
  virtual void eraseAllViews() = 0;
  virtual int numViews() const = 0;
  virtual OdGsView* viewAt(int viewIndex) = 0;

  virtual bool setBackgroundColor(ODCOLORREF backgroundColor) = 0;
  virtual ODCOLORREF getBackgroundColor() = 0;
  // The palette of colour indexes (the device keeps its own copy).
  virtual void setLogicalPalette(const ODCOLORREF* pLogicalPalette, int nColors) = 0;
  virtual const ODCOLORREF* getLogicalPalette(int& nColors) const = 0;

  // An image of the given area of the output.
  virtual void getSnapShot(OdGiRasterImagePtr& pImage, const OdGsDCRect& region) = 0;

  // The device's update manager, created when bCreateIfMissing and the device
  // supports one; null here.
  virtual OdGsUpdateManagerPtr updateManager(bool bCreateIfMissing = false);
  // Replaces the update manager; does nothing here.
  virtual void setUpdateManager(OdGsUpdateManagerPtr pUpdateManager);
};

typedef OdSmartPtr<OdGsDevice> OdGsDevicePtr;

#endif  // OD_ODGSDEVICE_H
