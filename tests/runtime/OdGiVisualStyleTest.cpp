// Visual styles: the property model, typed setters, flags, copying and
// comparison, the parts bound to the properties, the built-in configurations
// and the run-time classes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Gi/OdGiDisplayStyle.h"
#include "Gi/OdGiEdgeStyle.h"
#include "Gi/OdGiFaceStyle.h"
#include "Gi/OdGiVisualStyle.h"
#include "Gi/OdGiVisualStyleData.h"
#include "Gi/OdGiVisualStyleTraits.h"
#include "OdCmColor.h"
#include "OdCmEntityColor.h"
#include "OdRxClass.h"
#include "OdRxDictionary.h"
#include "OdRxDynamicLinker.h"
#include "OdStaticRxObject.h"
#include "OdString.h"
#include "OdUnitsFormatter.h"
#include "RuntimeTestSupport.h"
#include "RxInit.h"
#include "RxObjectImpl.h"
#include "RxSystemRegistry.h"
#include "RxSystemServicesImpl.h"

namespace
{
typedef OdGiVisualStyle VS;
typedef OdStaticRxObject<OdGiVisualStyleData> Style;

const OdUInt32 kAci7 = 0xC3000007;
const OdUInt32 kNone = 0xC8000000;
const OdUInt32 kByLayer = 0xC0000000;
const OdUInt32 kWhite = 0xC2FFFFFF;
const OdUInt32 kGray128 = 0xC2808080;

VS::Property prop(int index)
{
  return VS::Property(index);
}

OdInt32 intOf(const VS& style, int index)
{
  return style.trait(prop(index))->asInt();
}

double doubleOf(const VS& style, int index)
{
  return style.trait(prop(index))->asDouble();
}

bool boolOf(const VS& style, int index)
{
  return style.trait(prop(index))->asBool();
}

OdUInt32 colorOf(const VS& style, int index)
{
  return style.trait(prop(index))->asColor().color();
}

// Registers the five classes for the test unless the run time did.
class OdGiVisualStyleTest : public ::testing::Test
{
 protected:
  ScopedClass m_variant{&OdGiVariant::classDesc, &OdGiVariant::registerClass,
                        &OdGiVariant::unregisterClass};
  ScopedClass m_style{&OdGiVisualStyle::classDesc, &OdGiVisualStyle::registerClass,
                      &OdGiVisualStyle::unregisterClass};
};
}  // namespace

TEST_F(OdGiVisualStyleTest, PropertyTypesAndRange)
{
  const struct
  {
    int index;
    OdGiVariant::VariantType type;
  } cases[] = {{0, OdGiVariant::kInt},     {4, OdGiVariant::kDouble},   {6, OdGiVariant::kColor},
               {13, OdGiVariant::kDouble}, {21, OdGiVariant::kInt},     {24, OdGiVariant::kBoolean},
               {26, OdGiVariant::kDouble}, {36, OdGiVariant::kBoolean}, {37, OdGiVariant::kInt},
               {41, OdGiVariant::kColor},  {51, OdGiVariant::kColor},   {52, OdGiVariant::kDouble},
               {53, OdGiVariant::kInt},    {54, OdGiVariant::kString},  {57, OdGiVariant::kDouble}};
  for (const auto& c : cases) EXPECT_EQ(VS::propertyType(prop(c.index)), c.type) << c.index;
  for (int bad : {-1, 58, 1000, -2147483647 - 1})
    EXPECT_EQ(errorCode([&] { VS::propertyType(prop(bad)); }), eInvalidInput) << bad;

  // A new style holds a value of the right type at every index.
  Style style;
  for (int i = 0; i < VS::kPropertyCount; ++i)
  {
    EXPECT_EQ(style.trait(prop(i))->type(), VS::propertyType(prop(i))) << i;
    EXPECT_EQ(style.operation(prop(i)), VS::kInherit);
  }
  EXPECT_EQ(style.type(), VS::kCustom);
}

