// OdDbBaseLayoutPE: what code shared by both databases asks of a layout.
#ifndef OD_ODDBBASELAYOUTPE_H
#define OD_ODDBBASELAYOUTPE_H

#include "OdSmartPtr.h"
#include "OdString.h"
#include "RxObject.h"

struct OdDbStub;

// Queries of a layout and its plot settings. The database modules supply the
// operations; the plot-settings queries join as the plotting code needs them.
class OdDbBaseLayoutPE : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbBaseLayoutPE);

  virtual OdString name(const OdRxObject* pLayout) const = 0;
  // The block (model or paper space) that the layout owns.
  virtual OdDbStub* blockId(const OdRxObject* pLayout) const = 0;
  // True when the layout's block is the model-space block of its database.
  virtual bool isModelLayout(const OdRxObject* pLayout) const = 0;
  // Bit 0 of the layout's flag word.
  virtual bool layoutFlag(const OdRxObject* pLayout) const = 0;
};

typedef OdSmartPtr<OdDbBaseLayoutPE> OdDbBaseLayoutPEPtr;

// Defaults: every query except blockId throws OdError(eNotImplementedYet);
// blockId stays for the database module to supply.
class OdBaseLayoutPEImpl : public OdDbBaseLayoutPE
{
 public:
  ODRX_DECLARE_MEMBERS(OdBaseLayoutPEImpl);

  OdString name(const OdRxObject* pLayout) const override;
  bool isModelLayout(const OdRxObject* pLayout) const override;
  bool layoutFlag(const OdRxObject* pLayout) const override;
};

#endif  // OD_ODDBBASELAYOUTPE_H
