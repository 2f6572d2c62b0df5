// Entities: the common properties, their raw setters, database defaults and copying between entities.
#include "DbEntityMaterialMapper.h"
#include "DbEntityBaseHelpers.h"
#include "DbEntityPlotStyles.h"
#include "DbLineWeights.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbDictionaryWithDefault.h"
#include "OdDbAnnotativeObjectPEImpl.h"
#include "OdDbContextDataManager.h"
#include "OdDbEntity.h"
#include "OdDbEntityImpl.h"
#include "OdDbLayerTableRecord.h"
#include "OdDbMaterial.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableImpl.h"
#include "OdError.h"
#include "Gi/OdGiMapper.h"

// Stand-ins -------------------------------------------------------------------------

bool oddbColorBookColorOf(const OdDbObjectId&, OdCmColor*)
{
  return false;
}

OdDbObjectId oddbColorBookIdFor(OdDbDatabase*, const OdString&, const OdCmEntityColor&)
{
  return OdDbObjectId();
}

bool oddbIsHiddenLayer(const OdDbObjectId& layerId)
{
  if (layerId.isNull()) return false;
  OdDbObjectPtr pObject = layerId.openObject(kOpenForRead, true);
  if (pObject.isNull() || !pObject->getRxClass()->isDerivedFrom(OdDbLayerTableRecord::classDesc())) return false;
  const OdString name = oddbGetSymbolRecordName(layerId);
  return !name.isEmpty() && name.c_str()[0] == L'*';
}

namespace
{
template <class F>
OdDbObjectId quietId(OdDbDatabase* pDb, F query)
{
  if (!pDb) return OdDbObjectId();
  try
  {
    return query(pDb);
  }
  catch (const OdError&)
  {
    return OdDbObjectId();
  }
}
}  // namespace

OdDbObjectId oddbLayerZeroIdOf(OdDbDatabase* pDb)
{
  return quietId(pDb, [](OdDbDatabase* p) { return p->getLayerZeroId(); });
}
OdDbObjectId oddbLinetypeByBlockIdOf(OdDbDatabase* pDb)
{
  return quietId(pDb, [](OdDbDatabase* p) { return p->getLinetypeByBlockId(); });
}
OdDbObjectId oddbLinetypeContinuousIdOf(OdDbDatabase* pDb)
{
  return quietId(pDb, [](OdDbDatabase* p) { return p->getLinetypeContinuousId(); });
}
OdDbObjectId oddbModelSpaceIdOf(OdDbDatabase* pDb)
{
  return quietId(pDb, [](OdDbDatabase* p) { return p->getModelSpaceId(); });
}
OdDbObjectId oddbPaperSpaceIdOf(OdDbDatabase* pDb)
{
  return quietId(pDb, [](OdDbDatabase* p) { return p->getPaperSpaceId(); });
}
OdDbObjectId oddbMaterialOfModeIdOf(OdDbDatabase* pDb, int mode)
{
  switch (mode)
  {
    case 0:
      return quietId(pDb, [](OdDbDatabase* p) { return p->byLayerMaterialId(); });
    case 1:
      return quietId(pDb, [](OdDbDatabase* p) { return p->byBlockMaterialId(); });
    case 2:
      return quietId(pDb, [](OdDbDatabase* p) { return p->globalMaterialId(); });
    default:
      return OdDbObjectId();
  }
}

// Lineweights ---------------------------------------------------------------------------

OdDb::LineWeight oddbEntityLineWeight(OdInt8 index)
{
  return OdDb::LineWeight(oddbLineWeightFromIndex(OdUInt8(index)));
}

OdInt8 oddbEntityLineWeightIndex(OdInt32 lineWeight)
{
  const int index = oddbLineWeightIndex(lineWeight);
  return index < 0 ? OdInt8(-1) : OdInt8(index);
}

// The implementation record ------------------------------------------------------------

OdDbEntityImpl::OdDbEntityImpl()
{
  m_color.setColorMethod(OdCmEntityColor::kByLayer);
  setFlag(kModified);
}

