// OdDbAttributeDefinition: one named item of a block definition: a single-line text with tag, prompt and flags.
#ifndef OD_ODDBATTRIBUTEDEFINITION_H
#define OD_ODDBATTRIBUTEDEFINITION_H

#include "OdDbText.h"

// Inside a block definition it shows its default value (constant ones, by
// ATTMODE) or nothing; standing in a layout or without owner it shows its tag.
// Registered as "AcDbAttributeDefinition", DXF "ATTDEF". Getters need the
// definition open for read, setters open for write (with undo); none checks
// its argument.
class OdDbAttributeDefinition : public OdDbText
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbAttributeDefinition);

  OdDbAttributeDefinition();
  ~OdDbAttributeDefinition() override;

  OdString tag() const;
  void setTag(const OdString& tag);
  OdString prompt() const;
  void setPrompt(const OdString& prompt);
  bool isInvisible() const;
  void setInvisible(bool invisible);
  bool isConstant() const;
  void setConstant(bool constant);
  bool isVerifiable() const;
  void setVerifiable(bool verifiable);
  bool isPreset() const;
  void setPreset(bool preset);
  // Kept in 16 bits.
  int fieldLength() const;
  void setFieldLength(int fieldLength);
  bool lockPositionInBlock() const;
  void setLockPositionInBlock(bool lock);
  // Whether the definition carries an embedded multi-line text.
  bool isMTextAttributeDefinition() const;

 protected:
  explicit OdDbAttributeDefinition(OdDbEntityImpl* pImpl);

  // Adds the invisible flag when the definition shows neither tag nor value.
  OdUInt32 setAttributesImpl(OdGiDrawableTraits* pTraits) const override;
  bool worldDrawImpl(OdGiWorldDraw* pWd) const override;
  void viewportDrawImpl(OdGiViewportDraw* pVd) const override;
  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;
  OdResult readDxfFieldsR12(OdDbDxfFiler* pFiler) override;
  void writeDxfFieldsR12(OdDbDxfFiler* pFiler) const override;
};

typedef OdSmartPtr<OdDbAttributeDefinition> OdDbAttributeDefinitionPtr;

#endif  // OD_ODDBATTRIBUTEDEFINITION_H
