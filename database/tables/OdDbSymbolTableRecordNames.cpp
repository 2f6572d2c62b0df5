// Symbol table record names around older file versions and clones: shortening
// on save, restoring after load, unique variants and names taken from a source.
#include "OdDbSymbolTableRecord.h"

#include "DbRoundTripServices.h"
#include "DbTableRecordFiling.h"
#include "OdCharConverter.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbBlockTableRecordImpl.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbIdMapping.h"
#include "OdDbStub.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableImpl.h"
#include "OdDbSymbolTableRecordImpl.h"
#include "OdDbSymbolTableRecordNames.h"
#include "OdDbTextStyleTableRecordImpl.h"
#include "OdDbXrecord.h"
#include "OdError.h"
#include "OdError_DuplicateRecordName.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdResBuf.h"
#include "OdRxSystemServices.h"

namespace
{
const int kSaveDwg = 0;
// AC1010 keeps long names in round-trip data; AC1014 is the newest version
// with short names.
const int kFirstVersionWithRoundTrip = 17;
const int kLastVersionWithShortNames = 21;
const int kShortNameLength = 31;
const int kPlainNameLength = 26;
const int kMarkedNameLength = 4;
const int kUniqueAppendLimit = 25;
const int kCounterDigits = 7;
const wchar_t kExtNamesTag[] = L"EXTNAMES";
// Duplicate-record mode and clone context of an xref load.
const int kRecordCloningRenameXref = 3;
const int kContextXrefLoad = 4;

// The stub mark that collectLongXrefNames sets on an xref block.
bool hasLongNameMark(const OdDbObjectId& id)
{
  const OdDbStub* pStub = id;
  return pStub && pStub->hasFlags(OdDbStub::kLongXrefNames);
}

int codePageOf(const OdDbDatabase* pDb)
{
  if (pDb) return pDb->getDWGCODEPAGE();
  OdRxSystemServices* pServices = odrxGetSystemServices();
  return pServices ? pServices->systemCodePage() : 0;
}

OdDbBlockTableRecordPtr openBlockRecord(const OdDbObjectId& id)
{
  OdDbObjectPtr pObject = id.isNull() ? OdDbObjectPtr() : id.openObject(kOpenForRead);
  if (pObject.isNull() || !oddbIsKindOf(pObject, OdDbBlockTableRecord::classDesc()))
    return OdDbBlockTableRecordPtr();
  return OdDbBlockTableRecordPtr(static_cast<OdDbBlockTableRecord*>(pObject.get()));
}

// The short form of a name before its characters are converted.
OdString shortenedName(const OdDbSymbolTableRecordImpl& record, const OdDbObjectId& ownId)
{
  const OdString name = record.getName();
  const int bar = name.find(L'|');
  if (bar <= 0) return name.left(hasLongNameMark(ownId) ? kMarkedNameLength : kPlainNameLength);
  if (bar <= 4) return name.left(kShortNameLength);
  OdString prefix;
  OdDbBlockTableRecordPtr pBlock = openBlockRecord(record.m_xrefBlockId);
  if (!pBlock.isNull())
    prefix = OdDbSymbolTableRecordImpl::getImpl(pBlock)->getName().left(
        hasLongNameMark(record.m_xrefBlockId) ? kMarkedNameLength : kPlainNameLength);
  else
    prefix = name.left(kMarkedNameLength);
  const int tailLength =
      prefix.getLength() < 5 ? kPlainNameLength : (kShortNameLength - 1) - prefix.getLength();
  return prefix + L"|" + name.mid(bar + 1).left(tailLength);
}

// Advances a base-36 counter held as text, rightmost digit first; a carry past
// the leftmost digit adds a new leftmost "0". OdError eOutOfRange past the
// last digit the counter may hold.
void advanceCounter(OdString& counter)
{
  static const wchar_t kDigits[] = L"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::wstring digits(counter.c_str());
  int i = int(digits.size()) - 1;
  for (; i >= 0; --i)
  {
    const wchar_t* pDigit = wcschr(kDigits, digits[size_t(i)]);
    const int value = pDigit ? int(pDigit - kDigits) : 0;
    if (value < 35)
    {
      digits[size_t(i)] = kDigits[value + 1];
      break;
    }
    digits[size_t(i)] = L'0';
  }
  if (i < 0)
  {
    if (int(digits.size()) >= kCounterDigits) throw OdError(eOutOfRange);
    digits.insert(digits.begin(), L'0');
  }
  counter = OdString(digits.c_str());
}
}  // namespace

