// OdGiViewportTraits: the traits a view or viewport hands to the drawing pipeline from its setAttributes.
#ifndef OD_ODGIVIEWPORTTRAITS_H
#define OD_ODGIVIEWPORTTRAITS_H

#include "Gi/OdGiDrawableTraits.h"

class OdCmEntityColor;
class OdDbStub;
class OdGiToneOperatorParameters;

// A view record fills these through its setAttributes: its visual style,
// sun, default lighting, ambient colour, contrast and brightness,
// background, the drawing's render environment and render settings, and
// the tone-operator parameters. Ids are database stubs (null for none).
class OdGiViewportTraits : public OdGiDrawableTraits
{
 public:
  ODRX_DECLARE_MEMBERS(OdGiViewportTraits);

  // Kinds of default lighting.
  enum DefaultLightingType : int
  {
    kOneDistantLight = 0,
    kTwoDistantLights = 1,
    kBackLighting = 2
  };

  virtual void setVisualStyle(OdDbStub* visualStyleId) = 0;
  virtual void setSun(OdDbStub* sunId) = 0;
  virtual void setDefaultLightingOn(bool on) = 0;
  virtual void setDefaultLightingType(DefaultLightingType type) = 0;
  virtual void setAmbientLightColor(const OdCmEntityColor& color) = 0;
  virtual void setContrast(double contrast) = 0;
  virtual void setBrightness(double brightness) = 0;
  virtual void setBackground(OdDbStub* backgroundId) = 0;
  virtual void setRenderEnvironment(OdDbStub* renderEnvironmentId) = 0;
  virtual void setRenderSettings(OdDbStub* renderSettingsId) = 0;
  // The parameters are valid only during the call; an implementation keeps a copy.
  virtual void setToneOperatorParameters(const OdGiToneOperatorParameters& parameters) = 0;
};

typedef OdSmartPtr<OdGiViewportTraits> OdGiViewportTraitsPtr;

#endif  // OD_ODGIVIEWPORTTRAITS_H
