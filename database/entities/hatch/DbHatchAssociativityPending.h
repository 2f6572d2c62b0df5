// What hatch associativity reads of database services and per-scale records that do not exist yet.
#ifndef OD_DBHATCHASSOCIATIVITYPENDING_H
#define OD_DBHATCHASSOCIATIVITYPENDING_H

class OdDbDatabase;
class OdDbHatch;
class OdDbHatchImpl;

// The database's paused-associativity state: never paused until the database
// keeps that state.
bool oddbAssociativeUpdatesPausedStandIn(const OdDbDatabase* pDb);

// The rebuild of the loops of the hatch's per-scale records (its
// "ACDB_ANNOTATIONSCALES" collection, synchronised with the scales of the
// annotative boundary objects, under TILEMODE 1 and each scale made current
// in turn): nothing to rebuild until hatches keep per-scale records.
void oddbHatchUpdateScaleLoopsStandIn(OdDbHatchImpl* pImpl, OdDbHatch* pHatch);

#endif  // OD_DBHATCHASSOCIATIVITYPENDING_H
