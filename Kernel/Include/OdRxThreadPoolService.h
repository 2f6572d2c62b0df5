// OdRxThreadPoolService: the interface of the module that runs work on pooled threads.
#ifndef OD_ODRXTHREADPOOLSERVICE_H
#define OD_ODRXTHREADPOOLSERVICE_H

#include "OdRxModule.h"

// Its operations are declared by the module that implements it.
class OdRxThreadPoolService : public OdRxModule
{
 public:
  ODRX_DECLARE_MEMBERS(OdRxThreadPoolService);
};

typedef OdSmartPtr<OdRxThreadPoolService> OdRxThreadPoolServicePtr;

#endif  // OD_ODRXTHREADPOOLSERVICE_H
