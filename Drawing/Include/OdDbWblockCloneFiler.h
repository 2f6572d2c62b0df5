// OdDbWblockCloneFiler: the clone filer of copies into another database.
#ifndef OD_ODDBWBLOCKCLONEFILER_H
#define OD_ODDBWBLOCKCLONEFILER_H

#include "OdDbDeepCloneFiler.h"

// Kind 9. It follows hard references, ownership and pointer alike: whatever
// a copy cannot do without in its new database is cloned with it. Soft-owned
// objects are only entered in the mapping (without copy), so that references
// to them become null unless they are cloned by another route.
class OdDbWblockCloneFiler : public OdDbDeepCloneFiler
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbWblockCloneFiler);
};

typedef OdSmartPtr<OdDbWblockCloneFiler> OdDbWblockCloneFilerPtr;

// A wblock-clone filer over the mapping, bound to its source database; as
// oddbCreateDeepCloneFiler.
OdDbWblockCloneFilerPtr oddbCreateWblockCloneFiler(OdDbIdMapping* pMapping);

#endif  // OD_ODDBWBLOCKCLONEFILER_H
