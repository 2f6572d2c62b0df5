// Entities that an older file version cannot hold, replaced for the save by what they explode into.
#ifndef OD_DBENTITYCONVERTBYEXPLODE_H
#define OD_DBENTITYCONVERTBYEXPLODE_H

#include "Ge/OdGePoint3dArray.h"
#include "OdDbEntity.h"
#include "OdDbObject.h"

class OdGeVector3d;

// Replaces the entity by its explode result for a save to the version. With
// handOver the replacement takes the entity's identity in the database (one
// replacement takes its place; several go into a new "*X" block shown by a block
// reference in its place) and null is answered; without it the replacement
// is answered, not added to the database, and the entity stays. An entity
// that explodes to nothing is erased (when open for write); one the explode
// has no drawing for yet (eNotApplicable) is left as it is. OdError
// eNoDatabase where a database is needed and the entity has none.
OdDbObjectPtr oddbConvertByExplode(const OdDbEntityPtr& pEntity, int version, bool handOver);

// The entities the explode drawing context of the version makes of the entity:
// the R12 context (simplifying curves R12 has no form for, within the
// deviation) for version 16 and lower, the ordinary one above. Until those
// contexts exist the kinds whose drawing is one curve are exploded here:
// rays and construction lines become lines across the drawing's extents,
// circular ellipses circles or arcs, other ellipses and splines a polyline
// through points within the deviation (a 3d polyline for a spline that is
// not planar); every other kind draws into the entity
// base's explode stand-in. eNotApplicable when nothing could draw the
// entity (nothing made).
OdResult oddbExplodeForConversion(const OdDbEntity* pEntity, int version, double deviation,
                                  OdRxObjectPtrArray& entitySet);

// A simple 2d polyline through the vertices (world coordinates in the plane
// of the normal); null for a normal of no length.
OdDbEntityPtr oddbNewR12Polyline(const OdGePoint3dArray& vertices,
                                 const OdGeVector3d& normal, bool closed);

// Stand-ins for entity classes that are not part of the database yet; each
// answers null until its class exists.
// A block reference to the block, with the entity's common properties.
OdDbEntityPtr oddbNewBlockReferenceStandIn(const OdDbEntity* pSource, const OdDbObjectId& blockId);

#endif  // OD_DBENTITYCONVERTBYEXPLODE_H
