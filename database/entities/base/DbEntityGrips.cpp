// Entities: the extended grip and object-snap operations, grip status, snap and drag queries, through overrules and the grip points extension.
#include "DbEntityBaseClasses.h"
#include "Ge/OdGeMatrix3d.h"
#include "OdDbGripOverrule.h"
#include "OdDbGripPointsPE.h"
#include "OdDbOsnapOverrule.h"
#include "OdDbTransformOverrule.h"
#include "OdRxOverrule.h"

namespace
{
// The first applicable overrule of the kind while overruling is on.
template <class Rule>
Rule* firstRule(const OdDbEntity* pEntity, OdRxOverrule::Family kind)
{
  if (!OdRxOverrule::isOverruling()) return nullptr;
  return static_cast<Rule*>(OdRxOverrule::firstApplicable(pEntity, kind));
}

template <class Rule>
Rule* nextRule(const Rule* pRule, const OdDbEntity* pEntity)
{
  return static_cast<Rule*>(pRule->nextApplicable(pEntity));
}

OdDbGripPointsPE* gripExtension(const OdDbEntity* pEntity, OdRxObjectPtr& holder)
{
  holder = oddbEntityExtension(pEntity, OdDbGripPointsPE::classDesc());
  return static_cast<OdDbGripPointsPE*>(holder.get());
}
}  // namespace

// The extension's defaults -----------------------------------------------------------------

OdResult OdDbGripPointsPE::gripPointsEx(const OdDbEntity*, OdDbGripDataPtrArray&, double, int, const OdGeVector3d&,
                                        int) const
{
  return eNotImplementedYet;
}

OdResult OdDbGripPointsPE::moveGripPointsEx(OdDbEntity*, const OdDbVoidPtrArray&, const OdGeVector3d&, int)
{
  return eNotImplementedYet;
}

OdResult OdDbGripPointsPE::osnapPointsEx(const OdDbEntity*, int, OdGsMarker, const OdGePoint3d&, const OdGePoint3d&,
                                         const OdGeMatrix3d&, OdGePoint3dArray&, const OdGeMatrix3d&) const
{
  return eNotImplementedYet;
}

// Overrule defaults: the next applicable overrule, else the entity's own operation ---------

#define CX_PASS_ON(Rule, pSubject, call, own)                     \
  if (Rule* pNext = nextRule(this, pSubject)) return pNext->call; \
  return own;

OdResult OdDbGripOverrule::gripPointsEx(const OdDbEntity* pSubject, OdDbGripDataPtrArray& grips,
                                        double curViewUnitSize, int gripSize, const OdGeVector3d& curViewDir,
                                        int bitFlags)
{
  CX_PASS_ON(OdDbGripOverrule, pSubject, gripPointsEx(pSubject, grips, curViewUnitSize, gripSize, curViewDir, bitFlags),
             pSubject->gripPointsExImpl(grips, curViewUnitSize, gripSize, curViewDir, bitFlags))
}

OdResult OdDbGripOverrule::moveGripPointsEx(OdDbEntity* pSubject, const OdDbVoidPtrArray& gripAppData,
                                            const OdGeVector3d& offset, int bitFlags)
{
  CX_PASS_ON(OdDbGripOverrule, pSubject, moveGripPointsEx(pSubject, gripAppData, offset, bitFlags),
             pSubject->moveGripPointsExImpl(gripAppData, offset, bitFlags))
}

void OdDbGripOverrule::gripOpStatus(OdDbEntity* pSubject, OdDbGripData* pGripData, int status)
{
  CX_PASS_ON(OdDbGripOverrule, pSubject, gripOpStatus(pSubject, pGripData, status),
             pSubject->gripOpStatus(pGripData, status))
}

OdResult OdDbOsnapOverrule::osnapPointsEx(const OdDbEntity* pSubject, int osnapMode, OdGsMarker gsSelectionMark,
                                          const OdGePoint3d& pickPoint, const OdGePoint3d& lastPoint,
                                          const OdGeMatrix3d& xWorldToEye, OdGePoint3dArray& snapPoints,
                                          const OdGeMatrix3d& insertionMat)
{
  CX_PASS_ON(
      OdDbOsnapOverrule, pSubject,
      osnapPointsEx(pSubject, osnapMode, gsSelectionMark, pickPoint, lastPoint, xWorldToEye, snapPoints, insertionMat),
      pSubject->osnapPointsExImpl(osnapMode, gsSelectionMark, pickPoint, lastPoint, xWorldToEye, snapPoints,
                                  insertionMat))
}

bool OdDbOsnapOverrule::osnapQuery(const OdDbEntity* pSubject)
{
  CX_PASS_ON(OdDbOsnapOverrule, pSubject, osnapQuery(pSubject), pSubject->osnapQuery())
}

bool OdDbTransformOverrule::dragQueryA(const OdDbEntity* pSubject)
{
  CX_PASS_ON(OdDbTransformOverrule, pSubject, dragQueryA(pSubject), pSubject->dragQueryA())
}

