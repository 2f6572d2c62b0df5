// Entities: the common data in DXF form (R13 and later, and the reduced R12 form) and the DXF entry points.
#include "DbAudit.h"
#include "DbBuiltInClasses.h"
#include "DbColorFiling.h"
#include "DbEntityBaseHelpers.h"
#include "DbEntityPendingServices.h"
#include "OdAuditInfo.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDxfFiler.h"
#include "OdDbEntity.h"
#include "OdDbEntityImpl.h"
#include "OdDbLayerTable.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableImpl.h"
#include "OdDbStub.h"
#include "OdError.h"
#include "OdRxOverrule.h"

namespace
{
const int kLastR12Version = 16;    // AC1009
const int kLastR14Version = 21;    // AC1014
const int kLastR2000Version = 23;  // AC1015
const int kLastR2004Version = 25;  // AC1018
const int kLastR2007Version = 27;  // AC1021

OdDbEntityImpl* entityImpl(const OdDbEntity* pEntity)
{
  return OdDbEntityImpl::getImpl(pEntity);
}

OdDbDatabase* databaseOf(const OdDbEntity* pEntity, OdDbFiler* pFiler)
{
  OdDbDatabase* pDb = entityImpl(pEntity)->m_pDatabase;
  return pDb ? pDb : pFiler->database();
}

OdDbDatabase* databaseOf(const OdDbEntityImpl* pImpl, OdDbFiler* pFiler)
{
  return pImpl->m_pDatabase ? pImpl->m_pDatabase : pFiler->database();
}

// The name of group 6, empty for the ByLayer linetype (no group).
OdString linetypeGroupName(OdDbEntityImpl* pImpl, OdDbDatabase* pDb, bool bUpperCase)
{
  const OdDbObjectId id = pImpl->linetypeId();
  if (!pDb || id.isNull() || id == oddbLinetypeByLayerIdOf(pDb)) return OdString();
  if (id == oddbLinetypeContinuousIdOf(pDb)) return OdString(bUpperCase ? L"CONTINUOUS" : L"Continuous");
  if (id == oddbLinetypeByBlockIdOf(pDb)) return OdString(bUpperCase ? L"BYBLOCK" : L"ByBlock");
  return oddbGetSymbolRecordName(id);
}

// Whether the class under which the entity is saved has a fixed DWG type
// within the range an R12 file can hold (1 to 37).
bool hasR12ObjectType(const OdRxClass* pClass)
{
  if (!pClass) return false;
  const OdString name = pClass->name();
  for (unsigned type = 1; type <= 37; ++type)
  {
    const OdDbBuiltInClassRow* pRow = oddbBuiltInClassRow(type);
    if (pRow && name == pRow->className) return true;
  }
  return false;
}

bool isBuiltInClass(const OdRxClass* pClass)
{
  const OdString name = pClass->name();
  const OdDbBuiltInClassRow* pRows = oddbBuiltInClassRows();
  for (int i = 0; i < kOdDbBuiltInClassCount; ++i)
    if (name == pRows[i].className) return true;
  return false;
}

// Proxy graphics go to DXF only for custom classes the drawing lists.
bool wantsProxyGraphics(const OdDbEntity* pEntity, OdDbDatabase* pDb)
{
  OdRxClass* pClass = pEntity->saveAsClass(pEntity->getRxClass());
  if (!pClass || !pDb) return false;
  for (const OdRxClass* p = pClass; p; p = p->parent())
    if (p->name() == L"AcDbProxyEntity") return false;
  if (isBuiltInClass(pClass)) return false;
  return OdDbDatabaseImpl::getImpl(pDb)->m_classDict.has(pClass->name());
}

OdDbObjectId findRecord(const OdDbObjectId& tableId, const OdString& name)
{
  OdDbObjectPtr pObject = tableId.openObject();
  OdDbSymbolTable* pTable = oddbObjectAs<OdDbSymbolTable>(pObject);
  return pTable ? pTable->getRecordId(name) : OdDbObjectId();
}

// The layer of that name, as findRecord finds it. Every entity read asks, so
// a layer table in memory (live, in place, of the plain layer table class,
// nothing overruling) is searched without being opened and closed, and the
// name asked last is answered again without a search.
OdDbObjectId findLayer(const OdDbObjectId& tableId, const OdString& name)
{
  const OdDbStub* pStub = tableId;
  if (!OdRxOverrule::isOverruling() && pStub && !tableId.isErased())
  {
    OdDbSymbolTableImpl* pImpl = oddbLoadedSymbolTableImpl(pStub);
    if (pImpl && pStub->object->getRxClass() == OdDbLayerTable::classDesc())
      return pImpl->getIdByNameRemembered(name);
  }
  return findRecord(tableId, name);
}
}  // namespace

