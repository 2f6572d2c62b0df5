// Entities around saves to and loads from older file versions: the round-trip records of
// lineweight, true colour, material, shadows and visual styles, and the hatch boundary records of
// old files.
#include "DbEntityRoundTrip.h"

#include <initializer_list>

#include "DbEntityBaseHelpers.h"
#include "OdCmColor.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbEntityImpl.h"
#include "OdDbHostAppServices.h"
#include "OdDbMaterial.h"
#include "OdDbVisualStyle.h"
#include "OdError.h"

namespace OdDbEntityRoundTrip
{
const wchar_t kLineWeight[] = L"RTLwPs";
const wchar_t kTrueColor[] = L"RTTcAl";
const wchar_t kMaterial[] = L"RTMaterial";
const wchar_t kShadowFlags[] = L"RTShadowFlags";
const wchar_t kVisualStyle[] = L"RTVisualStyle";
const wchar_t kFaceStyle[] = L"RTFaceStyle";
const wchar_t kEdgeStyle[] = L"RTEdgeStyle";
const wchar_t kHatchBounds[] = L"ASC_BOUNDS";
}  // namespace OdDbEntityRoundTrip

namespace
{
// Group codes of extended data items.
const int kXdString = 1000;
const int kXdControl = 1002;
const int kXdHandle = 1005;
const int kXdInt16 = 1070;
const int kXdInt32 = 1071;
}  // namespace

OdResBuf* oddbFindResBufMarker(OdResBuf* pHead, const OdString& marker, OdResBuf** pPrevious)
{
  OdResBuf* pPrev = nullptr;
  for (OdResBuf* pItem = pHead; pItem; pItem = pItem->next().get())
  {
    if (pItem->restype() == kXdString && pItem->getString() == marker)
    {
      if (pPrevious) *pPrevious = pPrev;
      return pItem;
    }
    pPrev = pItem;
  }
  if (pPrevious) *pPrevious = nullptr;
  return nullptr;
}

