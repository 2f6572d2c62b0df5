// The generic layout interface of layouts.
#include "OdDbBaseLayoutPEImpl.h"

#include "DbPendingEntityClasses.h"
#include "Ge/OdGeExtents3d.h"
#include "Ge/OdGePoint3d.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbDatabase.h"
#include "OdError.h"

namespace
{
const OdUInt32 kShowPlotStyles = 1u << 1;
const OdUInt32 kUseStandardScale = 1u << 4;
const OdUInt32 kPrintLineweights = 1u << 7;
const OdUInt32 kPaperLinetypeScaling = 1u << 0;

const OdRxObject* layoutOf(const OdRxObject* pObject)
{
  if (!pObject) throw OdError(eNullObjectPointer);
  return pObject;
}

bool plotFlag(const OdRxObject* pLayout, OdUInt32 bit)
{
  return (OdDbLayoutStandIn::plotLayoutFlags(layoutOf(pLayout)) & bit) != 0;
}

enum Margin
{
  kLeft,
  kBottom,
  kRight,
  kTop
};

double margin(const OdRxObject* pLayout, Margin which)
{
  double values[4] = {0.0, 0.0, 0.0, 0.0};
  OdDbLayoutStandIn::paperMargins(layoutOf(pLayout), values[kLeft], values[kBottom], values[kRight],
                                  values[kTop]);
  return values[which];
}
}  // namespace

OdString OdDbBaseLayoutPEImpl::layoutName(const OdRxObject* pLayout) const
{
  return OdDbLayoutStandIn::layoutName(layoutOf(pLayout));
}

bool OdDbBaseLayoutPEImpl::isModelLayout(const OdRxObject* pLayout) const
{
  layoutOf(pLayout);
  return isModelSpaceBlock(OdDbLayoutStandIn::database(pLayout),
                           OdDbLayoutStandIn::blockTableRecordId(pLayout));
}

bool OdDbBaseLayoutPEImpl::printsLineweights(const OdRxObject* pLayout) const
{
  return plotFlag(pLayout, kPrintLineweights);
}

bool OdDbBaseLayoutPEImpl::showsPlotStyles(const OdRxObject* pLayout) const
{
  return plotFlag(pLayout, kShowPlotStyles);
}

OdString OdDbBaseLayoutPEImpl::canonicalMediaName(const OdRxObject* pLayout) const
{
  return OdDbLayoutStandIn::canonicalMediaName(layoutOf(pLayout));
}

void OdDbBaseLayoutPEImpl::paperSize(const OdRxObject* pLayout, double& width, double& height) const
{
  OdDbLayoutStandIn::paperSize(layoutOf(pLayout), width, height);
}

int OdDbBaseLayoutPEImpl::plotRotation(const OdRxObject* pLayout) const
{
  return OdDbLayoutStandIn::plotRotation(layoutOf(pLayout));
}

double OdDbBaseLayoutPEImpl::topMargin(const OdRxObject* pLayout) const
{
  return margin(pLayout, kTop);
}

double OdDbBaseLayoutPEImpl::rightMargin(const OdRxObject* pLayout) const
{
  return margin(pLayout, kRight);
}

double OdDbBaseLayoutPEImpl::bottomMargin(const OdRxObject* pLayout) const
{
  return margin(pLayout, kBottom);
}

double OdDbBaseLayoutPEImpl::leftMargin(const OdRxObject* pLayout) const
{
  return margin(pLayout, kLeft);
}

bool OdDbBaseLayoutPEImpl::lacksOverallViewport(const OdRxObject* pLayout) const
{
  const OdDbObjectId viewportId = OdDbLayoutStandIn::overallViewportId(layoutOf(pLayout));
  return viewportId.isNull() || viewportId.isErased();
}

OdResult OdDbBaseLayoutPEImpl::blockGeomExtents(const OdRxObject* pLayout,
                                                OdGeExtents3d& extents) const
{
  OdDbObjectPtr pOpened =
      OdDbLayoutStandIn::blockTableRecordId(layoutOf(pLayout)).openObjectOrThrow(kOpenForRead);
  OdSmartPtr<OdDbBlockTableRecord> pBlock = pOpened;
  return pBlock->getGeomExtents(extents);
}

