// The command stack kept in the system registry; it holds no commands yet.
#include "OdEdCommandStack.h"

#include "OdString.h"
#include "RxDefineMembers.h"

namespace
{
class OdEdCommandStackImpl : public OdEdCommandStack
{
};
}  // namespace

ODRX_CONS_DEFINE_MEMBERS(OdEdCommandStack, OdRxObject, OdEdCommandStackImpl)