// Mend: an index outside 0-57 answers an empty value instead of reading past the storage.
TEST_F(OdGiVisualStyleTest, IndexesOutsideTheModelAreRefusedEverywhere)
{
  Style style;
  for (int bad : {-1, 58, 4096, -2147483647 - 1, 2147483647})
  {
    VS::Operation op = VS::kSet;
    OdGiVariantPtr pValue = style.trait(prop(bad), &op);
    ASSERT_FALSE(pValue.isNull());
    EXPECT_EQ(pValue->type(), OdGiVariant::kUndefined);
    EXPECT_EQ(op, VS::kInvalidOperation);
    EXPECT_EQ(style.operation(prop(bad)), VS::kInvalidOperation);
    EXPECT_FALSE(style.setTrait(prop(bad), VS::kSet));
    EXPECT_FALSE(style.setTrait(prop(bad), 1));
    EXPECT_FALSE(style.setTrait(prop(bad), true));
    EXPECT_FALSE(style.setTrait(prop(bad), 1.0));
    EXPECT_FALSE(style.setTrait(prop(bad), L"x"));
    EXPECT_FALSE(style.setTraitFlag(prop(bad), 1, true));
    EXPECT_FALSE(style.traitFlag(prop(bad), 1));
    EXPECT_EQ(style.value(prop(bad)), nullptr);
  }
}

TEST_F(OdGiVisualStyleTest, SettersCheckTheValueType)
{
  Style style;
  EXPECT_FALSE(style.setTrait(VS::kProperty54, true));
  EXPECT_FALSE(style.setTrait(VS::kFaceOpacity, 1));
  EXPECT_FALSE(style.setTrait(VS::kFaceLightingModel, 1.0));
  EXPECT_FALSE(style.setTrait(VS::kFaceLightingModel, static_cast<const OdGiVariant*>(nullptr)));
  EXPECT_FALSE(style.setTrait(VS::kFaceMonoColor, static_cast<const OdCmColor*>(nullptr)));
  EXPECT_EQ(style.operation(VS::kProperty54), VS::kInherit);

  EXPECT_TRUE(style.setTrait(VS::kProperty54, L"pattern"));
  EXPECT_EQ(text(style.trait(VS::kProperty54)->asString()), L"pattern");
  EXPECT_EQ(style.operation(VS::kProperty54), VS::kSet);
  EXPECT_TRUE(style.setTrait(VS::kFaceOpacity, 0.25, VS::kDisable));
  EXPECT_EQ(doubleOf(style, VS::kFaceOpacity), 0.25);
  EXPECT_EQ(style.operation(VS::kFaceOpacity), VS::kDisable);
  EXPECT_TRUE(style.setTrait(VS::kFaceOpacity, VS::kInherit));
  EXPECT_EQ(doubleOf(style, VS::kFaceOpacity), 0.25);

  // The answered value is a copy.
  OdGiVariantPtr pValue = style.trait(VS::kFaceOpacity);
  pValue->setDouble(0.75);
  EXPECT_EQ(doubleOf(style, VS::kFaceOpacity), 0.25);
}

TEST_F(OdGiVisualStyleTest, ColourSetters)
{
  Style style;
  EXPECT_TRUE(style.setTrait(VS::kFaceMonoColor, 0.5, 1.2, -1.0));
  EXPECT_EQ(colorOf(style, VS::kFaceMonoColor), 0xC280FF00u);
  EXPECT_FALSE(style.setTrait(VS::kFaceMonoColor, NAN, 0.0, 0.0));
  EXPECT_EQ(colorOf(style, VS::kFaceMonoColor), 0xC280FF00u);

  OdCmColor color;
  color.setColorIndex(5);
  EXPECT_TRUE(style.setTrait(VS::kEdgeColor, &color));
  EXPECT_EQ(colorOf(style, VS::kEdgeColor), 0xC3000005u);
  OdCmEntityColor entity;
  entity.setColorMethod(OdCmEntityColor::kByBlock);
  EXPECT_TRUE(style.setTrait(VS::kProperty41, entity, VS::kDisable));
  EXPECT_EQ(colorOf(style, VS::kProperty41), 0xC1000000u);
  EXPECT_FALSE(style.setTrait(VS::kEdgeWidth, entity));
}

