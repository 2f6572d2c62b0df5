// OdGiVisualStyle: the property model, the typed setters and flag operations
// every implementation shares, copying and comparison of whole styles and of
// their parts.
#include "Gi/OdGiVisualStyle.h"

#include <cmath>

#include "Gi/OdGiDisplayStyle.h"
#include "Gi/OdGiEdgeStyle.h"
#include "Gi/OdGiFaceStyle.h"
#include "OdCmColor.h"
#include "OdCmEntityColor.h"
#include "OdError.h"
#include "OdStaticRxObject.h"
#include "OdString.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdGiFaceStyle, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdGiEdgeStyle, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdGiDisplayStyle, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdGiVisualStyle, OdRxObject)

namespace
{
typedef OdGiVariant::VariantType VT;

const VT kPropertyTypes[OdGiVisualStyle::kPropertyCount] = {
    // 0-6 face
    OdGiVariant::kInt, OdGiVariant::kInt, OdGiVariant::kInt, OdGiVariant::kInt,
    OdGiVariant::kDouble, OdGiVariant::kDouble, OdGiVariant::kColor,
    // 7-24 edge
    OdGiVariant::kInt, OdGiVariant::kInt, OdGiVariant::kColor, OdGiVariant::kColor,
    OdGiVariant::kInt, OdGiVariant::kInt, OdGiVariant::kDouble, OdGiVariant::kInt,
    OdGiVariant::kColor, OdGiVariant::kDouble, OdGiVariant::kInt, OdGiVariant::kInt,
    OdGiVariant::kInt, OdGiVariant::kColor, OdGiVariant::kInt, OdGiVariant::kInt, OdGiVariant::kInt,
    OdGiVariant::kBoolean,
    // 25-27 display
    OdGiVariant::kInt, OdGiVariant::kDouble, OdGiVariant::kInt,
    // 28-36
    OdGiVariant::kBoolean, OdGiVariant::kBoolean, OdGiVariant::kBoolean, OdGiVariant::kBoolean,
    OdGiVariant::kBoolean, OdGiVariant::kBoolean, OdGiVariant::kBoolean, OdGiVariant::kBoolean,
    OdGiVariant::kBoolean,
    // 37-45
    OdGiVariant::kInt, OdGiVariant::kDouble, OdGiVariant::kDouble, OdGiVariant::kInt,
    OdGiVariant::kColor, OdGiVariant::kInt, OdGiVariant::kInt, OdGiVariant::kColor,
    OdGiVariant::kBoolean,
    // 46-57
    OdGiVariant::kInt, OdGiVariant::kInt, OdGiVariant::kInt, OdGiVariant::kBoolean,
    OdGiVariant::kInt, OdGiVariant::kColor, OdGiVariant::kDouble, OdGiVariant::kInt,
    OdGiVariant::kString, OdGiVariant::kBoolean, OdGiVariant::kDouble, OdGiVariant::kDouble};

bool inRange(OdGiVisualStyle::Property prop)
{
  return prop >= 0 && prop < OdGiVisualStyle::kPropertyCount;
}

// One fraction of a true colour: clamped to 0-1, scaled by 255, halves up.
OdUInt8 colorByte(double fraction)
{
  if (fraction > 1.0) return 255;
  if (fraction < 0.0) return 0;
  return OdUInt8(std::floor(fraction * 255.0 + 0.5));
}
}  // namespace

// ------------------------------------------------------------------ property model

OdGiVariant::VariantType OdGiVisualStyle::propertyType(Property prop)
{
  if (!inRange(prop)) throw OdError(eInvalidInput);
  return kPropertyTypes[prop];
}

bool OdGiVisualStyle::isFlagProperty(Property prop)
{
  return prop == kFaceModifiers || prop == kEdgeStyles || prop == kEdgeModifiers ||
         prop == kDisplayStyles || prop == kDisplayShadowType;
}

// ------------------------------------------------------------------ typed setters

