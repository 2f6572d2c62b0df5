// The shared frame of the system variables kept outside plain header fields: their change steps and
// registration.
#ifndef OD_DBCONTEXTSYSVARS_H
#define OD_DBCONTEXTSYSVARS_H

#include "OdSysVarInfo.h"

class OdDbDatabase;
class OdDbObject;
class OdGePoint3d;
class OdResBuf;
class OdRxObject;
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

// The active viewport of the database, open for read: the "*Active" record
// of the viewport table while TILEMODE is on, else the current viewport of
// the paper-space layout. Open failures raise OdError_WithId (21 "Null
// object Id" when there is none), a record of another class
// OdError_NotThatKindOfClass.
OdSmartPtr<OdDbObject> oddbOpenActiveViewport(const OdDbDatabase* pDb);
OdSmartPtr<OdDbObject> oddbOpenModelActiveViewport(const OdDbDatabase* pDb);
// Placeholder until layouts and viewport entities exist: OdError
// eNotImplementedYet.
OdSmartPtr<OdDbObject> oddbOpenPaperActiveViewport(const OdDbDatabase* pDb);
// The graphics view linked to a viewport, else the viewport itself; no
// reference is added. Placeholder until the graphics system links views:
// always the viewport itself.
OdRxObject* oddbViewportViewOrSelf(const OdRxObject* pViewport);
// Whether the viewport is the overall viewport of the active paper-space
// layout. Placeholder until layouts exist: false.
bool oddbIsLayoutOverallViewport(const OdDbDatabase* pDb, const OdDbObject* pViewport);
// The navigation cube display of a viewport, kept in its extended data
// under "ACAD_NAV_VCDISPLAY" as a group 1070 value; 3 when absent.
OdInt16 oddbViewportNavCubeDisplay(const OdDbObject* pViewport);
void oddbSetViewportNavCubeDisplay(OdDbObject* pViewport, OdInt16 value);

#endif  // OD_DBCONTEXTSYSVARS_H
