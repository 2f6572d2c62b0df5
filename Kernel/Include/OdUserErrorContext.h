// OdUserErrorContext: error context that carries a message of the caller's own.
#ifndef OD_ODUSERERRORCONTEXT_H
#define OD_ODUSERERRORCONTEXT_H

#include "OdErrorContext.h"
#include "OdString.h"

// Its description is the message as given; its code is always eExtendedError (313).
class OdUserErrorContext : public OdErrorContext
{
public:
  explicit OdUserErrorContext(const OdString& message, OdErrorContext* pPreviousError = nullptr);
  ~OdUserErrorContext() override;

  OdString description() const override;
  OdResult code() const override { return eExtendedError; }

private:
  OdString m_message;
};

#endif  // OD_ODUSERERRORCONTEXT_H
