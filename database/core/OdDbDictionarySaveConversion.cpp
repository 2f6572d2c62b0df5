// Dictionaries saved to older file versions and restored after such files are loaded:
// long entry names and hard ownership kept as round-trip data.
#include <vector>

#include "DbRoundTripServices.h"
#include "DbSaveVersion.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbDictionaryImpl.h"
#include "OdDbObjectImpl.h"
#include "OdDbStub.h"
#include "OdDbXrecord.h"
#include "OdError_InvalidResBuf.h"
#include "OdInputLimits.h"
#include "OdResBuf.h"
#include "OdRxClass.h"

namespace
{
const int kVersionAC1010 = 17;
const int kVersionAC1012 = 19;
const int kVersionAC1014 = 21;
// Entry names of files up to AC1014: at most 31 characters; longer ones keep
// their first 26.
const int kMaxShortName = 31;
const int kShortenedLength = 26;

const wchar_t kRoundTripXrecord[] = L"ACAD_XREC_ROUNDTRIP";
const wchar_t kLongNamesMarker[] = L"EXTNAMES";
const wchar_t kHardOwnerTag[] = L"TREAT_AS_HARD";
const wchar_t kAcadApp[] = L"ACAD";

struct NamePair
{
  OdString shortName;
  OdString fullName;
};

// The entries of dictionaries still to convert after a load. The outermost
// dictionary converts them from this list, so that dictionaries nested deeper
// than the stack allows (a file may nest them so) need no recursion.
struct EntryToUpgrade
{
  OdDbObjectId id;
  int saveType;
  int version;
  OdAuditInfo* pAuditInfo;
};
struct PendingUpgrades
{
  std::vector<EntryToUpgrade> entries;
  bool bDraining = false;
};
thread_local PendingUpgrades t_pendingUpgrades;

// Converts the listed entries (and those their dictionaries list) until the
// list is empty; an error leaves no entries behind for a later walk.
void drainPendingUpgrades()
{
  PendingUpgrades& pending = t_pendingUpgrades;
  struct Reset
  {
    PendingUpgrades& pending;
    ~Reset()
    {
      pending.entries.clear();
      pending.bDraining = false;
    }
  } reset{pending};
  pending.bDraining = true;
  while (!pending.entries.empty())
  {
    const EntryToUpgrade entry = pending.entries.back();
    pending.entries.pop_back();
    OdDbObjectPtr pEntry = entry.id.openObject(kOpenForWrite);
    if (!pEntry.isNull())
      oddbUpgradeObjectAfterLoad(pEntry, entry.saveType, entry.version, entry.pAuditInfo);
  }
}

// Whether the host keeps round-trip data in files of older versions (its
// SAVEROUNDTRIP setting; on without host services).
bool savesRoundTripData(OdDbDatabase* pDb)
{
  return roundTripSaveEnabled(pDb);
}

OdResBufPtr newGroup(int code, const OdString& text)
{
  OdResBufPtr pRb = OdResBuf::newResBuf(code);
  pRb->setString(text);
  return pRb;
}

// The chain's groups one by one, so that it can be cut and joined.
std::vector<OdResBufPtr> groupsOf(const OdResBuf* pChain)
{
  std::vector<OdResBufPtr> groups;
  for (OdResBufPtr p(pChain); !p.isNull(); p = p->next())
    groups.push_back(p);
  return groups;
}

// Links the groups [first, last) into a chain; null when the range is empty.
OdResBufPtr linkGroups(const std::vector<OdResBufPtr>& groups, size_t first, size_t last)
{
  OdResBufPtr pHead;
  OdResBuf* pTail = nullptr;
  for (size_t i = first; i < last; ++i)
  {
    OdResBuf* pRb = groups[i].get();
    if (pTail)
      pTail->setNext(pRb);
    else
      pHead = pRb;
    pTail = pRb;
  }
  if (pTail)
    pTail->setNext(nullptr);
  return pHead;
}

bool isTextGroup(const OdResBuf* pRb, int code, const wchar_t* text)
{
  return pRb->restype() == code && pRb->getString() == text;
}

// Whether another live entry than `itself` holds the name (letter case
// ignored).
bool namesAnotherEntry(OdDbDictionary* pDict, const OdString& name, const OdString& itself)
{
  return name.iCompare(itself) != 0 && pDict->has(name);
}

// The names an entry takes in a file of AC1014 or older: at most 31
// characters, upper case, spaces as underscores. A result that another
// shortened name or another entry already has gets the digits of a counter
// over its last characters.
std::vector<NamePair> shortNames(OdDbDictionary* pDict)
{
  std::vector<NamePair> pairs;
  for (OdDbDictionaryIteratorPtr pIter = pDict->newIterator(0); !pIter->done(); pIter->next())
  {
    const OdString fullName = pIter->name();
    OdString name = fullName;
    if (name.getLength() > kMaxShortName)
      name = name.left(kShortenedLength);
    name.makeUpper();
    name.replace(L' ', L'_');
    for (int counter = 0;; ++counter)
    {
      bool taken = namesAnotherEntry(pDict, name, fullName);
      for (size_t i = 0; !taken && i < pairs.size(); ++i)
        taken = pairs[i].shortName == name;
      if (!taken)
        break;
      OdString digits;
      digits.format(L"%d", counter);
      const int keep = name.getLength() > digits.getLength() ? name.getLength() - digits.getLength() : 0;
      name = name.left(keep) + digits;
    }
    if (name != fullName)
      pairs.push_back({name, fullName});
  }
  return pairs;
}

// The object of the id, opened in the mode, when it is of class T; else null.
template <class T>
OdSmartPtr<T> openAs(const OdDbObjectId& id, int mode)
{
  OdDbObjectPtr pObject = id.openObject(mode);
  if (pObject.isNull() || !T::classDesc() || !pObject->getRxClass()->isDerivedFrom(T::classDesc()))
    return OdSmartPtr<T>();
  return OdSmartPtr<T>(static_cast<T*>(pObject.get()));
}

// Takes the long-name record out of the round-trip xrecord of the extension
// dictionary; answers the pairs (name in the file, full name) it held.
std::vector<NamePair> takeLongNames(OdDbObject* pDict, const OdDbObjectId& extDictId)
{
  std::vector<NamePair> pairs;
  OdDbDictionaryPtr pExtDict = openAs<OdDbDictionary>(extDictId, kOpenForRead);
  if (pExtDict.isNull())
    return pairs;
  const OdDbObjectId xrecId = pExtDict->getAt(kRoundTripXrecord);
  OdDbXrecordPtr pXrec = openAs<OdDbXrecord>(xrecId, kOpenForWrite);
  if (pXrec.isNull())
    return pairs;

  OdResBufPtr pChain = pXrec->resBufChain();
  const std::vector<OdResBufPtr> groups = groupsOf(pChain);
  size_t marker = 0;
  while (marker < groups.size() && !isTextGroup(groups[marker], 102, kLongNamesMarker))
    ++marker;
  if (marker == groups.size())
    return pairs;
  size_t end = marker + 1;
  while (end < groups.size() && groups[end]->restype() == 1)
  {
    if (end + 1 >= groups.size() || groups[end + 1]->restype() != 2)
      throw OdError_InvalidResBuf();
    pairs.push_back({groups[end]->getString(), groups[end + 1]->getString()});
    end += 2;
  }

  if (marker > 0)
  {
    // The groups before the marker, joined to those after the pairs.
    std::vector<OdResBufPtr> kept(groups.begin(), groups.begin() + static_cast<std::ptrdiff_t>(marker));
    kept.insert(kept.end(), groups.begin() + static_cast<std::ptrdiff_t>(end), groups.end());
    pXrec->setResBufChain(linkGroups(kept, 0, kept.size()));
  }
  else if (end < groups.size())
    pXrec->setResBufChain(linkGroups(groups, end, groups.size()));
  else
    pXrec->erase(true);
  pXrec.release();
  pExtDict.release();

  if (xrecId.openObject(kOpenForRead).isNull())
  {
    OdDbDictionaryPtr pWritable = openAs<OdDbDictionary>(extDictId, kOpenForWrite);
    if (!pWritable.isNull())
    {
      pWritable->remove(kRoundTripXrecord);
      const bool bEmpty = pWritable->numEntries() == 0;
      pWritable.release();
      if (bEmpty)
        pDict->releaseExtensionDictionary();
    }
  }
  return pairs;
}
}  // namespace

