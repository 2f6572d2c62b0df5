// Registration of linked table data and data links with the database module.
#ifndef OD_DBLINKEDTABLEDATACLASSES_H
#define OD_DBLINKEDTABLEDATACLASSES_H

// Registers linked table data, then data links (module start), and removes them again
// (module stop) in the same order; they come after the linked data classes they derive from.
void oddbRegisterLinkedTableDataClasses();
void oddbUnregisterLinkedTableDataClasses();

#endif  // OD_DBLINKEDTABLEDATACLASSES_H
