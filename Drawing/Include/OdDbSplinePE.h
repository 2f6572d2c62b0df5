// OdDbSplinePE: the protocol extension through which an application answers two curve queries of splines.
#ifndef OD_ODDBSPLINEPE_H
#define OD_ODDBSPLINEPE_H

#include "OdResult.h"
#include "RxObject.h"

class OdDbSpline;
class OdGePoint3d;

// An interface only: no class of the library derives from it. When an
// object of a derived class is attached to OdDbSpline's class, the spline's
// paramAtPoint and area answer through it. Registered by the database module.
class OdDbSplinePE : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbSplinePE);

  virtual OdResult getParamAtPoint(const OdDbSpline* pSpline, const OdGePoint3d& point, double& param) const = 0;
  virtual OdResult getArea(const OdDbSpline* pSpline, double& area) const = 0;
};

typedef OdSmartPtr<OdDbSplinePE> OdDbSplinePEPtr;

#endif  // OD_ODDBSPLINEPE_H
