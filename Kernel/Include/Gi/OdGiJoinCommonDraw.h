// OdGiJoinCommonDraw<World, Viewport>: one drawing context that is both a world draw and a viewport draw.
#ifndef OD_ODGIJOINCOMMONDRAW_H
#define OD_ODGIJOINCOMMONDRAW_H

#include "Gi/OdGiCommonDraw.h"

// World derives from OdGiWorldDraw_ (and keeps the traits and context),
// Viewport from OdGiViewportDraw_. The common-draw queries are answered once
// for both halves, by the world half, so that a drawable drawn through either
// sees the same traits, geometry and context; the path of nested drawables is
// null. The run-time identity is the world half's.
template <class World, class Viewport>
class OdGiJoinCommonDraw : public World, public Viewport
{
 public:
  OdRxClass* getRxClass() const override { return World::getRxClass(); }
  OdRxObject* queryInterface(const OdRxClass* pClass) const override
  {
    OdRxObject* pAnswer = World::queryInterface(pClass);
    return pAnswer ? pAnswer : Viewport::queryInterface(pClass);
  }

  OdGiRegenType regenType() const override { return World::regenType(); }
  bool regenAbort() const override { return World::regenAbort(); }
  OdGiSubEntityTraits& subEntityTraits() const override { return World::subEntityTraits(); }
  OdGiGeometry& rawGeometry() const override { return World::rawGeometry(); }
  bool isDragging() const override { return World::isDragging(); }
  double deviation(const OdGiDeviationType type, const OdGePoint3d& point) const override
  {
    return World::deviation(type, point);
  }
  OdUInt32 numberOfIsolines() const override { return World::numberOfIsolines(); }
  OdGiContext* context() const override { return World::context(); }
  const OdGiPathNode* currentGiPath() const override { return nullptr; }
  bool displaySilhouettes() const override { return World::displaySilhouettes(); }
};

#endif  // OD_ODGIJOINCOMMONDRAW_H
