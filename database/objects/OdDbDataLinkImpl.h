// The implementation record of a data link.
#ifndef OD_ODDBDATALINKIMPL_H
#define OD_ODDBDATALINKIMPL_H

#include "OdDbDataLink.h"
#include "OdDbObjectImpl.h"
#include "OdTableDataRecords.h"

class OdDbDataLinkImpl : public OdDbObjectImpl
{
 public:
  enum
  {
    kTimeValues = 8  // year, month, day, hour, minute, second, millisecond, an eighth value
  };

  static OdDbDataLinkImpl* getImpl(const OdDbDataLink* pObject)
  {
    return static_cast<OdDbDataLinkImpl*>(pObject->impl());
  }

  // Erased for files of version 16 and older, and for 17 to 21 unless saved
  // to DWG with round-trip data on.
  OdResult downgradeForSave(OdDbObject* pObject, int saveType, int version) override;

  OdString adapterId;
  OdString description;
  OdString tooltipText;
  OdString connectionString;
  OdInt32 linkOptions = 0;
  OdInt32 updateFlags = 0;
  OdInt32 updateStatus = 0;
  OdInt32 auxiliaryCode = 0;
  OdString updateMessage;
  OdInt16 updateTime[kTimeValues] = {0, 0, 0, 0, 0, 0, 0, 0};
  OdTableCustomDataItemArray customData;
  OdArray<OdDbObjectId> targetIds;
  OdDbObjectId ownedObjectId;
};

#endif  // OD_ODDBDATALINKIMPL_H
