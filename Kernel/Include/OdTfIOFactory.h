// OdTfIOFactory: the interface of makes the readers and writers of Tf storages.
#ifndef OD_ODTFIOFACTORY_H
#define OD_ODTFIOFACTORY_H

#include "OdSmartPtr.h"
#include "RxObject.h"

// Its operations are declared by the Tf storage library that implements it.
class OdTfIOFactory : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdTfIOFactory);
};

typedef OdSmartPtr<OdTfIOFactory> OdTfIOFactoryPtr;

#endif  // OD_ODTFIOFACTORY_H