TEST_F(OdGiVisualStyleTest, FlagOperations)
{
  Style style;
  ASSERT_TRUE(style.setTrait(VS::kEdgeModifiers, 0x1F, VS::kDisable));
  EXPECT_FALSE(style.setTraitFlag(VS::kFaceOpacity, 1, true));
  EXPECT_FALSE(style.setTraitFlag(VS::kEdgeWidth, 1, true));  // int, but not a flag property
  EXPECT_TRUE(style.setTraitFlag(VS::kEdgeModifiers, 16, false));
  EXPECT_EQ(intOf(style, VS::kEdgeModifiers), 0x0F);
  EXPECT_EQ(style.operation(VS::kEdgeModifiers), VS::kDisable);
  EXPECT_TRUE(style.setTraitFlag(VS::kDisplayStyles, 8, true));
  EXPECT_TRUE(style.traitFlag(VS::kDisplayStyles, 8 | 1));
  EXPECT_FALSE(style.traitFlag(VS::kDisplayStyles, 1));
  EXPECT_FALSE(style.traitFlag(VS::kEdgeWidth, 0xFFFFFFFF));
}

TEST_F(OdGiVisualStyleTest, PartsReadAndWriteTheProperties)
{
  Style style;
  OdGiFaceStyle& face = style.faceStyle();
  face.setOpacityLevel(0.4, true);
  face.setSpecularAmount(12.0, false);
  EXPECT_EQ(doubleOf(style, VS::kFaceOpacity), 0.4);
  EXPECT_EQ(face.faceModifiers(), OdUInt32(OdGiFaceStyle::kOpacity));
  face.setSpecularAmount(12.0, true);
  EXPECT_TRUE(face.isFaceModifierFlagSet(OdGiFaceStyle::kSpecular));

  OdCmColor red;
  red.setRGB(255, 0, 0);
  face.setMonoColor(red, true);
  EXPECT_EQ(face.faceColorMode(), 3);
  EXPECT_EQ(colorOf(style, VS::kFaceMonoColor), 0xC2FF0000u);

  // The colour objects are bound to the property.
  face.monoColor().setColorIndex(5);
  EXPECT_EQ(colorOf(style, VS::kFaceMonoColor), 0xC3000005u);
  style.setTrait(VS::kFaceMonoColor, 0.0, 0.0, 1.0);
  EXPECT_EQ(face.monoColor().color(), 0xC20000FFu);
  EXPECT_EQ(errorCode([&] { face.monoColor().setColorIndex(300); }), eInvalidInput);
  EXPECT_EQ(colorOf(style, VS::kFaceMonoColor), 0xC20000FFu);
  style.edgeStyle().silhouetteColor() = red;
  EXPECT_EQ(colorOf(style, VS::kEdgeSilhouetteColor), 0xC2FF0000u);

  OdGiEdgeStyle& edge = style.edgeStyle();
  edge.setHaloGap(40, true);
  edge.setProperty53Amount(7, true);
  edge.setSilhouetteWidth(-2);
  edge.setProperty23Value(65535);
  EXPECT_EQ(intOf(style, VS::kEdgeHaloGap), 40);
  EXPECT_EQ(edge.edgeModifiers(), OdUInt32(OdGiEdgeStyle::kHaloGap | OdGiEdgeStyle::kProperty53));
  EXPECT_EQ(edge.silhouetteWidth(), -2);
  EXPECT_EQ(edge.property23Value(), 65535);
  // Part setters keep the property's operation.
  EXPECT_EQ(style.operation(VS::kEdgeHaloGap), VS::kInherit);

  style.displayStyle().setDisplaySettingsFlag(OdGiDisplayStyle::kMaterials, true);
  style.displayStyle().setBrightness(-12.5);
  EXPECT_EQ(intOf(style, VS::kDisplayStyles), 8);
  EXPECT_EQ(doubleOf(style, VS::kDisplayBrightness), -12.5);
}

