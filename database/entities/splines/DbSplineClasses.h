// The registration of the helix and the spline protocol extension classes with the database module.
#ifndef OD_DBSPLINECLASSES_H
#define OD_DBSPLINECLASSES_H

// Registers OdDbSplinePE and OdDbHelix at the module's start; OdError
// eExtendedError when one is registered already.
void oddbRegisterSplineClasses();
// Removes them at the module's stop; does nothing for one not registered.
void oddbUnregisterSplineClasses();

#endif  // OD_DBSPLINECLASSES_H
