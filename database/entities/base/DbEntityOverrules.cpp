// Entities: the entity overrules, their default bodies, the dispatch of the public entity operations and the protocol extensions.
#include "DbEntityBaseClasses.h"
#include "DbEntityPendingServices.h"
#include "Ge/OdGeExtents3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "OdDbDgnLSModifiersPE.h"
#include "OdDbEntityImpl.h"
#include "OdDbEntityIntersectionPE.h"
#include "OdDbFullSubentPath.h"
#include "OdDbGeometryOverrule.h"
#include "OdDbGripOverrule.h"
#include "OdDbGripPointsPE.h"
#include "OdDbHighlightOverrule.h"
#include "OdDbOsnapOverrule.h"
#include "OdDbPropertiesOverrule.h"
#include "OdDbSubentityOverrule.h"
#include "OdDbTransformOverrule.h"
#include "OdDbVisibilityOverrule.h"
#include "OdRxClass.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbGripPointsPE, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdDbDgnLSModifiersPE, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdDbEntityIntersectionPE, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdDbGripOverrule, OdRxOverrule)
ODRX_NO_CONS_DEFINE_MEMBERS(OdDbOsnapOverrule, OdRxOverrule)
ODRX_NO_CONS_DEFINE_MEMBERS(OdDbTransformOverrule, OdRxOverrule)
ODRX_NO_CONS_DEFINE_MEMBERS(OdDbSubentityOverrule, OdRxOverrule)
ODRX_NO_CONS_DEFINE_MEMBERS(OdDbHighlightOverrule, OdRxOverrule)
ODRX_NO_CONS_DEFINE_MEMBERS(OdDbVisibilityOverrule, OdRxOverrule)
ODRX_NO_CONS_DEFINE_MEMBERS(OdDbGeometryOverrule, OdRxOverrule)

namespace
{
// The first applicable overrule of the kind while overruling is on.
template <class Rule>
Rule* firstRule(const OdDbEntity* pEntity, OdRxOverrule::Family kind)
{
  if (!OdRxOverrule::isOverruling()) return nullptr;
  return static_cast<Rule*>(OdRxOverrule::firstApplicable(pEntity, kind));
}

// The next applicable overrule of the same kind after pRule.
template <class Rule>
Rule* nextRule(const Rule* pRule, const OdDbEntity* pEntity)
{
  return static_cast<Rule*>(pRule->nextApplicable(pEntity));
}
}  // namespace

// The protocol extension of the entity's class (or of its nearest ancestor
// that has one); null without.
OdRxObjectPtr oddbEntityExtension(const OdDbEntity* pEntity, OdRxClass* pExtensionClass)
{
  if (!pExtensionClass) return OdRxObjectPtr();
  for (OdRxClass* pClass = pEntity->getRxClass(); pClass; pClass = pClass->parent())
  {
    OdRxObjectPtr pExt = pClass->getProtocolExtension(pExtensionClass);
    if (!pExt.isNull()) return pExt;
  }
  return OdRxObjectPtr();
}

namespace
{
OdDbGripPointsPE* gripExtension(const OdDbEntity* pEntity, OdRxObjectPtr& holder)
{
  holder = oddbEntityExtension(pEntity, OdDbGripPointsPE::classDesc());
  return static_cast<OdDbGripPointsPE*>(holder.get());
}
}  // namespace

// Registration ------------------------------------------------------------------------------

void oddbRegisterEntityBaseClasses()
{
  OdDbGripOverrule::registerClass();
  OdDbOsnapOverrule::registerClass();
  OdDbTransformOverrule::registerClass();
  OdDbSubentityOverrule::registerClass();
  OdDbHighlightOverrule::registerClass();
  OdDbVisibilityOverrule::registerClass();
  OdDbGeometryOverrule::registerClass();
  OdDbGripPointsPE::registerClass();
  OdDbEntityIntersectionPE::registerClass();
  OdDbDgnLSModifiersPE::registerClass();
}

void oddbUnregisterEntityBaseClasses()
{
  OdDbDgnLSModifiersPE::unregisterClass();
  OdDbEntityIntersectionPE::unregisterClass();
  OdDbGripPointsPE::unregisterClass();
  OdDbGeometryOverrule::unregisterClass();
  OdDbVisibilityOverrule::unregisterClass();
  OdDbHighlightOverrule::unregisterClass();
  OdDbSubentityOverrule::unregisterClass();
  OdDbTransformOverrule::unregisterClass();
  OdDbOsnapOverrule::unregisterClass();
  OdDbGripOverrule::unregisterClass();
}

