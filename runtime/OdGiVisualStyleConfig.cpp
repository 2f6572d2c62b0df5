// The built-in visual style configurations: the values setType writes for each
// style type, shared by every visual style implementation.
#include "Gi/OdGiDisplayStyle.h"
#include "Gi/OdGiEdgeStyle.h"
#include "Gi/OdGiFaceStyle.h"
#include "Gi/OdGiVisualStyle.h"
#include "OdCmColor.h"
#include "OdCmEntityColor.h"

namespace
{
// How a colour of the table is written through a colour reference.
enum ColorKind
{
  kAci7,
  kNoColor,
  kGray128
};

// The values that differ between the configured types 0-16.
struct TypeRow
{
  int lightingModel;        // p0
  int lightingQuality;      // p1
  int faceColorMode;        // p2
  int faceModifiers;        // p3
  int edgeModel;            // p7
  int edgeStyles;           // p8
  int obscuredPattern;      // p11
  int intersectionPattern;  // p12
  double creaseAngle;       // p13
  int edgeModifiers;        // p14
  ColorKind edgeColor;      // p15
  int silhouetteWidth;      // p21
  int displaySettings;      // p25
  double brightness;        // p26
};

// Indexed by type; row 10 (custom) is never used.
const TypeRow kRows[17] = {
    {2, 1, 1, 2, 0, 0, 1, 1, 1, 8, kAci7, 5, 13, 0},     // 0 flat
    {2, 1, 1, 2, 1, 0, 1, 1, 1, 0, kNoColor, 5, 13, 0},  // 1 flat with edges
    {2, 2, 1, 2, 0, 0, 1, 1, 1, 0, kAci7, 5, 13, 0},     // 2 Gouraud
    {2, 2, 1, 2, 1, 0, 1, 1, 1, 0, kNoColor, 5, 13, 0},  // 3 Gouraud with edges
    {0, 2, 0, 0, 1, 4, 1, 1, 1, 0, kNoColor, 5, 1, 0},   // 4 2D wireframe
    {0, 2, 0, 0, 1, 4, 1, 1, 1, 0, kNoColor, 3, 1, 0},   // 5 3D wireframe
    {1, 2, 2, 0, 2, 2, 2, 1, 40, 0, kNoColor, 3, 1, 0},  // 6 hidden
    {1, 0, 1, 0, 0, 4, 1, 1, 1, 8, kAci7, 5, 1, 0},      // 7 basic
    {2, 3, 0, 0, 0, 0, 1, 1, 1, 8, kNoColor, 3, 13, 0},  // 8 realistic (specular adds flag 2)
    {3, 2, 0, 0, 2, 2, 1, 1, 179, 8, kAci7, 3, 1, 0},    // 9 conceptual
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, kAci7, 0, 0, 0},      // 10 custom: unused
    {2, 2, 0, 0, 1, 4, 1, 1, 1, 8, kAci7, 5, 1, -50},    // 11 dim
    {2, 2, 0, 0, 1, 4, 1, 1, 1, 8, kAci7, 5, 1, 50},     // 12 brighten
    {2, 2, 0, 0, 1, 4, 1, 1, 1, 12, kAci7, 5, 1, 0},     // 13 thicken
    {2, 2, 0, 0, 1, 4, 7, 7, 1, 8, kAci7, 5, 1, 0},      // 14 line pattern
    {2, 2, 0, 0, 1, 4, 1, 1, 1, 8, kAci7, 5, 1, 0},      // 15 face pattern
    {2, 2, 3, 0, 1, 4, 1, 1, 1, 8, kGray128, 5, 1, 0}};  // 16 colour change

void writeColor(OdCmColor& color, ColorKind kind)
{
  switch (kind)
  {
    case kAci7:
      color.setColorIndex(7);
      break;
    case kNoColor:
      color.setColorMethod(OdCmEntityColor::kNone);
      break;
    case kGray128:
      color.setRGB(128, 128, 128);
      break;
  }
}

