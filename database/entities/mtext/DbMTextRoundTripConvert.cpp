// MText conversions around older file versions: the save to an older version and the restoring after a load.
#include <cmath>

#include "DbEntityConvertByExplode.h"
#include "DbMTextProperties.h"
#include "DbMTextRoundTrip.h"
#include "DbSaveVersion.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbField.h"
#include "OdDbMTextImpl.h"
#include "OdDbXrecord.h"
#include "OdError.h"
#include "OdRxClass.h"

using namespace mtext_round_trip;

namespace
{
const int kDwg = 0;
const int kDxf = 1;

template <class T>
T* as(OdRxObject* pObject)
{
  if (!pObject || !pObject->getRxClass() || !pObject->getRxClass()->isDerivedFrom(T::classDesc())) return nullptr;
  return static_cast<T*>(pObject);
}

// Replaces every occurrence of what by with in text.
OdString replaced(const OdString& text, const OdString& what, const OdString& with)
{
  OdString result = text;
  result.replace(what.c_str(), with.c_str());
  return result;
}

// The contents without strike-through codes; an escaped backslash is kept.
OdString withoutStrikeThrough(const OdString& text)
{
  const OdString escaped(L"\\\\");
  const OdString placeholder(L"\xFFFE\xEFFE");
  OdString q = text;
  const bool hadEscapes = q.find(escaped.c_str()) >= 0;
  if (hadEscapes) q = replaced(q, escaped, placeholder);
  q = replaced(q, OdString(L"\\K"), OdString());
  q = replaced(q, OdString(L"\\k"), OdString());
  if (hadEscapes) q = replaced(q, placeholder, escaped);
  return q;
}

// Nesting of the column merge: a column entity is converted without
// merging columns of its own.
thread_local int t_mergeDepth = 0;

struct MergeDepth
{
  MergeDepth() { ++t_mergeDepth; }
  ~MergeDepth() { --t_mergeDepth; }
};
}  // namespace

OdString oddbMTextWithoutStrikeThrough(const OdString& contents) { return withoutStrikeThrough(contents); }

void oddbMTextMarkConvertedForSave(OdDbDatabase* /*pDb*/, const OdDbObjectId& /*id*/)
{
  // The header round trip's set of objects converted for a save does not
  // exist yet: nothing is recorded.
}

// ---------------------------------------------------------------------------
// Saving to an older version

