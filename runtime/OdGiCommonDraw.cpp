// Draw interfaces: run-time class members and the default bodies.
#include "Gi/OdGiCommonDraw.h"

#include "Gi/OdGiContext.h"
#include "Gi/OdGiViewportDraw.h"
#include "Gi/OdGiViewportDraw_.h"
#include "Gi/OdGiWorldDraw.h"
#include "Gi/OdGiWorldDraw_.h"
#include "OdString.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdGiCommonDraw, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdGiWorldDraw, OdGiCommonDraw)
ODRX_NO_CONS_DEFINE_MEMBERS(OdGiViewportDraw, OdGiCommonDraw)

const OdGiPathNode* OdGiCommonDraw::currentGiPath() const
{
  return nullptr;
}

bool OdGiCommonDraw::displaySilhouettes() const
{
  const OdGiContext* pContext = context();
  return pContext && (pContext->drawContextFlags() & OdGiContext::kDisplaySilhouettes) != 0;
}

// The joined classes answer as the draw interface and, for queries, as either
// interface. Each base's own queryInterface adds the reference for the caller.

OdRxClass* OdGiWorldDraw_::getRxClass() const
{
  return OdGiWorldDraw::getRxClass();
}

OdRxObject* OdGiWorldDraw_::queryInterface(const OdRxClass* pClass) const
{
  if (OdRxObject* pAnswer = OdGiWorldDraw::queryInterface(pClass)) return pAnswer;
  return OdGiWorldGeometry::queryInterface(pClass);
}

OdGiWorldGeometry& OdGiWorldDraw_::geometry() const
{
  return *const_cast<OdGiWorldDraw_*>(this);
}

OdGiGeometry& OdGiWorldDraw_::rawGeometry() const
{
  return *const_cast<OdGiWorldDraw_*>(this);
}

const OdGiPathNode* OdGiWorldDraw_::currentGiPath() const
{
  return OdGiWorldDraw::currentGiPath();
}

OdRxClass* OdGiViewportDraw_::getRxClass() const
{
  return OdGiViewportDraw::getRxClass();
}

OdRxObject* OdGiViewportDraw_::queryInterface(const OdRxClass* pClass) const
{
  if (OdRxObject* pAnswer = OdGiViewportDraw::queryInterface(pClass)) return pAnswer;
  return OdGiViewportGeometry::queryInterface(pClass);
}

OdGiViewportGeometry& OdGiViewportDraw_::geometry() const
{
  return *const_cast<OdGiViewportDraw_*>(this);
}

OdGiGeometry& OdGiViewportDraw_::rawGeometry() const
{
  return *const_cast<OdGiViewportDraw_*>(this);
}

const OdGiPathNode* OdGiViewportDraw_::currentGiPath() const
{
  return OdGiViewportDraw::currentGiPath();
}
