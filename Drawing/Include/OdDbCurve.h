// OdDbCurve: the base class of the curve entities (lines, arcs, circles, polylines ...).
#ifndef OD_ODDBCURVE_H
#define OD_ODDBCURVE_H

#include "OdDbEntity.h"

class OdDbCurveImpl;

// Paired with OdDbCurveImpl (or an implementation class derived from it).
// Registered as "AcDbCurve"; abstract: its descriptor creates nothing. The
// curve operations come with the curve entities.
class OdDbCurve : public OdDbEntity
{
public:
  ODRX_DECLARE_MEMBERS(OdDbCurve);

  ~OdDbCurve() override;

protected:
  OdDbCurve();
  // Derived classes pass their own implementation record; the curve owns it.
  explicit OdDbCurve(OdDbCurveImpl* pImpl);
};

typedef OdSmartPtr<OdDbCurve> OdDbCurvePtr;

#endif  // OD_ODDBCURVE_H
