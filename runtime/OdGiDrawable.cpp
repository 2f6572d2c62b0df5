// Drawables: base answers and the overrule-aware entry points.
#include "Gi/OdGiDrawable.h"

#include "Gi/OdGiDrawableOverrule.h"
#include "OdRxClass.h"
#include "OdString.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS_ALTNAME(OdGiDrawable, OdRxObject, L"AcGiDrawable")

namespace
{
// The first drawable overrule that applies to pDrawable, or null when overruling
// is off or none applies; the overrule's chain position is set for passing on.
OdGiDrawableOverrule* firstDrawableOverrule(const OdGiDrawable* pDrawable)
{
  if (!OdRxOverrule::isOverruling()) return nullptr;
  return static_cast<OdGiDrawableOverrule*>(
      OdRxOverrule::firstApplicable(pDrawable, OdRxOverrule::kDrawableFamily));
}
}  // namespace

OdUInt32 OdGiDrawable::drawableKind() const
{
  return kGeometry;
}

OdResult OdGiDrawable::geomExtents(OdGeExtents3d&) const
{
  return eInvalidExtents;
}

OdUInt32 OdGiDrawable::viewportDrawFlags(OdGiViewportDraw*) const
{
  return 0;
}

OdUInt32 OdGiDrawable::drawableClassFlags() const
{
  const OdRxClass* pClass = getRxClass();
  return pClass ? (pClass->customFlags() & 0xF) : 0;
}

OdUInt32 OdGiDrawable::setAttributes(OdGiDrawableTraits* pTraits) const
{
  if (OdGiDrawableOverrule* pRule = firstDrawableOverrule(this))
    return pRule->setAttributes(this, pTraits);
  return setAttributesImpl(pTraits);
}

bool OdGiDrawable::worldDraw(OdGiWorldDraw* pWd) const
{
  if (OdGiDrawableOverrule* pRule = firstDrawableOverrule(this))
    return pRule->worldDraw(this, pWd);
  return worldDrawImpl(pWd);
}

void OdGiDrawable::viewportDraw(OdGiViewportDraw* pVd) const
{
  if (OdGiDrawableOverrule* pRule = firstDrawableOverrule(this))
  {
    pRule->viewportDraw(this, pVd);
    return;
  }
  viewportDrawImpl(pVd);
}

OdUInt32 OdGiDrawable::viewportFlagsWithOverrule(OdGiViewportDraw* pVd) const
{
  if (OdGiDrawableOverrule* pRule = firstDrawableOverrule(this))
    return pRule->viewportDrawFlags(this, pVd);
  return viewportDrawFlags(pVd);
}

OdUInt32 OdGiDrawable::drawableFlagsWithOverrule() const
{
  if (OdGiDrawableOverrule* pRule = firstDrawableOverrule(this))
    return pRule->drawableClassFlags(this);
  return drawableClassFlags();
}