// What few entities carry, kept apart from the common entity data.
struct OdDbEntityRareData
{
  OdDbObjectId visualStyleIds[3];
  // Kept only between reading or writing the R13-R15 layout and the use the
  // owning block makes of the chain.
  OdSharedPtr<OdDbEntityLinks> entityLinks;
  // Annotation-scale context data of entities that keep it here.
  std::unique_ptr<OdDbContextDataManager> pContextDataManager;
  OdSharedPtr<OdGiMapper> pMaterialMapper;
};

OdDbEntityImpl::~OdDbEntityImpl() = default;

OdDbEntityRareData& OdDbEntityImpl::rareData()
{
  if (!m_pRare) m_pRare.reset(new OdDbEntityRareData);
  return *m_pRare;
}

OdDbObjectId OdDbEntityImpl::visualStyleIdAt(int kind) const
{
  return m_pRare ? m_pRare->visualStyleIds[kind] : OdDbObjectId();
}

void OdDbEntityImpl::setVisualStyleIdAt(int kind, const OdDbObjectId& id)
{
  if (!m_pRare && id.isNull()) return;
  rareData().visualStyleIds[kind] = id;
}

void OdDbEntityImpl::setContextDataManager(OdDbContextDataManager* pManager)
{
  if (!m_pRare && !pManager) return;
  rareData().pContextDataManager.reset(pManager);
}

const OdGiMapper* OdDbEntityImpl::cachedMaterialMapper() const
{
  return m_pRare ? m_pRare->pMaterialMapper.get() : nullptr;
}

void OdDbEntityImpl::setCachedMaterialMapper(const OdGiMapper* pMapper)
{
  if (!m_pRare && !pMapper) return;
  rareData().pMaterialMapper =
      pMapper ? OdSharedPtr<OdGiMapper>(new OdGiMapper(*pMapper)) : OdSharedPtr<OdGiMapper>();
}

bool OdDbEntityImpl::hasNoEntityLinks() const
{
  return !m_pRare || m_pRare->entityLinks.isNull();
}

// The entity chain links ------------------------------------------------------------------

void OdDbEntityImpl::setEntityLinks(const OdDbObjectId& prevId, const OdDbObjectId& nextId)
{
  // A link to the entity itself would make every walk along the chain stop
  // here or go round for ever: it is dropped.
  const OdDbObjectId prev = !m_id.isNull() && prevId == m_id ? OdDbObjectId() : prevId;
  const OdDbObjectId next = !m_id.isNull() && nextId == m_id ? OdDbObjectId() : nextId;
  if (prev.isNull() && next.isNull())
  {
    if (m_pRare) m_pRare->entityLinks = OdSharedPtr<OdDbEntityLinks>();
    return;
  }
  // A record someone else took a copy of keeps its values.
  OdSharedPtr<OdDbEntityLinks>& links = rareData().entityLinks;
  if (links.isNull() || links.refCount() > 1) links = OdSharedPtr<OdDbEntityLinks>(new OdDbEntityLinks);
  links->m_prevId = prev;
  links->m_nextId = next;
}

OdSharedPtr<OdDbEntityLinks> OdDbEntityImpl::takeEntityLinks()
{
  if (!m_pRare) return OdSharedPtr<OdDbEntityLinks>();
  OdSharedPtr<OdDbEntityLinks> links = m_pRare->entityLinks;
  m_pRare->entityLinks = OdSharedPtr<OdDbEntityLinks>();
  return links;
}

OdDbObjectId OdDbEntityImpl::prevEntityId() const
{
  return hasNoEntityLinks() ? OdDbObjectId() : m_pRare->entityLinks->m_prevId;
}

OdDbObjectId OdDbEntityImpl::nextEntityId() const
{
  return hasNoEntityLinks() ? OdDbObjectId() : m_pRare->entityLinks->m_nextId;
}

void OdDbEntityImpl::setModifiedNotified(bool bSet)
{
  OdDbObjectImpl::setModifiedNotified(bSet);
  if (!bSet) return;
  setFlag(kModified);
  m_entityFlags &= OdUInt8(~(kMaterialMapperCached | kDgnModifiersAsked | kHasDgnModifiers));
}

