// OdTfStorage: the interface of a Tf storage of objects.
#ifndef OD_ODTFSTORAGE_H
#define OD_ODTFSTORAGE_H

#include "OdSmartPtr.h"
#include "RxObject.h"

// Its operations are declared by the Tf storage library that implements it.
class OdTfStorage : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdTfStorage);
};

typedef OdSmartPtr<OdTfStorage> OdTfStoragePtr;

#endif  // OD_ODTFSTORAGE_H
