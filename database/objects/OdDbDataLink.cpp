// Data links: their fields, name, update state, custom values and their DWG and DXF forms.
#include "OdDbDataLink.h"

#include "OdDbDataLinkImpl.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbHostAppServices.h"
#include "OdDbLinkedTableDataImpl.h"
#include "OdError.h"
#include "OdError_DwgObjectImproperlyRead.h"
#include "OdJulianDateTime.h"
#include "OdObjectWithImpl.h"
#include "RxDefineMembers.h"

ODRX_DEFINE_MEMBERS_EX(OdDbDataLink, OdDbObject, L"AcDbDataLink", &OdDbDataLink::pseudoConstructor,
                       27, 25, 0x480, L"DATALINK", L"ObjectDBX Classes", 0x180)

namespace
{
const wchar_t kSubclass[] = L"AcDbDataLink";
const wchar_t kCustomData[] = L"CUSTOMDATA";

OdDbDataLinkImpl* linkImpl(const OdDbDataLink* pLink)
{
  return OdDbDataLinkImpl::getImpl(pLink);
}

bool filesCustomData(const OdDbDataLinkImpl* pImpl)
{
  return (pImpl->linkOptions & OdDbDataLink::kLinkHasCustomData) != 0;
}

// A count from the file: never negative; it drives reads only.
OdInt32 readCount(OdDbDwgFiler* pFiler)
{
  const OdInt32 count = pFiler->readInt32();
  if (count < 0) throw OdError_DwgObjectImproperlyRead();
  return count;
}
}  // namespace

OdRxObjectPtr OdDbDataLink::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbDataLink, OdDbDataLinkImpl>, kOdRxObjAttach);
}

OdDbDataLink::OdDbDataLink() : OdDbObject(new OdDbDataLinkImpl) {}
OdDbDataLink::OdDbDataLink(OdDbDataLinkImpl* pImpl) : OdDbObject(pImpl) {}
OdDbDataLink::~OdDbDataLink() = default;

OdResult OdDbDataLinkImpl::downgradeForSave(OdDbObject* pObject, int saveType, int version)
{
  if (version >= 22) return eOk;
  bool keep = false;
  if (version > 16 && saveType == 0)
  {
    OdDbDatabase* pDb = pObject->database();
    keep = pDb && pDb->appServices() && pDb->appServices()->getSAVEROUNDTRIP();
  }
  return keep ? eOk : pObject->erase(true);
}

// ---- Fields ----

OdString OdDbDataLink::name() const
{
  assertOpenForRead();
  OdDbDictionaryPtr pOwner = ownerId().openObjectOrThrow(kOpenForRead);
  return pOwner->nameAt(objectId());
}

void OdDbDataLink::setName(const OdString& name)
{
  assertWriteEnabled();
  OdDbDictionaryPtr pOwner = ownerId().openObjectOrThrow(kOpenForWrite);
  pOwner->setName(pOwner->nameAt(objectId()), name);
}

OdString OdDbDataLink::description() const
{
  assertOpenForRead();
  return linkImpl(this)->description;
}

void OdDbDataLink::setDescription(const OdString& description)
{
  assertWriteEnabled();
  linkImpl(this)->description = description;
}

OdString OdDbDataLink::tooltipText() const
{
  assertOpenForRead();
  return linkImpl(this)->tooltipText;
}

void OdDbDataLink::setTooltipText(const OdString& text)
{
  assertWriteEnabled();
  linkImpl(this)->tooltipText = text;
}

OdString OdDbDataLink::adapterId() const
{
  assertOpenForRead();
  return linkImpl(this)->adapterId;
}

void OdDbDataLink::setAdapterId(const OdString& adapterId)
{
  assertWriteEnabled();
  linkImpl(this)->adapterId = adapterId;
}

OdString OdDbDataLink::connectionString() const
{
  assertOpenForRead();
  return linkImpl(this)->connectionString;
}

void OdDbDataLink::setConnectionString(const OdString& connection)
{
  assertWriteEnabled();
  linkImpl(this)->connectionString = connection;
}

OdInt32 OdDbDataLink::linkOptions() const
{
  assertOpenForRead();
  return linkImpl(this)->linkOptions;
}

void OdDbDataLink::setLinkOptions(OdInt32 options)
{
  assertWriteEnabled();
  linkImpl(this)->linkOptions = options;
}

