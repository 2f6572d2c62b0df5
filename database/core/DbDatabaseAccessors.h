// Database accessors offered as free functions: the Defpoints and reserved
// layers and the converter of the CMLSTYLE variable.
#ifndef OD_DBDATABASEACCESSORS_H
#define OD_DBDATABASEACCESSORS_H

#include "OdDbObjectId.h"

class OdDbDatabase;
class OdResBuf;

// The layer "Defpoints", made with create when missing; null for a null
// database.
OdDbObjectId oddbGetDefpointsLayerId(OdDbDatabase* pDb, bool create);
// "*ADSK_SYSTEM_LIGHTS" (kind 0) or "*ADSK_CONSTRAINTS" (kind 1), made with
// create when missing; OdError eInvalidInput for another kind.
OdDbObjectId oddbGetReservedLayerId(OdDbDatabase* pDb, int kind, bool create);
// CMLSTYLE's converter: direction 1 turns a name (group 5005) into the id of
// that multiline style (group 330, null when there is none); any other
// direction the id into the style's name.
void oddbSysVarConvertMlineStyle(OdDbDatabase* pDb, OdResBuf* pValue, OdInt32 direction);

#endif  // OD_DBDATABASEACCESSORS_H