OdDbContextDataManager* OdDbEntityImpl::contextDataManager()
{
  return m_pRare ? m_pRare->pContextDataManager.get() : nullptr;
}

OdDbObjectId OdDbEntityImpl::layerId()
{
  if (!m_layerId.isNull() || !m_pDatabase) return m_layerId;
  const OdDbObjectId zeroId = oddbLayerZeroIdOf(m_pDatabase);
  if (!zeroId.isNull() && zeroId.database() == m_pDatabase) m_layerId = zeroId;
  return zeroId;
}

OdDbObjectId OdDbEntityImpl::linetypeId()
{
  return PlotStyleRef<OdDbObjectImpl>::linetypeId();
}

OdDbObjectId OdDbEntityImpl::materialId()
{
  if (!m_materialId.isNull() || !m_pDatabase) return m_materialId;
  const OdDbObjectId id = oddbMaterialOfModeIdOf(m_pDatabase, materialMode());
  if (!id.isNull() && id.database() == m_pDatabase) m_materialId = id;
  return id;
}

OdDbObjectId OdDbEntityImpl::plotStyleNameId()
{
  if (!m_plotStyleNameId.isNull() || !m_pDatabase) return m_plotStyleNameId;
  const OdDbObjectId dictId = m_pDatabase->getPlotStyleNameDictionaryId(false);
  OdDbObjectPtr pObject = dictId.openObject();
  OdDbDictionaryWithDefault* pNames = oddbObjectAs<OdDbDictionaryWithDefault>(pObject);
  if (!pNames) return OdDbObjectId();
  const OdDbObjectId id = pNames->defaultId();
  if (!id.isNull() && id.database() == m_pDatabase) m_plotStyleNameId = id;
  return id;
}

void OdDbEntityImpl::setPlotStyleType(int type)
{
  m_plotStyleType = OdInt8(type);
  m_explicitFlags |= kPlotStyleSet;
}

void OdDbEntityImpl::setColorIndexRaw(OdUInt16 colorIndex, bool doSubents)
{
  m_color.setColorIndex(OdInt16(colorIndex));
  m_colorId = OdDbObjectId();
  m_explicitFlags |= kColorSet;
  if (doSubents)
    oddbForEachSubEntity(this, [&](OdDbEntity* p) { p->setColorIndex(colorIndex, false); });
}

void OdDbEntityImpl::setColorRaw(const OdCmColor& color, bool doSubents)
{
  m_color = color.entityColor();
  m_colorId = OdDbObjectId();
  const OdString key = color.namesToKey();
  if (!key.isEmpty() && m_pDatabase) m_colorId = oddbColorBookIdFor(m_pDatabase, key, m_color);
  m_explicitFlags |= kColorSet;
  if (doSubents) oddbForEachSubEntity(this, [&](OdDbEntity* p) { p->setColor(color, false); });
}

void OdDbEntityImpl::setColorIdRaw(const OdDbObjectId& colorId, bool doSubents)
{
  m_colorId = colorId;
  if (!colorId.isNull())
  {
    // Opening a missing object throws.
    colorId.openObjectOrThrow(kOpenForRead);
    OdCmColor bookColor;
    if (oddbColorBookColorOf(colorId, &bookColor)) m_color = bookColor.entityColor();
  }
  m_explicitFlags |= kColorSet;
  if (doSubents) oddbForEachSubEntity(this, [&](OdDbEntity* p) { p->setColorId(colorId, false); });
}

void OdDbEntityImpl::setLayerIdRaw(const OdDbObjectId& layerId, bool doSubents)
{
  m_layerId = layerId;
  if (!m_pDatabase) m_pDatabase = layerId.database();
  if (doSubents) oddbForEachSubEntity(this, [&](OdDbEntity* p) { p->setLayerId(layerId, false, true); });
}

void OdDbEntityImpl::setPlotStyleNameRaw(OdDb::PlotStyleNameType type, const OdDbObjectId& id, bool doSubents)
{
  if (type == OdDb::kPlotStyleNameById) m_plotStyleNameId = id;
  setPlotStyleType(type);
  if (doSubents) oddbForEachSubEntity(this, [&](OdDbEntity* p) { p->setPlotStyleNameByType(type, id, false); });
}

