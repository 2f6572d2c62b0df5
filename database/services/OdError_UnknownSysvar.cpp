// The errors of unknown variable names and of variables valid only in model space.
#include "OdError_UnknownSysvar.h"

#include "OdErrorContextModelSpaceSysvar.h"
#include "OdErrorContextUnknownSysvar.h"
#include "OdResultMessages.h"
#include "RxDefineMembers.h"
#include "RxObjectImpl.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdErrorContextUnknownSysvar, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdErrorContextModelSpaceSysvar, OdRxObject)

OdString OdErrorContextUnknownSysvar::description() const
{
  return odResultMessage(eMsgUnknownSystemVariable, m_name.c_str());
}

OdResult OdErrorContextUnknownSysvar::code() const
{
  return eInvalidInput;
}

OdString OdErrorContextModelSpaceSysvar::description() const
{
  return odResultMessage(eMsgOnlyValidInModelSpace, m_name.c_str());
}

OdResult OdErrorContextModelSpaceSysvar::code() const
{
  return eInvalidInput;
}

// The context is created with one reference; the OdError base adds its own
// and the creation's reference is dropped at once.
OdError_UnknownSysvar::OdError_UnknownSysvar(const OdString& name)
    : OdError(static_cast<OdErrorContext*>(new OdRxObjectImpl<OdErrorContextUnknownSysvar>(name)))
{
  context()->release();
}

OdString OdError_UnknownSysvar::name() const
{
  const OdErrorContextUnknownSysvar* pContext = dynamic_cast<const OdErrorContextUnknownSysvar*>(context());
  return pContext ? pContext->name() : OdString();
}
