// What the basic curve entities share: checks of values read from files and of query parameters, and stand-ins for entity services not in the library yet.
#ifndef OD_DBCURVEKINDSSUPPORT_H
#define OD_DBCURVEKINDSSUPPORT_H

#include "OdResult.h"

class OdDbAuditInfo;
class OdDbDwgFiler;
class OdDbFiler;
class OdDbObject;
class OdGePoint3d;

// Above this magnitude an angle parameter has lost every digit of its
// fraction of a turn; curve queries answer eInvalidInput for it.
constexpr double kOdDbMaxAngleParam = 1e15;

// A parameter of a curve whose parameter is a distance: finite.
bool oddbIsUsableLinearParam(double param);
// A parameter of a curve whose parameter is an angle: finite and not above
// kOdDbMaxAngleParam in magnitude.
bool oddbIsUsableAngleParam(double param);
// A value read from a file: itself when finite, else 0.0.
double oddbFiniteOrZero(double value);

// The filer's audit information when it is a drawing audit information
// (OdDbAuditInfo); null when there is none or it is of another class.
OdDbAuditInfo* oddbCurveAuditInfo(const OdDbFiler* pFiler);

// Refuses an object whose record holds a value no object of its class may
// have: warns the host (eObjectImproperlyRead with the object's id) when
// the object is in a database, erases it there, and answers
// eObjectImproperlyRead for the reader to hand on.
OdResult oddbRefuseCurveRecord(OdDbObject* pObject);

// A line's two points in DWG. File filers of version 22 and later keep them
// as the compact pair of the DWG bit stream (one bit for two zero z, the end
// point's coordinates against the start point's); every other filer as two
// 3d points.
void oddbReadDwgPointPair(OdDbDwgFiler* pFiler, OdGePoint3d& start, OdGePoint3d& end);
void oddbWriteDwgPointPair(OdDbDwgFiler* pFiler, const OdGePoint3d& start, const OdGePoint3d& end);

#endif  // OD_DBCURVEKINDSSUPPORT_H
