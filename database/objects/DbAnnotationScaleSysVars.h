// The callbacks of the CANNOSCALE entry of the system variable registry.
#ifndef OD_DBANNOTATIONSCALESYSVARS_H
#define OD_DBANNOTATIONSCALESYSVARS_H

#include "OdResBuf.h"

class OdDbDatabase;

// The name of the current annotation scale as text; empty when there is none.
OdResBufPtr oddbSysVarGetCANNOSCALE(const OdDbDatabase* pDb);
// Takes the scale of that name from the "ACDB_ANNOTATIONSCALES" collection
// and hands it to OdDbDatabase::setCANNOSCALE. OdError_InvalidSysvarValue
// naming CANNOSCALE (nothing changed) for a name the collection does not
// hold; OdError_InvalidResBuf for a buffer that is not text.
void oddbSysVarSetCANNOSCALE(OdDbDatabase* pDb, const OdResBuf* pValue);

#endif  // OD_DBANNOTATIONSCALESYSVARS_H