void OdDbEntityImpl::setLinetypeScaleRaw(bool doSubents, double scale)
{
  m_linetypeScale = scale;
  m_explicitFlags |= kLinetypeScaleSet;
  if (doSubents) oddbForEachSubEntity(this, [&](OdDbEntity* p) { p->setLinetypeScale(scale, false); });
}

void OdDbEntityImpl::setVisibilityRaw(OdDb::Visibility visibility, bool doSubents)
{
  if (visibility == OdDb::kInvisible)
    m_entityFlags |= kInvisible;
  else
    m_entityFlags &= OdUInt8(~kInvisible);
  if (doSubents) oddbForEachSubEntity(this, [&](OdDbEntity* p) { p->setVisibility(visibility, false); });
}

void OdDbEntityImpl::setLineWeightRaw(OdDb::LineWeight lineWeight, bool doSubents)
{
  m_lineWeightIndex = oddbEntityLineWeightIndex(lineWeight);
  m_explicitFlags |= kLineWeightSet;
  if (doSubents) oddbForEachSubEntity(this, [&](OdDbEntity* p) { p->setLineWeight(lineWeight, false); });
}

void OdDbEntityImpl::setMaterialIdRaw(const OdDbObjectId& materialId, bool doSubents)
{
  m_materialId = materialId;
  setMaterialMode(materialId.isNull() ? kMaterialByLayer : kMaterialExplicit);
  if (!m_pDatabase) m_pDatabase = materialId.database();
  if (doSubents) oddbForEachSubEntity(this, [&](OdDbEntity* p) { p->setMaterialId(materialId, false); });
}

OdResult OdDbEntityImpl::setVisualStyleIdRaw(const OdDbObjectId& id, int kind, bool doSubents)
{
  if (kind < 0 || kind > 2) return eInvalidIndex;
  setVisualStyleIdAt(kind, id);
  if (doSubents) oddbForEachSubEntity(this, [&](OdDbEntity* p) { p->setVisualStyleId(id, kind, false); });
  return eOk;
}

void OdDbEntityImpl::copyPropertiesFrom(OdDbEntityImpl* pSource)
{
  if (pSource->m_pDatabase) m_pDatabase = pSource->m_pDatabase;
  m_explicitFlags = pSource->m_explicitFlags;
  m_layerId = pSource->m_layerId;
  m_color = pSource->m_color;
  m_colorId = pSource->m_colorId;
  m_transparency = pSource->m_transparency;
  m_linetypeScale = pSource->m_linetypeScale;
  m_lineWeightIndex = pSource->m_lineWeightIndex;
  setLinetypeIdRaw(pSource->linetypeId());
  m_plotStyleNameId = pSource->m_plotStyleNameId;
  setPlotStyleType(pSource->m_plotStyleType);
  m_entityFlags = OdUInt8((m_entityFlags & ~kCopiedFlags) | (pSource->m_entityFlags & kCopiedFlags));
  m_materialId = pSource->m_materialId;
  setThickness(pSource->thickness());
}

bool OdDbEntityImpl::isAnnotative(const OdDbObject* pObject)
{
  OdDbContextDataManager* pManager = contextDataManager();
  if (!pManager || pManager->subManagerCount() == 0) return false;
  OdDbContextDataSubManager* pScales = pManager->getSubManager(OdString(L"ACDB_ANNOTATIONSCALES"));
  if (!pScales || pScales->contextDataCount() == 0) return false;
  return pObject && oddbIsAnnotativeByXData(pObject);
}

// The public getters ---------------------------------------------------------------------

namespace
{
OdDbEntityImpl* entityImpl(const OdDbEntity* pEntity)
{
  return OdDbEntityImpl::getImpl(pEntity);
}
}  // namespace

