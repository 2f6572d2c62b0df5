// OdDbAttributeImpl and OdDbAttributeDefinitionImpl: the attribute data over the single-line text data.
#ifndef OD_ODDBATTRIBUTEIMPL_H
#define OD_ODDBATTRIBUTEIMPL_H

#include "OdDbAttribute.h"
#include "OdDbAttributeDefinition.h"
#include "OdDbTextImpl.h"
#include "OdRxObjectPtr.h"

class OdDbDwgFiler;

// The tag, the flags and the field length of an attribute or definition,
// with what DWG files of later versions carry along.
class OdDbAttributeImpl : public OdDbTextImpl
{
 public:
  // Bits of the attribute flags; the low four are the filed flags.
  enum AttributeFlags : OdUInt8
  {
    kInvisible = 0x01,
    kConstant = 0x02,
    kVerifiable = 0x04,
    kPreset = 0x08,
    kLockPosition = 0x10,
    kFiledFlags = 0x0F
  };

  static OdDbAttributeImpl* getImpl(const OdDbText* pText)
  {
    return static_cast<OdDbAttributeImpl*>(OdDbTextImpl::getImpl(pText));
  }

  // Before R2007 the lock-position flag travels in "AcDbAttr" extended
  // data; after loading it is taken back and the extended data removed.
  OdResult downgradeForSave(OdDbObject* pObject, int saveType, int version) override;
  OdResult upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                            OdAuditInfo* pAuditInfo = nullptr) override;
  bool readR12AttributeGroup(OdDbDxfFiler* pFiler, int groupCode) override;
  bool hasR12AttributeGroups() const override { return true; }

  // Whether an embedded multi-line text is carried.
  virtual bool isMTextAttribute() const { return !m_pMText.isNull(); }
  // The type code of R2018 files: 1 single-line, 2 multi-line attribute.
  virtual int mtextType() const { return m_pMText.isNull() ? 1 : 2; }

  // The filed flags: bits 0x01 to 0x08 from the value, the others kept.
  void setDwgFlags(int flags) { m_attributeFlags = OdUInt8((m_attributeFlags & ~kFiledFlags) | (flags & kFiledFlags)); }
  OdUInt8 dwgFlags() const { return OdUInt8(m_attributeFlags & kFiledFlags); }
  bool hasFlag(OdUInt8 bit) const { return (m_attributeFlags & bit) != 0; }
  void setFlag(OdUInt8 bit, bool on)
  {
    m_attributeFlags = on ? OdUInt8(m_attributeFlags | bit) : OdUInt8(m_attributeFlags & ~bit);
  }

  // The attribute data of DWG files after the text fields; the definition
  // adds its own. Reading answers eOk or the refusal of a record whose
  // embedded multi-line text cannot be read.
  OdResult readAttributeDwg(OdDbDwgFiler* pFiler);
  void writeAttributeDwg(OdDbDwgFiler* pFiler) const;

  OdGePoint3d m_savedPosition;
  OdString m_tag;
  // The embedded multi-line text of the multi-line form; null for the
  // single-line form.
  OdRxObjectPtr m_pMText;
  OdInt16 m_fieldLength = 0;
  OdUInt8 m_attributeVersion = 0;
  OdDbObjectId m_annotativeAppId;
  bool m_savedPositionValid = false;
  OdUInt8 m_attributeFlags = 0;
  // While a block reference draws the attribute from its viewport drawing.
  bool m_drawPerViewport = false;
};

class OdDbAttributeDefinitionImpl : public OdDbAttributeImpl
{
 public:
  static OdDbAttributeDefinitionImpl* getImpl(const OdDbAttributeDefinition* pDefinition)
  {
    return static_cast<OdDbAttributeDefinitionImpl*>(OdDbTextImpl::getImpl(pDefinition));
  }

  // The tag for a definition outside a block definition (no id, or owned by
  // a layout block), else the text string.
  OdString displayString() const override;
  bool readR12AttributeGroup(OdDbDxfFiler* pFiler, int groupCode) override;
  bool takesTextSizeForNoHeight() const override { return false; }
  int mtextType() const override { return m_pMText.isNull() ? 1 : 4; }

  OdString m_prompt;
  OdUInt8 m_definitionVersion = 0;
};

// Whether a definition draws its tag and whether it shows its value, in the
// drawing (pDb null: the definition's) and draw context (may be null).
void oddbAttDefDisplayMode(const OdDbAttributeDefinition* pDefinition, OdDbDatabase* pDb,
                           const OdGiCommonDraw* pDraw, bool& drawTag, bool& showValue);

#endif  // OD_ODDBATTRIBUTEIMPL_H
