// OdDbHighlightOverrule: takes over the highlighting of chosen entities.
#ifndef OD_ODDBHIGHLIGHTOVERRULE_H
#define OD_ODDBHIGHLIGHTOVERRULE_H

#include "OdDbEntity.h"
#include "OdRxOverrule.h"

// Consulted by the public OdDbEntity operations of the highlight (kind 4) family while
// overruling is on. Each operation's default passes the call to the next
// applicable overrule and, past the last one, to the entity's own operation.
// Registered as "OdDbHighlightOverrule"; abstract (isApplicable).
class OdDbHighlightOverrule : public OdRxOverrule
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbHighlightOverrule);

  OdDbHighlightOverrule();

  virtual OdResult highlight(const OdDbEntity* pSubject, bool bDoIt, const OdDbFullSubentPath* pSubId,
                             bool highlightAll);
};

typedef OdSmartPtr<OdDbHighlightOverrule> OdDbHighlightOverrulePtr;

#endif  // OD_ODDBHIGHLIGHTOVERRULE_H
