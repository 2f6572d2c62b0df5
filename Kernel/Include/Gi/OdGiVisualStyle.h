// OdGiVisualStyle: how a view draws faces, edges and the display: 58 typed
// properties, each with an operation, reached by index or through the face,
// edge and display parts, and the built-in configurations.
#ifndef OD_ODGIVISUALSTYLE_H
#define OD_ODGIVISUALSTYLE_H

#include "OdGiVariant.h"
#include "OdSmartPtr.h"
#include "RxObject.h"

class OdCmColor;
class OdCmEntityColor;
class OdGiDisplayStyle;
class OdGiEdgeStyle;
class OdGiFaceStyle;
class OdString;

// The interface of every visual style. The operations marked "shared" are
// defined here once; the others belong to the implementation that stores the
// properties (OdGiVisualStyleData is one).
class OdGiVisualStyle : public OdRxObject
{
  ODRX_DECLARE_MEMBERS(OdGiVisualStyle);

 public:
  // The built-in styles that setType configures. The enumerations are 32-bit
  // values: any value may be passed and is handled.
  enum Type : OdInt32
  {
    kFlat = 0,
    kFlatWithEdges,
    kGouraud,
    kGouraudWithEdges,
    k2DWireframe,
    k3DWireframe,
    kHidden,
    kBasic,
    kRealistic,
    kConceptual,  // 9
    kCustom,      // 10: setType changes no value
    kDim,         // 11
    kBrighten,
    kThicken,
    kLinePattern,
    kFacePattern,
    kColorChange,  // 16
    kFaceOnly,     // 17
    kEdgeOnly,
    kDisplayOnly,  // 19
    kJitterOff,    // 20
    kOverhangOff,
    kEdgeColorOff,  // 22
    kShadesOfGray,  // 23
    kSketchy,
    kXRay,
    kShadedWithEdges,
    kShaded,  // 27
    kType28,
    kType29,
    kType30,
    kEmptyStyle  // 31
  };

  // Property indexes; the value type of each is answered by propertyType.
  enum Property : OdInt32
  {
    kInvalidProperty = -1,
    kFaceLightingModel = 0,             // int 0-3
    kFaceLightingQuality = 1,           // int 0-3
    kFaceColorMode = 2,                 // int 0-3
    kFaceModifiers = 3,                 // int, flags
    kFaceOpacity = 4,                   // double 0-1
    kFaceSpecular = 5,                  // double
    kFaceMonoColor = 6,                 // colour
    kEdgeModel = 7,                     // int
    kEdgeStyles = 8,                    // int, flags
    kEdgeIntersectionColor = 9,         // colour
    kEdgeObscuredColor = 10,            // colour
    kEdgeObscuredLinePattern = 11,      // int
    kEdgeIntersectionLinePattern = 12,  // int
    kEdgeCreaseAngle = 13,              // double, degrees
    kEdgeModifiers = 14,                // int, flags
    kEdgeColor = 15,                    // colour
    kEdgeOpacity = 16,                  // double
    kEdgeWidth = 17,                    // int
    kEdgeOverhang = 18,                 // int
    kEdgeJitterAmount = 19,             // int
    kEdgeSilhouetteColor = 20,          // colour
    kEdgeSilhouetteWidth = 21,          // int
    kEdgeHaloGap = 22,                  // int 0-100
    kProperty23 = 23,                   // int
    kProperty24 = 24,                   // bool
    kDisplayStyles = 25,                // int, flags
    kDisplayBrightness = 26,            // double
    kDisplayShadowType = 27,            // int, flags
    kProperty28 = 28,                   // 28-36 bool
    kProperty29,
    kProperty30,
    kProperty31,
    kProperty32,
    kProperty33,
    kProperty34,
    kProperty35,
    kProperty36,
    kProperty37 = 37,  // int
    kProperty38,       // double
    kProperty39,       // double
    kProperty40,       // int
    kProperty41,       // colour
    kProperty42,       // int
    kProperty43,       // int
    kProperty44,       // colour
    kProperty45,       // bool
    kProperty46,       // 46-48 int
    kProperty47,
    kProperty48,
    kProperty49,  // bool
    kProperty50,  // int
    kProperty51,  // colour
    kProperty52,  // double
    kProperty53,  // int, reached through the edge style
    kProperty54,  // string
    kProperty55,  // bool
    kProperty56,  // double
    kProperty57,  // double
    kPropertyCount = 58
  };

