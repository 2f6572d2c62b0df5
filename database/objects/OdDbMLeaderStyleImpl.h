// OdDbMLeaderStyleImpl: the fields of multileader styles and their default sets.
#ifndef OD_ODDBMLEADERSTYLEIMPL_H
#define OD_ODDBMLEADERSTYLEIMPL_H

#include "Ge/OdGeScale3d.h"
#include "OdCmColor.h"
#include "OdDbMLeaderStyle.h"
#include "OdDbObjectImpl.h"

class OdDbDxfFiler;

class OdDbMLeaderStyleImpl : public OdDbObjectImpl
{
 public:
  OdDbMLeaderStyleImpl();

  static OdDbMLeaderStyleImpl* getImpl(const OdDbMLeaderStyle* pStyle)
  {
    return static_cast<OdDbMLeaderStyleImpl*>(pStyle->impl());
  }

  // Clearing the notified state also clears the changed flag.
  void setModifiedNotified(bool bSet) override;
  void audit(OdAuditInfo* pAuditInfo) override;
  OdResult downgradeForSave(OdDbObject* pObject, int saveType, int version) override;
  OdResult upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                            OdAuditInfo* pAuditInfo = nullptr) override;

  // Every value but the description, the default MText contents, the text
  // style, the leader linetype and the changed flag: the new-style sizes when
  // initial, else the imperial (measurement 0) or metric ones.
  void setDefaults(OdInt32 measurement, bool initial);
  // At most 254 characters, none of < > / \ " : ; * + ? | and comma.
  static bool isValidStyleName(const OdString& name);

  OdResult readDxfData(OdDbDxfFiler* pFiler);
  void writeDxfData(OdDbDxfFiler* pFiler) const;

  OdString m_description;
  OdUInt32 m_bitFlags = 0;
  OdInt16 m_contentType;
  OdInt16 m_drawMLeaderOrderType;
  OdInt16 m_drawLeaderOrderType;
  OdInt32 m_maxLeaderPoints;
  double m_firstSegmentAngleConstraint;
  double m_secondSegmentAngleConstraint;
  OdInt16 m_leaderLineType;
  OdCmColor m_leaderLineColor;
  OdDbObjectId m_leaderLineTypeId;
  OdInt32 m_leaderLineWeight;
  bool m_enableLanding;
  double m_landingGap;
  bool m_enableDogleg;
  double m_doglegLength;
  OdDbObjectId m_arrowSymbolId;
  double m_arrowSize;
  OdString m_defaultMTextContents;
  OdDbObjectId m_textStyleId;
  OdInt16 m_textLeftAttachmentType;
  OdInt16 m_textRightAttachmentType;
  OdInt16 m_textTopAttachmentType;
  OdInt16 m_textBottomAttachmentType;
  OdInt16 m_textAttachmentDirection;
  OdInt16 m_textAngleType;
  OdInt16 m_textAlignmentType;
  OdCmColor m_textColor;
  double m_textHeight;
  bool m_enableFrameText;
  bool m_textAlignAlwaysLeft;
  double m_alignSpace;
  OdDbObjectId m_blockId;
  OdCmColor m_blockColor;
  OdGeScale3d m_blockScale;
  bool m_enableBlockScale;
  double m_blockRotation;
  bool m_enableBlockRotation;
  OdInt16 m_blockConnectionType;
  double m_scale;
  bool m_overwritePropertyValue;
  bool m_annotative;
  double m_breakSize;
  bool m_extendLeaderToText;
  bool m_changed = false;
};

#endif  // OD_ODDBMLEADERSTYLEIMPL_H
