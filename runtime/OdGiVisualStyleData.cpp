// OdGiVisualStyleData: 58 stored values and operations, and the face, edge
// and display parts that read and write them.
#include "Gi/OdGiVisualStyleData.h"

#include "OdError.h"
#include "OdString.h"
#include "RxObjectImpl.h"

namespace
{
bool inRange(OdGiVisualStyle::Property prop)
{
  return prop >= 0 && prop < OdGiVisualStyle::kPropertyCount;
}

OdUInt32 withFlag(OdUInt32 bits, OdUInt32 flag, bool enable)
{
  return enable ? (bits | flag) : (bits & ~flag);
}
}  // namespace

// ------------------------------------------------------------------ the style

OdGiVisualStyleData::OdGiVisualStyleData()
    : m_type(kCustom), m_faceStyle(*this), m_edgeStyle(*this), m_displayStyle(*this)
{
  OdCmEntityColor byLayer;
  byLayer.setColorMethod(OdCmEntityColor::kByLayer);
  for (OdInt32 index = 0; index < kPropertyCount; ++index)
  {
    OdGiVariant& value = m_values[index];
    switch (propertyType(Property(index)))
    {
      case OdGiVariant::kBoolean:
        value.setBool(false);
        break;
      case OdGiVariant::kInt:
        value.setInt(0);
        break;
      case OdGiVariant::kDouble:
        value.setDouble(0.0);
        break;
      case OdGiVariant::kColor:
        value.setColor(byLayer);
        break;
      default:
        value.setString(OdString());
        break;
    }
    m_operations[index] = kInherit;
  }
}

OdGiVisualStyleData::OdGiVisualStyleData(const OdGiVisualStyleData& source) : OdGiVisualStyleData()
{
  OdGiVisualStyle::operator=(source);
}

OdGiVisualStyleData& OdGiVisualStyleData::operator=(const OdGiVisualStyleData& source)
{
  OdGiVisualStyle::operator=(source);
  return *this;
}

OdGiVisualStyleData& OdGiVisualStyleData::operator=(const OdGiVisualStyle& source)
{
  OdGiVisualStyle::operator=(source);
  return *this;
}

OdGiVisualStyleData::~OdGiVisualStyleData() {}

OdGiFaceStyle& OdGiVisualStyleData::faceStyle()
{
  return m_faceStyle;
}

OdGiEdgeStyle& OdGiVisualStyleData::edgeStyle()
{
  return m_edgeStyle;
}

OdGiDisplayStyle& OdGiVisualStyleData::displayStyle()
{
  return m_displayStyle;
}

const OdGiFaceStyle& OdGiVisualStyleData::faceStyle() const
{
  return m_faceStyle;
}

const OdGiEdgeStyle& OdGiVisualStyleData::edgeStyle() const
{
  return m_edgeStyle;
}

const OdGiDisplayStyle& OdGiVisualStyleData::displayStyle() const
{
  return m_displayStyle;
}

void OdGiVisualStyleData::setFaceStyle(const OdGiFaceStyle& style)
{
  m_faceStyle.OdGiFaceStyle::operator=(style);
}

void OdGiVisualStyleData::setEdgeStyle(const OdGiEdgeStyle& style)
{
  m_edgeStyle.OdGiEdgeStyle::operator=(style);
}

void OdGiVisualStyleData::setDisplayStyle(const OdGiDisplayStyle& style)
{
  m_displayStyle.OdGiDisplayStyle::operator=(style);
}

bool OdGiVisualStyleData::setType(Type type)
{
  try
  {
    configureForType(type);
  }
  catch (const OdError&)
  {
    return false;
  }
  m_type = type;
  return true;
}

OdGiVisualStyle::Type OdGiVisualStyleData::type() const
{
  return m_type;
}

bool OdGiVisualStyleData::setTrait(Property prop, Operation op)
{
  if (!inRange(prop)) return false;
  m_operations[prop] = op;
  return true;
}

