// Registration of the table style class with the database module, and the standard table style.
#ifndef OD_DBTABLESTYLECLASSES_H
#define OD_DBTABLESTYLECLASSES_H

// Registers the table style class (module start) and removes it again
// (module stop).
void oddbRegisterTableStyleClasses();
void oddbUnregisterTableStyleClasses();

#endif  // OD_DBTABLESTYLECLASSES_H
