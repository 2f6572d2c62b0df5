// OdDbBaseAnnotationScalePE: the annotation scale of a database's current view.
#ifndef OD_ODDBBASEANNOTATIONSCALEPE_H
#define OD_ODDBBASEANNOTATIONSCALEPE_H

#include "OdSmartPtr.h"
#include "RxObject.h"

class OdRxObject;
typedef OdRxObject OdDbBaseDatabase;

class OdDbBaseAnnotationScalePE : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbBaseAnnotationScalePE);

  // The current annotation scale of the database.
  virtual double currentScale(OdDbBaseDatabase* pDb) const = 0;
};

typedef OdSmartPtr<OdDbBaseAnnotationScalePE> OdDbBaseAnnotationScalePEPtr;

#endif  // OD_ODDBBASEANNOTATIONSCALEPE_H
