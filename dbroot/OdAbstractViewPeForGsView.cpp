// OdAbstractViewPeForGsView: view parameters of graphics views through the
// common view extension.
#include "OdAbstractViewPeForGsView.h"

#include <cmath>

#include "Ge/OdGeBoundBlock3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Gi/OdGiContext.h"
#include "Gi/OdGiDrawable.h"
#include "Gs/OdGsClientViewInfo.h"
#include "Gs/OdGsViewImpl.h"
#include "OdDbStub.h"
#include "OdError.h"
#include "OdString.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdAbstractViewPeForGsView, OdAbstractViewPE)

namespace
{
OdGsView* gsView(const OdRxObject* pObject)
{
  if (!pObject) throw OdError(eInvalidInput);
  OdSmartPtr<OdGsView> pView(pObject);  // checked: other objects throw
  return pView.get();
}

bool isGsView(const OdRxObject* pObject)
{
  if (!pObject || !OdGsView::classDesc()) return false;
  OdRxObjectPtr pView(pObject->queryInterface(OdGsView::classDesc()), kOdRxObjAttach);
  return !pView.isNull();
}

// The view as the graphics system's implementation, or null for a view of
// another class.
OdGsViewImpl* implView(const OdGsView* pView)
{
  OdRxClass* pClass = OdGsViewImpl::classDesc();
  if (!pClass) throw OdError(eNotInitializedYet);
  OdRxObjectPtr pImpl(pView->queryInterface(pClass), kOdRxObjAttach);
  return pImpl.isNull() ? nullptr : static_cast<OdGsViewImpl*>(pImpl.get());
}

// The viewport object that the view's creator recorded, opened through the
// view's drawing context; null when there is none.
OdGiDrawablePtr viewportObject(OdGsView* pView, OdGiContext* pContext)
{
  OdGsClientViewInfo info;
  pView->clientViewInfo(info);
  return pContext->openDrawable(info.viewportObjectId);
}

int lightingTypeOf(int type)
{
  return type == 0 || type == 2 ? type : 1;
}
}  // namespace

OdGePoint2d OdAbstractViewPeForGsView::lowerLeftCorner(const OdRxObject* pView) const
{
  OdGePoint2d lowerLeft, upperRight;
  gsView(pView)->getViewport(lowerLeft, upperRight);
  return lowerLeft;
}

OdGePoint2d OdAbstractViewPeForGsView::upperRightCorner(const OdRxObject* pView) const
{
  OdGePoint2d lowerLeft, upperRight;
  gsView(pView)->getViewport(lowerLeft, upperRight);
  return upperRight;
}

void OdAbstractViewPeForGsView::setViewport(OdRxObject* pView, const OdGePoint2d& lowerLeft,
                                            const OdGePoint2d& upperRight) const
{
  gsView(pView)->setViewport(lowerLeft, upperRight);
}

bool OdAbstractViewPeForGsView::hasViewport(const OdRxObject* pView) const
{
  gsView(pView);
  return true;
}

OdGePoint3d OdAbstractViewPeForGsView::target(const OdRxObject* pView) const
{
  return gsView(pView)->target();
}

OdGeVector3d OdAbstractViewPeForGsView::direction(const OdRxObject* pView) const
{
  const OdGsView* pGsView = gsView(pView);
  return pGsView->position() - pGsView->target();
}

OdGeVector3d OdAbstractViewPeForGsView::upVector(const OdRxObject* pView) const
{
  return gsView(pView)->upVector();
}

double OdAbstractViewPeForGsView::fieldWidth(const OdRxObject* pView) const
{
  return gsView(pView)->fieldWidth();
}

double OdAbstractViewPeForGsView::fieldHeight(const OdRxObject* pView) const
{
  return gsView(pView)->fieldHeight();
}

bool OdAbstractViewPeForGsView::isPerspective(const OdRxObject* pView) const
{
  return gsView(pView)->isPerspective();
}

double OdAbstractViewPeForGsView::viewTwist(const OdRxObject* pView) const
{
  const OdGsView* pGsView = gsView(pView);
  const OdGeVector3d dir = pGsView->position() - pGsView->target();
  const OdGeVector3d xAxis = pGsView->upVector().crossProduct(dir);
  return xAxis.angleTo(dir.perpVector(), dir);
}

