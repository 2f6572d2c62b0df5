// OdDbXlineImpl: the implementation of construction lines, the ray's data read both ways.
#ifndef OD_ODDBXLINEIMPL_H
#define OD_ODDBXLINEIMPL_H

#include "OdDbRayImpl.h"

class OdDbXlineImpl : public OdDbRayImpl
{
 public:
  OdDbXlineImpl() = default;
};

#endif  // OD_ODDBXLINEIMPL_H
