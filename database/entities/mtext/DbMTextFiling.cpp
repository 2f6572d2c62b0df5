// MText filing: its DWG fields of every version, its DXF groups with the embedded column object, and the bag form.
#include <cmath>

#include "DbEntityFieldSupport.h"
#include "DbMTextProperties.h"
#include "OdDbAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbMTextImpl.h"
#include "OdError.h"
#include "OdTextIterator.h"

using namespace entity_fields;

namespace
{
const wchar_t kMTextMarker[] = L"AcDbMText";
const wchar_t kEmbeddedObject[] = L"Embedded Object";
// Contents longer than this go to DXF in pieces.
const int kChunkLength = 250;

bool isBag(const OdDbFiler* pFiler) { return pFiler->filerType() == OdDbFiler::kBagFiler; }

// The DWG normal rule: a vector on the z axis is filed as exactly (0, 0, ±1).
OdGeVector3d onAxis(const OdGeVector3d& v)
{
  if (v.x == 0.0 && v.y == 0.0) return OdGeVector3d(0.0, 0.0, v.z > 0.0 ? 1.0 : -1.0);
  return v;
}

OdGeVector3d finiteVector(const OdGeVector3d& v)
{
  return OdGeVector3d(finiteOrZero(v.x), finiteOrZero(v.y), finiteOrZero(v.z));
}

// Writes the contents as DXF groups: one 1 up to 249 characters, else
// pieces of whole codes of at least 250 characters in 3 and the rest in 1.
void writeContentsChunks(OdDbDxfFiler* pFiler, const OdString& text, int codePage)
{
  if (text.getLength() < kChunkLength)
  {
    pFiler->writeString(1, text);
    return;
  }
  OdTextIterator it(text.c_str(), text.getLength(), false, codePage, nullptr, nullptr);
  OdArray<OdString> pieces;
  OdString piece;
  while (it.nextPiece(kChunkLength, piece) != 0) pieces.push_back(piece);
  for (unsigned i = 0; i + 1 < pieces.size(); ++i) pFiler->writeString(3, pieces[i]);
  pFiler->writeString(1, pieces.isEmpty() ? OdString() : pieces.last());
}

int drawingCodePage(OdDbDatabase* pDb) { return pDb ? pDb->getDWGCODEPAGE() : 0; }
}  // namespace

// ---------------------------------------------------------------------------
// DWG

void OdDbMTextImpl::readDwgFields(OdDbDwgFiler* pFiler, OdDbMText* pMText)
{
  const int version = pFiler->dwgVersion();
  location = finitePoint(pFiler->readPoint3d());
  const OdGeVector3d n = onAxis(finiteVector(pFiler->readVector3d()));
  setCheckedNormal(n, fileAuditInfo(pFiler), pMText);
  direction = finiteVector(pFiler->readVector3d());
  width = finiteOrZero(pFiler->readDouble());
  if (version >= 26) definedHeight = finiteOrZero(pFiler->readDouble());
  textHeight = finiteOrZero(pFiler->readDouble());
  const OdInt16 attach = pFiler->readInt16();
  attachment = OdUInt8(attach);
  flowDirection = OdUInt8(pFiler->readInt16());
  actualHeight = finiteOrZero(pFiler->readDouble());
  actualWidth = finiteOrZero(pFiler->readDouble());
  contents = pFiler->readString();
  setTextStyleId(pFiler->readHardPointerId());
  if (version >= 22)
  {
    lineSpacingStyle = pFiler->readInt16();
    lineSpacingFactor = finiteOrZero(pFiler->readDouble());
    pFiler->readBool();
  }
  if (version >= 24)
  {
    backgroundFlags = OdUInt8(pFiler->readInt32());
    if ((backgroundFlags & kBackgroundFill) || (version >= 32 && (backgroundFlags & kTextFrame)))
    {
      backgroundScaleFactor = finiteOrZero(pFiler->readDouble());
      backgroundColor.dwgIn(pFiler);
      backgroundTransparency.serializeIn(OdUInt32(pFiler->readInt32()));
    }
  }
  columnType = 0;
  if (version >= 32 && pFiler->readBool())
  {
    columnDataVersion = pFiler->readInt16();
    columnDataFlag = pFiler->readBool();
    columnDataOwnerId = pFiler->readHardPointerId();
    pFiler->readInt32();
    pFiler->readVector3d();
    pFiler->readPoint3d();
    for (int i = 0; i < 4; ++i) pFiler->readDouble();
    columnType = pFiler->readInt16();
    if (columnType != 0)
    {
      const OdInt32 count = pFiler->readInt32();
      columnWidth = finiteOrZero(pFiler->readDouble());
      gutter = finiteOrZero(pFiler->readDouble());
      columnAutoHeight = pFiler->readBool();
      columnFlowReversed = pFiler->readBool();
      columnHeights.clear();
      if (!columnAutoHeight && columnType == OdDbMText::kDynamicColumns)
      {
        const OdInt16 heights = OdInt16(count);
        // A height count is never negative nor above the column limit.
        if (heights < 0 || heights > kMaxColumns) throw OdError(eObjectImproperlyRead);
        columnHeights.reserve(unsigned(heights));
        for (OdInt16 i = 0; i < heights; ++i) columnHeights.push_back(finiteOrZero(pFiler->readDouble()));
      }
      columnCount = oddbClampMTextColumnCount(columnType, count);
    }
  }
  if (pFiler->filerType() == OdDbFiler::kFileFiler) repairZeroHeight(pFiler, pMText);
}

