// OdDbDeepCloneFiler: the filer through which objects are copied by a deep or wblock clone.
#ifndef OD_ODDBDEEPCLONEFILER_H
#define OD_ODDBDEEPCLONEFILER_H

#include "OdDbDwgFiler.h"

class OdDbIdMapping;

// Objects write themselves into it and their clones read the same data back;
// the references met while writing decide what else is cloned. It works over
// the id mapping of its clone operation. Its kind is 6 (deep clone) or 9
// (wblock clone).
//
// The deep-clone filer follows ownership references (soft and hard): the
// objects they name are queued, entered in the mapping and cloned, with the
// owner's copy as owner, once the copy of the writing object exists. Ids
// read back are the ones written; the translation phase rewrites them later.
class OdDbDeepCloneFiler : public OdDbDwgFiler
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbDeepCloneFiler);

  // Sets the read position of the queue back to its first id. The base
  // queues nothing and does nothing.
  virtual void rewindReferences();
  // The next queued id into id and true; false, leaving id alone, after the
  // last one (always, in the base).
  virtual bool nextQueuedReference(OdDbObjectId& id);
  // The id mapping of the clone operation the filer serves.
  virtual OdDbIdMapping& idMapping() = 0;
  // Clones every queued object that can still be opened, in queue order, with
  // its owner's copy as owner and not as a primary object. Errors of a clone
  // propagate and leave the rest of the queue alone. The base does nothing.
  virtual void cloneQueuedReferences();
};

typedef OdSmartPtr<OdDbDeepCloneFiler> OdDbDeepCloneFilerPtr;

// A deep-clone filer over the mapping (which it holds a reference on), bound
// to the mapping's source database. OdError_NotThatKindOfClass when the
// object made does not answer to the class (its class is not registered).
OdDbDeepCloneFilerPtr oddbCreateDeepCloneFiler(OdDbIdMapping* pMapping);

#endif  // OD_ODDBDEEPCLONEFILER_H
