// Registration of linked table data with the database module.
#ifndef OD_DBLINKEDTABLEDATACLASSES_H
#define OD_DBLINKEDTABLEDATACLASSES_H

// Registers the table data classes (module start) and removes them again
// (module stop); they come after the linked data classes they derive from.
void oddbRegisterLinkedTableDataClasses();
void oddbUnregisterLinkedTableDataClasses();

#endif  // OD_DBLINKEDTABLEDATACLASSES_H
