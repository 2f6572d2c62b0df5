// OdRasterProcessingServices: the interface of the raster processing module.
#ifndef OD_ODRASTERPROCESSINGSERVICES_H
#define OD_ODRASTERPROCESSINGSERVICES_H

#include "OdRxModule.h"

// Implemented by the module "RasterProcessor", which also registers
// OdRasterConvertPE on raster images when it starts.
class OdRasterProcessingServices : public OdRxModule
{
 public:
  ODRX_DECLARE_MEMBERS(OdRasterProcessingServices);
};

typedef OdSmartPtr<OdRasterProcessingServices> OdRasterProcessingServicesPtr;

#endif  // OD_ODRASTERPROCESSINGSERVICES_H
