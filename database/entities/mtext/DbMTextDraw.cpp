// Drawing an MText: the layout into the entity's fragment cache and the drawing of the fragments.
#include <cmath>

#include "DbMTextLayout.h"
#include "DbMTextProperties.h"
#include "Gi/OdGiSubEntityTraits.h"
#include "Gi/OdGiWorldDraw.h"
#include "OdDbDatabase.h"
#include "OdDbMTextImpl.h"
#include "OdDbTextStyleTableRecord.h"

namespace
{
// Drawing directions 0, 3 and 4 are vertical; 5 and above follow the style.
bool isVerticalFlow(int flowDirection, const OdGiTextStyle& style)
{
  if (flowDirection == 1 || flowDirection == 2) return false;
  if (flowDirection >= 5) return style.isVertical();
  return true;
}

// Lays the contents out into the cache with the entity's text style and colour.
void layOut(OdDbMTextImpl* pImpl, const OdCmEntityColor& color)
{
  pImpl->fragmentCache.clear();
  OdGiTextStyle style;
  const OdDbObjectId styleId = pImpl->textStyleId();
  if (!styleId.isNull()) oddbGetGiTextStyle(styleId, style);
  pImpl->verticalLayout = 0;
  // The vertical layout and the column layout are not built yet: vertical text
  // and columns are laid out as one horizontal block.
  (void)isVerticalFlow(pImpl->flowDirection, style);
  OdMTextLayout layout(pImpl->m_pDatabase, *pImpl);
  layout.layoutHorizontal(style, color, pImpl->fragmentCache.fragments);
  pImpl->fragmentCache.laidOut = true;
}
}  // namespace

bool oddbMTextEnsureLayout(OdDbMTextImpl* pImpl, const OdDbObject* pMText)
{
  if (!pImpl) return false;
  if (!pImpl->fragmentCache.isEmpty()) return true;
  const OdDbEntity* pEntity = dynamic_cast<const OdDbEntity*>(pMText);
  OdCmEntityColor color;
  color.setColorIndex(256);
  if (pEntity) color = pEntity->entityColor();
  layOut(pImpl, color);
  return true;
}

bool OdDbMText::worldDrawImpl(OdGiWorldDraw* pWd) const
{
  assertReadEnabled();
  if (!pWd) return true;
  OdDbMTextImpl* pImpl = OdDbMTextImpl::getImpl(this);
  if (pImpl->fragmentCache.isEmpty()) layOut(pImpl, pWd->subEntityTraits().trueColor());
  OdMTextLayout::drawFragments(pWd, pImpl->m_pDatabase, *pImpl, pImpl->fragmentCache.fragments);
  return true;
}
