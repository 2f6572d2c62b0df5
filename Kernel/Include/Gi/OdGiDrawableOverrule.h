// OdGiDrawableOverrule: the overrule family of drawing operations of drawables.
#ifndef OD_ODGIDRAWABLEOVERRULE_H
#define OD_ODGIDRAWABLEOVERRULE_H

#include "OdRxOverrule.h"

class OdGiDrawable;
class OdGiDrawableTraits;
class OdGiViewportDraw;
class OdGiWorldDraw;

// Family 0 of the overrule registry. An overrule registered for a drawable's
// class stands in for the drawable's entry points while overruling is switched
// on. Each default body passes the call on: to the next overrule of the list
// that applies to the drawable, and when none is left to the drawable's own
// operation. Overrides call the base body to pass on. Not for concurrent use:
// the chain position is rewritten by every call.
class OdGiDrawableOverrule : public OdRxOverrule
{
 public:
  ODRX_DECLARE_MEMBERS(OdGiDrawableOverrule);

  virtual OdUInt32 setAttributes(const OdGiDrawable* pSubject, OdGiDrawableTraits* pTraits);
  virtual bool worldDraw(const OdGiDrawable* pSubject, OdGiWorldDraw* pWd);
  virtual void viewportDraw(const OdGiDrawable* pSubject, OdGiViewportDraw* pVd);
  virtual OdUInt32 viewportDrawFlags(const OdGiDrawable* pSubject, OdGiViewportDraw* pVd);
  virtual OdUInt32 drawableClassFlags(const OdGiDrawable* pSubject);
};

typedef OdSmartPtr<OdGiDrawableOverrule> OdGiDrawableOverrulePtr;

#endif  // OD_ODGIDRAWABLEOVERRULE_H
