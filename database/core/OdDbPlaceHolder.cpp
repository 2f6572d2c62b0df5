// Place holders: objects that only fill a dictionary entry.
#include "OdDbPlaceHolder.h"

#include "OdDbObjectImpl.h"
#include "OdObjectWithImpl.h"
#include "RxDefineMembers.h"

ODRX_DEFINE_MEMBERS_EX(OdDbPlaceHolder, OdDbObject, L"AcDbPlaceHolder", &OdDbPlaceHolder::pseudoConstructor, 22,
                       42, 0, L"ACDBPLACEHOLDER", L"ObjectDBX Classes", 387)

OdRxObjectPtr OdDbPlaceHolder::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbPlaceHolder, OdDbObjectImpl>, kOdRxObjAttach);
}

OdDbPlaceHolder::OdDbPlaceHolder() : OdDbObject(new OdDbObjectImpl) {}

OdDbPlaceHolder::OdDbPlaceHolder(OdDbObjectImpl* pImpl) : OdDbObject(pImpl) {}

OdDbPlaceHolder::~OdDbPlaceHolder() = default;
