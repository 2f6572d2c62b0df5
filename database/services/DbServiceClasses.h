// The database module's start and stop of the database services' classes and objects.
#ifndef OD_DBSERVICECLASSES_H
#define OD_DBSERVICECLASSES_H

// Registers the editor reactor class, the error contexts of system
// variables, the command context, the geographic classes and the database
// collection (class and the one object in the system registry); the event
// service must be running. The unregister undoes all of it, the collection
// first.
void oddbRegisterDatabaseServiceClasses();
void oddbUnregisterDatabaseServiceClasses();

#endif  // OD_DBSERVICECLASSES_H
