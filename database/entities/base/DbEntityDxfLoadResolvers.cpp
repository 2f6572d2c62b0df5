// The queue of DXF load resolvers and the entity resolvers for missing layers and colour-book names.
#include "DbEntityDxfLoadResolvers.h"

#include "OdCmColor.h"
#include "OdDbDxfFiler.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbEntity.h"
#include "OdDbEntityImpl.h"
#include "OdDbFiler.h"
#include "OdDbHostAppServices.h"
#include "OdDbLayerTableRecord.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableRecordImpl.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdRxClass.h"
#include "OdRxDictionary.h"
#include "RxObjectImpl.h"

namespace
{
OdDbDxfResolverQueueFn g_pQueue = nullptr;

OdCmEntityColor colorByLayer()
{
  OdCmEntityColor color;
  color.setColorMethod(OdCmEntityColor::kByLayer);
  return color;
}

OdDbEntityResolverStandIns g_standIns = {
    [](OdDbEntity* pEntity, const OdDbObjectId& layerId) {
      OdDbEntityImpl::getImpl(pEntity)->setLayerIdRaw(layerId, true);
    },
    [](const OdDbEntityImpl* pEntityImpl) { return pEntityImpl->m_color; },
    [](OdDbEntityImpl* pEntityImpl, const OdDbObjectId& colorId) { pEntityImpl->setColorIdRaw(colorId, true); },
    [](const OdDbObject*) { return colorByLayer(); },
    [](OdDbObject*, const OdCmColor&) {},
};

// The database a resolver repairs in: the filer's, else the entity's.
OdDbDatabase* resolverDatabase(const DxfLoadResolver& resolver, const OdDbObjectId& entityId)
{
  OdDbDatabase* pDb = resolver.m_pFiler ? resolver.m_pFiler->database() : nullptr;
  return pDb ? pDb : entityId.database();
}

OdDbEntity* asEntity(OdDbObject* pObject)
{
  if (!pObject->getRxClass() || !pObject->getRxClass()->isDerivedFrom(OdDbEntity::classDesc()))
    throw OdError_NotThatKindOfClass(pObject->getRxClass(), OdDbEntity::classDesc());
  return static_cast<OdDbEntity*>(pObject);
}

void warnHost(OdDbDatabase* pDb, const OdString& message)
{
  if (pDb && pDb->appServices()) pDb->appServices()->warning(message);
}

OdString handleText(const OdDbObjectId& id)
{
  return id.getHandle().toString();
}

// The layer named `name` of the database, created with default properties
// when it is missing.
OdDbObjectId findOrAddLayer(OdDbDatabase* pDb, const OdString& name)
{
  // Not even a recover load makes a layer without a name.
  if (name.isEmpty()) throw OdError(eInvalidSymbolTableName);
  OdDbObjectPtr pOpened = pDb->getLayerTableId().openObjectOrThrow(kOpenForRead);
  if (!pOpened->getRxClass() || !pOpened->getRxClass()->isDerivedFrom(OdDbSymbolTable::classDesc()))
    throw OdError_NotThatKindOfClass(pOpened->getRxClass(), OdDbSymbolTable::classDesc());
  OdDbSymbolTable* pTable = static_cast<OdDbSymbolTable*>(pOpened.get());
  OdDbObjectId layerId = pTable->getRecordId(name, false);
  if (!layerId.isNull()) return layerId;

  OdDbLayerTableRecordPtr pLayer = OdDbLayerTableRecord::createObject();
  // A recover load takes the name as the file has it, even one the name
  // rules refuse.
  if (OdDbDatabaseImpl::getImpl(pDb)->m_pCurrentAuditInfo)
    OdDbSymbolTableRecordImpl::getImpl(pLayer)->setNameRaw(name);
  else
    pLayer->setName(name);
  pTable->upgradeOpen();
  return pTable->add(pLayer);
}
}  // namespace

OdDbDxfResolverQueueFn oddbSetDxfResolverQueue(OdDbDxfResolverQueueFn pQueue)
{
  OdDbDxfResolverQueueFn pPrevious = g_pQueue;
  g_pQueue = pQueue;
  return pPrevious;
}

bool oddbQueueOnDxfLoaderOnly(DxfLoadResolver* pResolver, OdDbFiler* pFiler)
{
  OdDbFilerController* pController = pFiler ? pFiler->controller() : nullptr;
  return pResolver && pController && g_pQueue && g_pQueue(pController, pResolver);
}

void oddbQueueDxfLoadResolver(DxfLoadResolver* pResolver, OdDbFiler* pFiler)
{
  if (!pResolver) return;
  if (oddbQueueOnDxfLoaderOnly(pResolver, pFiler)) return;
  pResolver->m_pFiler = dynamic_cast<OdDbDxfFiler*>(pFiler);
  pResolver->resolve();
}

OdDbEntityResolverStandIns& oddbEntityResolverStandIns()
{
  return g_standIns;
}

// ------------------------------------------------------------------ missing layers

DxfLoadResolverPtr MissingLayerReferenceResolver::createObject(const OdDbObjectId& entityId,
                                                               const OdString& layerName)
{
  OdSmartPtr<MissingLayerReferenceResolver> pResolver =
      OdRxObjectImpl<MissingLayerReferenceResolver>::createObject();
  pResolver->m_entityId = entityId;
  pResolver->m_layerName = layerName;
  return DxfLoadResolverPtr(pResolver.get());
}

