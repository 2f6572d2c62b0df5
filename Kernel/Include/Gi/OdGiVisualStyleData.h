// OdGiVisualStyleData: a visual style that keeps its 58 values and operations
// itself, with face, edge and display parts bound to them.
#ifndef OD_ODGIVISUALSTYLEDATA_H
#define OD_ODGIVISUALSTYLEDATA_H

#include "Gi/OdGiDisplayStyle.h"
#include "Gi/OdGiEdgeStyle.h"
#include "Gi/OdGiFaceStyle.h"
#include "Gi/OdGiVisualStyle.h"
#include "OdCmColor.h"
#include "OdGiVariant.h"
#include "OdStaticRxObject.h"

// Storage for the implementations of OdGiVisualStyle (database objects, views):
// one variant of the property's type and one operation per index. A new style
// has type kCustom, every value zero, false, empty or by layer, and every
// operation kInherit. Use it as OdRxObjectImpl<OdGiVisualStyleData> or
// OdStaticRxObject<OdGiVisualStyleData>, or derive from it.
class OdGiVisualStyleData : public OdGiVisualStyle
{
 public:
  OdGiVisualStyleData();
  // Copies as OdGiVisualStyle::operator= does.
  OdGiVisualStyleData(const OdGiVisualStyleData& source);
  OdGiVisualStyleData& operator=(const OdGiVisualStyleData& source);
  OdGiVisualStyleData& operator=(const OdGiVisualStyle& source);
  ~OdGiVisualStyleData() override;

  OdGiFaceStyle& faceStyle() override;
  OdGiEdgeStyle& edgeStyle() override;
  OdGiDisplayStyle& displayStyle() override;
  const OdGiFaceStyle& faceStyle() const override;
  const OdGiEdgeStyle& edgeStyle() const override;
  const OdGiDisplayStyle& displayStyle() const override;
  void setFaceStyle(const OdGiFaceStyle& style) override;
  void setEdgeStyle(const OdGiEdgeStyle& style) override;
  void setDisplayStyle(const OdGiDisplayStyle& style) override;

  bool setType(Type type) override;
  Type type() const override;

  using OdGiVisualStyle::setTrait;
  bool setTrait(Property prop, Operation op) override;
  bool setTrait(Property prop, const OdGiVariant* pValue, Operation op = kSet) override;
  // A new counted copy of the value, so changing it changes nothing here.
  OdGiVariantPtr trait(Property prop, Operation* pOp = nullptr) const override;
  Operation operation(Property prop) const override;

  // The stored value itself; null outside 0-57.
  const OdGiVariant* value(Property prop) const;

 private:
  // A colour object that reads and writes one colour property of the style.
  class PropertyColor : public OdCmColor
  {
   public:
    PropertyColor(OdGiVisualStyleData& owner, Property prop) : m_owner(owner), m_prop(prop) {}
    PropertyColor(const PropertyColor&) = delete;
    using OdCmColor::operator=;
    OdCmEntityColor entityColor() const override;

   protected:
    void setEntityColor(const OdCmEntityColor& color) override;

   private:
    OdGiVisualStyleData& m_owner;
    Property m_prop;
  };

  class FaceStyle : public OdGiFaceStyle
  {
   public:
    explicit FaceStyle(OdGiVisualStyleData& owner);
    FaceStyle(const FaceStyle&) = delete;
    using OdGiFaceStyle::operator=;
    void addRef() override {}
    void release() override {}
    void setLightingModel(int model) override;
    int lightingModel() const override;
    void setLightingQuality(int quality) override;
    int lightingQuality() const override;
    void setFaceColorMode(int mode) override;
    int faceColorMode() const override;
    void setFaceModifiers(OdUInt32 modifiers) override;
    void setFaceModifierFlag(OdUInt32 flag, bool enable) override;
    OdUInt32 faceModifiers() const override;
    bool isFaceModifierFlagSet(OdUInt32 flag) const override;
    void setOpacityLevel(double level, bool enableModifier) override;
    double opacityLevel() const override;
    void setSpecularAmount(double amount, bool enableModifier) override;
    double specularAmount() const override;
    void setMonoColor(const OdCmColor& color, bool enableModifier) override;
    const OdCmColor& monoColor() const override;
    OdCmColor& monoColor() override;

   private:
    OdGiVisualStyleData& m_owner;
    PropertyColor m_monoColor;
  };