bool OdGiVisualStyleData::setTrait(Property prop, const OdGiVariant* pValue, Operation op)
{
  if (!inRange(prop) || !pValue || pValue->type() != propertyType(prop)) return false;
  m_values[prop].set(*pValue);
  m_operations[prop] = op;
  return true;
}

OdGiVariantPtr OdGiVisualStyleData::trait(Property prop, Operation* pOp) const
{
  OdGiVariantPtr pCopy = OdRxObjectImpl<OdGiVariant>::createObject();
  if (!inRange(prop))
  {
    if (pOp) *pOp = kInvalidOperation;
    return pCopy;
  }
  pCopy->set(m_values[prop]);
  if (pOp) *pOp = m_operations[prop];
  return pCopy;
}

OdGiVisualStyle::Operation OdGiVisualStyleData::operation(Property prop) const
{
  return inRange(prop) ? m_operations[prop] : kInvalidOperation;
}

const OdGiVariant* OdGiVisualStyleData::value(Property prop) const
{
  return inRange(prop) ? &m_values[prop] : nullptr;
}

// ------------------------------------------------------------------ typed access

OdInt32 OdGiVisualStyleData::intValue(Property prop) const
{
  return m_values[prop].asInt();
}

double OdGiVisualStyleData::doubleValue(Property prop) const
{
  return m_values[prop].asDouble();
}

bool OdGiVisualStyleData::boolValue(Property prop) const
{
  return m_values[prop].asBool();
}

const OdCmEntityColor& OdGiVisualStyleData::colorValue(Property prop) const
{
  return m_values[prop].asColor();
}

// The parts write through setTrait, so a derived style sees every change.
void OdGiVisualStyleData::putInt(Property prop, OdInt32 value)
{
  setTrait(prop, int(value), operation(prop));
}

void OdGiVisualStyleData::putDouble(Property prop, double value)
{
  setTrait(prop, value, operation(prop));
}

void OdGiVisualStyleData::putBool(Property prop, bool value)
{
  setTrait(prop, value, operation(prop));
}

void OdGiVisualStyleData::putColor(Property prop, const OdCmEntityColor& color)
{
  setTrait(prop, color, operation(prop));
}

void OdGiVisualStyleData::putFlag(Property prop, OdUInt32 flag, bool enable)
{
  putInt(prop, OdInt32(withFlag(OdUInt32(intValue(prop)), flag, enable)));
}

OdCmEntityColor OdGiVisualStyleData::PropertyColor::entityColor() const
{
  return m_owner.colorValue(m_prop);
}

void OdGiVisualStyleData::PropertyColor::setEntityColor(const OdCmEntityColor& color)
{
  m_owner.putColor(m_prop, color);
}

// ------------------------------------------------------------------ face

OdGiVisualStyleData::FaceStyle::FaceStyle(OdGiVisualStyleData& owner)
    : m_owner(owner), m_monoColor(owner, kFaceMonoColor)
{
}

void OdGiVisualStyleData::FaceStyle::setLightingModel(int model)
{
  m_owner.putInt(kFaceLightingModel, model);
}

int OdGiVisualStyleData::FaceStyle::lightingModel() const
{
  return m_owner.intValue(kFaceLightingModel);
}

void OdGiVisualStyleData::FaceStyle::setLightingQuality(int quality)
{
  m_owner.putInt(kFaceLightingQuality, quality);
}

int OdGiVisualStyleData::FaceStyle::lightingQuality() const
{
  return m_owner.intValue(kFaceLightingQuality);
}

void OdGiVisualStyleData::FaceStyle::setFaceColorMode(int mode)
{
  m_owner.putInt(kFaceColorMode, mode);
}

int OdGiVisualStyleData::FaceStyle::faceColorMode() const
{
  return m_owner.intValue(kFaceColorMode);
}

void OdGiVisualStyleData::FaceStyle::setFaceModifiers(OdUInt32 modifiers)
{
  m_owner.putInt(kFaceModifiers, OdInt32(modifiers));
}

