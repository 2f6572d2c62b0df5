// Registration of the table style class and the standard table style of a drawing.
#include "DbTableStyleClasses.h"

#include "DbPendingSubsystems.h"
#include "OdDbCellStyleMap.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbDictionaryIterator.h"
#include "OdDbTableStyle.h"
#include "OdDbTableStyleImpl.h"
#include "OdError_NotThatKindOfClass.h"

void oddbRegisterTableStyleClasses()
{
  OdDbCellStyleMap::registerClass();
  OdDbTableStyle::registerClass();
}

void oddbUnregisterTableStyleClasses()
{
  OdDbTableStyle::unregisterClass();
  OdDbCellStyleMap::unregisterClass();
}

// Makes CTABLESTYLE name a table style: the one it names already, else the
// first entry of the table style dictionary, else a new style "Standard"
// with the defaults of the database's MEASUREMENT.
void oddbEnsureStandardTableStyle(OdDbDatabase* pDb)
{
  if (!pDb) return;
  OdDbObjectPtr pCurrent = pDb->getCTABLESTYLE().openObject(kOpenForRead);
  if (!pCurrent.isNull())
  {
    if (dynamic_cast<OdDbTableStyle*>(pCurrent.get())) return;
    throw OdError_NotThatKindOfClass(pCurrent->getRxClass(), OdDbTableStyle::classDesc());
  }
  const OdDbObjectId dictId = pDb->getTableStyleDictionaryId(true);
  OdDbObjectPtr pObject = dictId.openObjectOrThrow(kOpenForRead);
  OdDbDictionary* pDict = dynamic_cast<OdDbDictionary*>(pObject.get());
  if (!pDict) throw OdError_NotThatKindOfClass(pObject->getRxClass(), OdDbDictionary::classDesc());
  OdDbObjectId styleId;
  if (pDict->numEntries() == 0)
  {
    pObject.release();
    OdDbTableStylePtr pStyle = OdDbTableStyle::createObject();
    pStyle->setDescription(OdString(L"Standard"));
    pStyle->setDatabaseDefaults(pDb);
    // The defaults leave the table-level margins as they are, while the file
    // form holds the legacy margins and a save to a current version takes
    // them back from the table level: a metric drawing's style would be
    // written with 1.5 at one version and 0.06 at another. The standard style
    // keeps both in step.
    OdDbTableStyleImpl::getImpl(pStyle)->syncTableMargins();
    styleId = pStyle->postToDatabase(pDb, OdString(L"Standard"));
  }
  else
  {
    OdDbDictionaryIteratorPtr pIter = pDict->newIterator(1);
    styleId = pIter->objectId();
  }
  // Through the typed setter, as the other current styles of a new drawing:
  // checked against the dictionary, recorded for undo and announced.
  pDb->setCTABLESTYLE(styleId);
}
