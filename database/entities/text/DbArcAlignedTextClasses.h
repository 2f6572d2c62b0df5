// The registration of the arc-aligned text class with the database module.
#ifndef OD_DBARCALIGNEDTEXTCLASSES_H
#define OD_DBARCALIGNEDTEXTCLASSES_H

// Registers the class at the module's start; its stop removes it again
// (nothing when it is not registered).
void oddbRegisterArcAlignedTextClasses();
void oddbUnregisterArcAlignedTextClasses();

#endif  // OD_DBARCALIGNEDTEXTCLASSES_H
