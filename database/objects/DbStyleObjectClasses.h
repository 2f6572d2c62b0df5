// Registration of the multileader and visual style classes with the database module.
#ifndef OD_DBSTYLEOBJECTCLASSES_H
#define OD_DBSTYLEOBJECTCLASSES_H

// Registers the style object classes (module start) and removes them again
// (module stop, in the reverse order).
void oddbRegisterStyleObjectClasses();
void oddbUnregisterStyleObjectClasses();

#endif  // OD_DBSTYLEOBJECTCLASSES_H
