// OdError_DuplicateRecordName: a record name is already taken in a symbol table.
#ifndef OD_ODERROR_DUPLICATERECORDNAME_H
#define OD_ODERROR_DUPLICATERECORDNAME_H

#include "OdDbObjectId.h"
#include "OdError_WithId.h"

// Code eDuplicateRecordName; names the record that holds the name. Its
// description is the code's message, ": <object> (" and that record's handle.
class OdError_DuplicateRecordName : public OdError_WithId
{
 public:
  explicit OdError_DuplicateRecordName(const OdDbObjectId& id)
      : OdError_WithId(eDuplicateRecordName, static_cast<OdDbStub*>(id))
  {
  }
  OdDbObjectId objectId() const { return OdDbObjectId(OdError_WithId::objectId()); }
};

#endif  // OD_ODERROR_DUPLICATERECORDNAME_H
