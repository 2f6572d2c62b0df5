// Errors of refused variable values and their contexts.
#include "OdError_InvalidSysvarValue.h"

#include "OdDxfCode.h"
#include "OdInvalidSysvarValueDefErrCtx.h"
#include "OdInvalidSysvarValueErrCtx.h"
#include "OdResultMessages.h"
#include "OdSmartPtr.h"
#include "OdString.h"
#include "RxDefineMembers.h"
#include "RxObjectImpl.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdInvalidSysvarValueErrCtx, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdInvalidSysvarValueDefErrCtx, OdInvalidSysvarValueErrCtx)

OdInvalidSysvarValueErrCtx::OdInvalidSysvarValueErrCtx(const OdString& name, OdResBufPtr pLower,
                                                       OdResBufPtr pUpper)
    : m_name(name), m_pLower(pLower), m_pUpper(pUpper)
{
}

// The members go in the reverse of their order: upper limit, lower limit,
// name; then the base releases its previous-error link.
OdInvalidSysvarValueErrCtx::~OdInvalidSysvarValueErrCtx() = default;

OdResult OdInvalidSysvarValueErrCtx::code() const
{
  return eInvalidInput;
}

OdString OdInvalidSysvarValueErrCtx::description() const
{
  // Without limits, or with limits that are no numbers of one kind, the plain
  // text of the code: the message never fails on a missing or odd limit.
  if (m_pLower.isNull() || m_pUpper.isNull())
    return odResultMessage(eInvalidInput);
  const OdDxfCodeType upperType = oddbDxfCodeType(m_pUpper->restype());
  switch (oddbDxfCodeType(m_pLower->restype()))
  {
    case OdDxfCode::kInteger8:
    case OdDxfCode::kInteger16:
    case OdDxfCode::kInteger32:
    {
      if (upperType != OdDxfCode::kInteger8 && upperType != OdDxfCode::kInteger16 &&
          upperType != OdDxfCode::kInteger32)
        return odResultMessage(eInvalidInput);
      const OdInt32 lower = m_pLower->getInt32();
      const OdInt32 upper = m_pUpper->getInt32();
      const bool twoValues = OdInt64(upper) == OdInt64(lower) + 1;
      return odResultMessage(twoValues ? eMsgRequiresOrOnly : eMsgRequiresAnIntegerBetweenAnd, int(lower),
                           int(upper));
    }
    case OdDxfCode::kDouble:
    case OdDxfCode::kAngle:
    {
      if (upperType != OdDxfCode::kDouble && upperType != OdDxfCode::kAngle)
        return odResultMessage(eInvalidInput);
      return odResultMessage(eMsgRequiresARealBetweenAnd, m_pLower->getDouble(), m_pUpper->getDouble());
    }
    default:
      return odResultMessage(eInvalidInput);
  }
}

OdInvalidSysvarValueDefErrCtx::OdInvalidSysvarValueDefErrCtx(const OdString& name)
    : OdInvalidSysvarValueErrCtx(name, OdResBufPtr(), OdResBufPtr())
{
}

OdString OdInvalidSysvarValueDefErrCtx::description() const
{
  return odResultMessage(eMsgCannotSetToThatValue, name().c_str());
}

namespace
{
// Made directly rather than through the class descriptor, so that a refusal
// can be reported even where the result buffer class is not registered.
OdResBufPtr limit(int type)
{
  OdResBufPtr pLimit(new OdRxObjectImpl<OdResBuf>, kOdRxObjAttach);
  pLimit->setRestype(type);
  return pLimit;
}

OdErrorContext* integerContext(const OdString& name, OdInt32 lower, OdInt32 upper)
{
  OdResBufPtr pLower = limit(OdResBuf::kRtLong);
  OdResBufPtr pUpper = limit(OdResBuf::kRtLong);
  pLower->setInt32(lower);
  pUpper->setInt32(upper);
  return new OdRxObjectImpl<OdInvalidSysvarValueErrCtx>(name, pLower, pUpper);
}

OdErrorContext* realContext(const OdString& name, double lower, double upper)
{
  OdResBufPtr pLower = limit(OdResBuf::kRtDouble);
  OdResBufPtr pUpper = limit(OdResBuf::kRtDouble);
  pLower->setDouble(lower);
  pUpper->setDouble(upper);
  return new OdRxObjectImpl<OdInvalidSysvarValueErrCtx>(name, pLower, pUpper);
}

}  // namespace

// Each context is created with one reference; the OdError base adds its own,
// and the creation's reference is dropped at once.
OdError_InvalidSysvarValue::OdError_InvalidSysvarValue(const OdString& name, OdInt32 lower, OdInt32 upper)
    : OdError(integerContext(name, lower, upper))
{
  context()->release();
}

OdError_InvalidSysvarValue::OdError_InvalidSysvarValue(const OdString& name, double lower, double upper)
    : OdError(realContext(name, lower, upper))
{
  context()->release();
}

OdError_InvalidSysvarValue::OdError_InvalidSysvarValue(const OdString& name)
    : OdError(static_cast<OdErrorContext*>(new OdRxObjectImpl<OdInvalidSysvarValueDefErrCtx>(name)))
{
  context()->release();
}

const OdInvalidSysvarValueErrCtx* OdError_InvalidSysvarValue::sysvarContext() const
{
  return dynamic_cast<const OdInvalidSysvarValueErrCtx*>(context());
}

OdResBufPtr OdError_InvalidSysvarValue::limmin() const
{
  const OdInvalidSysvarValueErrCtx* pContext = sysvarContext();
  return pContext ? pContext->lowerLimit() : OdResBufPtr();
}

OdResBufPtr OdError_InvalidSysvarValue::limmax() const
{
  const OdInvalidSysvarValueErrCtx* pContext = sysvarContext();
  return pContext ? pContext->upperLimit() : OdResBufPtr();
}

OdString OdError_InvalidSysvarValue::name() const
{
  const OdInvalidSysvarValueErrCtx* pContext = sysvarContext();
  return pContext ? pContext->name() : OdString();
}

OdError_InvalidSysvarValue odMakeInvalidSysvarValueError(const OdString& name)
{
  return OdError_InvalidSysvarValue(name);
}

OdError_InvalidSysvarValue odMakeInvalidSysvarValueError(const OdString& name, OdInt32 lower,
                                                         OdInt32 upper)
{
  return OdError_InvalidSysvarValue(name, lower, upper);
}

OdError_InvalidSysvarValue odMakeInvalidSysvarValueError(const OdString& name, double lower,
                                                         double upper)
{
  return OdError_InvalidSysvarValue(name, lower, upper);
}
