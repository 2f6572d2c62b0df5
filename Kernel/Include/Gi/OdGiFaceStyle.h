// OdGiFaceStyle: the face part of a visual style (properties 0-6).
#ifndef OD_ODGIFACESTYLE_H
#define OD_ODGIFACESTYLE_H

#include "OdSmartPtr.h"
#include "RxObject.h"

class OdCmColor;

// A view of the face properties of the visual style that owns it: setters
// write those properties, getters read them.
class OdGiFaceStyle : public OdRxObject
{
  ODRX_DECLARE_MEMBERS(OdGiFaceStyle);

 public:
  enum FaceModifier
  {
    kNoFaceModifiers = 0,
    kOpacity = 1,  // the opacity level applies
    kSpecular = 2  // the specular amount applies
  };

  // Lighting model 0-3.
  virtual void setLightingModel(int model) = 0;
  virtual int lightingModel() const = 0;
  // Lighting quality 0-3.
  virtual void setLightingQuality(int quality) = 0;
  virtual int lightingQuality() const = 0;
  // Face colour mode 0-3; 3 takes the mono colour.
  virtual void setFaceColorMode(int mode) = 0;
  virtual int faceColorMode() const = 0;
  // FaceModifier bits.
  virtual void setFaceModifiers(OdUInt32 modifiers) = 0;
  virtual void setFaceModifierFlag(OdUInt32 flag, bool enable) = 0;
  virtual OdUInt32 faceModifiers() const = 0;
  virtual bool isFaceModifierFlagSet(OdUInt32 flag) const = 0;
  // Opacity 0-1; enableModifier also sets kOpacity.
  virtual void setOpacityLevel(double level, bool enableModifier) = 0;
  virtual double opacityLevel() const = 0;
  // Specular amount; enableModifier also sets kSpecular.
  virtual void setSpecularAmount(double amount, bool enableModifier) = 0;
  virtual double specularAmount() const = 0;
  // Colour of colour mode 3; enableModifier also sets colour mode 3. The
  // colour objects are bound to the property: setting them changes it.
  virtual void setMonoColor(const OdCmColor& color, bool enableModifier) = 0;
  virtual const OdCmColor& monoColor() const = 0;
  virtual OdCmColor& monoColor() = 0;

  // Copies lighting model, lighting quality, colour mode, opacity, specular
  // amount and mono colour, then the face modifiers, so that the modifiers end
  // exactly as in the source.
  OdGiFaceStyle& operator=(const OdGiFaceStyle& source);
  // The same values; doubles exactly, colours by their packed word.
  bool operator==(const OdGiFaceStyle& other) const;
  bool operator!=(const OdGiFaceStyle& other) const { return !(*this == other); }
};

typedef OdSmartPtr<OdGiFaceStyle> OdGiFaceStylePtr;

#endif  // OD_ODGIFACESTYLE_H
