// Dictionaries, dictionaries with a default and place holders in DXF form.
#include "DbSaveVersion.h"
#include "OdDbDictionary.h"
#include "OdDbDictionaryImpl.h"
#include "OdDbDictionaryWithDefault.h"
#include "OdDbDictionaryWithDefaultImpl.h"
#include "OdDbDxfFiler.h"
#include "OdDbPlaceHolder.h"

namespace
{
// File versions at which the dictionary's groups change: the hard-owner flag
// comes in after AC1012, the merge style after AC1014.
const int kLastVersionWithoutOwnerFlag = 19;
const int kLastVersionWithoutMergeStyle = 21;

const wchar_t kDictionaryMarker[] = L"AcDbDictionary";
const wchar_t kDictionaryWithDefaultMarker[] = L"AcDbDictionaryWithDefault";
const wchar_t kPlaceHolderMarker[] = L"AcDbPlaceHolder";

// Entries whose objects are always owned hard, whatever the flag says.
bool isHardOwnedName(const OdString& name)
{
  return name == OdString(L"ACAD_SORTENTS") || name == OdString(L"SPATIAL") || name == OdString(L"ACAD_FILTER");
}
}  // namespace

void OdDbDictionary::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  OdDbObject::writeDxfFields(pFiler);
  OdDbDictionaryImpl* pImpl = OdDbDictionaryImpl::getImpl(this);
  const int version = oddbObjectSaveVersion(this, pFiler);
  const bool bHardOwner = (pImpl->m_flags & OdDbDictionaryImpl::kHardOwner) != 0;
  pFiler->writeSubclassMarker(OdString(kDictionaryMarker));
  if (version > kLastVersionWithoutOwnerFlag && bHardOwner) pFiler->writeInt8(280, 1);
  if (version > kLastVersionWithoutMergeStyle)
    pFiler->writeUInt8IfNotDefault(281, OdUInt8(pImpl->m_mergeStyle), 0);
  // Key order needs the index sorted; sorting changes no entry.
  pImpl->sort();
  const OdDbDictionaryImpl::ItemArray& items = pImpl->items();
  const OdDbDictionaryImpl::SortedItemsArray& sorted = pImpl->sortedItems();
  for (OdUInt32 i = 0; i < sorted.length(); ++i)
  {
    if (sorted[i] >= items.length()) continue;
    const OdDbDictItem& item = items[sorted[i]];
    if (item.getVal().isNull() || item.getVal().isErased()) continue;
    pFiler->writeString(3, item.getKey());
    pFiler->writeObjectId(bHardOwner || isHardOwnedName(item.getKey()) ? 360 : 350, item.getVal());
  }
}

OdResult OdDbDictionary::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled(true, true);
  const OdResult res = OdDbObject::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (!pFiler->atSubclassMarker(OdString(kDictionaryMarker))) return eOk;
  OdDbDictionaryImpl* pImpl = OdDbDictionaryImpl::getImpl(this);
  pImpl->m_anonymousCounter = 0;
  OdString name;
  OdDbDictionaryImpl::ItemArray& items = pImpl->items();
  OdDbDictionaryImpl::SortedItemsArray& sorted = pImpl->sortedItems();
  while (!pFiler->atEndOfSubclass())
  {
    switch (pFiler->nextGroupCode())
    {
      case 3:
        name = pImpl->anonymousName(pFiler->readString());
        break;
      case 280:
        if (pFiler->readUInt8() != 0)
          pImpl->m_flags |= OdDbDictionaryImpl::kHardOwner;
        else
          pImpl->m_flags &= static_cast<OdUInt8>(~OdDbDictionaryImpl::kHardOwner);
        break;
      case 281:
        pImpl->m_mergeStyle = pFiler->readUInt8();
        break;
      case 350:
      case 360:
        sorted.append(items.length());
        items.append(OdDbDictItem(name, pFiler->readObjectId()));
        if (sorted.length() > 1) pImpl->setSorted(false);
        break;
      default:
        break;
    }
  }
  return eOk;
}

void OdDbDictionaryWithDefault::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbDictionary::writeDxfFields(pFiler);
  pFiler->writeSubclassMarker(OdString(kDictionaryWithDefaultMarker));
  pFiler->writeObjectId(340, OdDbDictionaryWithDefaultImpl::getImpl(this)->m_defaultId);
}

OdResult OdDbDictionaryWithDefault::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled(true, true);
  const OdResult res = OdDbDictionary::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (!pFiler->atSubclassMarker(OdString(kDictionaryWithDefaultMarker))) return eOk;
  while (!pFiler->atEndOfSubclass())
  {
    if (pFiler->nextGroupCode() == 340)
      OdDbDictionaryWithDefaultImpl::getImpl(this)->m_defaultId = pFiler->readObjectId();
  }
  return eOk;
}

void OdDbPlaceHolder::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  OdDbObject::writeDxfFields(pFiler);
  if (pFiler->dwgVersion() <= kLastVersionWithoutMergeStyle)
    pFiler->writeSubclassMarker(OdString(kPlaceHolderMarker));
}

OdResult OdDbPlaceHolder::readDxfFields(OdDbDxfFiler* pFiler)
{
  const OdResult res = OdDbObject::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (pFiler->atSubclassMarker(OdString(kPlaceHolderMarker)))
  {
    while (!pFiler->atEndOfSubclass()) pFiler->nextGroupCode();
  }
  return eOk;
}
