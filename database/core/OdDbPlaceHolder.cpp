// Place holders: objects that only fill a dictionary entry.
#include "OdDbPlaceHolder.h"

#include "OdDbObjectImpl.h"
#include "OdObjectWithImpl.h"
#include "DbBuiltInClassMembers.h"
#include "RxDefineMembers.h"

ODDB_BUILTIN_DEFINE_MEMBERS(OdDbPlaceHolder, OdDbObject, 80)

OdRxObjectPtr OdDbPlaceHolder::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbPlaceHolder, OdDbObjectImpl>, kOdRxObjAttach);
}

OdDbPlaceHolder::OdDbPlaceHolder() : OdDbObject(new OdDbObjectImpl) {}

OdDbPlaceHolder::OdDbPlaceHolder(OdDbObjectImpl* pImpl) : OdDbObject(pImpl) {}

OdDbPlaceHolder::~OdDbPlaceHolder() = default;
