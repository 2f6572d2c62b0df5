// OdDbDeepCloneFiler: the filer through which objects are copied by a deep or wblock clone.
#ifndef OD_ODDBDEEPCLONEFILER_H
#define OD_ODDBDEEPCLONEFILER_H

#include "OdDbDwgFiler.h"

class OdDbIdMapping;

// Objects write themselves into it and their clones read the same data back;
// the references met while writing decide what else is cloned. It works over
// the id mapping of its clone operation. Its kind is 6 (deep clone) or 9
// (wblock clone).
class OdDbDeepCloneFiler : public OdDbDwgFiler
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbDeepCloneFiler);

  // The id mapping of the clone operation the filer serves.
  virtual OdDbIdMapping& idMapping() = 0;
};

typedef OdSmartPtr<OdDbDeepCloneFiler> OdDbDeepCloneFilerPtr;

#endif  // OD_ODDBDEEPCLONEFILER_H