void oddbConvertToOldSymbolName(OdString& name, int codePage)
{
  std::wstring converted(name.c_str());
  for (size_t i = 0; i < converted.size(); ++i)
  {
    const wchar_t ch = converted[i];
    if (i == 0 && ch == L'*') continue;
    bool bReplace = ch == L' ' || ch == L'(' || ch == L')' || ch == L'+' || ch == L'[' ||
                    ch == L']' || ch == L'&' || ch == L'.';
    if (!bReplace && ch >= 0x80)
    {
      int code = 0;
      bReplace = odUnicodeToCodePage(int(ch), codePage, code) != eOk;
    }
    if (bReplace) converted[i] = L'_';
  }
  name = OdString(converted.c_str());
  name.makeUpper();
}

void oddbCollectLongXrefNames(OdDbDatabase* pDb, OdDbObjectIdArray& xrefBlocks)
{
  if (!pDb) return;
  const OdDbObjectId tables[] = {pDb->getBlockTableId(),     pDb->getLayerTableId(),
                                 pDb->getTextStyleTableId(), pDb->getLinetypeTableId(),
                                 pDb->getViewTableId(),      pDb->getUCSTableId(),
                                 pDb->getViewportTableId(),  pDb->getRegAppTableId(),
                                 pDb->getDimStyleTableId()};
  for (const OdDbObjectId& tableId : tables)
  {
    OdDbObjectPtr pObject = tableId.isNull() ? OdDbObjectPtr() : tableId.openObject(kOpenForRead);
    if (pObject.isNull() || !oddbIsKindOf(pObject, OdDbSymbolTable::classDesc())) continue;
    OdDbSymbolTable* pTable = static_cast<OdDbSymbolTable*>(pObject.get());
    for (OdDbSymbolTableIteratorPtr pIter = pTable->newIterator(); !pIter->done(); pIter->step())
    {
      OdDbSymbolTableRecordPtr pRecord = pIter->getRecord(kOpenForRead);
      if (!pRecord.isNull())
        OdDbSymbolTableRecordImpl::getImpl(pRecord)->collectLongXrefNames(xrefBlocks);
    }
  }
}

void oddbClearLongXrefNameMarks(const OdDbObjectIdArray& xrefBlocks)
{
  for (const OdDbObjectId& id : xrefBlocks)
  {
    OdDbStub* pStub = id;
    if (pStub) pStub->clearFlags(OdDbStub::kLongXrefNames);
  }
}

// Unique names ----------------------------------------------------------------

void OdDbSymbolTableRecord::makeNameUnique(OdString& name, int /*codePage*/) const
{
  OdDbSymbolTablePtr pTable =
      OdDbSymbolTableRecordImpl::getImpl(this)->openOwnerTable(kOpenForRead);
  if (pTable.isNull()) return;
  // Names are sequences of whole characters here, so the length in
  // characters is the string's length whatever the code page.
  const int length = name.getLength();
  OdString candidate = name;
  OdString counter(L"0");
  // Each block of counters of one length gives distinct candidates, so the
  // loop ends once a block outnumbers the table's records, or at the
  // counter's last digit.
  while (pTable->hasName(candidate))
  {
    const int suffixLength = counter.getLength();
    if (length + suffixLength <= kUniqueAppendLimit)
      candidate = name + counter;
    else if (suffixLength < length)
      candidate = name.left(length - suffixLength) + counter;
    else
      candidate = counter;
    advanceCounter(counter);
  }
  name = candidate;
}

// Saving to older versions --------------------------------------------------------

