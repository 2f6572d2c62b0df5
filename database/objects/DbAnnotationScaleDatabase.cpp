// The database's object context manager and its current annotation scale (CANNOSCALE).
#include "DbAnnotationScaleStandIns.h"
#include "DbAnnotationScaleSysVars.h"
#include "DbHeaderSetterProtocol.h"
#include "DbObjectKinds.h"
#include "DbScaleList.h"
#include "OdDbAnnotationScale.h"
#include "OdDbAnnotationScaleCollection.h"
#include "OdDbAnnotationScaleViewCollection.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDatabaseReactor.h"
#include "OdDbDictionary.h"
#include "OdDbDictionaryVar.h"
#include "OdDbObjectContextManager.h"
#include "OdError_InvalidSysvarValue.h"
#include "RxObjectImpl.h"

namespace
{
const wchar_t kScalesName[] = L"ACDB_ANNOTATIONSCALES";
const wchar_t kViewsName[] = L"ACDB_ANNOTATIONSCALE_VIEW_COLLECTION";

OdDbObjectContextCollection* scaleCollection(const OdDbDatabase* pDb)
{
  OdDbObjectContextManagerPtr pManager = pDb->objectContextManager();
  return pManager.isNull() ? nullptr : pManager->contextCollection(OdString(kScalesName));
}

OdDbAnnotationScalePtr asScale(OdRxObject* pObject)
{
  return OdDbAnnotationScalePtr(oddbCastOrThrow<OdDbAnnotationScale>(pObject));
}

// The scale the variable dictionary's "CANNOSCALE" entry names, or null.
OdDbAnnotationScalePtr scaleNamedByVariableDictionary(OdDbDatabase* pDb,
                                                      OdDbObjectContextCollection* pCollection)
{
  OdDbObjectPtr pNodObject = pDb->getNamedObjectsDictionaryId().openObjectOrThrow(kOpenForRead);
  OdDbDictionary* pNod = oddbCastOrThrow<OdDbDictionary>(pNodObject.get());
  OdDbObjectPtr pVarsObject =
      pNod->getAt(OdString(L"AcDbVariableDictionary")).openObject(kOpenForRead);
  if (pVarsObject.isNull()) return OdDbAnnotationScalePtr();
  OdDbDictionary* pVars = oddbCastOrThrow<OdDbDictionary>(pVarsObject.get());
  OdDbObjectPtr pVarObject = pVars->getAt(OdString(L"CANNOSCALE")).openObject(kOpenForRead);
  if (pVarObject.isNull() || !pCollection) return OdDbAnnotationScalePtr();
  OdDbDictionaryVar* pVar = oddbCastOrThrow<OdDbDictionaryVar>(pVarObject.get());
  OdDbObjectContextPtr pContext = pCollection->getContext(pVar->valueText());
  return asScale(pContext.get());
}
}  // namespace

OdDbObjectContextManagerPtr OdDbDatabase::objectContextManager() const
{
  OdDbDatabaseImpl* pImpl = impl();
  if (pImpl->m_pObjectContextManager.isNull())
  {
    OdDbObjectContextManagerPtr pManager = OdRxObjectImpl<OdDbObjectContextManager>::createObject();
    pImpl->m_pObjectContextManager = pManager.get();
    // A database made before the module started (tests of single classes)
    // goes without the scale collections.
    OdDbDatabase* pDb = const_cast<OdDbDatabase*>(this);
    if (OdDbAnnotationScaleCollection::classDesc() &&
        OdDbAnnotationScaleViewCollection::classDesc())
    {
      pManager->registerContextCollection(OdString(kScalesName),
                                          oddbCreateAnnotationScaleCollection(pDb).get());
      pManager->registerContextCollection(OdString(kViewsName),
                                          oddbCreateAnnotationScaleViewCollection(pDb).get());
    }
  }
  return OdDbObjectContextManagerPtr(
      static_cast<OdDbObjectContextManager*>(pImpl->m_pObjectContextManager.get()));
}

