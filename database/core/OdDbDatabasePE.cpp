// The drawing database's implementation of the generic database interface.
#include "OdDbDatabasePE.h"

#include "DbIteratorWrappers.h"
#include "DbPendingSubsystems.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbDictionaryIterator.h"
#include "OdDbFilteredBlockIterator.h"
#include "OdDbHostAppServices.h"
#include "OdDbSymbolTable.h"
#include "OdStaticRxObject.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbDatabasePE, OdBaseDatabasePEImpl)

namespace
{
// The database argument narrowed with the checked cast.
OdDbDatabase* drawingOf(OdDbBaseDatabase* pDb)
{
  if (!pDb) throw OdError(eNoDatabase);
  OdSmartPtr<OdDbDatabase> pDrawing = pDb;
  return pDrawing.get();
}

OdRxIteratorPtr dictionaryIterator(const OdDbObjectId& dictionaryId)
{
  OdDbDictionaryPtr pDict = dictionaryId.openObjectOrThrow(kOpenForRead);
  return OdRxIteratorPtr(pDict->newIterator(1).get());
}

OdStaticRxObject<OdDbDatabasePE>& databasePE()
{
  static OdStaticRxObject<OdDbDatabasePE> s_pe;
  return s_pe;
}
}  // namespace

OdRxIteratorPtr OdDbDatabasePE::layers(OdDbBaseDatabase* pDb) const
{
  OdDbSymbolTablePtr pTable = drawingOf(pDb)->getLayerTableId().openObjectOrThrow(kOpenForRead);
  return SymbolTableIteratorWrapper::createObject(pTable->newIterator(true, true));
}

OdRxIteratorPtr OdDbDatabasePE::visualStyles(OdDbBaseDatabase* pDb) const
{
  return dictionaryIterator(drawingOf(pDb)->getVisualStyleDictionaryId(true));
}

OdRxIteratorPtr OdDbDatabasePE::layouts(OdDbBaseDatabase* pDb) const
{
  return dictionaryIterator(drawingOf(pDb)->getLayoutDictionaryId(true));
}

OdDbStub* OdDbDatabasePE::findVisualStyle(OdDbBaseDatabase* pDb, const OdChar* name) const
{
  OdDbDatabase* pDrawing = drawingOf(pDb);
  OdDbDictionaryPtr pRoot =
      OdDbDictionaryPtr(pDrawing->getNamedObjectsDictionaryId().openObject(kOpenForRead));
  if (pRoot.isNull()) return nullptr;
  OdDbDictionaryPtr pStyles =
      OdDbDictionaryPtr(pRoot->getAt(OdString(L"ACAD_VISUALSTYLE")).openObject(kOpenForRead));
  if (pStyles.isNull()) return nullptr;
  return pStyles->getAt(OdString(name ? name : L""));
}

OdDbStub* OdDbDatabasePE::getId(const OdRxObject* pObject) const
{
  const OdDbObject* pDbObject = dynamic_cast<const OdDbObject*>(pObject);
  return pDbObject ? static_cast<OdDbStub*>(pDbObject->objectId()) : nullptr;
}

OdDbStub* OdDbDatabasePE::getObjectId(OdDbBaseDatabase* pDb, const OdDbHandle& handle) const
{
  return drawingOf(pDb)->idFromHandle(handle, false);
}

OdDbStub* OdDbDatabasePE::modelBlockId(OdDbBaseDatabase* pDb) const
{
  return drawingOf(pDb)->getModelSpaceId();
}

OdDbStub* OdDbDatabasePE::paperBlockId(OdDbBaseDatabase* pDb) const
{
  return drawingOf(pDb)->getPaperSpaceId();
}

OdDbStub* OdDbDatabasePE::currentLayoutId(OdDbBaseDatabase* pDb) const
{
  drawingOf(pDb);
  return nullptr;
}

OdDbStub* OdDbDatabasePE::xrefBlockId(OdDbBaseDatabase* pDb) const
{
  return drawingOf(pDb)->xrefBlockId();
}

OdRxObjectPtr OdDbDatabasePE::getObject(OdDbStub* pId) const
{
  return OdRxObjectPtr(OdDbObjectId(pId).openObject(kOpenForRead).get());
}

OdDbBaseHostAppServices* OdDbDatabasePE::appServices(OdDbBaseDatabase* pDb) const
{
  return drawingOf(pDb)->appServices();
}