// Grip points extension: nothing implemented in the base ----------------------------------

OdResult OdDbGripPointsPE::gripPoints(const OdDbEntity*, OdGePoint3dArray&) const
{
  return eNotImplementedYet;
}
OdResult OdDbGripPointsPE::moveGripPoints(OdDbEntity*, const OdIntArray&, const OdGeVector3d&)
{
  return eNotImplementedYet;
}
OdResult OdDbGripPointsPE::stretchPoints(const OdDbEntity*, OdGePoint3dArray&) const
{
  return eNotImplementedYet;
}
OdResult OdDbGripPointsPE::moveStretchPoints(OdDbEntity*, const OdIntArray&, const OdGeVector3d&)
{
  return eNotImplementedYet;
}
OdResult OdDbGripPointsPE::osnapPoints(const OdDbEntity*, int, OdGsMarker, const OdGePoint3d&, const OdGePoint3d&,
                                       const OdGeMatrix3d&, OdGePoint3dArray&) const
{
  return eNotImplementedYet;
}
OdResult OdDbGripPointsPE::gripPointsAtSubentPath(const OdDbEntity*, const OdDbFullSubentPath&, OdDbGripDataPtrArray&,
                                                  double, int, const OdGeVector3d&, int) const
{
  return eNotImplementedYet;
}
OdResult OdDbGripPointsPE::moveGripPointsAtSubentPaths(OdDbEntity*, const OdDbFullSubentPathArray&,
                                                       const OdDbVoidPtrArray&, const OdGeVector3d&, int)
{
  return eNotImplementedYet;
}

// Overrule constructors --------------------------------------------------------------------

OdDbGripOverrule::OdDbGripOverrule() = default;
OdDbOsnapOverrule::OdDbOsnapOverrule() = default;
OdDbTransformOverrule::OdDbTransformOverrule() = default;
OdDbSubentityOverrule::OdDbSubentityOverrule() = default;
OdDbHighlightOverrule::OdDbHighlightOverrule() = default;
OdDbVisibilityOverrule::OdDbVisibilityOverrule() = default;
OdDbGeometryOverrule::OdDbGeometryOverrule() = default;

// Default bodies: the next applicable overrule, else the entity's own operation ----------

#define CX_PASS_ON(Rule, pSubject, call, own) \
  if (Rule* pNext = nextRule(this, pSubject)) return pNext->call; \
  return own;

OdResult OdDbGeometryOverrule::intersectWith(const OdDbEntity* pSubject, const OdDbEntity* pEntity,
                                             OdDb::Intersect intType, OdGePoint3dArray& points,
                                             OdGsMarker thisGsMarker, OdGsMarker otherGsMarker)
{
  CX_PASS_ON(OdDbGeometryOverrule, pSubject,
             intersectWith(pSubject, pEntity, intType, points, thisGsMarker, otherGsMarker),
             pSubject->intersectWithImpl(pEntity, intType, points, thisGsMarker, otherGsMarker))
}

OdResult OdDbGeometryOverrule::intersectWithProjected(const OdDbEntity* pSubject, const OdDbEntity* pEntity,
                                                      OdDb::Intersect intType, const OdGePlane& projPlane,
                                                      OdGePoint3dArray& points, OdGsMarker thisGsMarker,
                                                      OdGsMarker otherGsMarker)
{
  CX_PASS_ON(OdDbGeometryOverrule, pSubject,
             intersectWithProjected(pSubject, pEntity, intType, projPlane, points, thisGsMarker, otherGsMarker),
             pSubject->intersectWithProjectedImpl(pEntity, intType, projPlane, points, thisGsMarker, otherGsMarker))
}

OdResult OdDbGeometryOverrule::geomExtents(const OdDbEntity* pSubject, OdGeExtents3d& extents)
{
  CX_PASS_ON(OdDbGeometryOverrule, pSubject, geomExtents(pSubject, extents), pSubject->geomExtentsImpl(extents))
}

OdResult OdDbHighlightOverrule::highlight(const OdDbEntity* pSubject, bool bDoIt, const OdDbFullSubentPath* pSubId,
                                          bool highlightAll)
{
  CX_PASS_ON(OdDbHighlightOverrule, pSubject, highlight(pSubject, bDoIt, pSubId, highlightAll),
             pSubject->highlightImpl(bDoIt, pSubId, highlightAll))
}