  enum Operation : OdInt32
  {
    kInvalidOperation = -1,  // answered for an index outside 0-57
    kInherit = 0,            // not part of this style: comes from what it is applied over
    kSet = 1,                // the stored value applies
    kDisable = 2
  };

  // ---- Parts (implementation) ----

  virtual OdGiFaceStyle& faceStyle() = 0;
  virtual OdGiEdgeStyle& edgeStyle() = 0;
  virtual OdGiDisplayStyle& displayStyle() = 0;
  virtual const OdGiFaceStyle& faceStyle() const = 0;
  virtual const OdGiEdgeStyle& edgeStyle() const = 0;
  virtual const OdGiDisplayStyle& displayStyle() const = 0;
  // Copy into the owned part by that part's assignment.
  virtual void setFaceStyle(const OdGiFaceStyle& style) = 0;
  virtual void setEdgeStyle(const OdGiEdgeStyle& style) = 0;
  virtual void setDisplayStyle(const OdGiDisplayStyle& style) = 0;

  // ---- Type (implementation) ----

  // Applies configureForType, then records the type; false when the
  // configuration throws OdError (values may then be partly configured).
  virtual bool setType(Type type) = 0;
  virtual Type type() const = 0;

  // ---- Properties ----

  // Stores the operation; false for an index outside 0-57.
  virtual bool setTrait(Property prop, Operation op) = 0;
  // Stores value and operation; false for an index outside 0-57, a null value
  // or a value whose type is not propertyType(prop).
  virtual bool setTrait(Property prop, const OdGiVariant* pValue, Operation op = kSet) = 0;
  // Shared typed setters: each answers what the variant setter answers.
  virtual bool setTrait(Property prop, int value, Operation op = kSet);
  virtual bool setTrait(Property prop, bool value, Operation op = kSet);
  virtual bool setTrait(Property prop, double value, Operation op = kSet);
  // A true colour from fractions 0-1 (clamped; scaled by 255, halves round up).
  virtual bool setTrait(Property prop, double red, double green, double blue, Operation op = kSet);
  // The colour's packed word; false for null.
  virtual bool setTrait(Property prop, const OdCmColor* pColor, Operation op = kSet);
  virtual bool setTrait(Property prop, const OdCmEntityColor& color, Operation op = kSet);
  virtual bool setTrait(Property prop, const OdString& value, Operation op = kSet);
  // Keeps wide string literals from taking the bool overload; false for null.
  bool setTrait(Property prop, const OdChar* value, Operation op = kSet);

  // The value (a variant of type kUndefined for an index outside 0-57); fills
  // *pOp with the operation (kInvalidOperation outside 0-57) when pOp is given.
  virtual OdGiVariantPtr trait(Property prop, Operation* pOp = nullptr) const = 0;
  // kInvalidOperation for an index outside 0-57.
  virtual Operation operation(Property prop) const = 0;

  // Shared: on the flag properties 3, 8, 14, 25 and 27 only (else false and no
  // change): sets or clears the bits of `flag`, keeping the operation.
  virtual bool setTraitFlag(Property prop, OdUInt32 flag, bool enable = true);
  // Shared: whether `flag` shares a set bit with the flag property (false for
  // any other property).
  virtual bool traitFlag(Property prop, OdUInt32 flag) const;

  // ---- Shared, not virtual ----

  // Writes the values of a built-in type through the part setters and the
  // typed setters; kCustom and types above 31 change nothing.
  void configureForType(Type type);

  // The variant type of a property's value. OdError eInvalidInput outside 0-57.
  static OdGiVariant::VariantType propertyType(Property prop);
  // Whether prop is one of the flag properties 3, 8, 14, 25 and 27.
  static bool isFlagProperty(Property prop);

  // setType(source.type()), then every value with its operation in index
  // order, then the edge extra value, which is not a property.
  OdGiVisualStyle& operator=(const OdGiVisualStyle& source);
  // Same type, and at every index the same value and operation.
  bool operator==(const OdGiVisualStyle& other) const;
  bool operator!=(const OdGiVisualStyle& other) const { return !(*this == other); }

 protected:
  // The values every built-in type shares (properties 28-57 and all the
  // operations of 0-27); twoD for the 2D wireframe.
  void configureCommonTraits(bool twoD);
};

typedef OdSmartPtr<OdGiVisualStyle> OdGiVisualStylePtr;

#endif  // OD_ODGIVISUALSTYLE_H
