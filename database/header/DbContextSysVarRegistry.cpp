// The system variables of the active view, viewport and layout, of the file,
// the user and the clock, the frame switches and the visual styles: their
// registration and the change steps their setters share.
#include "DbContextSysVars.h"
#include "DbSysVarRegistryImpl.h"
#include "Ge/OdGePoint3d.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbObject.h"
#include "OdError.h"
#include "OdResBuf.h"
#include "OdRxEventImpl.h"
#include "OdString.h"

namespace
{
// The opening (code 412) and closing (code 411) undo record of a change by
// name.
void recordSysVarEventForUndo(OdDbDatabase* pDb, const OdString& name, bool opening)
{
  pDb->recordSysVarEvent(name, opening);
}

// The editor reactors hear of the change through the event object, when one
// is registered.
void fireEditorSysVarEvent(OdDbDatabase* pDb, const OdString& name, bool willChange)
{
  OdRxEventImplPtr pEvent = OdRxEventImpl::lookup();
  if (pEvent.isNull()) return;
  if (willChange)
    pEvent->fireSysVarWillChange(pDb, name);
  else
    pEvent->fireSysVarChanged(pDb, name);
}
}  // namespace

void oddbSysVarWillChange(OdDbDatabase* pDb, const OdString& name)
{
  recordSysVarEventForUndo(pDb, name, true);
  OdDbDatabaseImpl::getImpl(pDb)->fireHeaderSysVarWillChange(pDb, name);
  fireEditorSysVarEvent(pDb, name, true);
}

void oddbSysVarChanged(OdDbDatabase* pDb, const OdString& name)
{
  OdDbDatabaseImpl::getImpl(pDb)->fireHeaderSysVarChanged(pDb, name);
  fireEditorSysVarEvent(pDb, name, false);
  recordSysVarEventForUndo(pDb, name, false);
}

void oddbRegisterContextRows(const OdContextSysVarRow* pRows, int count)
{
  for (int i = 0; i < count; ++i)
    oddbRegisterSysVar(OdString(pRows[i].name), pRows[i].getFn, pRows[i].setFn, pRows[i].convertFn);
}

void oddbSetResBufPoint3d(const OdGePoint3d& value, OdResBuf* pRb)
{
  pRb->setRestype(OdResBuf::kRt3dPoint);
  pRb->setPoint3d(value);
}

// 91 variables; TEXTSIZE, TEXTSTYLE, ANNOALLVISIBLE, LENSLENGTH, WIPEOUTFRAME
// and POINTCLOUDCLIPFRAME replace the entries the header builder made.
void oddbBuildContextSysVarRegistry()
{
  oddbRegisterDrawingSysVars();
  oddbRegisterViewportSysVars();
  oddbRegisterFrameSysVars();
  oddbRegisterSpaceSysVars();
  oddbRegisterVisualStyleSysVars();
}
