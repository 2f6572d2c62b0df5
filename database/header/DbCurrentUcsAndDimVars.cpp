// The database's copy of its dimension variables into a dimension style
// record, and the UCS of the active viewport.
#include "DbDimStyleTransferImpl.h"
#include "Ge/OdGeVector3d.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"

namespace
{
// Placeholder until viewports exist: the active viewport's
// OdDbAbstractViewportData extension. No class has one yet, so every object
// is refused as one without it. When it exists, setCurrentUcs remembers the
// viewport's own-UCS flag (hasOwnUcs), sets the UCS through the extension's
// setUcs of the same form (a null database for the orthographic form) and
// clears the flag again when it was clear before.
void setViewportUcs(OdDbObject* pViewport)
{
  throw OdError_NotThatKindOfClass(pViewport->getRxClass(), OdDbObject::classDesc());
}

void setActiveViewportUcs(OdDbDatabase* pDb)
{
  OdDbObjectPtr pViewport = pDb->activeViewportId().openObjectOrThrow(kOpenForWrite);
  setViewportUcs(pViewport);
}
}  // namespace

void OdDbDatabase::getDimVars(OdDbDimStyleTableRecord* pRecord)
{
  if (!pRecord) throw OdError(eNullObjectPointer);
  // The record's setters do its write check and record its undo.
  OdDbDimStyleRecordAccess::setValues(pRecord, *impl());
}

void OdDbDatabase::setCurrentUcs(OdInt32 /*orthoView*/)
{
  setActiveViewportUcs(this);
}

void OdDbDatabase::setCurrentUcs(const OdDbObjectId& /*ucsId*/)
{
  setActiveViewportUcs(this);
}

void OdDbDatabase::setCurrentUcs(const OdGePoint3d& /*origin*/, const OdGeVector3d& /*xAxis*/,
                                 const OdGeVector3d& /*yAxis*/)
{
  setActiveViewportUcs(this);
}
