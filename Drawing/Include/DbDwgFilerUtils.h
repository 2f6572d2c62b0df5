// Thickness and normal fields of entities in their version-dependent DWG forms.
#ifndef OD_DBDWGFILERUTILS_H
#define OD_DBDWGFILERUTILS_H

#include "Ge/OdGeVector3d.h"

class OdDbDwgFiler;
class OdJulianDateTime;

// Up to version 21 a plain double; from 22 on one bit saying "zero" first.
double odDwgReadThickness(OdDbDwgFiler* pFiler);
void odDwgWriteThickness(OdDbDwgFiler* pFiler, double thickness);
// Up to version 21 a plain normal; from 22 on one bit saying "(0, 0, 1)" first.
OdGeVector3d odDwgReadExtrusion(OdDbDwgFiler* pFiler);
void odDwgWriteExtrusion(OdDbDwgFiler* pFiler, const OdGeVector3d& extrusion);
// A vector whose x and y are both 0 is taken as (0, 0, +-1) by the sign of z.
OdGeVector3d odDwgReadNormal(OdDbDwgFiler* pFiler);
void odDwgWriteNormal(OdDbDwgFiler* pFiler, const OdGeVector3d& normal);

// A date as two bit-coded 32-bit values: the Julian day number, then the
// milliseconds past midnight. The reader stores at most 86399999 milliseconds.
void oddbReadDwgDate(OdJulianDateTime& date, OdDbDwgFiler* pFiler);
void oddbWriteDwgDate(const OdJulianDateTime& date, OdDbDwgFiler* pFiler);

#endif  // OD_DBDWGFILERUTILS_H