OdDbAnnotationScalePtr OdDbDatabase::getModelCANNOSCALE() const
{
  OdDbDatabaseImpl* pImpl = impl();
  if (!pImpl->m_pCurrentAnnotationScale.isNull())
    return asScale(pImpl->m_pCurrentAnnotationScale.get());
  // Without scale collections (a database made before their classes were
  // registered) there is no scale to find.
  OdDbObjectContextCollection* pCollection = scaleCollection(this);
  if (!pCollection) return OdDbAnnotationScalePtr();
  OdDbDatabase* pDb = const_cast<OdDbDatabase*>(this);
  oddbLoadAnnotationScales(pDb->getScaleListDictionaryId(true));
  if (!pImpl->m_pCurrentAnnotationScale.isNull())
    return asScale(pImpl->m_pCurrentAnnotationScale.get());
  OdDbAnnotationScalePtr pResult = scaleNamedByVariableDictionary(pDb, pCollection);
  if (pResult.isNull()) pResult = asScale(pCollection->getContext(OdString(L"1:1")).get());
  if (pResult.isNull()) pResult = asScale(pCollection->newIterator()->getContext().get());
  pImpl->m_pCurrentAnnotationScale = pResult.get();
  pCollection->setCurrentContext(pResult.get());
  return pResult;
}

OdDbAnnotationScalePtr OdDbDatabase::getCANNOSCALE() const
{
  if (getTILEMODE()) return getModelCANNOSCALE();
  OdDbAnnotationScalePtr pViewportScale =
      oddbActiveViewportAnnotationScale(const_cast<OdDbDatabase*>(this));
  if (!pViewportScale.isNull()) return pViewportScale;
  return getModelCANNOSCALE();
}

void OdDbDatabase::setCANNOSCALE(OdDbAnnotationScalePtr& scale)
{
  if (getTILEMODE() || isLoading())
  {
    setCurrentAnnotationScale(scale.get());
    return;
  }
  if (!oddbSetActiveViewportAnnotationScale(this, scale.get()))
    setCurrentAnnotationScale(scale.get());
}

void OdDbDatabase::setCurrentAnnotationScale(const OdDbAnnotationScale* pScale)
{
  oddbLoadAnnotationScales(getScaleListDictionaryId(true));
  static const OdString kName(L"CANNOSCALE");
  OdDbHeaderSetter::fireWillChange(this, kName,
                                   &OdDbDatabaseReactor::headerSysVarCANNOSCALEWillChange);
  OdDbDatabaseImpl* pImpl = impl();
  if (OdDbDwgFiler* pFiler = OdDbHeaderSetter::recordChange(this, 139))
  {
    OdString oldName;
    if (!pImpl->m_pCurrentAnnotationScale.isNull())
      oldName =
          static_cast<OdDbAnnotationScale*>(pImpl->m_pCurrentAnnotationScale.get())->getName();
    pFiler->writeString(oldName);
  }
  pImpl->m_pCurrentAnnotationScale = const_cast<OdDbAnnotationScale*>(pScale);
  if (OdDbObjectContextCollection* pCollection = scaleCollection(this))
    pCollection->setCurrentContext(pScale);
  OdDbHeaderSetter::fireChanged(this, kName, &OdDbDatabaseReactor::headerSysVarCANNOSCALEChanged);
}

OdResBufPtr oddbSysVarGetCANNOSCALE(const OdDbDatabase* pDb)
{
  OdResBufPtr pValue = OdResBuf::newResBuf(OdResBuf::kRtString);
  OdDbAnnotationScalePtr pScale = pDb ? pDb->getCANNOSCALE() : OdDbAnnotationScalePtr();
  pValue->setString(pScale.isNull() ? OdString() : pScale->getName());
  return pValue;
}

void oddbSysVarSetCANNOSCALE(OdDbDatabase* pDb, const OdResBuf* pValue)
{
  if (!pDb) return;
  oddbLoadAnnotationScales(pDb->getScaleListDictionaryId(true));
  OdDbObjectContextCollection* pCollection = scaleCollection(pDb);
  const OdString name = pValue->getString();
  OdDbObjectContextPtr pContext =
      pCollection ? pCollection->getContext(name) : OdDbObjectContextPtr();
  OdDbAnnotationScalePtr pScale = asScale(pContext.get());
  if (pScale.isNull()) throw odMakeInvalidSysvarValueError(OdString(L"CANNOSCALE"));
  pDb->setCANNOSCALE(pScale);
}
