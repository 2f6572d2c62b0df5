// Annotative entities saved to file versions without annotation scaling: flattening to the current
// scale on per-scale layers, the decomposition markers, and putting the layer assignment back after
// a load.
#include "DbAnnotativeDecomposition.h"

#include <cmath>
#include <cstdint>
#include <cwchar>

#include "DbBlockReferenceStandIns.h"
#include "DbEntityBaseHelpers.h"
#include "DbPendingEntityClasses.h"
#include "OdDbAnnotationScale.h"
#include "OdDbAnnotativeObjectPEImpl.h"
#include "OdDbContextDataManager.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbEntity.h"
#include "OdDbEntityImpl.h"
#include "OdDbHostAppServices.h"
#include "OdDbLayerTableRecord.h"
#include "OdDbObjectContextCollection.h"
#include "OdDbObjectContextCollectionIterator.h"
#include "OdDbObjectContextManager.h"
#include "OdDbScale.h"
#include "OdDbSymbolTable.h"
#include "OdDbXrecord.h"
#include "OdError.h"
#include "OdResBuf.h"

namespace
{
const wchar_t kAnnotativeApp[] = L"AcadAnnotative";
const wchar_t kDecompositionApp[] = L"AcadAnnotativeDecomposition";
const wchar_t kScaleInfoName[] = L"ASDK_XREC_ANNO_SCALE_INFO";
const wchar_t kScalesCollection[] = L"ACDB_ANNOTATIONSCALES";
const int kLastR12Version = 16;

OdResBufPtr item(int code)
{
  return OdResBuf::newResBuf(code);
}

OdResBufPtr appItem(const wchar_t* appName)
{
  OdResBufPtr pApp = item(OdResBuf::kDxfRegAppName);
  pApp->setString(OdString(appName));
  return pApp;
}

bool hasXDataOf(const OdDbObject* pObject, const wchar_t* appName)
{
  return !pObject->xData(OdString(appName)).isNull();
}

// The id of the scale object an annotation-scale context stands for.
OdDbObjectId scaleIdOf(const OdDbObjectContext* pContext)
{
  if (!pContext) return OdDbObjectId();
  return OdDbObjectId(reinterpret_cast<OdDbStub*>(std::uintptr_t(pContext->uniqueIdentifier())));
}

OdString formatName(const wchar_t* format, const OdString& layer, const OdString& scale, int k = 0)
{
  OdString name;
  if (k > 0)
    name.format(format, layer.c_str(), scale.c_str(), k);
  else
    name.format(format, layer.c_str(), scale.c_str());
  return name;
}

bool layerRecordsScale(const OdDbObjectId& layerId, const OdDbObjectId& scaleId)
{
  OdDbObjectId recorded, source;
  return oddbScaleLayerInfo(layerId, recorded, source) && recorded == scaleId;
}

// Makes the per-scale layer: a copy of the entity's layer under the name,
// with the record of its scale and source layer and the decomposition mark.
void createScaleLayer(OdDbEntity* pEntity, OdDbSymbolTable* pLayers, const OdString& name,
                      const OdDbObjectId& scaleId)
{
  const OdDbObjectId sourceId = pEntity->layerId();
  OdDbObjectPtr pSource = sourceId.openObjectOrThrow(kOpenForRead);
  OdDbLayerTableRecord* pSourceLayer = oddbObjectAs<OdDbLayerTableRecord>(pSource);
  if (!pSourceLayer) throw OdError(eWrongObjectType);
  OdDbLayerTableRecordPtr pLayer = OdDbLayerTableRecordPtr(pSourceLayer->clone());
  pLayer->setName(name);
  const OdDbObjectId layerId = pLayers->add(pLayer);
  pEntity->setLayerId(layerId);

  OdResBufPtr pHead = item(70);
  pHead->setInt16(1);
  OdResBufPtr pScale = item(340);
  pScale->setObjectId(scaleId);
  OdResBufPtr pFrom = item(340);
  pFrom->setObjectId(sourceId);
  OdResBufPtr pEnd = item(70);
  pEnd->setInt16(-1);
  pHead->setNext(pScale.get())->setNext(pFrom.get())->setNext(pEnd.get());
  OdDbXrecordPtr pInfo = pLayer->getOrCreateXrecord(OdString(kScaleInfoName));
  if (!pInfo.isNull()) pInfo->setResBufChain(pHead);
  oddbMarkAnnotativeDecomposition(pLayer, kDecompositionApp);
}

// Removes the object's "AcadAnnotative" data; the modified flag is left as
// it was.
void dropAnnotativeMark(OdDbObject* pObject)
{
  if (!hasXDataOf(pObject, kAnnotativeApp)) return;
  OdDbObjectImpl* pImpl = pObject->impl();
  const bool wasModified = pImpl->hasFlag(OdDbObjectImpl::kModified);
  pObject->setXData(appItem(kAnnotativeApp));
  if (!wasModified) pImpl->setFlag(OdDbObjectImpl::kModified, false);
}

// The annotation scale of the drawing's scale collection that stands for the
// scale object; null when the collection has none.
OdDbObjectContextPtr annotationScaleOf(OdDbDatabase* pDb, const OdDbObjectId& scaleId)
{
  OdSmartPtr<OdDbObjectContextManager> pContexts =
      pDb ? pDb->objectContextManager() : OdSmartPtr<OdDbObjectContextManager>();
  OdDbObjectContextCollection* pCollection =
      pContexts.isNull() ? nullptr : pContexts->contextCollection(OdString(kScalesCollection));
  if (!pCollection) return OdDbObjectContextPtr();
  OdDbObjectContextCollectionIteratorPtr pIter = pCollection->newIterator();
  for (pIter->start(); !pIter->done(); pIter->next())
  {
    OdDbObjectContextPtr pContext = pIter->getContext();
    if (!pContext.isNull() && scaleIdOf(pContext) == scaleId) return pContext;
  }
  return OdDbObjectContextPtr();
}

// The layer part of the recomposition: an entity on a per-scale layer takes
// that scale back and returns to the layer the per-scale layer was made from.
void recomposeScaleLayer(OdDbEntityImpl* pImpl, OdDbObject* pObject)
{
  const OdDbObjectId layerId = pImpl->m_layerId;
  if (layerId.isNull()) return;
  OdDbObjectPtr pLayer = layerId.openObject(kOpenForWrite, true);
  if (pLayer.isNull() || !hasXDataOf(pLayer, kDecompositionApp)) return;
  OdDbObjectId scaleId, sourceId;
  if (!oddbScaleLayerInfo(layerId, scaleId, sourceId) || scaleId.isNull())
  {
    if (!layerId.isErased()) return;
    if (oddbObjectAs<OdDbLayerTableRecord>(pLayer))
      pLayer->erase(false);
    else
      pImpl->setLayerIdRaw(oddbLayerZeroIdOf(pImpl->m_pDatabase), false);
    return;
  }
  // The source layer must be a layer of this drawing.
  OdDbObjectPtr pSource = sourceId.openObject(kOpenForRead);
  if (!oddbObjectAs<OdDbLayerTableRecord>(pSource) || sourceId.database() != pImpl->m_pDatabase)
    return;
  OdDbContextDataManager* pManager = pImpl->contextDataManager();
  OdDbContextDataSubManager* pScales =
      pManager ? pManager->getSubManager(OdString(kScalesCollection)) : nullptr;
  OdDbObjectContextPtr pScale = annotationScaleOf(pImpl->m_pDatabase, scaleId);
  if (!pScale.isNull() && !(pScales && pScales->hasContext(*pScale)))
    oddbObjectContextAddScale(pObject, static_cast<const OdDbAnnotationScale*>(pScale.get()));
  oddbSetAnnotativeXData(pObject, true);
  pImpl->setLayerIdRaw(sourceId, false);
}
}  // namespace

