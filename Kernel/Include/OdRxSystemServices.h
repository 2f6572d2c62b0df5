// OdRxSystemServices: the run time's interface to the operating system.
#ifndef OD_ODRXSYSTEMSERVICES_H
#define OD_ODRXSYSTEMSERVICES_H

#include <cstdarg>

#include "OdGUID.h"
#include "OdResult.h"
#include "OdStreamBuf.h"

class OdRxModule;
class OdString;

namespace OdFile
{
// Bits of the access mode of createFile and accessFile.
enum AccessBits : OdUInt32
{
  kRead = 0x80000000u,   // read access
  kWrite = 0x40000000u,  // write access
  // Set by accessFile on the mode it hands to createFile.
  kProbe = 0x00000001u,
  // createFile answers null instead of throwing for a missing "rx:" item.
  kNullIfMissing = 0x00000002u
};

// Creation dispositions of createFile.
enum CreationDisposition : OdUInt32
{
  kCreateNew = 1,        // a new file; an existing one is an error
  kCreateAlways = 2,     // create, replacing an existing file
  kOpenExisting = 3,     // an existing file
  kOpenAlways = 4,       // open, creating the file when missing
  kTruncateExisting = 5  // replace an existing file
};

// The share mode that lets others read and write; the only one with which an
// existing file is opened for reading alone.
const OdUInt32 kShareDenyNone = 0x40;
}  // namespace OdFile

// Operating-system services of the run time: files as streams, access tests,
// file sizes, message texts of result codes, the system code page, GUIDs, module
// look-up by name and warnings. The host supplies one object of a class derived
// from this one when the run time starts. The base bodies serve only names of
// the run-time file system ("rx:" followed by a path in the system registry);
// the host opens ordinary files.
class OdRxSystemServices : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdRxSystemServices);

  // Opens a file as a stream. Base: an empty name throws OdError(eNoFileName);
  // a name without the "rx:" prefix answers null; an "rx:" name is opened through
  // the OD::FilePx extension of the system registry's class (none:
  // OdError_NotThatKindOfClass); an item it does not know throws
  // OdError_FileNotFound, or answers null when the access mode has
  // OdFile::kNullIfMissing set. An object that is not a stream comes back wrapped in
  // a stream that answers that object's interfaces.
  virtual OdStreamBufPtr createFile(const OdString& fileName, OdUInt32 accessMode,
                                    OdUInt32 shareMode, OdUInt32 creationDisposition);

  // Whether the file can be accessed as asked. Base: false for a name without the
  // "rx:" prefix; for an "rx:" name, whether createFile (mode | OdFile::kProbe,
  // share 0x40, disposition 3) gives a stream; its errors pass on.
  virtual bool accessFile(const OdString& fileName, OdUInt32 accessMode);

  // Reserved queries; hosts answer -1.
  virtual OdInt64 reserved1(const OdString& fileName) = 0;
  virtual OdInt64 reserved2(const OdString& fileName) = 0;

  // Size of the file in bytes, -1 when it cannot be examined.
  virtual OdInt64 fileSize(const OdString& fileName) = 0;

  // Text of a result code, formatted with *argList when argList is not null and
  // taken unchanged otherwise.
  virtual OdString formatMessage(unsigned int code, va_list* argList = nullptr) = 0;

  // formatMessage with the arguments themselves.
  virtual OdString formatMessageArgs(unsigned int code, ...);

  // Code page id (0..45) of narrow text of the system.
  virtual int systemCodePage() const = 0;

  // createGuid in text form 2: "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}".
  virtual OdString createGuidString();

  // A random version-4 GUID (RFC 4122 version and variant bits set), from
  // "/dev/urandom" (or "/dev/random"), mixed with the C library generator.
  virtual OdGUID createGuid();

  // A new module object for the name from the static module table (a row matches
  // its name or its name + ".tx", with case). None found: null when silent, else
  // OdError_FileNotFound for the name.
  virtual OdRxModule* loadModuleByName(const OdString& moduleName, bool silent);

  // Destroys a module object (its deleteModule).
  virtual void unloadModuleObject(OdRxModule* pModule);

  // The name trimmed of white space at both ends, with ".tx" appended unless it
  // already ends in ".tx" (any case) after at least one other character.
  virtual OdString moduleFileName(const OdString& moduleName);

  // warningWithContext with a null context.
  virtual void warning(const OdString& message);
  // Reports a warning; the base does nothing.
  virtual void warningWithContext(const char* context, const OdString& message);

  // Reserved; the base answers eNotImplementedYet.
  virtual OdResult reserved3();
  virtual OdResult reserved4();
};

typedef OdSmartPtr<OdRxSystemServices> OdRxSystemServicesPtr;

// The system services of the running run time (those of the dynamic linker), or
// null before start-up; no reference is added.
OdRxSystemServices* odrxGetSystemServices();

// Makes pServices the object odrxGetSystemServices answers (null clears it). The
// dynamic linker sets it when it is created with the host's services and clears
// it when it goes; no reference is taken.
void odrxSetSystemServices(OdRxSystemServices* pServices);

#endif  // OD_ODRXSYSTEMSERVICES_H
