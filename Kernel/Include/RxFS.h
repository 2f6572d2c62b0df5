// OD::RxFS: interface class of the run-time file system.
#ifndef OD_RXFS_H
#define OD_RXFS_H

#include "RxObject.h"

namespace OD
{
// Registered as "RxFS". Only the class is registered; no implementation ships
// with the run time.
class RxFS : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(RxFS);
};
}  // namespace OD

#endif  // OD_RXFS_H