OdResult OdDbSubentityOverrule::deleteSubentPaths(OdDbEntity* pSubject, const OdDbFullSubentPathArray& paths)
{
  CX_PASS_ON(OdDbSubentityOverrule, pSubject, deleteSubentPaths(pSubject, paths),
             pSubject->deleteSubentPathsImpl(paths))
}

OdResult OdDbSubentityOverrule::subentOpA(OdDbEntity* pSubject, const OdDbFullSubentPathArray& paths)
{
  CX_PASS_ON(OdDbSubentityOverrule, pSubject, subentOpA(pSubject, paths), pSubject->subentOpAImpl(paths))
}

OdResult OdDbSubentityOverrule::subentOpB(OdDbEntity* pSubject, const OdDbFullSubentPathArray& paths,
                                          void* pArgument)
{
  CX_PASS_ON(OdDbSubentityOverrule, pSubject, subentOpB(pSubject, paths, pArgument),
             pSubject->subentOpBImpl(paths, pArgument))
}

OdResult OdDbSubentityOverrule::gripPointsAtSubentPath(const OdDbEntity* pSubject, const OdDbFullSubentPath& path,
                                                       OdDbGripDataPtrArray& grips, double curViewUnitSize,
                                                       int gripSize, const OdGeVector3d& curViewDir, int bitFlags)
{
  CX_PASS_ON(OdDbSubentityOverrule, pSubject,
             gripPointsAtSubentPath(pSubject, path, grips, curViewUnitSize, gripSize, curViewDir, bitFlags),
             pSubject->gripPointsAtSubentPathImpl(path, grips, curViewUnitSize, gripSize, curViewDir, bitFlags))
}

OdResult OdDbSubentityOverrule::moveGripPointsAtSubentPaths(OdDbEntity* pSubject,
                                                            const OdDbFullSubentPathArray& paths,
                                                            const OdDbVoidPtrArray& gripAppData,
                                                            const OdGeVector3d& offset, int bitFlags)
{
  CX_PASS_ON(OdDbSubentityOverrule, pSubject,
             moveGripPointsAtSubentPaths(pSubject, paths, gripAppData, offset, bitFlags),
             pSubject->moveGripPointsAtSubentPathsImpl(paths, gripAppData, offset, bitFlags))
}

OdResult OdDbSubentityOverrule::subentPathsAtGsMarker(const OdDbEntity* pSubject, int type, OdGsMarker gsMark,
                                                      const OdGePoint3d& pickPoint, const OdGeMatrix3d& viewXform,
                                                      OdDbFullSubentPathArray& paths,
                                                      const OdDbObjectIdArray* pEntAndInsertStack)
{
  CX_PASS_ON(OdDbSubentityOverrule, pSubject,
             subentPathsAtGsMarker(pSubject, type, gsMark, pickPoint, viewXform, paths, pEntAndInsertStack),
             pSubject->subentPathsAtGsMarkerImpl(type, gsMark, pickPoint, viewXform, paths, pEntAndInsertStack))
}

OdResult OdDbSubentityOverrule::gsMarkersAtSubentPath(const OdDbEntity* pSubject, const OdDbFullSubentPath& path,
                                                      OdGsMarkerArray& gsMarkers)
{
  CX_PASS_ON(OdDbSubentityOverrule, pSubject, gsMarkersAtSubentPath(pSubject, path, gsMarkers),
             pSubject->gsMarkersAtSubentPathImpl(path, gsMarkers))
}

OdDbEntityPtr OdDbSubentityOverrule::subentPtr(const OdDbEntity* pSubject, const OdDbFullSubentPath& path)
{
  CX_PASS_ON(OdDbSubentityOverrule, pSubject, subentPtr(pSubject, path), pSubject->subentPtrImpl(path))
}

OdResult OdDbSubentityOverrule::contentsTransform(const OdDbEntity* pSubject, OdGeMatrix3d& xform)
{
  CX_PASS_ON(OdDbSubentityOverrule, pSubject, contentsTransform(pSubject, xform),
             pSubject->contentsTransformImpl(xform))
}

OdResult OdDbSubentityOverrule::subentOpD(OdDbEntity* pSubject, const OdDbFullSubentPath& path, void* pArgument)
{
  CX_PASS_ON(OdDbSubentityOverrule, pSubject, subentOpD(pSubject, path, pArgument),
             pSubject->subentOpDImpl(path, pArgument))
}

