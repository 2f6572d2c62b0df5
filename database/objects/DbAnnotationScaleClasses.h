// Registration of the annotation scale, context data and draw order classes.
#ifndef OD_DBANNOTATIONSCALECLASSES_H
#define OD_DBANNOTATIONSCALECLASSES_H

// At the start and the stop of the database module, in that order and the
// reverse.
void oddbRegisterAnnotationScaleClasses();
void oddbUnregisterAnnotationScaleClasses();

#endif  // OD_DBANNOTATIONSCALECLASSES_H