TEST_F(OdGiVisualStyleTest, PartCopiesKeepTheModifiersOfTheSource)
{
  Style source, target;
  source.setType(VS::kRealistic);
  source.faceStyle().setFaceModifiers(0);  // specular amount without its modifier
  source.edgeStyle().setEdgeExtraValue(9);
  source.edgeStyle().setEdgeModifiers(0);
  target.setType(VS::kConceptual);
  EXPECT_FALSE(target.faceStyle() == source.faceStyle());

  target.setFaceStyle(source.faceStyle());
  target.setEdgeStyle(source.edgeStyle());
  target.setDisplayStyle(source.displayStyle());
  EXPECT_TRUE(target.faceStyle() == source.faceStyle());
  EXPECT_TRUE(target.edgeStyle() == source.edgeStyle());
  EXPECT_TRUE(target.displayStyle() == source.displayStyle());
  EXPECT_EQ(target.faceStyle().faceModifiers(), 0u);
  EXPECT_EQ(target.edgeStyle().edgeExtraValue(), 9);

  target.edgeStyle().setEdgeExtraValue(8);
  EXPECT_FALSE(target.edgeStyle() == source.edgeStyle());
}

TEST_F(OdGiVisualStyleTest, CopyAndCompareWholeStyles)
{
  Style a, b;
  a.setType(VS::kHidden);
  b.setType(VS::kHidden);
  EXPECT_TRUE(a == b);

  b.setTrait(VS::kProperty40, VS::kDisable);
  EXPECT_FALSE(a == b);
  b.setTrait(VS::kProperty40, VS::kSet);
  EXPECT_TRUE(a == b);
  b.setTrait(VS::kEdgeCreaseAngle, 40.0000001);
  EXPECT_FALSE(a == b);

  a.setTrait(VS::kProperty54, L"dash");
  a.setTrait(VS::kProperty50, 77, VS::kDisable);
  a.edgeStyle().setEdgeExtraValue(3);
  Style copy;
  copy = a;
  EXPECT_TRUE(copy == a);
  EXPECT_EQ(copy.type(), VS::kHidden);
  EXPECT_EQ(text(copy.trait(VS::kProperty54)->asString()), L"dash");
  EXPECT_EQ(copy.operation(VS::kProperty50), VS::kDisable);
  EXPECT_EQ(copy.edgeStyle().edgeExtraValue(), 3);

  const Style constructed(a);
  EXPECT_TRUE(constructed == a);
  a.setType(VS::kBasic);
  EXPECT_FALSE(constructed == a);
}