void MissingLayerReferenceResolver::resolve()
{
  if (m_entityId.isNull() || m_entityId.isErased()) return;
  OdDbDatabase* pDb = resolverDatabase(*this, m_entityId);
  try
  {
    OdDbObjectPtr pObject = m_entityId.openObjectOrThrow(kOpenForWrite);
    OdDbEntity* pEntity = asEntity(pObject);
    if (!pDb) throw OdError(eNoDatabase);
    const OdDbObjectId layerId = findOrAddLayer(pDb, m_layerName);
    oddbEntityResolverStandIns().setEntityLayer(pEntity, layerId);
  }
  catch (const OdError& error)
  {
    // One entity's layer never fails the whole load: it goes to layer "0".
    bool onLayerZero = false;
    try
    {
      OdDbObjectPtr pObject = m_entityId.openObjectOrThrow(kOpenForWrite);
      if (pDb && !pDb->getLayerZeroId().isNull())
      {
        oddbEntityResolverStandIns().setEntityLayer(asEntity(pObject), pDb->getLayerZeroId());
        onLayerZero = true;
      }
    }
    catch (const OdError&)
    {
    }
    warnHost(pDb, OdString(L"DXF load: entity ") + handleText(m_entityId) + L": layer \"" + m_layerName +
                      L"\" could not be made (" + error.description() + L"); " +
                      (onLayerZero ? L"put on layer \"0\"" : L"left as it was"));
  }
}

// ------------------------------------------------------------------ colour-book names

DxfLoadResolverPtr ColorNameDxfLoadResolver::createObject(const OdDbObjectId& entityId,
                                                          const OdString& colorName)
{
  OdSmartPtr<ColorNameDxfLoadResolver> pResolver = OdRxObjectImpl<ColorNameDxfLoadResolver>::createObject();
  pResolver->m_entityId = entityId;
  pResolver->m_colorName = colorName;
  return DxfLoadResolverPtr(pResolver.get());
}

void ColorNameDxfLoadResolver::resolve()
{
  if (m_entityId.isNull() || m_entityId.isErased()) return;
  OdDbDatabase* pDb = resolverDatabase(*this, m_entityId);
  try
  {
    OdDbObjectPtr pObject = m_entityId.openObjectOrThrow(kOpenForWrite);
    oddbBindEntityColorName(OdDbEntityImpl::getImpl(asEntity(pObject)), m_colorName);
  }
  catch (const OdError& error)
  {
    // The colour value stays; only the link to the named colour is lost.
    try
    {
      OdDbObjectPtr pObject = m_entityId.openObjectOrThrow(kOpenForWrite);
      oddbEntityResolverStandIns().setEntityColorBookId(OdDbEntityImpl::getImpl(asEntity(pObject)),
                                                        OdDbObjectId());
    }
    catch (const OdError&)
    {
    }
    warnHost(pDb, OdString(L"DXF load: entity ") + handleText(m_entityId) + L": colour \"" + m_colorName +
                      L"\" could not be bound (" + error.description() + L")");
  }
}

void oddbBindEntityColorName(OdDbEntityImpl* pEntityImpl, const OdString& colorName)
{
  if (!pEntityImpl || colorName.find(L'$') < 0) return;
  const OdCmEntityColor entityColor = oddbEntityResolverStandIns().entityColor(pEntityImpl);
  OdDbObjectId bookId;
  if (OdDbDatabase* pDb = pEntityImpl->m_pDatabase)
  {
    const OdDbObjectId colorId = oddbGetOrCreateNamedColor(pDb, colorName, &entityColor);
    OdDbObjectPtr pNamed = colorId.openObject(kOpenForRead);
    if (!pNamed.isNull() &&
        oddbEntityResolverStandIns().namedColorValue(pNamed).color() == entityColor.color())
      bookId = colorId;
  }
  oddbEntityResolverStandIns().setEntityColorBookId(pEntityImpl, bookId);
}

OdDbObjectId oddbGetOrCreateNamedColor(OdDbDatabase* pDb, const OdString& colorName, const OdCmEntityColor* pColor)
{
  if (!pDb) return OdDbObjectId();
  OdDbObjectPtr pOpened = pDb->getColorDictionaryId(pColor != nullptr).openObject(kOpenForRead);
  if (pOpened.isNull() || !pOpened->getRxClass() ||
      !pOpened->getRxClass()->isDerivedFrom(OdDbDictionary::classDesc()))
    return OdDbObjectId();
  OdDbDictionary* pDictionary = static_cast<OdDbDictionary*>(pOpened.get());
  OdDbObjectId colorId = pDictionary->getAt(colorName);
  if (!colorId.isNull() || !pColor || pColor->colorMethod() != OdCmEntityColor::kByColor) return colorId;

  OdRxObjectPtr pEntry;
  if (OdRxDictionary* pClasses = odrxClassDictionaryPtr()) pEntry = pClasses->getAt(L"AcDbColor");
  if (pEntry.isNull()) throw OdError(eNotInitializedYet);
  OdRxObjectPtr pCreated = static_cast<OdRxClass*>(pEntry.get())->create();
  if (pCreated.isNull() || !pCreated->getRxClass() ||
      !pCreated->getRxClass()->isDerivedFrom(OdDbObject::classDesc()))
    throw OdError_NotThatKindOfClass(pCreated.isNull() ? static_cast<OdRxClass*>(pEntry.get())
                                                       : pCreated->getRxClass(),
                                     OdDbObject::classDesc());
  OdDbObject* pNamed = static_cast<OdDbObject*>(pCreated.get());
  OdCmColor color;
  color.setColor(pColor->color());
  color.setNamesFromKey(colorName);
  oddbEntityResolverStandIns().setNamedColorValue(pNamed, color);
  pDictionary->upgradeOpen();
  return pDictionary->setAt(colorName, pNamed);
}
