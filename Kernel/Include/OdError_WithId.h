// OdError_WithId: an error that names the object it concerns.
#ifndef OD_ODERROR_WITHID_H
#define OD_ODERROR_WITHID_H

#include "OdError.h"
#include "OdString.h"

struct OdDbStub;

// Its description is the message of the code, then ": <", the class name ("object"
// when empty), "> (", the object's handle in hexadecimal, ")".
class OdError_WithId : public OdError
{
public:
  // pId may be null (handle 0); callers without a class name pass an empty one.
  OdError_WithId(OdResult code, OdDbStub* pId, const OdString& className = OdString());

  // The id the error names.
  OdDbStub* objectId() const;
};

#endif  // OD_ODERROR_WITHID_H