TEST_F(OdGiVisualStyleTest, ConfiguredTypesWriteTheirTable)
{
  struct Row
  {
    int type;
    int p0, p1, p2, p3, p7, p8, p11, p12;
    double p13;
    int p14;
    OdUInt32 p15;
    int p21, p25;
    double p26;
  };
  const Row rows[] = {{0, 2, 1, 1, 2, 0, 0, 1, 1, 1, 8, kAci7, 5, 13, 0},
                      {1, 2, 1, 1, 2, 1, 0, 1, 1, 1, 0, kNone, 5, 13, 0},
                      {2, 2, 2, 1, 2, 0, 0, 1, 1, 1, 0, kAci7, 5, 13, 0},
                      {3, 2, 2, 1, 2, 1, 0, 1, 1, 1, 0, kNone, 5, 13, 0},
                      {4, 0, 2, 0, 0, 1, 4, 1, 1, 1, 0, kNone, 5, 1, 0},
                      {5, 0, 2, 0, 0, 1, 4, 1, 1, 1, 0, kNone, 3, 1, 0},
                      {6, 1, 2, 2, 0, 2, 2, 2, 1, 40, 0, kNone, 3, 1, 0},
                      {7, 1, 0, 1, 0, 0, 4, 1, 1, 1, 8, kAci7, 5, 1, 0},
                      {8, 2, 3, 0, 2, 0, 0, 1, 1, 1, 8, kNone, 3, 13, 0},
                      {9, 3, 2, 0, 0, 2, 2, 1, 1, 179, 8, kAci7, 3, 1, 0},
                      {11, 2, 2, 0, 0, 1, 4, 1, 1, 1, 8, kAci7, 5, 1, -50},
                      {12, 2, 2, 0, 0, 1, 4, 1, 1, 1, 8, kAci7, 5, 1, 50},
                      {13, 2, 2, 0, 0, 1, 4, 1, 1, 1, 12, kAci7, 5, 1, 0},
                      {14, 2, 2, 0, 0, 1, 4, 7, 7, 1, 8, kAci7, 5, 1, 0},
                      {15, 2, 2, 0, 0, 1, 4, 1, 1, 1, 8, kAci7, 5, 1, 0},
                      {16, 2, 2, 3, 0, 1, 4, 1, 1, 1, 8, kGray128, 5, 1, 0}};
  for (const Row& r : rows)
  {
    Style style;
    // Start from other values so that every one must be written.
    style.setType(r.type == VS::kDim ? VS::kBrighten : VS::kDim);
    style.edgeStyle().setEdgeExtraValue(5);
    ASSERT_TRUE(style.setType(VS::Type(r.type)));
    SCOPED_TRACE(r.type);
    EXPECT_EQ(style.type(), r.type);
    EXPECT_EQ(intOf(style, 0), r.p0);
    EXPECT_EQ(intOf(style, 1), r.p1);
    EXPECT_EQ(intOf(style, 2), r.p2);
    EXPECT_EQ(intOf(style, 3), r.p3);
    EXPECT_EQ(doubleOf(style, 4), 0.6);
    EXPECT_EQ(doubleOf(style, 5), 30.0);
    EXPECT_EQ(colorOf(style, 6), r.type == 16 ? kGray128 : kWhite);
    EXPECT_EQ(intOf(style, 7), r.p7);
    EXPECT_EQ(intOf(style, 8), r.p8);
    EXPECT_EQ(colorOf(style, 9), kAci7);
    EXPECT_EQ(colorOf(style, 10), kNone);
    EXPECT_EQ(intOf(style, 11), r.p11);
    EXPECT_EQ(intOf(style, 12), r.p12);
    EXPECT_EQ(doubleOf(style, 13), r.p13);
    EXPECT_EQ(intOf(style, 14), r.p14);
    EXPECT_EQ(colorOf(style, 15), r.p15);
    EXPECT_EQ(doubleOf(style, 16), 1.0);
    EXPECT_EQ(intOf(style, 17), 1);
    EXPECT_EQ(intOf(style, 18), 6);
    EXPECT_EQ(intOf(style, 19), 2);
    EXPECT_EQ(colorOf(style, 20), kAci7);
    EXPECT_EQ(intOf(style, 21), r.p21);
    EXPECT_EQ(intOf(style, 22), 0);
    EXPECT_EQ(intOf(style, 23), 0);
    EXPECT_FALSE(boolOf(style, 24));
    EXPECT_EQ(intOf(style, 25), r.p25);
    EXPECT_EQ(doubleOf(style, 26), r.p26);
    EXPECT_EQ(intOf(style, 27), 0);
    EXPECT_FALSE(style.traitFlag(VS::kDisplayShadowType, 1));
    EXPECT_EQ(intOf(style, 53), 2);
    EXPECT_EQ(style.edgeStyle().edgeExtraValue(), 0);
    // The common values.
    EXPECT_EQ(boolOf(style, 28), r.type == VS::k2DWireframe);
    EXPECT_TRUE(boolOf(style, 29));
    EXPECT_EQ(boolOf(style, 30), r.type != VS::k2DWireframe);
    for (int i = 31; i <= 36; ++i) EXPECT_FALSE(boolOf(style, i)) << i;
    EXPECT_EQ(intOf(style, 37), 50);
    EXPECT_EQ(doubleOf(style, 38), 0.0);
    EXPECT_EQ(doubleOf(style, 39), 1.0);
    EXPECT_EQ(intOf(style, 40), 0);
    EXPECT_EQ(colorOf(style, 41), 0xC2000000u);
    EXPECT_EQ(intOf(style, 42), 50);
    EXPECT_EQ(intOf(style, 43), 3);
    EXPECT_EQ(colorOf(style, 44), 0xC20000FFu);
    EXPECT_FALSE(boolOf(style, 45));
    for (int i : {46, 47, 48, 50}) EXPECT_EQ(intOf(style, i), 50) << i;
    EXPECT_FALSE(boolOf(style, 49));
    EXPECT_EQ(colorOf(style, 51), kByLayer);
    EXPECT_EQ(doubleOf(style, 52), 1.0);
    EXPECT_FALSE(boolOf(style, 55));
    EXPECT_EQ(doubleOf(style, 56), 1.0);
    EXPECT_EQ(doubleOf(style, 57), 1.0);
    // Every operation is set but those of 51 and 52; 53 and 54 are not touched.
    for (int i = 0; i < VS::kPropertyCount; ++i)
    {
      if (i == 53 || i == 54) continue;
      EXPECT_EQ(style.operation(prop(i)), (i == 51 || i == 52) ? VS::kInherit : VS::kSet) << i;
    }
  }
}