OdResult OdDbMTextImpl::downgradeForSave(OdDbObject* pObject, int format, int version)
{
  if (version <= 16)
  {
    oddbConvertByExplode(OdDbEntityPtr(pObject), version, true);
    return eOk;
  }
  const OdResult res = OdDbEntityImpl::downgradeForSave(pObject, format, version);
  if (res != eOk) return res;
  if (pObject->objectId().isNull()) return eOk;
  // Context data of MText are not built: an annotative MText keeps its
  // column settings in its own fields for newer versions.
  if (version > 31) return eOk;

  OdDbMText* pMText = static_cast<OdDbMText*>(pObject);
  OdDbDatabase* pDb = pObject->database();
  OdResBufPtr pChain;

  if (backgroundFlags & kTextFrame)
  {
    // The frame's outlines come from the layout; without them the record
    // keeps the frame flag alone.
    oddbMTextEnsureLayout(this, pObject);
    writeTextBordersBlock(pObject, pChain, OdDbObjectIdArray());
  }

  if (columnType != 0)
  {
    oddbMTextSplitColumns(this, pObject);
    writeColumnInfoBlock(pObject, pChain);
    const bool hasField = !pObject->getFieldId(OdString(L"TEXT")).isNull();
    // Columns with a text field stay in one entity: splitting needs the
    // field codes, which are not built.
    if (!columnContents.isEmpty() && columnCount > 1 && !hasField)
    {
      pObject->assertWriteEnabled();
      const double w = columnWidth, g = gutter;
      const double k = columnCount;
      const double total = (k - 1) * g + k * w;
      OdGeVector3d d = direction;
      if (!d.isZeroLength()) d.normalize();
      OdGePoint3d p = location;
      const int mode = horizontalMode();
      if (mode == 1) p += d * (w / 2 - total / 2);
      if (mode == 2) p += d * (w - total);
      pMText->setLocation(p);
      OdDbBlockTableRecordPtr pOwner = pObject->ownerId().openObjectOrThrow(kOpenForWrite);
      const OdArray<OdString> strings = columnContents;
      for (unsigned i = 1; i < strings.size(); ++i)
      {
        p += d * (w + g);
        OdDbMTextPtr pColumn = OdDbMText::createObject();
        pColumn->copyFrom(pObject);
        pColumn->setColumnType(0);
        pColumn->setLocation(p);
        pColumn->setShowBorders(false);
        pColumn->setContents(strings[i]);
        columnEntityIds.push_back(pOwner->appendEntity(pColumn));
      }
      pMText->setContents(strings[0]);
      if (!columnEntityIds.isEmpty())
      {
        writeColumnEntitiesBlock(pObject, pChain);
        columnEntityIds.clear();
        oddbMTextMarkConvertedForSave(pDb, pObject->objectId());
      }
    }
  }

  if (version <= 21 && (lineSpacingStyle != 1 || lineSpacingFactor != 1.0)) writeLineSpacingBlock(pObject, pChain);

  const OdString before = contents;
  bool strikeDone = false;
  if (version <= 29 && contents.find(L"\\K") >= 0)
  {
    const OdString q = withoutStrikeThrough(contents);
    if (q != contents)
    {
      pObject->assertWriteEnabled();
      writeRoundTripXrecord(pObject, OdString(kXrecord2013), contents, oddbMTextChecksum(q));
      contents = q;
      strikeDone = true;
    }
  }

  if (version <= 25)
  {
    const int codePage = pDb ? pDb->getDWGCODEPAGE() : 0;
    bool r2004 = false, r2000 = false;
    OdAnsiString a, b;
    if (strikeDone || contents.find(L"\\px") >= 0)
    {
      convertedContents = oddbMTextRebuildContents(this, pDb, 0);
      if (convertedContents != contents)
      {
        a = OdAnsiString(convertedContents, codePage);
        r2004 = true;
      }
    }
    if (version <= 23)
    {
      if (backgroundFlags & kBackgroundFill) writeBackgroundBlock(pObject, pChain);
      contents = before;
      if (r2004 || contents.find(L"\\p") >= 0 || contents.find(L"\t") >= 0)
      {
        const OdString rebuilt = oddbMTextRebuildContents(this, pDb, 1);
        if (rebuilt != contents)
        {
          b = OdAnsiString(rebuilt, codePage);
          r2000 = true;
        }
      }
    }
    if (r2000 || r2004)
    {
      pObject->assertWriteEnabled();
      if (r2000)
      {
        writeRoundTripXrecord(pObject, OdString(kXrecordR2000), before, oddbMTextChecksum(b));
        contents = OdString(b);
      }
      else
      {
        writeRoundTripXrecord(pObject, OdString(kXrecord2008), before, oddbMTextChecksum(a));
        contents = OdString(a);
      }
      oddbMTextMarkConvertedForSave(pDb, pObject->objectId());
    }
  }

  if (std::fabs(definedHeight) > 1e-10) writeDefinedHeightBlock(pObject, pChain);

  if (!pChain.isNull()) pObject->setXData(pChain);
  clearCache();
  setFlag(kModified, false);
  return eOk;
}

// ---------------------------------------------------------------------------
// Restoring after a load

void OdDbMTextImpl::convertTextAfterLoad(OdDbObject* pMText)
{
  // Field codes are not built: the contents are decoded as they are.
  contents = oddbMTextDecodeOldContents(contents, pMText->database());
}

