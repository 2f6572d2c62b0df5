// The default behaviour of the host services shared by both databases.
#include "OdDbBaseHostAppServices.h"

#include "DefProgressMeter.h"
#include "Gs/OdGsDevice.h"
#include "Gs/OdGsModule.h"
#include "OdDbUndoController.h"
#include "OdRxIterator.h"
#include "OdDbUndoControllerRecord.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdFontServices.h"
#include "OdResultMessages.h"
#include "OdRxDynamicLinker.h"
#include "OdRxSystemServices.h"
#include "OdRxThreadPoolService.h"
#include "OdStreamBuf.h"
#include "RxDefineMembers.h"
#include "RxSystemRegistry.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbBaseHostAppServices, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdDbUndoController, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdDbUndoControllerRecord, OdRxObject)

OdSmartPtr<OdRxIterator> OdDbUndoController::newIterator()
{
  return OdSmartPtr<OdRxIterator>();
}

DefProgressMeter* defProgressMeter()
{
  static DefProgressMeter s_meter;
  return &s_meter;
}

namespace
{
const int kMajorVersion = 4;
const int kMinorVersion = 3;

OdString releaseText()
{
  OdString text;
  text.format(L"%d.%2.2d", kMajorVersion, kMinorVersion);
  return text;
}

// The registered font services with a reference; null without an entry,
// OdError_NotThatKindOfClass for an entry of another class.
OdFontServicesPtr registeredFontServices()
{
  OdRxDictionary* pRegistry = odrxGetSystemRegistry();
  if (!pRegistry) return OdFontServicesPtr();
  OdRxObjectPtr pEntry = pRegistry->getAt(L"OdDbFontServices");
  if (pEntry.isNull()) return OdFontServicesPtr();
  return OdFontServicesPtr(pEntry);
}
}  // namespace

OdDbBaseHostAppServices::OdDbBaseHostAppServices() {}

OdDbHostAppProgressMeter* OdDbBaseHostAppServices::newProgressMeter()
{
  return defProgressMeter();
}

void OdDbBaseHostAppServices::releaseProgressMeter(OdDbHostAppProgressMeter*) {}

int OdDbBaseHostAppServices::prodcode()
{
  return 3;
}

const OdString OdDbBaseHostAppServices::releaseMajorMinorString()
{
  return releaseText();
}

int OdDbBaseHostAppServices::releaseMajorVersion()
{
  return kMajorVersion;
}

int OdDbBaseHostAppServices::releaseMinorVersion()
{
  return kMinorVersion;
}

const OdString OdDbBaseHostAppServices::versionString()
{
  return releaseText();
}

void OdDbBaseHostAppServices::warning(const OdString& message)
{
  warning(static_cast<const char*>(nullptr), message);
}

void OdDbBaseHostAppServices::warning(const char* warnVisGroup, const OdString& message)
{
  OdRxSystemServices* pSystem = odrxGetSystemServices();
  if (pSystem) pSystem->warningWithContext(warnVisGroup, message);
}

void OdDbBaseHostAppServices::warning(OdResult warningOb)
{
  warning(static_cast<const char*>(nullptr), getErrorDescription(unsigned(warningOb)));
}

void OdDbBaseHostAppServices::warning(const char* warnVisGroup, OdResult warningOb)
{
  warning(warnVisGroup, getErrorDescription(unsigned(warningOb)));
}

OdString OdDbBaseHostAppServices::getErrorDescription(unsigned int errorCode)
{
  // No argument list: a text such as "Substituting font "%ls" ..." must not
  // have its conversions run over arguments that were never passed.
  return formatMessage(errorCode, nullptr);
}

OdString OdDbBaseHostAppServices::formatMessage(unsigned int formatId, va_list* argList)
{
  OdRxSystemServices* pSystem = odrxGetSystemServices();
  if (pSystem) return pSystem->formatMessage(formatId, argList);
  return odFormatResultMessage(formatId, argList);
}

OdDbUndoControllerPtr OdDbBaseHostAppServices::newUndoController()
{
  return OdDbUndoControllerPtr();
}

OdStreamBufPtr OdDbBaseHostAppServices::newUndoStream()
{
  return OdStreamBufPtr();
}

void OdDbBaseHostAppServices::emptyHook() {}

bool OdDbBaseHostAppServices::ttfFileNameByDescriptor(const OdTrueTypeFontDescriptor& description,
                                                      OdString& fileName)
{
  OdFontServicesPtr pFontServices = registeredFontServices();
  if (pFontServices.isNull()) return false;
  return pFontServices->ttfFileNameByDescriptor(description, fileName, this);
}

OdString OdDbBaseHostAppServices::getSubstituteFontByChar(const OdFont&, OdChar, OdDbBaseDatabase*)
{
  return OdString();
}

bool OdDbBaseHostAppServices::getSystemFontFolders(OdArray<OdString>& folders)
{
  OdFontServicesPtr pFontServices = registeredFontServices();
  if (pFontServices.isNull()) return false;
  return pFontServices->getSystemFontFolders(folders);
}

void OdDbBaseHostAppServices::collectFilePathsInDirectory(OdArray<OdString>& files,
                                                          const OdString& sDir,
                                                          const OdString& sWcMask)
{
  OdFontServicesPtr pFontServices = registeredFontServices();
  if (pFontServices.isNull()) return;
  pFontServices->collectFilePathsInDirectory(files, sDir, sWcMask);
}

const OdString& OdDbBaseHostAppServices::unsupportedText()
{
  static const OdString s_text(L"*unsupported*");
  return s_text;
}

OdGsDevicePtr OdDbBaseHostAppServices::gsBitmapDevice()
{
  try
  {
    OdRxDynamicLinker* pLinker = odrxGetDynamicLinker();
    if (!pLinker) return OdGsDevicePtr();
    OdRxModulePtr pModule = pLinker->loadModule(L"WinBitmap.txv", false);
    if (pModule.isNull()) return OdGsDevicePtr();
    // A module of another kind throws OdError_NotThatKindOfClass here.
    OdSmartPtr<OdGsModule> pGsModule(pModule);
    return pGsModule->createBitmapDevice();
  }
  catch (const OdError&)
  {
    return OdGsDevicePtr();
  }
}

OdString OdDbBaseHostAppServices::getTempPath()
{
  return OdString();
}

OdUInt32 OdDbBaseHostAppServices::getMtMode() const
{
  return 0;
}

unsigned int OdDbBaseHostAppServices::threadPool(int mtKind)
{
  const OdUInt32 mode = getMtMode();
  bool bEnabled = false;
  if (mtKind == kMtRegen) bEnabled = (mode & 2) != 0;
  else if (mtKind == kMtLoading) bEnabled = (mode & 1) != 0;
  if (!bEnabled) return 1;
  OdRxDynamicLinker* pLinker = odrxGetDynamicLinker();
  if (!pLinker) return 1;
  OdRxModulePtr pModule = pLinker->loadApp(L"ThreadPool", true);
  if (pModule.isNull()) return 1;
  OdRxThreadPoolServicePtr pPool(pModule);  // another kind throws
  // The pool interface tells no thread count of its own, so work stays on the
  // calling thread.
  return 1;
}

OdResult OdDbBaseHostAppServices::brepBuilder(OdBrepBuilder&, int)
{
  return eNotImplementedYet;
}
