// How the database module reaches the classes of the DWG stream library, which
// the database library does not link.
#ifndef OD_DBSTREAMCLASSESHOOK_H
#define OD_DBSTREAMCLASSESHOOK_H

typedef void (*OdDbClassesRegistrationFn)();

// Installs the pair of functions the database module's start and stop call, at
// their place among the database classes, to register and unregister the DWG
// stream classes. The program installs it once before it starts the database
// library; without it (null functions) the module skips those classes. The
// stop calls the unregistration that was installed when the start ran.
void oddbSetStreamClassesRegistration(OdDbClassesRegistrationFn pRegister,
                                      OdDbClassesRegistrationFn pUnregister);

#endif  // OD_DBSTREAMCLASSESHOOK_H