namespace
{
// How deep the save's conversion stands in dictionaries inside dictionaries
// (entries and extension dictionaries) on this thread.
thread_local int t_downgradeDepth = 0;

struct DowngradeDepth
{
  DowngradeDepth()
  {
    // Deeper than any owner chain a drawing may have: the save fails cleanly
    // instead of running out of stack.
    if (t_downgradeDepth >= OdInputLimits::kMaxOwnerChain) throw OdError(eInvalidOwnerObject);
    ++t_downgradeDepth;
  }
  ~DowngradeDepth() { --t_downgradeDepth; }
};
}  // namespace

OdResult OdDbDictionaryImpl::downgradeForSave(OdDbObject* pObject, int saveType, int version)
{
  if (version < kVersionAC1010)
    return eOk;
  const DowngradeDepth depth;
  OdDbObjectImpl::downgradeForSave(pObject, saveType, version);
  OdDbDictionary* pDict = static_cast<OdDbDictionary*>(pObject);

  // Nested objects first: by position, since their conversion may touch the
  // items.
  for (OdUInt32 i = 0; i < m_items.length(); ++i)
  {
    const OdDbObjectId id = m_items[i].getVal();
    if (id.isErased())
      continue;
    OdDbObjectPtr pEntry = id.openObject(kOpenForWrite);
    if (pEntry.isNull())
      continue;
    pEntry->impl()->downgradeForSave(pEntry, saveType, version);
    pEntry->downgradeOpen();
  }

  if (version <= kVersionAC1014)
  {
    const std::vector<NamePair> pairs = shortNames(pDict);
    if (!pairs.empty())
    {
      if (saveType == 0 && savesRoundTripData(m_pDatabase))
      {
        OdDbXrecordPtr pXrec = pDict->getOrCreateXrecord(kRoundTripXrecord);
        OdResBufPtr pPrevious = pXrec->resBufChain();
        OdResBufPtr pHead = newGroup(102, kLongNamesMarker);
        OdResBuf* pTail = pHead.get();
        for (const NamePair& pair : pairs)
        {
          pTail = pTail->setNext(newGroup(1, pair.shortName).get());
          pTail = pTail->setNext(newGroup(2, pair.fullName).get());
        }
        pTail->setNext(pPrevious.get());
        pXrec->setResBufChain(pHead);
      }
      for (const NamePair& pair : pairs)
        pDict->setName(pair.fullName, pair.shortName);
    }
  }

  if (version <= kVersionAC1012)
  {
    OdResBufPtr pChain = pDict->xData(kAcadApp);
    if (pChain.isNull())
      pChain = newGroup(OdResBuf::kDxfRegAppName, kAcadApp);
    OdResBuf* pTail = pChain.get();
    bool bTagged = false;
    for (OdResBufPtr p = pChain; !p.isNull(); p = p->next())
    {
      bTagged = bTagged || isTextGroup(p, 1000, kHardOwnerTag);
      pTail = p.get();
    }
    if (!bTagged)
    {
      pTail = pTail->setNext(newGroup(1000, kHardOwnerTag).get());
      OdResBufPtr pFlag = OdResBuf::newResBuf(1070);
      pFlag->setInt16((m_flags & kHardOwner) ? 1 : 0);
      pTail->setNext(pFlag.get());
      pDict->setXData(pChain);
    }
  }
  return eOk;
}