bool OdDbMTextImpl::readRoundTripXrecord(OdDbMTextImpl* pImpl, OdDbObject* pMText, OdResBufPtr pChain, int version,
                                         int format, bool& restored)
{
  restored = false;
  OdDbDatabase* pDb = pMText->database();
  if (version > 29 && format == kDxf && pDb)
  {
    int maintenance = 0;
    pDb->originalFileVersion(&maintenance);
    if (maintenance == 105) return true;
  }
  if (pChain.isNull()) return false;
  double stored = 0.0;
  OdString wide;
  OdAnsiString narrow;
  for (OdResBufPtr p = pChain; !p.isNull(); p = p->next())
  {
    switch (p->restype())
    {
      case 40:
        stored = p->getDouble();
        break;
      case 1:
        if (version > 26)
          wide += p->getString();
        else
          narrow += OdAnsiString(p->getString(), pDb ? pDb->getDWGCODEPAGE() : 0);
        break;
      default:
        break;
    }
  }
  if (version > 26)
  {
    while (!wide.isEmpty() && wide[wide.getLength() - 1] == 0) wide = wide.left(wide.getLength() - 1);
  }
  if (version <= 26 && !narrow.isEmpty())
  {
    const int codePage = pDb ? pDb->getDWGCODEPAGE() : 0;
    const OdAnsiString t(pImpl->contents, codePage);
    double c = pImpl->loadedContentsChecksum;
    if (std::fabs(c) <= 1e-10) c = oddbMTextChecksum(t);
    const double w = oddbMTextChecksum(pImpl->contents);
    if (oddbMTextChecksumsEqual(stored, c) || oddbMTextChecksumsEqual(stored, w))
    {
      pImpl->convertedContents = pImpl->contents;
      if (narrow != t)
      {
        pImpl->contents = OdString(narrow.c_str(), narrow.getLength(), codePage);
        pImpl->convertTextAfterLoad(pMText);
      }
      restored = true;
    }
  }
  if (version > 26 && !wide.isEmpty())
  {
    if (oddbMTextChecksumsEqual(stored, oddbMTextChecksum(pImpl->contents)))
    {
      pImpl->contents = wide;
      restored = true;
    }
  }
  return true;
}

namespace
{
// Reads the xrecord of the name when it is one and erases it when the reader
// says so; false when the dictionary holds no xrecord of that name.
bool applyXrecord(OdDbMTextImpl* pImpl, OdDbObject* pMText, OdDbDictionary* pDict, const wchar_t* name,
                  int version, int format)
{
  const OdDbObjectId id = pDict->getAt(OdString(name));
  if (id.isNull()) return false;
  OdDbObjectPtr pObject = id.openObject(kOpenForWrite);
  OdDbXrecord* pXrecord = as<OdDbXrecord>(pObject.get());
  if (!pXrecord) return false;
  bool restored = false;
  if (OdDbMTextImpl::readRoundTripXrecord(pImpl, pMText, pXrecord->resBufChain(), version, format, restored))
  {
    pXrecord->erase();
    pObject.release();
    pMText->releaseExtensionDictionary();
  }
  return true;
}

// The lines another program drew for strike-through are erased with the
// xrecord that names them; only entities of the MText's owner count.
void applyStrikeXrecord(OdDbObject* pMText, OdDbDictionary* pDict)
{
  const OdDbObjectId id = pDict->getAt(OdString(kXrecordStrike));
  if (id.isNull()) return;
  OdDbObjectPtr pObject = id.openObject(kOpenForWrite);
  OdDbXrecord* pXrecord = as<OdDbXrecord>(pObject.get());
  if (!pXrecord) return;
  OdResBufPtr pChain = pXrecord->resBufChain();
  OdDbDatabase* pDb = pMText->database();
  for (OdResBufPtr p = pChain.isNull() ? OdResBufPtr() : pChain->next(); !p.isNull() && pDb; p = p->next())
  {
    if (p->restype() != 340) continue;
    const OdDbObjectId lineId = p->getObjectId(pDb);
    if (lineId.isNull() || lineId.isErased() || lineId == pMText->objectId()) continue;
    OdDbObjectPtr pLine = lineId.openObject(kOpenForWrite);
    OdDbEntity* pEntity = as<OdDbEntity>(pLine.get());
    if (pEntity && pEntity->ownerId() == pMText->ownerId()) pEntity->erase();
  }
  pXrecord->erase();
  pObject.release();
  pMText->releaseExtensionDictionary();
}

enum BlockKind
{
  kNoBlock,
  kLineSpacingBlock,
  kBackgroundBlock,
  kColumnInfoBlock,
  kColumnsBlock,
  kDefinedHeightBlock,
  kTextBordersBlock
};

BlockKind blockAt(const OdResBuf* p)
{
  if (p->restype() != 1000) return kNoBlock;
  const OdString s = p->getString();
  if (s == kLineSpacingBegin) return kLineSpacingBlock;
  if (s == kBackgroundBegin) return kBackgroundBlock;
  if (s == kColumnInfoBegin) return kColumnInfoBlock;
  if (s == kColumnsBegin) return kColumnsBlock;
  if (s == kDefinedHeightBegin) return kDefinedHeightBlock;
  if (s == kTextBordersBegin) return kTextBordersBlock;
  return kNoBlock;
}
}  // namespace

