// Stand-in answers for geographic data objects and view pixel density.
#include "DbGeoDataStandIn.h"

#include "Gi/OdGiViewport.h"
#include "Gs/OdGsView.h"

bool OdDbGeoDataStandIn::designPoint(const OdDbObject*, OdGePoint3d&) { return false; }

OdGePoint2d OdDbGeoDataStandIn::pixelDensity(const OdGsView* pView, const OdGePoint3d& point)
{
  OdGePoint2d density(0.0, 0.0);
  // A view that is also a drawing viewport can measure itself.
  if (const OdGiViewport* pViewport = dynamic_cast<const OdGiViewport*>(pView))
    pViewport->getNumPixelsInUnitSquare(point, density, false);
  return density;
}
