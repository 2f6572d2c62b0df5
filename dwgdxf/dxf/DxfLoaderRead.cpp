// The DXF loader's whole read: events, progress, the header, the section
// loops, the completion of the database and the preview image.
#include <cstring>

#include "DxfLoaderImpl.h"
#include "DxfLoaderStandIns.h"
#include "OdAnsiString.h"
#include "OdAuditInfo.h"
#include "OdDbBlockTable.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDxfLoader.h"
#include "OdDbHostAppProgressMeter.h"
#include "OdDbHostAppServices.h"
#include "OdDbLibraryInfo.h"
#include "OdDbPreviewImage.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableIterator.h"
#include "OdDbSymbolTableRecord.h"
#include "OdDbSymbolTableRecordImpl.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdResultMessages.h"
#include "OdRxEventImpl.h"
#include "OdStreamBuf.h"

namespace
{
// A host warning made of a message with one number (the line or offset).
void warnAtLine(OdDbDatabase* pDb, OdUInt32 messageCode, OdInt64 line)
{
  OdDbHostAppServices* pServices = pDb ? pDb->appServices() : nullptr;
  if (pServices) pServices->warning(odResultMessage(messageCode, int(line)));
}

// The event object, when there is one, for the DXF read notifications.
OdSmartPtr<OdRxEventImpl> eventObject()
{
  return OdRxEventImpl::lookup();
}

// Marks the database as being read from a file for the length of the read
// (readers and objects behave differently meanwhile), then puts the mark
// back as it was.
class LoadingMark
{
 public:
  explicit LoadingMark(OdDbDatabaseImpl* pImpl) : m_pImpl(pImpl), m_bWas(pImpl->m_bLoading)
  {
    pImpl->m_bLoading = true;
  }
  ~LoadingMark() { m_pImpl->m_bLoading = m_bWas; }
  LoadingMark(const LoadingMark&) = delete;
  LoadingMark& operator=(const LoadingMark&) = delete;

 private:
  OdDbDatabaseImpl* m_pImpl;
  bool m_bWas;
};

// Stops the progress meter when the read ends, however it ends.
class MeterStop
{
 public:
  explicit MeterStop(OdDbHostAppProgressMeter* pMeter) : m_pMeter(pMeter) {}
  ~MeterStop()
  {
    if (m_pMeter) m_pMeter->stop();
  }
  MeterStop(const MeterStop&) = delete;
  MeterStop& operator=(const MeterStop&) = delete;

 private:
  OdDbHostAppProgressMeter* m_pMeter;
};

// The eight-byte signature that starts every PNG image.
const OdUInt8 kPngSignature[8] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};

// Bytes after "EOF" that are more than line ends and blanks, looked at up to
// a limit: a file that goes on after its end.
bool hasTextAfterEnd(OdStreamBuf* pStream)
{
  if (!pStream) return false;
  OdUInt64 left = pStream->length() - pStream->tell();
  for (OdUInt64 looked = 0; looked < left && looked < 4096; ++looked)
  {
    const OdUInt8 byte = pStream->getByte();
    if (byte != ' ' && byte != '\t' && byte != '\r' && byte != '\n' && byte != 0 && byte != 0x1A)
      return true;
  }
  return false;
}
}  // namespace

// ---------------------------------------------------------------- whole read

void OdDbDxfLoader::loadObjects()
{
  OdDbDatabase* pDb = database();
  if (OdSmartPtr<OdRxEventImpl> pEvents = eventObject()) pEvents->fireBeginDxfIn(pDb);
  try
  {
    readDrawing();
  }
  catch (...)
  {
    if (OdSmartPtr<OdRxEventImpl> pEvents = eventObject()) pEvents->fireAbortDxfIn(pDb);
    throw;
  }
  if (OdSmartPtr<OdRxEventImpl> pEvents = eventObject()) pEvents->fireDxfInComplete(pDb);
}