OdString oddbScaleLayerText(double paperUnits, double drawingUnits)
{
  const double ratio = std::fabs(drawingUnits) <= 1e-10 ? 0.0 : paperUnits / drawingUnits;
  const double value = 1.0 / ratio;
  wchar_t buffer[64];
  std::swprintf(buffer, sizeof(buffer) / sizeof(buffer[0]), L"%.4g", value);
  return OdString(buffer);
}

void oddbMarkAnnotativeDecomposition(OdDbObject* pObject, const wchar_t* appName)
{
  if (OdDbDatabase* pDb = pObject->database()) pDb->registerAppName(OdString(appName));
  OdResBufPtr pApp = appItem(appName);
  OdResBufPtr pName = item(1000);
  pName->setString(OdString(L"AnnotativeData"));
  OdResBufPtr pOpen = item(1002);
  pOpen->setString(OdString(L"{"));
  OdResBufPtr pFirst = item(1070);
  pFirst->setInt16(1);
  OdResBufPtr pSecond = item(1070);
  pSecond->setInt16(1);
  OdResBufPtr pClose = item(1002);
  pClose->setString(OdString(L"}"));
  pApp->setNext(pName.get())
      ->setNext(pOpen.get())
      ->setNext(pFirst.get())
      ->setNext(pSecond.get())
      ->setNext(pClose.get());
  pObject->setXData(pApp);
}

