// Registration of formatted table data, table content and table templates with the database module.
#ifndef OD_DBFORMATTEDTABLEDATACLASSES_H
#define OD_DBFORMATTEDTABLEDATACLASSES_H

// Registers the classes (module start) and removes them again (module
// stop); they come after the linked table data classes they derive from.
void oddbRegisterFormattedTableDataClasses();
void oddbUnregisterFormattedTableDataClasses();

#endif  // OD_DBFORMATTEDTABLEDATACLASSES_H
