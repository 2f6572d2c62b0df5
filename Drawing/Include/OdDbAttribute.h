// OdDbAttribute: the value of one named item of a block reference, a single-line text with a tag and flags.
#ifndef OD_ODDBATTRIBUTE_H
#define OD_ODDBATTRIBUTE_H

#include "OdDbText.h"

class OdDbAttributeDefinition;
class OdGeMatrix3d;

// Owned by a block reference. Registered as "AcDbAttribute", DXF "ATTRIB".
// Getters need the attribute open for read, setters open for write (with
// undo); none checks its argument. The constant, verifiable and preset flags
// come from the definition or from a file.
class OdDbAttribute : public OdDbText
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbAttribute);

  OdDbAttribute();
  ~OdDbAttribute() override;

  OdString tag() const;
  void setTag(const OdString& tag);
  bool isInvisible() const;
  void setInvisible(bool invisible);
  bool isConstant() const;
  bool isVerifiable() const;
  bool isPreset() const;
  // Kept in 16 bits.
  int fieldLength() const;
  void setFieldLength(int fieldLength);
  bool lockPositionInBlock() const;
  void setLockPositionInBlock(bool lock);
  // Whether the attribute carries an embedded multi-line text.
  bool isMTextAttribute() const;

  // Takes properties, text, tag and flags from the definition, then places
  // the attribute by the block transform.
  void setAttributeFromBlock(const OdDbAttributeDefinition* pDefinition, const OdGeMatrix3d& blockTransform);
  // Places the attribute by the block transform (MIRRTEXT decides how a
  // mirror reads); the text string stays as it is.
  void setAttributeFromBlock(const OdGeMatrix3d& blockTransform);

 protected:
  explicit OdDbAttribute(OdDbEntityImpl* pImpl);

  // ATTMODE 0 hides every attribute, 1 the invisible ones.
  bool worldDrawImpl(OdGiWorldDraw* pWd) const override;
  void viewportDrawImpl(OdGiViewportDraw* pVd) const override;
  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;
  OdResult readDxfFieldsR12(OdDbDxfFiler* pFiler) override;
  void writeDxfFieldsR12(OdDbDxfFiler* pFiler) const override;
};

typedef OdSmartPtr<OdDbAttribute> OdDbAttributePtr;

#endif  // OD_ODDBATTRIBUTE_H
