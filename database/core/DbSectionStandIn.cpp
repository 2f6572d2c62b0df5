// Stand-in answers for sections until section objects exist in the database.
#include "DbSectionStandIn.h"

#include "OdError.h"

bool OdDbSectionStandIn::planeData(const OdRxObject*, PlaneData&) { return false; }

bool OdDbSectionStandIn::isLiveSection(const OdRxObject*) { return false; }

OdDbObjectId OdDbSectionStandIn::liveSectionOfManager(const OdDbObject*, OdDbObjectId&)
{
  return OdDbObjectId();
}

OdGiDrawablePtr OdDbSectionStandIn::createTransientSection(OdDbDatabase*, const OdGePoint3dArray&,
                                                           const OdGeVector3d&, const double*,
                                                           const double*)
{
  throw OdError(eNotImplementedYet);
}

bool OdDbSectionStandIn::sectionEntity(const OdRxObject*, const OdDbEntity*, const OdGeMatrix3d&,
                                       OdGiSectionGeometry&)
{
  return false;
}