bool OdGiVisualStyle::setTrait(Property prop, int value, Operation op)
{
  OdStaticRxObject<OdGiVariant> variant;
  variant.setInt(OdInt32(value));
  return setTrait(prop, &variant, op);
}

bool OdGiVisualStyle::setTrait(Property prop, bool value, Operation op)
{
  OdStaticRxObject<OdGiVariant> variant;
  variant.setBool(value);
  return setTrait(prop, &variant, op);
}

bool OdGiVisualStyle::setTrait(Property prop, double value, Operation op)
{
  OdStaticRxObject<OdGiVariant> variant;
  variant.setDouble(value);
  return setTrait(prop, &variant, op);
}

bool OdGiVisualStyle::setTrait(Property prop, double red, double green, double blue, Operation op)
{
  // A NaN fraction names no colour.
  if (std::isnan(red) || std::isnan(green) || std::isnan(blue)) return false;
  OdCmEntityColor color;
  color.setRGB(colorByte(red), colorByte(green), colorByte(blue));
  return setTrait(prop, color, op);
}

bool OdGiVisualStyle::setTrait(Property prop, const OdCmColor* pColor, Operation op)
{
  if (!pColor) return false;
  return setTrait(prop, pColor->entityColor(), op);
}

bool OdGiVisualStyle::setTrait(Property prop, const OdCmEntityColor& color, Operation op)
{
  OdStaticRxObject<OdGiVariant> variant;
  variant.setColor(color);
  return setTrait(prop, &variant, op);
}

bool OdGiVisualStyle::setTrait(Property prop, const OdString& value, Operation op)
{
  OdStaticRxObject<OdGiVariant> variant;
  variant.setString(value);
  return setTrait(prop, &variant, op);
}

bool OdGiVisualStyle::setTrait(Property prop, const OdChar* value, Operation op)
{
  if (!value) return false;
  return setTrait(prop, OdString(value), op);
}

// ------------------------------------------------------------------ flags

bool OdGiVisualStyle::setTraitFlag(Property prop, OdUInt32 flag, bool enable)
{
  if (!isFlagProperty(prop)) return false;
  Operation op = kInvalidOperation;
  OdGiVariantPtr pValue = trait(prop, &op);
  if (pValue.isNull() || pValue->type() != OdGiVariant::kInt) return false;
  OdUInt32 bits = OdUInt32(pValue->asInt());
  bits = enable ? (bits | flag) : (bits & ~flag);
  pValue->setInt(OdInt32(bits));
  return setTrait(prop, pValue.get(), op);
}

bool OdGiVisualStyle::traitFlag(Property prop, OdUInt32 flag) const
{
  if (!isFlagProperty(prop)) return false;
  OdGiVariantPtr pValue = trait(prop);
  if (pValue.isNull() || pValue->type() != OdGiVariant::kInt) return false;
  return (OdUInt32(pValue->asInt()) & flag) != 0;
}

// ------------------------------------------------------------------ whole styles

OdGiVisualStyle& OdGiVisualStyle::operator=(const OdGiVisualStyle& source)
{
  if (this == &source) return *this;
  setType(source.type());
  for (OdInt32 index = 0; index < kPropertyCount; ++index)
  {
    Operation op = kInvalidOperation;
    OdGiVariantPtr pValue = source.trait(Property(index), &op);
    setTrait(Property(index), pValue.get(), op);
  }
  // Not a property, but part of the style: a copy that dropped it would differ.
  edgeStyle().setEdgeExtraValue(source.edgeStyle().edgeExtraValue());
  return *this;
}

bool OdGiVisualStyle::operator==(const OdGiVisualStyle& other) const
{
  if (type() != other.type()) return false;
  for (OdInt32 index = 0; index < kPropertyCount; ++index)
  {
    Operation op = kInvalidOperation;
    Operation otherOp = kInvalidOperation;
    OdGiVariantPtr pValue = trait(Property(index), &op);
    OdGiVariantPtr pOther = other.trait(Property(index), &otherOp);
    if (op != otherOp) return false;
    if (pValue.isNull() != pOther.isNull()) return false;
    if (!pValue.isNull() && !pValue->isEqual(*pOther)) return false;
  }
  return true;
}

