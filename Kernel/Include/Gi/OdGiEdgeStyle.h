// OdGiEdgeStyle: the edge part of a visual style (properties 7-24 and 53, and
// one value of its own).
#ifndef OD_ODGIEDGESTYLE_H
#define OD_ODGIEDGESTYLE_H

#include "OdSmartPtr.h"
#include "RxObject.h"

class OdCmColor;

// A view of the edge properties of the visual style that owns it: setters
// write those properties, getters read them. The extra value is kept in the
// edge style itself.
class OdGiEdgeStyle : public OdRxObject
{
  ODRX_DECLARE_MEMBERS(OdGiEdgeStyle);

 public:
  enum EdgeStyleFlag
  {
    kSilhouette = 2,
    kObscured = 4,
    kIntersection = 8
  };

  enum EdgeModifier
  {
    kOverhang = 1,
    kJitter = 2,
    kWidth = 4,
    kColor = 8,
    kHaloGap = 16,
    kAlwaysOnTop = 64,  // isolines on top
    kOpacity = 128,
    kProperty53 = 256  // the property-53 amount applies
  };

  // Edge model: 0 no edges, 1 and 2 as the built-in styles use them.
  virtual void setEdgeModel(int model) = 0;
  virtual int edgeModel() const = 0;
  // EdgeStyleFlag bits.
  virtual void setEdgeStyles(OdUInt32 styles) = 0;
  virtual void setEdgeStyleFlag(OdUInt32 flag, bool enable) = 0;
  virtual OdUInt32 edgeStyles() const = 0;
  virtual bool isEdgeStyleFlagSet(OdUInt32 flag) const = 0;
  virtual void setIntersectionColor(const OdCmColor& color) = 0;
  virtual const OdCmColor& intersectionColor() const = 0;
  virtual OdCmColor& intersectionColor() = 0;
  virtual void setObscuredColor(const OdCmColor& color) = 0;
  virtual const OdCmColor& obscuredColor() const = 0;
  virtual OdCmColor& obscuredColor() = 0;
  virtual void setObscuredLinePattern(int pattern) = 0;
  virtual int obscuredLinePattern() const = 0;
  virtual void setIntersectionLinePattern(int pattern) = 0;
  virtual int intersectionLinePattern() const = 0;
  // Degrees.
  virtual void setCreaseAngle(double angle) = 0;
  virtual double creaseAngle() const = 0;
  // EdgeModifier bits.
  virtual void setEdgeModifiers(OdUInt32 modifiers) = 0;
  virtual void setEdgeModifierFlag(OdUInt32 flag, bool enable) = 0;
  virtual OdUInt32 edgeModifiers() const = 0;
  virtual bool isEdgeModifierFlagSet(OdUInt32 flag) const = 0;
  // In the setters below enableModifier also sets the modifier named after them.
  virtual void setEdgeColor(const OdCmColor& color, bool enableModifier) = 0;
  virtual const OdCmColor& edgeColor() const = 0;
  virtual OdCmColor& edgeColor() = 0;
  virtual void setOpacityLevel(double level, bool enableModifier) = 0;
  virtual double opacityLevel() const = 0;
  virtual void setEdgeWidth(int width, bool enableModifier) = 0;
  virtual int edgeWidth() const = 0;
  virtual void setOverhangAmount(int amount, bool enableModifier) = 0;
  virtual int overhangAmount() const = 0;
  virtual void setJitterAmount(int amount, bool enableModifier) = 0;
  virtual int jitterAmount() const = 0;
  virtual void setProperty53Amount(int amount, bool enableModifier) = 0;
  virtual int property53Amount() const = 0;
  virtual void setSilhouetteColor(const OdCmColor& color) = 0;
  virtual const OdCmColor& silhouetteColor() const = 0;
  virtual OdCmColor& silhouetteColor() = 0;
  virtual void setSilhouetteWidth(short width) = 0;
  virtual short silhouetteWidth() const = 0;
  // Halo gap 0-100.
  virtual void setHaloGap(int gap, bool enableModifier) = 0;
  virtual int haloGap() const = 0;
  virtual void setProperty23Value(unsigned short value) = 0;
  virtual unsigned short property23Value() const = 0;
  virtual void setProperty24Value(bool value) = 0;
  virtual bool property24Value() const = 0;
  virtual void setEdgeExtraValue(int value) = 0;
  virtual int edgeExtraValue() const = 0;

  // Copies every value above with the modifier switches off, and the edge
  // modifiers last, so that they end exactly as in the source.
  OdGiEdgeStyle& operator=(const OdGiEdgeStyle& source);
  // The same values; doubles exactly, colours by their packed word.
  bool operator==(const OdGiEdgeStyle& other) const;
  bool operator!=(const OdGiEdgeStyle& other) const { return !(*this == other); }
};

typedef OdSmartPtr<OdGiEdgeStyle> OdGiEdgeStylePtr;

#endif  // OD_ODGIEDGESTYLE_H
