// The system variable registry as its builders and callbacks see it.
#ifndef OD_DBSYSVARREGISTRYIMPL_H
#define OD_DBSYSVARREGISTRYIMPL_H

#include "OdSysVarInfo.h"
#include "OdaCommon.h"

class OdCmColor;
class OdDbObjectId;
class OdGePoint2d;
class OdJulianDateTime;
class OdRxDictionary;
class OdString;

// The "ODDB_SYSVARDICT" dictionary while the registry exists, null otherwise.
// It holds no reference: the system registry keeps the dictionary alive.
extern OdRxDictionary* g_pSysVarDict;

// Puts a new entry with the three callbacks under the name (capitals) into
// g_pSysVarDict, replacing and releasing an entry already there.
void oddbRegisterSysVar(const OdString& name, OdSysVarGetFn getFn, OdSysVarSetFn setFn,
                        OdSysVarConvertFn convertFn);

// Registers the variables that depend on the active view, viewport or layout,
// on the file, the user or the clock; called at the end of
// oddbBuildSysVarRegistry.
void oddbBuildContextSysVarRegistry();

// Give a buffer its type code first, then the value: 290 (the byte unchanged),
// 280, 5003 (the low 16 bits), 5010, 160, 5001, 5008 (radians as they are),
// 5001 (a date as its Julian date), 5005, 5005 (a transparency as text: "ByLayer",
// "ByBlock", "." or the percentage 0 to 100; empty for an unknown method),
// 5002 (the point at z 0), 330 (the handle of the id's object) and 5011.
void oddbSetResBufBool(OdUInt8 value, OdResBuf* pRb);
void oddbSetResBufInt8(OdInt8 value, OdResBuf* pRb);
void oddbSetResBufInt16(OdInt16 value, OdResBuf* pRb);
void oddbSetResBufInt32(OdInt32 value, OdResBuf* pRb);
void oddbSetResBufInt64(OdInt64 value, OdResBuf* pRb);
void oddbSetResBufDouble(double value, OdResBuf* pRb);
void oddbSetResBufAngle(double value, OdResBuf* pRb);
void oddbSetResBufDate(const OdJulianDateTime& value, OdResBuf* pRb);
void oddbSetResBufString(const OdString& value, OdResBuf* pRb);
void oddbSetResBufTransparency(OdUInt32 value, OdResBuf* pRb);
void oddbSetResBufPoint2d(const OdGePoint2d& value, OdResBuf* pRb);
void oddbSetResBufObjectId(const OdDbObjectId& value, OdResBuf* pRb);
void oddbSetResBufColor(const OdCmColor& value, OdResBuf* pRb);

// Register the dimension variables, then the header variables, the host
// application's variables and those the database record keeps without
// getter, with their getter callbacks.
void oddbRegisterDimSysVars();
void oddbRegisterHeaderSysVars();

#endif  // OD_DBSYSVARREGISTRYIMPL_H
