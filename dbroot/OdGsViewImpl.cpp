// OdGsViewImpl: the run-time class and the default lighting state of graphics views.
#include "Gs/OdGsViewImpl.h"

#include "OdString.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdGsViewImpl, OdGsView)

void OdGsViewImpl::setDefaultLighting(bool bOn, int lightingType)
{
  if (bOn == isDefaultLightingOn() && lightingType == m_defaultLightingType) return;
  if (bOn)
    m_gsViewImplFlags |= kDefaultLightingOn;
  else
    m_gsViewImplFlags &= ~kDefaultLightingOn;
  m_defaultLightingType = lightingType;
}

bool OdGsViewImpl::viewExtents(OdGeBoundBlock3d&) const
{
  return false;
}
