// Stand-ins for what formatted table data and table templates need of fields and of the table entity before those exist.
#ifndef OD_DBFORMATTEDTABLEDATAPENDING_H
#define OD_DBFORMATTEDTABLEDATAPENDING_H

#include "OdDbTableContent.h"

class OdDbField;
class OdDbTable;
class OdDbTableTemplate;
class OdString;

// Gives a field the value format of its cell. Fields keep no format yet:
// nothing happens.
void oddbTableFieldSetFormat(OdDbField* pField, const OdString& format);

// The table entity's content object. There is no table entity yet: null.
OdDbTableContentPtr oddbTableContentOfTable(const OdDbTable* pTable);

// Sizes the table to rows x columns and copies the template's data into its
// content. There is no table entity yet: OdError eNotImplementedYet.
void oddbTableCopyFromTemplate(OdDbTable* pTable, const OdDbTableTemplate* pTemplate, OdInt32 rows,
                               OdInt32 columns, OdInt32 options);

#endif  // OD_DBFORMATTEDTABLEDATAPENDING_H