OdResult OdDbSymbolTableRecordImpl::downgradeForSave(OdDbObject* pObject, int saveType, int version)
{
  const OdResult res = OdDbObjectImpl::downgradeForSave(pObject, saveType, version);
  if (res != eOk || version > kLastVersionWithShortNames) return res;
  OdDbDatabase* pDb = pObject->database();
  const int codePage = codePageOf(pDb);
  OdString result = shortenedName(*this, m_id);
  oddbConvertToOldSymbolName(result, codePage);
  if (!oddbIsKindOf(pObject, OdDbSymbolTableRecord::classDesc()))
    throw OdError_NotThatKindOfClass(pObject->getRxClass(), OdDbSymbolTableRecord::classDesc());
  OdDbSymbolTableRecord* pRecord = static_cast<OdDbSymbolTableRecord*>(pObject);
  const OdString currentName = getName();
  OdString upperName = currentName;
  upperName.makeUpper();
  if (result != upperName) pRecord->makeNameUnique(result, codePage);
  if (result == currentName) return eOk;
  const OdString longName = currentName;
  try
  {
    try
    {
      pRecord->setName(result);
    }
    catch (const OdError_DuplicateRecordName&)
    {
      pRecord->makeNameUnique(result, codePage);
      pRecord->setName(result);
    }
  }
  catch (const OdError_DuplicateRecordName&)
  {
    throw;
  }
  catch (const OdError& error)
  {
    // A short form the record kind refuses (a block name beginning with '*'
    // that names no space and no anonymous block) leaves the name as it is:
    // the save goes on with it.
    if (error.code() != eInvalidSymbolTableName && error.code() != eInvalidBlockName) throw;
    return eOk;
  }
  if (saveType != kSaveDwg || version < kFirstVersionWithRoundTrip || !roundTripSaveEnabled(pDb))
    return eOk;
  OdDbXrecordPtr pXrec = pObject->getOrCreateXrecord(OdString(kRoundTripXrecordName));
  OdResBufList items = oddbResBufList(pXrec->resBufChain().get());
  items.insert(items.begin(), {oddbNewResBufText(102, OdString(kExtNamesTag)),
                               oddbNewResBufText(1, result), oddbNewResBufText(2, longName)});
  pXrec->setResBufChain(oddbResBufChain(items));
  return eOk;
}

OdResult OdDbSymbolTableRecordImpl::upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                                                     OdAuditInfo* pAuditInfo)
{
  const OdResult res = OdDbObjectImpl::upgradeAfterLoad(pObject, saveType, version, pAuditInfo);
  if (res != eOk) return res;
  OdDbDictionaryPtr pDict;
  OdDbXrecordPtr pXrec = oddbOpenRoundTripXrecord(pObject, pDict);
  if (pXrec.isNull()) return eOk;
  OdResBufList items = oddbResBufList(pXrec->resBufChain().get());
  const int tag = oddbFindRoundTripTag(items, OdString(kExtNamesTag));
  if (tag < 0) return eOk;
  const size_t at = size_t(tag);
  if (at + 2 >= items.size() || items[at + 1]->restype() != 1 || items[at + 2]->restype() != 2)
  {
    // A damaged triple takes everything behind it along.
    items.erase(items.begin() + tag, items.end());
    oddbStoreRoundTripRemainder(pObject, pDict, pXrec, items);
    return eOk;
  }
  const OdString savedName = items[at + 1]->getString();
  const OdString longName = items[at + 2]->getString();
  items.erase(items.begin() + tag, items.begin() + tag + 3);
  const OdString currentName = getName();
  if (savedName == currentName && longName != currentName) restoreLongName(pObject, longName, version);
  oddbStoreRoundTripRemainder(pObject, pDict, pXrec, items);
  return eOk;
}

bool OdDbSymbolTableRecordImpl::nameHeldByAnother(const OdDbObject* pObject,
                                                  const OdString& name) const
{
  OdDbSymbolTablePtr pTable = openOwnerTable(kOpenForRead);
  if (pTable.isNull() || !oddbIsKindOf(pObject, OdDbSymbolTableRecord::classDesc())) return false;
  // Tables that allow repeated names (viewports, shape-file styles) hold none.
  if (!OdDbSymbolTableImpl::getImpl(pTable)->checksRecordName(
          static_cast<const OdDbSymbolTableRecord*>(pObject)))
    return false;
  const OdDbObjectId holder = pTable->getRecordId(name);
  return !holder.isNull() && holder != m_id;
}

void OdDbSymbolTableRecordImpl::restoreLongName(OdDbObject* pObject, const OdString& longName,
                                                int /*version*/)
{
  // A file may hold any text there: a name the record could not be given,
  // or one another record of the table has, leaves the saved name.
  if (longName.isEmpty() || validateName(longName, allowsLeadingStar()) >= 0) return;
  if (nameHeldByAnother(pObject, longName)) return;
  storeName(longName);
  invalidateOwnerIndex();
}

void OdDbBlockTableRecordImpl::restoreLongName(OdDbObject* pObject, const OdString& longName,
                                               int version)
{
  // Block names may begin with '*' (the spaces, anonymous blocks).
  if (longName.isEmpty() || validateName(longName, true) >= 0) return;
  if (nameHeldByAnother(pObject, longName)) return;
  try
  {
    setNameFromFile(longName, version);
  }
  catch (const OdError_DuplicateRecordName&)
  {
    return;
  }
  invalidateOwnerIndex();
}

