// Start and stop of the proxy entity class and the stored-graphics extension in the database
// module.
#ifndef OD_DBPROXYGRAPHICSREGISTRATION_H
#define OD_DBPROXYGRAPHICSREGISTRATION_H

// Registers OdDbEntityWithGrDataPE and OdDbProxyEntity and attaches the
// stored-graphics drawing to the proxy entity's class.
void oddbRegisterProxyGraphicsClasses();
// Detaches the extension and unregisters both classes, in reverse order.
void oddbUnregisterProxyGraphicsClasses();

#endif  // OD_DBPROXYGRAPHICSREGISTRATION_H
