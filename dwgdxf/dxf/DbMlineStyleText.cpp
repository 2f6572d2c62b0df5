// Multiline styles as text: every style of a database written as MLSTYLE
// blocks of DXF groups, and such text read back into the database.
#include <cstring>

#include "DbWildcardMatch.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbDictionaryIterator.h"
#include "OdDbDxfFiler.h"
#include "OdDbMlineStyleImpl.h"
#include "OdDbMlnDxfFilerImpl.h"
#include "OdEncodedText.h"
#include "OdError.h"
#include "OdError_DuplicateRecordName.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdMemoryStream.h"
#include "OdRxClass.h"
#include "OdRxDictionary.h"
#include "OdStreamBuf.h"
#include "OdStringBuf.h"

OdDbMlnDxfFilerImpl::~OdDbMlnDxfFilerImpl() = default;

void OdDbMlnDxfFilerImpl::readStringValue(OdString& value)
{
  OdDbAsciiDxfFilerImpl::readStringValue(value);
  value.trimLeft(L' ');
}

LStyleFilerController::LStyleFilerController()
{
  attachDatabase(33, nullptr);
  setMaintReleaseVer(4);
}

LStyleFilerController::~LStyleFilerController() = default;

OdRxObjectPtr LStyleFilerController::loadObject()
{
  return OdRxObjectPtr();
}

namespace
{
const char kBlockStart[] = "MLSTYLE\r\n";
const char kBlockEnd[] = "0\r\n";

// The database's multiline style dictionary, made (with its default style)
// when missing.
OdDbObjectId mlineStyleDictionaryId(OdDbDatabase* pDb)
{
  return pDb->getMLStyleDictionaryId(true);
}

void putText(OdStreamBuf* pStream, const char* text)
{
  pStream->putBytes(text, OdUInt32(std::strlen(text)));
}

// The filer and its controller, tied to the database.
struct StyleFiling
{
  OdSmartPtr<OdDbDxfFiler> pFiler;
  OdSmartPtr<LStyleFilerController> pController;

  StyleFiling(OdDbDatabase* pDb, OdSmartPtr<OdDbDxfFiler> filer)
      : pFiler(filer), pController(new LStyleFilerController, kOdRxObjAttach)
  {
    pFiler->setController(pController.get());
    pController->attachDatabase(33, pDb);
  }
};

bool isMlineStyle(const OdRxObject* pObject, const OdRxClass* pClass)
{
  return pClass && pObject->getRxClass() && pObject->getRxClass()->isDerivedFrom(pClass);
}

// A new multiline style: OdError eNotInitializedYet while the class is not
// registered.
OdDbMlineStylePtr newMlineStyle(OdRxClass* pClass)
{
  if (!pClass) throw OdError(eNotInitializedYet);
  OdRxObjectPtr pObject = pClass->create();
  if (pObject.isNull()) throw OdError_NotThatKindOfClass(nullptr, pClass);
  if (!isMlineStyle(pObject.get(), pClass))
    throw OdError_NotThatKindOfClass(pObject->getRxClass(), pClass);
  return OdDbMlineStylePtr(static_cast<OdDbMlineStyle*>(pObject.get()));
}

// From three bytes before the end of the block just read, moves on one byte
// at a time until the stream stands at the next "MLSTYLE" or at its end.
void findNextBlock(OdDbDxfFiler* pFiler, OdStreamBuf* pStream)
{
  for (;;)
  {
    pFiler->seek(-6, 1);
    char buffer[8] = {0};
    pStream->getBytes(buffer, 7);
    if (pStream->isEof()) return;
    if (std::strcmp(buffer, "MLSTYLE") == 0)
    {
      pFiler->seek(-7, 1);
      return;
    }
  }
}
// Puts a style read into the database's dictionary under its name, as
// duplicateMode says for a name that is taken.
void putStyle(OdDbDatabase* pDb, const OdString& name, OdDbObject* pStyle, int duplicateMode)
{
  OdDbDictionaryPtr pDict = mlineStyleDictionaryId(pDb).openObjectOrThrow(kOpenForWrite);
  const OdDbObjectId existingId = pDict->getAt(name);
  if (existingId.isNull())
    pDict->setAt(name, pStyle);
  else if (duplicateMode == 0)
    throw OdError_DuplicateRecordName(existingId);
  else if (duplicateMode == 2)
  {
    OdDbObjectPtr pExisting = existingId.openObjectOrThrow(kOpenForWrite);
    pExisting->copyFrom(pStyle);
  }
}
}  // namespace