void OdDbMTextImpl::writeDwgFields(OdDbDwgFiler* pFiler, const OdDbMText* pMText)
{
  const int version = pFiler->dwgVersion();
  pFiler->writePoint3d(location);
  pFiler->writeVector3d(onAxis(normal));
  pFiler->writeVector3d(direction);
  pFiler->writeDouble(width);
  if (version >= 26) pFiler->writeDouble(definedHeight);
  pFiler->writeDouble(textHeight);
  pFiler->writeInt16(attachment);
  pFiler->writeInt16(flowDirection);
  pFiler->writeDouble(actualHeight);
  pFiler->writeDouble(actualWidth);
  pFiler->writeString(version <= 26 ? oddbMTextContentsForOldFile(this, pMText->database()) : contents);
  pFiler->writeHardPointerId(textStyleId());
  if (version >= 22)
  {
    pFiler->writeInt16(lineSpacingStyle);
    pFiler->writeDouble(lineSpacingFactor);
    pFiler->writeBool(false);
  }
  if (version >= 24)
  {
    pFiler->writeInt32(OdInt32(backgroundFlags));
    if ((backgroundFlags & kBackgroundFill) || (version >= 32 && (backgroundFlags & kTextFrame)))
    {
      pFiler->writeDouble(backgroundScaleFactor);
      backgroundColor.dwgOut(pFiler);
      pFiler->writeInt32(OdInt32(backgroundTransparency.serializeOut()));
    }
  }
  if (version < 32) return;
  if (pFiler->filerType() == OdDbFiler::kFileFiler &&
      const_cast<OdDbMTextImpl*>(this)->isAnnotative(pMText))
  {
    pFiler->writeBool(false);
    return;
  }
  pFiler->writeBool(true);
  pFiler->writeInt16(columnDataVersion);
  pFiler->writeBool(columnDataFlag);
  pFiler->writeHardPointerId(columnDataOwnerId);
  pFiler->writeInt32(attachment);
  pFiler->writeVector3d(direction);
  pFiler->writePoint3d(location);
  pFiler->writeDouble(width);
  pFiler->writeDouble(definedHeight);
  pFiler->writeDouble(actualWidth);
  pFiler->writeDouble(actualHeight);
  pFiler->writeInt16(OdInt16(columnType));
  if (columnType == 0) return;
  pFiler->writeInt32(columnCount);
  pFiler->writeDouble(columnWidth);
  pFiler->writeDouble(gutter);
  pFiler->writeBool(columnAutoHeight);
  pFiler->writeBool(columnFlowReversed);
  if (!columnAutoHeight && columnType == OdDbMText::kDynamicColumns)
  {
    const OdInt16 heights = OdInt16(columnCount);
    for (OdInt16 i = 0; i < heights; ++i)
      pFiler->writeDouble(unsigned(i) < columnHeights.size() ? columnHeights[unsigned(i)] : 0.0);
  }
}

void OdDbMTextImpl::repairZeroHeight(OdDbFiler* pFiler, OdDbMText* pMText)
{
  if (textHeight != 0.0) return;
  OdDbDatabase* pDb = pMText->database();
  if (!pDb) pDb = pFiler->database();
  if (!pDb) return;
  const double size = pDb->getTEXTSIZE();
  if (OdAuditInfo* pAudit = pFiler->auditInfo())
  {
    OdString value, fix;
    value.format(L"Height (%g)", textHeight);
    fix.format(L"Set to %g", size);
    pAudit->printError(pMText, value, OdString(L"Not >0"), fix);
    pAudit->errorsFound(1);
    pAudit->errorsFixed(1);
  }
  textHeight = size;
}

OdResult OdDbMText::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  OdDbEntity::readDwgFields(pFiler);
  OdDbMTextImpl* pImpl = OdDbMTextImpl::getImpl(this);
  pImpl->clearCache();
  pImpl->readDwgFields(pFiler, this);
  return eOk;
}

void OdDbMText::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertOpenForRead();
  OdDbEntity::writeDwgFields(pFiler);
  OdDbMTextImpl::getImpl(this)->writeDwgFields(pFiler, this);
}