void OdGiVisualStyleData::FaceStyle::setFaceModifierFlag(OdUInt32 flag, bool enable)
{
  m_owner.putFlag(kFaceModifiers, flag, enable);
}

OdUInt32 OdGiVisualStyleData::FaceStyle::faceModifiers() const
{
  return OdUInt32(m_owner.intValue(kFaceModifiers));
}

bool OdGiVisualStyleData::FaceStyle::isFaceModifierFlagSet(OdUInt32 flag) const
{
  return (faceModifiers() & flag) != 0;
}

void OdGiVisualStyleData::FaceStyle::setOpacityLevel(double level, bool enableModifier)
{
  m_owner.putDouble(kFaceOpacity, level);
  if (enableModifier) setFaceModifierFlag(kOpacity, true);
}

double OdGiVisualStyleData::FaceStyle::opacityLevel() const
{
  return m_owner.doubleValue(kFaceOpacity);
}

void OdGiVisualStyleData::FaceStyle::setSpecularAmount(double amount, bool enableModifier)
{
  m_owner.putDouble(kFaceSpecular, amount);
  if (enableModifier) setFaceModifierFlag(kSpecular, true);
}

double OdGiVisualStyleData::FaceStyle::specularAmount() const
{
  return m_owner.doubleValue(kFaceSpecular);
}

void OdGiVisualStyleData::FaceStyle::setMonoColor(const OdCmColor& color, bool enableModifier)
{
  m_owner.putColor(kFaceMonoColor, color.entityColor());
  if (enableModifier) setFaceColorMode(3);
}

const OdCmColor& OdGiVisualStyleData::FaceStyle::monoColor() const
{
  return m_monoColor;
}

OdCmColor& OdGiVisualStyleData::FaceStyle::monoColor()
{
  return m_monoColor;
}

// ------------------------------------------------------------------ edge

OdGiVisualStyleData::EdgeStyle::EdgeStyle(OdGiVisualStyleData& owner)
    : m_owner(owner),
      m_intersectionColor(owner, kEdgeIntersectionColor),
      m_obscuredColor(owner, kEdgeObscuredColor),
      m_edgeColor(owner, kEdgeColor),
      m_silhouetteColor(owner, kEdgeSilhouetteColor),
      m_extraValue(0)
{
}

void OdGiVisualStyleData::EdgeStyle::setEdgeModel(int model)
{
  m_owner.putInt(kEdgeModel, model);
}

int OdGiVisualStyleData::EdgeStyle::edgeModel() const
{
  return m_owner.intValue(kEdgeModel);
}

void OdGiVisualStyleData::EdgeStyle::setEdgeStyles(OdUInt32 styles)
{
  m_owner.putInt(kEdgeStyles, OdInt32(styles));
}

void OdGiVisualStyleData::EdgeStyle::setEdgeStyleFlag(OdUInt32 flag, bool enable)
{
  m_owner.putFlag(kEdgeStyles, flag, enable);
}

OdUInt32 OdGiVisualStyleData::EdgeStyle::edgeStyles() const
{
  return OdUInt32(m_owner.intValue(kEdgeStyles));
}

bool OdGiVisualStyleData::EdgeStyle::isEdgeStyleFlagSet(OdUInt32 flag) const
{
  return (edgeStyles() & flag) != 0;
}

void OdGiVisualStyleData::EdgeStyle::setIntersectionColor(const OdCmColor& color)
{
  m_owner.putColor(kEdgeIntersectionColor, color.entityColor());
}

const OdCmColor& OdGiVisualStyleData::EdgeStyle::intersectionColor() const
{
  return m_intersectionColor;
}

OdCmColor& OdGiVisualStyleData::EdgeStyle::intersectionColor()
{
  return m_intersectionColor;
}

void OdGiVisualStyleData::EdgeStyle::setObscuredColor(const OdCmColor& color)
{
  m_owner.putColor(kEdgeObscuredColor, color.entityColor());
}

const OdCmColor& OdGiVisualStyleData::EdgeStyle::obscuredColor() const
{
  return m_obscuredColor;
}

