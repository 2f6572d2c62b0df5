// OdGiSelfGdiDrawable: an object that paints itself into a native device context.
#ifndef OD_ODGISELFGDIDRAWABLE_H
#define OD_ODGISELFGDIDRAWABLE_H

#include "OdSmartPtr.h"
#include "RxObject.h"

class OdGsDCRect;

// Devices that can hand out a native device context let such an object paint
// itself into a rectangle of it (the OLE items of drawings do this).
class OdGiSelfGdiDrawable : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdGiSelfGdiDrawable);

  // Paints into the device context hdc within rect (device pixels); false when
  // nothing was drawn.
  virtual bool draw(void* hdc, const OdGsDCRect& rect) const = 0;
};

typedef OdSmartPtr<OdGiSelfGdiDrawable> OdGiSelfGdiDrawablePtr;

#endif  // OD_ODGISELFGDIDRAWABLE_H