namespace
{
using namespace OdDbEntityRoundTrip;

const wchar_t kAcadApp[] = L"ACAD";
// Files up to this version are of the R12 family.
const int kLastR12Version = 16;
const int kByLayerLineWeightIndex = 29;
// The colour-name text of a true colour without a colour-book colour.
const wchar_t kNoColorName[] = L"$$NoName$$";
// High bytes of the true-colour record's index item; bit 0x4000 of the
// 16-bit value announces a colour name.
const OdUInt16 kTrueColorFlags = 0x9200;
const OdUInt16 kTrueColorNamedFlags = 0xD200;
const OdUInt16 kColorNameFollows = 0x4000;

bool saveRoundTrip(OdDbDatabase* pDb)
{
  OdDbHostAppServices* pHost = pDb ? pDb->appServices() : nullptr;
  return pHost ? pHost->getSAVEROUNDTRIP() : true;
}

OdResBufPtr newItem(int code)
{
  return OdResBuf::newResBuf(code);
}

OdResBufPtr markerItem(const wchar_t* marker)
{
  OdResBufPtr pItem = newItem(kXdString);
  pItem->setString(OdString(marker));
  return pItem;
}

OdResBufPtr handleItem(const OdDbObjectId& id)
{
  OdResBufPtr pItem = newItem(kXdHandle);
  pItem->setHandle(id.getHandle());
  return pItem;
}

OdResBufPtr int16Item(OdInt16 value)
{
  OdResBufPtr pItem = newItem(kXdInt16);
  pItem->setInt16(value);
  return pItem;
}

// Puts one record (its items already linked behind the marker) right behind
// the head of the entity's "ACAD" extended data, ahead of what is there.
void emitRecord(OdDbObject* pObject, OdResBuf* pMarker)
{
  OdResBufPtr pHead = pObject->xData(OdString(kAcadApp));
  if (pHead.isNull())
  {
    pHead = newItem(OdResBuf::kDxfRegAppName);
    pHead->setString(OdString(kAcadApp));
  }
  OdResBufPtr pRest = pHead->next();
  OdResBuf::last(pMarker)->setNext(pRest.get());
  pHead->setNext(pMarker);
  pObject->setXData(pHead);
}

// Links the items one behind the other; answers the first.
OdResBufPtr chainOf(std::initializer_list<OdResBufPtr> items)
{
  OdResBufPtr pFirst;
  OdResBuf* pLast = nullptr;
  for (const OdResBufPtr& pItem : items)
  {
    if (pLast)
      pLast->setNext(pItem.get());
    else
      pFirst = pItem;
    pLast = pItem.get();
  }
  return pFirst;
}

// The material is by layer: the stored id is the database's by-layer
// material, or no id is stored and the mode is by layer.
bool materialIsByLayer(OdDbEntityImpl* pImpl)
{
  if (pImpl->m_materialId.isNull())
    return pImpl->materialMode() == OdDbEntityImpl::kMaterialByLayer;
  return pImpl->m_pDatabase && pImpl->m_materialId == pImpl->m_pDatabase->byLayerMaterialId();
}

// The names key of the entity's colour-book colour; empty when it has no
// colour name or the id opens no colour-book colour.
OdString colorBookKey(const OdDbObjectId& colorId)
{
  OdCmColor bookColor;
  if (!oddbColorBookColorOf(colorId, &bookColor)) return OdString();
  return bookColor.namesToKey();
}

// Reading ---------------------------------------------------------------------------------

// A record being read back: the chain, the item before the marker and the
// marker itself.
struct Found
{
  OdResBuf* pPrevious = nullptr;
  OdResBuf* pMarker = nullptr;
};

Found find(OdResBuf* pHead, const wchar_t* marker)
{
  Found found;
  found.pMarker = oddbFindResBufMarker(pHead, OdString(marker), &found.pPrevious);
  return found;
}

// Unlinks the items from the marker up to pLast (inclusive). The marker is
// never the head (the head is the 1001 item), so there is an item before it.
void unlink(const Found& found, OdResBuf* pLast)
{
  if (!found.pPrevious) return;
  OdResBufPtr pAfter = pLast->next();
  found.pPrevious->setNext(pAfter.get());
}

void warnInvalid(OdDbObject* pObject, OdDbDatabase* pDb)
{
  OdDbHostAppServices* pHost = pDb ? pDb->appServices() : nullptr;
  if (pHost) pHost->warning(eInvalidResBuf, pObject->objectId());
}

// The item after the marker when it exists and has the code; null otherwise.
OdResBuf* valueOf(const Found& found, int code)
{
  OdResBufPtr pNext = found.pMarker->next();
  return (!pNext.isNull() && pNext->restype() == code) ? pNext.get() : nullptr;
}

// The id a record's handle item names in the database; null when it names no
// object there or the object is not of the class.
OdDbObjectId checkedId(const OdResBuf* pItem, OdDbDatabase* pDb, OdRxClass* pClass)
{
  if (!pDb) return OdDbObjectId();
  OdDbObjectId id;
  try
  {
    id = pItem->getObjectId(pDb);
  }
  catch (const OdError&)
  {
    return OdDbObjectId();
  }
  if (id.isNull() || id.isErased()) return OdDbObjectId();
  if (pClass)
  {
    OdDbObjectPtr pTarget = id.openObject(kOpenForRead);
    if (pTarget.isNull() || !pTarget->getRxClass()->isDerivedFrom(pClass)) return OdDbObjectId();
  }
  return id;
}

// A record that does not parse: the host is warned, its marker is taken out
// of the chain (what follows it cannot be told apart from other data) and
// the entity keeps its value.
void dropMalformed(OdDbObject* pObject, OdDbDatabase* pDb, const Found& found, bool& changed)
{
  warnInvalid(pObject, pDb);
  unlink(found, found.pMarker);
  changed = true;
}

// "ASC_BOUNDS": the hatch boundaries of an associative hatch of an old file
// become persistent reactors.
void readHatchBounds(OdDbObject* pObject, OdDbEntityImpl* pImpl, OdResBuf* pHead, bool& changed)
{
  if (oddbFindResBufMarker(pHead, OdString(L"HATCH"))) return;
  const Found found = find(pHead, kHatchBounds);
  if (!found.pMarker) return;
  OdResBufPtr pSkipped = found.pMarker->next();
  if (pSkipped.isNull()) return;
  OdResBufPtr pItem = pSkipped->next();
  if (pItem.isNull()) return;
  changed = true;
  OdResBuf* pLast = pSkipped.get();
  for (; !pItem.isNull(); pItem = pItem->next())
  {
    pLast = pItem.get();
    if (pItem->restype() == kXdControl && pItem->getString() == L"}") break;
    if (pItem->restype() != kXdHandle) continue;
    const OdDbObjectId id = checkedId(pItem.get(), pImpl->m_pDatabase, nullptr);
    if (id.isNull() || id == pObject->objectId()) continue;
    OdDbObjectIdArray& reactors = pImpl->m_persistentReactors;
    bool known = false;
    for (unsigned i = 0; i < reactors.size() && !known; ++i) known = reactors[i] == id;
    if (!known) reactors.push_back(id);
  }
  unlink(found, pLast);
}

void readLineWeight(OdDbObject* pObject, OdDbEntityImpl* pImpl, OdResBuf* pHead, bool& changed)
{
  const Found found = find(pHead, kLineWeight);
  if (!found.pMarker) return;
  const OdResBuf* pValue = valueOf(found, kXdInt16);
  const int index = pValue ? int(pValue->getInt16() & 0xFF) - 128 : -1;
  // Only indices of the lineweight table: anything else does not parse.
  if (index < 0 || index > 31)
  {
    dropMalformed(pObject, pImpl->m_pDatabase, found, changed);
    return;
  }
  pImpl->m_lineWeightIndex = OdInt8(index);
  unlink(found, found.pMarker->next().get());
  changed = true;
}

void readTrueColor(OdDbObject* pObject, OdDbEntityImpl* pImpl, OdResBuf* pHead, bool& changed)
{
  const Found found = find(pHead, kTrueColor);
  if (!found.pMarker) return;
  OdResBuf* pIndex = valueOf(found, kXdInt16);
  OdResBufPtr pPacked = pIndex ? pIndex->next() : OdResBufPtr();
  OdCmEntityColor packed;
  bool valid = !pPacked.isNull() && pPacked->restype() == kXdInt32;
  if (valid)
  {
    try
    {
      packed.setColor(OdUInt32(pPacked->getInt32()));
    }
    catch (const OdError&)
    {
      valid = false;
    }
  }
  if (!valid)
  {
    dropMalformed(pObject, pImpl->m_pDatabase, found, changed);
    return;
  }
  changed = true;
  OdResBuf* pLast = pPacked.get();
  OdString nameText;
  OdResBufPtr pName = pPacked->next();
  if (!pName.isNull() && pName->restype() == kXdString)
  {
    nameText = pName->getString();
    pLast = pName.get();
  }
  const OdUInt16 word = OdUInt16(pIndex->getInt16());
  // The older program left the colour alone: the true colour is still good.
  if ((word & 0xFF) == OdUInt16(pImpl->m_color.colorIndex() & 0xFF))
  {
    OdDbObjectId bookId;
    if ((word & kColorNameFollows) && !nameText.isEmpty())
      bookId = oddbColorBookIdFor(pImpl->m_pDatabase, nameText, packed);
    if (!bookId.isNull())
      pImpl->m_colorId = bookId;
    else
      pImpl->m_color = packed;
  }
  unlink(found, pLast);
}

// A record of one handle: the id it names, of the class, is handed to store.
template <class Store>
void readHandleRecord(OdDbObject* pObject, OdDbEntityImpl* pImpl, OdResBuf* pHead,
                      const wchar_t* marker, OdRxClass* pClass, bool& changed, Store store)
{
  const Found found = find(pHead, marker);
  if (!found.pMarker) return;
  const OdResBuf* pValue = valueOf(found, kXdHandle);
  const OdDbObjectId id = pValue ? checkedId(pValue, pImpl->m_pDatabase, pClass) : OdDbObjectId();
  if (id.isNull())
  {
    dropMalformed(pObject, pImpl->m_pDatabase, found, changed);
    return;
  }
  store(id);
  unlink(found, found.pMarker->next().get());
  changed = true;
}

void readShadowFlags(OdDbObject* pObject, OdDbEntityImpl* pImpl, OdResBuf* pHead, bool& changed)
{
  const Found found = find(pHead, kShadowFlags);
  if (!found.pMarker) return;
  const OdResBuf* pValue = valueOf(found, kXdInt16);
  if (!pValue)
  {
    dropMalformed(pObject, pImpl->m_pDatabase, found, changed);
    return;
  }
  pImpl->setShadowFlags(pValue->getInt16() & 3);
  unlink(found, found.pMarker->next().get());
  changed = true;
}
}  // namespace

