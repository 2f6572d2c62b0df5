// OdDbVisibilityOverrule: takes over the visibility of chosen entities.
#ifndef OD_ODDBVISIBILITYOVERRULE_H
#define OD_ODDBVISIBILITYOVERRULE_H

#include "OdDbEntity.h"
#include "OdRxOverrule.h"

// Consulted by the public OdDbEntity operations of the visibility (kind 9) family while
// overruling is on. Each operation's default passes the call to the next
// applicable overrule and, past the last one, to the entity's own operation.
// Registered as "OdDbVisibilityOverrule"; abstract (isApplicable).
class OdDbVisibilityOverrule : public OdRxOverrule
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbVisibilityOverrule);

  OdDbVisibilityOverrule();

  virtual OdDb::Visibility isVisible(const OdDbEntity* pSubject);
  virtual OdResult setVisibility(OdDbEntity* pSubject, OdDb::Visibility visibility, bool doSubents);
};

typedef OdSmartPtr<OdDbVisibilityOverrule> OdDbVisibilityOverrulePtr;

#endif  // OD_ODDBVISIBILITYOVERRULE_H
