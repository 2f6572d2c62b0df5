// The compact point pair of lines in the DWG bit stream, for the database library's line records.
#ifndef OD_DWGPOINTPAIR_H
#define OD_DWGPOINTPAIR_H

class OdDbDwgFiler;
class OdGePoint3d;

// False when the filer is no DWG bit stream; otherwise reads (write false)
// or writes the pair and answers true.
bool oddbDwgStreamPointPair(OdDbDwgFiler* pFiler, OdGePoint3d& start, OdGePoint3d& end, bool write);

#endif  // OD_DWGPOINTPAIR_H