OdInt32 OdDbDataLink::updateFlags() const
{
  assertOpenForRead();
  return linkImpl(this)->updateFlags;
}

void OdDbDataLink::setUpdateFlags(OdInt32 flags)
{
  assertWriteEnabled();
  linkImpl(this)->updateFlags = flags;
}

void OdDbDataLink::getUpdateState(OdInt32& status, OdJulianDateTime& time, OdString& message) const
{
  assertOpenForRead();
  const OdDbDataLinkImpl* pImpl = linkImpl(this);
  status = pImpl->updateStatus;
  const OdInt16* t = pImpl->updateTime;
  if (t[0] == 0)
  {
    time = OdJulianDateTime();
  }
  else
  {
    time.setDate(t[1], t[2], t[0]);
    time.setTime(t[3], t[4], t[5], t[6]);
  }
  message = pImpl->updateMessage;
}

void OdDbDataLink::setUpdateMessage(const OdString& message)
{
  assertWriteEnabled();
  linkImpl(this)->updateMessage = message;
}

bool OdDbDataLink::isLinkValid() const
{
  assertOpenForRead();
  return true;
}

void OdDbDataLink::checkReadable() const
{
  assertOpenForRead();
}

OdInt32 OdDbDataLink::appendTargetIds(OdDbObjectIdArray& ids) const
{
  assertOpenForRead();
  const OdArray<OdDbObjectId>& targets = linkImpl(this)->targetIds;
  for (const OdDbObjectId& id : targets) ids.append(id);
  return OdInt32(targets.length());
}

OdValue OdDbDataLink::customDataValue(const OdString& key) const
{
  assertOpenForRead();
  const OdTableCustomDataItemArray& items = linkImpl(this)->customData;
  const OdInt32 at = OdDbLinkedTableDataImpl::findCustomDataItem(items, key);
  return at < 0 ? OdValue() : OdValue(items[OdUInt32(at)].value);
}

void OdDbDataLink::setCustomDataValue(const OdString& key, const OdValue* pValue)
{
  assertWriteEnabled();
  OdTableCustomDataItemArray& items = linkImpl(this)->customData;
  const OdInt32 at = OdDbLinkedTableDataImpl::findCustomDataItem(items, key);
  if (at >= 0)
  {
    if (pValue)
      items[OdUInt32(at)].value = *pValue;
    else
      items.removeAt(OdUInt32(at));
  }
  else if (pValue)
  {
    OdTableCustomDataItem item;
    item.key = key;
    item.value = *pValue;
    items.append(item);
  }
}

// ---- Filing ----

void OdDbDataLink::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertOpenForRead();
  OdDbObject::writeDwgFields(pFiler);
  const OdDbDataLinkImpl* pImpl = linkImpl(this);
  pFiler->writeString(pImpl->adapterId);
  pFiler->writeString(pImpl->description);
  pFiler->writeString(pImpl->tooltipText);
  pFiler->writeString(pImpl->connectionString);
  pFiler->writeInt32(pImpl->linkOptions);
  pFiler->writeInt32(pImpl->updateFlags);
  pFiler->writeInt32(pImpl->updateStatus);
  for (OdInt16 value : pImpl->updateTime) pFiler->writeInt16(value);
  pFiler->writeInt32(pImpl->auxiliaryCode);
  pFiler->writeString(pImpl->updateMessage);
  pFiler->writeInt32(OdInt32(pImpl->targetIds.length()));
  for (const OdDbObjectId& id : pImpl->targetIds) pFiler->writeSoftPointerId(id);
  pFiler->writeHardOwnershipId(pImpl->ownedObjectId);
  if (!filesCustomData(pImpl)) return;
  pFiler->writeInt32(OdInt32(pImpl->customData.length()));
  for (const OdTableCustomDataItem& item : pImpl->customData) item.writeDwg(pFiler);
}

