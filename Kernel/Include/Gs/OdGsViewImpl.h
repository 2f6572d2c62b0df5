// OdGsViewImpl: the graphics system's common implementation base of views.
#ifndef OD_ODGSVIEWIMPL_H
#define OD_ODGSVIEWIMPL_H

#include "Gs/OdGsView.h"

class OdGeBoundBlock3d;

// Registered as "OdGsViewImpl" by the graphics system. Holds the default
// lighting state shared by all its views.
class OdGsViewImpl : public OdGsView
{
 public:
  ODRX_DECLARE_MEMBERS(OdGsViewImpl);

  // Bit of the view flags that keeps default lighting on.
  static const OdUInt32 kDefaultLightingOn = 0x40000;

  // Switches default lighting and sets its type (0, 1 or 2); nothing happens
  // when both are unchanged.
  virtual void setDefaultLighting(bool bOn, int lightingType);
  bool isDefaultLightingOn() const { return (m_gsViewImplFlags & kDefaultLightingOn) != 0; }
  int defaultLightingType() const { return m_defaultLightingType; }

  // Extents of the view's content in eye coordinates; false when there is
  // none (the base has no content).
  virtual bool viewExtents(OdGeBoundBlock3d& extents) const;

 protected:
  OdUInt32 m_gsViewImplFlags = kDefaultLightingOn;
  int m_defaultLightingType = 1;
};

#endif  // OD_ODGSVIEWIMPL_H