// Every face, edge and display value of a configured type, through the part setters.
void configureRow(OdGiVisualStyle& style, OdGiVisualStyle::Type type)
{
  const TypeRow& row = kRows[type];
  const bool realistic = type == OdGiVisualStyle::kRealistic;
  const bool colorChange = type == OdGiVisualStyle::kColorChange;

  OdGiFaceStyle& face = style.faceStyle();
  face.setLightingModel(row.lightingModel);
  face.setLightingQuality(row.lightingQuality);
  face.setFaceColorMode(row.faceColorMode);
  face.setFaceModifiers(OdUInt32(row.faceModifiers));
  face.setOpacityLevel(0.6, false);
  face.setSpecularAmount(30.0, realistic);
  if (colorChange)
    face.monoColor().setRGB(128, 128, 128);
  else
    face.monoColor().setRGB(255, 255, 255);

  OdGiEdgeStyle& edge = style.edgeStyle();
  edge.setEdgeModel(row.edgeModel);
  edge.setEdgeStyles(OdUInt32(row.edgeStyles));
  writeColor(edge.intersectionColor(), kAci7);
  writeColor(edge.obscuredColor(), kNoColor);
  edge.setObscuredLinePattern(row.obscuredPattern);
  edge.setIntersectionLinePattern(row.intersectionPattern);
  edge.setCreaseAngle(row.creaseAngle);
  edge.setEdgeModifiers(OdUInt32(row.edgeModifiers));
  writeColor(edge.edgeColor(), row.edgeColor);
  edge.setOpacityLevel(1.0, false);
  edge.setEdgeWidth(1, false);
  edge.setOverhangAmount(6, false);
  edge.setJitterAmount(2, false);
  edge.setProperty53Amount(2, false);
  writeColor(edge.silhouetteColor(), kAci7);
  edge.setSilhouetteWidth(short(row.silhouetteWidth));
  edge.setHaloGap(0, false);
  edge.setProperty23Value(0);
  edge.setProperty24Value(false);
  edge.setEdgeExtraValue(0);

  OdGiDisplayStyle& display = style.displayStyle();
  display.setDisplaySettings(OdUInt32(row.displaySettings));
  display.setBrightness(row.brightness);
  display.setShadowType(0);
}

void setAllOperations(OdGiVisualStyle& style, OdGiVisualStyle::Operation op)
{
  for (OdInt32 index = 0; index < OdGiVisualStyle::kPropertyCount; ++index)
    style.setTrait(OdGiVisualStyle::Property(index), op);
}

void setOperations(OdGiVisualStyle& style, OdInt32 first, OdInt32 last,
                   OdGiVisualStyle::Operation op)
{
  for (OdInt32 index = first; index <= last; ++index)
    style.setTrait(OdGiVisualStyle::Property(index), op);
}
}  // namespace

void OdGiVisualStyle::configureCommonTraits(bool twoD)
{
  setTrait(kProperty28, twoD);
  setTrait(kProperty29, true);
  setTrait(kProperty30, !twoD);
  for (OdInt32 index = kProperty31; index <= kProperty36; ++index) setTrait(Property(index), false);
  setTrait(kProperty37, 50);
  setTrait(kProperty38, 0.0);
  setTrait(kProperty39, 1.0);
  setTrait(kProperty40, 0);
  OdCmEntityColor black;
  black.setRGB(0, 0, 0);
  setTrait(kProperty41, black);
  setTrait(kProperty42, 50);
  setTrait(kProperty43, 3);
  OdCmEntityColor blue;
  blue.setRGB(0, 0, 255);
  setTrait(kProperty44, blue);
  setTrait(kProperty45, false);
  setTrait(kProperty46, 50);
  setTrait(kProperty47, 50);
  setTrait(kProperty48, 50);
  setTrait(kProperty49, false);
  setTrait(kProperty50, 50);
  OdCmEntityColor byLayer;
  byLayer.setColorIndex(256);
  setTrait(kProperty51, byLayer, kInherit);
  setTrait(kProperty52, 1.0, kInherit);
  setTrait(kProperty55, false);
  setTrait(kProperty56, 1.0);
  setTrait(kProperty57, 1.0);
  setOperations(*this, kFaceLightingModel, kDisplayShadowType, kSet);
}

