// The classes of the file dependency list and the database units formatter as the database module starts and stops them.
#ifndef OD_DBFILEDEPENDENCYANDUNITSCLASSES_H
#define OD_DBFILEDEPENDENCYANDUNITSCLASSES_H

// Registers OdFileDependencyInfo, OdFileDependencyManager, OdDbUnitsFormatter
// and OdDbUnitsFormatterImpl; a failure takes back what was registered and
// passes on.
void oddbRegisterFileDependencyAndUnitsClasses();
// Removes them, the derived classes first; classes already gone are skipped.
void oddbUnregisterFileDependencyAndUnitsClasses();

#endif  // OD_DBFILEDEPENDENCYANDUNITSCLASSES_H
