// Setter callbacks of the variables reached by name that are no header
// fields: the host application's settings, USERS1 to USERS5 and BINDTYPE, and
// the getters of TDCREATE and TDUPDATE.
#ifndef OD_DBHOSTSYSVARSETTERS_H
#define OD_DBHOSTSYSVARSETTERS_H

#include "OdSysVarInfo.h"

class OdDbDatabase;
class OdResBuf;

// The application variables (those of OdDbHostAppServices, by the names the
// registry gives them in capitals, in the registry's order). Each reads its value with the accessor of
// its kind (a buffer of another kind throws OdError_InvalidResBuf), checks its
// range (OdError_InvalidSysvarValue naming the variable and, but for
// LWDEFAULT, the limits; nothing changed or told), tells the editor reactors,
// stores through the database's host services and tells them again. A null
// database does nothing.
#define ODDB_HOST_SYSVAR_SETTERS(X)                                                                    \
  X(PLOTTRANSPARENCYOVERRIDE) X(ATTREQ) X(ATTDIA) X(BLIPMODE) X(DELOBJ) X(FILEDIA) X(COORDS) X(DRAGMODE) \
  X(OSMODE) X(PICKFIRST) X(PICKBOX) X(APERTURE) X(PICKADD) X(PICKSTYLE) X(LWDISPSCALE) X(LWDEFAULT)       \
  X(FONTALT) X(PLINETYPE) X(PROXYSHOW) X(TEXTFILL) X(GRIPHOVER) X(GRIPOBJLIMIT) X(GRIPTIPS) X(HPASSOC)    \
  X(LOCALROOTPREFIX) X(LOGFILEMODE) X(MAXHATCHDENSITY) X(FIELDDISPLAY) X(ACISPROXYMODE) X(UCSVIEW)        \
  X(GRIPBLOCK) X(GRIPCOLOR) X(GRIPDYNCOLOR) X(GRIPHOT) X(GRIPS) X(GRIPSIZE) X(SAVEFIDELITY) X(DWFOSNAP)   \
  X(DGNOSNAP) X(OLEQUALITY) X(OLEHIDE) X(ISAVEPERCENT) X(DEMANDLOAD) X(LAYLOCKFADECTL) X(THUMBSIZE)       \
  X(PUBLISHHATCH) X(OPENPARTIAL) X(DGNIMPORTMAX) X(PLINECONVERTMODE) X(PDFOSNAP) X(XFADECTL)              \
  X(XDWGFADECTL) X(PARAMETERCOPYMODE) X(OBJECTISOLATIONMODE) X(ARRAYTYPE) X(POINTCLOUDAUTOUPDATE)         \
  X(POINTCLOUDDENSITY) X(POINTCLOUDLOCK) X(POINTCLOUDRTDENSITY) X(ARRAYASSOCIATIVITY)                     \
  X(POINTCLOUDBOUNDARY) X(POINTCLOUDPOINTMAX) X(TEXTALIGNMODEMODE) X(LINESMOOTHING) X(HPLINETYPE)        \
  X(POINTCLOUDPOINTMAXLEGACY) X(POINTCLOUDLOD) X(REVCLOUDCREATEMODE) X(REVCLOUDGRIPS) X(LTGAPSELECTION)   \
  X(SAVEROUNDTRIP) X(R12SAVEDEVIATION) X(R12SAVEACCURACY) X(ACISSAVEASMODE) X(PLINECACHE)                 \
  X(DXFTEXTADJUSTALIGNMENT) X(RECOMPUTEDIMBLOCKSREQUIRED) X(ALLOWSAVINGEMPTYACISOBJECTS)                  \
  X(RESTOREHATCHFROMBLKREF) X(MTMODE) X(VERTICALAPPLICATIONSMODE) X(PERSISTENTUNDOMODE)

#define ODDB_DECLARE_HOST_SYSVAR_SETTER(NAME) void oddbSysVarSet##NAME(OdDbDatabase* pDb, const OdResBuf* pValue);
ODDB_HOST_SYSVAR_SETTERS(ODDB_DECLARE_HOST_SYSVAR_SETTER)
#undef ODDB_DECLARE_HOST_SYSVAR_SETTER

// USERS1 to USERS5 and BINDTYPE live in the database record: a change is
// checked for write access and recorded for undo (codes 327 to 332 with the
// old value) and the editor reactors hear of it ("*USERS1" ... with an
// asterisk). BINDTYPE accepts 0 and 1 only.
void oddbSysVarSetUSERS1(OdDbDatabase* pDb, const OdResBuf* pValue);
void oddbSysVarSetUSERS2(OdDbDatabase* pDb, const OdResBuf* pValue);
void oddbSysVarSetUSERS3(OdDbDatabase* pDb, const OdResBuf* pValue);
void oddbSysVarSetUSERS4(OdDbDatabase* pDb, const OdResBuf* pValue);
void oddbSysVarSetUSERS5(OdDbDatabase* pDb, const OdResBuf* pValue);
void oddbSysVarSetBINDTYPE(OdDbDatabase* pDb, const OdResBuf* pValue);

// TDCREATE and TDUPDATE: the stored universal times in local time, as a
// date buffer (5001); null for a null database.
OdSmartPtr<OdResBuf> oddbSysVarGetTDCREATE(const OdDbDatabase* pDb);
OdSmartPtr<OdResBuf> oddbSysVarGetTDUPDATE(const OdDbDatabase* pDb);

#endif  // OD_DBHOSTSYSVARSETTERS_H
