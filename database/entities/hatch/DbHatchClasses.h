// The run-time classes of the hatch code that are not built-in entity classes.
#ifndef OD_DBHATCHCLASSES_H
#define OD_DBHATCHCLASSES_H

// The hatch protocol extension class and the hatch pattern manager class,
// with the database module.
void oddbRegisterHatchClasses();
void oddbUnregisterHatchClasses();

#endif  // OD_DBHATCHCLASSES_H
