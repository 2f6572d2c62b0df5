// OdDbDataLink: the description of a link between drawing tables and an outside data source.
#ifndef OD_ODDBDATALINK_H
#define OD_ODDBDATALINK_H

#include "OdDbObject.h"
#include "OdString.h"

class OdDbDataLinkImpl;
class OdJulianDateTime;
class OdValue;

// Nothing here connects to a source: the fields are kept and filed as they
// were read, or as the setters left them. The name of a link is its key in
// the dictionary that owns it.
class OdDbDataLink : public OdDbObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbDataLink);

  enum
  {
    kLinkHasCustomData = 8  // the custom values are filed with the link
  };

  OdDbDataLink();
  ~OdDbDataLink() override;

  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;

  // The key of the link in its owner dictionary. OdError_NotThatKindOfClass
  // when the owner is not a dictionary.
  OdString name() const;
  // Renames the owner's entry; a refused rename changes nothing, silently.
  void setName(const OdString& name);
  OdString description() const;
  void setDescription(const OdString& description);
  OdString tooltipText() const;
  void setTooltipText(const OdString& text);
  OdString adapterId() const;
  void setAdapterId(const OdString& adapterId);
  OdString connectionString() const;
  void setConnectionString(const OdString& connection);
  OdInt32 linkOptions() const;
  void setLinkOptions(OdInt32 options);
  OdInt32 updateFlags() const;
  void setUpdateFlags(OdInt32 flags);
  // The zero date-time when no update time is stored; OdError eOutOfRange
  // for a stored date or time out of range.
  void getUpdateState(OdInt32& status, OdJulianDateTime& time, OdString& message) const;
  void setUpdateMessage(const OdString& message);
  bool isLinkValid() const;
  void checkReadable() const;
  // Appends the target ids to the array; answers how many.
  OdInt32 appendTargetIds(OdDbObjectIdArray& ids) const;
  // Keys compare exactly. A null value removes the key's item.
  OdValue customDataValue(const OdString& key) const;
  void setCustomDataValue(const OdString& key, const OdValue* pValue);

 protected:
  explicit OdDbDataLink(OdDbDataLinkImpl* pImpl);
};

typedef OdSmartPtr<OdDbDataLink> OdDbDataLinkPtr;

#endif  // OD_ODDBDATALINK_H