OdResult OdDbDictionaryImpl::upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                                              OdAuditInfo* pAuditInfo)
{
  OdDbObjectImpl::upgradeAfterLoad(pObject, saveType, version, pAuditInfo);
  OdDbDictionary* pDict = static_cast<OdDbDictionary*>(pObject);

  std::vector<NamePair> pairs;
  if (!m_extDictId.isNull())
    pairs = takeLongNames(pObject, m_extDictId);
  for (const NamePair& pair : pairs)
    pDict->setName(pair.shortName, pair.fullName);

  if (m_pXData && version >= kVersionAC1010 && version <= kVersionAC1012)
  {
    OdResBufPtr pChain = pDict->xData(kAcadApp);
    OdResBufPtr pPrev;
    for (OdResBufPtr p = pChain; !p.isNull(); pPrev = p, p = p->next())
    {
      if (!isTextGroup(p, 1000, kHardOwnerTag))
        continue;
      OdResBufPtr pFlag = p->next();
      if (pFlag.isNull() || pFlag->restype() != 1070)
        throw OdError_InvalidResBuf();
      if (pFlag->getInt16() != 0)
        m_flags |= kHardOwner;
      else
        m_flags &= static_cast<OdUInt8>(~kHardOwner);
      // pPrev is at least the application group that heads the chain.
      if (!pPrev.isNull())
        pPrev->setNext(pFlag->next().get());
      pDict->setXData(pChain);
      break;
    }
  }

  const bool bFileLoad = m_pDatabase && m_pDatabase->impl()->fileController();
  if (!bFileLoad)
  {
    // Listed last to first, so that they are converted in their order.
    for (OdUInt32 i = m_items.length(); i-- > 0;)
    {
      const OdDbObjectId id = m_items[i].getVal();
      if (!id.isErased())
        t_pendingUpgrades.entries.push_back(EntryToUpgrade{id, saveType, version, pAuditInfo});
    }
    if (!t_pendingUpgrades.bDraining)
      drainPendingUpgrades();
  }

  if (!(m_flags & kHardOwner) && ownerId().isValid())
  {
    OdDbObjectPtr pOwner = ownerId().openObject(kOpenForRead);
    if (!pOwner.isNull() && pOwner->extensionDictionary() == m_id)
      m_flags |= kHardOwner;
  }
  return eOk;
}
