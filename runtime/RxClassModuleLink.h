// The links from class creation to the module system: which module is starting,
// and the locks a class takes on the module of its parent.
#ifndef OD_RXCLASSMODULELINK_H
#define OD_RXCLASSMODULELINK_H

class OdRxModule;

// The module whose start is running (it owns the classes created meanwhile), or null.
OdRxModule* odrxClassCreationModule();

// One reference more or less on a module; null does nothing.
void odrxAddRefClassModule(OdRxModule* pModule);
void odrxReleaseClassModule(OdRxModule* pModule);

#endif  // OD_RXCLASSMODULELINK_H
