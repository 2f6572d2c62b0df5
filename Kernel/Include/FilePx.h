// OD::FilePx: the protocol extension that opens items of the run-time file system.
#ifndef OD_FILEPX_H
#define OD_FILEPX_H

#include "OdRxObjectPtr.h"
#include "OdSmartPtr.h"
#include "RxObject.h"

namespace OD
{
// Registered as "FilePx". Attached to the system registry's class, it serves the
// "rx:" file names of the system services. No implementation ships with the run
// time; a host or module may provide one.
class FilePx : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(FilePx);

  // Opens the item at `path` (narrow text, the name after "rx:") below pObject;
  // access, share and creation as for OdRxSystemServices::createFile. Answers the
  // item (a stream or any other object), or null when there is none.
  virtual OdRxObjectPtr openStream(OdRxObject* pObject, const char* path, OdUInt32 accessMode,
                                   OdUInt32 shareMode, OdUInt32 creationDisposition) = 0;
};

typedef OdSmartPtr<FilePx> FilePxPtr;
}  // namespace OD

#endif  // OD_FILEPX_H
