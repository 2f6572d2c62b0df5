// The annotation scale of a view record, kept as a scale id in an xrecord of its extension dictionary.
#include "OdDbAnnotationScale.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbDictionaryIterator.h"
#include "OdDbObjectContextCollection.h"
#include "OdDbObjectContextCollectionIterator.h"
#include "OdDbObjectContextManager.h"
#include "OdDbScale.h"
#include "OdDbSymbolTableImpl.h"
#include "OdDbViewTableRecord.h"
#include "OdDbXrecord.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdResBuf.h"

namespace
{
const wchar_t kAnnoScaleName[] = L"ADSK_XREC_VTR_ANNOSCALE_DATA";
const wchar_t kScalesName[] = L"ACDB_ANNOTATIONSCALES";

// The scale list dictionary opened for read (made when missing).
OdDbDictionaryPtr openScaleList(OdDbDatabase* pDb)
{
  OdDbObjectPtr pObject = pDb->getScaleListDictionaryId(true).openObject(kOpenForRead);
  if (!oddbIsKindOf(pObject, OdDbDictionary::classDesc()))
    throw OdError_NotThatKindOfClass(pObject.isNull() ? nullptr : pObject->getRxClass(),
                                     OdDbDictionary::classDesc());
  return OdDbDictionaryPtr(static_cast<OdDbDictionary*>(pObject.get()));
}

// The scale list entry of a scale name. The list keys its entries by
// generated names ("A0", ...), not by scale name: an entry keyed by the name
// comes first, else the first scale whose scale name matches.
OdDbObjectId scaleEntryId(const OdDbDictionary* pList, const OdString& name)
{
  const OdDbObjectId keyed = pList->getAt(name);
  if (keyed.isValid()) return keyed;
  for (OdDbDictionaryIteratorPtr pIter = pList->newIterator(); !pIter->done(); pIter->next())
  {
    OdDbObjectPtr pScale = pIter->objectId().openObject(kOpenForRead);
    if (oddbIsKindOf(pScale, OdDbScale::classDesc()) && static_cast<OdDbScale*>(pScale.get())->scaleName() == name)
      return pIter->objectId();
  }
  return OdDbObjectId();
}

OdDbAnnotationScalePtr asAnnotationScale(const OdDbObjectContextPtr& pContext)
{
  if (pContext.isNull()) return OdDbAnnotationScalePtr();
  if (!pContext->getRxClass()->isDerivedFrom(OdDbAnnotationScale::classDesc()))
    throw OdError_NotThatKindOfClass(pContext->getRxClass(), OdDbAnnotationScale::classDesc());
  return OdDbAnnotationScalePtr(static_cast<OdDbAnnotationScale*>(pContext.get()));
}

// The annotation scale a view's named xrecord refers to, with the fallbacks
// of a view that has none.
OdDbAnnotationScalePtr oddbGetViewAnnotationScale(const OdDbObject* pView, const wchar_t* recordName)
{
  OdDbDatabase* pDb = pView->database();
  OdString name;
  OdDbObjectPtr pDictObject = pView->extensionDictionary().openObject(kOpenForRead);
  if (oddbIsKindOf(pDictObject, OdDbDictionary::classDesc()))
  {
    OdDbObjectPtr pEntry =
        static_cast<OdDbDictionary*>(pDictObject.get())->openAt(OdString(recordName), kOpenForRead);
    if (!pEntry.isNull())
    {
      if (!oddbIsKindOf(pEntry, OdDbXrecord::classDesc()))
        throw OdError_NotThatKindOfClass(pEntry->getRxClass(), OdDbXrecord::classDesc());
      for (OdResBufPtr pItem = static_cast<OdDbXrecord*>(pEntry.get())->resBufChain(); !pItem.isNull();
           pItem = pItem->next())
      {
        if (pItem->restype() != 340) continue;
        OdDbObjectPtr pScale = pItem->getObjectId(pDb).openObject(kOpenForRead);
        if (oddbIsKindOf(pScale, OdDbScale::classDesc()))
          name = static_cast<OdDbScale*>(pScale.get())->scaleName();
      }
    }
  }
  OdDbObjectContextManagerPtr pManager = pDb->objectContextManager();
  OdDbObjectContextCollection* pScales =
      pManager.isNull() ? nullptr : pManager->contextCollection(OdString(kScalesName));
  if (!pScales) return OdDbAnnotationScalePtr();
  if (!name.isEmpty()) return asAnnotationScale(pScales->getContext(name));
  OdDbDictionaryPtr pList = openScaleList(pDb);
  for (OdDbDictionaryIteratorPtr pIter = pList->newIterator(); !pIter->done(); pIter->next())
  {
    OdDbObjectPtr pScale = pIter->objectId().openObject(kOpenForRead);
    if (oddbIsKindOf(pScale, OdDbScale::classDesc()) && static_cast<OdDbScale*>(pScale.get())->isUnitScale())
    {
      name = static_cast<OdDbScale*>(pScale.get())->scaleName();
      break;
    }
  }
  if (name.isEmpty()) name = L"1:1";
  OdDbObjectContextPtr pContext = pScales->getContext(name);
  if (pContext.isNull()) pContext = pScales->currentContext(pView);
  if (pContext.isNull())
  {
    OdDbObjectContextCollectionIteratorPtr pIter = pScales->newIterator();
    if (!pIter.isNull()) pContext = pIter->getContext();
  }
  return asAnnotationScale(pContext);
}
}  // namespace

OdDbAnnotationScalePtr OdDbViewTableRecord::annotationScale() const
{
  assertReadEnabled();
  if (!database()) return OdDbAnnotationScalePtr();
  return oddbGetViewAnnotationScale(this, kAnnoScaleName);
}

OdResult OdDbViewTableRecord::setAnnotationScale(const OdDbAnnotationScale* pScale)
{
  assertWriteEnabled();
  if (!pScale || pScale->uniqueIdentifier() == 0) return eInvalidInput;
  OdDbDatabase* pDb = database();
  if (!pDb) return eInvalidInput;
  const OdDbObjectId scaleId = scaleEntryId(openScaleList(pDb), pScale->getName());
  if (!scaleId.isValid()) return eInvalidInput;
  OdDbXrecordPtr pXrec = getOrCreateXrecord(OdString(kAnnoScaleName));
  OdResBufPtr pItem = OdResBuf::newResBuf(340);
  pItem->setObjectId(scaleId);
  pXrec->setResBufChain(pItem.get());
  return eOk;
}