TEST_F(OdGiVisualStyleTest, SpecialTypeEdgeCases)
{
  Style style;
  style.setType(VS::kDim);
  style.setType(VS::kBrighten);
  EXPECT_EQ(style.displayStyle().brightness(), 50.0);

  style.setType(VS::kRealistic);
  EXPECT_EQ(style.faceStyle().faceModifiers(), 2u);

  // Custom and unknown types change nothing but are recorded.
  style.setType(VS::kHidden);
  const Style before(style);
  for (OdInt32 type : {10, 40, 32, -1})
  {
    EXPECT_TRUE(style.setType(VS::Type(type)));
    EXPECT_EQ(style.type(), type);
    for (int i = 0; i < VS::kPropertyCount; ++i)
    {
      EXPECT_TRUE(style.trait(prop(i))->isEqual(*before.trait(prop(i)))) << i;
      EXPECT_EQ(style.operation(prop(i)), before.operation(prop(i))) << i;
    }
  }
}

namespace
{
// An implementation that refuses one property with an error.
class RefusingStyle : public OdGiVisualStyleData
{
 public:
  using OdGiVisualStyleData::setTrait;
  bool setTrait(Property p, const OdGiVariant* pValue, Operation op) override
  {
    if (p == kProperty40) throw OdError(eNotApplicable);
    return OdGiVisualStyleData::setTrait(p, pValue, op);
  }
};
}  // namespace

TEST_F(OdGiVisualStyleTest, SetTypeAnswersFalseWhenTheConfigurationFails)
{
  OdStaticRxObject<RefusingStyle> style;
  EXPECT_FALSE(style.setType(VS::kBasic));
  EXPECT_EQ(style.type(), VS::kCustom);
  // The values written before the failure stay.
  EXPECT_EQ(intOf(style, VS::kEdgeStyles), 4);
  EXPECT_TRUE(style.setType(VS::kCustom));
}