OdCmColor& OdGiVisualStyleData::EdgeStyle::obscuredColor()
{
  return m_obscuredColor;
}

void OdGiVisualStyleData::EdgeStyle::setObscuredLinePattern(int pattern)
{
  m_owner.putInt(kEdgeObscuredLinePattern, pattern);
}

int OdGiVisualStyleData::EdgeStyle::obscuredLinePattern() const
{
  return m_owner.intValue(kEdgeObscuredLinePattern);
}

void OdGiVisualStyleData::EdgeStyle::setIntersectionLinePattern(int pattern)
{
  m_owner.putInt(kEdgeIntersectionLinePattern, pattern);
}

int OdGiVisualStyleData::EdgeStyle::intersectionLinePattern() const
{
  return m_owner.intValue(kEdgeIntersectionLinePattern);
}

void OdGiVisualStyleData::EdgeStyle::setCreaseAngle(double angle)
{
  m_owner.putDouble(kEdgeCreaseAngle, angle);
}

double OdGiVisualStyleData::EdgeStyle::creaseAngle() const
{
  return m_owner.doubleValue(kEdgeCreaseAngle);
}

void OdGiVisualStyleData::EdgeStyle::setEdgeModifiers(OdUInt32 modifiers)
{
  m_owner.putInt(kEdgeModifiers, OdInt32(modifiers));
}

void OdGiVisualStyleData::EdgeStyle::setEdgeModifierFlag(OdUInt32 flag, bool enable)
{
  m_owner.putFlag(kEdgeModifiers, flag, enable);
}

OdUInt32 OdGiVisualStyleData::EdgeStyle::edgeModifiers() const
{
  return OdUInt32(m_owner.intValue(kEdgeModifiers));
}

bool OdGiVisualStyleData::EdgeStyle::isEdgeModifierFlagSet(OdUInt32 flag) const
{
  return (edgeModifiers() & flag) != 0;
}

void OdGiVisualStyleData::EdgeStyle::setEdgeColor(const OdCmColor& color, bool enableModifier)
{
  m_owner.putColor(kEdgeColor, color.entityColor());
  if (enableModifier) setEdgeModifierFlag(kColor, true);
}

const OdCmColor& OdGiVisualStyleData::EdgeStyle::edgeColor() const
{
  return m_edgeColor;
}

OdCmColor& OdGiVisualStyleData::EdgeStyle::edgeColor()
{
  return m_edgeColor;
}

void OdGiVisualStyleData::EdgeStyle::setOpacityLevel(double level, bool enableModifier)
{
  m_owner.putDouble(kEdgeOpacity, level);
  if (enableModifier) setEdgeModifierFlag(kOpacity, true);
}

double OdGiVisualStyleData::EdgeStyle::opacityLevel() const
{
  return m_owner.doubleValue(kEdgeOpacity);
}

void OdGiVisualStyleData::EdgeStyle::setEdgeWidth(int width, bool enableModifier)
{
  m_owner.putInt(kEdgeWidth, width);
  if (enableModifier) setEdgeModifierFlag(kWidth, true);
}

int OdGiVisualStyleData::EdgeStyle::edgeWidth() const
{
  return m_owner.intValue(kEdgeWidth);
}

void OdGiVisualStyleData::EdgeStyle::setOverhangAmount(int amount, bool enableModifier)
{
  m_owner.putInt(kEdgeOverhang, amount);
  if (enableModifier) setEdgeModifierFlag(kOverhang, true);
}

int OdGiVisualStyleData::EdgeStyle::overhangAmount() const
{
  return m_owner.intValue(kEdgeOverhang);
}

void OdGiVisualStyleData::EdgeStyle::setJitterAmount(int amount, bool enableModifier)
{
  m_owner.putInt(kEdgeJitterAmount, amount);
  if (enableModifier) setEdgeModifierFlag(kJitter, true);
}

int OdGiVisualStyleData::EdgeStyle::jitterAmount() const
{
  return m_owner.intValue(kEdgeJitterAmount);
}