// ------------------------------------------------------------------ parts

OdGiFaceStyle& OdGiFaceStyle::operator=(const OdGiFaceStyle& source)
{
  if (this == &source) return *this;
  setLightingModel(source.lightingModel());
  setLightingQuality(source.lightingQuality());
  setFaceColorMode(source.faceColorMode());
  setOpacityLevel(source.opacityLevel(), false);
  setSpecularAmount(source.specularAmount(), false);
  setMonoColor(source.monoColor(), false);
  setFaceModifiers(source.faceModifiers());
  return *this;
}

bool OdGiFaceStyle::operator==(const OdGiFaceStyle& other) const
{
  return lightingModel() == other.lightingModel() && lightingQuality() == other.lightingQuality() &&
         faceColorMode() == other.faceColorMode() && opacityLevel() == other.opacityLevel() &&
         specularAmount() == other.specularAmount() &&
         monoColor().color() == other.monoColor().color() &&
         faceModifiers() == other.faceModifiers();
}

OdGiEdgeStyle& OdGiEdgeStyle::operator=(const OdGiEdgeStyle& source)
{
  if (this == &source) return *this;
  setEdgeModel(source.edgeModel());
  setEdgeStyles(source.edgeStyles());
  setIntersectionColor(source.intersectionColor());
  setObscuredColor(source.obscuredColor());
  setObscuredLinePattern(source.obscuredLinePattern());
  setCreaseAngle(source.creaseAngle());
  setEdgeColor(source.edgeColor(), false);
  setOpacityLevel(source.opacityLevel(), false);
  setEdgeWidth(source.edgeWidth(), false);
  setOverhangAmount(source.overhangAmount(), false);
  setJitterAmount(source.jitterAmount(), false);
  setProperty53Amount(source.property53Amount(), false);
  setSilhouetteColor(source.silhouetteColor());
  setSilhouetteWidth(source.silhouetteWidth());
  setHaloGap(source.haloGap(), false);
  setProperty23Value(source.property23Value());
  setProperty24Value(source.property24Value());
  setEdgeExtraValue(source.edgeExtraValue());
  setIntersectionLinePattern(source.intersectionLinePattern());
  setEdgeModifiers(source.edgeModifiers());
  return *this;
}

bool OdGiEdgeStyle::operator==(const OdGiEdgeStyle& other) const
{
  return edgeModel() == other.edgeModel() && edgeStyles() == other.edgeStyles() &&
         intersectionColor().color() == other.intersectionColor().color() &&
         obscuredColor().color() == other.obscuredColor().color() &&
         obscuredLinePattern() == other.obscuredLinePattern() &&
         creaseAngle() == other.creaseAngle() && edgeColor().color() == other.edgeColor().color() &&
         opacityLevel() == other.opacityLevel() && edgeWidth() == other.edgeWidth() &&
         overhangAmount() == other.overhangAmount() && jitterAmount() == other.jitterAmount() &&
         property53Amount() == other.property53Amount() &&
         silhouetteColor().color() == other.silhouetteColor().color() &&
         silhouetteWidth() == other.silhouetteWidth() && haloGap() == other.haloGap() &&
         property23Value() == other.property23Value() &&
         property24Value() == other.property24Value() &&
         edgeExtraValue() == other.edgeExtraValue() &&
         intersectionLinePattern() == other.intersectionLinePattern() &&
         edgeModifiers() == other.edgeModifiers();
}

OdGiDisplayStyle& OdGiDisplayStyle::operator=(const OdGiDisplayStyle& source)
{
  if (this == &source) return *this;
  setDisplaySettings(source.displaySettings());
  setBrightness(source.brightness());
  setShadowType(source.shadowType());
  return *this;
}

bool OdGiDisplayStyle::operator==(const OdGiDisplayStyle& other) const
{
  return displaySettings() == other.displaySettings() && brightness() == other.brightness() &&
         shadowType() == other.shadowType();
}
