// OdDbMLeaderRecomputePE: the protocol extension that rebuilds a multileader's geometry.
#ifndef OD_ODDBMLEADERRECOMPUTEPE_H
#define OD_ODDBMLEADERRECOMPUTEPE_H

#include "RxObject.h"

// Registered as "OdDbMLeaderRecomputePE"; the recompute module registers its
// implementation as an extension of OdDbMLeader.
class OdDbMLeaderRecomputePE : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbMLeaderRecomputePE);
};

#endif  // OD_ODDBMLEADERRECOMPUTEPE_H
