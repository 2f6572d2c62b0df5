// OdTfReader: the interface of reads objects from a Tf storage.
#ifndef OD_ODTFREADER_H
#define OD_ODTFREADER_H

#include "OdSmartPtr.h"
#include "RxObject.h"

// Its operations are declared by the Tf storage library that implements it.
class OdTfReader : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdTfReader);
};

typedef OdSmartPtr<OdTfReader> OdTfReaderPtr;

#endif  // OD_ODTFREADER_H
