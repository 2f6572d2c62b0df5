// The join protocol extension interface and its registration with the database module.
#include "OdDbJoinEntityPE.h"

#include "DbJoinEntityClasses.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbJoinEntityPE, OdRxObject)

OdResult OdDbJoinEntityPE::joinEntity(OdDbEntityPtr pPrimaryEntity, OdDbEntityPtr pSecondaryEntity) const
{
  OdDbEntityPtrArray others;
  others.append(pSecondaryEntity);
  OdGeIntArray indices;
  return joinEntities(pPrimaryEntity, others, indices);
}

void oddbRegisterJoinEntityClasses()
{
  OdDbJoinEntityPE::registerClass();
}

void oddbUnregisterJoinEntityClasses()
{
  if (OdDbJoinEntityPE::classDesc()) OdDbJoinEntityPE::unregisterClass();
}
