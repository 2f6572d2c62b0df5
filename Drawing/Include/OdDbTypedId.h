// OdDbTypedId: an object id together with the kind of the reference to it.
#ifndef OD_ODDBTYPEDID_H
#define OD_ODDBTYPEDID_H

#include "OdDbObjectId.h"

// Reference kinds: 0 soft pointer, 1 hard pointer, 2 soft ownership, 3 hard
// ownership.
struct OdDbTypedId
{
  OdDbTypedId() = default;
  OdDbTypedId(const OdDbObjectId& objectId, int refKind) : id(objectId), kind(refKind) {}

  OdDbObjectId id;
  int kind = 0;
};

#endif  // OD_ODDBTYPEDID_H
