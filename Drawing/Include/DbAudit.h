// Texts that audit reports use to name objects and ids.
#ifndef OD_DBAUDIT_H
#define OD_DBAUDIT_H

#include "OdDbObjectId.h"
#include "OdString.h"

class OdDbObject;

// "(" + the handle in hexadecimal + ")"; "(0)" for a null id.
OdString oddbIdToString(const OdDbObjectId& id);

// The object's class name followed by oddbIdToString of its id; "Null" for no
// object.
OdString oddbObjectToString(const OdDbObject* pObject);

#endif  // OD_DBAUDIT_H