// ---------------------------------------------------------------------------
// DXF

void OdDbMTextImpl::readDxfFields(OdDbDxfFiler* pFiler, OdDbMText* pMText)
{
  const bool bag = isBag(pFiler);
  contents.empty();
  while (!pFiler->atEndOfSubclass())
  {
    const int code = pFiler->nextGroupCode();
    switch (code)
    {
      case 1:
      case 3:
        contents += pFiler->readString();
        break;
      case 7:
        setTextStyleByName(pFiler, pFiler->readString(), pMText);
        break;
      case 10:
      {
        OdGePoint3d p;
        pFiler->readPoint3d(p);
        if (bag)
          pMText->setLocation(finitePoint(p));
        else
          location = finitePoint(p);
        break;
      }
      case 11:
      {
        OdGeVector3d v;
        pFiler->readVector3d(v);
        // A vector of no length is repaired, never refused.
        if (bag && v.length() > 1e-10 && std::isfinite(v.length()))
          pMText->setDirection(v);
        else
          setDirectionChecked(v, fileAuditInfo(pFiler), pMText);
        break;
      }
      case 40:
      {
        const double h = finiteOrZero(pFiler->readDouble());
        // A height not above 0 never makes the read throw: the bag keeps
        // the height it had.
        if (!bag)
          textHeight = h;
        else if (h > 0.0)
          pMText->setTextHeight(h);
        break;
      }
      case 41:
      {
        const double w = finiteOrZero(pFiler->readDouble());
        if (bag)
          pMText->setWidth(w);
        else
          width = w;
        break;
      }
      case 42:
      {
        const double w = finiteOrZero(pFiler->readDouble());
        if (!bag) actualWidth = w;
        break;
      }
      case 43:
      {
        const double h = finiteOrZero(pFiler->readDouble());
        if (!bag) actualHeight = h;
        break;
      }
      case 44:
        lineSpacingFactor = finiteOrZero(pFiler->readDouble());
        break;
      case 45:
        backgroundScaleFactor = finiteOrZero(pFiler->readDouble());
        break;
      case 46:
      {
        const double h = finiteOrZero(pFiler->readDouble());
        if (bag)
          pMText->setDefinedHeight(h);
        else
          definedHeight = h;
        break;
      }
      case 50:
      {
        const double a = finiteOrZero(pFiler->readAngle());
        if (bag)
          pMText->setRotation(a);
        else
        {
          OdGeVector3d d(std::cos(a), std::sin(a), 0.0);
          d.transformBy(OdGeMatrix3d::planeToWorld(normal));
          direction = d;
        }
        break;
      }
      case 63:
        pFiler->pushBackItem();
        backgroundColor.dxfIn(pFiler, 1);
        break;
      case 71:
      {
        const OdInt16 a = pFiler->readInt16();
        const int value = (a < 1 || a > 9) ? 1 : a;
        if (bag)
          pMText->setAttachment(value);
        else
          attachment = OdUInt8(value);
        break;
      }
      case 72:
      {
        const OdInt16 f = pFiler->readInt16();
        flowDirection = OdUInt8((f <= 0 || f > 5) ? 5 : f);
        break;
      }
      case 73:
        lineSpacingStyle = pFiler->readInt16();
        break;
      case 90:
        backgroundFlags = OdUInt8(pFiler->readUInt32());
        break;
      case 210:
      {
        OdGeVector3d v;
        pFiler->readVector3d(v);
        setCheckedNormal(v, fileAuditInfo(pFiler), pMText);
        break;
      }
      case 441:
        backgroundTransparency.serializeIn(OdUInt32(pFiler->readInt32()));
        break;
      default:
        readCommonDxfGroup(pFiler, code);
        break;
    }
  }
  if (bag) return;
  if (pFiler->filerType() == OdDbFiler::kFileFiler && pFiler->atEmbeddedObjectStart()) readDxfEmbeddedObject(pFiler);
  repairZeroHeight(pFiler, pMText);
}

void OdDbMTextImpl::readDxfEmbeddedObject(OdDbDxfFiler* pFiler)
{
  OdInt32 count = 0;
  while (!pFiler->atEndOfSubclass())
  {
    const int code = pFiler->nextGroupCode();
    switch (code)
    {
      case 44:
        columnWidth = finiteOrZero(pFiler->readDouble());
        break;
      case 45:
        gutter = finiteOrZero(pFiler->readDouble());
        break;
      case 46:
      {
        const double h = finiteOrZero(pFiler->readDouble());
        // More heights than columns can exist are dropped.
        if (columnHeights.size() < unsigned(kMaxColumns)) columnHeights.push_back(h);
        break;
      }
      case 71:
        columnType = pFiler->readInt16();
        break;
      case 72:
        count = OdInt32(pFiler->readUInt16());
        columnHeights.clear();
        break;
      case 73:
        columnAutoHeight = pFiler->readInt16() != 0;
        break;
      case 74:
        columnFlowReversed = pFiler->readInt16() != 0;
        break;
      default:
        break;
    }
  }
  columnCount = columnType == 0 ? count : oddbClampMTextColumnCount(columnType, count);
}