bool OdDbBaseLayoutPEImpl::usesStandardScale(const OdRxObject* pLayout) const
{
  return plotFlag(pLayout, kUseStandardScale);
}

void OdDbBaseLayoutPEImpl::standardScale(const OdRxObject* pLayout, double& scale) const
{
  scale = OdDbLayoutStandIn::standardScale(layoutOf(pLayout));
}

void OdDbBaseLayoutPEImpl::customPrintScale(const OdRxObject* pLayout, double& numerator,
                                            double& denominator) const
{
  OdDbLayoutStandIn::customPrintScale(layoutOf(pLayout), numerator, denominator);
}

int OdDbBaseLayoutPEImpl::plotType(const OdRxObject* pLayout) const
{
  return OdDbLayoutStandIn::plotType(layoutOf(pLayout));
}

OdString OdDbBaseLayoutPEImpl::plotViewName(const OdRxObject* pLayout) const
{
  return OdDbLayoutStandIn::plotViewName(layoutOf(pLayout));
}

void OdDbBaseLayoutPEImpl::plotWindow(const OdRxObject* pLayout, double& xMin, double& yMin,
                                      double& xMax, double& yMax) const
{
  OdDbLayoutStandIn::plotWindow(layoutOf(pLayout), xMin, yMin, xMax, yMax);
}

void OdDbBaseLayoutPEImpl::plotOrigin(const OdRxObject* pLayout, double& x, double& y) const
{
  OdDbLayoutStandIn::plotOrigin(layoutOf(pLayout), x, y);
}

void OdDbBaseLayoutPEImpl::plotPaperSize(const OdRxObject* pLayout, double& width,
                                         double& height) const
{
  paperSize(pLayout, width, height);
}

int OdDbBaseLayoutPEImpl::plotPaperUnits(const OdRxObject* pLayout) const
{
  return OdDbLayoutStandIn::plotPaperUnits(layoutOf(pLayout));
}

OdDbStub* OdDbBaseLayoutPEImpl::layoutBlockId(const OdRxObject* pLayout) const
{
  return OdDbLayoutStandIn::blockTableRecordId(layoutOf(pLayout));
}

bool OdDbBaseLayoutPEImpl::scalesPaperLinetypes(const OdRxObject* pLayout) const
{
  return (OdDbLayoutStandIn::layoutFlags(layoutOf(pLayout)) & kPaperLinetypeScaling) != 0;
}

bool OdDbBaseLayoutPEImpl::layoutExtents(const OdRxObject* pLayout, OdGePoint3d& min,
                                         OdGePoint3d& max) const
{
  layoutOf(pLayout);
  OdGePoint3d ownMin, ownMax;
  OdDbLayoutStandIn::extents(pLayout, ownMin, ownMax);
  return extentsOf(OdDbLayoutStandIn::database(pLayout),
                   OdDbLayoutStandIn::blockTableRecordId(pLayout), ownMin, ownMax, min, max);
}

bool OdDbBaseLayoutPEImpl::isModelSpaceBlock(OdDbDatabase* pDb, const OdDbObjectId& blockId)
{
  return pDb && !blockId.isNull() && blockId == pDb->getModelSpaceId();
}

bool OdDbBaseLayoutPEImpl::extentsOf(OdDbDatabase* pDb, const OdDbObjectId& blockId,
                                     const OdGePoint3d& ownMin, const OdGePoint3d& ownMax,
                                     OdGePoint3d& min, OdGePoint3d& max)
{
  if (isModelSpaceBlock(pDb, blockId))
  {
    min = pDb->getEXTMIN();
    max = pDb->getEXTMAX();
  }
  else
  {
    min = ownMin;
    max = ownMax;
  }
  return max.x >= min.x && max.y >= min.y && max.z >= min.z;
}