OdDbObjectId OdDbEntity::blockId() const
{
  assertReadEnabled();
  OdDbObjectId ownerId = entityImpl(this)->ownerId();
  // Owner chains of a sound drawing are short; a damaged one may loop.
  for (int steps = 0; !ownerId.isNull() && steps < 1024; ++steps)
  {
    OdDbObjectPtr pOwner = ownerId.openObject(kOpenForRead, true);
    if (pOwner.isNull()) return OdDbObjectId();
    if (!pOwner->getRxClass()->isDerivedFrom(OdDbEntity::classDesc())) return ownerId;
    ownerId = pOwner->ownerId();
  }
  return OdDbObjectId();
}

OdCmColor OdDbEntity::color() const
{
  assertReadEnabled();
  OdDbEntityImpl* pImpl = entityImpl(this);
  OdCmColor result;
  if (!pImpl->m_colorId.isNull() && oddbColorBookColorOf(pImpl->m_colorId, &result)) return result;
  result.setColor(pImpl->m_color.color());
  return result;
}

OdCmEntityColor OdDbEntity::entityColor() const
{
  assertReadEnabled();
  OdDbEntityImpl* pImpl = entityImpl(this);
  OdCmColor bookColor;
  if (!pImpl->m_colorId.isNull() && oddbColorBookColorOf(pImpl->m_colorId, &bookColor))
    return bookColor.entityColor();
  return pImpl->m_color;
}

OdUInt16 OdDbEntity::colorIndex() const
{
  assertReadEnabled();
  return OdUInt16(entityImpl(this)->m_color.colorIndex());
}

OdDbObjectId OdDbEntity::colorId() const
{
  assertReadEnabled();
  return entityImpl(this)->m_colorId;
}

OdCmTransparency OdDbEntity::transparency() const
{
  assertReadEnabled();
  return entityImpl(this)->m_transparency;
}

OdString OdDbEntity::layer() const
{
  assertReadEnabled();
  return oddbGetSymbolRecordName(entityImpl(this)->layerId());
}

OdDbObjectId OdDbEntity::layerId() const
{
  assertReadEnabled();
  return entityImpl(this)->layerId();
}

OdString OdDbEntity::linetype() const
{
  assertReadEnabled();
  return oddbGetSymbolRecordName(entityImpl(this)->linetypeId());
}

OdDbObjectId OdDbEntity::linetypeId() const
{
  assertReadEnabled();
  return entityImpl(this)->linetypeId();
}

OdString OdDbEntity::material() const
{
  assertReadEnabled();
  OdDbObjectPtr pObject = entityImpl(this)->materialId().openObject();
  if (pObject.isNull() || !pObject->getRxClass()->isDerivedFrom(OdDbMaterial::classDesc())) return OdString();
  return static_cast<OdDbMaterial*>(pObject.get())->name();
}

OdDbObjectId OdDbEntity::materialId() const
{
  assertReadEnabled();
  return entityImpl(this)->materialId();
}

OdDbObjectId OdDbEntity::visualStyleId(int kind) const
{
  assertReadEnabled();
  if (kind < 0 || kind > 2) throw OdError(eInvalidIndex);
  return entityImpl(this)->visualStyleIdAt(kind);
}

double OdDbEntity::linetypeScale() const
{
  assertReadEnabled();
  return entityImpl(this)->m_linetypeScale;
}

OdDb::LineWeight OdDbEntity::lineWeight() const
{
  assertReadEnabled();
  return oddbEntityLineWeight(entityImpl(this)->m_lineWeightIndex);
}

OdString OdDbEntity::plotStyleName() const
{
  assertReadEnabled();
  OdDbDatabase* pDb = entityImpl(this)->m_pDatabase;
  if (!pDb) return OdString();
  const OdDb::PlotStyleNameType type = entityImpl(this)->plotStyleType();
  if (!pDb->getPSTYLEMODE())
  {
    if (type == OdDb::kPlotStyleNameByLayer) return OdString(L"ByLayer");
    if (type == OdDb::kPlotStyleNameByBlock) return OdString(L"ByBlock");
  }
  return oddbPlotStyleNameFor(pDb, entityImpl(this)->m_plotStyleNameId, colorIndex());
}

