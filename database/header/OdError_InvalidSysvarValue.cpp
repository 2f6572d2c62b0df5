// Errors of refused variable values and their contexts.
#include "OdError_InvalidSysvarValue.h"

#include "OdInvalidSysvarValueDefErrCtx.h"
#include "OdInvalidSysvarValueErrCtx.h"
#include "OdResultMessages.h"
#include "OdSmartPtr.h"
#include "OdString.h"
#include "RxObjectImpl.h"

OdInvalidSysvarValueErrCtx::OdInvalidSysvarValueErrCtx(const OdString& name, OdResBufPtr pLower,
                                                       OdResBufPtr pUpper)
    : m_name(name), m_pLower(pLower), m_pUpper(pUpper)
{
}

OdResult OdInvalidSysvarValueErrCtx::code() const
{
  return eInvalidInput;
}

OdString OdInvalidSysvarValueErrCtx::description() const
{
  OdString text;
  if (m_pLower.isNull() || m_pUpper.isNull())
  {
    text.format(OdResultMessageTable[eMsgCannotSetToThatValue], m_name.c_str());
    return text;
  }
  if (m_pLower->restype() == OdResBuf::kRtDouble)
  {
    text.format(OdResultMessageTable[eMsgRequiresARealBetweenAnd], m_pLower->getDouble(),
                m_pUpper->getDouble());
    return text;
  }
  const OdInt32 lower = m_pLower->getInt32();
  const OdInt32 upper = m_pUpper->getInt32();
  const bool twoValues = OdInt64(upper) == OdInt64(lower) + 1;
  text.format(OdResultMessageTable[twoValues ? eMsgRequiresOrOnly : eMsgRequiresAnIntegerBetweenAnd],
              int(lower), int(upper));
  return text;
}

OdInvalidSysvarValueDefErrCtx::OdInvalidSysvarValueDefErrCtx(const OdString& name)
    : OdInvalidSysvarValueErrCtx(name, OdResBufPtr(), OdResBufPtr())
{
}

OdString OdInvalidSysvarValueDefErrCtx::description() const
{
  OdString text;
  text.format(OdResultMessageTable[eMsgCannotSetToThatValue], name().c_str());
  return text;
}

const OdInvalidSysvarValueErrCtx* OdError_InvalidSysvarValue::sysvarContext() const
{
  return dynamic_cast<const OdInvalidSysvarValueErrCtx*>(context());
}

namespace
{
OdError_InvalidSysvarValue errorWith(OdInvalidSysvarValueErrCtx* pContext)
{
  OdSmartPtr<OdInvalidSysvarValueErrCtx> pHold(pContext, kOdRxObjAttach);
  return OdError_InvalidSysvarValue(pContext);
}

// Made directly rather than through the class descriptor, so that a refusal
// can be reported even where the result buffer class is not registered.
OdResBufPtr limit(int type)
{
  OdResBufPtr pLimit(new OdRxObjectImpl<OdResBuf>, kOdRxObjAttach);
  pLimit->setRestype(type);
  return pLimit;
}
}  // namespace

OdError_InvalidSysvarValue odMakeInvalidSysvarValueError(const OdString& name)
{
  return errorWith(new OdRxObjectImpl<OdInvalidSysvarValueDefErrCtx>(name));
}

OdError_InvalidSysvarValue odMakeInvalidSysvarValueError(const OdString& name, OdInt32 lower,
                                                         OdInt32 upper)
{
  OdResBufPtr pLower = limit(OdResBuf::kRtLong);
  OdResBufPtr pUpper = limit(OdResBuf::kRtLong);
  pLower->setInt32(lower);
  pUpper->setInt32(upper);
  return errorWith(new OdRxObjectImpl<OdInvalidSysvarValueErrCtx>(name, pLower, pUpper));
}

OdError_InvalidSysvarValue odMakeInvalidSysvarValueError(const OdString& name, double lower,
                                                         double upper)
{
  OdResBufPtr pLower = limit(OdResBuf::kRtDouble);
  OdResBufPtr pUpper = limit(OdResBuf::kRtDouble);
  pLower->setDouble(lower);
  pUpper->setDouble(upper);
  return errorWith(new OdRxObjectImpl<OdInvalidSysvarValueErrCtx>(name, pLower, pUpper));
}
