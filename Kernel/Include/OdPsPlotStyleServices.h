// OdPsPlotStyleServices: the interface of the module that loads plot style tables.
#ifndef OD_ODPSPLOTSTYLESERVICES_H
#define OD_ODPSPLOTSTYLESERVICES_H

#include "OdRxModule.h"

// Its operations are declared by the plot style module that implements it.
class OdPsPlotStyleServices : public OdRxModule
{
 public:
  ODRX_DECLARE_MEMBERS(OdPsPlotStyleServices);
};

typedef OdSmartPtr<OdPsPlotStyleServices> OdPsPlotStyleServicesPtr;

#endif  // OD_ODPSPLOTSTYLESERVICES_H
