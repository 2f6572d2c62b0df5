// OdError_InvalidResBuf: a result buffer asked for a value of another kind.
#ifndef OD_ODERROR_INVALIDRESBUF_H
#define OD_ODERROR_INVALIDRESBUF_H

#include "OdError.h"

// Code eInvalidResBuf (68).
class OdError_InvalidResBuf : public OdError
{
public:
  OdError_InvalidResBuf() : OdError(eInvalidResBuf) {}
};

#endif  // OD_ODERROR_INVALIDRESBUF_H