void OdDbSubentityOverrule::subentOpE(OdDbEntity* pSubject, int argument, void* pArgument)
{
  CX_PASS_ON(OdDbSubentityOverrule, pSubject, subentOpE(pSubject, argument, pArgument),
             pSubject->subentOpEImpl(argument, pArgument))
}

OdResult OdDbSubentityOverrule::subentOpC(OdDbEntity* pSubject, const OdDbFullSubentPath& path, void* pArgument)
{
  CX_PASS_ON(OdDbSubentityOverrule, pSubject, subentOpC(pSubject, path, pArgument),
             pSubject->subentOpCImpl(path, pArgument))
}

OdResult OdDbGripOverrule::gripPoints(const OdDbEntity* pSubject, OdGePoint3dArray& gripPoints)
{
  CX_PASS_ON(OdDbGripOverrule, pSubject, gripPoints(pSubject, gripPoints), pSubject->gripPointsImpl(gripPoints))
}

OdResult OdDbGripOverrule::moveGripPoints(OdDbEntity* pSubject, const OdIntArray& indices, const OdGeVector3d& offset)
{
  CX_PASS_ON(OdDbGripOverrule, pSubject, moveGripPoints(pSubject, indices, offset),
             pSubject->moveGripPointsImpl(indices, offset))
}

OdResult OdDbGripOverrule::stretchPoints(const OdDbEntity* pSubject, OdGePoint3dArray& stretchPoints)
{
  CX_PASS_ON(OdDbGripOverrule, pSubject, stretchPoints(pSubject, stretchPoints),
             pSubject->stretchPointsImpl(stretchPoints))
}

OdResult OdDbGripOverrule::moveStretchPoints(OdDbEntity* pSubject, const OdIntArray& indices,
                                             const OdGeVector3d& offset)
{
  CX_PASS_ON(OdDbGripOverrule, pSubject, moveStretchPoints(pSubject, indices, offset),
             pSubject->moveStretchPointsImpl(indices, offset))
}

OdResult OdDbTransformOverrule::applyTransform(OdDbEntity* pSubject, const OdGeMatrix3d& xform)
{
  CX_PASS_ON(OdDbTransformOverrule, pSubject, applyTransform(pSubject, xform), pSubject->applyTransformImpl(xform))
}

OdResult OdDbTransformOverrule::transformedCopy(const OdDbEntity* pSubject, const OdGeMatrix3d& xform,
                                                OdDbEntityPtr& pCopy)
{
  CX_PASS_ON(OdDbTransformOverrule, pSubject, transformedCopy(pSubject, xform, pCopy),
             pSubject->transformedCopyImpl(xform, pCopy))
}

OdResult OdDbTransformOverrule::explode(const OdDbEntity* pSubject, OdRxObjectPtrArray& entitySet)
{
  CX_PASS_ON(OdDbTransformOverrule, pSubject, explode(pSubject, entitySet), pSubject->explodeImpl(entitySet))
}

OdResult OdDbOsnapOverrule::osnapPoints(const OdDbEntity* pSubject, int osnapMode, OdGsMarker gsSelectionMark,
                                        const OdGePoint3d& pickPoint, const OdGePoint3d& lastPoint,
                                        const OdGeMatrix3d& xWorldToEye, OdGePoint3dArray& snapPoints)
{
  CX_PASS_ON(OdDbOsnapOverrule, pSubject,
             osnapPoints(pSubject, osnapMode, gsSelectionMark, pickPoint, lastPoint, xWorldToEye, snapPoints),
             pSubject->osnapPointsImpl(osnapMode, gsSelectionMark, pickPoint, lastPoint, xWorldToEye, snapPoints))
}

OdDb::Visibility OdDbVisibilityOverrule::isVisible(const OdDbEntity* pSubject)
{
  CX_PASS_ON(OdDbVisibilityOverrule, pSubject, isVisible(pSubject), pSubject->isVisibleImpl())
}

OdResult OdDbVisibilityOverrule::setVisibility(OdDbEntity* pSubject, OdDb::Visibility visibility, bool doSubents)
{
  CX_PASS_ON(OdDbVisibilityOverrule, pSubject, setVisibility(pSubject, visibility, doSubents),
             pSubject->setVisibilityImpl(visibility, doSubents))
}

void OdDbPropertiesOverrule::propertiesOp(OdDbEntity* pSubject)
{
  if (OdRxOverrule* pNext = nextApplicable(pSubject))
  {
    static_cast<OdDbPropertiesOverrule*>(pNext)->propertiesOp(pSubject);
    return;
  }
  pSubject->propertiesOverruleOp();
}