OdString OdDbDatabasePE::getFilename(OdDbBaseDatabase* pDb) const
{
  return drawingOf(pDb)->getFilename();
}

OdString OdDbDatabasePE::fileNameOf(OdDbBaseDatabase* pDb) const
{
  return drawingOf(pDb)->getFilename();
}

void OdDbDatabasePE::beginTransaction(OdDbBaseDatabase* pDb) const
{
  drawingOf(pDb)->startTransaction();
}

void OdDbDatabasePE::finishTransaction(OdDbBaseDatabase* pDb) const
{
  drawingOf(pDb)->endTransaction();
}

namespace
{
OdJulianDateTime toLocal(OdJulianDateTime date)
{
  const OdJulianDateTime stored = date;
  try
  {
    date.universalToLocal();
  }
  catch (const OdError& e)
  {
    if (e.code() != eOutOfRange) throw;
    return stored;
  }
  return date;
}
}  // namespace

OdJulianDateTime OdDbDatabasePE::creationTime(OdDbBaseDatabase* pDb) const
{
  return toLocal(drawingOf(pDb)->getTDUCREATE());
}

OdJulianDateTime OdDbDatabasePE::updateTime(OdDbBaseDatabase* pDb) const
{
  return toLocal(drawingOf(pDb)->getTDUUPDATE());
}

OdString OdDbDatabasePE::fingerprintGuid(OdDbBaseDatabase* pDb) const
{
  return drawingOf(pDb)->getFINGERPRINTGUID();
}

OdString OdDbDatabasePE::versionGuid(OdDbBaseDatabase* pDb) const
{
  return drawingOf(pDb)->getVERSIONGUID();
}

int OdDbDatabasePE::insertionUnits(OdDbBaseDatabase* pDb) const
{
  return drawingOf(pDb)->getINSUNITS();
}

int OdDbDatabasePE::measurement(OdDbBaseDatabase* pDb) const
{
  return drawingOf(pDb)->getMEASUREMENT();
}

int OdDbDatabasePE::codePage(OdDbBaseDatabase* pDb) const
{
  return drawingOf(pDb)->getDWGCODEPAGE();
}

bool OdDbDatabasePE::isProxyRestorable(const OdRxObject* pObject) const
{
  const OdDbObject* pDbObject = dynamic_cast<const OdDbObject*>(pObject);
  return pDbObject && pDbObject->isProxyRestorable();
}

void OdDbDatabasePE::notImplemented() const
{
  throw OdError(eNotImplementedYet);
}

OdSmartPtr<OdDbDatabaseReactor> OdDbDatabasePE::addXrefUnloadReactor(
    OdDbBaseDatabase* pDb, OdDbDatabaseReactor* pReactor, DatabaseUnloadReactor* pGsReactor) const
{
  OdDbDatabase* pDrawing = drawingOf(pDb);
  OdSmartPtr<OdDbDatabaseReactor> pAttached = pReactor;
  if (pAttached.isNull()) pAttached = OdDbGsXrefUnloadReactor::createObject(pGsReactor);
  pDrawing->addReactor(pAttached);
  return pAttached;
}

void OdDbDatabasePE::removeDatabaseReactor(OdDbBaseDatabase* pDb,
                                           OdDbDatabaseReactor* pReactor) const
{
  drawingOf(pDb)->removeReactor(pReactor);
}

void OdDbDatabasePE::setMultiThreadedMode(OdDbBaseDatabase* pDb, bool bOn) const
{
  if (!pDb) return;
  drawingOf(pDb)->setMultiThreadedMode(bOn ? 1 : 0);
}

void oddbAddDatabaseProtocolExtensions()
{
  OdDbBlockIterator::registerClass();
  OdDbFilteredBlockIterator::registerClass();
  OdDbDatabasePE::registerClass();
  OdDbDatabase::classDesc()->addProtocolExtension(OdDbBaseDatabasePE::classDesc(), &databasePE());
}

void oddbRemoveDatabaseProtocolExtensions()
{
  if (OdDbDatabase::classDesc() && OdDbBaseDatabasePE::classDesc())
    OdDbDatabase::classDesc()->removeProtocolExtension(OdDbBaseDatabasePE::classDesc());
  if (OdDbDatabasePE::classDesc()) OdDbDatabasePE::unregisterClass();
  if (OdDbFilteredBlockIterator::classDesc()) OdDbFilteredBlockIterator::unregisterClass();
  if (OdDbBlockIterator::classDesc()) OdDbBlockIterator::unregisterClass();
}
