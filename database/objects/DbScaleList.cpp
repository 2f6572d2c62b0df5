// The drawing's scale list: the default scales, and the scale collections filled from the list.
#include "DbScaleList.h"

#include "DbObjectKinds.h"
#include "OdAuditInfo.h"
#include "OdDbAnnotationScale.h"
#include "OdDbAnnotationScaleCollection.h"
#include "OdDbAnnotationScaleCollectionImpl.h"
#include "OdDbAnnotationScaleView.h"
#include "OdDbAnnotationScaleViewCollection.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbDictionaryIterator.h"
#include "OdDbObjectContextManager.h"
#include "OdDbProxyObject.h"
#include "OdDbScale.h"

namespace
{
struct DefaultScale
{
  const wchar_t* key;
  const wchar_t* name;
  double paperUnits;
  double drawingUnits;
};

// The 33 scales of a new list, in order; the first is the unit scale.
const DefaultScale kDefaultScales[] = {
    {L"A0", L"1:1", 1, 1},
    {L"A1", L"1:2", 1, 2},
    {L"A2", L"1:4", 1, 4},
    {L"A3", L"1:5", 1, 5},
    {L"A4", L"1:8", 1, 8},
    {L"A5", L"1:10", 1, 10},
    {L"A6", L"1:16", 1, 16},
    {L"A7", L"1:20", 1, 20},
    {L"A8", L"1:30", 1, 30},
    {L"A9", L"1:40", 1, 40},
    {L"B0", L"1:50", 1, 50},
    {L"B1", L"1:100", 1, 100},
    {L"B2", L"2:1", 2, 1},
    {L"B3", L"4:1", 4, 1},
    {L"B4", L"8:1", 8, 1},
    {L"B5", L"10:1", 10, 1},
    {L"B6", L"100:1", 100, 1},
    {L"B7", L"1/128\" = 1'-0\"", 0.0078125, 12},
    {L"B8", L"1/64\" = 1'-0\"", 0.015625, 12},
    {L"B9", L"1/32\" = 1'-0\"", 0.03125, 12},
    {L"C0", L"1/16\" = 1'-0\"", 0.0625, 12},
    {L"C1", L"3/32\" = 1'-0\"", 0.09375, 12},
    {L"C2", L"1/8\" = 1'-0\"", 0.125, 12},
    {L"C3", L"3/16\" = 1'-0\"", 0.1875, 12},
    {L"C4", L"1/4\" = 1'-0\"", 0.25, 12},
    {L"C5", L"3/8\" = 1'-0\"", 0.375, 12},
    {L"C6", L"1/2\" = 1'-0\"", 0.5, 12},
    {L"C7", L"3/4\" = 1'-0\"", 0.75, 12},
    {L"C8", L"1\" = 1'-0\"", 1, 12},
    {L"C9", L"1-1/2\" = 1'-0\"", 1.5, 12},
    {L"D0", L"3\" = 1'-0\"", 3, 12},
    {L"D1", L"6\" = 1'-0\"", 6, 12},
    {L"D2", L"1'-0\" = 1'-0\"", 12, 12},
};

const wchar_t kScaleListKey[] = L"ACAD_SCALELIST";

// A context of the class tied to the SCALE object, with its values.
template <class T>
OdSmartPtr<T> tiedContext(const OdDbScale* pScale)
{
  OdSmartPtr<T> pContext = oddbCreateThroughClass<T>();
  OdDbAnnotationScale::Data& data = pContext->data();
  data.name = pScale->scaleName();
  data.paperUnits = pScale->paperUnits();
  data.drawingUnits = pScale->drawingUnits();
  data.unitScale = pScale->isUnitScale();
  data.temporary = pScale->isTemporaryScale();
  data.scaleId = pScale->objectId();
  return pContext;
}

void addTied(const OdDbScale* pScale, OdDbAnnotationScaleCollectionImpl* pCollection, bool view)
{
  if (!pCollection || pCollection->hasContext(pScale->scaleName())) return;
  if (view)
    pCollection->put(pScale->scaleName(), tiedContext<OdDbAnnotationScaleView>(pScale).get());
  else
    pCollection->put(pScale->scaleName(), tiedContext<OdDbAnnotationScale>(pScale).get());
}
}  // namespace

void oddbAddScaleContext(const OdDbScale* pScale, OdDbAnnotationScaleCollection* pCollection)
{
  if (pScale && pCollection) addTied(pScale, pCollection->impl(), false);
}

void oddbAddScaleViewContext(const OdDbScale* pScale,
                             OdDbAnnotationScaleViewCollection* pCollection)
{
  if (pScale && pCollection) addTied(pScale, pCollection->impl(), true);
}