void OdDbMTextImpl::mergeColumnEntities(OdDbObject* /*pMText*/, int format, int version)
{
  MergeDepth depth;
  const OdDbObjectIdArray ids = columnEntityIds;
  columnContents.push_back(contents);
  for (const OdDbObjectId& id : ids)
  {
    OdDbObjectPtr pObject = id.openObject(kOpenForWrite);
    OdDbMText* pColumn = as<OdDbMText>(pObject.get());
    if (!pColumn) continue;
    oddbUpgradeObjectAfterLoad(pColumn, format, version, nullptr);
    const OdString cs = OdDbMTextImpl::getImpl(pColumn)->contents;
    columnContents.push_back(cs);
    pColumn->erase();
    contents += cs;
  }
  columnEntityIds.clear();
  const int mode = horizontalMode();
  if (mode == 1 || mode == 2)
  {
    const double k = columnCount;
    const double total = (k - 1) * gutter + k * columnWidth;
    const double w = columnWidth;
    OdGeVector3d d = direction;
    if (!d.isZeroLength()) d.normalize();
    location += d * (mode == 1 ? (total / 2 - w / 2) : (total - w));
  }
}

OdResult OdDbMTextImpl::upgradeAfterLoad(OdDbObject* pObject, int format, int version, OdAuditInfo* pAuditInfo)
{
  const OdResult res = OdDbEntityImpl::upgradeAfterLoad(pObject, format, version, pAuditInfo);
  if (res != eOk) return res;
  if (version > 31)
  {
    setFlag(kModified, false);
    return eOk;
  }
  OdDbDatabase* pDb = pObject->database();
  if (version <= 26 && format == kDwg)
  {
    loadedContentsChecksum = oddbMTextChecksum(OdAnsiString(contents, pDb ? pDb->getDWGCODEPAGE() : 0));
    convertTextAfterLoad(pObject);
  }

  const OdDbObjectId dictId = pObject->extensionDictionary();
  if (!dictId.isNull() && !dictId.isErased())
  {
    OdDbObjectPtr pDictObject = dictId.openObject(kOpenForWrite);
    if (OdDbDictionary* pDict = as<OdDbDictionary>(pDictObject.get()))
    {
      if (applyXrecord(this, pObject, pDict, kXrecord2013, version, format))
      {
        if (!dictId.isErased()) applyStrikeXrecord(pObject, pDict);
      }
      else
      {
        applyXrecord(this, pObject, pDict, kXrecordR2000, version, format);
        if (!dictId.isErased()) applyXrecord(this, pObject, pDict, kXrecord2008, version, format);
      }
    }
  }
  loadedContentsChecksum = 0.0;

  OdResBufPtr pHead = pObject->xData(OdString(kAcadApp));
  if (!pHead.isNull())
  {
    bool cut = false, lineSpacingSeen = false, backgroundSeen = false;
    OdResBuf* pKeep = pHead.get();
    OdResBufPtr pPos = pHead->next();
    while (!pPos.isNull())
    {
      const BlockKind kind = blockAt(pPos);
      if (kind == kNoBlock)
      {
        pKeep = pPos.get();
        pPos = pPos->next();
        continue;
      }
      cut = true;
      switch (kind)
      {
        case kLineSpacingBlock:
        {
          const OdInt16 style = lineSpacingStyle;
          const double factor = lineSpacingFactor;
          const bool keepBefore = version > 21 || format == kDxf;
          try
          {
            readLineSpacingBlock(pPos, !lineSpacingSeen);
          }
          catch (const OdError&)
          {
            readLineSpacingBlock(pPos, false);
            lineSpacingStyle = 1;
            lineSpacingFactor = 1.0;
          }
          if (keepBefore || lineSpacingSeen)
          {
            lineSpacingStyle = style;
            lineSpacingFactor = factor;
          }
          lineSpacingSeen = true;
          break;
        }
        case kBackgroundBlock:
          try
          {
            readBackgroundBlock(pPos, !backgroundSeen && version <= 23);
          }
          catch (const OdError&)
          {
            readBackgroundBlock(pPos, false);
            backgroundColor = OdCmColor();
            backgroundTransparency = OdCmTransparency();
            backgroundFlags = 0;
            backgroundScaleFactor = 1.5;
          }
          backgroundSeen = true;
          break;
        case kColumnInfoBlock:
          try
          {
            readColumnInfoBlock(pPos, true);
          }
          catch (const OdError&)
          {
            readColumnInfoBlock(pPos, false);
            resetColumns();
          }
          break;
        case kColumnsBlock:
          try
          {
            readColumnEntitiesBlock(pObject, pPos, true);
          }
          catch (const OdError&)
          {
            readColumnEntitiesBlock(pObject, pPos, false);
            columnEntityIds.clear();
          }
          break;
        case kDefinedHeightBlock:
          try
          {
            readDefinedHeightBlock(pPos, version <= 25);
          }
          catch (const OdError&)
          {
            readDefinedHeightBlock(pPos, false);
          }
          break;
        default:
          try
          {
            readTextBordersBlock(pObject, pPos, true);
          }
          catch (const OdError&)
          {
            readTextBordersBlock(pObject, pPos, false);
          }
          break;
      }
      pKeep->setNext(pPos.get());
    }

    if (columnType != 0 && columnEntityIds.isEmpty() && version <= 25 && columnType == OdDbMText::kDynamicColumns &&
        !columnAutoHeight)
    {
      if (columnHeights.isEmpty() || columnHeights[0] < textHeight / 2) columnType = 0;
    }
    if (columnType != 0 && !columnEntityIds.isEmpty())
    {
      if (t_mergeDepth == 0)
        mergeColumnEntities(pObject, format, version);
      else
        columnEntityIds.clear();
    }
    loadedContentsChecksum = oddbMTextChecksum(contents);
    if (cut) pObject->setXData(pHead);
  }

  if (columnType == OdDbMText::kDynamicColumns && std::fabs(width - columnWidth) > 1e-10)
  {
    double s = 0.0;
    if (attachment == 2 || attachment == 5 || attachment == 8) s = (width - columnWidth) / 2;
    if (attachment == 3 || attachment == 6 || attachment == 9) s = width - columnWidth;
    width = columnWidth;
    if (std::fabs(s) > 1e-10) location += direction * s;
  }
  decodeUnicodeEscapes();
  clearCache();
  setFlag(kModified, false);
  return eOk;
}
