// OdGiDisplayStyle: the display part of a visual style (properties 25-27).
#ifndef OD_ODGIDISPLAYSTYLE_H
#define OD_ODGIDISPLAYSTYLE_H

#include "OdSmartPtr.h"
#include "RxObject.h"

// A view of the display properties of the visual style that owns it.
class OdGiDisplayStyle : public OdRxObject
{
  ODRX_DECLARE_MEMBERS(OdGiDisplayStyle);

 public:
  enum DisplaySettings
  {
    kNone = 0,
    kBackgrounds = 1,
    kMaterials = 8
  };

  // DisplaySettings bits.
  virtual void setDisplaySettings(OdUInt32 settings) = 0;
  virtual void setDisplaySettingsFlag(OdUInt32 flag, bool enable) = 0;
  virtual OdUInt32 displaySettings() const = 0;
  virtual bool isDisplaySettingsFlagSet(OdUInt32 flag) const = 0;
  // -50 to 50 in the built-in styles.
  virtual void setBrightness(double brightness) = 0;
  virtual double brightness() const = 0;
  virtual void setShadowType(int type) = 0;
  virtual int shadowType() const = 0;

  OdGiDisplayStyle& operator=(const OdGiDisplayStyle& source);
  bool operator==(const OdGiDisplayStyle& other) const;
  bool operator!=(const OdGiDisplayStyle& other) const { return !(*this == other); }
};

typedef OdSmartPtr<OdGiDisplayStyle> OdGiDisplayStylePtr;

#endif  // OD_ODGIDISPLAYSTYLE_H
