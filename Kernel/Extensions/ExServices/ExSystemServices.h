// ExSystemServices: the example run-time system services a host application derives from.
#ifndef OD_EXSYSTEMSERVICES_H
#define OD_EXSYSTEMSERVICES_H

#include "RxSystemServicesImpl.h"

// Every operation is that of RxSystemServicesImpl; the class exists so that
// hosts name the example services, not their implementation.
class ExSystemServices : public RxSystemServicesImpl
{
 public:
  ExSystemServices() = default;
};

#endif  // OD_EXSYSTEMSERVICES_H