#undef CX_PASS_ON

// The public operations -------------------------------------------------------------------

#define CX_DISPATCH(Rule, kind, call, own)                                  \
  if (Rule* pRule = firstRule<Rule>(this, OdRxOverrule::kind)) return pRule->call; \
  return own;

OdResult OdDbEntity::applyTransform(const OdGeMatrix3d& xform)
{
  CX_DISPATCH(OdDbTransformOverrule, kTransformFamily, applyTransform(this, xform), applyTransformImpl(xform))
}

OdResult OdDbEntity::transformedCopy(const OdGeMatrix3d& xform, OdDbEntityPtr& pCopy) const
{
  CX_DISPATCH(OdDbTransformOverrule, kTransformFamily, transformedCopy(this, xform, pCopy),
              transformedCopyImpl(xform, pCopy))
}

OdResult OdDbEntity::explode(OdRxObjectPtrArray& entitySet) const
{
  CX_DISPATCH(OdDbTransformOverrule, kTransformFamily, explode(this, entitySet), explodeImpl(entitySet))
}

OdDb::Visibility OdDbEntity::visibility() const
{
  CX_DISPATCH(OdDbVisibilityOverrule, kVisibilityFamily, isVisible(this), isVisibleImpl())
}

OdResult OdDbEntity::setVisibility(OdDb::Visibility visibility, bool doSubents)
{
  CX_DISPATCH(OdDbVisibilityOverrule, kVisibilityFamily, setVisibility(this, visibility, doSubents),
              setVisibilityImpl(visibility, doSubents))
}

OdResult OdDbEntity::gripPoints(OdGePoint3dArray& gripPoints) const
{
  CX_DISPATCH(OdDbGripOverrule, kGripFamily, gripPoints(this, gripPoints), gripPointsImpl(gripPoints))
}

OdResult OdDbEntity::moveGripPoints(const OdIntArray& indices, const OdGeVector3d& offset)
{
  CX_DISPATCH(OdDbGripOverrule, kGripFamily, moveGripPoints(this, indices, offset),
              moveGripPointsImpl(indices, offset))
}

OdResult OdDbEntity::stretchPoints(OdGePoint3dArray& stretchPoints) const
{
  CX_DISPATCH(OdDbGripOverrule, kGripFamily, stretchPoints(this, stretchPoints), stretchPointsImpl(stretchPoints))
}

OdResult OdDbEntity::moveStretchPoints(const OdIntArray& indices, const OdGeVector3d& offset)
{
  CX_DISPATCH(OdDbGripOverrule, kGripFamily, moveStretchPoints(this, indices, offset),
              moveStretchPointsImpl(indices, offset))
}

OdResult OdDbEntity::osnapPoints(int osnapMode, OdGsMarker gsSelectionMark, const OdGePoint3d& pickPoint,
                                 const OdGePoint3d& lastPoint, const OdGeMatrix3d& xWorldToEye,
                                 OdGePoint3dArray& snapPoints) const
{
  CX_DISPATCH(OdDbOsnapOverrule, kOsnapFamily,
              osnapPoints(this, osnapMode, gsSelectionMark, pickPoint, lastPoint, xWorldToEye, snapPoints),
              osnapPointsImpl(osnapMode, gsSelectionMark, pickPoint, lastPoint, xWorldToEye, snapPoints))
}

OdResult OdDbEntity::highlight(bool bDoIt, const OdDbFullSubentPath* pSubId, bool highlightAll) const
{
  CX_DISPATCH(OdDbHighlightOverrule, kHighlightFamily, highlight(this, bDoIt, pSubId, highlightAll),
              highlightImpl(bDoIt, pSubId, highlightAll))
}

OdResult OdDbEntity::intersectWith(const OdDbEntity* pEntity, OdDb::Intersect intType, OdGePoint3dArray& points,
                                   OdGsMarker thisGsMarker, OdGsMarker otherGsMarker) const
{
  CX_DISPATCH(OdDbGeometryOverrule, kGeometryFamily,
              intersectWith(this, pEntity, intType, points, thisGsMarker, otherGsMarker),
              intersectWithImpl(pEntity, intType, points, thisGsMarker, otherGsMarker))
}

