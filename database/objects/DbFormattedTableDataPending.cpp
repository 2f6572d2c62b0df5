// Stand-ins for what formatted table data and table templates need of fields and of the table entity before those exist.
#include "DbFormattedTableDataPending.h"

#include "OdError.h"

void oddbTableFieldSetFormat(OdDbField*, const OdString&) {}

OdDbTableContentPtr oddbTableContentOfTable(const OdDbTable*)
{
  return OdDbTableContentPtr();
}

void oddbTableCopyFromTemplate(OdDbTable*, const OdDbTableTemplate*, OdInt32, OdInt32, OdInt32)
{
  throw OdError(eNotImplementedYet);
}
