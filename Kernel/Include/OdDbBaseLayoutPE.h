// OdDbBaseLayoutPE: what code shared by both databases asks of a layout.
#ifndef OD_ODDBBASELAYOUTPE_H
#define OD_ODDBBASELAYOUTPE_H

#include "OdResult.h"
#include "OdSmartPtr.h"
#include "OdString.h"
#include "RxObject.h"

class OdGeExtents3d;
class OdGePoint3d;
struct OdDbStub;

// Queries of a layout and its plot settings. Lengths are in millimetres
// unless the paper units say inches; the rotation is a code 0-3 (0, 90, 180,
// 270 degrees).
class OdDbBaseLayoutPE : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbBaseLayoutPE);

  virtual OdString layoutName(const OdRxObject* pLayout) const = 0;
  // True when the layout's block is the model space block of its database.
  virtual bool isModelLayout(const OdRxObject* pLayout) const = 0;
  virtual bool printsLineweights(const OdRxObject* pLayout) const = 0;
  virtual bool showsPlotStyles(const OdRxObject* pLayout) const = 0;
  virtual OdString canonicalMediaName(const OdRxObject* pLayout) const = 0;
  virtual void paperSize(const OdRxObject* pLayout, double& width, double& height) const = 0;
  virtual int plotRotation(const OdRxObject* pLayout) const = 0;
  // The unprintable margins.
  virtual double topMargin(const OdRxObject* pLayout) const = 0;
  virtual double rightMargin(const OdRxObject* pLayout) const = 0;
  virtual double bottomMargin(const OdRxObject* pLayout) const = 0;
  virtual double leftMargin(const OdRxObject* pLayout) const = 0;
  // True when the layout's overall viewport is missing or erased.
  virtual bool lacksOverallViewport(const OdRxObject* pLayout) const = 0;
  // The geometric extents of the layout's block; eInvalidExtents when there
  // are none.
  virtual OdResult blockGeomExtents(const OdRxObject* pLayout, OdGeExtents3d& extents) const = 0;
  virtual bool usesStandardScale(const OdRxObject* pLayout) const = 0;
  virtual void standardScale(const OdRxObject* pLayout, double& scale) const = 0;
  // Paper units per drawing units.
  virtual void customPrintScale(const OdRxObject* pLayout, double& numerator,
                                double& denominator) const = 0;
  // 0 display, 1 extents, 2 limits, 3 view, 4 window, 5 layout.
  virtual int plotType(const OdRxObject* pLayout) const = 0;
  virtual OdString plotViewName(const OdRxObject* pLayout) const = 0;
  virtual void plotWindow(const OdRxObject* pLayout, double& xMin, double& yMin, double& xMax,
                          double& yMax) const = 0;
  virtual void plotOrigin(const OdRxObject* pLayout, double& x, double& y) const = 0;
  virtual void plotPaperSize(const OdRxObject* pLayout, double& width, double& height) const = 0;
  // 0 inches, 1 millimetres.
  virtual int plotPaperUnits(const OdRxObject* pLayout) const = 0;
  // The block (model or paper space) that the layout owns.
  virtual OdDbStub* layoutBlockId(const OdRxObject* pLayout) const = 0;
  // Whether linetypes are scaled in paper space.
  virtual bool scalesPaperLinetypes(const OdRxObject* pLayout) const = 0;
  // The extents the layout shows; false when the box is not valid.
  virtual bool layoutExtents(const OdRxObject* pLayout, OdGePoint3d& min,
                             OdGePoint3d& max) const = 0;
};

typedef OdSmartPtr<OdDbBaseLayoutPE> OdDbBaseLayoutPEPtr;

// Defaults: every query except layoutBlockId throws
// OdError(eNotImplementedYet); layoutBlockId stays for the database module
// to supply.
class OdBaseLayoutPEImpl : public OdDbBaseLayoutPE
{
 public:
  ODRX_DECLARE_MEMBERS(OdBaseLayoutPEImpl);

  OdString layoutName(const OdRxObject* pLayout) const override;
  bool isModelLayout(const OdRxObject* pLayout) const override;
  bool printsLineweights(const OdRxObject* pLayout) const override;
  bool showsPlotStyles(const OdRxObject* pLayout) const override;
  OdString canonicalMediaName(const OdRxObject* pLayout) const override;
  void paperSize(const OdRxObject* pLayout, double& width, double& height) const override;
  int plotRotation(const OdRxObject* pLayout) const override;
  double topMargin(const OdRxObject* pLayout) const override;
  double rightMargin(const OdRxObject* pLayout) const override;
  double bottomMargin(const OdRxObject* pLayout) const override;
  double leftMargin(const OdRxObject* pLayout) const override;
  bool lacksOverallViewport(const OdRxObject* pLayout) const override;
  OdResult blockGeomExtents(const OdRxObject* pLayout, OdGeExtents3d& extents) const override;
  bool usesStandardScale(const OdRxObject* pLayout) const override;
  void standardScale(const OdRxObject* pLayout, double& scale) const override;
  void customPrintScale(const OdRxObject* pLayout, double& numerator,
                        double& denominator) const override;
  int plotType(const OdRxObject* pLayout) const override;
  OdString plotViewName(const OdRxObject* pLayout) const override;
  void plotWindow(const OdRxObject* pLayout, double& xMin, double& yMin, double& xMax,
                  double& yMax) const override;
  void plotOrigin(const OdRxObject* pLayout, double& x, double& y) const override;
  void plotPaperSize(const OdRxObject* pLayout, double& width, double& height) const override;
  int plotPaperUnits(const OdRxObject* pLayout) const override;
  bool scalesPaperLinetypes(const OdRxObject* pLayout) const override;
  bool layoutExtents(const OdRxObject* pLayout, OdGePoint3d& min, OdGePoint3d& max) const override;
};

#endif  // OD_ODDBBASELAYOUTPE_H