OdResult OdDbEntity::intersectWithProjected(const OdDbEntity* pEntity, OdDb::Intersect intType,
                                            const OdGePlane& projPlane, OdGePoint3dArray& points,
                                            OdGsMarker thisGsMarker, OdGsMarker otherGsMarker) const
{
  CX_DISPATCH(OdDbGeometryOverrule, kGeometryFamily,
              intersectWithProjected(this, pEntity, intType, projPlane, points, thisGsMarker, otherGsMarker),
              intersectWithProjectedImpl(pEntity, intType, projPlane, points, thisGsMarker, otherGsMarker))
}

OdResult OdDbEntity::geomExtents(OdGeExtents3d& extents) const
{
  CX_DISPATCH(OdDbGeometryOverrule, kGeometryFamily, geomExtents(this, extents), geomExtentsImpl(extents))
}

void OdDbEntity::propertiesOp()
{
  if (OdDbPropertiesOverrule* pRule = firstRule<OdDbPropertiesOverrule>(this, OdRxOverrule::kPropertiesFamily))
  {
    pRule->propertiesOp(this);
    return;
  }
  propertiesOverruleOp();
}

OdResult OdDbEntity::deleteSubentPaths(const OdDbFullSubentPathArray& paths)
{
  CX_DISPATCH(OdDbSubentityOverrule, kSubentityFamily, deleteSubentPaths(this, paths), deleteSubentPathsImpl(paths))
}

OdResult OdDbEntity::subentOpA(const OdDbFullSubentPathArray& paths)
{
  CX_DISPATCH(OdDbSubentityOverrule, kSubentityFamily, subentOpA(this, paths), subentOpAImpl(paths))
}

OdResult OdDbEntity::subentOpB(const OdDbFullSubentPathArray& paths, void* pArgument)
{
  CX_DISPATCH(OdDbSubentityOverrule, kSubentityFamily, subentOpB(this, paths, pArgument),
              subentOpBImpl(paths, pArgument))
}

OdResult OdDbEntity::gripPointsAtSubentPath(const OdDbFullSubentPath& path, OdDbGripDataPtrArray& grips,
                                            double curViewUnitSize, int gripSize, const OdGeVector3d& curViewDir,
                                            int bitFlags) const
{
  CX_DISPATCH(OdDbSubentityOverrule, kSubentityFamily,
              gripPointsAtSubentPath(this, path, grips, curViewUnitSize, gripSize, curViewDir, bitFlags),
              gripPointsAtSubentPathImpl(path, grips, curViewUnitSize, gripSize, curViewDir, bitFlags))
}

OdResult OdDbEntity::moveGripPointsAtSubentPaths(const OdDbFullSubentPathArray& paths,
                                                 const OdDbVoidPtrArray& gripAppData, const OdGeVector3d& offset,
                                                 int bitFlags)
{
  CX_DISPATCH(OdDbSubentityOverrule, kSubentityFamily,
              moveGripPointsAtSubentPaths(this, paths, gripAppData, offset, bitFlags),
              moveGripPointsAtSubentPathsImpl(paths, gripAppData, offset, bitFlags))
}

OdResult OdDbEntity::getSubentPathsAtGsMarker(int type, OdGsMarker gsMark, const OdGePoint3d& pickPoint,
                                              const OdGeMatrix3d& viewXform, OdDbFullSubentPathArray& paths,
                                              const OdDbObjectIdArray* pEntAndInsertStack) const
{
  CX_DISPATCH(OdDbSubentityOverrule, kSubentityFamily,
              subentPathsAtGsMarker(this, type, gsMark, pickPoint, viewXform, paths, pEntAndInsertStack),
              subentPathsAtGsMarkerImpl(type, gsMark, pickPoint, viewXform, paths, pEntAndInsertStack))
}

OdResult OdDbEntity::getGsMarkersAtSubentPath(const OdDbFullSubentPath& path, OdGsMarkerArray& gsMarkers) const
{
  CX_DISPATCH(OdDbSubentityOverrule, kSubentityFamily, gsMarkersAtSubentPath(this, path, gsMarkers),
              gsMarkersAtSubentPathImpl(path, gsMarkers))
}

OdDbEntityPtr OdDbEntity::subentPtr(const OdDbFullSubentPath& path) const
{
  CX_DISPATCH(OdDbSubentityOverrule, kSubentityFamily, subentPtr(this, path), subentPtrImpl(path))
}

OdResult OdDbEntity::contentsTransform(OdGeMatrix3d& xform) const
{
  CX_DISPATCH(OdDbSubentityOverrule, kSubentityFamily, contentsTransform(this, xform), contentsTransformImpl(xform))
}

