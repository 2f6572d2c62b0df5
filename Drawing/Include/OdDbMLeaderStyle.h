// OdDbMLeaderStyle: the named set of defaults that multileaders take over.
#ifndef OD_ODDBMLEADERSTYLE_H
#define OD_ODDBMLEADERSTYLE_H

#include "Ge/OdGeScale3d.h"
#include "OdCmColor.h"
#include "OdDbLineWeight.h"
#include "OdDbObject.h"

class OdDbDatabase;

// Kept in the "ACAD_MLEADERSTYLE" dictionary under its name (the name is the
// key, not a field). Getters need the style open for read (textColor reads
// without that test), setters open for write; most setters mark the style
// changed, which tells multileaders to take the style over again. Angles are
// in radians. Values follow the multileader's: content type 0 none, 1 block,
// 2 MText; leader line type 0 none, 1 straight, 2 spline; text attachment
// direction 0 horizontal, 1 vertical; attachment sides 1 left, 2 right,
// 3 top, 4 bottom.
class OdDbMLeaderStyle : public OdDbObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbMLeaderStyle);

  OdDbMLeaderStyle();
  ~OdDbMLeaderStyle() override;

  void subClose() override;
  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;

  // The key under which the owner dictionary holds the style: OdError
  // eOwnerNotSet without owner, eInvalidOwnerObject when the owner is no
  // dictionary.
  virtual OdString name() const;
  // Renames the style in its owner dictionary; OdError eInvalidInput for an
  // empty or invalid name or one the dictionary already has.
  virtual void setName(const OdString& name);
  virtual OdString description() const;
  virtual void setDescription(const OdString& description);
  virtual OdUInt32 bitFlags() const;
  virtual void setBitFlags(OdUInt32 flags);

  OdInt16 contentType() const;
  void setContentType(OdInt16 type);
  OdInt16 drawMLeaderOrderType() const;
  void setDrawMLeaderOrderType(OdInt16 type);
  OdInt16 drawLeaderOrderType() const;
  void setDrawLeaderOrderType(OdInt16 type);
  OdInt32 maxLeaderPoints() const;
  void setMaxLeaderPoints(OdInt32 count);
  // Multiples of 15 degrees: 0 to 12 steps; a larger count stores 0.
  OdUInt16 firstSegmentAngleConstraint() const;
  void setFirstSegmentAngleConstraint(OdUInt32 steps);
  OdUInt16 secondSegmentAngleConstraint() const;
  void setSecondSegmentAngleConstraint(OdUInt32 steps);
  OdInt16 leaderLineType() const;
  void setLeaderLineType(OdInt16 type);
  OdCmColor leaderLineColor() const;
  void setLeaderLineColor(const OdCmColor& color);
  OdDbObjectId leaderLineTypeId() const;
  void setLeaderLineTypeId(const OdDbObjectId& id);
  OdDb::LineWeight leaderLineWeight() const;
  void setLeaderLineWeight(OdDb::LineWeight weight);
  bool enableLanding() const;
  void setEnableLanding(bool enable);
  double landingGap() const;
  void setLandingGap(double gap);
  bool enableDogleg() const;
  void setEnableDogleg(bool enable);
  double doglegLength() const;
  void setDoglegLength(double length);
  OdDbObjectId arrowSymbolId() const;
  void setArrowSymbolId(const OdDbObjectId& id);
  // The arrow block of that name in the style's database.
  void setArrowSymbolId(const OdString& name);
  double arrowSize() const;
  void setArrowSize(double size);
  OdString defaultMTextContents() const;
  OdDbObjectId textStyleId() const;
  void setTextStyleId(const OdDbObjectId& id);
  // Side 1 left, 2 right, 3 top, 4 bottom; OdError eInvalidInput otherwise.
  OdInt16 textAttachmentType(int side) const;
  void setTextAttachmentType(OdInt16 type, int side);
  OdInt16 textAttachmentDirection() const;
  void setTextAttachmentDirection(OdInt16 direction);
  OdInt16 textAngleType() const;
  void setTextAngleType(OdInt16 type);
  OdInt16 textAlignmentType() const;
  void setTextAlignmentType(OdInt16 type);
  OdCmColor textColor() const;
  void setTextColor(const OdCmColor& color);
  double textHeight() const;
  void setTextHeight(double height);
  bool enableFrameText() const;
  void setEnableFrameText(bool enable);
  bool textAlignAlwaysLeft() const;
  void setTextAlignAlwaysLeft(bool always);
  double alignSpace() const;
  void setAlignSpace(double space);
  OdDbObjectId blockId() const;
  void setBlockId(const OdDbObjectId& id);
  // The block record of that name; OdError eNoDatabase without database,
  // eInvalidInput when there is none.
  void setBlockId(const OdString& name);
  OdCmColor blockColor() const;
  void setBlockColor(const OdCmColor& color);
  OdGeScale3d blockScale() const;
  void setBlockScale(const OdGeScale3d& scale);
  bool enableBlockScale() const;
  void setEnableBlockScale(bool enable);
  double blockRotation() const;
  void setBlockRotation(double rotation);
  bool enableBlockRotation() const;
  void setEnableBlockRotation(bool enable);
  OdInt16 blockConnectionType() const;
  void setBlockConnectionType(OdInt16 type);
  double scale() const;
  void setScale(double scale);
  bool overwritePropertyValue() const;
  bool annotative() const;
  void setAnnotative(bool annotative);
  double breakSize() const;
  void setBreakSize(double size);
  bool extendLeaderToText() const;
  void setExtendLeaderToText(bool extend);

  // The imperial or metric sizes (by MEASUREMENT; the new-style sizes while
  // the style is not resident), the database's first text style and its
  // ByBlock linetype. A null database means the style's own; OdError
  // eNoDatabase when there is none.
  void setDatabaseDefaults(OdDbDatabase* pDb = nullptr);
  // Adds the style to the database's "ACAD_MLEADERSTYLE" dictionary under the
  // name (replacing an entry of that name); a resident style answers its own
  // id. OdError eInvalidInput for an empty name.
  OdDbObjectId postMLeaderStyleToDb(OdDbDatabase* pDb, const OdString& name);

 protected:
  explicit OdDbMLeaderStyle(OdDbObjectImpl* pImpl);
};

typedef OdSmartPtr<OdDbMLeaderStyle> OdDbMLeaderStylePtr;

// Whether the object is a multileader style whose changed flag is set.
bool oddbMLeaderStyleChanged(const OdDbObject* pObject);
// A colour from its 32-bit DXF form: methods 192-195, 197 and 200 are taken
// as they stand, any other becomes ByLayer.
void oddbSetColorFromDxfInt32(OdUInt32 value, OdCmColor& color);

#endif  // OD_ODDBMLEADERSTYLE_H
