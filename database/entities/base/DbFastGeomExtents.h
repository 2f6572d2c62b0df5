// The extents of an entity found by letting it draw itself into a light extents context.
#ifndef OD_DBFASTGEOMEXTENTS_H
#define OD_DBFASTGEOMEXTENTS_H

class OdDbEntity;
class OdGeExtents3d;
class OdGePoint3d;
class OdGeVector3d;

// Checks that the entity is open for read (OdError eNotOpenForRead before
// anything else), draws it with a drawing context bound to its database into
// an extents calculator made on the stack, and stores the box gathered. True
// when that box is valid (maximum at least the minimum on every axis); an
// entity that draws nothing answers false with the empty box.
bool oddbFastGeomExtents(const OdDbEntity* pEntity, OdGeExtents3d& extents);

// Adds to the box the exact box of the curve c + u cos t + v sin t for t from
// start over sweep (a negative sweep runs the other way; a whole turn or more
// is the closed curve). Nothing is added when a value is not finite.
void oddbAddEllipticArcExtents(OdGeExtents3d& extents, const OdGePoint3d& center, const OdGeVector3d& u,
                               const OdGeVector3d& v, double start, double sweep);

#endif  // OD_DBFASTGEOMEXTENTS_H
