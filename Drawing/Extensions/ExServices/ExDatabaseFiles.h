// Writing drawings to files through the example system services.
#ifndef OD_EXDATABASEFILES_H
#define OD_EXDATABASEFILES_H

#include "OdString.h"

class OdDbDatabase;

// Writes the database to the named file, opened through the system services
// for reading and writing, created or replaced. saveType: 0 DWG, 1 DXF;
// version: the file version; dxfPrecision: decimal places of DXF reals.
// A null database throws OdError(eNullObjectPointer). Nothing in this library
// writes drawing files yet: until the writer exists the call throws
// OdError(eNotImplementedYet) before the file is opened, so an existing file
// keeps its contents.
void writeDatabaseFile(OdDbDatabase* pDb, const OdString& fileName, int saveType, int version,
                       bool flag, int dxfPrecision);

#endif  // OD_EXDATABASEFILES_H
