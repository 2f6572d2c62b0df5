// Entities: the common data in DWG form, for the file layouts of each version and for the in-memory filers.
#include <cstring>

#include "DbAudit.h"
#include "DbColorFiling.h"
#include "DbEntityBaseHelpers.h"
#include "OdAuditInfo.h"
#include "OdDbContextDataManager.h"
#include "OdDbDatabase.h"
#include "OdDbDwgFiler.h"
#include "OdDbEntity.h"
#include "OdDbEntityImpl.h"
#include "OdDbHostAppServices.h"
#include "OdDbLayerTableRecord.h"
#include "OdDbLinetypeTableRecord.h"
#include "OdError.h"
#include "OdError_DwgObjectImproperlyRead.h"
#include "OdInputLimits.h"


namespace
{
OdDbRelativePointerWriter g_pWriteRelative = nullptr;
}  // namespace

OdDbRelativePointerWriter oddbSetRelativePointerWriter(OdDbRelativePointerWriter pWriter)
{
  OdDbRelativePointerWriter pPrevious = g_pWriteRelative;
  g_pWriteRelative = pWriter;
  return pPrevious;
}

namespace
{
// Layout thresholds, as file version numbers.
const int kLastR14Version = 21;    // AC1014
const int kLastR2000Version = 23;  // AC1015
const int kLastR2004Version = 25;  // AC1018
const int kLastR2007Version = 27;  // AC1021

// The graphics data an in-memory filer carries is read in chunks: a damaged
// count fails at the end of the data instead of allocating what it claims.
const OdUInt32 kGraphicsChunk = 0x10000;

OdDbEntityImpl* entityImpl(const OdDbEntity* pEntity)
{
  return OdDbEntityImpl::getImpl(pEntity);
}

OdDbDatabase* databaseOf(const OdDbEntity* pEntity, OdDbFiler* pFiler)
{
  OdDbDatabase* pDb = entityImpl(pEntity)->m_pDatabase;
  return pDb ? pDb : pFiler->database();
}

void writeTwoBits(OdDbDwgFiler* pFiler, bool first, bool second)
{
  pFiler->writeBool(first);
  pFiler->writeBool(second);
}

// Two bits, the first as the high bit.
int readTwoBitsHighFirst(OdDbDwgFiler* pFiler)
{
  const int first = pFiler->readBool() ? 1 : 0;
  const int second = pFiler->readBool() ? 1 : 0;
  return first * 2 + second;
}

// A colour word from a file: one that the colour rules refuse becomes the
// colour of the index beside it (by layer when that is bad too).
OdCmEntityColor checkedColorWord(OdUInt32 word, OdInt16 index)
{
  OdCmEntityColor color;
  color.setColorMethod(OdCmEntityColor::kByLayer);
  try
  {
    color.setColor(word);
  }
  catch (const OdError&)
  {
    color.setColorMethod(OdCmEntityColor::kByLayer);
    if (OdUInt16(index) <= 257) color.setColorIndex(index);
  }
  return color;
}

// A transparency word from a file: by layer (method 0), by block (1) or an
// alpha (2); any other method is repaired to by layer.
OdCmTransparency checkedTransparency(OdUInt32 word)
{
  return OdCmTransparency((word >> 24) <= 2 ? word : 0);
}

// A lineweight index from a file; outside the table it means by layer.
OdInt8 checkedLineWeightIndex(OdUInt8 index)
{
  return index > 31 ? OdInt8(29) : OdInt8(index);
}

void reportInvalidReference(OdDbEntity* pEntity, OdDbDwgFiler* pFiler, const wchar_t* itemFormat,
                            const OdDbObjectId& id, const wchar_t* actionFormat, const wchar_t* defaultName,
                            OdResult warningCode)
{
  if (OdAuditInfo* pAudit = pFiler->auditInfo())
  {
    pAudit->errorsFound(1);
    pAudit->errorsFixed(1);
    OdString item, action;
    item.format(itemFormat, oddbIdToString(id).c_str());
    action.format(actionFormat, defaultName);
    pAudit->printError(pEntity, item, OdString(L"Invalid"), action);
    return;
  }
  OdDbDatabase* pDb = pEntity->database();
  if (pDb && pDb->appServices()) pDb->appServices()->warning(warningCode, pEntity->objectId());
}

bool isLayerRecord(const OdDbObjectId& id)
{
  if (id.isNull() || id.isErased()) return false;
  OdDbObjectPtr pObject = id.openObject();
  return oddbObjectAs<OdDbLayerTableRecord>(pObject) != nullptr;
}

bool isLinetypeRecord(const OdDbObjectId& id)
{
  if (id.isNull() || id.isErased()) return false;
  OdDbObjectPtr pObject = id.openObject();
  return oddbObjectAs<OdDbLinetypeTableRecord>(pObject) != nullptr;
}

// The layer and linetype read from a file: a valid one is stored, a missing
// one is repaired (layer "0", linetype ByLayer) and reported.
void storeFileLayer(OdDbEntity* pEntity, OdDbDwgFiler* pFiler, const OdDbObjectId& id)
{
  OdDbEntityImpl* pImpl = entityImpl(pEntity);
  if (isLayerRecord(id))
  {
    pImpl->setLayerIdRaw(id, false);
    return;
  }
  if (!pEntity->isDatabaseResident()) return;
  reportInvalidReference(pEntity, pFiler, L"Layer Id %ls", id, L"Set to default Layer \"%ls\"", L"0",
                         eInvalidLayer);
  pImpl->m_layerId = OdDbObjectId();
}

void storeFileLinetype(OdDbEntity* pEntity, OdDbDwgFiler* pFiler, const OdDbObjectId& id)
{
  OdDbEntityImpl* pImpl = entityImpl(pEntity);
  if (isLinetypeRecord(id))
  {
    pImpl->setLinetypeIdRaw(id);
    return;
  }
  if (!pEntity->isDatabaseResident()) return;
  reportInvalidReference(pEntity, pFiler, L"LineType Id %ls", id, L"Set to default LineType \"%ls\"", L"ByLayer",
                         eUndefinedLineType);
  OdDbDatabase* pDb = databaseOf(pEntity, pFiler);
  pImpl->m_linetypeId = pDb ? oddbLinetypeByLayerIdOf(pDb) : OdDbObjectId();
}

bool isMaterialOfMode(OdDbEntityImpl* pImpl, OdDbDatabase* pDb, int mode)
{
  if (pImpl->m_materialId.isNull()) return pImpl->materialMode() == mode;
  if (!pDb) return false;
  switch (mode)
  {
    case OdDbEntityImpl::kMaterialByLayer:
      return pImpl->m_materialId == oddbMaterialOfModeIdOf(pDb, 0);
    case OdDbEntityImpl::kMaterialByBlock:
      return pImpl->m_materialId == oddbMaterialOfModeIdOf(pDb, 1);
    default:
      return pImpl->m_materialId == oddbMaterialOfModeIdOf(pDb, 2);
  }
}

// The file layout -----------------------------------------------------------------------

void writeFileFields(const OdDbEntity* pEntity, OdDbDwgFiler* pFiler)
{
  OdDbEntityImpl* pImpl = entityImpl(pEntity);
  OdDbDatabase* pDb = databaseOf(pEntity, pFiler);
  const int version = pFiler->dwgVersion();
  const OdDbObjectId ownerId = pImpl->ownerId();

  // 1. Entity mode.
  if (pDb && !ownerId.isNull() && ownerId == oddbModelSpaceIdOf(pDb))
  {
    writeTwoBits(pFiler, true, false);
    pImpl->writeReactorsAndXDict(pFiler);
  }
  else if (pDb && !ownerId.isNull() && ownerId == oddbPaperSpaceIdOf(pDb))
  {
    writeTwoBits(pFiler, false, true);
    pImpl->writeReactorsAndXDict(pFiler);
  }
  else
  {
    writeTwoBits(pFiler, false, false);
    pEntity->OdDbObject::writeDwgFields(pFiler);
  }

  const OdDbObjectId byLayerLinetype = pDb ? oddbLinetypeByLayerIdOf(pDb) : OdDbObjectId();
  const OdDbObjectId linetypeId = pImpl->linetypeId();
  // 2. Layer and linetype of the older layouts.
  if (version <= kLastR14Version)
  {
    pFiler->writeHardPointerId(pImpl->layerId());
    const bool bByLayer = pImpl->m_linetypeId.isNull() || pImpl->m_linetypeId == byLayerLinetype;
    pFiler->writeBool(bByLayer);
    if (!bByLayer) pFiler->writeHardPointerId(linetypeId);
  }

  // 3. The entity chain of R13-R2000 blocks.
  if (version <= kLastR2000Version)
  {
    if (pEntity->isDatabaseResident())
    {
      const OdSharedPtr<OdDbEntityLinks> links = pImpl->takeEntityLinks();
      const OdDbObjectId prevId = links.isNull() ? OdDbObjectId() : links->m_prevId;
      const OdDbObjectId nextId = links.isNull() ? OdDbObjectId() : links->m_nextId;
      const OdUInt64 handle = OdUInt64(pImpl->m_id.getHandle());
      const bool bNoLinks =
          OdUInt64(prevId.getHandle()) == handle - 1 && OdUInt64(nextId.getHandle()) == handle + 1;
      pFiler->writeBool(bNoLinks);
      if (!bNoLinks)
      {
        if (g_pWriteRelative && g_pWriteRelative(pFiler, pImpl->m_id, prevId))
        {
          g_pWriteRelative(pFiler, pImpl->m_id, nextId);
        }
        else
        {
          pFiler->writeSoftPointerId(prevId);
          pFiler->writeSoftPointerId(nextId);
        }
      }
    }
    else
    {
      pFiler->writeInt32(0);
      pFiler->writeInt32(0);
    }
  }

  // 4. Colour.
  if (version > kLastR2000Version)
  {
    OdUInt16 word = OdUInt16(pImpl->m_color.colorIndex()) & 0x1FF;
    if ((pImpl->m_transparency.serializeOut() >> 24) != 0) word |= 0x2000;
    const bool bBookColor = !pImpl->m_colorId.isNull() && !pImpl->m_colorId.isErased();
    if (bBookColor)
      word |= 0xC000;
    else if (pImpl->m_color.colorMethod() == OdCmEntityColor::kByColor ||
             pImpl->m_color.colorMethod() == OdCmEntityColor::kByPen)
      word |= 0x8000;
    pFiler->writeInt16(OdInt16(word));
    if (word & 0x8000)
    {
      if (word & 0x4000)
        pFiler->writeHardPointerId(pImpl->m_colorId);
      else
        pFiler->writeInt32(OdInt32(pImpl->m_color.color()));
    }
    if (word & 0x2000) pFiler->writeInt32(OdInt32(pImpl->m_transparency.serializeOut()));
  }
  else
    pFiler->writeInt16(pImpl->m_color.colorIndex());

  // 5-6.
  pFiler->writeDouble(pImpl->m_linetypeScale);
  if (version <= kLastR14Version)
  {
    pFiler->writeInt16(pImpl->isInvisible() ? 1 : 0);
    return;
  }

  // 7-8. Layer and linetype.
  pFiler->writeHardPointerId(pImpl->layerId());
  if (pImpl->m_linetypeId.isNull() || linetypeId == byLayerLinetype)
    writeTwoBits(pFiler, false, false);
  else if (pDb && linetypeId == oddbLinetypeByBlockIdOf(pDb))
    writeTwoBits(pFiler, false, true);
  else if (pDb && linetypeId == oddbLinetypeContinuousIdOf(pDb))
    writeTwoBits(pFiler, true, false);
  else
  {
    writeTwoBits(pFiler, true, true);
    pFiler->writeHardPointerId(linetypeId);
  }

  // 9. Material and shadows.
  if (version > kLastR2004Version)
  {
    if (isMaterialOfMode(pImpl, pDb, OdDbEntityImpl::kMaterialByLayer))
      writeTwoBits(pFiler, false, false);
    else if (isMaterialOfMode(pImpl, pDb, OdDbEntityImpl::kMaterialByBlock))
      writeTwoBits(pFiler, false, true);
    else if (isMaterialOfMode(pImpl, pDb, OdDbEntityImpl::kMaterialGlobal))
      writeTwoBits(pFiler, true, false);
    else
    {
      writeTwoBits(pFiler, true, true);
      pFiler->writeHardPointerId(pImpl->materialId());
    }
    pFiler->writeUInt8(OdUInt8(pImpl->shadowFlags()));
  }

  // 10. Plot style; the first bit is the low one.
  const int type = pImpl->plotStyleType();
  writeTwoBits(pFiler, (type & 1) != 0, (type & 2) != 0);
  if (type == OdDb::kPlotStyleNameById) pFiler->writeHardPointerId(pImpl->plotStyleNameId());

  // 11. Visual styles.
  if (version > kLastR2007Version)
  {
    for (int kind = 0; kind < 3; ++kind)
    {
      const OdDbObjectId id = pImpl->visualStyleIdAt(kind);
      pFiler->writeBool(!id.isNull());
      if (!id.isNull()) pFiler->writeHardPointerId(id);
    }
  }

  // 12.
  pFiler->writeInt16(pImpl->isInvisible() ? 1 : 0);
  pFiler->writeInt8(pImpl->m_lineWeightIndex);
}

void readFileFields(OdDbEntity* pEntity, OdDbDwgFiler* pFiler)
{
  OdDbEntityImpl* pImpl = entityImpl(pEntity);
  OdDbDatabase* pDb = databaseOf(pEntity, pFiler);
  const int version = pFiler->dwgVersion();
  pImpl->m_explicitFlags = OdDbEntityImpl::kReadFromFile;

  // Entity mode.
  const int mode = readTwoBitsHighFirst(pFiler);
  if (mode == 0)
    pEntity->OdDbObject::readDwgFields(pFiler);
  else
  {
    if (pDb && !pImpl->m_id.isNull())
      pImpl->setOwnerId(mode == 2 ? oddbModelSpaceIdOf(pDb) : oddbPaperSpaceIdOf(pDb));
    pImpl->readReactorsAndXDict(pFiler);
  }

  OdDbObjectId fileLayerId, fileLinetypeId;
  bool bHaveLinetype = false;
  if (version <= kLastR14Version)
  {
    fileLayerId = pFiler->readHardPointerId();
    if (pFiler->readBool())
      fileLinetypeId = pDb ? oddbLinetypeByLayerIdOf(pDb) : OdDbObjectId();
    else
      fileLinetypeId = pFiler->readHardPointerId();
    bHaveLinetype = true;
  }

  if (version <= kLastR2000Version)
  {
    if (pEntity->isDatabaseResident())
    {
      OdDbObjectId prevId, nextId;
      if (pFiler->readBool())
      {
        const OdUInt64 handle = OdUInt64(pImpl->m_id.getHandle());
        if (pDb)
        {
          if (handle > 1) prevId = pDb->idFromHandle(OdDbHandle(handle - 1), false);
          if (handle < OdInputLimits::kMaxFileHandle) nextId = pDb->idFromHandle(OdDbHandle(handle + 1), false);
        }
      }
      else
      {
        prevId = pFiler->readSoftPointerId();
        nextId = pFiler->readSoftPointerId();
      }
      pImpl->setEntityLinks(prevId, nextId);
      const OdDbObjectId storedNext = pImpl->nextEntityId();
      if (!storedNext.isNull()) pFiler->addReference(storedNext, OdDbDwgFiler::kSoftOwnershipRef);
    }
    else
    {
      pFiler->readInt32();
      pFiler->readInt32();
    }
  }

  // Colour.
  const OdInt16 word = pFiler->readInt16();
  if (version > kLastR2000Version)
  {
    OdInt16 index = OdInt16(word & 0x1FF);
    oddbFixColorIndex(index, pFiler, pEntity);
    pImpl->m_color.setColorIndex(index);
    pImpl->m_colorId = OdDbObjectId();
    if (word & 0x8000)
    {
      if (word & 0x4000)
        pImpl->m_colorId = pFiler->readHardPointerId();
      else
        pImpl->m_color = checkedColorWord(OdUInt32(pFiler->readInt32()), index);
    }
    if (word & 0x2000) pImpl->m_transparency = checkedTransparency(OdUInt32(pFiler->readInt32()));
  }
  else
  {
    OdInt16 index = word;
    oddbFixColorIndex(index, pFiler, pEntity);
    pImpl->m_color.setColorIndex(index);
    pImpl->m_colorId = OdDbObjectId();
  }

  pImpl->m_linetypeScale = pFiler->readDouble();
  if (version <= kLastR14Version)
  {
    pImpl->setVisibilityRaw((pFiler->readInt16() & 1) ? OdDb::kInvisible : OdDb::kVisible, false);
  }
  else
  {
    fileLayerId = pFiler->readHardPointerId();
    switch (readTwoBitsHighFirst(pFiler))
    {
      case 0:
        fileLinetypeId = pDb ? oddbLinetypeByLayerIdOf(pDb) : OdDbObjectId();
        break;
      case 1:
        fileLinetypeId = pDb ? oddbLinetypeByBlockIdOf(pDb) : OdDbObjectId();
        break;
      case 2:
        fileLinetypeId = pDb ? oddbLinetypeContinuousIdOf(pDb) : OdDbObjectId();
        break;
      default:
        fileLinetypeId = pFiler->readHardPointerId();
        break;
    }
    bHaveLinetype = true;
    if (version > kLastR2004Version)
    {
      const int materialFlags = readTwoBitsHighFirst(pFiler);
      pImpl->m_materialId = materialFlags == 3 ? pFiler->readHardPointerId() : OdDbObjectId();
      pImpl->setMaterialMode(materialFlags);
      pImpl->setShadowFlags(pFiler->readUInt8() & 3);
    }
    const int first = pFiler->readBool() ? 1 : 0;
    const int type = first + (pFiler->readBool() ? 2 : 0);
    pImpl->m_plotStyleType = OdInt8(type);
    pImpl->m_plotStyleNameId = type == OdDb::kPlotStyleNameById ? pFiler->readHardPointerId() : OdDbObjectId();
    if (version > kLastR2007Version)
    {
      for (int kind = 0; kind < 3; ++kind)
        pImpl->setVisualStyleIdAt(kind, pFiler->readBool() ? pFiler->readHardPointerId() : OdDbObjectId());
    }
    pImpl->setVisibilityRaw((pFiler->readInt16() & 1) ? OdDb::kInvisible : OdDb::kVisible, false);
    pImpl->m_lineWeightIndex = checkedLineWeightIndex(pFiler->readUInt8());
  }

  storeFileLayer(pEntity, pFiler, fileLayerId);
  if (bHaveLinetype) storeFileLinetype(pEntity, pFiler, fileLinetypeId);
}

// The in-memory filers ------------------------------------------------------------------

void writeGraphics(const OdDbEntityImpl* pImpl, OdDbDwgFiler* pFiler)
{
  OdUInt32 n = 0;
  const OdUInt8* p = pImpl->valueArray(&n);
  pFiler->writeInt32(OdInt32(n));
  if (n) pFiler->writeBytes(p, n);
}

void readGraphics(OdDbEntityImpl* pImpl, OdDbDwgFiler* pFiler)
{
  const OdInt32 n = pFiler->readInt32();
  if (n < 0) throw OdError_DwgObjectImproperlyRead();
  OdBinaryData bytes;
  while (bytes.length() < OdUInt32(n))
  {
    const OdUInt32 start = bytes.length();
    const OdUInt32 count = OdUInt32(n) - start < kGraphicsChunk ? OdUInt32(n) - start : kGraphicsChunk;
    bytes.resize(start + count);
    pFiler->readBytes(bytes.begin() + start, count);
  }
  OdUInt8* pDest = pImpl->resizeValueArray(bytes.length());
  if (pDest) std::memcpy(pDest, bytes.asArrayPtr(), bytes.length());
}

void writeOtherFields(const OdDbEntity* pEntity, OdDbDwgFiler* pFiler)
{
  OdDbEntityImpl* pImpl = entityImpl(pEntity);
  pEntity->OdDbObject::writeDwgFields(pFiler);
  pFiler->writeHardPointerId(pImpl->m_colorId);
  pFiler->writeInt32(OdInt32(pImpl->m_color.color()));
  pFiler->writeInt32(OdInt32(pImpl->m_transparency.serializeOut()));
  pFiler->writeDouble(pImpl->m_linetypeScale);
  pFiler->writeHardPointerId(pImpl->layerId());
  pFiler->writeHardPointerId(pImpl->linetypeId());
  pFiler->writeUInt8(OdUInt8(pImpl->m_plotStyleType));
  pFiler->writeHardPointerId(pImpl->m_plotStyleNameId);
  for (int kind = 0; kind < 3; ++kind) pFiler->writeHardPointerId(pImpl->visualStyleIdAt(kind));
  pFiler->writeHardPointerId(pImpl->m_materialId);
  pFiler->writeInt16(OdInt16(pImpl->m_entityFlags & 0x1F));
  pFiler->writeUInt8(OdUInt8(pImpl->m_lineWeightIndex));
  pFiler->writeUInt8(pImpl->m_explicitFlags);
  switch (pFiler->filerType())
  {
    case OdDbFiler::kPageFiler:
      pFiler->writeSoftPointerId(pImpl->prevEntityId());
      pFiler->writeSoftPointerId(pImpl->nextEntityId());
      writeGraphics(pImpl, pFiler);
      break;
    case OdDbFiler::kCopyFiler:
    case OdDbFiler::kUndoFiler:
    case OdDbFiler::kBagFiler:
    case OdDbFiler::kDeepCloneFiler:
    case OdDbFiler::kWblockCloneFiler:
      writeGraphics(pImpl, pFiler);
      break;
    default:
      break;
  }
  OdDbContextDataManager* pManager = pImpl->contextDataManager();
  pFiler->writeBool(pManager != nullptr);
  if (pManager) pManager->writeDwgFields(pFiler);
}

void readOtherFields(OdDbEntity* pEntity, OdDbDwgFiler* pFiler)
{
  OdDbEntityImpl* pImpl = entityImpl(pEntity);
  pEntity->OdDbObject::readDwgFields(pFiler);
  pImpl->m_colorId = pFiler->readHardPointerId();
  const OdUInt32 colorWord = OdUInt32(pFiler->readInt32());
  pImpl->m_color = checkedColorWord(colorWord, 256);
  pImpl->m_transparency = checkedTransparency(OdUInt32(pFiler->readInt32()));
  pImpl->m_linetypeScale = pFiler->readDouble();
  pImpl->m_layerId = pFiler->readHardPointerId();
  pImpl->m_linetypeId = pFiler->readHardPointerId();
  const OdUInt8 type = pFiler->readUInt8();
  pImpl->m_plotStyleType = OdInt8(type > OdDb::kPlotStyleNameById ? 0 : type);
  pImpl->m_plotStyleNameId = pFiler->readHardPointerId();
  for (int kind = 0; kind < 3; ++kind) pImpl->setVisualStyleIdRaw(pFiler->readHardPointerId(), kind, false);
  pImpl->m_materialId = pFiler->readHardPointerId();
  const OdUInt8 flags = OdUInt8(pFiler->readInt16());
  pImpl->m_entityFlags = OdUInt8((pImpl->m_entityFlags & ~OdDbEntityImpl::kCopiedFlags) |
                                 (flags & OdDbEntityImpl::kCopiedFlags));
  pImpl->m_lineWeightIndex = checkedLineWeightIndex(pFiler->readUInt8());
  pImpl->m_explicitFlags = pFiler->readUInt8();
  switch (pFiler->filerType())
  {
    case OdDbFiler::kPageFiler:
    {
      const OdDbObjectId prevId = pFiler->readSoftPointerId();
      const OdDbObjectId nextId = pFiler->readSoftPointerId();
      if (!prevId.isNull() || !nextId.isNull()) pImpl->setEntityLinks(prevId, nextId);
      readGraphics(pImpl, pFiler);
      break;
    }
    case OdDbFiler::kCopyFiler:
    case OdDbFiler::kUndoFiler:
    case OdDbFiler::kBagFiler:
    case OdDbFiler::kDeepCloneFiler:
    case OdDbFiler::kWblockCloneFiler:
      readGraphics(pImpl, pFiler);
      break;
    default:
      break;
  }
  if (pFiler->readBool())
  {
    if (OdDbContextDataManager* pManager = pImpl->contextDataManager()) pManager->readDwgFields(pFiler);
  }
}
}  // namespace

OdResult OdDbEntity::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  if (pFiler->filerType() == OdDbFiler::kFileFiler)
    readFileFields(this, pFiler);
  else
    readOtherFields(this, pFiler);
  return eOk;
}

void OdDbEntity::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  if (pFiler->filerType() == OdDbFiler::kFileFiler)
    writeFileFields(this, pFiler);
  else
    writeOtherFields(this, pFiler);
}

// The graphics data ------------------------------------------------------------------------

OdUInt8* OdDbEntityImpl::resizeValueArray(OdUInt32 n)
{
  m_graphicsData.resize(n);
  // begin() makes a shared buffer private first.
  return n ? m_graphicsData.begin() : nullptr;
}

const OdUInt8* OdDbEntityImpl::valueArray(OdUInt32* pLength) const
{
  if (pLength) *pLength = m_graphicsData.length();
  return m_graphicsData.asArrayPtr();
}

void OdDbEntityImpl::saveProxyGraphics(const OdDbEntity*, OdBinaryData& buffer, int)
{
  OdUInt32 n = 0;
  const OdUInt8* p = valueArray(&n);
  buffer.resize(n);
  if (n) std::memcpy(buffer.begin(), p, n);
}
