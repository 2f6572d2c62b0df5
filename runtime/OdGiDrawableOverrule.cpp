// Drawable overrules: run-time class members and the pass-on default bodies.
#include "Gi/OdGiDrawableOverrule.h"

#include "Gi/OdGiDrawable.h"
#include "OdString.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdGiDrawableOverrule, OdRxOverrule)

// Each default body hands the call to the next applicable overrule of the chain
// and, at its end, to the drawable's own operation, never to the entry point
// again (that would restart the chain).

OdUInt32 OdGiDrawableOverrule::setAttributes(const OdGiDrawable* pSubject,
                                             OdGiDrawableTraits* pTraits)
{
  if (OdRxOverrule* pNext = nextApplicable(pSubject))
    return static_cast<OdGiDrawableOverrule*>(pNext)->setAttributes(pSubject, pTraits);
  return pSubject->setAttributesImpl(pTraits);
}

bool OdGiDrawableOverrule::worldDraw(const OdGiDrawable* pSubject, OdGiWorldDraw* pWd)
{
  if (OdRxOverrule* pNext = nextApplicable(pSubject))
    return static_cast<OdGiDrawableOverrule*>(pNext)->worldDraw(pSubject, pWd);
  return pSubject->worldDrawImpl(pWd);
}

void OdGiDrawableOverrule::viewportDraw(const OdGiDrawable* pSubject, OdGiViewportDraw* pVd)
{
  if (OdRxOverrule* pNext = nextApplicable(pSubject))
  {
    static_cast<OdGiDrawableOverrule*>(pNext)->viewportDraw(pSubject, pVd);
    return;
  }
  pSubject->viewportDrawImpl(pVd);
}

OdUInt32 OdGiDrawableOverrule::viewportDrawFlags(const OdGiDrawable* pSubject,
                                                 OdGiViewportDraw* pVd)
{
  if (OdRxOverrule* pNext = nextApplicable(pSubject))
    return static_cast<OdGiDrawableOverrule*>(pNext)->viewportDrawFlags(pSubject, pVd);
  return pSubject->viewportDrawFlags(pVd);
}

OdUInt32 OdGiDrawableOverrule::drawableClassFlags(const OdGiDrawable* pSubject)
{
  if (OdRxOverrule* pNext = nextApplicable(pSubject))
    return static_cast<OdGiDrawableOverrule*>(pNext)->drawableClassFlags(pSubject);
  return pSubject->drawableClassFlags();
}
