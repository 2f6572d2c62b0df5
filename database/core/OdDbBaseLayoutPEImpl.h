// OdDbBaseLayoutPEImpl: the drawing database's answer to the generic layout interface.
#ifndef OD_ODDBBASELAYOUTPEIMPL_H
#define OD_ODDBBASELAYOUTPEIMPL_H

#include "OdDbBaseLayoutPE.h"
#include "OdDbObjectId.h"

class OdDbDatabase;

// For layouts. Each query reads one property of the layout or its plot
// settings; null throws OdError eNullObjectPointer, another object
// OdError_NotThatKindOfClass.
class OdDbBaseLayoutPEImpl : public OdBaseLayoutPEImpl
{
 public:
  OdString layoutName(const OdRxObject* pLayout) const override;
  bool isModelLayout(const OdRxObject* pLayout) const override;
  // Plot flag bit 7.
  bool printsLineweights(const OdRxObject* pLayout) const override;
  // Plot flag bit 1.
  bool showsPlotStyles(const OdRxObject* pLayout) const override;
  OdString canonicalMediaName(const OdRxObject* pLayout) const override;
  void paperSize(const OdRxObject* pLayout, double& width, double& height) const override;
  int plotRotation(const OdRxObject* pLayout) const override;
  double topMargin(const OdRxObject* pLayout) const override;
  double rightMargin(const OdRxObject* pLayout) const override;
  double bottomMargin(const OdRxObject* pLayout) const override;
  double leftMargin(const OdRxObject* pLayout) const override;
  // The first id of the layout's viewport list is null or erased.
  bool lacksOverallViewport(const OdRxObject* pLayout) const override;
  // The block opened for read with the throwing open (OdError_WithId).
  OdResult blockGeomExtents(const OdRxObject* pLayout, OdGeExtents3d& extents) const override;
  // Plot flag bit 4.
  bool usesStandardScale(const OdRxObject* pLayout) const override;
  void standardScale(const OdRxObject* pLayout, double& scale) const override;
  void customPrintScale(const OdRxObject* pLayout, double& numerator,
                        double& denominator) const override;
  int plotType(const OdRxObject* pLayout) const override;
  OdString plotViewName(const OdRxObject* pLayout) const override;
  void plotWindow(const OdRxObject* pLayout, double& xMin, double& yMin, double& xMax,
                  double& yMax) const override;
  void plotOrigin(const OdRxObject* pLayout, double& x, double& y) const override;
  // The paper size again.
  void plotPaperSize(const OdRxObject* pLayout, double& width, double& height) const override;
  int plotPaperUnits(const OdRxObject* pLayout) const override;
  OdDbStub* layoutBlockId(const OdRxObject* pLayout) const override;
  // Layout flag bit 0.
  bool scalesPaperLinetypes(const OdRxObject* pLayout) const override;
  // The database's EXTMIN and EXTMAX for the model layout, else the layout's
  // own extents; whether the box is valid.
  bool layoutExtents(const OdRxObject* pLayout, OdGePoint3d& min, OdGePoint3d& max) const override;

  // The rules of isModelLayout and layoutExtents on the values a layout
  // supplies: its database (may be null), its block and its own extents.
  static bool isModelSpaceBlock(OdDbDatabase* pDb, const OdDbObjectId& blockId);
  static bool extentsOf(OdDbDatabase* pDb, const OdDbObjectId& blockId, const OdGePoint3d& ownMin,
                        const OdGePoint3d& ownMax, OdGePoint3d& min, OdGePoint3d& max);
};

#endif  // OD_ODDBBASELAYOUTPEIMPL_H
