// The shared frame of the system variables kept outside plain header fields: their change steps and
// registration.
#ifndef OD_DBCONTEXTSYSVARS_H
#define OD_DBCONTEXTSYSVARS_H

#include "OdSysVarInfo.h"

class OdDbDatabase;
class OdDbObject;
class OdGePoint3d;
class OdResBuf;
class OdString;

// A change of such a variable, once its setter has found the new value to
// differ from the current one: oddbSysVarWillChange records the opening undo
// record (code 412, the name) and tells the database reactors, then the
// editor reactors, that the variable will change; the setter stores; then
// oddbSysVarChanged tells them that it changed, in the same order, and
// records the closing undo record (code 411). A failure between the two
// leaves the opening half done and sends nothing more.
void oddbSysVarWillChange(OdDbDatabase* pDb, const OdString& name);
void oddbSysVarChanged(OdDbDatabase* pDb, const OdString& name);

// One registry row of these variables; a null setter makes it read-only.
struct OdContextSysVarRow
{
  const wchar_t* name;
  OdSysVarGetFn getFn;
  OdSysVarSetFn setFn;
  OdSysVarConvertFn convertFn;
};
void oddbRegisterContextRows(const OdContextSysVarRow* pRows, int count);

// The registrations of each group; each puts its rows into the registry,
// replacing entries of the same name made earlier.
void oddbRegisterDrawingSysVars();      // CTAB, CPLOTSTYLE, file, clock, annotation, text style
void oddbRegisterViewportSysVars();     // grid, snap, UCS icon, view, lighting
void oddbRegisterFrameSysVars();        // FRAME and the frame switches
void oddbRegisterSpaceSysVars();        // limits, extents, UCS, CVPORT, ELEVATION
void oddbRegisterVisualStyleSysVars();  // VS*

// A new 3d point buffer (5009).
void oddbSetResBufPoint3d(const OdGePoint3d& value, OdResBuf* pRb);

// Placeholder until viewport table records, viewport entities and layouts
// exist: the active viewport of the database (the "*Active" record while
// TILEMODE is on, else the current viewport of the paper-space layout), open
// for read. It cannot be opened yet: OdError eNotImplementedYet.
OdSmartPtr<OdDbObject> oddbOpenActiveViewport(const OdDbDatabase* pDb);

#endif  // OD_DBCONTEXTSYSVARS_H
