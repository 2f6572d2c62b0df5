// Stand-in for the HEADER section's reading and writing until they are built.
#include "OdDbDxfLoader.h"
#include "OdDbDxfWriter.h"
#include "OdError.h"

void OdDbDxfLoader::scanHeader(int&, OdDbHandle&, OdUInt64&, OdInt64&) { throw OdError(eNotImplementedYet); }
void OdDbDxfLoader::readHeader() { throw OdError(eNotImplementedYet); }
void OdDbDxfLoader::finishHeader() { throw OdError(eNotImplementedYet); }
void OdDbDxfWriter::writeHeaderSection() { throw OdError(eNotImplementedYet); }
