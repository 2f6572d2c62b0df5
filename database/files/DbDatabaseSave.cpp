// Saving a drawing: the conversion for the file version around the writer of
// the format, the events of the save and what the database keeps of it.
#include "DbDxfOutputHook.h"
#include "DbSaveStandIns.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbPreviewImage.h"
#include "OdDbSaveEventGuard.h"
#include "OdDbStub.h"
#include "OdDbUndoFilerImpl.h"
#include "OdError.h"
#include "OdRxEventImpl.h"
#include "OdStreamBuf.h"

#include <new>

void oddbClearSaveMarks(OdDbDatabase* pDb)
{
  OdStubBTree::Iterator it;
  for (it.start(OdDbDatabaseImpl::getImpl(pDb)->m_stubs); !it.done(); it.next())
    it.stub()->clearFlags(OdDbStub::kSaved);
}

namespace
{
OdDbDxfOutputFn g_pDxfOutput = nullptr;

// The DWG file versions that have a writer.
bool isWritableDwgVersion(int version)
{
  switch (version)
  {
    case 16: case 19: case 21: case 23: case 25: case 27: case 29: case 31: case 33:
      return true;
    default:
      return false;
  }
}

// Undoes back to the last undo checkpoint; what the replay changes is not
// recorded again.
void undoToCheckpoint(OdDbDatabase* pDb)
{
  OdDbDatabaseImpl* pImpl = OdDbDatabaseImpl::getImpl(pDb);
  OdDbUndoFilerImpl* pFound = pImpl->undoFiler(pDb, false);
  if (!pFound || !pFound->hasUndo()) throw OdError(eUndoOperationIsNotAvailable);
  OdDbUndoFilerImplPtr pFiler(pFound);
  struct Hold
  {
    OdDbDatabase* pDb;
    ~Hold()
    {
      pDb->impl()->m_undoDisabled.fetch_sub(1);
      pDb->adjustTransactionNesting(false);
    }
  };
  pDb->adjustTransactionNesting(true);
  pImpl->m_undoDisabled.fetch_add(1);
  Hold hold{pDb};
  pFiler->undo(0);
}

// The classes the conversion listed for the objects it made: those objects
// are gone again with the undo, and so are their classes.
void dropClassesAddedSince(OdDbDatabase* pDb, OdUInt32 count)
{
  OdRxClassesDictionaryImpl& classes = OdDbDatabaseImpl::getImpl(pDb)->m_classDict;
  for (OdUInt32 last = classes.numEntries(); last > count; --last) classes.remove(last - 1);
}

bool hasUndoData(OdDbDatabase* pDb)
{
  OdDbDatabaseImpl* pImpl = OdDbDatabaseImpl::getImpl(pDb);
  OdDbUndoFilerImpl* pFiler = pImpl->undoFiler(pDb, false);
  return pFiler && pFiler->hasUndo();
}

// The thumbnail for the file: a stored one is kept when the database keeps
// thumbnails, otherwise a new one is rendered; then it takes the form the file
// stores (PNG for DWG files above version 30, BMP otherwise).
OdDbPreviewImage* prepareThumbnail(OdDbDatabase* pDb, int fileType, int version)
{
  OdDbPreviewImage& preview = OdDbDatabaseImpl::getImpl(pDb)->m_preview;
  const bool empty = preview.bmp.isEmpty() && preview.wmf.isEmpty() && preview.png.isEmpty();
  if (empty || !pDb->keepsStoredThumbnail()) oddbRenderThumbnail(pDb, preview);
  if (fileType == 0 && version > 30)
  {
    if (preview.png.isEmpty()) preview.bmpToPng();
  }
  else if (preview.bmp.isEmpty())
  {
    preview.pngToBmp();
  }
  return &preview;
}
}  // namespace

void oddbSetDxfOutput(OdDbDxfOutputFn pOutput)
{
  g_pDxfOutput = pOutput;
}

OdDbDxfOutputFn oddbDxfOutput()
{
  return g_pDxfOutput;
}

OdDbSaveEventGuard::OdDbSaveEventGuard(OdDbDatabase* pDb, const OdString& fileName)
    : m_pDb(pDb), m_fileName(fileName)
{
  OdRxEventImplPtr pEvent = OdRxEventImpl::lookup();
  if (!pEvent.isNull()) pEvent->fireBeginSave(m_pDb, m_fileName);
}