void OdAbstractViewPeForGsView::setView(OdRxObject* pView, const OdGePoint3d& target,
                                        const OdGeVector3d& direction, const OdGeVector3d& upVector,
                                        double fieldWidth, double fieldHeight, bool isPerspective,
                                        const OdGePoint2d&) const
{
  OdGsView* pGsView = gsView(pView);
  double length = direction.length();
  if (length <= 1e-7) length = 1.0;
  const double g = target.asVector().dotProduct(direction) / length;
  OdGePoint3d eye;
  if (g <= 1.0 || std::fabs(length / g) > 1e-7)
    eye = target + direction;
  else
    eye = target + direction * (g / length * 1e-7);
  pGsView->setView(eye, target, upVector, fieldWidth, fieldHeight,
                   isPerspective ? OdGsView::kPerspective : OdGsView::kParallel);
}

void OdAbstractViewPeForGsView::setLensLength(OdRxObject* pView, double lensLength) const
{
  gsView(pView)->setLensLength(lensLength);
}

double OdAbstractViewPeForGsView::lensLength(const OdRxObject* pView) const
{
  return gsView(pView)->lensLength();
}

bool OdAbstractViewPeForGsView::isFrontClipOn(const OdRxObject* pView) const
{
  return gsView(pView)->isFrontClipOn();
}

void OdAbstractViewPeForGsView::setFrontClipOn(OdRxObject* pView, bool enable) const
{
  gsView(pView)->setFrontClipOn(enable);
}

bool OdAbstractViewPeForGsView::isBackClipOn(const OdRxObject* pView) const
{
  return gsView(pView)->isBackClipOn();
}

void OdAbstractViewPeForGsView::setBackClipOn(OdRxObject* pView, bool enable) const
{
  gsView(pView)->setBackClipOn(enable);
}

bool OdAbstractViewPeForGsView::isFrontClipAtEye(const OdRxObject* pView) const
{
  gsView(pView);
  return false;
}

void OdAbstractViewPeForGsView::setFrontClipAtEye(OdRxObject* pView, bool) const
{
  gsView(pView);
}

double OdAbstractViewPeForGsView::frontClipDistance(const OdRxObject* pView) const
{
  return gsView(pView)->frontClipDistance();
}

void OdAbstractViewPeForGsView::setFrontClipDistance(OdRxObject* pView, double distance) const
{
  gsView(pView)->setFrontClipDistance(distance);
}

double OdAbstractViewPeForGsView::backClipDistance(const OdRxObject* pView) const
{
  return gsView(pView)->backClipDistance();
}

void OdAbstractViewPeForGsView::setBackClipDistance(OdRxObject* pView, double distance) const
{
  gsView(pView)->setBackClipDistance(distance);
}

void OdAbstractViewPeForGsView::setRenderMode(OdRxObject* pView, int renderMode) const
{
  OdGsView* pGsView = gsView(pView);
  if (renderMode >= OdGsView::k2DOptimized && renderMode <= OdGsView::kGouraudShadedWithWireframe)
    pGsView->setRenderMode(OdGsView::RenderMode(renderMode));
}

int OdAbstractViewPeForGsView::renderMode(const OdRxObject* pView) const
{
  const int mode = gsView(pView)->renderMode();
  return mode >= OdGsView::kWireframe && mode <= OdGsView::kGouraudShadedWithWireframe ? mode : 0;
}

void OdAbstractViewPeForGsView::setBackground(OdRxObject* pView, OdDbStub* backgroundId) const
{
  gsView(pView)->setBackground(backgroundId);
}

OdDbStub* OdAbstractViewPeForGsView::background(const OdRxObject* pView) const
{
  return gsView(pView)->background();
}

void OdAbstractViewPeForGsView::setVisualStyle(OdRxObject* pView, OdDbStub* visualStyleId) const
{
  gsView(pView)->setVisualStyle(visualStyleId);
}

OdDbStub* OdAbstractViewPeForGsView::visualStyle(const OdRxObject* pView) const
{
  return gsView(pView)->visualStyle();
}

bool OdAbstractViewPeForGsView::isDefaultLightingOn(const OdRxObject* pView) const
{
  const OdGsViewImpl* pImpl = implView(gsView(pView));
  return pImpl ? pImpl->isDefaultLightingOn() : true;
}