OdDb::PlotStyleNameType OdDbEntity::getPlotStyleNameId(OdDbObjectId& id) const
{
  assertReadEnabled();
  OdDbEntityImpl* pImpl = entityImpl(this);
  const OdDb::PlotStyleNameType type = pImpl->plotStyleType();
  id = type == OdDb::kPlotStyleNameById ? pImpl->plotStyleNameId() : OdDbObjectId();
  return type;
}

const OdGiMapper* OdDbEntity::materialMapper() const
{
  assertReadEnabled();
  return oddbEntityMaterialMapper(this);
}

bool OdDbEntity::shadowFlagA() const
{
  assertReadEnabled();
  return (entityImpl(this)->shadowFlags() & 2) == 0;
}

bool OdDbEntity::shadowFlagB() const
{
  assertReadEnabled();
  return (entityImpl(this)->shadowFlags() & 1) == 0;
}

// The public setters ---------------------------------------------------------------------

OdResult OdDbEntity::setColor(const OdCmColor& color, bool doSubents)
{
  assertWriteEnabled();
  entityImpl(this)->setColorRaw(color, doSubents);
  return eOk;
}

OdResult OdDbEntity::setColorIndex(OdUInt16 colorIndex, bool doSubents)
{
  assertWriteEnabled();
  entityImpl(this)->setColorIndexRaw(colorIndex, doSubents);
  return eOk;
}

OdResult OdDbEntity::setColorId(const OdDbObjectId& colorId, bool doSubents)
{
  assertWriteEnabled();
  entityImpl(this)->setColorIdRaw(colorId, doSubents);
  return eOk;
}

OdResult OdDbEntity::setTransparency(const OdCmTransparency& transparency, bool doSubents)
{
  assertWriteEnabled();
  OdDbEntityImpl* pImpl = entityImpl(this);
  pImpl->m_explicitFlags |= OdDbEntityImpl::kTransparencySet;
  pImpl->m_transparency = transparency;
  if (doSubents) oddbForEachSubEntity(pImpl, [&](OdDbEntity* p) { p->setTransparency(transparency, false); });
  return eOk;
}

OdResult OdDbEntity::setPlotStyleName(const OdString& name, bool doSubents)
{
  assertWriteEnabled();
  OdDbDatabase* pDb = entityImpl(this)->m_pDatabase;
  if (!pDb) throw OdError(eNoDatabase);
  if (pDb->getPSTYLEMODE()) return ePlotStyleIsInColorDependentMode;
  OdDb::PlotStyleNameType type = OdDb::kPlotStyleNameById;
  OdDbObjectId id;
  OdDbObjectPtr pDict = pDb->getPlotStyleNameDictionaryId(true).openObject();
  if (OdDbDictionary* pNames = oddbObjectAs<OdDbDictionary>(pDict)) id = pNames->getAt(name);
  if (id.isNull())
  {
    if (name.iCompare(OdString(L"ByLayer")) == 0)
      type = OdDb::kPlotStyleNameByLayer;
    else if (name.iCompare(OdString(L"ByBlock")) == 0)
      type = OdDb::kPlotStyleNameByBlock;
    else
      oddbPlotStyleIdForName(pDb, name, id);
  }
  entityImpl(this)->setPlotStyleNameRaw(type, id, doSubents);
  return eOk;
}

OdResult OdDbEntity::setPlotStyleNameByType(OdDb::PlotStyleNameType type, const OdDbObjectId& id, bool doSubents)
{
  assertWriteEnabled();
  OdDbDatabase* pDb = entityImpl(this)->m_pDatabase;
  if (pDb && pDb->getPSTYLEMODE()) return ePlotStyleIsInColorDependentMode;
  entityImpl(this)->setPlotStyleNameRaw(type, id, doSubents);
  return eOk;
}

OdResult OdDbEntity::setLayer(const OdString& name, bool doSubents, bool allowHidden)
{
  assertWriteEnabled();
  OdDbDatabase* pDb = entityImpl(this)->m_pDatabase;
  if (!pDb) return eNoDatabase;
  OdDbObjectPtr pObject = pDb->getLayerTableId().openObject();
  OdDbSymbolTable* pTable = oddbObjectAs<OdDbSymbolTable>(pObject);
  const OdDbObjectId id = pTable ? pTable->getRecordId(name) : OdDbObjectId();
  if (id.isNull()) return eKeyNotFound;
  return setLayerId(id, doSubents, allowHidden);
}