void OdDbDxfLoader::readDrawing()
{
  OdDbDatabase* pDb = database();
  OdDbCommonDxfFilerImpl* pFiler = filer();
  if (!pDb || !pFiler) throw OdError(eNotInitializedYet);
  OdDbDatabaseImpl* pImpl = OdDbDatabaseImpl::getImpl(pDb);
  LoadingMark loading(pImpl);

  // Progress: one step per hundredth of the stream.
  OdDbHostAppProgressMeter* pMeter = progressMeter();
  if (pMeter) pMeter->start(odResultMessage(eMsgLoadingDxfFile));
  MeterStop meterStop(pMeter);
  m_pImpl->progressDone = 0;
  m_pImpl->streamEnded = false;
  m_pImpl->standardObjectsDone = false;
  OdStreamBuf* pStream = stream();
  const OdUInt64 length = pStream ? pStream->length() : 0;
  m_pImpl->bytesPerStep = length / 100 ? length / 100 : 1;
  if (pMeter) pMeter->setLimit(100);

  const bool bHadContents = !pImpl->m_blockTableId.isNull();

  // The header scan: version, handle seed and where the variables start.
  const DxfFilerMark start = oddbDxfMark(pFiler);
  int version = 16;
  OdDbHandle handSeed;
  OdUInt64 headerPos = 0;
  OdInt64 headerLine = 0;
  try
  {
    scanHeader(version, handSeed, headerPos, headerLine);
    if (headerPos) m_pImpl->framingSeen = true;
  }
  catch (const OdError& error)
  {
    // A file that ends before its header does: what the scan found stands,
    // and the section loop meets the end of the file.
    if (error.code() != eEndOfFile)
    {
      warnAtLine(pDb, eMsgErrorInDrawingHeaderOnLineOffset, pFiler->lineNumber());
      throw;
    }
  }
  oddbDxfGoBack(pFiler, start);
  if (version == kDwgVersionUnknown) throw OdError(eInvalidFileVersion);
  OdDbFilerController::attachDatabase(version, pDb);
  setMaintReleaseVer(0);

  if (!bHadContents)
  {
    const OdInt32 codePage = pDb->getDWGCODEPAGE();
    pImpl->m_version = version;
    pImpl->m_maintenanceVersion = 0;
    pImpl->m_originalFileVersion = version;
    pImpl->m_originalFileMaintenanceVersion = 0;
    pImpl->m_sourceFileKind = 1;
    if (OdUInt64(handSeed) > kLargestDxfFileHandle)
    {
      // A seed so large that the handles after it would run out.
      reportFault(OdString(L"$HANDSEED"),
                  odResultMessage(eMsgDuplicateOrInvalidHandle, handSeed.toString().c_str()),
                  odResultMessage(eMsgInvalid), odResultMessage(eMsgIgnored));
    }
    else if (!handSeed.isNull())
    {
      pImpl->m_HANDSEED = handSeed;
    }
    if (version <= 16) pDb->initialize(0);
    if (headerPos)
    {
      oddbDxfGoBack(pFiler, DxfFilerMark{headerPos, headerLine});
      try
      {
        readHeader();
      }
      catch (const OdError&)
      {
        warnAtLine(pDb, eMsgErrorInDrawingHeaderOnLineOffset, pFiler->lineNumber());
        throw;
      }
    }
    if (pDb->getDWGCODEPAGE() < 2) pDb->setDWGCODEPAGERaw(codePage);
  }

  try
  {
    if (version > 16 || bHadContents)
      readSections();
    else
      readSectionsR12();
  }
  catch (const OdError& error)
  {
    OdAuditInfo* pAuditInfo = auditInfo();
    if (error.code() != eEndOfFile || !pAuditInfo)
    {
      warnAtLine(pDb, eMsgSyntaxErrorOnLineOffset, pFiler->lineNumber());
      throw;
    }
    pAuditInfo->errorsFound(1);
    pAuditInfo->errorsFixed(1);
    pAuditInfo->reportError(odResultMessage(eMsgDwgFile), odResultMessage(eMsgFileTooShort),
                            OdString(), OdString());
  }

  if (!bHadContents)
  {
    // A file without tables gets them here, before the block table is
    // needed below.
    OdAuditInfo* pAuditInfo = auditInfo();
    OdAuditInfo* pFixing = pAuditInfo && pAuditInfo->fixErrors() ? pAuditInfo : nullptr;
    oddbDxfEnsureStandardObjects(pDb, pFixing);
    oddbDxfEnsureRootDictionaries(pDb, pFixing);
    if (version > 21) oddbDxfRepairLayouts(pDb);
  }
  OdDbObjectPtr pOpened = pImpl->m_blockTableId.openObjectOrThrow(kOpenForRead);
  if (!oddbDxfIsKindOf(pOpened, OdDbBlockTable::classDesc()))
    throw OdError_NotThatKindOfClass(pOpened->getRxClass(), OdDbBlockTable::classDesc());
  OdDbBlockTablePtr pBlockTable = pOpened;
  pOpened.release();
  if (!bHadContents) finishHeader();

  runResolvers();

  const OdDbObjectId tables[] = {pImpl->m_blockTableId,  pImpl->m_linetypeTableId,
                                 pImpl->m_layerTableId,  pImpl->m_textStyleTableId,
                                 pImpl->m_viewTableId,   pImpl->m_ucsTableId,
                                 pImpl->m_regAppTableId, pImpl->m_dimStyleTableId};
  for (const OdDbObjectId& tableId : tables)
    if (!tableId.isNull()) bindXrefDependentRecords(tableId, pBlockTable);
}

