// The compact forms of values of the DWG bit stream for the database library's records.
#ifndef OD_DWGPOINTPAIR_H
#define OD_DWGPOINTPAIR_H

// The bit-stream forms of values (raw doubles, points against a default,
// point pairs) of the DWG streams, which the database library's classes reach
// once the file library installs them.
class OdDbDwgCompactValues;
const OdDbDwgCompactValues* oddbDwgStreamCompactValues();

#endif  // OD_DWGPOINTPAIR_H
