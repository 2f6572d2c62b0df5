// Base behaviour of the filers: everything comes from the controller, if any.
#include "OdDbFiler.h"

#include "OdDbFilerController.h"
#include "OdError.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbFiler, OdRxObject)

OdResult OdDbFiler::filerStatus() const
{
  throw OdError(eNotApplicable);
}

void OdDbFiler::resetFilerStatus()
{
  throw OdError(eNotApplicable);
}

OdDbDatabase* OdDbFiler::database() const
{
  OdDbFilerController* pController = controller();
  return pController ? pController->database() : nullptr;
}

int OdDbFiler::dwgVersion(int* pMaintReleaseVer) const
{
  if (OdDbFilerController* pController = controller())
    return pController->dwgVersion(pMaintReleaseVer);
  if (pMaintReleaseVer) *pMaintReleaseVer = 4;
  return 33;
}

void OdDbFiler::setController(OdDbFilerController*)
{
  throw OdError(eNotApplicable);
}

OdDbFilerController* OdDbFiler::controller() const
{
  return nullptr;
}

OdAuditInfo* OdDbFiler::auditInfo() const
{
  OdDbFilerController* pController = controller();
  return pController ? pController->auditInfo() : nullptr;
}