void OdAbstractViewPeForGsView::setDefaultLightingOn(OdRxObject* pView, bool on) const
{
  if (OdGsViewImpl* pImpl = implView(gsView(pView)))
    pImpl->setDefaultLighting(on, pImpl->defaultLightingType());
}

int OdAbstractViewPeForGsView::defaultLightingType(const OdRxObject* pView) const
{
  const OdGsViewImpl* pImpl = implView(gsView(pView));
  return pImpl ? lightingTypeOf(pImpl->defaultLightingType()) : 1;
}

void OdAbstractViewPeForGsView::setDefaultLightingType(OdRxObject* pView, int lightingType) const
{
  if (OdGsViewImpl* pImpl = implView(gsView(pView)))
    pImpl->setDefaultLighting(pImpl->isDefaultLightingOn(), lightingTypeOf(lightingType));
}

void OdAbstractViewPeForGsView::setFrozenLayers(OdRxObject* pView,
                                                const OdArray<OdDbStub*>& layerIds) const
{
  OdGsView* pGsView = gsView(pView);
  pGsView->removeAllFrozenLayers();
  for (OdDbStub* pId : layerIds) pGsView->addFrozenLayer(pId);
}

void OdAbstractViewPeForGsView::setViewFrom(OdRxObject* pDestination,
                                            const OdRxObject* pSource) const
{
  OdAbstractViewPE::setViewFrom(pDestination, pSource);
  OdAbstractViewPEPtr pSrc(pSource);
  if (pSrc->isFrontClipOn(pSource) && pSrc->isFrontClipAtEye(pSource))
    gsView(pDestination)->setFrontClipDistance(pSrc->direction(pSource).length());
}

bool OdAbstractViewPeForGsView::viewExtents(const OdRxObject* pView,
                                            OdGeBoundBlock3d& extents) const
{
  const OdGsViewImpl* pImpl = implView(gsView(pView));
  return pImpl ? pImpl->viewExtents(extents) : false;
}

bool OdAbstractViewPeForGsView::adjustedExtents(const OdRxObject* pView, OdGeBoundBlock3d& extents,
                                                bool bExtentsKnown, bool knownResult,
                                                const OdGeMatrix3d*) const
{
  OdGsView* pGsView = gsView(pView);
  const bool result = bExtentsKnown ? knownResult : viewExtents(pView, extents);
  if (OdGiContext* pContext = pGsView->userGiContext())
  {
    OdGiDrawablePtr pViewport = viewportObject(pGsView, pContext);
    if (!pViewport.isNull())
    {
      OdAbstractViewPEPtr pPE(pViewport);  // checked: an object without it throws
      const OdGeMatrix3d worldToEyeMatrix = pGsView->worldToEyeMatrix();
      return pPE->adjustedExtents(pViewport.get(), extents, true, result, &worldToEyeMatrix);
    }
  }
  return result;
}

OdGeMatrix3d OdAbstractViewPeForGsView::worldToEye(const OdRxObject* pView) const
{
  return gsView(pView)->worldToEyeMatrix();
}

bool OdAbstractViewPeForGsView::contextFlag(const OdRxObject* pView) const
{
  const OdGiContext* pContext = gsView(pView)->userGiContext();
  return pContext ? pContext->contextOption() : false;
}

bool OdAbstractViewPeForGsView::keepsOwnShading(const OdRxObject* pDestination,
                                                const OdRxObject* pSource) const
{
  if (!isGsView(pDestination) || isGsView(pSource) || !pSource) return false;
  OdAbstractViewPEPtr pSrc(pSource);
  return pSrc->keepsOwnShading(pDestination, pSource);
}

OdDbStub* OdAbstractViewPeForGsView::idInViewDatabase(const OdRxObject* pView, OdDbStub* id) const
{
  OdGsView* pGsView = gsView(pView);
  if (!id) return nullptr;
  OdGiContext* pContext = pGsView->userGiContext();
  if (!pContext) return oddbStubDatabase(id) ? nullptr : id;
  OdGiDrawablePtr pViewport = viewportObject(pGsView, pContext);
  if (pViewport.isNull()) return pContext->database() == oddbStubDatabase(id) ? id : nullptr;
  OdAbstractViewPEPtr pPE(pViewport);
  return pPE->idInViewDatabase(pViewport.get(), id);
}
