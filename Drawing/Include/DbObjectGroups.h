// Database objects as group lists: result-buffer chains with one buffer per
// DXF group, read and written through the objects' own DXF code.
#ifndef OD_DBOBJECTGROUPS_H
#define OD_DBOBJECTGROUPS_H

#include "OdResult.h"
#include "OdSmartPtr.h"

class OdDbObject;
class OdResBuf;
class OdString;
typedef OdSmartPtr<OdResBuf> OdResBufPtr;

// The group list of an object: group -1 with its id, group 0 with the DXF name
// of the class it is written as, then its DXF groups. With an application name
// the list ends with that application's extended data after a -3 group; a
// name with wildcard characters ("[]*,@#~-.?`") selects every application that
// matches it, copied section by section. No -3 group when nothing matches.
// Null for a null object. Value errors of the object's DXF code propagate.
OdResBufPtr oddbGetObjectGroups(OdDbObject* pObj, const OdString& appName);

// Changes an object, open for write, from a group list: leading 0 and -1
// groups are skipped, the object reads its DXF groups, and extended data at
// the end (after a -3 group or from the first 1001 group) replaces the
// object's extended data of those applications. Answers the object's read
// result when it is not eOk, eNullObjectPointer for a null object, else eOk.
OdResult oddbSetObjectGroups(OdDbObject* pObj, OdResBuf* pList);

#endif  // OD_DBOBJECTGROUPS_H
