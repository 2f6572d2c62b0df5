// Stand-ins for the database state and per-scale records hatch associativity reads before they exist.
#include "DbHatchAssociativityPending.h"

bool oddbAssociativeUpdatesPausedStandIn(const OdDbDatabase*)
{
  return false;
}

void oddbHatchUpdateScaleLoopsStandIn(OdDbHatchImpl*, OdDbHatch*) {}
