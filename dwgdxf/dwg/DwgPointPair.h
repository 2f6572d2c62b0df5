// The compact forms of the DWG bit stream (point pairs of lines, raw doubles, points against a
// default) for the database library's records.
#ifndef OD_DWGPOINTPAIR_H
#define OD_DWGPOINTPAIR_H

class OdDbDwgFiler;
class OdGePoint3d;

// False when the filer is no DWG bit stream; otherwise reads (write false)
// or writes the pair and answers true.
bool oddbDwgStreamPointPair(OdDbDwgFiler* pFiler, OdGePoint3d& start, OdGePoint3d& end, bool write);

// The bit-stream forms of values (raw doubles, points against a default) of
// the DWG streams, which the database library's classes reach once installed.
class OdDbDwgCompactValues;
const OdDbDwgCompactValues* oddbDwgStreamCompactValues();

#endif  // OD_DWGPOINTPAIR_H