bool OdDbTransformOverrule::dragQueryB(const OdDbEntity* pSubject)
{
  CX_PASS_ON(OdDbTransformOverrule, pSubject, dragQueryB(pSubject), pSubject->dragQueryB())
}

#undef CX_PASS_ON

// The public operations --------------------------------------------------------------------

#define CX_DISPATCH(Rule, kind, call, own)                                          \
  if (Rule* pRule = firstRule<Rule>(this, OdRxOverrule::kind)) return pRule->call; \
  return own;

OdResult OdDbEntity::gripPointsEx(OdDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                  const OdGeVector3d& curViewDir, int bitFlags) const
{
  CX_DISPATCH(OdDbGripOverrule, kGripFamily,
              gripPointsEx(this, grips, curViewUnitSize, gripSize, curViewDir, bitFlags),
              gripPointsExImpl(grips, curViewUnitSize, gripSize, curViewDir, bitFlags))
}

OdResult OdDbEntity::moveGripPointsEx(const OdDbVoidPtrArray& gripAppData, const OdGeVector3d& offset, int bitFlags)
{
  CX_DISPATCH(OdDbGripOverrule, kGripFamily, moveGripPointsEx(this, gripAppData, offset, bitFlags),
              moveGripPointsExImpl(gripAppData, offset, bitFlags))
}

OdResult OdDbEntity::osnapPointsEx(int osnapMode, OdGsMarker gsSelectionMark, const OdGePoint3d& pickPoint,
                                   const OdGePoint3d& lastPoint, const OdGeMatrix3d& xWorldToEye,
                                   OdGePoint3dArray& snapPoints, const OdGeMatrix3d& insertionMat) const
{
  CX_DISPATCH(
      OdDbOsnapOverrule, kOsnapFamily,
      osnapPointsEx(this, osnapMode, gsSelectionMark, pickPoint, lastPoint, xWorldToEye, snapPoints, insertionMat),
      osnapPointsExImpl(osnapMode, gsSelectionMark, pickPoint, lastPoint, xWorldToEye, snapPoints, insertionMat))
}

void OdDbEntity::gripOpStatusWithOverrule(OdDbGripData* pGripData, int status)
{
  CX_DISPATCH(OdDbGripOverrule, kGripFamily, gripOpStatus(this, pGripData, status), gripOpStatus(pGripData, status))
}

bool OdDbEntity::osnapQueryWithOverrule() const
{
  CX_DISPATCH(OdDbOsnapOverrule, kOsnapFamily, osnapQuery(this), osnapQuery())
}

bool OdDbEntity::dragQueryAWithOverrule() const
{
  CX_DISPATCH(OdDbTransformOverrule, kTransformFamily, dragQueryA(this), dragQueryA())
}

bool OdDbEntity::dragQueryBWithOverrule() const
{
  CX_DISPATCH(OdDbTransformOverrule, kTransformFamily, dragQueryB(this), dragQueryB())
}

#undef CX_DISPATCH

// The entity's own answers -----------------------------------------------------------------

bool OdDbEntity::dragQueryA() const
{
  return true;
}

bool OdDbEntity::dragQueryB() const
{
  return false;
}

void OdDbEntity::gripOpStatus(OdDbGripData*, int) {}

bool OdDbEntity::osnapQuery() const
{
  return true;
}

OdResult OdDbEntity::osnapPointsExImpl(int osnapMode, OdGsMarker gsSelectionMark, const OdGePoint3d& pickPoint,
                                       const OdGePoint3d& lastPoint, const OdGeMatrix3d& xWorldToEye,
                                       OdGePoint3dArray& snapPoints, const OdGeMatrix3d& insertionMat) const
{
  OdRxObjectPtr holder;
  OdDbGripPointsPE* pExt = gripExtension(this, holder);
  return pExt ? pExt->osnapPointsEx(this, osnapMode, gsSelectionMark, pickPoint, lastPoint, xWorldToEye, snapPoints,
                                    insertionMat)
              : eNotImplementedYet;
}

OdResult OdDbEntity::gripPointsExImpl(OdDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                      const OdGeVector3d& curViewDir, int bitFlags) const
{
  OdRxObjectPtr holder;
  OdDbGripPointsPE* pExt = gripExtension(this, holder);
  return pExt ? pExt->gripPointsEx(this, grips, curViewUnitSize, gripSize, curViewDir, bitFlags)
              : eNotImplementedYet;
}

OdResult OdDbEntity::moveGripPointsExImpl(const OdDbVoidPtrArray& gripAppData, const OdGeVector3d& offset,
                                          int bitFlags)
{
  OdRxObjectPtr holder;
  OdDbGripPointsPE* pExt = gripExtension(this, holder);
  return pExt ? pExt->moveGripPointsEx(this, gripAppData, offset, bitFlags) : eNotImplementedYet;
}
