// The id mapping interface of the clone operations.
#include "OdDbIdMapping.h"

#include "OdDbIdMappingImpl.h"
#include "OdDbIdMappingIter.h"
#include "RxDefineMembers.h"

// Creating the interface creates the database's own mapping, through its
// registered class so that a replaced class is honoured.
OdRxObjectPtr OdDbIdMapping::pseudoConstructor()
{
  return OdDbIdMappingImpl::createObject();
}

ODRX_USER_CONS_DEFINE_MEMBERS(OdDbIdMapping, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdDbIdMappingIter, OdRxObject)

OdDbIdMappingPtr oddbCreateIdMapping(OdInt32 cloneContext)
{
  OdSmartPtr<OdDbIdMappingImpl> pMapping = OdDbIdMappingImpl::createObject();
  pMapping->setCloneContext(cloneContext);
  return pMapping;
}
