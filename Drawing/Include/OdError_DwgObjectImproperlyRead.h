// The error of a read that runs past the data of an object or finds a bad code.
#ifndef OD_ODERROR_DWGOBJECTIMPROPERLYREAD_H
#define OD_ODERROR_DWGOBJECTIMPROPERLYREAD_H

#include "OdError.h"

// Code eObjectImproperlyRead (83), "Object improperly read".
class OdError_DwgObjectImproperlyRead : public OdError
{
 public:
  OdError_DwgObjectImproperlyRead() : OdError(eObjectImproperlyRead) {}
};

#endif  // OD_ODERROR_DWGOBJECTIMPROPERLYREAD_H
