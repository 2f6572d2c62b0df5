// The registration of the curve base's classes with the database module.
#ifndef OD_DBCURVEBASECLASSES_H
#define OD_DBCURVEBASECLASSES_H

// Registers the curve protocol extension class (OdDbCurvePE) at the module's
// start; OdError eExtendedError when it is registered already.
void oddbRegisterCurveBaseClasses();
// Removes it at the module's stop; does nothing when it is not registered.
void oddbUnregisterCurveBaseClasses();

#endif  // OD_DBCURVEBASECLASSES_H