// ---------------------------------------------------------------- sections

bool OdDbDxfLoader::nextSection(OdString& name)
{
  OdDbCommonDxfFilerImpl* pFiler = filer();
  name.empty();
  if (m_pImpl->streamEnded) return false;
  for (;;)
  {
    int code = 0;
    if (!nextRecordStart(code, L"EOF"))
    {
      // Bytes without a single section or end mark are not a drawing.
      if (!m_pImpl->framingSeen) throw OdError(eUnknownFileType);
      return false;
    }
    if (code != 0) continue;
    const OdString text = pFiler->readString();
    if (text.iCompare(L"EOF") == 0 || text.iCompare(L"SECTION") == 0) m_pImpl->framingSeen = true;
    if (text.iCompare(L"EOF") == 0)
    {
      if (hasTextAfterEnd(stream()))
        reportFault(odResultMessage(eMsgUnknownSection), OdString(L"EOF"),
                    odResultMessage(eMsgInvalid), odResultMessage(eMsgIgnored));
      return false;
    }
    if (text.iCompare(L"SECTION") != 0) continue;
    if (pFiler->nextGroupCode() != 2) throw OdError(eBadDxfSequence);
    name = pFiler->readString();
    return !name.isEmpty();
  }
}

void OdDbDxfLoader::completeStandardObjects()
{
  if (m_pImpl->standardObjectsDone) return;
  m_pImpl->standardObjectsDone = true;
  oddbDxfEnsureStandardObjects(database(), nullptr);
}

bool OdDbDxfLoader::readKnownSection(const OdString& name, bool bR12Loop)
{
  if (name == OdString(L"CLASSES"))
    readClassesSection();
  else if (name == OdString(L"TABLES"))
  {
    readTablesSection();
    if (bR12Loop) completeStandardObjects();
  }
  else if (name == OdString(L"BLOCKS"))
  {
    if (bR12Loop) completeStandardObjects();
    readBlocksSection();
  }
  else if (name == OdString(L"ENTITIES"))
  {
    if (bR12Loop) completeStandardObjects();
    readEntitiesSection();
  }
  else if (name == OdString(L"OBJECTS"))
  {
    if (bR12Loop) completeStandardObjects();
    readObjectsSection();
  }
  else if (name == OdString(L"THUMBNAILIMAGE"))
  {
    readThumbnailSection(OdDbDatabaseImpl::getImpl(database())->m_preview);
    return true;
  }
  else if (name == OdString(L"ACDSDATA"))
  {
    if (!bR12Loop) readDataStorageSection();
    return true;
  }
  else
  {
    // A HEADER met here was read before (or belongs to a database that
    // keeps its own header); any other name is a section no reader takes.
    if (name != OdString(L"HEADER"))
      reportFault(odResultMessage(eMsgUnknownSection), name, odResultMessage(eMsgInvalid),
                  odResultMessage(eMsgIgnored));
    return false;
  }
  stepProgress();
  return true;
}

void OdDbDxfLoader::readSections()
{
  m_pImpl->standardObjectsDone = false;
  OdString name;
  while (nextSection(name)) readKnownSection(name, false);
}

void OdDbDxfLoader::readSectionsR12()
{
  m_pImpl->standardObjectsDone = false;
  OdString name;
  while (nextSection(name)) readKnownSection(name, true);
  completeStandardObjects();
}

void OdDbDxfLoader::bindXrefDependentRecords(const OdDbObjectId& tableId,
                                             OdDbBlockTable* pBlockTable)
{
  OdDbObjectPtr pOpened = tableId.openObject(kOpenForWrite);
  if (pOpened.isNull() || !oddbDxfIsKindOf(pOpened, OdDbSymbolTable::classDesc())) return;
  OdDbSymbolTablePtr pTable = pOpened;
  for (OdDbSymbolTableIteratorPtr pIter = pTable->newIterator(true, true); !pIter->done();
       pIter->step(true, true))
  {
    OdDbSymbolTableRecordPtr pRecord = pIter->getRecord(kOpenForRead, false);
    if (pRecord.isNull() || !pRecord->isDependent()) continue;
    OdDbSymbolTableRecordImpl::getImpl(pRecord)->bindXrefBlockFromName(pBlockTable);
  }
}