bool oddbScaleLayerInfo(const OdDbObjectId& layerId, OdDbObjectId& scaleId,
                        OdDbObjectId& sourceLayerId)
{
  OdDbObjectPtr pLayer = layerId.openObject(kOpenForRead, true);
  if (pLayer.isNull() || pLayer->extensionDictionary().isNull()) return false;
  OdDbObjectPtr pDictObject = pLayer->extensionDictionary().openObject(kOpenForRead);
  OdDbDictionary* pDict = oddbObjectAs<OdDbDictionary>(pDictObject);
  if (!pDict) return false;
  OdDbObjectPtr pRecordObject = pDict->getAt(OdString(kScaleInfoName)).openObject(kOpenForRead);
  OdDbXrecord* pRecord = oddbObjectAs<OdDbXrecord>(pRecordObject);
  if (!pRecord) return false;
  // 70, then the scale and the source layer as pointers: anything else does
  // not parse.
  OdResBufPtr pItem = pRecord->resBufChain();
  if (pItem.isNull() || pItem->restype() != 70) return false;
  OdResBufPtr pScale = pItem->next();
  if (pScale.isNull() || pScale->restype() != 340) return false;
  OdResBufPtr pSource = pScale->next();
  if (pSource.isNull() || pSource->restype() != 340) return false;
  OdDbDatabase* pDb = pLayer->database();
  try
  {
    scaleId = pScale->getObjectId(pDb);
    sourceLayerId = pSource->getObjectId(pDb);
  }
  catch (const OdError&)
  {
    return false;
  }
  return true;
}

