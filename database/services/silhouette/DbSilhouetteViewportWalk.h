// The walk over the viewports of a database's current space that numbers silhouettes in files.
#ifndef OD_DBSILHOUETTEVIEWPORTWALK_H
#define OD_DBSILHOUETTEVIEWPORTWALK_H

#include <functional>

#include "OdArray.h"
#include "OdDbObjectId.h"

class OdDbDatabase;

// Visits the viewports of the current space with their positions, from 0:
// in model space every record of the viewport table in iterator order (erased
// records skipped), in paper space the layout's viewports that are on (an
// off viewport takes no position). False, visiting nothing, when the database
// has no current space.
bool oddbWalkSilhouetteViewports(OdDbDatabase* pDb,
                                 const std::function<void(OdInt64, const OdDbObjectId&)>& visit);

// What the walk needs of layouts and viewport entities, which are not part of
// the library yet.
struct OdDbSilhouetteViewportsStandIn
{
  // The database's current space block: until the database keeps one, model
  // space while TILEMODE is on, else paper space.
  static OdDbObjectId currentSpaceId(OdDbDatabase* pDb);
  // The viewports of the space's layout in their order, each with whether it
  // is on (not switched off and numbered above 0). None until layouts and
  // viewports exist.
  static void layoutViewports(OdDbDatabase* pDb, const OdDbObjectId& spaceId, OdDbObjectIdArray& ids,
                              OdArray<bool>& on);
};

#endif  // OD_DBSILHOUETTEVIEWPORTWALK_H
