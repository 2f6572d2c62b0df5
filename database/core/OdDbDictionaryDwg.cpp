// Dictionaries in DWG form: files, undo, copy and clone streams.
#include <algorithm>

#include "DbSaveVersion.h"
#include "OdDbDeepCloneFiler.h"
#include "OdDbDictionary.h"
#include "OdDbDictionaryImpl.h"
#include "OdDbDwgFiler.h"
#include "OdDbIdMapping.h"
#include "OdDbObjectImpl.h"
#include "OdRxClass.h"

namespace
{
// File versions at which the dictionary's fields change: the hard-owner flag
// comes in after AC1012, the merge style after AC1014.
const int kLastVersionWithoutOwnerFlag = 19;
const int kLastVersionWithoutMergeStyle = 21;
// AC1013 files of the first maintenance releases carry no hard-owner flag.
const int kVersionAC1013 = 20;
const int kLastAC1013ReleaseWithoutOwnerFlag = 4;
// Deep-clone contexts in which a wblock carries the entries of a soft owner.
const OdInt32 kContextWblockObjects = 6;
const OdInt32 kContextWblockKeepEntries = 10;
// Room for items is made in steps of this many: a damaged count runs out of
// data long before it could cost a large allocation.
const OdUInt32 kReserveStep = 4096;

bool hasOwnerFlag(int version, int maintVer)
{
  if (version <= kLastVersionWithoutOwnerFlag)
    return false;
  return !(version == kVersionAC1013 && maintVer <= kLastAC1013ReleaseWithoutOwnerFlag);
}
}  // namespace

void OdDbDictionary::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  OdDbObject::writeDwgFields(pFiler);
  const OdDbDictionaryImpl* pImpl = OdDbDictionaryImpl::getImpl(this);
  int maintVer = 0;
  const int version = oddbObjectSaveVersion(this, pFiler, &maintVer);
  const OdDbFiler::FilerType kind = pFiler->filerType();
  const bool bHardOwner = (pImpl->m_flags & OdDbDictionaryImpl::kHardOwner) != 0;

  // Files always say soft: the owner flag carries hard ownership there.
  bool bHardRefs = kind != OdDbFiler::kFileFiler && bHardOwner;
  bool bEntries = true;
  if (kind == OdDbFiler::kWblockCloneFiler && !bHardRefs)
  {
    OdDbDeepCloneFilerPtr pCloneFiler(pFiler);
    const OdInt32 context = pCloneFiler->idMapping().cloneContext();
    if (context == kContextWblockObjects || context == kContextWblockKeepEntries)
      bHardRefs = true;
    else
      bEntries = false;
  }

  const OdDbDictionaryImpl::ItemArray& items = pImpl->items();
  pFiler->writeInt32(bEntries ? static_cast<OdInt32>(items.length()) : 0);
  if (version > kLastVersionWithoutMergeStyle)
    pFiler->writeInt16(static_cast<OdInt16>(pImpl->m_mergeStyle));
  // The reader of AC1013 data of the first releases expects no flag, so none
  // is written there either.
  if (hasOwnerFlag(version, maintVer))
    pFiler->writeUInt8(bHardOwner ? 1 : 0);
  if (kind != OdDbFiler::kFileFiler)
    pFiler->writeInt32(pImpl->m_anonymousCounter);
  if (!bEntries)
    return;

  const bool bUndo = kind == OdDbFiler::kUndoFiler;
  for (OdUInt32 i = 0; i < items.length(); ++i)
  {
    // Undo keeps erased entries with their names, so that an unerase brings
    // the entry back as it was.
    const OdDbDictItem& item = items[i];
    const bool bDropped = !bUndo && item.getVal().isErased();
    pFiler->writeString(bDropped ? OdString() : item.getKey());
    const OdDbObjectId id = bDropped ? OdDbObjectId() : item.getVal();
    if (bHardRefs)
      pFiler->writeHardOwnershipId(id);
    else
      pFiler->writeSoftOwnershipId(id);
  }
}

OdResult OdDbDictionary::readDwgFields(OdDbDwgFiler* pFiler)
{
  const OdResult res = OdDbObject::readDwgFields(pFiler);
  if (res != eOk)
    return res;
  OdDbDictionaryImpl* pImpl = OdDbDictionaryImpl::getImpl(this);
  int maintVer = 0;
  const int version = oddbObjectSaveVersion(this, pFiler, &maintVer);
  const OdDbFiler::FilerType kind = pFiler->filerType();
  const bool bFile = kind == OdDbFiler::kFileFiler;

  // A negative count is a damaged one; read as unsigned it asks for more
  // entries than the data hold, and the reads below fail.
  const OdUInt32 count = static_cast<OdUInt32>(pFiler->readInt32());
  if (version > kLastVersionWithoutOwnerFlag)
  {
    if (version > kLastVersionWithoutMergeStyle)
      pImpl->m_mergeStyle = pFiler->readInt16();
    if (hasOwnerFlag(version, maintVer))
    {
      if (pFiler->readUInt8() != 0)
        pImpl->m_flags |= OdDbDictionaryImpl::kHardOwner;
      else
        pImpl->m_flags &= static_cast<OdUInt8>(~OdDbDictionaryImpl::kHardOwner);
    }
  }

  OdDbDictionaryImpl::ItemArray& items = pImpl->items();
  OdDbDictionaryImpl::SortedItemsArray& sorted = pImpl->sortedItems();
  items.clear();
  sorted.clear();
  pImpl->setSorted(true);
  const OdUInt32 room = std::min(count, kReserveStep);
  items.reserve(room);
  sorted.reserve(room);

  bool bHardRefs = false;
  if (bFile)
    pImpl->m_anonymousCounter = 0;
  else
  {
    pImpl->m_anonymousCounter = pFiler->readInt32();
    bHardRefs = (pImpl->m_flags & OdDbDictionaryImpl::kHardOwner) != 0;
  }
  // Erased entries stay for undo, and for a file read without controller
  // (nothing there can tell a missing object from one loaded later).
  const bool bKeepErased = kind == OdDbFiler::kUndoFiler || (bFile && !pFiler->controller());

  for (OdUInt32 n = 0; n < count; ++n)
  {
    OdString name = pFiler->readString();
    if (bFile)
      name = pImpl->anonymousName(name);
    const OdDbObjectId id = bHardRefs ? pFiler->readHardOwnershipId() : pFiler->readSoftOwnershipId();
    if (id.isNull())
    {
      // Other streams keep the slot so that item positions survive.
      if (!bFile)
        items.append(OdDbDictItem());
      continue;
    }
    if (id.isErased() && !bKeepErased)
      continue;
    if (items.length() == items.physicalLength())
      items.reserve(items.length() + std::min(count - n, kReserveStep));
    sorted.append(items.length());
    items.append(OdDbDictItem(name, id));
    if (sorted.length() > 1)
      pImpl->setSorted(false);
  }
  return eOk;
}
