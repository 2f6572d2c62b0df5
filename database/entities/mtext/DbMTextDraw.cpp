// Drawing an MText: the layout into the entity's fragment cache and the drawing of the fragments.
#include <cmath>

#include "DbMTextLayout.h"
#include "Ge/OdGeMatrix3d.h"
#include "Gi/OdGiWorldGeometry.h"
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
// The frame drawn instead of a long MText while it is dragged: the box of
// the width (all columns) and the defined height, placed by the attachment.
void drawDragFrame(OdGiWorldDraw* pWd, const OdDbMTextImpl* pImpl)
{
  const double w = pImpl->totalWidth();
  const double h = pImpl->definedHeight;
  const int attachment = pImpl->attachment >= 1 && pImpl->attachment <= 9 ? pImpl->attachment : 1;
  const int column = (attachment - 1) % 3;
  const int row = (attachment - 1) / 3;
  const double left = -w * column / 2.0;
  const double top = h * row / 2.0;
  const OdGePoint3d& o = pImpl->location;
  OdGePoint3d points[5] = {OdGePoint3d(o.x + left, o.y + top, o.z), OdGePoint3d(o.x + left + w, o.y + top, o.z),
                           OdGePoint3d(o.x + left + w, o.y + top - h, o.z),
                           OdGePoint3d(o.x + left, o.y + top - h, o.z), OdGePoint3d()};
  OdGeVector3d xAxis = pImpl->direction, zAxis = pImpl->normal;
  if (!xAxis.isZeroLength() && !zAxis.isZeroLength())
  {
    xAxis.normalize();
    zAxis.normalize();
    OdGeVector3d yAxis = zAxis.crossProduct(xAxis);
    if (!yAxis.isZeroLength())
    {
      yAxis.normalize();
      OdGeMatrix3d axes;
      axes.setCoordSystem(OdGePoint3d::kOrigin, xAxis, yAxis, zAxis);
      const OdGeMatrix3d m =
          OdGeMatrix3d::translation(o.asVector()) * axes * OdGeMatrix3d::translation(-o.asVector());
      if (!m.isEqualTo(OdGeMatrix3d::kIdentity))
        for (int i = 0; i < 4; ++i) points[i].transformBy(m);
    }
  }
  points[4] = points[0];
  pWd->geometry().polyline(5, points, nullptr, -1);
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
  // A long text dragged with a width and a height shows only its frame.
  if (pWd->isDragging() && pImpl->contents.getLength() > 1000 && pImpl->totalWidth() > 1e-10 &&
      pImpl->definedHeight > 1e-10)
  {
    drawDragFrame(pWd, pImpl);
    return true;
  }
  if (pImpl->fragmentCache.isEmpty()) layOut(pImpl, pWd->subEntityTraits().trueColor());
  OdMTextLayout::drawFragments(pWd, pImpl->m_pDatabase, *pImpl, pImpl->fragmentCache.fragments);
  return true;
}
