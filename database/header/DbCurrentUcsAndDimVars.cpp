// The database's copy of its dimension variables into a dimension style
// record, and the UCS of the active viewport.
#include "DbDimStyleTransferImpl.h"
#include "Ge/OdGeVector3d.h"
#include "OdDbAbstractViewportData.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"

namespace
{
// The active viewport opened for write and its OdDbAbstractViewportData
// extension (OdError_NotThatKindOfClass without one). The UCS is set through
// the extension; a viewport that did not keep its own UCS does not keep it
// afterwards either.
template <class SetUcs>
void setActiveViewportUcs(OdDbDatabase* pDb, SetUcs setUcs)
{
  OdDbObjectPtr pViewport = pDb->activeViewportId().openObjectOrThrow(kOpenForWrite);
  OdRxClass* pDataClass = OdDbAbstractViewportData::classDesc();
  OdRxObjectPtr pExtension(pDataClass ? pViewport->queryInterface(pDataClass) : nullptr, kOdRxObjAttach);
  const OdDbAbstractViewportData* pData = dynamic_cast<const OdDbAbstractViewportData*>(pExtension.get());
  if (!pData || pExtension.get() == pViewport.get())
    throw OdError_NotThatKindOfClass(pViewport->getRxClass(), pDataClass);
  const bool bOwnUcs = pData->isUcsSavedWithViewport(pViewport);
  setUcs(pData, pViewport.get());
  if (!bOwnUcs) pData->setUcsPerViewport(pViewport, false);
}
}  // namespace

void OdDbDatabase::getDimVars(OdDbDimStyleTableRecord* pRecord)
{
  if (!pRecord) throw OdError(eNullObjectPointer);
  // The record's setters do its write check and record its undo.
  OdDbDimStyleRecordAccess::setValues(pRecord, *impl());
}

void OdDbDatabase::setCurrentUcs(OdInt32 orthoView)
{
  setActiveViewportUcs(this, [&](const OdDbAbstractViewportData* pData, OdDbObject* pViewport)
                       { pData->setOrthoUcs(pViewport, int(orthoView), nullptr); });
}

void OdDbDatabase::setCurrentUcs(const OdDbObjectId& ucsId)
{
  setActiveViewportUcs(this, [&](const OdDbAbstractViewportData* pData, OdDbObject* pViewport)
                       { pData->setNamedUcs(pViewport, ucsId); });
}

void OdDbDatabase::setCurrentUcs(const OdGePoint3d& origin, const OdGeVector3d& xAxis,
                                 const OdGeVector3d& yAxis)
{
  setActiveViewportUcs(this, [&](const OdDbAbstractViewportData* pData, OdDbObject* pViewport)
                       { pData->setUcs(pViewport, origin, xAxis, yAxis); });
}
