// Stand-ins for what table data needs of fields before the field classes can give it.
#include "DbTableDataPending.h"

OdString oddbTableFieldCode(const OdDbField*, OdUInt32)
{
  return OdString();
}

OdDbObjectId oddbCloneTableFieldForOlderFile(const OdDbField*, OdDbDatabase*)
{
  return OdDbObjectId();
}
