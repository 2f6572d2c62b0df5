// OdDbSelectionSet: a selection set of drawing database objects.
#ifndef OD_ODDBSELECTIONSET_H
#define OD_ODDBSELECTIONSET_H

#include "OdSelectionSet.h"

class OdDbSelectionSet : public OdSelectionSet
{
public:
  ODRX_DECLARE_MEMBERS(OdDbSelectionSet);
};

typedef OdSmartPtr<OdDbSelectionSet> OdDbSelectionSetPtr;

#endif  // OD_ODDBSELECTIONSET_H
