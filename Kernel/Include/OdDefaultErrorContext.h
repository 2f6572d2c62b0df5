// OdDefaultErrorContext: error context that holds only a result code.
#ifndef OD_ODDEFAULTERRORCONTEXT_H
#define OD_ODDEFAULTERRORCONTEXT_H

#include "OdErrorContext.h"

// Its description is the message text of the code, taken from the system
// services' formatMessage when the run time has system services, else from the
// built-in message table (odFormatResultMessage); codes from 856 on give
// "Unknown message (code: %d)".
class OdDefaultErrorContext : public OdErrorContext
{
public:
  explicit OdDefaultErrorContext(OdResult code = eOk, OdErrorContext* pPreviousError = nullptr)
    : OdErrorContext(pPreviousError), m_code(code)
  {
  }

  OdString description() const override;
  OdResult code() const override { return m_code; }

private:
  OdResult m_code;
};

#endif  // OD_ODDEFAULTERRORCONTEXT_H
