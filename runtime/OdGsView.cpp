// OdGsView: the run-time class and the bodies the view interface supplies.
#include "Gs/OdGsView.h"

#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePoint2d.h"
#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeVector3d.h"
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

// ---- Camera, clipping and display settings: answered by the graphics system ----

void OdGsView::setViewport(const OdGePoint2d&, const OdGePoint2d&)
{
  throw OdError(eNotImplementedYet);
}

void OdGsView::getViewport(OdGePoint2d&, OdGePoint2d&) const
{
  throw OdError(eNotImplementedYet);
}

void OdGsView::setView(const OdGePoint3d&, const OdGePoint3d&, const OdGeVector3d&, double, double,
                       Projection)
{
  throw OdError(eNotImplementedYet);
}

OdGePoint3d OdGsView::position() const
{
  throw OdError(eNotImplementedYet);
}

OdGePoint3d OdGsView::target() const
{
  throw OdError(eNotImplementedYet);
}

OdGeVector3d OdGsView::upVector() const
{
  throw OdError(eNotImplementedYet);
}

double OdGsView::lensLength() const
{
  throw OdError(eNotImplementedYet);
}

void OdGsView::setLensLength(double)
{
  throw OdError(eNotImplementedYet);
}

bool OdGsView::isPerspective() const
{
  throw OdError(eNotImplementedYet);
}

double OdGsView::fieldWidth() const
{
  throw OdError(eNotImplementedYet);
}

double OdGsView::fieldHeight() const
{
  throw OdError(eNotImplementedYet);
}

bool OdGsView::isFrontClipOn() const
{
  throw OdError(eNotImplementedYet);
}

void OdGsView::setFrontClipOn(bool)
{
  throw OdError(eNotImplementedYet);
}

bool OdGsView::isBackClipOn() const
{
  throw OdError(eNotImplementedYet);
}

void OdGsView::setBackClipOn(bool)
{
  throw OdError(eNotImplementedYet);
}

double OdGsView::frontClipDistance() const
{
  throw OdError(eNotImplementedYet);
}

void OdGsView::setFrontClipDistance(double)
{
  throw OdError(eNotImplementedYet);
}

double OdGsView::backClipDistance() const
{
  throw OdError(eNotImplementedYet);
}

void OdGsView::setBackClipDistance(double)
{
  throw OdError(eNotImplementedYet);
}

OdGeMatrix3d OdGsView::worldToEyeMatrix() const
{
  throw OdError(eNotImplementedYet);
}

void OdGsView::setRenderMode(RenderMode)
{
  throw OdError(eNotImplementedYet);
}

OdGsView::RenderMode OdGsView::renderMode() const
{
  throw OdError(eNotImplementedYet);
}

void OdGsView::addFrozenLayer(OdDbStub*)
{
  throw OdError(eNotImplementedYet);
}

void OdGsView::removeAllFrozenLayers()
{
  throw OdError(eNotImplementedYet);
}

void OdGsView::setVisualStyle(OdDbStub*)
{
  throw OdError(eNotImplementedYet);
}

OdDbStub* OdGsView::visualStyle() const
{
  throw OdError(eNotImplementedYet);
}

void OdGsView::setBackground(OdDbStub*)
{
  throw OdError(eNotImplementedYet);
}

OdDbStub* OdGsView::background() const
{
  throw OdError(eNotImplementedYet);
}