TEST_F(OdGiVisualStyleTest, PartialAndFurtherTypes)
{
  Style base;
  base.setType(VS::kFacePattern);

  const auto operations = [](const VS& style)
  {
    std::vector<int> ops;
    for (int i = 0; i < VS::kPropertyCount; ++i) ops.push_back(style.operation(prop(i)));
    return ops;
  };
  const auto expectOnly = [&](VS::Type type, std::vector<int> setIndexes, VS::Operation op)
  {
    Style style;
    style.setType(type);
    std::vector<int> expected(VS::kPropertyCount, VS::kInherit);
    for (int i : setIndexes) expected[i] = op;
    EXPECT_EQ(operations(style), expected) << type;
    return style.edgeStyle().edgeModifiers();
  };
  std::vector<int> face, edge, display;
  for (int i = 0; i <= 6; ++i) face.push_back(i);
  for (int i = 7; i <= 24; ++i) edge.push_back(i);
  edge.push_back(53);
  for (int i = 25; i <= 27; ++i) display.push_back(i);
  expectOnly(VS::kFaceOnly, face, VS::kSet);
  expectOnly(VS::kEdgeOnly, edge, VS::kSet);
  expectOnly(VS::kDisplayOnly, display, VS::kSet);
  EXPECT_EQ(expectOnly(VS::kJitterOff, {14}, VS::kDisable), 10u);
  EXPECT_EQ(expectOnly(VS::kOverhangOff, {14}, VS::kDisable), 9u);
  EXPECT_EQ(expectOnly(VS::kEdgeColorOff, {14}, VS::kDisable), 8u);
  expectOnly(VS::kEmptyStyle, {}, VS::kSet);

  // The empty style keeps the values of the base configuration.
  Style empty;
  empty.setType(VS::kEmptyStyle);
  for (int i = 0; i < VS::kPropertyCount; ++i)
    EXPECT_TRUE(empty.trait(prop(i))->isEqual(*base.trait(prop(i)))) << i;

  Style style;
  style.setType(VS::kSketchy);
  EXPECT_EQ(intOf(style, VS::kEdgeModel), 2);
  EXPECT_EQ(intOf(style, VS::kEdgeStyles), 2);
  EXPECT_EQ(colorOf(style, VS::kEdgeObscuredColor), kAci7);
  EXPECT_EQ(doubleOf(style, VS::kEdgeCreaseAngle), 40.0);
  EXPECT_EQ(intOf(style, VS::kEdgeModifiers), 11);
  EXPECT_EQ(intOf(style, VS::kEdgeSilhouetteWidth), 6);
  EXPECT_EQ(intOf(style, VS::kFaceLightingModel), 1);
  EXPECT_EQ(intOf(style, VS::kFaceColorMode), 2);

  style.setType(VS::kXRay);
  EXPECT_EQ(intOf(style, VS::kDisplayStyles), 13);
  EXPECT_EQ(intOf(style, VS::kEdgeStyles), 0);
  EXPECT_EQ(intOf(style, VS::kFaceModifiers), 1);
  EXPECT_EQ(doubleOf(style, VS::kFaceOpacity), 0.5);

  style.setType(VS::kShaded);
  EXPECT_EQ(colorOf(style, VS::kEdgeSilhouetteColor), 0xC2787878u);
  EXPECT_EQ(colorOf(style, VS::kEdgeColor), kNone);
  EXPECT_EQ(intOf(style, VS::kEdgeModel), 0);
  EXPECT_EQ(intOf(style, VS::kFaceModifiers), 2);

  style.setType(VS::kShadedWithEdges);
  EXPECT_EQ(intOf(style, VS::kEdgeStyles), 10);
  EXPECT_EQ(intOf(style, VS::kEdgeObscuredLinePattern), 2);
  EXPECT_EQ(intOf(style, VS::kDisplayStyles), 5);

  style.setType(VS::kShadesOfGray);
  EXPECT_EQ(intOf(style, VS::kFaceColorMode), 3);
  EXPECT_EQ(intOf(style, VS::kEdgeSilhouetteWidth), 3);

  for (OdInt32 type : {28, 29, 30})
  {
    style.setType(VS::Type(type));
    EXPECT_EQ(intOf(style, VS::kFaceLightingQuality), 3);
    EXPECT_EQ(intOf(style, VS::kEdgeStyles), 0);
    EXPECT_EQ(colorOf(style, VS::kEdgeColor), kNone);
    EXPECT_EQ(intOf(style, VS::kDisplayStyles), 13);
  }
}

