// Hatch loops from boundary objects: their edges in the hatch plane, the loop type, the links to the objects, and the closure check.
#ifndef OD_DBHATCHLOOPBUILDER_H
#define OD_DBHATCHLOOPBUILDER_H

#include "OdDbHatchImpl.h"

class OdDbEntity;
class OdGeCurve2d;
class OdGeCurve3d;
class OdGePlane;

// Fills the empty loop from the objects, in order (an empty list leaves it as
// it is). The hatch plane's 2d coordinates are those of the object coordinate
// system of its normal, at its signed distance from the origin. The objects
// are opened for write when the hatch is associative and hatchId is not null,
// else for read; an object that cannot be opened throws its open error, one
// that is not an entity OdError_NotThatKindOfClass, no edge at all
// eInvalidInput, and with solidFill a loop that does not close eInvalidInput.
// The type gains kTextbox when the first object is a text, an MText or a
// feature control frame, and loses kPolyline. An associative hatch lists the
// ids as the loop's source ids and, unless its graphics are marked modified
// (a hatch not closed since it was made), becomes a persistent reactor of
// each object; nothing is attached before every check passed.
void oddbHatchLoopFromObjectIds(OdDbHatchImpl::Loop& loop, const OdDbObjectIdArray& objectIds,
                                const OdGePlane& hatchPlane, OdInt32 loopType, bool associative,
                                const OdDbObjectId& hatchId, bool solidFill);

// The entity's boundary as 2d edges of the hatch plane, appended to the
// cleared array as new curves the caller owns; none when no converter takes
// the entity.
void oddbHatchEdgesInPlane(OdDbHatchImpl::EdgeArray& edges, const OdDbEntity* pEntity,
                           const OdGePlane& hatchPlane);

// The 2d curve of a 3d line segment, circular arc, elliptical arc or NURBS
// curve with z dropped (new, the caller owns it); null for other curves.
OdGeCurve2d* oddbHatchEdge2dFrom3d(const OdGeCurve3d& curve);

// eInvalidInput unless the loop closes within 1e-6 of its size (at least
// 1e-6). The edges of an edge loop are first put head to tail, reversed where
// needed; they stay so also when the check then fails.
void oddbHatchCheckLoopClosed(OdDbHatchImpl::Loop& loop);

#endif  // OD_DBHATCHLOOPBUILDER_H
