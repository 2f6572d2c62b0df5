// Curves: the abstract base class of the curve entities.
#include "OdDbCurve.h"

#include "OdDbCurveImpl.h"
#include "RxDefineMembers.h"

ODRX_DEFINE_MEMBERS_EX(OdDbCurve, OdDbEntity, L"AcDbCurve", &OdDbCurve::pseudoConstructor, 19, 0, 0, L"", L"", 0)

// Abstract: creating one through the descriptor gives no object, and no error.
OdRxObjectPtr OdDbCurve::pseudoConstructor()
{
  return OdRxObjectPtr();
}

OdDbCurve::OdDbCurve() : OdDbEntity(new OdDbCurveImpl) {}

OdDbCurve::OdDbCurve(OdDbCurveImpl* pImpl) : OdDbEntity(pImpl) {}

OdDbCurve::~OdDbCurve() = default;
