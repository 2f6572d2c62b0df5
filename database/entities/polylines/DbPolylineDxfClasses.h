// The registration of the DXF polyline and vertex placeholders with the database module.
#ifndef OD_DBPOLYLINEDXFCLASSES_H
#define OD_DBPOLYLINEDXFCLASSES_H

// Registers the placeholder base and the POLYLINE and VERTEX placeholders at
// the module's start; OdError eExtendedError when one is registered already.
void oddbRegisterPolylineDxfClasses();
// Removes them at the module's stop; those not registered are passed over.
void oddbUnregisterPolylineDxfClasses();

#endif  // OD_DBPOLYLINEDXFCLASSES_H