void OdGiVisualStyle::configureForType(Type type)
{
  if (type < kFlat || type > kEmptyStyle || type == kCustom) return;
  if (type <= kColorChange)
  {
    configureRow(*this, type);
    configureCommonTraits(type == k2DWireframe);
    return;
  }

  // The partial and further styles start from the face-pattern style.
  configureRow(*this, kFacePattern);
  configureCommonTraits(false);
  OdGiFaceStyle& face = faceStyle();
  OdGiEdgeStyle& edge = edgeStyle();
  OdGiDisplayStyle& display = displayStyle();
  switch (type)
  {
    case kFaceOnly:
      setAllOperations(*this, kInherit);
      setOperations(*this, kFaceLightingModel, kFaceMonoColor, kSet);
      break;
    case kEdgeOnly:
      setAllOperations(*this, kInherit);
      setOperations(*this, kEdgeModel, kProperty24, kSet);
      setTrait(kProperty53, kSet);
      break;
    case kDisplayOnly:
      setAllOperations(*this, kInherit);
      setOperations(*this, kDisplayStyles, kDisplayShadowType, kSet);
      break;
    case kJitterOff:
    case kOverhangOff:
    case kEdgeColorOff:
      if (type == kJitterOff) edge.setEdgeModifiers(10);
      if (type == kOverhangOff) edge.setEdgeModifiers(9);
      setAllOperations(*this, kInherit);
      setTrait(kEdgeModifiers, kDisable);
      break;
    case kShadesOfGray:
      edge.setEdgeModel(2);
      edge.setEdgeStyles(2);
      edge.obscuredColor().setColorIndex(7);
      edge.setCreaseAngle(40.0);
      edge.setSilhouetteWidth(3);
      face.setFaceColorMode(3);
      break;
    case kSketchy:
      edge.setEdgeModel(2);
      edge.setEdgeStyles(2);
      edge.obscuredColor().setColorIndex(7);
      edge.setCreaseAngle(40.0);
      edge.setEdgeModifiers(11);
      edge.setSilhouetteWidth(6);
      face.setLightingModel(1);
      face.setFaceColorMode(2);
      break;
    case kXRay:
      display.setDisplaySettings(13);
      edge.setEdgeStyles(0);
      edge.setSilhouetteWidth(3);
      face.setFaceColorMode(1);
      face.setFaceModifiers(1);
      face.setOpacityLevel(0.5, false);
      break;
    case kShadedWithEdges:
      display.setDisplaySettings(5);
      edge.setEdgeStyles(10);
      edge.setObscuredLinePattern(2);
      edge.edgeColor().setColorMethod(OdCmEntityColor::kNone);
      edge.setSilhouetteWidth(3);
      face.setFaceColorMode(1);
      face.setFaceModifiers(2);
      break;
    case kShaded:
      display.setDisplaySettings(5);
      edge.setEdgeModel(0);
      edge.edgeColor().setColorMethod(OdCmEntityColor::kNone);
      edge.silhouetteColor().setRGB(120, 120, 120);
      edge.setSilhouetteWidth(3);
      face.setFaceColorMode(1);
      face.setFaceModifiers(2);
      break;
    case kType28:
    case kType29:
    case kType30:
      face.setLightingQuality(3);
      face.setFaceModifiers(2);
      edge.setEdgeModel(0);
      edge.setEdgeStyles(0);
      edge.edgeColor().setColorMethod(OdCmEntityColor::kNone);
      edge.setSilhouetteWidth(3);
      display.setDisplaySettings(13);
      break;
    case kEmptyStyle:
      setAllOperations(*this, kInherit);
      break;
    default:
      break;
  }
}