// Writing -----------------------------------------------------------------------------------

void OdDbEntity::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbObject::writeDxfFields(pFiler);
  pFiler->writeSubclassMarker(OdString(L"AcDbEntity"));
  OdDbEntityImpl* pImpl = entityImpl(this);
  OdDbDatabase* pDb = databaseOf(this, pFiler);
  const int version = pFiler->dwgVersion();
  const bool bDefaults = pFiler->includesDefaultValues();

  // 67 (and 410 for the bag filer).
  if (pFiler->filerType() == OdDbFiler::kBagFiler)
  {
    OdString layoutName;
    const OdDbObjectId blockId = this->blockId();
    if (oddbLayoutNameOfBlock(blockId, layoutName))
    {
      pFiler->writeInt16(67, pDb && blockId == oddbModelSpaceIdOf(pDb) ? 0 : 1);
      pFiler->writeString(410, layoutName);
    }
    else
      pFiler->writeInt16(67, 0);
  }
  else if (pDb && !oddbPaperSpaceIdOf(pDb).isNull() && blockId() == oddbPaperSpaceIdOf(pDb))
    pFiler->writeInt16(67, 1);

  const OdDbObjectId layerId = pImpl->layerId();
  if (!layerId.isNull() && !layerId.isErased()) pFiler->writeString(8, oddbGetSymbolRecordName(layerId));

  const OdString linetypeName = linetypeGroupName(pImpl, pDb, version <= kLastR14Version);
  if (!linetypeName.isEmpty()) pFiler->writeString(6, linetypeName);

  if (version > kLastR2004Version)
  {
    const bool bByLayer = (pImpl->m_materialId.isNull() && pImpl->materialMode() == OdDbEntityImpl::kMaterialByLayer) ||
                          (pDb && pImpl->m_materialId == oddbMaterialOfModeIdOf(pDb, 0));
    if (!bByLayer || bDefaults) pFiler->writeObjectId(347, pImpl->materialId());
  }

  OdCmColor color = this->color();
  if (color.colorMethod() > OdCmEntityColor::kByColor && color.colorIndex() == 257) color.setColorIndex(256);
  if (!color.isByLayer() || bDefaults) color.dxfOut(pFiler);

  if (version > kLastR2000Version && (pImpl->m_transparency.serializeOut() >> 24) != 0)
    pFiler->writeInt32(440, OdInt32(pImpl->m_transparency.serializeOut()));
  if (pImpl->isInvisible()) pFiler->writeInt16(60, 1);
  pFiler->writeDoubleIfNotDefault(48, pImpl->m_linetypeScale, 1.0);

  if (version > kLastR14Version)
  {
    if (pImpl->m_lineWeightIndex != 29 || bDefaults)
      pFiler->writeInt16(370, OdInt16(oddbEntityLineWeight(pImpl->m_lineWeightIndex)));
    const int type = pImpl->plotStyleType();
    if (type == OdDb::kPlotStyleNameById)
      pFiler->writeObjectId(390, pImpl->plotStyleNameId());
    else if (type != OdDb::kPlotStyleNameByLayer)
      pFiler->writeInt16(380, OdInt16(type));
  }

  if (version > kLastR2004Version && (pImpl->shadowFlags() != 0 || bDefaults))
    pFiler->writeUInt8(284, OdUInt8(pImpl->shadowFlags()));

  if (wantsProxyGraphics(this, pDb))
  {
    OdBinaryData graphics;
    pImpl->saveProxyGraphics(this, graphics, version);
    if (!graphics.isEmpty())
    {
      if (version <= kLastR2007Version)
        pFiler->writeInt32(92, OdInt32(graphics.length()));
      else
        pFiler->writeInt64(160, OdInt64(graphics.length()));
      pFiler->writeBinaryChunk(310, graphics.asArrayPtr(), graphics.length());
    }
  }
}