OdResult OdDbEntityImpl::downgradeForSave(OdDbObject* pObject, int saveType, int version)
{
  const OdResult res = OdDbObjectImpl::downgradeForSave(pObject, saveType, version);
  if (res != eOk) return res;
  if (decomposeAnnotativeForSave(pObject, saveType, version)) return eOk;
  if (saveType != 0 || version <= kLastR12Version || !saveRoundTrip(m_pDatabase)) return eOk;

  if (version <= 21 && m_lineWeightIndex != kByLayerLineWeightIndex)
    emitRecord(pObject,
               chainOf({markerItem(kLineWeight), int16Item(OdInt16(m_lineWeightIndex + 128))}));
  if (version <= 23 && m_color.colorMethod() == OdCmEntityColor::kByColor)
  {
    const OdUInt32 rgb = m_color.color();
    const OdUInt8 index =
        OdCmEntityColor::lookUpACI(OdUInt8(rgb >> 16), OdUInt8(rgb >> 8), OdUInt8(rgb));
    const bool hasBook = !m_colorId.isNull();
    OdResBufPtr pPacked = newItem(kXdInt32);
    pPacked->setInt32(OdInt32(m_color.color()));
    OdResBufPtr pName = markerItem(kNoColorName);
    if (hasBook) pName->setString(colorBookKey(m_colorId));
    emitRecord(
        pObject,
        chainOf({markerItem(kTrueColor),
                 int16Item(OdInt16((hasBook ? kTrueColorNamedFlags : kTrueColorFlags) | index)),
                 pPacked, pName}));
  }
  if (version <= 25 && !materialIsByLayer(this))
  {
    const OdDbObjectId material = materialId();
    if (!material.isNull())
      emitRecord(pObject, chainOf({markerItem(kMaterial), handleItem(material)}));
  }
  if (version <= 25 && shadowFlags() != 0)
    emitRecord(pObject, chainOf({markerItem(kShadowFlags), int16Item(OdInt16(shadowFlags()))}));
  if (version <= 27)
  {
    const wchar_t* markers[3] = {kVisualStyle, kFaceStyle, kEdgeStyle};
    for (int kind = 0; kind < 3; ++kind)
      if (!visualStyleIdAt(kind).isNull())
        emitRecord(pObject,
                   chainOf({markerItem(markers[kind]), handleItem(visualStyleIdAt(kind))}));
  }
  // The records are no change of the entity.
  setFlag(kModified, false);
  return eOk;
}