void oddbPlaceOnScaleLayer(OdDbEntity* pEntity, const OdDbObjectId& scaleId)
{
  OdDbDatabase* pDb = scaleId.database();
  if (!pDb) throw OdError(eNoDatabase);
  OdDbObjectPtr pTableObject = pDb->getLayerTableId().openObjectOrThrow(kOpenForWrite);
  OdDbSymbolTable* pLayers = oddbObjectAs<OdDbSymbolTable>(pTableObject);
  if (!pLayers) throw OdError(eWrongObjectType);
  OdDbObjectPtr pScaleObject = scaleId.openObjectOrThrow(kOpenForRead);
  OdDbScale* pScale = oddbObjectAs<OdDbScale>(pScaleObject);
  if (!pScale) throw OdError(eWrongObjectType);
  const OdString layerName = pEntity->layer();
  const OdString scaleText = oddbScaleLayerText(pScale->paperUnits(), pScale->drawingUnits());

  if (layerRecordsScale(pEntity->layerId(), scaleId)) return;

  const OdDbObjectId firstNumbered =
      pLayers->getRecordId(formatName(L"%ls @ %ls (1)", layerName, scaleText));
  if (firstNumbered.isNull())
  {
    const OdString plainName = formatName(L"%ls @ %ls", layerName, scaleText);
    const OdDbObjectId plain = pLayers->getRecordId(plainName);
    if (plain.isNull())
    {
      createScaleLayer(pEntity, pLayers, plainName, scaleId);
    }
    else if (layerRecordsScale(plain, scaleId))
    {
      pEntity->setLayerId(plain);
    }
    else
    {
      OdDbObjectPtr pOther = plain.openObjectOrThrow(kOpenForWrite);
      OdDbSymbolTableRecord* pOtherLayer = oddbObjectAs<OdDbSymbolTableRecord>(pOther);
      if (!pOtherLayer) throw OdError(eWrongObjectType);
      pOtherLayer->setName(formatName(L"%ls @ %ls (1)", layerName, scaleText));
      createScaleLayer(pEntity, pLayers, formatName(L"%ls @ %ls (2)", layerName, scaleText),
                       scaleId);
    }
    return;
  }
  if (layerRecordsScale(firstNumbered, scaleId))
  {
    pEntity->setLayerId(firstNumbered);
    return;
  }
  // Every layer can take at most one of the numbered names: the search ends
  // within the table's size.
  for (int k = 2;; ++k)
  {
    const OdString name = formatName(L"%ls @ %ls (%d)", layerName, scaleText, k);
    const OdDbObjectId id = pLayers->getRecordId(name);
    if (id.isNull())
    {
      createScaleLayer(pEntity, pLayers, name, scaleId);
      return;
    }
    if (layerRecordsScale(id, scaleId))
    {
      pEntity->setLayerId(id);
      return;
    }
  }
}

bool OdDbEntityImpl::decomposeAnnotativeForSave(OdDbObject* pObject, int saveType, int version)
{
  if (m_id.isNull() || !m_pDatabase || !(version < 29 || saveType != 0)) return false;
  if (version <= kLastR12Version)
  {
    dropAnnotativeMark(pObject);
    return false;
  }
  if (saveType != 0 && version <= 21) return false;
  OdDbEntity* pEntity = static_cast<OdDbEntity*>(pObject);
  {
    OdDbObjectPtr pLayer = m_layerId.openObject(kOpenForRead);
    if (!pLayer.isNull() && hasXDataOf(pLayer, kDecompositionApp)) return false;
  }
  OdDbContextDataManager* pManager = contextDataManager();
  OdDbContextDataSubManager* pScales =
      pManager ? pManager->getSubManager(OdString(kScalesCollection)) : nullptr;
  if (!pScales || pScales->contextDataCount() == 0) return false;
  if (!isAnnotative(pObject)) return false;
  // An attribute of an annotative owner goes with its owner.
  if (OdDbBlockReferenceStandIn::isAttribute(pObject))
  {
    OdDbObjectPtr pOwner = pObject->ownerId().openObject(kOpenForRead);
    OdDbEntity* pOwnerEntity = oddbObjectAs<OdDbEntity>(pOwner);
    if (pOwnerEntity && OdDbEntityImpl::getImpl(pOwnerEntity)->isAnnotative(pOwnerEntity)) return false;
  }

  // The scale current for the object, else the scale of its default data.
  OdDbObjectContextDataPtr pData;
  OdSmartPtr<OdDbObjectContextManager> pContexts = m_pDatabase->objectContextManager();
  OdDbObjectContextCollection* pCollection =
      pContexts.isNull() ? nullptr : pContexts->contextCollection(OdString(kScalesCollection));
  if (pCollection)
  {
    OdDbObjectContextPtr pCurrent = pCollection->currentContext(pObject);
    if (!pCurrent.isNull()) pData = pScales->getContextData(*pCurrent);
  }
  OdDbHostAppServices* pHost = m_pDatabase->appServices();
  const bool fidelity = pHost ? pHost->getSAVEFIDELITY() != 0 : true;
  // One copy per scale in an anonymous block needs a block reference to show
  // the copies: until block references exist every entity is flattened.
  if (!pData.isNull()) oddbObjectContextTakeBack(pObject, pData, pScales->getDefaultContextData());
  if (!fidelity && !pData.isNull() && !pData->isDefaultContextData())
  {
    OdDbObjectContextDataPtr pOldDefault = pScales->getDefaultContextData();
    if (!pOldDefault.isNull()) pOldDefault->setIsDefault(false);
    pData->setIsDefault(true);
    pManager->saveToExtensionDictionary(pObject);
  }
  if (pData.isNull() && fidelity) pData = pScales->getDefaultContextData();
  if (fidelity && !pData.isNull())
  {
    const OdDbObjectId scaleId = scaleIdOf(pData->context());
    if (!scaleId.isNull())
    {
      oddbPlaceOnScaleLayer(pEntity, scaleId);
      OdDbDatabaseImpl::getImpl(m_pDatabase)->addRecomposeId(m_id);
    }
  }
  return false;
}