void OdDbEntity::writeDxfFieldsR12(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbEntityImpl* pImpl = entityImpl(this);
  OdDbDatabase* pDb = databaseOf(this, pFiler);
  const int version = pFiler->dwgVersion();
  const OdDbObjectId id = pImpl->m_id;
  if (!id.isNull())
  {
    const bool bBlockBegin = getRxClass()->name() == L"AcDbBlockBegin";
    if (version > 13 || (version >= 12 && !bBlockBegin)) pFiler->writeHandle(5, id.getHandle());
  }
  // Paper space when walking up the owners meets it before model space.
  if (pDb)
  {
    const OdDbObjectId modelId = oddbModelSpaceIdOf(pDb);
    const OdDbObjectId paperId = oddbPaperSpaceIdOf(pDb);
    OdDbObjectId ownerId = pImpl->ownerId();
    for (int steps = 0; !ownerId.isNull() && steps < 1024; ++steps)
    {
      if (ownerId == modelId) break;
      if (ownerId == paperId)
      {
        pFiler->writeInt16(67, 1);
        break;
      }
      OdDbObjectPtr pOwner = ownerId.openObject(kOpenForRead, true);
      if (pOwner.isNull()) break;
      ownerId = pOwner->ownerId();
    }
  }
  pFiler->writeString(8, oddbGetSymbolRecordName(pImpl->layerId()));
  const OdString linetypeName = linetypeGroupName(pImpl, pDb, true);
  if (!linetypeName.isEmpty()) pFiler->writeString(6, linetypeName);
  if (pImpl->m_color.colorMethod() != OdCmEntityColor::kByLayer)
    pFiler->writeInt16(62, pImpl->m_color.colorIndex());
}

// Reading -----------------------------------------------------------------------------------

OdResult OdDbEntity::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult result = OdDbObject::readDxfFields(pFiler);
  if (result != eOk) return result;
  static const OdString kMarker(L"AcDbEntity");
  if (!pFiler->atSubclassMarker(kMarker)) return eOk;
  OdDbEntityImpl* pImpl = entityImpl(this);
  if (pFiler->filerType() == OdDbFiler::kFileFiler)
  {
    pImpl->m_explicitFlags = OdDbEntityImpl::kReadFromFile;
    OdDbDatabase* pDb = databaseOf(this, pFiler);
    // Model space is asked first: its id is kept by the database, while
    // paper space is looked up in the block table.
    const OdDbObjectId ownerId = pImpl->ownerId();
    if (pDb && !pImpl->m_id.isNull() && !ownerId.isNull() && ownerId != oddbModelSpaceIdOf(pDb) &&
        ownerId == oddbPaperSpaceIdOf(pDb))
      pImpl->setOwnerId(oddbModelSpaceIdOf(pDb));
  }
  OdBinaryData graphics;
  while (!pFiler->atEndOfSubclass())
  {
    const int code = pFiler->nextGroupCode();
    pImpl->readDxfField(this, pFiler, code, &graphics);
  }
  if (!graphics.isEmpty())
  {
    OdUInt8* pDest = pImpl->resizeValueArray(graphics.length());
    if (pDest) std::memcpy(pDest, graphics.asArrayPtr(), graphics.length());
  }
  return eOk;
}

OdResult OdDbEntity::readDxfFieldsR12(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  OdDbEntityImpl* pImpl = entityImpl(this);
  while (!pFiler->atEndOfObject() && !pFiler->atExtendedData())
  {
    const int code = pFiler->nextGroupCode();
    pImpl->readDxfField(this, pFiler, code, nullptr);
  }
  return eOk;
}

void OdDbEntityImpl::readDxfGroup(OdDbDxfFiler* pFiler, int groupCode)
{
  OdDbObjectImpl::readDxfGroup(pFiler, groupCode);
}

