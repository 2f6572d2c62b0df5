// The drawing's scale list: the default scales and filling the scale collections from it.
#ifndef OD_DBSCALELIST_H
#define OD_DBSCALELIST_H

#include "OdDbObjectId.h"

class OdDbDatabase;
class OdDbScale;
class OdDbAnnotationScaleCollection;
class OdDbAnnotationScaleViewCollection;

// Makes "ACAD_SCALELIST" when missing and, when it is empty, fills it with
// the 33 default scales (keys A0 to D2) and registers their contexts; "1:1"
// becomes the database's current annotation scale.
void oddbCreateDefaultScaleList(OdDbDatabase* pDb);
// Registers the SCALE objects of the list in both collections of its
// database, once (nothing while "ACDB_ANNOTATIONSCALES" holds a context); an
// empty list gets the default scales. A proxy in the list that does not turn
// into a SCALE object throws eDwgFileNeedsRecovery outside an audit and is
// reported and erased during one.
void oddbLoadAnnotationScales(const OdDbObjectId& scaleListId);
// Register a context made from the SCALE object unless its name is taken.
void oddbAddScaleContext(const OdDbScale* pScale, OdDbAnnotationScaleCollection* pCollection);
void oddbAddScaleViewContext(const OdDbScale* pScale,
                             OdDbAnnotationScaleViewCollection* pCollection);

#endif  // OD_DBSCALELIST_H