  class EdgeStyle : public OdGiEdgeStyle
  {
   public:
    explicit EdgeStyle(OdGiVisualStyleData& owner);
    EdgeStyle(const EdgeStyle&) = delete;
    using OdGiEdgeStyle::operator=;
    void addRef() override {}
    void release() override {}
    void setEdgeModel(int model) override;
    int edgeModel() const override;
    void setEdgeStyles(OdUInt32 styles) override;
    void setEdgeStyleFlag(OdUInt32 flag, bool enable) override;
    OdUInt32 edgeStyles() const override;
    bool isEdgeStyleFlagSet(OdUInt32 flag) const override;
    void setIntersectionColor(const OdCmColor& color) override;
    const OdCmColor& intersectionColor() const override;
    OdCmColor& intersectionColor() override;
    void setObscuredColor(const OdCmColor& color) override;
    const OdCmColor& obscuredColor() const override;
    OdCmColor& obscuredColor() override;
    void setObscuredLinePattern(int pattern) override;
    int obscuredLinePattern() const override;
    void setIntersectionLinePattern(int pattern) override;
    int intersectionLinePattern() const override;
    void setCreaseAngle(double angle) override;
    double creaseAngle() const override;
    void setEdgeModifiers(OdUInt32 modifiers) override;
    void setEdgeModifierFlag(OdUInt32 flag, bool enable) override;
    OdUInt32 edgeModifiers() const override;
    bool isEdgeModifierFlagSet(OdUInt32 flag) const override;
    void setEdgeColor(const OdCmColor& color, bool enableModifier) override;
    const OdCmColor& edgeColor() const override;
    OdCmColor& edgeColor() override;
    void setOpacityLevel(double level, bool enableModifier) override;
    double opacityLevel() const override;
    void setEdgeWidth(int width, bool enableModifier) override;
    int edgeWidth() const override;
    void setOverhangAmount(int amount, bool enableModifier) override;
    int overhangAmount() const override;
    void setJitterAmount(int amount, bool enableModifier) override;
    int jitterAmount() const override;
    void setProperty53Amount(int amount, bool enableModifier) override;
    int property53Amount() const override;
    void setSilhouetteColor(const OdCmColor& color) override;
    const OdCmColor& silhouetteColor() const override;
    OdCmColor& silhouetteColor() override;
    void setSilhouetteWidth(short width) override;
    short silhouetteWidth() const override;
    void setHaloGap(int gap, bool enableModifier) override;
    int haloGap() const override;
    void setProperty23Value(unsigned short value) override;
    unsigned short property23Value() const override;
    void setProperty24Value(bool value) override;
    bool property24Value() const override;
    void setEdgeExtraValue(int value) override;
    int edgeExtraValue() const override;

   private:
    OdGiVisualStyleData& m_owner;
    PropertyColor m_intersectionColor;
    PropertyColor m_obscuredColor;
    PropertyColor m_edgeColor;
    PropertyColor m_silhouetteColor;
    int m_extraValue;
  };

  class DisplayStyle : public OdGiDisplayStyle
  {
   public:
    explicit DisplayStyle(OdGiVisualStyleData& owner);
    DisplayStyle(const DisplayStyle&) = delete;
    using OdGiDisplayStyle::operator=;
    void addRef() override {}
    void release() override {}
    void setDisplaySettings(OdUInt32 settings) override;
    void setDisplaySettingsFlag(OdUInt32 flag, bool enable) override;
    OdUInt32 displaySettings() const override;
    bool isDisplaySettingsFlagSet(OdUInt32 flag) const override;
    void setBrightness(double brightness) override;
    double brightness() const override;
    void setShadowType(int type) override;
    int shadowType() const override;

   private:
    OdGiVisualStyleData& m_owner;
  };

  // Typed access for the parts; the stored type always matches the property.
  OdInt32 intValue(Property prop) const;
  double doubleValue(Property prop) const;
  bool boolValue(Property prop) const;
  const OdCmEntityColor& colorValue(Property prop) const;
  // Writes a value keeping the operation the property has.
  void putInt(Property prop, OdInt32 value);
  void putDouble(Property prop, double value);
  void putBool(Property prop, bool value);
  void putColor(Property prop, const OdCmEntityColor& color);
  void putFlag(Property prop, OdUInt32 flag, bool enable);

  OdStaticRxObject<OdGiVariant> m_values[kPropertyCount];
  Operation m_operations[kPropertyCount];
  Type m_type;
  FaceStyle m_faceStyle;
  EdgeStyle m_edgeStyle;
  DisplayStyle m_displayStyle;
};

#endif  // OD_ODGIVISUALSTYLEDATA_H
