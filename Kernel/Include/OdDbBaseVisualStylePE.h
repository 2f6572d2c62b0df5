// OdDbBaseVisualStylePE: what code shared by both databases asks of a visual style.
#ifndef OD_ODDBBASEVISUALSTYLEPE_H
#define OD_ODDBBASEVISUALSTYLEPE_H

#include "OdSmartPtr.h"
#include "OdString.h"
#include "RxObject.h"

class OdDbBaseVisualStylePE : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbBaseVisualStylePE);

  virtual OdString name(const OdRxObject* pVisualStyle) const = 0;
  // The style's type value.
  virtual OdInt32 visualStyleType(const OdRxObject* pVisualStyle) const = 0;
};

typedef OdSmartPtr<OdDbBaseVisualStylePE> OdDbBaseVisualStylePEPtr;

// Defaults: both operations throw OdError(eNotImplementedYet).
class OdBaseVisualStylePEImpl : public OdDbBaseVisualStylePE
{
 public:
  ODRX_DECLARE_MEMBERS(OdBaseVisualStylePEImpl);

  OdString name(const OdRxObject* pVisualStyle) const override;
  OdInt32 visualStyleType(const OdRxObject* pVisualStyle) const override;
};

#endif  // OD_ODDBBASEVISUALSTYLEPE_H
