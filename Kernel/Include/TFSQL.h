// OD::TFSQL: interface class of queries over the run-time file system.
#ifndef OD_TFSQL_H
#define OD_TFSQL_H

#include "RxObject.h"

namespace OD
{
// Registered as "TFSQL". Only the class is registered; no implementation ships
// with the run time.
class TFSQL : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(TFSQL);
};
}  // namespace OD

#endif  // OD_TFSQL_H
