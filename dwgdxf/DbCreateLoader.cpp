// Choosing the loader of a drawing stream from its first 24 bytes.
#include "DbCreateLoader.h"

#include <cstring>

#include "DbSystemServices.h"
#include "OdDbAsciiDxfFilerImpl.h"
#include "OdDbBinaryDxfFilerImpl.h"
#include "OdDbDxfLoader.h"
#include "OdDbFilerController.h"
#include "OdDbLibraryInfo.h"
#include "OdDbPreviewImage.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdRxClass.h"
#include "OdRxDictionary.h"
#include "OdRxSystemServices.h"
#include "OdStreamBuf.h"
#include "OdString.h"
#include "RxObjectImpl.h"
#include "RxSystemRegistry.h"

namespace
{
const OdUInt32 kProbeSize = 24;
const char kBinarySentinel[] = "AutoCAD Binary DXF";
const size_t kBinarySentinelLength = sizeof(kBinarySentinel) - 1;
// First byte after the sentinel block of a binary DXF file.
const OdInt64 kBinaryDataStart = 22;

bool sameLetters(const unsigned char* probe, const char* text, size_t length)
{
  for (size_t i = 0; i < length; ++i)
  {
    unsigned char a = probe[i];
    unsigned char b = static_cast<unsigned char>(text[i]);
    if (a >= 'a' && a <= 'z') a = static_cast<unsigned char>(a - 'a' + 'A');
    if (b >= 'a' && b <= 'z') b = static_cast<unsigned char>(b - 'a' + 'A');
    if (a != b) return false;
  }
  return true;
}

// The DWG loaders are made through their run-time classes; a class that is
// not registered is an error of its own.
OdSmartPtr<OdDbFilerController> createDwgLoader(int version, bool recover)
{
  const OdString className(oddbDwgLoaderClassName(version, recover));
  OdRxDictionaryPtr pClasses = odrxGetClassDictionary();
  OdRxObjectPtr pEntry = pClasses.isNull() ? OdRxObjectPtr() : pClasses->getAt(className);
  OdRxClass* pClass = dynamic_cast<OdRxClass*>(pEntry.get());
  if (!pClass) throw OdError(eNotInitializedYet);
  OdRxObjectPtr pObject = pClass->create();
  if (pObject.isNull()) return OdSmartPtr<OdDbFilerController>();
  OdDbFilerController* pController = dynamic_cast<OdDbFilerController*>(pObject.get());
  if (!pController)
    throw OdError_NotThatKindOfClass(pObject->getRxClass(), OdDbFilerController::classDesc());
  OdSmartPtr<OdDbFilerController> pResult(pController);
  pResult->attachDatabase(version, nullptr);
  return pResult;
}

// The paged DWG loaders' reader of the "AcDb:Signature" section; it comes
// with those loaders, which this system does not have yet.
void readPagedDrawingSignature(OdDbFilerController* /*pLoader*/)
{
  throw OdError(eNotImplementedYet);
}

OdSmartPtr<OdDbFilerController> createDxfLoader(OdDbCommonDxfFilerImpl* pFiler)
{
  // The loader holds the only reference to its filer.
  OdSmartPtr<OdDbDxfLoader> pLoader(new OdDbDxfLoader(pFiler), kOdRxObjAttach);
  return OdSmartPtr<OdDbFilerController>(pLoader.get());
}
}  // namespace

const wchar_t* oddbDwgLoaderClassName(int version, bool recover)
{
  if (version <= 16) return recover ? L"OdDwgR12Recover" : L"OdDwgR12Loader";
  if (version <= 23) return recover ? L"OdDwgRecover" : L"OdDwgFileLoader";
  if (version <= 25) return L"OdDwgR18FileLoader";
  if (version <= 27) return L"OdDwgR21FileLoader";
  return L"OdDwgR24FileLoader";
}

OdSmartPtr<OdDbFilerController> oddbCreateLoader(OdStreamBuf* pStream, bool recover)
{
  if (!pStream) throw OdError(eNullObjectPointer);
  unsigned char probe[kProbeSize + 1] = {};
  pStream->seek(0, OdStreamBuf::kSeekFromStart);
  pStream->getBytes(probe, kProbeSize);
  pStream->seek(0, OdStreamBuf::kSeekFromStart);

  OdSmartPtr<OdDbFilerController> pController;
  if (probe[0] == 'A' && probe[1] == 'C')
  {
    char versionText[7] = {};
    std::memcpy(versionText, probe, 6);
    const int version = oddbGetDwgVersionFromName(versionText);
    if (version == kDwgVersionUnknown) throw OdError(eInvalidFileVersion);
    pController = createDwgLoader(version, recover);
  }
  else if (sameLetters(probe, kBinarySentinel, kBinarySentinelLength))
  {
    OdSmartPtr<OdDbBinaryDxfFilerImpl> pFiler(new OdRxObjectImpl<OdDbBinaryDxfFilerImpl>,
                                              kOdRxObjAttach);
    pController = createDxfLoader(pFiler.get());
    pStream->seek(kBinaryDataStart, OdStreamBuf::kSeekFromStart);
    // A 2-byte group code 0 is two zero bytes; a 1-byte one is followed at
    // once by the text "SECTION".
    pFiler->setCodeWidth(probe[22] == 0 && probe[23] == 0 ? 2 : 1);
  }
  else
  {
    OdSmartPtr<OdDbAsciiDxfFilerImpl> pFiler(new OdRxObjectImpl<OdDbAsciiDxfFilerImpl>,
                                             kOdRxObjAttach);
    pFiler->setPrecision(16);
    pController = createDxfLoader(pFiler.get());
  }
  if (pController.isNull()) throw OdError(eUnknownFileType);
  pController->setStream(pStream);
  return pController;
}

void oddbReadPreviewImage(OdStreamBuf* pStream, OdDbPreviewImage& preview)
{
  OdSmartPtr<OdDbFilerController> pController = oddbCreateLoader(pStream, false);
  pController->readContents(preview);
}

OdResult oddbReadDrawingSignature(const OdString& fileName, void* /*pSignature*/, void* /*pInfo*/)
{
  OdRxSystemServices* pSystem = oddbSystemServices();
  if (!pSystem || !pSystem->accessFile(fileName, OdFile::kRead)) return eCantOpenFile;
  OdSmartPtr<OdStreamBuf> pStream = pSystem->createFile(fileName, OdFile::kRead, OdFile::kShareDenyNone, OdFile::kOpenExisting);
  OdSmartPtr<OdDbFilerController> pController = oddbCreateLoader(pStream.get(), false);
  // Only the paged loaders read a signature section; none is registered in
  // this system, so every file that gets here is of another kind.
  OdRxDictionaryPtr pClasses = odrxGetClassDictionary();
  OdRxObjectPtr pEntry =
      pClasses.isNull() ? OdRxObjectPtr() : pClasses->getAt(OdString(L"OdDwgR18FileLoader"));
  OdRxClass* pPaged = dynamic_cast<OdRxClass*>(pEntry.get());
  if (!pPaged || !pController->getRxClass()->isDerivedFrom(pPaged)) return eInvalidInput;
  readPagedDrawingSignature(pController.get());
  return eOk;
}
