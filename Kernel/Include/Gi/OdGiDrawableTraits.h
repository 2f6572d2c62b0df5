// OdGiDrawableTraits: root of every traits interface handed to a drawable's setAttributes.
#ifndef OD_ODGIDRAWABLETRAITS_H
#define OD_ODGIDRAWABLETRAITS_H

#include "OdSmartPtr.h"
#include "RxObject.h"

// Declares no operation of its own; drawables query the interface they need.
class OdGiDrawableTraits : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdGiDrawableTraits);
};

typedef OdSmartPtr<OdGiDrawableTraits> OdGiDrawableTraitsPtr;

#endif  // OD_ODGIDRAWABLETRAITS_H