OdResult OdDbEntityImpl::upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                                          OdAuditInfo* pAuditInfo)
{
  const OdResult res = OdDbObjectImpl::upgradeAfterLoad(pObject, saveType, version, pAuditInfo);
  if (res != eOk) return res;
  OdCmColor bookColor;
  if (!m_colorId.isNull() && oddbColorBookColorOf(m_colorId, &bookColor))
    m_color = bookColor.entityColor();

  OdResBufPtr pHead = m_pXData ? pObject->xData(OdString(kAcadApp)) : OdResBufPtr();
  if (!pHead.isNull())
  {
    bool changed = false;
    readLineWeight(pObject, this, pHead, changed);
    readHatchBounds(pObject, this, pHead, changed);
    readTrueColor(pObject, this, pHead, changed);
    readHandleRecord(pObject, this, pHead, kMaterial, OdDbMaterial::classDesc(), changed,
                     [&](const OdDbObjectId& id) { setMaterialIdRaw(id, false); });
    readShadowFlags(pObject, this, pHead, changed);
    const wchar_t* markers[3] = {kVisualStyle, kFaceStyle, kEdgeStyle};
    for (int kind = 0; kind < 3; ++kind)
      readHandleRecord(pObject, this, pHead, markers[kind], OdDbVisualStyle::classDesc(), changed,
                       [&](const OdDbObjectId& id) { setVisualStyleIdRaw(id, kind, false); });
    // A chain left with its head alone takes the application away.
    if (changed) pObject->setXData(pHead);
  }
  if (contextDataManager() && isAnnotative(pObject) && m_pDatabase)
    OdDbDatabaseImpl::getImpl(m_pDatabase)->addAnnotativeObject();
  setFlag(kModified, false);
  return eOk;
}