OdResult OdDbDataLink::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  OdDbObject::readDwgFields(pFiler);
  OdDbDataLinkImpl* pImpl = linkImpl(this);
  pImpl->adapterId = pFiler->readString();
  pImpl->description = pFiler->readString();
  pImpl->tooltipText = pFiler->readString();
  pImpl->connectionString = pFiler->readString();
  pImpl->linkOptions = pFiler->readInt32();
  pImpl->updateFlags = pFiler->readInt32();
  pImpl->updateStatus = pFiler->readInt32();
  for (OdInt16& value : pImpl->updateTime) value = pFiler->readInt16();
  pImpl->auxiliaryCode = pFiler->readInt32();
  pImpl->updateMessage = pFiler->readString();
  // The arrays grow by the entries read, so a count beyond the data ends in
  // a read error at the end of the data, never in a large allocation.
  const OdInt32 targetCount = readCount(pFiler);
  pImpl->targetIds.clear();
  for (OdInt32 i = 0; i < targetCount; ++i) pImpl->targetIds.append(pFiler->readHardPointerId());
  pImpl->ownedObjectId = pFiler->readHardOwnershipId();
  if (!filesCustomData(pImpl)) return eOk;
  const OdInt32 itemCount = readCount(pFiler);
  pImpl->customData.clear();
  for (OdInt32 i = 0; i < itemCount; ++i)
  {
    OdTableCustomDataItem item;
    item.readDwg(pFiler);
    pImpl->customData.append(item);
  }
  return eOk;
}

void OdDbDataLink::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertOpenForRead();
  OdDbObject::writeDxfFields(pFiler);
  pFiler->writeSubclassMarker(OdString(kSubclass));
  const OdDbDataLinkImpl* pImpl = linkImpl(this);
  pFiler->writeString(1, pImpl->adapterId);
  pFiler->writeString(300, pImpl->description);
  pFiler->writeString(301, pImpl->tooltipText);
  pFiler->writeString(302, pImpl->connectionString);
  pFiler->writeInt32(90, pImpl->linkOptions & ~OdInt32(kLinkHasCustomData));
  pFiler->writeInt32(91, pImpl->updateFlags);
  pFiler->writeInt32(92, pImpl->updateStatus);
  for (int i = 0; i < OdDbDataLinkImpl::kTimeValues; ++i)
    pFiler->writeInt16(170 + i, pImpl->updateTime[i]);
  pFiler->writeInt32(93, pImpl->auxiliaryCode);
  pFiler->writeString(304, pImpl->updateMessage);
  pFiler->writeInt32(94, OdInt32(pImpl->targetIds.length()));
  for (const OdDbObjectId& id : pImpl->targetIds) pFiler->writeObjectId(330, id);
  pFiler->writeObjectId(360, pImpl->ownedObjectId);
  if (!filesCustomData(pImpl)) return;
  pFiler->writeString(305, OdString(kCustomData));
  writeDxfCustomDataMap(pFiler, pImpl->customData);
}

OdResult OdDbDataLink::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbObject::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (!pFiler->atSubclassMarker(OdString(kSubclass))) return eOk;
  OdDbDataLinkImpl* pImpl = linkImpl(this);
  while (!pFiler->atEndOfSubclass())
  {
    const int code = pFiler->nextGroupCode();
    switch (code)
    {
      case 1:
        pImpl->adapterId = pFiler->readString();
        break;
      case 300:
        pImpl->description = pFiler->readString();
        break;
      case 301:
        pImpl->tooltipText = pFiler->readString();
        break;
      case 302:
        pImpl->connectionString = pFiler->readString();
        break;
      case 304:
        pImpl->updateMessage = pFiler->readString();
        break;
      case 90:
        pImpl->linkOptions = pFiler->readInt32();
        break;
      case 91:
        pImpl->updateFlags = pFiler->readInt32();
        break;
      case 92:
        pImpl->updateStatus = pFiler->readInt32();
        break;
      case 93:
        pImpl->auxiliaryCode = pFiler->readInt32();
        break;
      case 94:
        pFiler->readInt32();
        break;
      case 305:
        if (pFiler->readString() == kCustomData)
        {
          readDxfCustomDataMap(pFiler, pImpl->customData);
          pImpl->linkOptions |= kLinkHasCustomData;
        }
        break;
      case 330:
        pImpl->targetIds.append(pFiler->readObjectId());
        break;
      case 360:
        pImpl->ownedObjectId = pFiler->readObjectId();
        break;
      default:
        if (code >= 170 && code <= 177) pImpl->updateTime[code - 170] = pFiler->readInt16();
        break;
    }
  }
  return eOk;
}
