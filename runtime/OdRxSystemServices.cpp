// Base bodies of the system services: the run-time file system, GUIDs and module names.
#include "OdRxSystemServices.h"

#include <fcntl.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>

#include "FilePx.h"
#include "OdAnsiString.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdRxDictionary.h"
#include "OdRxModule.h"
#include "OdString.h"
#include "RxDefineMembers.h"
#include "RxSystemRegistry.h"
#include "StaticModuleEntry.h"
#include "WrappedByStreamBuf.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdRxSystemServices, OdRxObject)

namespace
{
std::atomic<OdRxSystemServices*> g_pSystemServices(nullptr);

// "rx:" names an item of the run-time file system (case matters).
bool hasRxPrefix(const OdString& fileName)
{
  if (fileName.getLength() < 3) return false;
  const OdChar* text = fileName.c_str();
  return text[0] == L'r' && text[1] == L'x' && text[2] == L':';
}

// The random device, opened on the first GUID and kept open for the life of the
// process; negative when neither device could be opened (never tried again).
// Opening also seeds the C library generator that is mixed into every GUID.
int openRandomDevice()
{
  struct timeval now;
  gettimeofday(&now, nullptr);
  int fd = open("/dev/urandom", O_RDONLY | O_CLOEXEC);
  if (fd == -1) fd = open("/dev/random", O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  const OdUInt32 seed = static_cast<OdUInt32>(now.tv_sec) ^ static_cast<OdUInt32>(now.tv_usec) ^
                        static_cast<OdUInt32>(getuid()) ^ (static_cast<OdUInt32>(getpid()) << 16);
  srandom(seed);
  return fd;
}
}  // namespace

OdRxSystemServices* odrxGetSystemServices()
{
  return g_pSystemServices.load(std::memory_order_acquire);
}

void odrxSetSystemServices(OdRxSystemServices* pServices)
{
  g_pSystemServices.store(pServices, std::memory_order_release);
}

OdStreamBufPtr OdRxSystemServices::createFile(const OdString& fileName, OdUInt32 accessMode,
                                              OdUInt32 shareMode, OdUInt32 creationDisposition)
{
  if (fileName.isEmpty()) throw OdError(eNoFileName);
  if (!hasRxPrefix(fileName)) return OdStreamBufPtr();

  OdRxObjectPtr pItem;
  if (OdRxDictionary* pRegistry = odrxGetSystemRegistry())
  {
    OdRxObject* pExtension = pRegistry->queryInterface(OD::FilePx::classDesc());
    if (!pExtension)
      throw OdError_NotThatKindOfClass(pRegistry->getRxClass(), OD::FilePx::classDesc());
    OD::FilePxPtr pFilePx(static_cast<OD::FilePx*>(pExtension), kOdRxObjAttach);
    const OdAnsiString path(fileName.mid(3));
    pItem =
        pFilePx->openStream(pRegistry, path.c_str(), accessMode, shareMode, creationDisposition);
  }
  if (!pItem.isNull())
  {
    if (OdRxObject* pStream = pItem->queryInterface(OdStreamBuf::classDesc()))
      return OdStreamBufPtr(static_cast<OdStreamBuf*>(pStream), kOdRxObjAttach);
    return OdStreamBufPtr(new OdRxObjectImpl<WrappedByStreamBuf>(pItem.get()), kOdRxObjAttach);
  }
  if (accessMode & OdFile::kNullIfMissing) return OdStreamBufPtr();
  throw OdError_FileNotFound(fileName);
}

bool OdRxSystemServices::accessFile(const OdString& fileName, OdUInt32 accessMode)
{
  if (!hasRxPrefix(fileName)) return false;
  return !createFile(fileName, accessMode | OdFile::kProbe, OdFile::kShareDenyNone,
                     OdFile::kOpenExisting)
              .isNull();
}

OdString OdRxSystemServices::formatMessageArgs(unsigned int code, ...)
{
  va_list args;
  va_start(args, code);
  OdString text;
  try
  {
    text = formatMessage(code, &args);
  }
  catch (...)
  {
    va_end(args);
    throw;
  }
  va_end(args);
  return text;
}

OdString OdRxSystemServices::createGuidString()
{
  return odGuidToString(createGuid(), 2);
}

OdGUID OdRxSystemServices::createGuid()
{
  static const int randomDevice = openRandomDevice();

  struct timeval now;
  gettimeofday(&now, nullptr);
  for (long skip = (now.tv_sec ^ now.tv_usec) & 31; skip > 0; --skip) (void)std::rand();

  OdUInt8 bytes[16] = {};
  if (randomDevice >= 0)
  {
    std::size_t filled = 0;
    int failures = 0;
    while (filled < sizeof(bytes))
    {
      const ssize_t n = read(randomDevice, bytes + filled, sizeof(bytes) - filled);
      if (n <= 0)
      {
        if (++failures >= 18) break;
        continue;
      }
      failures = 0;
      filled += static_cast<std::size_t>(n);
    }
  }
  // The generator is mixed in so that a GUID comes out even without a device.
  for (OdUInt8& byte : bytes) byte ^= static_cast<OdUInt8>(std::rand() >> 7);

  // RFC 4122: version 4 (random), variant 10.
  bytes[6] = static_cast<OdUInt8>((bytes[6] & 0x0F) | 0x40);
  bytes[8] = static_cast<OdUInt8>((bytes[8] & 0x3F) | 0x80);
  return OdGUID(bytes);
}

OdRxModule* OdRxSystemServices::loadModuleByName(const OdString& moduleName, bool silent)
{
  OdRxModule* pModule = odrxFindStaticModule(moduleName);
  if (!pModule && !silent) throw OdError_FileNotFound(moduleName);
  return pModule;
}

void OdRxSystemServices::unloadModuleObject(OdRxModule* pModule)
{
  if (pModule) pModule->deleteModule();
}

OdString OdRxSystemServices::moduleFileName(const OdString& moduleName)
{
  OdString fileName(moduleName);
  fileName.trimLeft();
  fileName.trimRight();
  const int dot = fileName.reverseFind(L'.');
  if (dot > 0)
  {
    OdString extension = fileName.mid(dot);
    if (extension.makeLower() == L".tx") return fileName;
  }
  fileName += L".tx";
  return fileName;
}

void OdRxSystemServices::warning(const OdString& message)
{
  warningWithContext(nullptr, message);
}

void OdRxSystemServices::warningWithContext(const char* /*context*/, const OdString& /*message*/) {}

OdResult OdRxSystemServices::reserved3()
{
  return eNotImplementedYet;
}

OdResult OdRxSystemServices::reserved4()
{
  return eNotImplementedYet;
}
