// Registration of the linked data base class and of data tables, columns and cells with the database module.
#ifndef OD_DBLINKEDDATACLASSES_H
#define OD_DBLINKEDDATACLASSES_H

// Registers the classes (module start) and removes them again (module stop),
// both in the order linked data, data table, data column, data cell.
void oddbRegisterLinkedDataClasses();
void oddbUnregisterLinkedDataClasses();

#endif  // OD_DBLINKEDDATACLASSES_H