void oddbCreateDefaultScaleList(OdDbDatabase* pDb)
{
  OdDbObjectPtr pNodObject = pDb->getNamedObjectsDictionaryId().openObjectOrThrow(kOpenForWrite);
  OdDbDictionary* pNod = oddbCastOrThrow<OdDbDictionary>(pNodObject.get());
  OdDbObjectPtr pListObject;
  const OdDbObjectId listId = pNod->getAt(OdString(kScaleListKey));
  if (listId.isValid()) pListObject = listId.openObjectOrThrow(kOpenForWrite);
  if (pListObject.isNull())
  {
    pListObject = OdDbDictionary::createObject();
    pNod->setAt(OdString(kScaleListKey), pListObject);
  }
  OdDbDictionary* pList = oddbCastOrThrow<OdDbDictionary>(pListObject.get());
  if (pList->numEntries() > 0) return;
  OdDbAnnotationScaleCollectionImpl* pScales = oddbScaleCollectionImpl(pDb, false);
  OdDbAnnotationScaleCollectionImpl* pViews = oddbScaleCollectionImpl(pDb, true);
  bool first = true;
  for (const DefaultScale& row : kDefaultScales)
  {
    OdDbScalePtr pScale = oddbCreateThroughClass<OdDbScale>();
    pScale->setScaleName(OdString(row.name));
    pScale->setDrawingUnits(row.drawingUnits);
    pScale->setPaperUnits(row.paperUnits);
    pScale->setIsUnitScale(first);
    pList->setAt(OdString(row.key), pScale);
    OdDbAnnotationScalePtr pContext = tiedContext<OdDbAnnotationScale>(pScale.get());
    if (pScales) pScales->put(pContext->data().name, pContext.get());
    if (pViews)
      pViews->put(pContext->data().name, tiedContext<OdDbAnnotationScaleView>(pScale.get()).get());
    if (first)
    {
      OdDbDatabaseImpl::getImpl(pDb)->m_pCurrentAnnotationScale = pContext.get();
      if (pScales) pScales->setCurrentContext(pContext.get());
    }
    first = false;
  }
}

void oddbLoadAnnotationScales(const OdDbObjectId& scaleListId)
{
  if (!scaleListId.isValid()) return;
  OdDbDatabase* pDb = scaleListId.database();
  OdDbAnnotationScaleCollectionImpl* pScales = oddbScaleCollectionImpl(pDb, false);
  if (!pScales || !pScales->m_contexts.empty()) return;
  OdDbAnnotationScaleCollectionImpl* pViews = oddbScaleCollectionImpl(pDb, true);
  OdDbObjectPtr pListObject = scaleListId.openObjectOrThrow(kOpenForRead);
  OdDbDictionary* pList = oddbCastOrThrow<OdDbDictionary>(pListObject.get());
  OdDbObjectIdArray removed;
  for (OdDbDictionaryIteratorPtr pIter = pList->newIterator(); !pIter->done(); pIter->next())
  {
    const OdDbObjectId entryId = pIter->objectId();
    OdDbObjectPtr pEntry = entryId.openObject(kOpenForRead);
    if (oddbObjectIsKindOf(pEntry.get(), OdDbScale::classDesc()))
    {
      // Of several scales of one name the first in the list is registered.
      const OdDbScale* pScale = static_cast<const OdDbScale*>(pEntry.get());
      addTied(pScale, pScales, false);
      addTied(pScale, pViews, true);
      continue;
    }
    if (!oddbObjectIsKindOf(pEntry.get(), OdDbProxyObject::classDesc())) continue;
    // A proxy in the scale list is a damaged drawing: it is removed when the
    // drawing is audited and stops the load otherwise.
    OdAuditInfo* pAuditInfo = OdDbDatabaseImpl::getImpl(pDb)->m_pCurrentAuditInfo;
    if (!pAuditInfo) throw OdError(eDwgFileNeedsRecovery);
    pAuditInfo->errorsFound(1);
    pAuditInfo->errorsFixed(1);
    // A proxy that names no class is reported with an empty name.
    OdString className;
    try
    {
      className = static_cast<OdDbProxyObject*>(pEntry.get())->proxiedClassName();
    }
    catch (const OdError&)
    {
    }
    OdString value;
    value.format(L"Invalid use of entity %ls", className.c_str());
    pAuditInfo->printError(pEntry.get(), value, OdString(L"Removed"), OdString());
    removed.push_back(entryId);
  }
  const bool empty = pList->numEntries() == 0;
  pListObject.release();
  for (const OdDbObjectId& id : removed)
  {
    OdDbObjectPtr pProxy = id.openObject(kOpenForWrite);
    if (!pProxy.isNull()) pProxy->erase(true);
  }
  if (empty) oddbCreateDefaultScaleList(pDb);
}
