// OdGiDrawableOverrule: the overrule family of drawing operations of drawables.
#ifndef OD_ODGIDRAWABLEOVERRULE_H
#define OD_ODGIDRAWABLEOVERRULE_H

#include "OdRxOverrule.h"

// Family 0 of the overrule registry. The drawing operations it overrules are
// added by the graphics interface that defines drawables.
class OdGiDrawableOverrule : public OdRxOverrule
{
 public:
  ODRX_DECLARE_MEMBERS(OdGiDrawableOverrule);
};

typedef OdSmartPtr<OdGiDrawableOverrule> OdGiDrawableOverrulePtr;

#endif  // OD_ODGIDRAWABLEOVERRULE_H
