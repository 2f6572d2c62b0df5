// OdDbTransformOverrule: takes over transform, transformed copy and explode of chosen entities.
#ifndef OD_ODDBTRANSFORMOVERRULE_H
#define OD_ODDBTRANSFORMOVERRULE_H

#include "OdDbEntity.h"
#include "OdRxOverrule.h"

// Consulted by the public OdDbEntity operations of the transform (kind 7) family while
// overruling is on. Each operation's default passes the call to the next
// applicable overrule and, past the last one, to the entity's own operation.
// Registered as "OdDbTransformOverrule"; abstract (isApplicable).
class OdDbTransformOverrule : public OdRxOverrule
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbTransformOverrule);

  OdDbTransformOverrule();

  virtual OdResult applyTransform(OdDbEntity* pSubject, const OdGeMatrix3d& xform);
  virtual OdResult transformedCopy(const OdDbEntity* pSubject, const OdGeMatrix3d& xform, OdDbEntityPtr& pCopy);
  virtual OdResult explode(const OdDbEntity* pSubject, OdRxObjectPtrArray& entitySet);
  virtual bool dragQueryA(const OdDbEntity* pSubject);
  virtual bool dragQueryB(const OdDbEntity* pSubject);
};

typedef OdSmartPtr<OdDbTransformOverrule> OdDbTransformOverrulePtr;

#endif  // OD_ODDBTRANSFORMOVERRULE_H
