// Registration of the multileader classes with the class tree.
#ifndef OD_DBMLEADERCLASSES_H
#define OD_DBMLEADERCLASSES_H

void oddbRegisterMLeaderClasses();
void oddbUnregisterMLeaderClasses();

#endif  // OD_DBMLEADERCLASSES_H
