// OdDbHostAppServices2: the database host services with a lock of their own.
#ifndef OD_ODDBHOSTAPPSERVICES2_H
#define OD_ODDBHOSTAPPSERVICES2_H

#include "OdDbHostAppServices.h"
#include "OdMutex.h"

// Adds one recursive mutex, made with the services and destroyed with them, for
// derived services that share state between threads. Nothing here locks it.
class OdDbHostAppServices2 : public OdDbHostAppServices
{
 public:
  OdDbHostAppServices2() = default;

 protected:
  OdMutex m_mutex;
};

#endif  // OD_ODDBHOSTAPPSERVICES2_H
