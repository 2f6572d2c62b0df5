// OdErrorContextUnknownSysvar: the context of an unknown variable name.
#ifndef OD_ODERRORCONTEXTUNKNOWNSYSVAR_H
#define OD_ODERRORCONTEXTUNKNOWNSYSVAR_H

#include "OdErrorContext.h"
#include "OdString.h"

// Code eInvalidInput (5); the description is message 655, "Unknown System
// Variable %ls", with the whole name.
class OdErrorContextUnknownSysvar : public OdErrorContext
{
 public:
  ODRX_DECLARE_MEMBERS(OdErrorContextUnknownSysvar);

  explicit OdErrorContextUnknownSysvar(const OdString& name) : m_name(name) {}

  OdString description() const override;
  OdResult code() const override;

  const OdString& name() const { return m_name; }

 private:
  OdString m_name;
};

#endif  // OD_ODERRORCONTEXTUNKNOWNSYSVAR_H
