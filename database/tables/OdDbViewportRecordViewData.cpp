// What only viewport records add to their view protocol extension: the UCS that follows
// the drawing, the model layout, the attached graphics view and the extents seen.
#include "Ge/OdGeBoundBlock3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "OdDbAbstractViewportDataForDbVpTabRec.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbDatabase.h"
#include "OdDbSymbolTableImpl.h"
#include "OdDbViewportTableRecord.h"
#include "OdDbViewportTableRecordImpl.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"

namespace
{
const OdDbViewportTableRecord* viewportRecord(const OdRxObject* pView)
{
  const OdDbViewportTableRecord* pRecord = dynamic_cast<const OdDbViewportTableRecord*>(pView);
  if (!pRecord)
    throw OdError_NotThatKindOfClass(pView ? pView->getRxClass() : nullptr,
                                     OdDbViewportTableRecord::classDesc());
  return pRecord;
}

// The drawing whose UCS the record follows; null while the record keeps its own.
OdDbDatabase* drawingUcsSource(const OdDbViewportTableRecord* pRecord)
{
  if (pRecord->isUcsSavedWithViewport()) return nullptr;
  return pRecord->database();
}

OdDbDatabase* databaseOrThrow(const OdDbViewportTableRecord* pRecord)
{
  OdDbDatabase* pDb = pRecord->database();
  if (!pDb) throw OdError(eNoDatabase);
  return pDb;
}
}  // namespace

// The graphics system has no view class that measures a drawing yet.
bool oddbViewportRecordGsExtents(const OdRxObject*, OdGeBoundBlock3d&)
{
  return false;
}

OdDbStub* OdDbAbstractViewportDataForDbVpTabRec::namedUcs(const OdRxObject* pView) const
{
  const OdDbViewportTableRecord* pRecord = viewportRecord(pView);
  if (OdDbDatabase* pDb = drawingUcsSource(pRecord)) return pDb->getUCSNAME();
  return OdDbAbstractViewportDataForAbstractViewTabRec::namedUcs(pView);
}

void OdDbAbstractViewportDataForDbVpTabRec::ucs(const OdRxObject* pView, OdGePoint3d& origin,
                                                OdGeVector3d& xAxis, OdGeVector3d& yAxis) const
{
  const OdDbViewportTableRecord* pRecord = viewportRecord(pView);
  if (OdDbDatabase* pDb = drawingUcsSource(pRecord))
  {
    origin = pDb->getUCSORG();
    xAxis = pDb->getUCSXDIR();
    yAxis = pDb->getUCSYDIR();
    return;
  }
  OdDbAbstractViewportDataForAbstractViewTabRec::ucs(pView, origin, xAxis, yAxis);
}

double OdDbAbstractViewportDataForDbVpTabRec::elevation(const OdRxObject* pView) const
{
  const OdDbViewportTableRecord* pRecord = viewportRecord(pView);
  if (OdDbDatabase* pDb = drawingUcsSource(pRecord)) return pDb->getELEVATION();
  return OdDbAbstractViewportDataForAbstractViewTabRec::elevation(pView);
}

bool OdDbAbstractViewportDataForDbVpTabRec::computeViewExtents(const OdRxObject* pView,
                                                               OdGeBoundBlock3d& extents) const
{
  OdDbDatabase* pDb = databaseOrThrow(viewportRecord(pView));
  if (oddbViewportRecordGsExtents(pView, extents)) return true;
  const OdGePoint2d low = pDb->getLIMMIN();
  const OdGePoint2d high = pDb->getLIMMAX();
  OdGeBoundBlock3d box(OdGePoint3d(low.x, low.y, 0.0), OdGePoint3d(high.x, high.y, 0.0));
  box.setToBox(false);
  // The transform gives the box back in axis-aligned form when its sides
  // stay parallel to the axes.
  box.transformBy(worldToEye(pView));
  extents = box;
  return !low.isEqualTo(high);
}

OdDbObjectPtr OdDbAbstractViewportDataForDbVpTabRec::layout(const OdRxObject* pView,
                                                            int openMode) const
{
  OdDbDatabase* pDb = databaseOrThrow(viewportRecord(pView));
  OdDbObjectPtr pModel = pDb->getModelSpaceId().openObjectOrThrow(kOpenForRead);
  if (!oddbIsKindOf(pModel, OdDbBlockTableRecord::classDesc()))
    throw OdError_NotThatKindOfClass(pModel->getRxClass(), OdDbBlockTableRecord::classDesc());
  const OdDbObjectId layoutId = static_cast<OdDbBlockTableRecord*>(pModel.get())->layoutId();
  return layoutId.openObjectOrThrow(openMode);
}

OdGsView* OdDbAbstractViewportDataForDbVpTabRec::gsView(const OdRxObject* pView) const
{
  const OdDbViewportTableRecord* pRecord = viewportRecord(pView);
  pRecord->assertReadEnabled();
  return static_cast<const OdDbViewportTableRecordImpl*>(OdDbObjectImpl::getImpl(pRecord))->m_pGsView;
}

void OdDbAbstractViewportDataForDbVpTabRec::setGsView(OdRxObject* pView, OdGsView* pGsView) const
{
  const OdDbViewportTableRecord* pRecord = viewportRecord(pView);
  pRecord->assertReadEnabled();
  static_cast<OdDbViewportTableRecordImpl*>(OdDbObjectImpl::getImpl(pRecord))->m_pGsView = pGsView;
}
