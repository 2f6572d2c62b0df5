// Stand-ins for what table data needs of fields before the field classes can give it.
#ifndef OD_DBTABLEDATAPENDING_H
#define OD_DBTABLEDATAPENDING_H

#include "OdDbObjectId.h"
#include "OdString.h"

class OdDbDatabase;
class OdDbField;

// The field code of a field as asked with the option bits (4096: with the
// expression prefix). Fields hold no code yet: the answer is empty, so no
// content is taken for a formula.
OdString oddbTableFieldCode(const OdDbField* pField, OdUInt32 options);

// An unowned copy of a dictionary-owned field and of its child fields, added
// to the database, for a save to an older file. Fields cannot be copied with
// their data yet: the answer is the null id and the content keeps its field.
OdDbObjectId oddbCloneTableFieldForOlderFile(const OdDbField* pField, OdDbDatabase* pDb);

#endif  // OD_DBTABLEDATAPENDING_H
