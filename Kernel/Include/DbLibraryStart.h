// Start and stop of the drawing-database library, as far as the run time needs them.
#ifndef OD_DBLIBRARYSTART_H
#define OD_DBLIBRARYSTART_H

#include "StaticModuleEntry.h"

class OdRxSystemServices;

// Starts the run time with the host's services (odrxStartRuntime), then the
// database module "RU_Vo.dll" through odrxLoadModule with pDbModuleEntry. The
// database library is not part of the run time: without an entry function
// (the default) only the run time is started. The module is held (one
// reference, however often the library starts) until oddbStopLibrary.
void oddbStartLibrary(OdRxSystemServices* pSysServices,
                      StaticModuleEntryPoint pDbModuleEntry = nullptr);

// Drops the hold on "RU_Vo.dll" (only the first stop after a start has one to
// drop), then odrxStopRuntime; the run time's last stop unloads the module.
void oddbStopLibrary();

#endif  // OD_DBLIBRARYSTART_H
