// Registration of the image definition and material classes at the database module's start and
// stop.
#ifndef OD_DBIMAGEMATERIALCLASSES_H
#define OD_DBIMAGEMATERIALCLASSES_H

// The image definition, its persistent and transient reactor classes and the
// material class, in that order; unregistered in the reverse order.
void oddbRegisterImageMaterialClasses();
void oddbUnregisterImageMaterialClasses();

#endif  // OD_DBIMAGEMATERIALCLASSES_H