namespace
{
class OdGiVisualStyleClassesTest : public ::testing::Test
{
 protected:
  void SetUp() override { ASSERT_TRUE(odrxStartRuntime(&m_services)); }
  void TearDown() override
  {
    while (odrxGetDynamicLinker()) odrxStopRuntime();
  }
  OdStaticRxObject<RxSystemServicesImpl> m_services;
};
}  // namespace

TEST_F(OdGiVisualStyleClassesTest, RegisteredAtRunTimeStart)
{
  const struct
  {
    const wchar_t* name;
    OdRxClass* (*classDesc)();
    OdRxClass* (*parentDesc)();
  } cases[] = {
      {L"OdGiFaceStyle", &OdGiFaceStyle::classDesc, &OdRxObject::classDesc},
      {L"OdGiEdgeStyle", &OdGiEdgeStyle::classDesc, &OdRxObject::classDesc},
      {L"OdGiDisplayStyle", &OdGiDisplayStyle::classDesc, &OdRxObject::classDesc},
      {L"OdGiVisualStyle", &OdGiVisualStyle::classDesc, &OdRxObject::classDesc},
      {L"OdGiVisualStyleTraits", &OdGiVisualStyleTraits::classDesc, &OdGiDrawableTraits::classDesc},
      {L"OdUnitsFormatter", &OdUnitsFormatter::classDesc, &OdRxObject::classDesc}};
  for (const auto& c : cases)
  {
    OdRxObjectPtr pEntry = odrxGetClassDictionary()->getAt(c.name);
    ASSERT_FALSE(pEntry.isNull()) << text(c.name);
    EXPECT_EQ(pEntry.get(), c.classDesc());
    EXPECT_EQ(c.classDesc()->parent(), c.parentDesc());
    // No creation function: the interfaces are made only through implementations.
    EXPECT_EQ(errorCode([&] { c.classDesc()->create(); }), eNotApplicable);
  }
  EXPECT_EQ(errorCode([] { OdGiVisualStyle::registerClass(); }), eExtendedError);

  // queryInterface answers the style itself with a reference added.
  OdSmartPtr<OdGiVisualStyle> pStyle = OdRxObjectImpl<OdGiVisualStyleData>::createObject();
  OdRxObject* pAnswer = pStyle->queryInterface(OdGiVisualStyle::classDesc());
  EXPECT_EQ(pAnswer, pStyle.get());
  EXPECT_EQ(pStyle->refCount(), 2);
  pAnswer->release();
  EXPECT_EQ(pStyle->queryInterface(OdGiFaceStyle::classDesc()), nullptr);
  EXPECT_EQ(pStyle->faceStyle().queryInterface(OdGiFaceStyle::classDesc()), &pStyle->faceStyle());

  OdStaticRxObject<OdGiVisualStyleTraits> traits;
  EXPECT_EQ(traits.visualStyle(), nullptr);
  traits.setVisualStyle(*pStyle);
  EXPECT_EQ(traits.visualStyle(), pStyle.get());
  EXPECT_TRUE(traits.getRxClass()->isDerivedFrom(OdGiDrawableTraits::classDesc()));
  pStyle.release();

  while (odrxGetDynamicLinker()) odrxStopRuntime();
  EXPECT_EQ(OdGiVisualStyle::classDesc(), nullptr);
  EXPECT_EQ(errorCode([] { OdGiVisualStyle::unregisterClass(); }), eNotInitializedYet);
}