OdResult OdDbEntity::setLayerId(const OdDbObjectId& layerId, bool doSubents, bool allowHidden)
{
  assertReadEnabled();
  if (!allowHidden && (oddbIsHiddenLayer(entityImpl(this)->m_layerId) || oddbIsHiddenLayer(layerId)))
    return eHiddenLayerNotAllowed;
  assertWriteEnabled();
  entityImpl(this)->setLayerIdRaw(layerId, doSubents);
  return eOk;
}

OdResult OdDbEntity::setLinetype(const OdString& name, bool doSubents)
{
  assertWriteEnabled();
  OdDbDatabase* pDb = entityImpl(this)->m_pDatabase;
  if (!pDb) throw OdError(eNoDatabase);
  OdDbObjectPtr pObject = pDb->getLinetypeTableId().openObject();
  OdDbSymbolTable* pTable = oddbObjectAs<OdDbSymbolTable>(pObject);
  const OdDbObjectId id = pTable ? pTable->getRecordId(name) : OdDbObjectId();
  if (id.isNull()) throw OdError(eInvalidSymbolTableName);
  return setLinetypeId(id, doSubents);
}

OdResult OdDbEntity::setLinetypeId(const OdDbObjectId& linetypeId, bool doSubents)
{
  assertWriteEnabled();
  OdDbEntityImpl* pImpl = entityImpl(this);
  pImpl->setLinetypeIdRaw(linetypeId);
  if (doSubents) oddbForEachSubEntity(pImpl, [&](OdDbEntity* p) { p->setLinetypeId(linetypeId, false); });
  return eOk;
}

OdResult OdDbEntity::setMaterial(const OdString& name, bool doSubents)
{
  assertWriteEnabled();
  OdDbDatabase* pDb = entityImpl(this)->m_pDatabase;
  if (!pDb) throw OdError(eNoDatabase);
  OdDbObjectPtr pDict = pDb->getMaterialDictionaryId(true).openObject();
  OdDbDictionary* pMaterials = oddbObjectAs<OdDbDictionary>(pDict);
  const OdDbObjectId id = pMaterials ? pMaterials->getAt(name) : OdDbObjectId();
  if (id.isNull()) throw OdError(eInvalidSymbolTableName);
  entityImpl(this)->setMaterialIdRaw(id, doSubents);
  return eOk;
}

OdResult OdDbEntity::setMaterialId(const OdDbObjectId& materialId, bool doSubents)
{
  assertWriteEnabled();
  entityImpl(this)->setMaterialIdRaw(materialId, doSubents);
  return eOk;
}

OdResult OdDbEntity::setVisualStyleId(const OdDbObjectId& visualStyleId, int kind, bool doSubents)
{
  if (kind < 0 || kind > 2) return eInvalidIndex;
  assertWriteEnabled();
  return entityImpl(this)->setVisualStyleIdRaw(visualStyleId, kind, doSubents);
}

OdResult OdDbEntity::setMaterialMapper(const OdGiMapper* pMapper, bool doSubents)
{
  assertWriteEnabled();
  entityImpl(this)->setMaterialMapperRaw(pMapper, doSubents);
  return eOk;
}

OdResult OdDbEntity::setLinetypeScale(double linetypeScale, bool doSubents)
{
  assertWriteEnabled();
  entityImpl(this)->setLinetypeScaleRaw(doSubents, linetypeScale);
  return eOk;
}

OdResult OdDbEntity::setLineWeight(OdDb::LineWeight lineWeight, bool doSubents)
{
  assertWriteEnabled();
  entityImpl(this)->setLineWeightRaw(lineWeight, doSubents);
  return eOk;
}

void OdDbEntity::setShadowFlagA(bool value)
{
  assertWriteEnabled();
  OdDbEntityImpl* pImpl = entityImpl(this);
  pImpl->setShadowFlags(value ? pImpl->shadowFlags() & ~2 : pImpl->shadowFlags() | 2);
}