// ---------------------------------------------------------------- preview

void OdDbDxfLoader::readThumbnailSection(OdDbPreviewImage& preview)
{
  OdDbCommonDxfFilerImpl* pFiler = filer();
  OdUInt8Array bytes;
  while (!pFiler->atEndOfSubclass())
  {
    const int code = pFiler->nextGroupCode();
    if (code == 90)
    {
      pFiler->readInt32();
    }
    else if (code == 310)
    {
      OdBinaryData chunk;
      pFiler->readBinaryChunk(chunk);
      for (OdUInt32 i = 0; i < chunk.length(); ++i) bytes.push_back(chunk[i]);
    }
  }
  if (bytes.length() >= 8 && std::memcmp(bytes.getPtr(), kPngSignature, 8) == 0)
    preview.png = bytes;
  else
    preview.bmp = bytes;
}

void OdDbDxfLoader::readContents(OdDbPreviewImage& preview)
{
  OdDbCommonDxfFilerImpl* pFiler = filer();
  OdStreamBuf* pStream = stream();
  if (!pFiler || !pStream) throw OdError(eNotInitializedYet);
  const OdUInt64 length = pStream->length();
  if (length <= 1023) return;

  // Front: the file must start with a HEADER whose $ACADVER is above AC1014.
  bool bBackSearch = false;
  while (!bBackSearch)
  {
    if (pFiler->nextGroupCode() != 0) continue;
    OdString text = pFiler->readString();
    text.makeUpper();
    if (text == OdString(L"EOF"))
    {
      bBackSearch = true;
      break;
    }
    if (text != OdString(L"SECTION")) continue;
    if (pFiler->nextGroupCode() != 2) throw OdError(eBadDxfSequence);
    OdString name = pFiler->readString();
    name.makeUpper();
    if (name != OdString(L"HEADER")) return;
    for (;;)
    {
      const int code = pFiler->nextGroupCode();
      if (code == 0) return;
      if (code != 9) continue;
      OdString variable = pFiler->readString();
      variable.trimRight();
      if (variable.iCompare(L"$ACADVER") != 0) continue;
      pFiler->nextGroupCode();
      const int version = oddbGetDwgVersionFromName(OdAnsiString(pFiler->readString()).c_str());
      if (version <= 21 || version == kDwgVersionUnknown) return;
      bBackSearch = true;
      break;
    }
  }

  // Back: 1024-byte windows from the end of the stream, each later one
  // overlapping the one after it by 20 bytes.
  const OdUInt32 kWindow = 1024;
  char window[kWindow];
  for (OdUInt64 k = 1;; ++k)
  {
    const OdUInt64 back = k == 1 ? kWindow : kWindow * k - 20;
    if (back > length) return;
    OdUInt64 windowStart = length - back;
    pStream->seek(OdInt64(windowStart), OdStreamBuf::kSeekFromStart);
    pStream->getBytes(window, kWindow);
    window[kWindow - 1] = 0;
    const char* pFound = std::strstr(window, "SECTION");
    if (!pFound) continue;
    OdUInt64 at = OdUInt64(pFound - window);
    if (at <= 9)
    {
      // Too close to the window's start to see the group-code line before it.
      if (windowStart < 10) return;
      windowStart -= 10;
      pStream->seek(OdInt64(windowStart), OdStreamBuf::kSeekFromStart);
      pStream->getBytes(window, kWindow);
      window[kWindow - 1] = 0;
      at += 10;
    }
    if (window[at - 1] != '\r' && window[at - 1] != '\n') return;
    OdUInt64 lineEnd = at - 1;
    if (lineEnd > 0 && (window[lineEnd - 1] == '\r' || window[lineEnd - 1] == '\n')) --lineEnd;
    // Back over the group-code line (a short line) to the byte after the
    // line end before it.
    OdUInt64 lineStart = lineEnd;
    while (lineStart > 0 && window[lineStart - 1] != '\r' && window[lineStart - 1] != '\n')
      --lineStart;
    if (lineStart == 0) return;
    pFiler->seek(OdInt64(windowStart + lineStart), 0);
    if (pFiler->nextGroupCode() != 0) continue;
    if (pFiler->readString() != OdString(L"SECTION")) continue;
    if (pFiler->nextGroupCode() != 2) return;
    if (pFiler->readString() == OdString(L"THUMBNAILIMAGE")) readThumbnailSection(preview);
    return;
  }
}
