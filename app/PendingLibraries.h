// The one place where the driver meets libraries the program does not contain
// yet: the drawing database loaders and writers, the importers, the graphics
// system, the output devices and the raster image library. Every function here
// answers "not available" in a defined way so the driver runs to its normal
// "No valid Input File" end; each is replaced when its library arrives.
#ifndef CX_PENDINGLIBRARIES_H
#define CX_PENDINGLIBRARIES_H

#include "OdDbDatabase.h"
#include "OdRxObjectPtr.h"
#include "OdString.h"
#include "StaticModuleEntry.h"

class OdRxSystemServices;
class OdStreamBuf;

// The drawing database the converter works on.
typedef OdDbDatabasePtr PendingDatabasePtr;

// Entry function of every static module table row whose module is not linked
// into the program: no module, so the linker reports the name as not found.
OdRxModule* pendingModuleEntry(const OdString& moduleName);

// Graphics system start and stop; nothing to start yet.
void pendingStartGraphicsSystem();
void pendingStopGraphicsSystem();
// Raster image library initialisation; nothing to initialise yet.
void pendingInitialiseRasterLibrary();

// The database host services' file lookup, as far as it needs no database:
// backslashes become "/", hint 3 appends ".ttf" and hint 2 ".shx" to a name
// without an extension, a drive prefix is dropped, and the name is tried as it
// is, then without its folder (relative to the working directory), through the
// system services' file access. Answers the name found or "".
OdString pendingHostFindFile(OdRxSystemServices& services, const OdString& fileName, int hint);

// Importer modules: none is linked in, so no importer can be created.
bool pendingDwfImporterAvailable();
bool pendingDgnImporterAvailable();

// Output paths: none exists yet; each answers the driver code of a failed
// conversion so that no run claims an output it did not write.
int pendingConvertToRaster(int formatCode);
int pendingConvertToVector(int formatCode);
// DWG output: no DWG writer exists yet, so it is not available.
bool pendingDwgWriterAvailable();
// External reference preprocessing needs the database; nothing to do yet.
int pendingPreprocessXrefs(const PendingDatabasePtr& database);

#endif  // CX_PENDINGLIBRARIES_H