void OdDbMTextImpl::writeDxfEmbeddedObject(OdDbDxfFiler* pFiler) const
{
  pFiler->writeUInt16(70, 1);
  pFiler->writeVector3d(10, direction);
  pFiler->writePoint3d(11, location);
  pFiler->writeDouble(40, width);
  pFiler->writeDouble(41, definedHeight);
  pFiler->writeDouble(42, actualWidth);
  pFiler->writeDouble(43, actualHeight);
  pFiler->writeInt16(71, OdInt16(columnType));
  // The column count, which readers take from this group; the heights
  // follow as they are kept.
  pFiler->writeUInt16(72, OdUInt16(columnCount));
  pFiler->writeDouble(44, columnWidth);
  pFiler->writeDouble(45, gutter);
  pFiler->writeInt16(73, columnAutoHeight ? 1 : 0);
  pFiler->writeInt16(74, columnFlowReversed ? 1 : 0);
  for (unsigned i = 0; i < columnHeights.size(); ++i) pFiler->writeDouble(46, columnHeights[i]);
}

void OdDbMTextImpl::writeDxfFields(OdDbDxfFiler* pFiler, const OdDbMText* pMText)
{
  const int version = pFiler->dwgVersion();
  const bool bag = isBag(pFiler);
  OdDbDatabase* pDb = pMText->database();
  if (!pDb) pDb = pFiler->database();
  if (bag)
  {
    pFiler->writePoint3d(10, pMText->location());
    pFiler->writeDouble(40, pMText->textHeight());
    pFiler->writeDouble(41, pMText->width());
    pFiler->writeDouble(46, pMText->definedHeight());
  }
  else
  {
    pFiler->writePoint3d(10, location);
    pFiler->writeDouble(40, textHeight < 1e-16 ? 0.0 : textHeight);
    pFiler->writeDouble(41, width);
    if (version >= 26) pFiler->writeDouble(46, definedHeight);
  }
  pFiler->writeInt16(71, bag ? OdInt16(pMText->attachment()) : OdInt16(attachment));
  pFiler->writeInt16(72, flowDirection);
  writeContentsChunks(pFiler, version <= 26 ? oddbMTextContentsForOldFile(this, pDb) : contents,
                      drawingCodePage(pDb));
  const OdDbObjectId styleId = textStyleId();
  if (pFiler->includesDefaultValues() || !pDb || styleId != pDb->firstTextStyleId())
    pFiler->writeString(7, textStyleName());
  if (bag)
  {
    pFiler->writeVector3d(210, normal, 16);
    pFiler->writeVector3d(11, pMText->direction(), 16);
    pFiler->writeDouble(42, pMText->actualWidth());
    pFiler->writeDouble(43, pMText->actualHeight());
    pFiler->writeAngle(50, pMText->rotation());
  }
  else
  {
    pFiler->writeVector3dIfNotDefault(210, normal, OdGeVector3d::kZAxis, 16);
    pFiler->writeVector3dIfNotDefault(11, direction, OdGeVector3d::kXAxis, 16);
  }
  if (version >= 22)
  {
    pFiler->writeInt16(73, lineSpacingStyle);
    pFiler->writeDouble(44, lineSpacingFactor);
    if (backgroundFlags != 0 && (bag || pFiler->filerType() == OdDbFiler::kCopyFiler))
    {
      pFiler->writeUInt32(90, backgroundFlags);
      if (backgroundFlags != kUseDrawingBackground)
      {
        backgroundColor.dxfOut(pFiler, 1);
        pFiler->writeDouble(45, backgroundScaleFactor);
        pFiler->writeInt32(441, OdInt32(backgroundTransparency.serializeOut()));
      }
    }
  }
  if (version >= 32 && columnType != 0 && pFiler->filerType() == OdDbFiler::kFileFiler)
  {
    pFiler->writeEmbeddedObjectStart();
    writeDxfEmbeddedObject(pFiler);
  }
}

OdResult OdDbMText::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbEntity::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (!pFiler->atSubclassMarker(OdString(kMTextMarker))) return eOk;
  OdDbMTextImpl* pImpl = OdDbMTextImpl::getImpl(this);
  pImpl->clearCache();
  pImpl->readDxfFields(pFiler, this);
  return eOk;
}

void OdDbMText::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertOpenForRead();
  OdDbEntity::writeDxfFields(pFiler);
  pFiler->writeSubclassMarker(OdString(kMTextMarker));
  OdDbMTextImpl::getImpl(this)->writeDxfFields(pFiler, this);
}
