// OdGsView: the run-time class and the bodies the view interface supplies.
#include "Gs/OdGsView.h"

#include "Gs/OdGsClientViewInfo.h"
#include "OdError.h"
#include "OdGsDCRounding.h"
#include "OdString.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdGsView, OdRxObject)

void OdGsView::setDeviceRectDouble(const OdGsDCRectDouble& screenRect)
{
  setDeviceRect(odgsRoundDeviceRect(screenRect));
}

void OdGsView::getDeviceRectDouble(OdGsDCRectDouble& screenRect) const
{
  OdGsDCRect rect;
  getDeviceRect(rect);
  screenRect = odgsDeviceRectToDouble(rect);
}

void OdGsView::getSnapShot(OdGiRasterImagePtr&, const OdGsDCRect&)
{
  throw OdError(eNotImplementedYet);
}

OdGsViewPtr OdGsView::cloneView(bool, bool)
{
  return OdGsViewPtr();
}

void OdGsView::clientViewInfo(OdGsClientViewInfo& viewInfo) const
{
  viewInfo.viewportId = -1;
  viewInfo.windowId = 0;
  viewInfo.viewportObjectId = nullptr;
  viewInfo.contextualColors.release();
  viewInfo.viewportFlags = 0;
}
