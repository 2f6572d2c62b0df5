// Registration of the hatch watcher protocol extension class with the database module.
#ifndef OD_DBHATCHASSOCIATIVITYCLASSES_H
#define OD_DBHATCHASSOCIATIVITYCLASSES_H

// Registers the watcher class (nothing is attached to hatches).
void oddbRegisterHatchWatcherClass();
void oddbUnregisterHatchWatcherClass();

#endif  // OD_DBHATCHASSOCIATIVITYCLASSES_H
