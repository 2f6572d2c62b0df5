// Registration of the proxy, long-transaction and related classes with the database module.
#ifndef OD_DBPROXYCLASSESREGISTRATION_H
#define OD_DBPROXYCLASSESREGISTRATION_H

// Registers, in order: the proxy run-time class, proxy objects, proxy entity
// data, the work set iterator, long transactions, the long-transaction
// reactor, the long-transaction manager service, and the bases of object
// contexts and their data, fields and the field list. A failure undoes what
// was registered and is thrown on.
void oddbRegisterProxyClasses();
// The reverse.
void oddbUnregisterProxyClasses();

#endif  // OD_DBPROXYCLASSESREGISTRATION_H
