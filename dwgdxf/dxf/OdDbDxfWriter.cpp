// The DXF writer: its run, the events around it and the queue of objects for OBJECTS.
#include "OdDbDxfWriter.h"

#include "DxfWriterStandIns.h"

#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbObject.h"
#include "OdDbPreviewImage.h"
#include "OdError.h"
#include "OdRxEventImpl.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbDxfWriter, OdDbFilerController)

OdDbDxfWriter::OdDbDxfWriter(OdDbDxfFiler* pFiler) : m_pFiler(pFiler)
{
  attachDatabase(33, nullptr);
  setMaintReleaseVer(4);
  if (pFiler) pFiler->setController(this);
}

OdDbDxfWriter::~OdDbDxfWriter()
{
  // The filer may outlive the writer; it must not report to a dead controller.
  if (!m_pFiler.isNull() && m_pFiler->controller() == this) m_pFiler->setController(nullptr);
}

OdRxObjectPtr OdDbDxfWriter::loadObject()
{
  return OdRxObjectPtr();
}

OdDbDxfFiler* OdDbDxfWriter::filer() const
{
  return m_pFiler.get();
}

void OdDbDxfWriter::takeQueuedReferences()
{
  OdList<OdDbTypedId>& references = this->references();
  for (const OdDbTypedId& ref : references) m_queue.append(ref.id);
  references.clear();
}

void OdDbDxfWriter::writeDatabase(OdDbDatabase* pDb)
{
  if (!pDb || m_pFiler.isNull()) throw OdError(eNullObjectPointer);
  OdRxEventImplPtr pEvent = OdRxEventImpl::lookup();
  if (!pEvent.isNull()) pEvent->fireBeginDxfOut(pDb);
  try
  {
    OdDbFilerController::attachDatabase(pDb);
    // The contents follow the version the save converted them to.
    int maintenance = 0;
    const int version = pDb->dataVersion(&maintenance);
    attachDatabase(version, pDb);
    setMaintReleaseVer(maintenance);
    oddbClearSaveMarks(pDb);
    references().clear();
    m_queue.append(pDb->getNamedObjectsDictionaryId());

    const int v = m_pFiler->dwgVersion();
    writeHeaderSection();
    if (v > 16) writeClassesSection();
    writeTablesSection();
    writeBlocksSection();
    writeEntitiesSection();
    if (v > 18) writeObjectsSection();
    OdUInt32 previewSize = 0;
    if (v > 22 && streamInfo() && streamInfo()->firstImage(previewSize) && previewSize > 0)
      writeThumbnailSection();
    if (v > 30 && oddbDxfDataStorageHasEntries(pDb)) writeDataStorageSection();
    m_pFiler->writeString(0, OdString(L"EOF"));
    finish();
  }
  catch (...)
  {
    // The marks of this run must not keep objects out of a later one.
    oddbClearSaveMarks(pDb);
    stopProgress();
    if (!pEvent.isNull()) pEvent->fireAbortDxfOut(pDb);
    throw;
  }
  oddbClearSaveMarks(pDb);
  if (!pEvent.isNull()) pEvent->fireDxfOutComplete(pDb);
}
