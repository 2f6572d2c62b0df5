// Stand-in for what formatted table data needs of fields before fields keep a format.
#include "DbFormattedTableDataPending.h"

void oddbTableFieldSetFormat(OdDbField*, const OdString&) {}