void OdGiVisualStyleData::EdgeStyle::setProperty53Amount(int amount, bool enableModifier)
{
  m_owner.putInt(OdGiVisualStyle::kProperty53, amount);
  if (enableModifier) setEdgeModifierFlag(OdGiEdgeStyle::kProperty53, true);
}

int OdGiVisualStyleData::EdgeStyle::property53Amount() const
{
  return m_owner.intValue(OdGiVisualStyle::kProperty53);
}

void OdGiVisualStyleData::EdgeStyle::setSilhouetteColor(const OdCmColor& color)
{
  m_owner.putColor(kEdgeSilhouetteColor, color.entityColor());
}

const OdCmColor& OdGiVisualStyleData::EdgeStyle::silhouetteColor() const
{
  return m_silhouetteColor;
}

OdCmColor& OdGiVisualStyleData::EdgeStyle::silhouetteColor()
{
  return m_silhouetteColor;
}

void OdGiVisualStyleData::EdgeStyle::setSilhouetteWidth(short width)
{
  m_owner.putInt(kEdgeSilhouetteWidth, width);
}

short OdGiVisualStyleData::EdgeStyle::silhouetteWidth() const
{
  return short(m_owner.intValue(kEdgeSilhouetteWidth));
}

void OdGiVisualStyleData::EdgeStyle::setHaloGap(int gap, bool enableModifier)
{
  m_owner.putInt(kEdgeHaloGap, gap);
  if (enableModifier) setEdgeModifierFlag(kHaloGap, true);
}

int OdGiVisualStyleData::EdgeStyle::haloGap() const
{
  return m_owner.intValue(kEdgeHaloGap);
}

void OdGiVisualStyleData::EdgeStyle::setProperty23Value(unsigned short value)
{
  m_owner.putInt(kProperty23, value);
}

unsigned short OdGiVisualStyleData::EdgeStyle::property23Value() const
{
  return (unsigned short)(m_owner.intValue(kProperty23));
}

void OdGiVisualStyleData::EdgeStyle::setProperty24Value(bool value)
{
  m_owner.putBool(kProperty24, value);
}

bool OdGiVisualStyleData::EdgeStyle::property24Value() const
{
  return m_owner.boolValue(kProperty24);
}

void OdGiVisualStyleData::EdgeStyle::setEdgeExtraValue(int value)
{
  m_extraValue = value;
}

int OdGiVisualStyleData::EdgeStyle::edgeExtraValue() const
{
  return m_extraValue;
}

// ------------------------------------------------------------------ display

OdGiVisualStyleData::DisplayStyle::DisplayStyle(OdGiVisualStyleData& owner) : m_owner(owner) {}

void OdGiVisualStyleData::DisplayStyle::setDisplaySettings(OdUInt32 settings)
{
  m_owner.putInt(kDisplayStyles, OdInt32(settings));
}

void OdGiVisualStyleData::DisplayStyle::setDisplaySettingsFlag(OdUInt32 flag, bool enable)
{
  m_owner.putFlag(kDisplayStyles, flag, enable);
}

OdUInt32 OdGiVisualStyleData::DisplayStyle::displaySettings() const
{
  return OdUInt32(m_owner.intValue(kDisplayStyles));
}

bool OdGiVisualStyleData::DisplayStyle::isDisplaySettingsFlagSet(OdUInt32 flag) const
{
  return (displaySettings() & flag) != 0;
}

void OdGiVisualStyleData::DisplayStyle::setBrightness(double brightness)
{
  m_owner.putDouble(kDisplayBrightness, brightness);
}

double OdGiVisualStyleData::DisplayStyle::brightness() const
{
  return m_owner.doubleValue(kDisplayBrightness);
}

void OdGiVisualStyleData::DisplayStyle::setShadowType(int type)
{
  m_owner.putInt(kDisplayShadowType, type);
}

int OdGiVisualStyleData::DisplayStyle::shadowType() const
{
  return m_owner.intValue(kDisplayShadowType);
}