void OdDbEntityImpl::readDxfField(OdDbEntity* pEntity, OdDbDxfFiler* pFiler, int groupCode, OdBinaryData* pGraphics)
{
  OdDbDatabase* pDb = databaseOf(this, pFiler);
  switch (groupCode)
  {
    case 6:
    {
      const OdString name = pFiler->readString();
      if (!pDb) throw OdError(eNoDatabase);
      OdDbObjectId id = findRecord(pDb->getLinetypeTableId(), name);
      if (id.isNull())
      {
        id = oddbLinetypeByLayerIdOf(pDb);
        if (OdAuditInfo* pAudit = pFiler->auditInfo())
        {
          pAudit->errorsFound(1);
          pAudit->errorsFixed(1);
          OdString item, action;
          item.format(L"LineType name \"%ls\"", name.c_str());
          action.format(L"Set to default LineType \"%ls\"", L"ByLayer");
          pAudit->printError(pEntity, item, OdString(L"Invalid"), action);
        }
      }
      setLinetypeIdRaw(id);
      break;
    }
    case 8:
    {
      const OdString name = pFiler->readString();
      if (!pDb) break;
      if (name.isEmpty())
      {
        setLayerIdRaw(oddbLayerZeroIdOf(pDb), true);
        break;
      }
      OdDbObjectId id = findLayer(pDb->getLayerTableId(), name);
      if (id.isNull())
      {
        OdString trimmed = name;
        trimmed.trimLeft();
        trimmed.trimRight();
        if (!trimmed.isEmpty()) id = findLayer(pDb->getLayerTableId(), trimmed);
      }
      if (!id.isNull())
        setLayerIdRaw(id, true);
      else
        oddbResolveMissingLayer(this, pFiler, name);
      break;
    }
    case 39:
      setThickness(pFiler->readDouble());
      break;
    case 48:
      m_linetypeScale = pFiler->readDouble();
      break;
    case 60:
      setVisibilityRaw(pFiler->readInt16() != 0 ? OdDb::kInvisible : OdDb::kVisible, false);
      break;
    case 62:
    case 420:
    case 430:
    {
      pFiler->pushBackItem();
      OdCmColor color;
      color.dxfIn(pFiler);
      if (color.colorMethod() > OdCmEntityColor::kByColor && color.colorIndex() == 257) color.setColorIndex(256);
      m_color = color.entityColor();
      m_colorId = OdDbObjectId();
      if (!color.colorName().isEmpty()) oddbResolveColorName(this, pFiler, color.namesToKey());
      break;
    }
    case 67:
    {
      const OdInt16 space = pFiler->readInt16();
      if (!pDb || m_id.isNull()) break;
      const OdDbObjectId ownerId = this->ownerId();
      if (space != 0 && ownerId == oddbModelSpaceIdOf(pDb))
        setOwnerId(oddbPaperSpaceIdOf(pDb));
      else if (space == 0 && ownerId == oddbPaperSpaceIdOf(pDb))
        setOwnerId(oddbModelSpaceIdOf(pDb));
      break;
    }
    case 284:
      setShadowFlags(pFiler->readUInt8() & 3);
      break;
    case 310:
      if (pGraphics)
      {
        OdBinaryData chunk;
        pFiler->readBinaryChunk(chunk);
        pGraphics->append(chunk);
      }
      break;
    case 347:
      setMaterialIdRaw(pFiler->readObjectId(), true);
      break;
    case 348:
      setVisualStyleIdAt(0, pFiler->readObjectId());
      break;
    case 370:
    {
      // A value that is no lineweight of the table is kept as "none"; it reads
      // back as ByLayer.
      m_lineWeightIndex = oddbEntityLineWeightIndex(pFiler->readInt16());
      break;
    }
    case 380:
    {
      const OdInt16 type = pFiler->readInt16();
      // Only the four types exist; anything else is taken as ByLayer.
      m_plotStyleType = OdInt8(type >= 0 && type <= OdDb::kPlotStyleNameById ? type : 0);
      break;
    }
    case 390:
      m_plotStyleType = OdDb::kPlotStyleNameById;
      m_plotStyleNameId = pFiler->readObjectId();
      break;
    case 440:
    {
      const OdUInt32 word = OdUInt32(pFiler->readInt32());
      m_transparency = OdCmTransparency((word >> 24) <= 2 ? word : 0);
      break;
    }
    case 480:
    case 481:
      pFiler->readString();
      break;
    default:
      // Groups of the implementation's own (the owner link of a sequence end).
      readDxfGroup(pFiler, groupCode);
      break;
  }
}

// Entry points --------------------------------------------------------------------------------

OdResult OdDbEntity::dxfIn(OdDbDxfFiler* pFiler)
{
  if (pFiler->filerType() == OdDbFiler::kFileFiler)
  {
    OdDbDatabase* pDb = pFiler->database();
    if (pDb && isDatabaseResident()) entityImpl(this)->setOwnerId(oddbModelSpaceIdOf(pDb));
  }
  return OdDbObject::dxfIn(pFiler);
}

void OdDbEntity::dxfOut(OdDbDxfFiler* pFiler) const
{
  if (pFiler->dwgVersion() <= kLastR12Version && !hasR12ObjectType(saveAsClass(getRxClass()))) return;
  OdDbObject::dxfOut(pFiler);
}

bool oddbReadDxfNormalGroup(OdDbDxfFiler* pFiler, int code, bool bag, OdGeVector3d& normal)
{
  switch (code)
  {
    case 210:
      if (bag)
        pFiler->readVector3d(normal);
      else
        normal.x = pFiler->readDouble();
      return true;
    case 220:
      normal.y = pFiler->readDouble();
      return true;
    case 230:
      normal.z = pFiler->readDouble();
      return true;
    default:
      return false;
  }
}
