// The registration of the join protocol extension class with the database module.
#ifndef OD_DBJOINENTITYCLASSES_H
#define OD_DBJOINENTITYCLASSES_H

// Registers OdDbJoinEntityPE at the module's start; OdError eExtendedError
// when it is registered already.
void oddbRegisterJoinEntityClasses();
// Removes it at the module's stop; does nothing when it is not registered.
void oddbUnregisterJoinEntityClasses();

#endif  // OD_DBJOINENTITYCLASSES_H