OdResult OdDbEntity::subentOpD(const OdDbFullSubentPath& path, void* pArgument)
{
  CX_DISPATCH(OdDbSubentityOverrule, kSubentityFamily, subentOpD(this, path, pArgument),
              subentOpDImpl(path, pArgument))
}

void OdDbEntity::subentOpE(int argument, void* pArgument)
{
  CX_DISPATCH(OdDbSubentityOverrule, kSubentityFamily, subentOpE(this, argument, pArgument),
              subentOpEImpl(argument, pArgument))
}

OdResult OdDbEntity::subentOpC(const OdDbFullSubentPath& path, void* pArgument)
{
  CX_DISPATCH(OdDbSubentityOverrule, kSubentityFamily, subentOpC(this, path, pArgument),
              subentOpCImpl(path, pArgument))
}

#undef CX_DISPATCH

// Default answers of the entity's own operations -----------------------------------------

void OdDbEntity::propertiesOverruleOp() {}

OdResult OdDbEntity::intersectWithImpl(const OdDbEntity* pEntity, OdDb::Intersect intType, OdGePoint3dArray& points,
                                       OdGsMarker thisGsMarker, OdGsMarker otherGsMarker) const
{
  OdRxObjectPtr pExt = oddbEntityExtension(this, OdDbEntityIntersectionPE::classDesc());
  if (pExt.isNull()) return eNotImplementedYet;
  return static_cast<OdDbEntityIntersectionPE*>(pExt.get())
      ->intersectWith(this, pEntity, intType, points, thisGsMarker, otherGsMarker);
}

OdResult OdDbEntity::intersectWithProjectedImpl(const OdDbEntity* pEntity, OdDb::Intersect intType,
                                                const OdGePlane& projPlane, OdGePoint3dArray& points,
                                                OdGsMarker thisGsMarker, OdGsMarker otherGsMarker) const
{
  OdRxObjectPtr pExt = oddbEntityExtension(this, OdDbEntityIntersectionPE::classDesc());
  if (pExt.isNull()) return eNotImplementedYet;
  return static_cast<OdDbEntityIntersectionPE*>(pExt.get())
      ->intersectWithProjected(this, pEntity, intType, projPlane, points, thisGsMarker, otherGsMarker);
}

OdResult OdDbEntity::intersectWithBoth(const OdDbEntity* pEntity, const OdDbEntity* pOther, OdDb::Intersect intType,
                                       OdGePoint3dArray& points, OdGsMarker thisGsMarker, OdGsMarker otherGsMarker)
{
  pEntity->assertReadEnabled();
  pOther->assertReadEnabled();
  OdRxObjectPtr pExt = oddbEntityExtension(pEntity, OdDbEntityIntersectionPE::classDesc());
  if (pExt.isNull()) return eNotImplementedYet;
  return static_cast<OdDbEntityIntersectionPE*>(pExt.get())
      ->intersectWithBoth(pEntity, pOther, intType, points, thisGsMarker, otherGsMarker);
}

OdResult OdDbEntity::intersectWithBothProjected(const OdDbEntity* pEntity, const OdDbEntity* pOther,
                                                OdDb::Intersect intType, const OdGePlane& projPlane,
                                                OdGePoint3dArray& points, OdGsMarker thisGsMarker,
                                                OdGsMarker otherGsMarker)
{
  pEntity->assertReadEnabled();
  pOther->assertReadEnabled();
  OdRxObjectPtr pExt = oddbEntityExtension(pEntity, OdDbEntityIntersectionPE::classDesc());
  if (pExt.isNull()) return eNotImplementedYet;
  return static_cast<OdDbEntityIntersectionPE*>(pExt.get())
      ->intersectWithBothProjected(pEntity, pOther, intType, projPlane, points, thisGsMarker, otherGsMarker);
}

OdResult OdDbEntity::gripPointsImpl(OdGePoint3dArray& gripPoints) const
{
  OdRxObjectPtr holder;
  OdDbGripPointsPE* pExt = gripExtension(this, holder);
  return pExt ? pExt->gripPoints(this, gripPoints) : eNotImplementedYet;
}

OdResult OdDbEntity::moveGripPointsImpl(const OdIntArray& indices, const OdGeVector3d& offset)
{
  OdRxObjectPtr holder;
  if (OdDbGripPointsPE* pExt = gripExtension(this, holder)) return pExt->moveGripPoints(this, indices, offset);
  if (indices.isEmpty()) return eInvalidInput;
  return applyTransform(OdGeMatrix3d::translation(offset));
}

