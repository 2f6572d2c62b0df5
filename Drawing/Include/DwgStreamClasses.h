// Registration of the run-time classes of the DWG stream library.
#ifndef OD_DWGSTREAMCLASSES_H
#define OD_DWGSTREAMCLASSES_H

// Registers OdDwgStream, OdDwgFileStream, OdDwgFileSplitStream,
// OdDwgR21FileSplitStream and the ASCII and binary DXF filers, parents first
// (the DXF filers' base classes are the database module's own). A class already registered throws
// OdError eExtendedError after the ones this call registered are removed again.
void oddbRegisterDwgStreamClasses();
// Unregisters them in the database module's stop order; a class that is not
// registered throws OdError eNotInitializedYet.
void oddbUnregisterDwgStreamClasses();

#endif  // OD_DWGSTREAMCLASSES_H