void OdDbEntityImpl::recomposeAnnotative(OdDbObject* pObject)
{
  recomposeScaleLayer(this, pObject);
  OdDbContextDataManager* pManager = contextDataManager();
  OdDbContextDataSubManager* pScales =
      pManager ? pManager->getSubManager(OdString(kScalesCollection)) : nullptr;
  OdDbObjectContextDataPtr pDefault =
      pScales ? pScales->getDefaultContextData() : OdDbObjectContextDataPtr();
  if (!pDefault.isNull()) oddbObjectContextTakeBack(pObject, pDefault, pDefault);
}

void OdDbEntityImpl::fixDefaultContextData(OdDbObject* pObject, bool apply)
{
  OdDbContextDataManager* pManager = contextDataManager();
  OdDbContextDataSubManager* pScales =
      pManager ? pManager->getSubManager(OdString(kScalesCollection)) : nullptr;
  if (!pScales) return;
  OdDbObjectContextDataPtr pDefault = pScales->getDefaultContextData();
  if (pDefault.isNull()) return;
  const OdDbObjectId scaleId = scaleIdOf(pDefault->context());
  OdDbObjectContextDataPtr pFirst;
  int matched = 0;
  for (OdDbContextDataSubManager::Entry& entry : pScales->entries())
  {
    if (entry.data.isNull() || scaleIdOf(entry.data->context()) != scaleId) continue;
    entry.data->setIsDefault(matched == 0);
    if (matched++ == 0) pFirst = entry.data;
  }
  if (!pFirst.isNull() && (apply || matched > 1))
    oddbObjectContextTakeBack(pObject, pFirst, pFirst);
}

OdDbObjectContextDataPtr OdDbEntityImpl::currentContextData(OdDbObject* pObject)
{
  OdDbContextDataManager* pManager = contextDataManager();
  OdDbContextDataSubManager* pScales =
      pManager ? pManager->getSubManager(OdString(kScalesCollection)) : nullptr;
  if (!m_pDatabase || !pScales || pScales->contextDataCount() == 0)
    return OdDbObjectContextDataPtr();
  OdDbObjectContextDataPtr pData;
  if (!m_pDatabase->getTILEMODE())
  {
    if (!m_pDatabase->isLoading())
    {
      OdSmartPtr<OdDbAnnotationScale> pScale = m_pDatabase->getCANNOSCALE();
      if (!pScale.isNull()) pData = pScales->getContextData(*pScale);
    }
  }
  else
  {
    OdSmartPtr<OdDbObjectContextManager> pContexts = m_pDatabase->objectContextManager();
    OdDbObjectContextCollection* pCollection =
        pContexts.isNull() ? nullptr : pContexts->contextCollection(OdString(kScalesCollection));
    OdDbObjectContextPtr pCurrent =
        pCollection ? pCollection->currentContext(pObject) : OdDbObjectContextPtr();
    if (!pCurrent.isNull()) pData = pScales->getContextData(*pCurrent);
  }
  return pData.isNull() ? pScales->getDefaultContextData() : pData;
}

void OdDbEntityImpl::resetContextDataManager()
{
  setContextDataManager(new OdDbContextDataManager);
}

void oddbResetContextDataManager(OdDbObject* pObject)
{
  if (!pObject || !pObject->getRxClass()->isDerivedFrom(OdDbEntity::classDesc())) return;
  OdDbEntityImpl::getImpl(static_cast<OdDbEntity*>(pObject))->resetContextDataManager();
}
