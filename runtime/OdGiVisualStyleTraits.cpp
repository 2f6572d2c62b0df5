// OdGiVisualStyleTraits: the run-time class and the kept style address.
#include "Gi/OdGiVisualStyleTraits.h"

#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdGiVisualStyleTraits, OdGiDrawableTraits)

void OdGiVisualStyleTraits::setVisualStyle(const OdGiVisualStyle& visualStyle)
{
  m_pVisualStyle = &visualStyle;
}

const OdGiVisualStyle* OdGiVisualStyleTraits::visualStyle() const
{
  return m_pVisualStyle;
}