void OdDbSymbolTableRecordImpl::collectLongXrefNames(OdDbObjectIdArray& xrefBlocks) const
{
  if (!isDependent() || m_xrefBlockId.isNull() || getName().getLength() <= kShortNameLength) return;
  OdDbStub* pStub = m_xrefBlockId;
  if (pStub->hasFlags(OdDbStub::kLongXrefNames)) return;
  pStub->setFlags(OdDbStub::kLongXrefNames);
  xrefBlocks.append(m_xrefBlockId);
}

// Names taken from a clone's source ---------------------------------------------

void OdDbSymbolTableRecordImpl::setNameFromSource(OdDbIdPair& idPair, OdDbIdMapping& idMap,
                                                  OdDbIdMapping& targetMapping)
{
  OdDbObjectPtr pSource = idPair.key().openObjectOrThrow(kOpenForRead);
  if (!oddbIsKindOf(pSource, OdDbSymbolTableRecord::classDesc()))
    throw OdError_NotThatKindOfClass(pSource->getRxClass(), OdDbSymbolTableRecord::classDesc());
  const OdString sourceName =
      getImpl(static_cast<OdDbSymbolTableRecord*>(pSource.get()))->getName();
  OdDbObjectPtr pThisObject = m_id.openObjectOrThrow(kOpenForRead);
  if (!pThisObject->isWriteEnabled()) pThisObject->upgradeOpen();
  if (!oddbIsKindOf(pThisObject, OdDbSymbolTableRecord::classDesc()))
    throw OdError_NotThatKindOfClass(pThisObject->getRxClass(), OdDbSymbolTableRecord::classDesc());
  OdDbSymbolTableRecord* pThis = static_cast<OdDbSymbolTableRecord*>(pThisObject.get());
  // Cloned, not primary, owner translated.
  OdDbIdPair result(m_id, m_id, true, false, true);
  if (idMap.duplicateRecordMode() == kRecordCloningRenameXref)
  {
    OdString blockName;
    OdDbBlockTableRecordPtr pBlock = openBlockRecord(idMap.boundBlockId());
    if (!pBlock.isNull()) blockName = getImpl(pBlock)->getName();
    // Every clash is a distinct record of the table, so one more count than
    // the table has records always finds a free name.
    OdDbSymbolTablePtr pTable = openOwnerTable(kOpenForRead);
    const OdUInt32 limit =
        pTable.isNull() ? 0 : OdDbSymbolTableImpl::getImpl(pTable)->items().length();
    for (OdUInt32 count = 0;; ++count)
    {
      if (count > limit || count >= 0x7FFFFFFF) throw OdError(eOutOfRange);
      OdString name;
      name.format(L"%ls$%d$%ls", blockName.c_str(), int(count), sourceName.c_str());
      try
      {
        pThis->setName(name);
        break;
      }
      catch (const OdError_DuplicateRecordName&)
      {
      }
    }
  }
  else
  {
    try
    {
      pThis->setName(sourceName);
    }
    catch (const OdError_DuplicateRecordName& error)
    {
      idPair.setValue(error.objectId()).setIsCloned(false);
      idMap.setPair(idPair);
      result.setValue(error.objectId()).setIsCloned(false);
      OdDbDatabase* pDestination = idMap.destinationDatabase();
      pThis->setOwnerId(pDestination ? pDestination->objectId() : OdDbObjectId());
    }
  }
  targetMapping.setPair(result);
}

// Shape-file styles ------------------------------------------------------------

int OdDbTextStyleTableRecordImpl::validateName(const OdString& name, bool bAllowAnonymous) const
{
  if (isShapeFileStyle()) return -1;
  return OdDbSymbolTableRecordImpl::validateName(name, bAllowAnonymous);
}

bool OdDbTextStyleTableRecordImpl::adjustNameForClone(int context, int recordCloning,
                                                      const OdString& sourceName, int count,
                                                      const OdString& prefix)
{
  if (!isShapeFileStyle())
    return OdDbSymbolTableRecordImpl::adjustNameForClone(context, recordCloning, sourceName,
                                                         count, prefix);
  if (recordCloning == kRecordCloningRenameXref && context == kContextXrefLoad)
    setNameDirect(OdString(L"SHAPE|REF"));
  return true;
}

void OdDbTextStyleTableRecordImpl::setNameFromSource(OdDbIdPair& idPair, OdDbIdMapping& idMap,
                                                     OdDbIdMapping& targetMapping)
{
  if (!isShapeFileStyle())
  {
    OdDbSymbolTableRecordImpl::setNameFromSource(idPair, idMap, targetMapping);
    return;
  }
  setNameDirect(OdString());
  invalidateOwnerIndex();
}
