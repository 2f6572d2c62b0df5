// Registration of the typed value classes with the database module.
#ifndef OD_DBVALUECLASSES_H
#define OD_DBVALUECLASSES_H

// OdValue, then OdFieldValue; the unregistration in the reverse order.
void oddbRegisterValueClasses();
void oddbUnregisterValueClasses();

#endif  // OD_DBVALUECLASSES_H