void OdDbEntity::setShadowFlagB(bool value)
{
  assertWriteEnabled();
  OdDbEntityImpl* pImpl = entityImpl(this);
  pImpl->setShadowFlags(value ? pImpl->shadowFlags() & ~1 : pImpl->shadowFlags() | 1);
}

// Defaults and copies ---------------------------------------------------------------------

void OdDbEntity::applyDatabaseDefaults(OdDbDatabase* pDb, bool doSubents)
{
  assertWriteEnabled();
  OdDbEntityImpl* pImpl = entityImpl(this);
  if (pImpl->m_pDatabase && pDb && pDb != pImpl->m_pDatabase && isDatabaseResident())
    throw OdError(eWrongDatabase);
  if (!pDb) pDb = pImpl->m_pDatabase;
  if (!pDb) throw OdError(eNoDatabase);
  pImpl->m_pDatabase = pDb;
  const OdUInt8 set = pImpl->m_explicitFlags;
  if (pImpl->m_layerId.isNull()) pImpl->setLayerIdRaw(pDb->getCLAYER(), false);
  if (pImpl->m_linetypeId.isNull()) pImpl->setLinetypeIdRaw(pDb->getCELTYPE());
  if (pImpl->m_materialId.isNull()) pImpl->setMaterialIdRaw(pDb->getCMATERIAL(), false);
  if (!(set & OdDbEntityImpl::kColorSet)) setColor(pDb->getCECOLOR(), false);
  if (!(set & OdDbEntityImpl::kLinetypeScaleSet)) pImpl->m_linetypeScale = pDb->getCELTSCALE();
  if (!(set & OdDbEntityImpl::kLineWeightSet))
    pImpl->m_lineWeightIndex = oddbEntityLineWeightIndex(pDb->getCELWEIGHT());
  if (!(set & OdDbEntityImpl::kPlotStyleSet)) pImpl->setPlotStyleType(pDb->getCEPSNTYPE());
  if (pImpl->m_plotStyleNameId.isNull()) pImpl->m_plotStyleNameId = pDb->getCEPSNID();
  pImpl->m_entityFlags &= OdUInt8(~OdDbEntityImpl::kInvisible);
  pImpl->setShadowFlags(pDb->getCSHADOW());
  if (!(set & OdDbEntityImpl::kThicknessSet)) pImpl->setThickness(pDb->getTHICKNESS());
  if (!(set & OdDbEntityImpl::kTransparencySet)) pImpl->m_transparency = pDb->getCETRANSPARENCY();
  // The type and colour steps above mark themselves; what was not set
  // explicitly before stays so.
  pImpl->m_explicitFlags = set;
  if (doSubents) oddbForEachSubEntity(pImpl, [&](OdDbEntity* p) { p->applyDatabaseDefaults(pDb, false); });
  applyDatabaseDefaultsImpl(pDb, doSubents);
}

void OdDbEntity::applyDatabaseDefaultsImpl(OdDbDatabase*, bool) {}

void OdDbEntity::copyPropertiesFrom(const OdDbEntity* pSource, bool doSubents)
{
  assertWriteEnabled();
  if (!pSource) throw OdError(eNullObjectPointer);
  pSource->assertReadEnabled();
  OdDbEntityImpl* pImpl = entityImpl(this);
  pImpl->copyPropertiesFrom(entityImpl(pSource));
  if (doSubents) oddbForEachSubEntity(pImpl, [&](OdDbEntity* p) { p->copyPropertiesFrom(pSource, false); });
}

OdResult OdDbEntity::subErase(bool erasing)
{
  OdDbEntityImpl* pImpl = entityImpl(this);
  if (pImpl->m_pDatabase && pImpl->isAnnotative(this))
  {
    OdDbDatabaseImpl* pDbImpl = OdDbDatabaseImpl::getImpl(pImpl->m_pDatabase);
    if (erasing)
      pDbImpl->removeAnnotativeObject();
    else
      pDbImpl->addAnnotativeObject();
  }
  return OdDbObject::subErase(erasing);
}