OdResult OdDbEntity::stretchPointsImpl(OdGePoint3dArray& stretchPoints) const
{
  OdRxObjectPtr holder;
  OdDbGripPointsPE* pExt = gripExtension(this, holder);
  return pExt ? pExt->stretchPoints(this, stretchPoints) : eNotImplementedYet;
}

OdResult OdDbEntity::moveStretchPointsImpl(const OdIntArray& indices, const OdGeVector3d& offset)
{
  OdRxObjectPtr holder;
  if (OdDbGripPointsPE* pExt = gripExtension(this, holder)) return pExt->moveStretchPoints(this, indices, offset);
  return indices.isEmpty() ? eInvalidInput : eNotImplementedYet;
}

OdResult OdDbEntity::osnapPointsImpl(int osnapMode, OdGsMarker gsSelectionMark, const OdGePoint3d& pickPoint,
                                     const OdGePoint3d& lastPoint, const OdGeMatrix3d& xWorldToEye,
                                     OdGePoint3dArray& snapPoints) const
{
  OdRxObjectPtr holder;
  OdDbGripPointsPE* pExt = gripExtension(this, holder);
  return pExt ? pExt->osnapPoints(this, osnapMode, gsSelectionMark, pickPoint, lastPoint, xWorldToEye, snapPoints)
              : eNotImplementedYet;
}

OdResult OdDbEntity::highlightImpl(bool, const OdDbFullSubentPath*, bool) const
{
  return eOk;
}

OdResult OdDbEntity::geomExtentsImpl(OdGeExtents3d& extents) const
{
  return oddbEntityExtentsByDrawing(this, extents);
}

OdResult OdDbEntity::contentsTransformImpl(OdGeMatrix3d& xform) const
{
  assertReadEnabled();
  xform.setToIdentity();
  return eNotApplicable;
}

OdResult OdDbEntity::deleteSubentPathsImpl(const OdDbFullSubentPathArray&)
{
  return eNotApplicable;
}

OdResult OdDbEntity::subentOpAImpl(const OdDbFullSubentPathArray&)
{
  return eNotApplicable;
}

OdResult OdDbEntity::moveGripPointsAtSubentPathsImpl(const OdDbFullSubentPathArray& paths,
                                                     const OdDbVoidPtrArray& gripAppData, const OdGeVector3d& offset,
                                                     int bitFlags)
{
  OdRxObjectPtr holder;
  OdDbGripPointsPE* pExt = gripExtension(this, holder);
  return pExt ? pExt->moveGripPointsAtSubentPaths(this, paths, gripAppData, offset, bitFlags) : eNotImplementedYet;
}

OdResult OdDbEntity::gripPointsAtSubentPathImpl(const OdDbFullSubentPath& path, OdDbGripDataPtrArray& grips,
                                                double curViewUnitSize, int gripSize, const OdGeVector3d& curViewDir,
                                                int bitFlags) const
{
  OdRxObjectPtr holder;
  OdDbGripPointsPE* pExt = gripExtension(this, holder);
  return pExt ? pExt->gripPointsAtSubentPath(this, path, grips, curViewUnitSize, gripSize, curViewDir, bitFlags)
              : eNotImplementedYet;
}

OdResult OdDbEntity::subentPathsAtGsMarkerImpl(int, OdGsMarker, const OdGePoint3d&, const OdGeMatrix3d&,
                                               OdDbFullSubentPathArray&, const OdDbObjectIdArray*) const
{
  return eNotApplicable;
}

OdResult OdDbEntity::gsMarkersAtSubentPathImpl(const OdDbFullSubentPath&, OdGsMarkerArray&) const
{
  return eNotApplicable;
}

OdDbEntityPtr OdDbEntity::subentPtrImpl(const OdDbFullSubentPath&) const
{
  return OdDbEntityPtr();
}

OdResult OdDbEntity::subentOpBImpl(const OdDbFullSubentPathArray&, void*)
{
  return eNotApplicable;
}

OdResult OdDbEntity::subentOpCImpl(const OdDbFullSubentPath&, void*)
{
  return eNotApplicable;
}

OdResult OdDbEntity::subentOpDImpl(const OdDbFullSubentPath&, void*)
{
  return eNotApplicable;
}

void OdDbEntity::subentOpEImpl(int, void*) {}
