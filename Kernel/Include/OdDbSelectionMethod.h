// OdDbSelectionMethod: the record of how a member of a selection set was selected.
#ifndef OD_ODDBSELECTIONMETHOD_H
#define OD_ODDBSELECTIONMETHOD_H

#include "OdSmartPtr.h"
#include "RxObject.h"

// Carries nothing itself; specialisations (OdDbVisualSelection) say more. The
// drawing database module registers it when it starts and unregisters it when
// it stops.
class OdDbSelectionMethod : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbSelectionMethod);
};

typedef OdSmartPtr<OdDbSelectionMethod> OdDbSelectionMethodPtr;

#endif  // OD_ODDBSELECTIONMETHOD_H
