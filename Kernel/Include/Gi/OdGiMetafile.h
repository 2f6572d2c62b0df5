// OdGiMetafile: a recorded picture that a device can replay.
#ifndef OD_ODGIMETAFILE_H
#define OD_ODGIMETAFILE_H

#include "OdSmartPtr.h"
#include "RxObject.h"

class OdGiMetafile : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdGiMetafile);

  // Bytes of the recorded data.
  virtual OdUInt32 dataSize() const = 0;
  // The recorded data.
  virtual const OdUInt8* data() const = 0;
  // Flags of the recording; base 0.
  virtual OdUInt32 flags() const;
};

typedef OdSmartPtr<OdGiMetafile> OdGiMetafilePtr;

#endif  // OD_ODGIMETAFILE_H
