// OdDbVisualStyle: a named set of display settings for shaded and wireframe views.
#ifndef OD_ODDBVISUALSTYLE_H
#define OD_ODDBVISUALSTYLE_H

#include "Gi/OdGiVisualStyle.h"
#include "OdDbObject.h"
#include "OdGiVariant.h"

class OdCmColor;
class OdDbDictionary;
class OdGiDisplayStyle;
class OdGiEdgeStyle;
class OdGiFaceStyle;

// Kept in the "ACAD_VISUALSTYLE" dictionary under its name; 58 properties,
// each with an operation, a style type (10 for a new object), a description
// and an internal-use-only flag. Setters refused by the style's data throw
// OdError eInvalidInput and change nothing.
class OdDbVisualStyle : public OdDbObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbVisualStyle);

  OdDbVisualStyle();
  ~OdDbVisualStyle() override;

  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;

  void setDescription(const OdString& description);
  OdString description() const;
  // Configures every property for the type (types without settings change
  // none) and records it.
  void setType(OdInt32 type);
  OdInt32 type() const;
  void setFaceStyle(const OdGiFaceStyle& style);
  void setEdgeStyle(const OdGiEdgeStyle& style);
  void setDisplayStyle(const OdGiDisplayStyle& style);
  const OdGiFaceStyle& faceStyle() const;
  const OdGiEdgeStyle& edgeStyle() const;
  const OdGiDisplayStyle& displayStyle() const;
  void setInternalUseOnly(bool internalUseOnly);
  bool isInternalUseOnly() const;

  // Index 0-57; the value must have the property's type.
  void setPropertyValue(OdInt32 index, const OdGiVariant* pValue,
                        OdInt32 operation = OdGiVisualStyle::kSet);
  void setPropertyInt(OdInt32 index, OdInt32 value, OdInt32 operation = OdGiVisualStyle::kSet);
  void setPropertyBool(OdInt32 index, bool value, OdInt32 operation = OdGiVisualStyle::kSet);
  void setPropertyDouble(OdInt32 index, double value, OdInt32 operation = OdGiVisualStyle::kSet);
  void setPropertyString(OdInt32 index, const OdString& value, OdInt32 operation = OdGiVisualStyle::kSet);
  // Each component clamped to 0..1, then scaled to 0..255 and rounded.
  void setPropertyRgb(OdInt32 index, double red, double green, double blue,
                      OdInt32 operation = OdGiVisualStyle::kSet);
  void setPropertyColor(OdInt32 index, const OdCmColor* pColor, OdInt32 operation = OdGiVisualStyle::kSet);
  // A new variant with the value; the operation goes to pOperation.
  OdGiVariantPtr propertyValue(OdInt32 index, OdInt32* pOperation = nullptr) const;
  // Bit fields only (properties 3, 8, 14, 25 and 27).
  void setPropertyFlag(OdInt32 index, OdUInt32 bits, bool on);
  bool propertyFlag(OdInt32 index, OdUInt32 bits) const;

  // The key of the style in its owner dictionary: OdError
  // eInvalidOwnerObject without a live owner.
  OdString name() const;

 protected:
  explicit OdDbVisualStyle(OdDbObjectImpl* pImpl);
};

typedef OdSmartPtr<OdDbVisualStyle> OdDbVisualStylePtr;

// A new style of the type, described (and keyed) by the name, added to the
// dictionary (open for write).
OdDbObjectId oddbAddVisualStyle(OdDbDictionary* pDictionary, OdInt32 type, const OdString& name,
                                bool internalUseOnly);

#endif  // OD_ODDBVISUALSTYLE_H