OdDbSaveEventGuard::~OdDbSaveEventGuard()
{
  try
  {
    OdRxEventImplPtr pEvent = OdRxEventImpl::lookup();
    if (pEvent.isNull()) return;
    if (m_failed)
      pEvent->fireAbortSave(m_pDb);
    else
      pEvent->fireSaveComplete(m_pDb, m_fileName);
  }
  catch (...)
  {
    // A destructor lets nothing out; the save's own outcome stands.
  }
}

void OdDbDatabase::writeFile(OdStreamBuf* pStream, int fileType, int version, bool saveThumbnail,
                             int dxfPrecision)
{
  OdDbDatabaseImpl* pImpl = impl();
  // 1. The thumbnail.
  OdDbPreviewImage* pPreview = nullptr;
  const bool isDxf = fileType == 1 || fileType == 2;
  if (saveThumbnail && ((fileType == 0 && version > 16) || (isDxf && version > 21)))
    pPreview = prepareThumbnail(this, fileType, version);
  if (!pStream) throw OdError(eInvalidInput);
  OdDbSaveEventGuard guard(this, pStream->fileName());

  pImpl->m_TDUUPDATE = OdJulianDateTime(OdJulianDateTime::kInitUniversalTime);

  // The conversion for the target version, undone after the write.
  int dataMaintenance = 0;
  const int dataVersionBefore = dataVersion(&dataMaintenance);
  // Inside a caller's transaction no checkpoint can be set: undoing back to
  // the last one would take the caller's changes too.
  bool checkpointSet = false;
  bool inTransaction = false;
  const OdUInt32 classCountBefore = pImpl->m_classDict.numEntries();
  try
  {
    try
    {
      if (numActiveTransactions() == 0)
      {
        startUndoRecord();
        checkpointSet = hasUndoData(this);
      }
      startTransaction();
      inTransaction = true;
      convertHeaderForVersion(version, fileType, false);
      if (version > 23) saveVariableDictionary();
      endTransaction();
      inTransaction = false;
    }
    catch (const std::bad_alloc&)
    {
      throw OdError(eOutOfMemory);
    }
  }
  catch (const OdError&)
  {
    if (inTransaction) abortTransaction();
    oddbClearSaveMarks(this);
    if (checkpointSet && hasUndoData(this))
    {
      undoToCheckpoint(this);
      setDataVersion(dataVersionBefore, dataMaintenance);
      dropClassesAddedSince(this, classCountBefore);
    }
    throw;
  }
  oddbClearSaveMarks(this);

  // The write. Its error is kept until the conversion is undone.
  bool writerFailed = false;
  OdError writerError(eOk);
  try
  {
    try
    {
      if (fileType == 0)
      {
        if (!isWritableDwgVersion(version)) throw OdError(eInvalidFileVersion);
        oddbWriteDwgFile(this, pStream, version, pPreview);
      }
      else if (isDxf)
      {
        OdDbDxfOutputFn pOutput = oddbDxfOutput();
        if (!pOutput) throw OdError(eNotImplementedYet);
        pOutput(this, pStream, fileType == 2, dxfPrecision, pPreview);
      }
      else
      {
        throw OdError(eInvalidInput);
      }
    }
    catch (const std::bad_alloc&)
    {
      throw OdError(eOutOfMemory);
    }
  }
  catch (const OdError& error)
  {
    writerFailed = true;
    writerError = error;
  }
  oddbClearSaveMarks(this);
  if (!writerFailed)
  {
    int maintenance = 0;
    pImpl->m_lastSavedAsVersion = version;
    dataVersion(&maintenance);
    pImpl->m_lastSavedAsMaintenanceVersion = maintenance;
    pImpl->setFileController(nullptr);
  }

  // The conversion undone.
  if (checkpointSet && hasUndoData(this))
  {
    try
    {
      undoToCheckpoint(this);
    }
    catch (OdError& error)
    {
      if (writerFailed) error.setPreviousError(writerError);
      throw;
    }
    setDataVersion(dataVersionBefore, dataMaintenance);
    dropClassesAddedSince(this, classCountBefore);
  }
  if (writerFailed) throw writerError;

  pImpl->m_fileName = pStream->fileName();
  guard.succeeded();
}