void OdDbDatabase::saveMlineStyles(OdStreamBuf* pStream)
{
  if (!pStream) throw OdError(eNullObjectPointer);
  StyleFiling filing(this,
                     OdRxObjectImpl<OdDbAsciiDxfFilerImpl, OdDbAsciiDxfFilerImpl>::createObject());
  filing.pController->setStream(pStream);

  OdDbDictionaryPtr pDict = mlineStyleDictionaryId(this).openObjectOrThrow(kOpenForRead);
  OdRxClass* pClass = OdDbMlineStyle::classDesc();
  for (OdDbDictionaryIteratorPtr pIter = pDict->newIterator(1); !pIter->done(); pIter->next())
  {
    OdDbObjectPtr pStyle = pIter->getObject(kOpenForRead);
    if (pStyle.isNull()) throw OdError(eNullObjectPointer);
    if (!isMlineStyle(pStyle.get(), pClass))
      throw OdError_NotThatKindOfClass(pStyle->getRxClass(), pClass);
    putText(pStream, kBlockStart);
    OdDbMlineStyleImpl::getImpl(static_cast<OdDbMlineStyle*>(pStyle.get()))
        ->dxfOutFields(filing.pFiler.get());
    putText(pStream, kBlockEnd);
  }
}

void OdDbDatabase::loadMlineStyles(const OdString& pattern, OdStreamBuf* pStream, int duplicateMode)
{
  if (!pStream) throw OdError(eNullObjectPointer);
  StyleFiling filing(this,
                     OdRxObjectImpl<OdDbMlnDxfFilerImpl, OdDbMlnDxfFilerImpl>::createObject());

  OdStreamBufPtr pParsed(pStream);
  OdUInt64 start = 0;
  {
    OdStringBuf reader(pStream);
    const int encoding = reader.detectEncoding();
    if (encoding == 2)
      start = 3;
    else if (encoding >= 3 && encoding <= 6)
    {
      // Wide text becomes UTF-8 lines for the DXF filer.
      const OdUInt64 length = pStream->length();
      const OdUInt32 pageSize = length < 0x10000000u ? OdUInt32(length + 10) : 0x10000000u;
      OdSmartPtr<OdMemoryStream> pUtf8 = OdMemoryStream::createNew(pageSize);
      OdString line;
      while (reader.readLine(line))
      {
        odWriteEncodedText(2, pUtf8.get(), line);
        odWriteEncodedText(2, pUtf8.get(), OdString(L"\r\n"));
      }
      pUtf8->rewind();
      pParsed = pUtf8;
    }
  }
  filing.pController->setStream(pParsed.get());
  OdDbDxfFiler* pFiler = filing.pFiler.get();
  pFiler->seek(OdInt64(start), 0);

  OdRxClass* pClass = OdDbMlineStyle::classDesc();
  while (!pParsed->isEof())
  {
    // Every block moves the stream on; text that would not is not read
    // further, so no input keeps the loop going.
    const OdUInt64 blockStart = pParsed->tell();
    OdDbMlineStylePtr pStyle = newMlineStyle(pClass);
    try
    {
      pFiler->seek(9, 1);
      OdDbMlineStyleImpl::getImpl(pStyle)->dxfInFields(pFiler, pStyle);
      pFiler->seek(-3, 1);
      findNextBlock(pFiler, pParsed.get());
    }
    catch (const OdError& error)
    {
      // A last block cut short counts as read so far.
      if (error.code() != eEndOfFile) throw;
    }
    const bool movedOn = pParsed->isEof() || pParsed->tell() > blockStart;
    const OdString name = pStyle->name();
    // A block without a name (damaged text) has no key to go under.
    if (!name.isEmpty() && oddbMatchWildcard(name, pattern))
      putStyle(this, name, pStyle, duplicateMode);
    if (!movedOn) break;
  }
}
